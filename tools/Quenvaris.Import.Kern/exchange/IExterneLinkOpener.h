#pragma once

#include <QString>

namespace Kern {

// Opens a web address in the user's default browser. The user interface
// implements it (on Linux through the desktop's URL handler); the core only
// asks. It runs to the end on the calling thread.
class IExterneLinkOpener {
public:
    virtual ~IExterneLinkOpener() = default;

    // True when the operating system accepted the address. May raise, and
    // raises GeannuleerdFout when cancelled.
    virtual bool OpenAsync(const QString& adres) = 0;
};

} // namespace Kern

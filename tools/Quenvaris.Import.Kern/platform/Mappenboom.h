#pragma once

#include "platform/Vervangbaar.h"

#include <QString>

namespace Kern {

// Removal of a folder with everything in it.
class IMappenboom : public Vervangbaar<IMappenboom> {
public:
    virtual ~IMappenboom() = default;

    // Removes the path and, when it is a real folder, all its content first.
    // Symbolic links are removed themselves and never followed, so nothing outside
    // the folder is touched; a link given as the path is removed as a link.
    // Stops at the first failure (InOutFout, or ToegangGeweigerdFout when access
    // is refused); what was removed by then stays removed.
    virtual void Verwijder(const QString& pad) const = 0;

    static IMappenboom& Standaard();
};

} // namespace Kern

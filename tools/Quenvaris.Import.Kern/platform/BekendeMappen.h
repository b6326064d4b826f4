#pragma once

#include "platform/Vervangbaar.h"

#include <QString>

namespace Kern {

// The current user's well-known folders, as the system reports them. A folder the
// system does not know is the empty text. On this system: the home folder as the
// profile, the documents folder, the configuration folder for data that follows
// the user (roaming), the data folder for data that stays on this machine (local),
// and a private folder of this user inside the system's temporary folder.
class IBekendeMappen : public Vervangbaar<IBekendeMappen> {
public:
    virtual ~IBekendeMappen() = default;

    virtual QString Profiel() const = 0;
    virtual QString Documenten() const = 0;
    virtual QString RoamingGegevens() const = 0;
    virtual QString LokaleGegevens() const = 0;
    // Unlike the shared temporary folder, this one belongs to the user alone
    // (created with mode 0700 on first use); a folder of that name that another
    // user owns or that is a symbolic link is refused with ToegangGeweigerdFout.
    virtual QString Tijdelijk() const = 0;

    static IBekendeMappen& Standaard();
};

} // namespace Kern

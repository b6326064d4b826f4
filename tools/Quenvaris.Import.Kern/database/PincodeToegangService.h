#pragma once

#include "basis/Klok.h"
#include "database/MasterControleResultaat.h"
#include "database/MasterWachtwoordRij.h"
#include "database/PincodeControleResultaat.h"
#include "model/BeveiligingsMapRij.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// Folder protection against the main program's database: reads the folder rows
// and the master password, and runs the counted checks. Failure counters and
// lock-out times live only in the database, shared with the main program; a
// counter goes back to 0 only on a right answer, so a lock-out that ran out does
// not reset it. Every call opens its own connection and runs its read and update
// in one immediate transaction, rolled back on any failure. Safe from any thread.
class PincodeToegangService {
public:
    explicit PincodeToegangService(QString databasePad);

    const QString& DatabasePad() const noexcept { return m_pad; }

    std::vector<BeveiligingsMapRij> LeesMappen() const;
    // None when there is no row or its hash or salt is NULL.
    std::optional<MasterWachtwoordRij> LeesMasterWachtwoord() const;

    // An empty clock means the system clock.
    PincodeControleResultaat ControleerPincode(qint32 mapId, const std::optional<QString>& pincode,
                                               const Klok& klok = {}) const;
    MasterControleResultaat ControleerMasterwachtwoord(const std::optional<QString>& wachtwoord,
                                                       const Klok& klok = {}) const;

private:
    QString m_pad;
};

} // namespace Kern

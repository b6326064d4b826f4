#pragma once

#include "basis/DatumTijd.h"

#include <QString>

#include <optional>

namespace Kern {

// One folder row of the main program's database, as far as folder protection
// needs it.
struct BeveiligingsMapRij {
    qint32 Id = 0;
    QString Naam;
    // Absent for a top-level folder.
    std::optional<qint32> ParentMapId;
    // Present and not empty: the folder is protected by a PIN.
    std::optional<QString> PincodeHash;
    qint32 PincodeMislukt = 0;
    // UTC; PIN entry for the folder is refused until then.
    std::optional<DatumTijd> PincodeVergrendeldTot;
    // The stored lock-out time could not be read: the folder counts as locked,
    // protected or not, until it is unlocked.
    bool VergrendelingOnleesbaar = false;
    // The database's own ids, which Id and ParentMapId carry only while they fit
    // 32 bits; a reader that numbers larger ids otherwise maps them from these.
    qint64 EigenId = 0;
    std::optional<qint64> EigenParentMapId {};

    bool operator==(const BeveiligingsMapRij&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

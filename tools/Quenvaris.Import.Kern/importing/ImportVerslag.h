#pragma once

#include "database/BackupResultaat.h"
#include "importing/SchrijfResultaat.h"
#include "texts/DoelDatabaseFout.h"

#include <QString>

#include <optional>

namespace Kern {

// The outcome of one import.
struct ImportVerslag {
    ImportUitkomst Uitkomst = ImportUitkomst::Voltooid;
    // The explanation in the user's language.
    QString Toelichting;
    // The backup made before writing, if any.
    std::optional<BackupResultaat> Backup;
    // What was written, after a completed write.
    std::optional<SchrijfResultaat> Geschreven;
    // The integrity check's findings after a completed write, one per line: "ok"
    // alone for a sound database.
    std::optional<QString> Integriteit;
    // Which disk ran full, for SchijfVol.
    std::optional<SchijfRol> VolleSchijf;
    // Why the guard was refused, for QuenvarisDraait: the main program, another
    // import, or a check that could not be made.
    std::optional<SlotUitkomst> Slot;

    // False only when a check was run and found the database damaged.
    bool IsIntegriteitInOrde() const { return !Integriteit || *Integriteit == QStringLiteral("ok"); }
    // Written, and sound afterwards: an import whose database failed the
    // integrity check is written but no success.
    bool IsGeslaagd() const { return Uitkomst == ImportUitkomst::Voltooid && IsIntegriteitInOrde(); }

    bool operator==(const ImportVerslag&) const = default;
};

} // namespace Kern

#pragma once

#include "target/BackupResultaat.h"
#include "target/SchrijfResultaat.h"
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
    // The integrity check's result after a completed write.
    std::optional<QString> Integriteit;
    // Which disk ran full, for SchijfVol.
    std::optional<SchijfRol> VolleSchijf;

    bool IsGeslaagd() const noexcept { return Uitkomst == ImportUitkomst::Voltooid; }

    bool operator==(const ImportVerslag&) const = default;
};

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"

#include <QString>

namespace Kern {

// The backup of the target database made before an import.
struct BackupResultaat {
    // Full path of the backup file.
    QString Pad;
    qint64 GrootteBytes = 0;
    // The import moment (UTC) the backup was named after.
    DatumTijd TijdstipUtc;

    bool operator==(const BackupResultaat&) const = default;
};

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"
#include "database/BackupResultaat.h"

#include <QString>

namespace Kern {

// The copy of the main program's database that an import makes before it
// writes, in a folder of backups beside it. The copy goes through SQLite's
// online backup from a read-only connection, so changes still in a WAL file are
// in it, and it gets its final name only once it is complete: a crash leaves at
// most a ".tmp" file, never a backup that looks whole and is not.
class DatabaseBackup {
public:
    // Below this size a copy cannot be a database of the main program.
    static constexpr qint64 KleinsteGrootte = 1024;
    // The highest counter put behind a name that is taken.
    static constexpr int HoogsteVolgnummer = 99;

    // Copies bronPad into backupMap (made when missing) as
    // QuenvarisDoel::BackupBestandsnaam(tijdstipUtc), or with "_2" to "_99"
    // before the extension when that name is taken.
    // Failures: a missing source is an InOutFout ("Database niet gevonden: ...");
    // too many backups with one stamp, or a copy below 1024 bytes, an
    // OngeldigeBewerkingFout; folder and file failures InOutFout or
    // ToegangGeweigerdFout; SQLite failures of the copy pass on as SqliteFout.
    // After a failure nothing is left but the backup folder.
    static BackupResultaat Maak(const QString& bronPad, const QString& backupMap, const DatumTijd& tijdstipUtc);

    // The first free path for the stamp in the folder (see Maak).
    static QString VrijPad(const QString& backupMap, const DatumTijd& tijdstipUtc);
};

} // namespace Kern

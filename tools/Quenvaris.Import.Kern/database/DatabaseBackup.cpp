/*
 * Makes a copy of a database under a free, time-stamped name. VrijPad picks the name, then Maak
 * copies through SQLite into that name plus ".tmp", checks the size, removes the side files and
 * renames. Nothing reserves the name in between, so the rename has the last word on whether it is
 * still free. The clean-up helpers never throw, so they can run before the copy and again while a
 * failure is on its way out.
 */
#include "database/DatabaseBackup.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "model/QuenvarisDoel.h"
#include "platform/Pad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Kern {

namespace {

    // SQLite's side files of the copy. A left-over rollback journal counts too:
    // SQLite would play it back into a new copy of the same name.
    const char* const Bijbestanden[] = {"-wal", "-shm", "-journal"};

    // Removes a file where it exists; failures are ignored, since a clean-up must
    // never hide the failure it cleans up after.
    void VerwijderStil(const QString& pad) noexcept
    {
        // QFile::remove reports a failure by its return value, which is dropped here. The catch is
        // for anything the calls throw, because an exception that leaves a noexcept function ends
        // the process.
        try {
            if (QFileInfo::exists(pad))
                QFile::remove(pad);
        } catch (...) {
        }
    }

    void VerwijderBijbestanden(const QString& pad) noexcept
    {
        for (const char* achtervoegsel : Bijbestanden)
            VerwijderStil(pad + QLatin1String(achtervoegsel));
    }

} // namespace

QString DatabaseBackup::VrijPad(const QString& backupMap, const DatumTijd& tijdstipUtc)
{
    const QString naam = QuenvarisDoel::BackupBestandsnaam(tijdstipUtc);
    const QString eerste = Pad::Combineer(backupMap, naam);
    if (!QFileInfo::exists(eerste))
        return eerste;
    // Used only to split the name; nothing is read from disk.
    const QFileInfo info(naam);
    const QString stam = info.completeBaseName();
    // suffix() comes without its dot, so the dot is put back, and only when there is an extension:
    // "x.db" becomes "x" + "_2" + ".db".
    const QString extensie = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Counting starts at 2 because the name without a number is the first. With a highest number
    // of 99 that makes 99 backups for one stamp.
    for (int volgnummer = 2; volgnummer <= HoogsteVolgnummer; ++volgnummer) {
        const QString pad
            = Pad::Combineer(backupMap, stam + QLatin1Char('_') + QString::number(volgnummer) + extensie);
        if (!QFileInfo::exists(pad))
            return pad;
    }
    throw OngeldigeBewerkingFout(QStringLiteral("Er staan al te veel backups met dezelfde tijdstempel in ") + backupMap
                                 + QStringLiteral("."));
}

BackupResultaat DatabaseBackup::Maak(const QString& bronPad, const QString& backupMap, const DatumTijd& tijdstipUtc)
{
    // Checked before the folder is made, so a wrong source path leaves no empty backup folder
    // behind.
    if (!QFileInfo(bronPad).isFile())
        throw InOutFout(QStringLiteral("Database niet gevonden: ") + bronPad);
    if (!QFileInfo(backupMap).isDir() && !QDir().mkpath(backupMap))
        throw InOutFout(QStringLiteral("Map kon niet worden gemaakt: ") + backupMap);

    const QString eindPad = Pad::Volledig(VrijPad(backupMap, tijdstipUtc));
    const QString werkPad = eindPad + QStringLiteral(".tmp");
    VerwijderStil(werkPad);
    VerwijderBijbestanden(werkPad);

    try {
        {
            // The block ends both connections before the size is read and the file renamed. Until
            // then pages could still be written, and Windows would refuse to rename the open file.
            SqliteVerbinding bron(bronPad, SqliteVerbinding::Modus::AlleenLezen);
            SqliteVerbinding doel(werkPad, SqliteVerbinding::Modus::LezenSchrijvenMaken);
            bron.KopieerNaar(doel);
            doel.Sluit();
            bron.Sluit();
        }
        const qint64 grootte = QFileInfo(werkPad).size();
        // Exactly 1024 bytes still passes; a copy of 512 is refused and removed by the handler
        // below.
        if (grootte < KleinsteGrootte)
            throw OngeldigeBewerkingFout(QStringLiteral("De gemaakte backup is met ") + QString::number(grootte)
                                         + QStringLiteral(" bytes te klein om geldig te zijn."));
        // The side files carry the work name, so after the rename they would stay behind without a
        // database.
        VerwijderBijbestanden(werkPad);
        // QFile::rename never replaces an existing file, so a backup that appeared
        // under the same name meanwhile is never overwritten.
        QFile bestand(werkPad);
        if (!bestand.rename(eindPad)) {
            const QString reden = bestand.errorString();
            // A refusal for lack of rights gets its own type, so a caller can tell it from other
            // file failures.
            if (bestand.error() == QFileDevice::PermissionsError)
                throw ToegangGeweigerdFout(QStringLiteral("Backup kon niet op zijn plaats worden gezet: ") + eindPad
                                           + QStringLiteral(" (") + reden + QStringLiteral(")"));
            throw InOutFout(QStringLiteral("Backup kon niet op zijn plaats worden gezet: ") + eindPad
                            + QStringLiteral(" (") + reden + QStringLiteral(")"));
        }
        // The size was measured under the work name; renaming does not change it.
        return BackupResultaat{eindPad, grootte, tijdstipUtc};
    } catch (...) {
        // Only files with the work name are removed. When the rename failed because the final name
        // was taken, the file that holds that name stays.
        VerwijderStil(werkPad);
        VerwijderBijbestanden(werkPad);
        throw;
    }
}

} // namespace Kern

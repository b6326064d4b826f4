/*
 * Builds a new SQLite database from an SQL script linked in as bytes. The work happens under a
 * temporary name beside the target: leftovers are cleared, the script runs, the version is set,
 * the connection is closed, and only then does a rename give the file its real name. The target
 * path is checked first, and the rename guards it again at the end.
 */
#include "database/DatabaseAanmaker.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "database/DoelSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstddef>

namespace Kern {

extern const unsigned char doelSchemaSql[];
// The array is declared without a size, so sizeof cannot give its length.
extern const std::size_t doelSchemaSqlGrootte;

namespace {

    // SQLite's side files of a database. A left-over rollback journal counts too:
    // SQLite would play it back into a new file of the same name.
    const char* const Bijbestanden[] = {"-wal", "-shm", "-journal"};

    void VerwijderMetBijbestanden(const QString& pad)
    {
        DatabaseAanmaker::VerwijderAls(pad);
        for (const char* achtervoegsel : Bijbestanden)
            DatabaseAanmaker::VerwijderAls(pad + QLatin1String(achtervoegsel));
    }

} // namespace

void DatabaseAanmaker::MaakVersDatabaseBestand(const QString& pad)
{
    if (QFileInfo::exists(pad))
        throw OngeldigeBewerkingFout(QStringLiteral("Er staat al een database op ") + pad
                                     + QStringLiteral("; die wordt niet overschreven."));
    const QString map = QFileInfo(pad).path();
    // For a bare file name QFileInfo::path() gives ".", where there is no folder to make.
    if (!map.isEmpty() && map != QStringLiteral(".") && !QDir().mkpath(map))
        throw InOutFout(QStringLiteral("Map kon niet worden gemaakt: ") + map);

    const QString werkbestand = pad + QStringLiteral(".tmp");
    // An old work file must go before the build: the script creates its tables with IF NOT EXISTS,
    // so tables left in it would be kept as they were.
    VerwijderMetBijbestanden(werkbestand);
    try {
        BouwSchemaOp(werkbestand);
        for (const char* achtervoegsel : Bijbestanden)
            VerwijderAls(werkbestand + QLatin1String(achtervoegsel));
        // QFile::rename never replaces an existing file.
        QFile bestand(werkbestand);
        // The build has closed its connection by now; an open file could not be renamed on
        // Windows.
        if (!bestand.rename(pad))
            throw InOutFout(QStringLiteral("Database kon niet op zijn plaats worden gezet: ") + pad
                            + QStringLiteral(" (") + bestand.errorString() + QStringLiteral(")"));
    } catch (...) {
        try {
            VerwijderMetBijbestanden(werkbestand);
        } catch (...) {
            // The first failure is the one to report.
        }
        // Outside the inner handler this is the first exception again, with its own type.
        throw;
    }
}

QString DatabaseAanmaker::LeesSchemaSql()
{
    if (doelSchemaSqlGrootte == 0)
        throw OngeldigeBewerkingFout(QStringLiteral("Embedded resource niet gevonden: ") + SchemaNaam);
    const QByteArrayView bytes(reinterpret_cast<const char*>(doelSchemaSql),
                               static_cast<qsizetype>(doelSchemaSqlGrootte));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}

void DatabaseAanmaker::BouwSchemaOp(const QString& pad)
{
    SqliteVerbinding verbinding(pad);
    verbinding.VoerUit(LeesSchemaSql());
    verbinding.VoerUit(QStringLiteral("PRAGMA user_version = ") + QString::number(DoelSchema::Versie));
    verbinding.Sluit();
}

void DatabaseAanmaker::VerwijderAls(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.exists())
        return;
    // A file that someone else removed between the two checks is gone as wanted, so only one that
    // is still there counts as a failure.
    if (!bestand.remove() && QFileInfo::exists(pad))
        throw InOutFout(QStringLiteral("Bestand kon niet worden verwijderd: ") + pad + QStringLiteral(" (")
                        + bestand.errorString() + QStringLiteral(")"));
}

} // namespace Kern

/*
 * Decides whether a database file can be used before an import touches it. The suitability check
 * opens the file, compares its schema version and then looks for the columns that the chosen side,
 * reader or writer, needs. The writability check tests file and folder, then takes the write lock
 * for a moment, clears a leftover journal and rolls back. Failures that a user can act on become a
 * DoelDatabaseFoutException of their own kind.
 */
#include "database/DoelSchema.h"

#include "basis/Spoor.h"
#include "basis/TekstRegels.h"
#include "database/DoelVerbinding.h"
#include "texts/DoelDatabaseFout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unordered_set>

namespace Kern {

namespace {

    QStringList Lijst(std::initializer_list<const char*> namen)
    {
        QStringList lijst;
        for (const char* naam : namen)
            lijst.push_back(QString::fromLatin1(naam));
        return lijst;
    }

    // The reader's lists include Mappen.PincodeHash and Logboeknotities.Id because
    // its queries read them: a database without them must fail here, with the
    // column named, rather than later with a bare SQLite error.
    std::vector<DoelSchema::TabelEis> MaakLezerEisen()
    {
        return {
            {QStringLiteral("Mappen"), Lijst({"Id", "Naam", "ParentMapId", "PincodeHash"})},
            {QStringLiteral("Personen"),
             Lijst({"Id", "Voornaam", "Tussenvoegsels", "Achternaam", "Notities", "MapId", "IsTijdOnbekend"})},
            {QStringLiteral("Horoscopen"),
             Lijst({"Id", "PersoonId", "Type", "Label", "GeboorteTijdUtc", "TijdzoneId", "Latitude", "Longitude",
                    "Hoogte", "Plaatsnaam", "DirectieWaarde", "DirectieMethode", "Vraag", "OuderRadix1Id",
                    "OuderRadix2Id", "HeersersOverrideJson", "HeersersOverrideVersie", "ZodiacSystemeem",
                    "Ayanamsa"})},
            {QStringLiteral("Logboeknotities"),
             Lijst({"Id", "RadixId", "Titel", "Tekst", "AangemaaktOp", "LaatstGewijzigdOp"})},
        };
    }

    // The writer needs all that the reader needs, plus AangemaaktOp in Personen and Horoscopen and
    // the two lock-out columns of Mappen. A column added to a writing query belongs here too, or
    // its absence shows up only when that query runs.
    std::vector<DoelSchema::TabelEis> MaakSchrijverEisen()
    {
        return {
            {QStringLiteral("Mappen"),
             Lijst({"Id", "Naam", "ParentMapId", "PincodeHash", "PincodeMislukt", "PincodeVergrendeldTot"})},
            {QStringLiteral("Personen"),
             Lijst({"Id", "Voornaam", "Tussenvoegsels", "Achternaam", "Notities", "AangemaaktOp", "MapId",
                    "IsTijdOnbekend"})},
            {QStringLiteral("Horoscopen"),
             Lijst({"Id", "PersoonId", "Type", "Label", "GeboorteTijdUtc", "TijdzoneId", "Latitude", "Longitude",
                    "Hoogte", "Plaatsnaam", "DirectieWaarde", "DirectieMethode", "Vraag", "HeersersOverrideJson",
                    "HeersersOverrideVersie", "OuderRadix1Id", "OuderRadix2Id", "ZodiacSystemeem", "Ayanamsa",
                    "AangemaaktOp"})},
            {QStringLiteral("Logboeknotities"),
             Lijst({"Id", "RadixId", "Titel", "Tekst", "AangemaaktOp", "LaatstGewijzigdOp"})},
        };
    }

} // namespace

const std::vector<DoelSchema::TabelEis>& DoelSchema::VereisteKolommen(Kant kant)
{
    // Built once, on first use, and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<TabelEis> lezer = MaakLezerEisen();
    static const std::vector<TabelEis> schrijver = MaakSchrijverEisen();
    return kant == Kant::Lezer ? lezer : schrijver;
}

void DoelSchema::ControleerGeschiktheid(const QString& pad, Kant kant)
{
    // Tested before opening, so that a missing path or a folder is reported as not found and not
    // as an SQLite error.
    if (!QFileInfo(pad).isFile())
        throw DoelDatabaseFoutException::NietGevonden(pad);
    const auto verbinding = DoelVerbinding::Open(pad);
    const qint32 versie = LeesSchemaVersie(*verbinding);
    // Only the exact version passes, newer or older alike. It comes before the column check, so
    // another schema is reported as such and not as a list of missing columns.
    if (versie != Versie)
        throw DoelDatabaseFoutException::OnbekendSchema(versie, Versie);
    for (const TabelEis& eis : VereisteKolommen(kant))
        ControleerKolommen(*verbinding, eis.Tabel, eis.Kolommen);
}

// Goes from cheap to certain: file attributes first, then a real attempt at the write lock, which
// also finds out whether another program holds the database.
void DoelSchema::ControleerSchrijfbaar(const QString& pad)
{
    const QFileInfo bestand(pad);
    if (!bestand.isFile())
        throw DoelDatabaseFoutException::NietGevonden(pad);
    // The system's own access check: it also answers for the superuser, a
    // read-only mount and a file marked immutable.
    if (!bestand.isWritable())
        throw DoelDatabaseFoutException::AlleenLezen(pad);
    // SQLite creates its journal next to the database, so a writable file in a read-only folder
    // still cannot be written to.
    const QFileInfo map(bestand.absolutePath());
    if (!map.isWritable())
        throw DoelDatabaseFoutException::MapAlleenLezen(QDir::toNativeSeparators(map.absoluteFilePath()));
    try {
        const auto verbinding = DoelVerbinding::Open(pad);
        SqliteTransactie transactie(*verbinding, SqliteTransactie::Soort::Direct);
        // Must run while the transaction holds the write lock: no other connection can then be
        // using the journal, and a hot one has already been rolled back. This transaction has
        // written nothing, so it has no journal of its own to lose.
        VerwijderKoudJournaal(pad);
        transactie.DraaiTerug();
    } catch (const SqliteFout& fout) {
        if (fout.IsBezet())
            throw DoelDatabaseFoutException::Vergrendeld(pad);
        if (fout.IsAlleenLezen())
            throw DoelDatabaseFoutException::AlleenLezen(pad);
        // Other SQLite errors, such as a damaged file, pass through unchanged.
        throw;
    }
}

// Returns true only when a journal was actually deleted. False covers no journal, one that cannot
// be read, one that may be hot, and a failed removal, which is also logged. An empty journal skips
// the byte test and is removed.
bool DoelSchema::VerwijderKoudJournaal(const QString& pad)
{
    const QString journaal = pad + QStringLiteral("-journal");
    QFile bestand(journaal);
    if (!bestand.exists())
        return false;
    // SQLite counts a journal as hot only when its first byte is not zero; it
    // rolls a hot one back itself when the write lock is taken, so a journal
    // that still starts with a non-zero byte here is left alone.
    if (bestand.size() > 0) {
        if (!bestand.open(QIODevice::ReadOnly))
            return false;
        char eerste = 0;
        const bool gelezen = bestand.read(&eerste, 1) == 1;
        bestand.close();
        if (!gelezen || eerste != 0)
            return false;
    }
    if (!bestand.remove()) {
        Spoor::Waarschuwing(QStringLiteral("[Journaal] Een koud journaal kon niet worden verwijderd: ") + journaal
                            + QStringLiteral(" (") + bestand.errorString() + QStringLiteral(")."));
        return false;
    }
    Spoor::Info(QStringLiteral("[Journaal] Koud journaal van een afgebroken import verwijderd: ") + journaal);
    return true;
}

// A database in which the version was never set reads as 0.
qint32 DoelSchema::LeesSchemaVersie(SqliteVerbinding& verbinding)
{
    // SQLite keeps the user version as a signed 32-bit number.
    return static_cast<qint32>(verbinding.GeheelVan(QStringLiteral("PRAGMA user_version")).value_or(0));
}

// Throws for a missing table first, then for missing columns, naming them all in one error.
void DoelSchema::ControleerKolommen(SqliteVerbinding& verbinding, const QString& tabel, const QStringList& kolommen)
{
    // Compared without regard to case, as SQLite does with column names: a column mapid satisfies
    // MapId.
    std::unordered_set<QString, NegeerHoofdlettersHash, NegeerHoofdlettersGelijk> aanwezig;
    auto opdracht = verbinding.Bereid(QStringLiteral("SELECT name FROM pragma_table_info($tabel)"));
    opdracht.Bind("$tabel", tabel);
    while (opdracht.Stap()) {
        if (const auto naam = opdracht.Tekst(0))
            aanwezig.insert(*naam);
    }
    if (aanwezig.empty())
        throw DoelDatabaseFoutException::TabelOntbreekt(tabel);
    QStringList ontbrekend;
    for (const QString& kolom : kolommen) {
        if (!aanwezig.contains(kolom))
            ontbrekend.push_back(kolom);
    }
    if (!ontbrekend.isEmpty())
        throw DoelDatabaseFoutException::KolommenOntbreken(tabel, ontbrekend);
}

} // namespace Kern

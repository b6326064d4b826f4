/*
 * Fills a new database file with generated rows whose values all follow from the person number, so
 * a reader's result can be checked without storing expectations. Folders go in first, then per
 * person the row itself, its three charts and perhaps a note, all through reused prepared
 * statements in one transaction. The reader benchmark rebuilds the same persons and charts and
 * counts the same rows, so a change to a value or count here must be made there too.
 */
#pragma once

// A main-program database of N persons for the benchmarks that read one: the
// persons spread over DoelMappen folders (every tenth protected by a PIN) and no
// folder, each with a natal chart and two derived charts that name it as
// parent, every tenth natal chart with a note. Person n is named
// "Voornaam<n % 997> Achternaam<n % 7919>".

#include "basis/Sqlite.h"
#include "database/DatabaseAanmaker.h"

#include <QString>

#include <optional>

namespace Kern::Bench {

inline constexpr int DoelMappen = 50;

inline void BouwDoelDatabase(const QString& pad, qint32 aantal)
{
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
    SqliteVerbinding db(pad, SqliteVerbinding::Modus::LezenSchrijven);
    // Set before the transaction opens, because SQLite cannot switch to WAL or change synchronous
    // inside one.
    db.VoerUit(QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF;"));
    SqliteTransactie transactie(db);
    auto map = db.Bereid(QStringLiteral("INSERT INTO Mappen (Id, Naam, PincodeHash) VALUES ($id, $naam, $hash)"));
    for (qint32 m = 1; m <= DoelMappen; ++m) {
        map.Bind("$id", m).Bind("$naam", QStringLiteral("Map %1").arg(m));
        // Folders 10, 20, 30, 40 and 50 get a hash, the others NULL.
        map.Bind("$hash", m % 10 == 0 ? std::optional(QStringLiteral("pbkdf2$1$AA==$AA==")) : std::nullopt);
        map.VoerUit();
    }
    auto persoon = db.Bereid(QStringLiteral(
        "INSERT INTO Personen (Id, Voornaam, Tussenvoegsels, Achternaam, Notities, MapId, IsTijdOnbekend) "
        "VALUES ($id, $voornaam, NULL, $achternaam, NULL, $map, 0)"));
    auto kaart = db.Bereid(QStringLiteral(
        "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
        "Hoogte, Plaatsnaam, DirectieWaarde, OuderRadix1Id) VALUES ($id, $persoon, $type, $label, $tijd, "
        "'Europe/Amsterdam', 52.37, 4.89, 0, 'Amsterdam', $waarde, $ouder)"));
    auto notitie = db.Bereid(QStringLiteral(
        "INSERT INTO Logboeknotities (RadixId, Tekst, AangemaaktOp, Titel) "
        "VALUES ($radix, 'Eerste indruk', '2026-03-01T09:15:02.0000000+00:00', 'Notitie')"));
    for (qint32 id = 1; id <= aantal; ++id) {
        // The remainder runs from 0 to 50 and 0 means no folder: person 51 has none, person 52 is
        // in folder 1.
        persoon.Bind("$id", id)
            .Bind("$voornaam", QStringLiteral("Voornaam%1").arg(id % 997))
            .Bind("$achternaam", QStringLiteral("Achternaam%1").arg(id % 7919))
            .Bind("$map", id % (DoelMappen + 1) == 0 ? std::nullopt : std::optional<qint32>(id % (DoelMappen + 1)));
        persoon.VoerUit();
        // Three consecutive ids per person, the natal chart first: person 1 has charts 1 to 3,
        // person 2 has 4 to 6.
        const qint32 radix = 3 * id - 2;
        // Years stay within 1950 to 1999 and days within 1 to 28, so every date exists.
        const QString geboren = QStringLiteral("19%1-05-%2T14:30:00.0000000+02:00")
                                    .arg(50 + id % 50)
                                    .arg(1 + id % 28, 2, 10, QLatin1Char('0'));
        const struct {
            const char* type;
            const char* label;
            QString tijd;
            double waarde;
        } kaarten[] = {{"Geboortekaart", "Radix", geboren, 0.0},
                       {"ZonneReturn", "Zonnereturn 2024", QStringLiteral("2024-05-17T08:12:00.0000000+00:00"), 0.0},
                       {"SecundaireProgressie", "Progressie", geboren, 30.5}};
        for (int k = 0; k < 3; ++k) {
            // The natal chart is inserted first with a NULL parent, so the id both derived charts
            // refer to is already there.
            kaart.Bind("$id", radix + k)
                .Bind("$persoon", id)
                .Bind("$type", QString::fromLatin1(kaarten[k].type))
                .Bind("$label", QString::fromLatin1(kaarten[k].label))
                .Bind("$tijd", kaarten[k].tijd)
                .Bind("$waarde", kaarten[k].waarde)
                .Bind("$ouder", k == 0 ? std::nullopt : std::optional<qint32>(radix));
            kaart.VoerUit();
        }
        if (id % 10 == 0)
            notitie.Bind("$radix", radix).VoerUit();
    }
    transactie.Bevestig();
}

} // namespace Kern::Bench

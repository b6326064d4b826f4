#pragma once

// The floor of a write into the main program's database, shared by the writer's
// and the executor's benchmarks: a bare loop of prepared INSERTs of N persons
// with a natal chart and two derived charts each, with the same ids and texts
// as the plan's persons, in one immediate transaction under the writer's
// journal settings.

#include "basis/Sqlite.h"
#include "basis/TijdTekst.h"
#include "database/DatabaseAanmaker.h"
#include "database/DoelVerbinding.h"
#include "importing/DatabaseSchrijver.h"
#include "planning/GeplandePersoon.h"

#include <QFile>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace Kern::Bench {

inline const Moment Schrijftijd = Moment::VanUtc(DatumTijd(2026, 3, 1, 9, 15, 2));

inline GeplandeHoroscoop Kaart(const QString& soort, const QString& label, qint32 volgnummer, const Moment& moment,
                        double waarde)
{
    GeplandeHoroscoop kaart;
    kaart.Soort = soort;
    kaart.Label = label;
    kaart.MomentUtc = moment;
    kaart.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    kaart.Breedtegraad = 52.37;
    kaart.Lengtegraad = 4.89;
    kaart.Plaatsnaam = QStringLiteral("Amsterdam");
    kaart.DirectieWaarde = waarde;
    kaart.DirectieMethode = QString();
    kaart.Volgnummer = volgnummer;
    return kaart;
}

// Person n (from 1): the same values on both sides.
inline GeplandePersoon Persoon(qint32 n)
{
    GeplandePersoon persoon;
    persoon.BronId = n;
    persoon.Voornaam = QStringLiteral("Voornaam%1").arg(n % 997);
    persoon.Achternaam = QStringLiteral("Achternaam%1").arg(n);
    persoon.MapIndex = 0;
    const Moment geboren(DatumTijd(1950 + n % 50, 5, 1 + n % 28, 14, 30, 0), Duur::VanUren(2));
    persoon.Radix = Kaart(GeplandeHoroscoop::Geboortekaart(), QStringLiteral("Radix"), 0, geboren, 0.0);
    persoon.Afgeleid = {Kaart(QStringLiteral("ZonneReturn"), QStringLiteral("Zonnereturn 2024"), 1,
                              Moment::VanUtc(DatumTijd(2024, 5, 17, 8, 12, 0)), 0.0),
                        Kaart(QStringLiteral("SecundaireProgressie"), QStringLiteral("Progressie"), 2, geboren, 30.5)};
    return persoon;
}

inline void VerwijderDatabase(const QString& pad)
{
    for (const char* achtervoegsel : {"", "-journal", "-wal", "-shm"})
        QFile::remove(pad + QLatin1String(achtervoegsel));
}

// The floor: the same rows with the same ids, one prepared INSERT each, in one
// immediate transaction under the writer's journal settings.
inline void KaleLus(const QString& pad, qint32 aantal)
{
    const auto db = DoelVerbinding::Open(pad);
    db->VoerUit(QStringLiteral("PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=EXTRA;"));
    SqliteTransactie transactie(*db, SqliteTransactie::Soort::Direct);
    db->VoerUit(QStringLiteral("INSERT INTO Mappen (Naam, PincodeMislukt) VALUES ('Import', 0)"));
    const qint64 mapId = db->LaatsteRijId();
    auto persoon = db->Bereid(QStringLiteral(
        "INSERT INTO Personen (Id, Voornaam, Tussenvoegsels, Achternaam, Notities, AangemaaktOp, MapId, "
        "IsTijdOnbekend) VALUES ($id, $voornaam, NULL, $achternaam, NULL, $aangemaakt, $map, 0)"));
    auto kaart = db->Bereid(QStringLiteral(
        "INSERT INTO Horoscopen (Id, PersoonId, Type, Label, GeboorteTijdUtc, TijdzoneId, Latitude, Longitude, "
        "Hoogte, Plaatsnaam, ZodiacSystemeem, Ayanamsa, DirectieWaarde, DirectieMethode, Vraag, "
        "HeersersOverrideJson, HeersersOverrideVersie, OuderRadix1Id, OuderRadix2Id, AangemaaktOp) VALUES ($id, "
        "$persoon, $type, $label, $moment, $zone, $lat, $lon, 0, $plaats, 0, 0, $waarde, '', NULL, NULL, NULL, "
        "$ouder, NULL, $aangemaakt)"));
    const QString aangemaakt = TijdTekst::FormatteerRondreis(Schrijftijd.UtcTijd());
    qint32 kaartId = 1;
    for (qint32 n = 1; n <= aantal; ++n) {
        const GeplandePersoon p = Persoon(n);
        persoon.Bind("$id", n)
            .Bind("$voornaam", *p.Voornaam)
            .Bind("$achternaam", *p.Achternaam)
            .Bind("$aangemaakt", aangemaakt)
            .Bind("$map", mapId)
            .VoerUit();
        const qint32 radix = kaartId;
        const auto voegIn = [&](const GeplandeHoroscoop& k, std::optional<qint32> ouder) {
            kaart.Bind("$id", kaartId++)
                .Bind("$persoon", n)
                .Bind("$type", *k.Soort)
                .Bind("$label", *k.Label)
                .Bind("$moment", TijdTekst::FormatteerRondreis(k.MomentUtc))
                .Bind("$zone", *k.TijdzoneId)
                .Bind("$lat", k.Breedtegraad)
                .Bind("$lon", k.Lengtegraad)
                .Bind("$plaats", k.Plaatsnaam)
                .Bind("$waarde", k.DirectieWaarde)
                .Bind("$ouder", ouder)
                .Bind("$aangemaakt", aangemaakt)
                .VoerUit();
        };
        voegIn(p.Radix, std::nullopt);
        for (const GeplandeHoroscoop& k : p.Afgeleid)
            voegIn(k, radix);
    }
    transactie.Bevestig();
}

// One measured run of the floor into a fresh database at `pad`: the bare loop,
// then the integrity check the writer ends with. An unsound result fails the
// round.
inline Meting MeetVloer(const QString& pad, qint32 aantal)
{
    VerwijderDatabase(pad);
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
    Meting meting;
    meting.Fasen.emplace_back("schrijven_s", Tijd([&] { KaleLus(pad, aantal); }));
    QString integriteit;
    meting.Fasen.emplace_back("integriteit_s",
                              Tijd([&] { integriteit = DatabaseSchrijver({}, pad).ControleerIntegriteit(); }));
    if (integriteit != u"ok")
        RondeMislukt("the floor's database is not sound: " + integriteit.toStdString());
    return meting;
}

} // namespace Kern::Bench

#pragma once

// The generated persons of the exchange benchmarks: one natal chart each with a
// zone, and derived charts with a place and a direction value, so that the
// writer and the reader both pass through every common member.

#include "exporting/ZodxExportFormaat.h"
#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"
#include "model/Werkbestand.h"

#include <memory>

namespace Kern::Bench {

inline KaartDetails AmsterdamDetails()
{
    KaartDetails details;
    details.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    return details;
}

inline BronPersoon MaakPersoon(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
    p.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
    p.MapId = id % 50;
    p.LokaleGeboorteTijd = DatumTijd(1900 + id % 120, 1 + id % 12, 1 + id % 28, id % 24, id % 60, 0);
    p.Afwijking = Duur::VanUren(1);
    p.Breedtegraad = 52.0 + (id % 100) / 100.0;
    p.Lengtegraad = 4.0 + (id % 100) / 100.0;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    p.GeboorteLand = QStringLiteral("Nederland");
    p.RadixDetails = AmsterdamDetails();
    return p;
}

inline BronHoroscoop MaakHoroscoop(qint32 persoonId, qint32 volgnummer)
{
    BronHoroscoop h;
    h.PersoonId = persoonId;
    h.Volgnummer = volgnummer;
    h.Soort = volgnummer == 1 ? BronHoroscoopSoort::Solaar : BronHoroscoopSoort::SecundaireDirecties;
    h.MomentUtc = Moment(DatumTijd(2000 + persoonId % 20, 6, 1 + volgnummer, 12, 0, 0), Duur::VanUren(2));
    h.Breedtegraad = 51.5;
    h.Lengtegraad = 5.5;
    h.Stad = QStringLiteral("Utrecht");
    h.Land = QStringLiteral("Nederland");
    h.Details = AmsterdamDetails();
    h.Details->DirectieWaarde = 30.5;
    return h;
}

// Persons 1 to aantal, each with its two derived charts, stored and indexed.
inline void VulMetPersonen(Werkbestand& bestand, qint32 aantal)
{
    for (qint32 id = 1; id <= aantal; ++id) {
        bestand.VoegPersoonToe(MaakPersoon(id));
        bestand.VoegHoroscoopToe(MaakHoroscoop(id, 1));
        bestand.VoegHoroscoopToe(MaakHoroscoop(id, 2));
    }
    bestand.MaakIndexen();
}

// The exchange format for another program with every setting readable, so that
// every member is written.
inline std::unique_ptr<IExportFormaat> ZodxFormaatMetAlleInstellingen()
{
    return std::make_unique<ZodxExportFormaat>(
        std::nullopt, [] { return std::optional<QString>(QStringLiteral("cusp-midpoints")); },
        [] { return std::optional<KnoopInstelling>(KnoopInstelling{QStringLiteral("mean"), QStringLiteral("mean-apogee")}); },
        [] { return std::optional<QString>(QStringLiteral("arc-shifted")); },
        [] { return std::optional<QString>(QStringLiteral("method-mc")); }, true);
}

} // namespace Kern::Bench

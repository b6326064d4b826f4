/*
 * Builds lists of made-up persons from a random generator with a fixed seed, so that a failing
 * test can be repeated with the same data. One function picks each field by itself, to meet as
 * many odd combinations as possible, and uses the person's number to decide which values are left
 * out. The other starts from a real place and a UTC instant and derives the local time and offset
 * from the zone, so that its fields agree with each other. In both, the persons share one
 * generator, so an extra draw or a longer list changes the data that follows.
 */
#include "testsupport/GegenereerdePersonen.h"

#include "model/TijdzoneProvider.h"

#include <QStringList>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>

namespace Kern::Test {

// Persons are drawn one after another, so a shorter list equals the start of a longer one. The
// count must not be negative, as reserve() takes it as an unsigned size.
std::vector<BronPersoon> GegenereerdePersonen(int aantal)
{
    std::mt19937 toeval(20261217);
    const QStringList voornamen{QStringLiteral("Anna"), QStringLiteral("Zo\u00EB"), QStringLiteral("Ren\u00E9e"),
                                QStringLiteral("J\u00FCrgen"), QStringLiteral("\u00C5sa"),
                                QStringLiteral("Fran\u00E7ois-Xavier Maximilien"), QStringLiteral("Bo")};
    // An empty entry means no value, and its share of the list sets how often that happens: here
    // two of four, so about half the persons have no prefix.
    const QStringList tussenvoegsels{QString(), QString(), QStringLiteral("van"), QStringLiteral("van der")};
    const QStringList achternamen{QStringLiteral("de Vries"), QStringLiteral("M\u00FCller"),
                                  QStringLiteral("O'Neill"), QStringLiteral("Stra\u00DFer"),
                                  QStringLiteral("\u0160koda"), QStringLiteral("Doe, John")};
    const QStringList steden{QStringLiteral("Amsterdam"), QStringLiteral("K\u00F8benhavn"),
                             QStringLiteral("S\u00E3o Paulo"), QStringLiteral("Llanfairpwllgwyngyll-gogerych"),
                             QString()};
    const QStringList zones{QStringLiteral("Europe/Amsterdam"), QStringLiteral("America/New_York"),
                            QStringLiteral("Asia/Tokyo"), QStringLiteral("UTC+05:30"), QString()};
    // The notes mix CR LF, bare LF and bare CR. The one with only line breaks is not empty, so it
    // is stored as a note.
    const QStringList notities{QString(), QString(), QStringLiteral("Born at home"),
                               QStringLiteral("Eerste regel, met komma\r\n\r\nTweede regel"),
                               QStringLiteral("\n\n"), QStringLiteral("Caf\u00E9 \u20AC 5\rAchteraan")};
    // A plain remainder is used because the standard fixes the output of mt19937 but not that of
    // its distributions, which differ between libraries.
    const auto kies = [&](const QStringList& lijst) {
        return lijst[static_cast<qsizetype>(toeval() % static_cast<std::uint32_t>(lijst.size()))];
    };
    // Both bounds are included, and the span must fit in 32 bits; the widest one here, for the
    // longitude, is 360,000,001.
    const auto tussen = [&](qint64 laag, qint64 hoog) {
        return laag + static_cast<qint64>(toeval() % static_cast<std::uint32_t>(hoog - laag + 1));
    };
    std::vector<BronPersoon> personen;
    personen.reserve(static_cast<std::size_t>(aantal));
    for (int i = 1; i <= aantal; ++i) {
        BronPersoon p;
        p.Id = i;
        p.Voornaam = kies(voornamen);
        if (const QString voegsel = kies(tussenvoegsels); !voegsel.isEmpty())
            p.Tussenvoegsels = voegsel;
        p.Achternaam = kies(achternamen);
        if (const QString stad = kies(steden); !stad.isEmpty())
            p.GeboorteStad = stad;
        if (i % 3 == 0)
            p.GeboorteLand = QStringLiteral("NL");
        // Person 97 is the first without birth time and coordinates, so a shorter list has none.
        if (i % 97 != 0) {
            // A day is left free at both ends, so that subtracting an offset of up to 14 hours
            // stays in range: 30 December 9999 23:59:59 at -14:00 becomes 31 December 13:59:59.
            const qint64 dag = tussen(1, DatumTijd(9999, 12, 30).Ticks() / Duur::TicksPerDag);
            p.LokaleGeboorteTijd =
                DatumTijd::VanTicks(dag * Duur::TicksPerDag + tussen(0, 86'399) * Duur::TicksPerSeconde);
            p.Breedtegraad = static_cast<double>(tussen(-90'000'000, 90'000'000)) / 1e6;
            p.Lengtegraad = static_cast<double>(tussen(-180'000'000, 180'000'000)) / 1e6;
        }
        // The offset is drawn apart from the zone id and need not match it. Person 7 gets one in
        // seconds, person 8 one in whole minutes, and person 35 none, as 5 divides it too.
        if (i % 5 != 0)
            p.Afwijking = Duur::VanSeconden(i % 7 == 0 ? tussen(-50'400, 50'400) : 60 * tussen(-840, 840));
        if (const QString notitie = kies(notities); !notitie.isEmpty())
            p.Notities = notitie;
        KaartDetails details;
        details.TijdzoneId = kies(zones);
        // The zone has already been drawn here, so dropping it does not shift later draws. An
        // absent id differs from the empty one that the list can give.
        if (i % 11 == 0) {
            details.TijdzoneId = std::nullopt;
            details.IsLmt = true;
        }
        p.RadixDetails = details;
        // The drawn time of day stays in place even when it is marked unknown.
        p.TijdOnbekend = i % 13 == 0;
        personen.push_back(std::move(p));
    }
    return personen;
}

std::vector<BronPersoon> GegenereerdePersonenInZones(int aantal)
{
    struct Plaats {
        const char* zone;
        QString stad;
        const char* land;
        double breedte;
        double lengte;
    };
    // Longitude is positive to the east. Waitangi lies at -176.56 although its clock is ahead of
    // UTC, so the offset's sign cannot be told from the longitude.
    const std::vector<Plaats> plaatsen{
        {"Europe/Amsterdam", QStringLiteral("Utrecht"), "NL", 52.09, 5.12},
        {"Europe/Zurich", QStringLiteral("Z\u00FCrich"), "CH", 47.37, 8.54},
        {"Europe/Copenhagen", QStringLiteral("K\u00F8benhavn"), "DK", 55.68, 12.57},
        {"Europe/London", QStringLiteral("London"), "GB", 51.51, -0.13},
        {"Atlantic/Reykjavik", QStringLiteral("Reykjav\u00EDk"), "IS", 64.15, -21.94},
        {"America/New_York", QStringLiteral("New York"), "US", 40.71, -74.01},
        {"America/St_Johns", QStringLiteral("St. John's"), "CA", 47.56, -52.71},
        {"America/Sao_Paulo", QStringLiteral("S\u00E3o Paulo"), "BR", -23.55, -46.63},
        {"America/Caracas", QStringLiteral("Caracas"), "VE", 10.49, -66.88},
        {"Africa/Johannesburg", QStringLiteral("Johannesburg"), "ZA", -26.20, 28.05},
        {"Asia/Tehran", QStringLiteral("Tehran"), "IR", 35.69, 51.39},
        {"Asia/Kolkata", QStringLiteral("Kolkata"), "IN", 22.57, 88.36},
        {"Asia/Kathmandu", QStringLiteral("Kathmandu"), "NP", 27.72, 85.32},
        {"Asia/Tokyo", QStringLiteral("Tokyo"), "JP", 35.68, 139.69},
        {"Australia/Adelaide", QStringLiteral("Adelaide"), "AU", -34.93, 138.60},
        {"Australia/Lord_Howe", QStringLiteral("Lord Howe Island"), "AU", -31.55, 159.08},
        {"Pacific/Chatham", QStringLiteral("Waitangi"), "NZ", -43.95, -176.56},
    };
    const QStringList voornamen{QStringLiteral("Ren\u00E9e"),   QStringLiteral("Zo\u00EB"),
                                QStringLiteral("J\u00FCrgen"),  QStringLiteral("\u00C5sa"),
                                QStringLiteral("\u00D8rjan"),   QStringLiteral("In\u00E9s"),
                                QStringLiteral("Ma\u00EBlle"),  QStringLiteral("Joaqu\u00EDn"),
                                QStringLiteral("\u00DE\u00F3ra"), QStringLiteral("Fran\u00E7ois"),
                                QStringLiteral("Bj\u00F6rn"),   QStringLiteral("Chlo\u00E9")};
    // The longest full name, François Þórsdóttir, takes 19 characters.
    const QStringList achternamen{QStringLiteral("M\u00FCller"),    QStringLiteral("Stra\u00DFer"),
                                  QStringLiteral("S\u00F8rensen"),  QStringLiteral("Ib\u00E1\u00F1ez"),
                                  QStringLiteral("Lef\u00E8vre"),   QStringLiteral("\u00D3 D\u00E1laigh"),
                                  QStringLiteral("Gon\u00E7alves"), QStringLiteral("de Vries"),
                                  QStringLiteral("O'Neill"),        QStringLiteral("\u00DE\u00F3rsd\u00F3ttir")};
    std::mt19937 toeval(20261218);
    // Gives an index instead of an item, so that it also serves the table of places and the
    // coordinate shifts.
    const auto kies = [&](qsizetype grootte) {
        return static_cast<qsizetype>(toeval() % static_cast<std::uint32_t>(grootte));
    };
    const qint64 begin = DatumTijd(1950, 1, 1).Ticks() / Duur::TicksPerSeconde;
    const qint64 einde = DatumTijd(2031, 1, 1).Ticks() / Duur::TicksPerSeconde;
    TijdzoneProvider zones;
    std::vector<BronPersoon> personen;
    personen.reserve(static_cast<std::size_t>(aantal));
    for (int i = 1; i <= aantal; ++i) {
        const Plaats& plaats = plaatsen[static_cast<std::size_t>(kies(static_cast<qsizetype>(plaatsen.size())))];
        const auto zone = zones.Zone(QString::fromLatin1(plaats.zone));
        // Stops at once when the zone data lacks an id from the table, instead of making persons
        // without an offset.
        if (!zone)
            throw std::logic_error(std::string("unknown zone ") + plaats.zone);
        // The range holds 2,556,144,000 seconds, more than half of what 32 bits can hold, so the
        // remainder of a single draw would favour the earlier years.
        const std::uint64_t getal = (std::uint64_t{toeval()} << 32) | toeval();
        const qint64 seconde = begin + static_cast<qint64>(getal % static_cast<std::uint64_t>(einde - begin));
        // Starting from UTC gives exactly one offset per instant, whereas a local time can be
        // skipped or occur twice when the clocks change.
        const DatumTijd utc = DatumTijd::VanTicks(seconde * Duur::TicksPerSeconde, DatumTijdSoort::Utc);
        const Duur afwijking = zone->AfwijkingOp(utc);

        BronPersoon p;
        p.Id = i;
        p.Voornaam = voornamen[kies(voornamen.size())];
        p.Achternaam = achternamen[kies(achternamen.size())];
        p.GeboorteStad = plaats.stad;
        p.GeboorteLand = QString::fromLatin1(plaats.land);
        // Noon UTC in July 1990 in Amsterdam becomes 14:00 with offset +02:00. Near the limits the
        // local year can be 1949 or 2031.
        p.LokaleGeboorteTijd = (utc + afwijking).MetSoort(DatumTijdSoort::Ongespecificeerd);
        p.Afwijking = afwijking;
        // A little apart, so that no two persons of a place share their coordinates.
        p.Breedtegraad = plaats.breedte + static_cast<double>(kies(1000)) / 10'000.0;
        // The shift runs from 0 to 0.0999 degrees: a draw of 250 turns 5.12 into 5.145.
        p.Lengtegraad = plaats.lengte + static_cast<double>(kies(1000)) / 10'000.0;
        KaartDetails details;
        details.TijdzoneId = zone->Id();
        p.RadixDetails = details;
        personen.push_back(std::move(p));
    }
    return personen;
}

} // namespace Kern::Test

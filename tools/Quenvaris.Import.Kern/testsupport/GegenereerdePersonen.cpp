#include "testsupport/GegenereerdePersonen.h"

#include <QStringList>

#include <cstdint>
#include <random>

namespace Kern::Test {

std::vector<BronPersoon> GegenereerdePersonen(int aantal)
{
    std::mt19937 toeval(20261217);
    const QStringList voornamen{QStringLiteral("Anna"), QStringLiteral("Zo\u00EB"), QStringLiteral("Ren\u00E9e"),
                                QStringLiteral("J\u00FCrgen"), QStringLiteral("\u00C5sa"),
                                QStringLiteral("Fran\u00E7ois-Xavier Maximilien"), QStringLiteral("Bo")};
    const QStringList tussenvoegsels{QString(), QString(), QStringLiteral("van"), QStringLiteral("van der")};
    const QStringList achternamen{QStringLiteral("de Vries"), QStringLiteral("M\u00FCller"),
                                  QStringLiteral("O'Neill"), QStringLiteral("Stra\u00DFer"),
                                  QStringLiteral("\u0160koda"), QStringLiteral("Doe, John")};
    const QStringList steden{QStringLiteral("Amsterdam"), QStringLiteral("K\u00F8benhavn"),
                             QStringLiteral("S\u00E3o Paulo"), QStringLiteral("Llanfairpwllgwyngyll-gogerych"),
                             QString()};
    const QStringList zones{QStringLiteral("Europe/Amsterdam"), QStringLiteral("America/New_York"),
                            QStringLiteral("Asia/Tokyo"), QStringLiteral("UTC+05:30"), QString()};
    const QStringList notities{QString(), QString(), QStringLiteral("Born at home"),
                               QStringLiteral("Eerste regel, met komma\r\n\r\nTweede regel"),
                               QStringLiteral("\n\n"), QStringLiteral("Caf\u00E9 \u20AC 5\rAchteraan")};
    const auto kies = [&](const QStringList& lijst) {
        return lijst[static_cast<qsizetype>(toeval() % static_cast<std::uint32_t>(lijst.size()))];
    };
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
        if (i % 97 != 0) {
            const qint64 dag = tussen(1, DatumTijd(9999, 12, 30).Ticks() / Duur::TicksPerDag);
            p.LokaleGeboorteTijd =
                DatumTijd::VanTicks(dag * Duur::TicksPerDag + tussen(0, 86'399) * Duur::TicksPerSeconde);
            p.Breedtegraad = static_cast<double>(tussen(-90'000'000, 90'000'000)) / 1e6;
            p.Lengtegraad = static_cast<double>(tussen(-180'000'000, 180'000'000)) / 1e6;
        }
        if (i % 5 != 0)
            p.Afwijking = Duur::VanSeconden(i % 7 == 0 ? tussen(-50'400, 50'400) : 60 * tussen(-840, 840));
        if (const QString notitie = kies(notities); !notitie.isEmpty())
            p.Notities = notitie;
        KaartDetails details;
        details.TijdzoneId = kies(zones);
        if (i % 11 == 0) {
            details.TijdzoneId = std::nullopt;
            details.IsLmt = true;
        }
        p.RadixDetails = details;
        p.TijdOnbekend = i % 13 == 0;
        personen.push_back(std::move(p));
    }
    return personen;
}

} // namespace Kern::Test

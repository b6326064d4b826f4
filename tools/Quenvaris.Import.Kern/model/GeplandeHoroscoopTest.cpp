#include "basis/Fouten.h"
#include "model/GeplandeHoroscoop.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Kern;
using Kern::Test::BerichtBegintMet;
using Kern::Test::FaaltOpArgument;

namespace {

GeplandeHoroscoop Voorbeeld(BronNotitieLijst notities)
{
    return GeplandeHoroscoop{QStringLiteral("Horary"),
                             QStringLiteral("Vraag over werk"),
                             Moment(DatumTijd(2024, 3, 20, 4, 6), Duur::VanUren(1)),
                             QStringLiteral("Europe/Amsterdam"),
                             52.3676,
                             4.9041,
                             QStringLiteral("Amsterdam"),
                             std::numeric_limits<double>::quiet_NaN(),
                             QString(),
                             false,
                             0.0,
                             QStringLiteral("Krijg ik de baan?"),
                             {},
                             {},
                             std::move(notities),
                             3,
                             BronKaartVerwijzing{7, 1},
                             {},
                             true,
                             0,
                             0};
}

TEST(GeplandeHoroscoop, GelijkeLedenZijnGelijkMaarNotitielijstenAlleenAlsHetzelfdeObject)
{
    auto notities = std::make_shared<const std::vector<BronNotitie>>(
        std::vector<BronNotitie>{BronNotitie{QStringLiteral("T"), QStringLiteral("Tekst"),
                                             Moment::VanUtc(DatumTijd(2024, 1, 1)), {}}});
    const GeplandeHoroscoop eerste = Voorbeeld(notities);
    const GeplandeHoroscoop later = Voorbeeld(notities);
    EXPECT_EQ(eerste, later);
    EXPECT_EQ(qHash(eerste), qHash(later));

    const GeplandeHoroscoop eigenLijst = Voorbeeld(std::make_shared<const std::vector<BronNotitie>>(*notities));
    EXPECT_NE(eerste, eigenLijst);

    // The moment counts by its instant.
    GeplandeHoroscoop inUtc = eerste;
    inUtc.MomentUtc = Moment::VanUtc(DatumTijd(2024, 3, 20, 3, 6));
    EXPECT_EQ(inUtc, eerste);

    GeplandeHoroscoop zelfBerekend = eerste;
    zelfBerekend.MomentZelfBerekend = true;
    EXPECT_NE(zelfBerekend, eerste);
    GeplandeHoroscoop anderVolgnummer = eerste;
    anderVolgnummer.Volgnummer = 4;
    EXPECT_NE(anderVolgnummer, eerste);
    GeplandeHoroscoop minNul = eerste;
    minNul.Hoogte = -0.0;
    EXPECT_EQ(minNul, eerste);
    EXPECT_EQ(qHash(minNul), qHash(eerste));
}

struct SoortGeval {
    BronHoroscoopSoort soort;
    const char* naam;
};
inline void PrintTo(const SoortGeval& g, std::ostream* os) { *os << g.naam; }

class SoortNaam : public testing::TestWithParam<SoortGeval> {};

TEST_P(SoortNaam, IsDeNaamVanHetHoofdprogramma)
{
    EXPECT_EQ(GeplandeHoroscoop::SoortNaam(GetParam().soort), QString::fromLatin1(GetParam().naam));
}

INSTANTIATE_TEST_SUITE_P(
    Geval, SoortNaam,
    testing::Values(SoortGeval{BronHoroscoopSoort::Solaar, "ZonneReturn"},
                    SoortGeval{BronHoroscoopSoort::Lunaar, "MaanReturn"},
                    SoortGeval{BronHoroscoopSoort::Ingres, "Ingres"},
                    SoortGeval{BronHoroscoopSoort::Harmonisch, "Harmonisch"},
                    SoortGeval{BronHoroscoopSoort::PrimaireDirecties, "PrimaireDirectie"},
                    SoortGeval{BronHoroscoopSoort::SecundaireDirecties, "SecundaireProgressie"},
                    SoortGeval{BronHoroscoopSoort::ZonneboogDirecties, "SolaireArc"},
                    SoortGeval{BronHoroscoopSoort::Transit, "Transit"},
                    SoortGeval{BronHoroscoopSoort::Synastrie, "Synastrie"},
                    SoortGeval{BronHoroscoopSoort::Composiet, "Composiet"},
                    SoortGeval{BronHoroscoopSoort::Uurhoek, "Horary"},
                    SoortGeval{BronHoroscoopSoort::Mundaan, "Mundaan"},
                    SoortGeval{BronHoroscoopSoort::Combine, "Combine"},
                    SoortGeval{BronHoroscoopSoort::TertiaireDirecties, "TertiaireProgressie"},
                    SoortGeval{BronHoroscoopSoort::MinEenDirectie, "MinEenProgressie"},
                    SoortGeval{BronHoroscoopSoort::PrenataleSyzygie, "PrenatalSyzygie"},
                    SoortGeval{BronHoroscoopSoort::PrenataleLunatie, "PrenatalLunatie"},
                    SoortGeval{BronHoroscoopSoort::PrenataleEclips, "PrenatalEclips"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(GeplandeHoroscoop, OnbekendeSoortWordtGeweigerd)
{
    for (const qint32 waarde : {-1, 18})
        EXPECT_THAT([&] { GeplandeHoroscoop::SoortNaam(static_cast<BronHoroscoopSoort>(waarde)); },
                    FaaltOpArgument<ArgumentBuitenBereikFout>("soort",
                                                              BerichtBegintMet("Onbekende BronHoroscoopSoort.")))
            << waarde;
    EXPECT_EQ(GeplandeHoroscoop::Geboortekaart(), QStringLiteral("Geboortekaart"));
}

} // namespace

/*
 * Runs the finder on real coordinates and real zone data. A table of local times in Amsterdam
 * checks the offsets found beside those of the source; separate tests cover the kind of the local
 * time, both ends of the calendar, refused coordinates and the order of latitude and longitude.
 * The expected offsets rest on the zone data in use, so other data can change them.
 */
#include "model/TijdzoneBepaler.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Kern;

namespace {

constexpr double AmsterdamBreedte = 52.3676;
constexpr double AmsterdamLengte = 4.9041;

// One row of the table: volgensBron goes in and must come back unchanged, volgensZone is what the
// zone itself must give.
struct BepaalGeval {
    const char* naam;
    DatumTijd lokaal;
    Duur volgensBron;
    Duur volgensZone;
};
// Lets the test library name a failing case instead of dumping the bytes of the struct.
inline void PrintTo(const BepaalGeval& g, std::ostream* os) { *os << g.naam; }

class BepaalAmsterdam : public testing::TestWithParam<BepaalGeval> {};

TEST_P(BepaalAmsterdam, GeeftDeZoneEnBeideOffsets)
{
    const auto& g = GetParam();
    const auto uitkomst = TijdzoneBepaler().Bepaal(AmsterdamBreedte, AmsterdamLengte, g.lokaal, g.volgensBron);
    ASSERT_TRUE(uitkomst.has_value());
    EXPECT_EQ(*uitkomst, (TijdzoneUitkomst{QStringLiteral("Europe/Amsterdam"), g.volgensZone, g.volgensBron}))
        << uitkomst->NaarTekst().toStdString();
    // The expected flag is worked out from the row, so a row needs no field for it: 1 hour against
    // 2 must differ, 2 against 2 must not.
    EXPECT_EQ(uitkomst->WijktAf(), g.volgensZone != g.volgensBron);
}

// The skipped 02:30 of 31 March moves on to 03:30 summer time, and the repeated 02:30 of 27
// October is taken the first time round, also in summer time. Both therefore give 2 hours, against
// the 1 hour of the source.
INSTANTIATE_TEST_SUITE_P(
    Geval, BepaalAmsterdam,
    testing::Values(BepaalGeval{"ZomerGelijk", DatumTijd(2024, 7, 1, 12), Duur::VanUren(2), Duur::VanUren(2)},
                    BepaalGeval{"ZomerAfwijkend", DatumTijd(2024, 7, 1, 12), Duur::VanUren(1), Duur::VanUren(2)},
                    BepaalGeval{"Winter", DatumTijd(2024, 1, 15, 12), Duur::VanUren(1), Duur::VanUren(1)},
                    BepaalGeval{"OvergeslagenUur", DatumTijd(2024, 3, 31, 2, 30), Duur::VanUren(1), Duur::VanUren(2)},
                    BepaalGeval{"HerhaaldUur", DatumTijd(2024, 10, 27, 2, 30), Duur::VanUren(1), Duur::VanUren(2)},
                    // Local mean time, a whole number of seconds. The zone data in use
                    // gives Amsterdam the rules of Brussels before 1970, so this is
                    // Brussels's +00:17:30 rather than Amsterdam's own +00:19:32.
                    BepaalGeval{"Jaar1800", DatumTijd(1800, 1, 1, 12), Duur(), Duur(0, 17, 30)}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TijdzoneBepaler, NegeertDeSoortVanDeLokaleTijd)
{
    const DatumTijd lokaal(2024, 3, 31, 2, 30);
    const DatumTijd utc = lokaal.MetSoort(DatumTijdSoort::Utc);
    EXPECT_EQ(TijdzoneBepaler().Bepaal(AmsterdamBreedte, AmsterdamLengte, lokaal, Duur()),
              TijdzoneBepaler().Bepaal(AmsterdamBreedte, AmsterdamLengte, utc, Duur()));
}

TEST(TijdzoneBepaler, GeeftOokAanDeRandVanDeKalenderEenOffset)
{
    // Five past midnight on 1 January of year 1 lies before year 1 in UTC.
    const auto begin = TijdzoneBepaler().Bepaal(AmsterdamBreedte, AmsterdamLengte, DatumTijd(1, 1, 1, 0, 5), Duur());
    ASSERT_TRUE(begin.has_value());
    // 00:05 less 17:30 minutes is 23:47:30 on the day before, which no date-time can hold, yet the
    // offset must still come back.
    EXPECT_EQ(begin->OffsetVolgensZone, Duur(0, 17, 30));
    // And New York's last evening of 9999 lies after it.
    const auto einde = TijdzoneBepaler().Bepaal(40.7128, -74.0060, DatumTijd(9999, 12, 31, 23), Duur());
    ASSERT_TRUE(einde.has_value());
    // 23:00 plus 5 hours would be 04:00 on 1 January 10000.
    EXPECT_EQ(einde->OffsetVolgensZone, -Duur::VanUren(5));
}

TEST(TijdzoneBepaler, GeeftNietsVoorGeweigerdeCoordinaten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One value just past each limit, then NaN in either position: a NaN compares false with
    // everything, so a plain "greater than" range check would let it through.
    const std::pair<double, double> punten[] = {{91.0, 0.0}, {0.0, 181.0}, {nan, 4.9}, {52.3, nan}};
    for (const auto& [breedte, lengte] : punten) {
        EXPECT_FALSE(TijdzoneBepaler().ZoekZoneId(breedte, lengte).has_value()) << breedte << ' ' << lengte;
        EXPECT_FALSE(TijdzoneBepaler().Bepaal(breedte, lengte, DatumTijd(2024, 1, 1), Duur()).has_value());
    }
}

TEST(TijdzoneBepaler, ZoektDeZoneOpBreedteEnLengte)
{
    EXPECT_EQ(TijdzoneBepaler().ZoekZoneId(AmsterdamBreedte, AmsterdamLengte), QStringLiteral("Europe/Amsterdam"));
    // Latitude first: swapped, the numbers name a place in the Indian Ocean.
    EXPECT_NE(TijdzoneBepaler().ZoekZoneId(AmsterdamLengte, AmsterdamBreedte), QStringLiteral("Europe/Amsterdam"));
}

} // namespace

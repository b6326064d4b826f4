/*
 * Checks the conversion between date-times and Julian day numbers in both directions. The table
 * cases go there and back; the other tests cover the ignored kind, the rounding to whole seconds
 * and the edges of the date-time range.
 */
#include "model/JuliaanseDag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Kern;

namespace {

struct Omzetting {
    const char* naam;
    DatumTijd tijd;
    double juliaanseDag;
};
inline void PrintTo(const Omzetting& g, std::ostream* os) { *os << g.naam; }

class JuliaanseDagOmzetting : public testing::TestWithParam<Omzetting> {};

TEST_P(JuliaanseDagOmzetting, GaatHeenEnTerug)
{
    const auto& g = GetParam();
    EXPECT_DOUBLE_EQ(JuliaanseDag::Van(g.tijd), g.juliaanseDag);
    const auto terug = JuliaanseDag::ProbeerNaarMoment(g.juliaanseDag);
    ASSERT_TRUE(terug.has_value());
    EXPECT_EQ(*terug, g.tijd);
    EXPECT_EQ(terug->Soort(), DatumTijdSoort::Ongespecificeerd);
}

// Julian days turn over at noon, so 18:00 on the leap day lies a quarter day past it and ends in
// .25, while midnights end in .5.
INSTANTIATE_TEST_SUITE_P(
    Geval, JuliaanseDagOmzetting,
    testing::Values(Omzetting{"J2000", DatumTijd(2000, 1, 1, 12, 0, 0), 2'451'545.0},
                    Omzetting{"Epoche", DatumTijd(1858, 11, 17), 2'400'000.5},
                    Omzetting{"EersteDag", DatumTijd(1, 1, 1), 1'721'425.5},
                    Omzetting{"LaatsteDag", DatumTijd(9999, 12, 31), 5'373'483.5},
                    Omzetting{"Schrikkeldag", DatumTijd(2024, 2, 29, 18), 2'460'370.25}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(JuliaanseDag, NegeertDeSoortVanDeDatumTijd)
{
    const DatumTijd lokaal(2000, 1, 1, 12, 0, 0);
    EXPECT_EQ(JuliaanseDag::Van(lokaal), JuliaanseDag::Van(lokaal.MetSoort(DatumTijdSoort::Utc)));
}

TEST(JuliaanseDag, RondtAfOpDeDichtstbijzijndeSeconde)
{
    const DatumTijd middag(2000, 1, 1, 12, 0, 0);
    const double seconde = 1.0 / 86'400.0;
    // 0.000005 day is 0.432 second and rounds back to noon; 0.6 second either way is past the half
    // and reaches the neighbouring second.
    EXPECT_EQ(JuliaanseDag::ProbeerNaarMoment(2'451'545.000005), middag);
    EXPECT_EQ(JuliaanseDag::ProbeerNaarMoment(2'451'545.0 + 0.6 * seconde), middag + Duur::VanSeconden(1));
    EXPECT_EQ(JuliaanseDag::ProbeerNaarMoment(2'451'545.0 - 0.6 * seconde), middag - Duur::VanSeconden(1));
    // The result is always a whole second, even when the day holds a fraction of one.
    EXPECT_EQ(JuliaanseDag::ProbeerNaarMoment(JuliaanseDag::Van(middag + Duur(1234)))->FractieTicks(), 0);
}

TEST(JuliaanseDag, WeigertWatGeenDatumTijdKanZijn)
{
    // 1'721'425.4 lies a tenth of a day before the first date-time, and 5'373'484.5 is the
    // midnight just after the last day. The 1e300 values would not fit a 64-bit count, so they
    // must be refused before conversion.
    for (const double waarde : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(), 1'721'425.4, 5'373'484.5, 1e300, -1e300})
        EXPECT_FALSE(JuliaanseDag::ProbeerNaarMoment(waarde).has_value()) << waarde;
    // The last whole second of 9999 still fits.
    EXPECT_EQ(JuliaanseDag::ProbeerNaarMoment(5'373'484.5 - 1.0 / 86'400.0), DatumTijd(9999, 12, 31, 23, 59, 59));
}

} // namespace

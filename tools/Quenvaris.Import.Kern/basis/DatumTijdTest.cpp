/*
 * Checks the calendar arithmetic of DatumTijd and the overflow and rounding rules of Duur.
 * Parameterised cases cover dates whose weekday and day number are known, and seconds around the
 * halves. The other tests probe both ends of each range, where the largest accepted value and the
 * first refused one lie next to each other.
 */
#include "basis/DatumTijd.h"
#include "basis/Fouten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Kern;

namespace {

struct KalenderGeval {
    const char* naam;
    int jaar, maand, dag;
    DagVanDeWeek weekdag;
    int dagVanJaar;
};
inline void PrintTo(const KalenderGeval& g, std::ostream* os) { *os << g.naam; }

class Kalender : public testing::TestWithParam<KalenderGeval> {};

TEST_P(Kalender, OnderdelenKomenTerugUitDeTicks)
{
    const auto& g = GetParam();
    // The three clock values differ, so a mix-up of hour, minute and second would show.
    const DatumTijd tijd(g.jaar, g.maand, g.dag, 13, 45, 59);
    EXPECT_EQ(tijd.Jaar(), g.jaar);
    EXPECT_EQ(tijd.Maand(), g.maand);
    EXPECT_EQ(tijd.Dag(), g.dag);
    EXPECT_EQ(tijd.Uur(), 13);
    EXPECT_EQ(tijd.Minuut(), 45);
    EXPECT_EQ(tijd.Seconde(), 59);
    EXPECT_EQ(tijd.DagVanWeek(), g.weekdag);
    EXPECT_EQ(tijd.DagVanJaar(), g.dagVanJaar);
    EXPECT_EQ(tijd.Datum(), DatumTijd(g.jaar, g.maand, g.dag));
    EXPECT_EQ(tijd.TijdVanDeDag(), Duur(13, 45, 59));
}

// The cases take in both ends of the range, the epoch and two leap years. The 29th of February
// 2000 is day 31 + 29 = 60, and exists only because a century divisible by 400 is a leap year.
INSTANTIATE_TEST_SUITE_P(
    Geval, Kalender,
    testing::Values(KalenderGeval{"EersteDag", 1, 1, 1, DagVanDeWeek::Maandag, 1},
                    KalenderGeval{"LaatsteDag", 9999, 12, 31, DagVanDeWeek::Vrijdag, 365},
                    KalenderGeval{"Schrikkeldag2000", 2000, 2, 29, DagVanDeWeek::Dinsdag, 60},
                    KalenderGeval{"JuliaanseEpoch", 1858, 11, 17, DagVanDeWeek::Woensdag, 321},
                    KalenderGeval{"Unixepoch", 1970, 1, 1, DagVanDeWeek::Donderdag, 1},
                    KalenderGeval{"EindSchrikkeljaar", 2024, 12, 31, DagVanDeWeek::Dinsdag, 366}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(DatumTijd, TicksVolgenDeVasteTelling)
{
    EXPECT_EQ(DatumTijd(1970, 1, 1).Ticks(), DatumTijd::TicksTot1970);
    // The constructor takes whole seconds, so the last second of 9999 still lacks its 9,999,999
    // fraction ticks.
    EXPECT_EQ(DatumTijd(9999, 12, 31, 23, 59, 59).Ticks() + 9'999'999, DatumTijd::GrootsteTicks);
    // 1858-11-17 is day zero of the Modified Julian Date, in which noon on 2000-01-01 is 51,544.5.
    EXPECT_EQ((DatumTijd(2000, 1, 1, 12) - DatumTijd(1858, 11, 17)).Ticks(), (Duur::VanDagen(51'544) + Duur::VanUren(12)).Ticks());
    EXPECT_EQ(DatumTijd::VanSysTijd(DatumTijd(2024, 5, 6, 7, 8, 9).NaarSysTijd()), DatumTijd(2024, 5, 6, 7, 8, 9));
    // A system time point carries no kind, so the round trip turns an unspecified value into a UTC
    // one; the comparison above passes because equality ignores the kind.
    EXPECT_EQ(DatumTijd::VanSysTijd(DatumTijd(2024, 5, 6).NaarSysTijd()).Soort(), DatumTijdSoort::Utc);
    // 1900 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(DatumTijd::DagenInMaand(1900, 2), 28);
    EXPECT_EQ(DatumTijd::DagenInMaand(2000, 2), 29);
    EXPECT_EQ(DatumTijd::DagenInMaand(2024, 13), 0);
}

TEST(DatumTijd, VergelijktOpTicksEnNietOpSoort)
{
    const DatumTijd lokaal(2024, 1, 1);
    const DatumTijd utc = lokaal.MetSoort(DatumTijdSoort::Utc);
    EXPECT_EQ(lokaal, utc);
    // Equal values must hash alike, or a hash container would lose a key that differs only in
    // kind.
    EXPECT_EQ(qHash(lokaal), qHash(utc));
    EXPECT_LT(lokaal, lokaal + Duur(1));
    // Arithmetic keeps the kind.
    EXPECT_EQ((utc + Duur::VanDagen(1)).Soort(), DatumTijdSoort::Utc);
}

TEST(DatumTijd, RekenenBuitenHetBereikIsEenBereikfout)
{
    EXPECT_EQ(DatumTijd::Grootste() - DatumTijd::Kleinste(), Duur(DatumTijd::GrootsteTicks));
    // The upper limit itself is allowed: 0 plus GrootsteTicks lands exactly on it.
    EXPECT_NO_THROW(DatumTijd::Kleinste() + Duur(DatumTijd::GrootsteTicks));
    EXPECT_THROW(DatumTijd::Grootste() + Duur(1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd::Kleinste() - Duur(1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd::Kleinste() + Duur(-1), ArgumentBuitenBereikFout);
    // Negating this duration would raise OverloopFout, so the test also proves that the date
    // reports its own range error.
    EXPECT_THROW(DatumTijd::Grootste() - Duur::Kleinste(), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd::Kleinste() + Duur::Grootste(), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd::VanTicks(-1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd::VanTicks(DatumTijd::GrootsteTicks + 1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd(2023, 2, 29), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd(0, 1, 1), ArgumentBuitenBereikFout);
    EXPECT_THROW(DatumTijd(10000, 1, 1), ArgumentBuitenBereikFout);
    // Hour 24 is refused, not carried over to the next day.
    EXPECT_THROW(DatumTijd(2024, 1, 1, 24), ArgumentBuitenBereikFout);
}

TEST(Duur, OnderdelenDragenHetTekenEnOverloopWordtGemeld)
{
    // One day, 2:03:04 and half a second make 86,400 + 7,384 + 0.5 = 93,784.5 seconds, negated.
    // Integer division truncates towards zero and the remainder keeps the sign of the dividend, so
    // every component comes out negative.
    const Duur duur = -(Duur::VanDagen(1) + Duur(2, 3, 4) + Duur(5'000'000));
    EXPECT_EQ(duur.Dagen(), -1);
    EXPECT_EQ(duur.Uren(), -2);
    EXPECT_EQ(duur.Minuten(), -3);
    EXPECT_EQ(duur.Seconden(), -4);
    EXPECT_EQ(duur.Milliseconden(), -500);
    EXPECT_DOUBLE_EQ(duur.TotaalSeconden(), -93784.5);
    EXPECT_EQ(duur.Absoluut(), -duur);

    // The 64-bit range has one more negative value than positive ones, so the lowest duration has
    // no counterpart.
    EXPECT_THROW(-Duur::Kleinste(), OverloopFout);
    EXPECT_THROW(Duur::Kleinste().Absoluut(), OverloopFout);
    EXPECT_THROW(Duur::Grootste() + Duur(1), OverloopFout);
    EXPECT_THROW(Duur::Kleinste() - Duur(1), OverloopFout);
    // 10,675,199 days leave about 100.9 thousand million ticks of the range, less than the 864
    // thousand million of one more day.
    EXPECT_THROW(Duur::VanDagen(10'675'200), OverloopFout);
    EXPECT_NO_THROW(Duur::VanDagen(10'675'199));
}

struct AfrondGeval {
    const char* naam;
    double seconden;
    qint64 verwacht;
};
inline void PrintTo(const AfrondGeval& g, std::ostream* os) { *os << g.naam; }

class SecondenAfgerond : public testing::TestWithParam<AfrondGeval> {};

TEST_P(SecondenAfgerond, RondtHelftenVanNulAf)
{
    EXPECT_EQ(Duur::VanSecondenAfgerond(GetParam().seconden), Duur::VanSeconden(GetParam().verwacht));
}

// 2.5 tells this rule from rounding halves to even, which would give 2, and the negative halves
// tell it from rounding halves upwards.
INSTANTIATE_TEST_SUITE_P(Geval, SecondenAfgerond,
                         testing::Values(AfrondGeval{"Half", 0.5, 1}, AfrondGeval{"MinHalf", -0.5, -1},
                                         AfrondGeval{"TweeEnHalf", 2.5, 3}, AfrondGeval{"MinTweeEnHalf", -2.5, -3},
                                         AfrondGeval{"Onder", 1176.984, 1177}, AfrondGeval{"Boven", 1176.4999, 1176},
                                         AfrondGeval{"Nul", -0.0, 0}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(Duur, AfrondenWeigertNaNEnTeGroteWaarden)
{
    // NaN needs its own error, as it compares false with any bound and would slip past the range
    // check; infinity does not.
    EXPECT_THROW(Duur::VanSecondenAfgerond(std::nan("")), ArgumentFout);
    EXPECT_THROW(Duur::VanSecondenAfgerond(1e300), OverloopFout);
    EXPECT_THROW(Duur::VanSecondenAfgerond(-std::numeric_limits<double>::infinity()), OverloopFout);
    // This is the largest whole number of seconds that fits, and a double holds it exactly.
    EXPECT_NO_THROW(Duur::VanSecondenAfgerond(922'337'203'685.0));
}

} // namespace

/*
 * Checks the conversion between written dates and moments in both directions. One table of dates
 * feeds two parameterised tests, the first from date to moment and the second back again, so a new
 * row is covered both ways. Separate tests sweep the whole range in steps of a week, call the two
 * calendars explicitly and add a time of day at the upper limit.
 */
#include "textformats/KalenderDatum.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct DatumGeval {
    const char* naam;
    int jaar, maand, dag;
    std::optional<DatumTijd> verwacht;
};
inline void PrintTo(const DatumGeval& g, std::ostream* os) { *os << g.naam; }

class KalenderDatumGeval : public testing::TestWithParam<DatumGeval> {};

} // namespace

TEST_P(KalenderDatumGeval, GeeftDeGregoriaanseDag)
{
    const auto& g = GetParam();
    EXPECT_EQ(KalenderDatum::Probeer(g.jaar, g.maand, g.dag), g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, KalenderDatumGeval,
    testing::Values(
        // The last Julian day is followed directly by the first Gregorian one.
        DatumGeval{"LaatsteJuliaanseDag", 1582, 10, 4, DatumTijd(1582, 10, 14)},
        DatumGeval{"EersteGregoriaanseDag", 1582, 10, 15, DatumTijd(1582, 10, 15)},
        DatumGeval{"JuliaansSchrikkeljaar1500", 1500, 2, 29, DatumTijd(1500, 3, 10)},
        DatumGeval{"GeenSchrikkeljaar1900", 1900, 2, 29, std::nullopt},
        DatumGeval{"Caesar", 44, 3, 15, DatumTijd(44, 3, 13)},
        DatumGeval{"Juliaans3Jan1", 1, 1, 3, DatumTijd(1, 1, 1)},
        DatumGeval{"Juliaans1Jan1ValtVoorJaar1", 1, 1, 1, std::nullopt},
        DatumGeval{"Juliaans2Jan1ValtVoorJaar1", 1, 1, 2, std::nullopt},
        DatumGeval{"Jaar0", 0, 1, 1, std::nullopt},
        DatumGeval{"Jaar10000", 10000, 1, 1, std::nullopt},
        DatumGeval{"LaatsteDag", 9999, 12, 31, DatumTijd(9999, 12, 31)},
        DatumGeval{"Maand13", 1990, 13, 1, std::nullopt},
        DatumGeval{"Dag0", 1990, 1, 0, std::nullopt},
        DatumGeval{"31April", 1990, 4, 31, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_P(KalenderDatumGeval, DelenGevenDeDatumTerug)
{
    const auto& g = GetParam();
    // Rows that expect no moment have nothing to convert back.
    if (g.verwacht) {
        EXPECT_EQ(KalenderDatum::DelenVan(*g.verwacht), (KalenderDatum::Delen{g.jaar, g.maand, g.dag}));
    }
}

TEST(KalenderDatum, DelenVanElkeDagLezenTerugAlsDieDag)
{
    // Every 7th day over the whole range, so that every weekday, month end and
    // leap day of both calendars comes by.
    const qint64 laatste = DatumTijd(9999, 12, 31).Ticks() / Duur::TicksPerDag;
    int fouten = 0;
    for (qint64 dag = 0; dag <= laatste; dag += 7) {
        // The moment lies 13 hours past midnight, so the conversion has to drop the time of day;
        // Probeer must return the bare date.
        const DatumTijd datum = DatumTijd::VanTicks(dag * Duur::TicksPerDag + 13 * Duur::TicksPerUur);
        const auto d = KalenderDatum::DelenVan(datum);
        // An empty result differs from the date too and counts as a miss. The increment sits in
        // the condition, so each miss is counted while only the first four are printed.
        if (KalenderDatum::Probeer(d.jaar, d.maand, d.dag) != datum.Datum() && ++fouten < 5)
            ADD_FAILURE() << datum.Jaar() << "-" << datum.Maand() << "-" << datum.Dag();
    }
    EXPECT_EQ(fouten, 0);
    // Up to the Julian leap day of 1500 the calendars lie nine days apart, and after it ten, since
    // the Gregorian year 1500 has no 29 February.
    EXPECT_EQ(KalenderDatum::DelenVan(DatumTijd(1500, 3, 1)), (KalenderDatum::Delen{1500, 2, 20}));
    EXPECT_EQ(KalenderDatum::DelenVan(DatumTijd(1582, 10, 14, 23, 59)), (KalenderDatum::Delen{1582, 10, 4}));
    EXPECT_EQ(KalenderDatum::DelenVan(DatumTijd(1582, 10, 15)), (KalenderDatum::Delen{1582, 10, 15}));
    EXPECT_EQ(KalenderDatum::JuliaanseDelen(DatumTijd(1900, 3, 13)), (KalenderDatum::Delen{1900, 2, 29}));
}

// The explicit methods bypass the choice that Probeer makes by date: 10 October 1582 stays the day
// as written in the Gregorian calendar, and 1900 has a 29 February in the Julian one, twelve days
// behind.
TEST(KalenderDatum, GregoriaansVoorDeHervormingOpVerzoek)
{
    EXPECT_EQ(KalenderDatum::ProbeerGregoriaans(1582, 10, 10), DatumTijd(1582, 10, 10));
    EXPECT_EQ(KalenderDatum::ProbeerJuliaans(1900, 2, 29), DatumTijd(1900, 3, 13));
}

TEST(KalenderDatum, TijdBovenHetBereikGeeftNiets)
{
    EXPECT_EQ(KalenderDatum::MetTijd(DatumTijd(9999, 12, 31), Duur::VanUren(24)), std::nullopt);
    EXPECT_EQ(KalenderDatum::MetTijd(DatumTijd(9999, 12, 31), Duur::VanUren(23)), DatumTijd(9999, 12, 31, 23));
    EXPECT_EQ(KalenderDatum::MetTijd(DatumTijd(1990, 3, 15), Duur::VanUren(24)), DatumTijd(1990, 3, 16));
}

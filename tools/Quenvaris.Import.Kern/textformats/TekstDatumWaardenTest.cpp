/*
 * Checks which cell texts are read as a date and what the output holds afterwards. A table of
 * texts, each with an optional order, runs through Probeer, so the month-name, ISO and numeric
 * readers are tested together with their precedence. Two separate tests cover an order that is no
 * member of the enumeration and the limits of the two-digit year.
 */
#include "textformats/TekstDatumWaarden.h"

#include "basis/Fouten.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Kern;

namespace {

constexpr auto DMJ = TekstDatumVolgorde::DagMaandJaar;
constexpr auto MDJ = TekstDatumVolgorde::MaandDagJaar;
constexpr auto JMD = TekstDatumVolgorde::JaarMaandDag;

// The fields run year, month, day, whatever the name suggests: Dmj{1980, 3, 12} is 12 March 1980.
struct Dmj {
    int jaar, maand, dag;
};

struct DatumGeval {
    const char* naam;
    const char16_t* tekst;
    // Absent means that no order is passed, so only a month name or an ISO date can be read.
    std::optional<TekstDatumVolgorde> volgorde;
    // Absent means that the text must be refused.
    std::optional<Dmj> datum;
};
inline void PrintTo(const DatumGeval& g, std::ostream* os) { *os << g.naam; }

class Datum : public testing::TestWithParam<DatumGeval> {};

} // namespace

TEST_P(Datum, WordtGelezenOfGeweigerd)
{
    const auto& g = GetParam();
    // Starts from a date other than the empty one, so that a refusal which leaves the output
    // untouched fails the test.
    DatumTijd datum(2000, 5, 5);
    const bool gelukt = TekstDatumWaarden::Probeer(g.tekst, g.volgorde, datum);
    ASSERT_EQ(gelukt, g.datum.has_value());
    if (g.datum)
        EXPECT_EQ(datum, DatumTijd(g.datum->jaar, g.datum->maand, g.datum->dag));
    else
        EXPECT_EQ(datum, DatumTijd());
}

INSTANTIATE_TEST_SUITE_P(
    Geval, Datum,
    testing::Values(
        DatumGeval{"NederlandseMaand", u"12 maart 1980", std::nullopt, Dmj{1980, 3, 12}},
        DatumGeval{"AfkortingMetPunt", u"12 Mar. 1980", std::nullopt, Dmj{1980, 3, 12}},
        DatumGeval{"MaandEerst", u"March 12, 1980", std::nullopt, Dmj{1980, 3, 12}},
        DatumGeval{"Hoofdletters", u"1 OKTOBER 2001", std::nullopt, Dmj{2001, 10, 1}},
        DatumGeval{"MeiInZin", u"geboren 5 mei 1945 te Delft", std::nullopt, Dmj{1945, 5, 5}},
        DatumGeval{"Iso", u"1980-03-12", std::nullopt, Dmj{1980, 3, 12}},
        DatumGeval{"IsoKort", u"1980-3-2", DMJ, Dmj{1980, 3, 2}},
        DatumGeval{"MaandnaamGaatVoorVolgorde", u"12 mrt 1980", MDJ, Dmj{1980, 3, 12}},
        DatumGeval{"ZonderWitOmMaand", u"12-Mar-1980", std::nullopt, std::nullopt},
        DatumGeval{"OnbekendeMaand", u"12 abc 1980", std::nullopt, std::nullopt},
        DatumGeval{"MaandMetTrema", u"12 m\u00ebrt 1980", std::nullopt, std::nullopt},
        DatumGeval{"NumeriekZonderVolgorde", u"12/03/1980", std::nullopt, std::nullopt},
        DatumGeval{"DagMaandJaar", u"12/03/1980", DMJ, Dmj{1980, 3, 12}},
        DatumGeval{"PuntenEnKortJaar", u"12.3.80", DMJ, Dmj{1980, 3, 12}},
        DatumGeval{"ZesCijfers", u"120380", DMJ, Dmj{1980, 3, 12}},
        DatumGeval{"AchtCijfers", u"12031980", DMJ, Dmj{1980, 3, 12}},
        DatumGeval{"MaandDagJaar", u"03/12/1980", MDJ, Dmj{1980, 3, 12}},
        DatumGeval{"MaandDagJaarAchtCijfers", u"03121980", MDJ, Dmj{1980, 3, 12}},
        DatumGeval{"JaarMaandDag", u"1980/03/12", JMD, Dmj{1980, 3, 12}},
        DatumGeval{"JaarMaandDagZesCijfers", u"800312", JMD, Dmj{1980, 3, 12}},
        DatumGeval{"JaarMaandDagAchtCijfers", u"19800312", JMD, Dmj{1980, 3, 12}},
        DatumGeval{"NegenentwintigFebruari", u"29/02/1980", DMJ, Dmj{1980, 2, 29}},
        DatumGeval{"EenendertigFebruari", u"31/02/1980", DMJ, std::nullopt},
        DatumGeval{"GeenSchrikkeljaar", u"29/02/1900", DMJ, std::nullopt},
        DatumGeval{"Jaar05", u"1/1/05", DMJ, Dmj{2005, 1, 1}},
        DatumGeval{"Jaar69", u"1/1/69", DMJ, Dmj{2069, 1, 1}},
        DatumGeval{"Jaar70", u"1/1/70", DMJ, Dmj{1970, 1, 1}},
        DatumGeval{"DrieCijferJaarBlijft", u"1/1/980", DMJ, Dmj{980, 1, 1}},
        DatumGeval{"Maand13", u"1/13/1980", DMJ, std::nullopt},
        DatumGeval{"DagNul", u"0/1/1980", DMJ, std::nullopt},
        DatumGeval{"VijfCijfers", u"12038", DMJ, std::nullopt},
        DatumGeval{"AndereCijfers", u"\u0661\u0662/03/1980", DMJ, std::nullopt},
        DatumGeval{"AndereCijfersMaandnaam", u"\u0661\u0662 maart 1980", std::nullopt, std::nullopt},
        DatumGeval{"VolleBreedteAaneen", u"\uff11\uff12\uff10\uff13\uff18\uff10", DMJ, std::nullopt},
        DatumGeval{"Leeg", u"  ", DMJ, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstDatumWaarden, EenOnbekendeVolgordeIsEenProgrammeerfout)
{
    DatumTijd datum;
    try {
        // The text itself is a readable date, so the failure can come only from the order.
        TekstDatumWaarden::Probeer(u"12/03/1980", static_cast<TekstDatumVolgorde>(7), datum);
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentBuitenBereikFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("volgorde"));
        // Compares only the start, which leaves room for text that the exception adds after it.
        EXPECT_TRUE(fout.Bericht().startsWith(QStringLiteral("Onbekende TekstDatumVolgorde.")));
    }
    // A month name or ISO date never needs the order.
    EXPECT_TRUE(TekstDatumWaarden::Probeer(u"1980-03-12", static_cast<TekstDatumVolgorde>(7), datum));
}

TEST(TekstDatumWaarden, EeuwgrensGeldtAlleenVoorTweeCijfers)
{
    // Both ends of each range: 0 and 69 fall in 20xx, 70 and 99 in 19xx, and 100 is the first year
    // left as it is.
    EXPECT_EQ(TekstDatumWaarden::MetEeuwgrens(0), 2000);
    EXPECT_EQ(TekstDatumWaarden::MetEeuwgrens(69), 2069);
    EXPECT_EQ(TekstDatumWaarden::MetEeuwgrens(70), 1970);
    EXPECT_EQ(TekstDatumWaarden::MetEeuwgrens(99), 1999);
    EXPECT_EQ(TekstDatumWaarden::MetEeuwgrens(100), 100);
}

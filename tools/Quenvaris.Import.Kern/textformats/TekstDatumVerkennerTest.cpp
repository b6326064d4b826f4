/*
 * Checks which order the column scan proposes for numeric dates and how certain it calls that
 * order. A table of sample lists goes through Verken, and one parameterized test compares the
 * confirmation flag, the certainty and the proposed order. The other tests look at the examples
 * given per order, at the raw text kept of a very long sample, and at the refusal of an absent
 * sequence.
 */
#include "textformats/TekstDatumVerkenner.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

constexpr auto DMJ = TekstDatumVolgorde::DagMaandJaar;
constexpr auto MDJ = TekstDatumVolgorde::MaandDagJaar;
constexpr auto JMD = TekstDatumVolgorde::JaarMaandDag;

struct VerkenGeval {
    const char* naam;
    QStringList samples;
    bool moetBevestigen;
    TekstDatumZekerheid zekerheid;
    // Day-month-year in every case where the samples do not single out one order, also when no
    // order is needed.
    TekstDatumVolgorde voorstel;
};
// GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping the bytes of the struct.
inline void PrintTo(const VerkenGeval& g, std::ostream* os) { *os << g.naam; }

class DatumVolgorde : public testing::TestWithParam<VerkenGeval> {};

// An empty list becomes a sequence that is present but holds nothing, which is accepted; only a
// default-constructed sequence counts as absent.
TekstDatumKolomVerkenning Verken(const QStringList& samples)
{
    return TekstDatumVerkenner::Verken(Reeks<QString>::VanLijst({samples.begin(), samples.end()}));
}

// `volgorde` is a position in the proposals (0 day-month-year, 1 month-day-year, 2 year-month-day)
// and `sample` counts only the non-blank samples. Both go through at(), so a missing example
// throws and fails the test instead of reading past the end.
std::optional<DatumTijd> Gelezen(const TekstDatumKolomVerkenning& v, std::size_t volgorde, std::size_t sample)
{
    return v.Voorstellen.at(volgorde).Voorbeelden.at(sample).Geinterpreteerd;
}

} // namespace

TEST_P(DatumVolgorde, WordtVoorgesteldMetZijnZekerheid)
{
    const auto& g = GetParam();
    const TekstDatumKolomVerkenning v = Verken(g.samples);
    EXPECT_EQ(v.MoetBevestigen, g.moetBevestigen);
    EXPECT_EQ(v.Zekerheid, g.zekerheid);
    EXPECT_EQ(v.VoorgesteldeVolgorde, g.voorstel);
    if (!g.moetBevestigen) {
        EXPECT_TRUE(v.Voorstellen.empty());
        return;
    }
    // Stops the test here on a wrong count, because the lines below index without a bounds check.
    ASSERT_EQ(v.Voorstellen.size(), 3u);
    EXPECT_EQ(v.Voorstellen[0].Volgorde, DMJ);
    EXPECT_EQ(v.Voorstellen[1].Volgorde, MDJ);
    EXPECT_EQ(v.Voorstellen[2].Volgorde, JMD);
}

// "1980/12/25" rules out only month-day-year (1980 is no month), so two orders remain; in
// "1980/13/25" the 13 also rules out day-month-year, which leaves year-month-day. "13/13/1980"
// rules out all three. The sample with Arabic-Indic digits would do the same if it counted, so the
// expected month-day-year shows that it is skipped and "12/25/1980" decides alone.
INSTANTIATE_TEST_SUITE_P(
    Geval, DatumVolgorde,
    testing::Values(
        VerkenGeval{"Geen", {}, true, TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"AlleenLeeg", {"", "  "}, true, TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"MaandnaamEnIso", {"12 maart 1980", "1980-03-12"}, false, TekstDatumZekerheid::Ondubbelzinnig, DMJ},
        VerkenGeval{"MaandnaamEnNumeriek", {"12 maart 1980", "03/04/1980"}, true,
                    TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"DagBoven12", {"25/12/1980", "03/04/1981"}, true, TekstDatumZekerheid::EenVolgordeOvergebleven,
                    DMJ},
        VerkenGeval{"MaandEerst", {"12/25/1980"}, true, TekstDatumZekerheid::EenVolgordeOvergebleven, MDJ},
        VerkenGeval{"JaarEerst", {"1980/12/25"}, true, TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"JaarEerstDag13", {"1980/13/25"}, true, TekstDatumZekerheid::EenVolgordeOvergebleven, JMD},
        VerkenGeval{"Dubbelzinnig", {"03/04/1980"}, true, TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"NietsBlijftOver", {"13/13/1980"}, true, TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"AaneenTeltNiet", {"25121980"}, true, TekstDatumZekerheid::NietTeBepalen, DMJ},
        VerkenGeval{"AndereCijfersTellenNiet", {"\u0661\u0663/25/1980", "12/25/1980"}, true,
                    TekstDatumZekerheid::EenVolgordeOvergebleven, MDJ},
        // Long samples are judged by their start, after the white space around them.
        VerkenGeval{"DatumNaVeelWit", {QString(10'000, u' ') + QStringLiteral("25/12/1980"), "03/04/1981"}, true,
                    TekstDatumZekerheid::EenVolgordeOvergebleven, DMJ},
        VerkenGeval{"MaandnaamMetLangeStaart", {QStringLiteral("12 maart 1980 ") + QString(10'000, u'x'), "1980-03-12"}, false,
                    TekstDatumZekerheid::Ondubbelzinnig, DMJ},
        VerkenGeval{"LangeCijferreeksTeltNiet", {QString(10'000, u'1'), "12/25/1980"}, true,
                    TekstDatumZekerheid::EenVolgordeOvergebleven, MDJ}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstDatumVerkenner, VoorbeeldenTonenElkeVolgordeOpDeRuweWaarde)
{
    // The blank second sample gets no example, so the positions below are 0 for the slashed date,
    // 1 for the month name and 2 for the eight digits.
    const TekstDatumKolomVerkenning v = Verken({" 03/04/1980 ", "", "12 maart 1980", "25121980"});
    ASSERT_EQ(v.Voorstellen.size(), 3u);
    for (const auto& voorstel : v.Voorstellen) {
        ASSERT_EQ(voorstel.Voorbeelden.size(), 3u) << "blank samples are left out";
        EXPECT_EQ(voorstel.Voorbeelden[0].RuweWaarde, " 03/04/1980 ");
        EXPECT_EQ(voorstel.Voorbeelden[1].Geinterpreteerd, DatumTijd(1980, 3, 12)) << "a month name reads alike";
    }
    EXPECT_EQ(Gelezen(v, 0, 0), DatumTijd(1980, 4, 3));
    EXPECT_EQ(Gelezen(v, 1, 0), DatumTijd(1980, 3, 4));
    // Year-month-day would make 1980 the day.
    EXPECT_EQ(Gelezen(v, 2, 0), std::nullopt);
    EXPECT_EQ(Gelezen(v, 0, 2), DatumTijd(1980, 12, 25));
    // Month-day-year takes 25 as the month; year-month-day splits the same digits into 2512, 19
    // and 80.
    EXPECT_EQ(Gelezen(v, 1, 2), std::nullopt);
    EXPECT_EQ(Gelezen(v, 2, 2), std::nullopt);
}

TEST(TekstDatumVerkenner, EenLangeSteekproefHoudtZijnHeleRuweWaarde)
{
    // The date must be found behind 10,000 spaces, while the raw value still has to hold the white
    // space on both sides.
    const QString lang = QString(10'000, u' ') + QStringLiteral("03/04/1980") + QString(10'000, u' ');
    const TekstDatumKolomVerkenning v = Verken({lang});
    ASSERT_EQ(v.Voorstellen.size(), 3u);
    EXPECT_EQ(v.Voorstellen[0].Voorbeelden.at(0).RuweWaarde, lang);
    EXPECT_EQ(Gelezen(v, 0, 0), DatumTijd(1980, 4, 3));
    EXPECT_EQ(Gelezen(v, 1, 0), DatumTijd(1980, 3, 4));
}

TEST(TekstDatumVerkenner, WeigertEenAfwezigeSteekproef)
{
    try {
        TekstDatumVerkenner::Verken(Reeks<QString>());
        // Only this type is caught, so another exception fails the test as well.
        ADD_FAILURE() << "no failure";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), "steekproefWaarden");
    }
}

/*
 * Covers the thinning of read progress, the fraction a report gives and the rounding of bytes up
 * to whole MiB. The reporter tests feed counts to a collecting sink and compare what came through
 * with the step rule. The remaining tests are tables of single calls.
 */
#include "model/BronGrenzen.h"
#include "testsupport/VerzamelVoortgang.h"
#include "model/LeesVoortgangMelder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Kern;

namespace {

struct StapGeval {
    const char* naam;
    qint64 totaal;
    qint64 stap;
};
inline void PrintTo(const StapGeval& g, std::ostream* os) { *os << g.naam; }

class MelderStap : public testing::TestWithParam<StapGeval> {};

TEST_P(MelderStap, IsTweehonderdsteMaarMinstensEen)
{
    EXPECT_EQ(LeesVoortgangMelder(nullptr, VoortgangEenheid::Bytes, GetParam().totaal).Stap(), GetParam().stap);
}

// 599 / 200 truncates to 2 and 399 / 200 to 1; totals of 0 and -400 would give 0 and -2 without
// the lower bound of 1.
INSTANTIATE_TEST_SUITE_P(Geval, MelderStap,
                         testing::Values(StapGeval{"Leeg", 0, 1}, StapGeval{"Negatief", -400, 1},
                                         StapGeval{"Bytes399", 399, 1}, StapGeval{"Bytes400", 400, 2},
                                         StapGeval{"Bytes599", 599, 2}, StapGeval{"Miljoen", 1'000'000, 5'000}),
                         [](const auto& info) { return std::string(info.param.naam); });

ImportVoortgang Lezen(qint64 gedaan, qint64 totaal)
{
    return ImportVoortgang{ImportFase::Lezen, VoortgangEenheid::Bytes, gedaan, totaal};
}

// 12 and 14 lie 2 and 4 past the report of 10 and are dropped. The forced 12 goes through and
// becomes the new mark, so 16 is 4 away and 17, at 5, is reported.
TEST(LeesVoortgangMelder, MeldtPasNaEenHeleStapTenzijGedwongen)
{
    Kern::Test::VerzamelVoortgang sink;
    LeesVoortgangMelder melder(&sink, VoortgangEenheid::Bytes, 1000); // step 5
    melder.Meld(10);
    melder.Meld(12);
    melder.Meld(14);
    melder.Meld(12, true);
    melder.Meld(16); // 4 since the forced report
    melder.Meld(17);
    EXPECT_EQ(sink.Meldingen, (std::vector<ImportVoortgang>{Lezen(10, 1000), Lezen(12, 1000), Lezen(17, 1000)}));
}

TEST(LeesVoortgangMelder, EersteMeldingGaatAltijdEnNegatiefTeltAlsNul)
{
    Kern::Test::VerzamelVoortgang sink;
    // The step is 5'000 here. The count -5 is kept as 0, which already stands as a first report,
    // so 4'999 falls one short and 5'000 is the next to pass.
    LeesVoortgangMelder melder(&sink, VoortgangEenheid::Personen, 1'000'000);
    melder.Meld(-5);
    melder.Meld(4'999);
    melder.Meld(5'000);
    ASSERT_EQ(sink.Meldingen.size(), 2u);
    EXPECT_EQ(sink.Meldingen[0], (ImportVoortgang{ImportFase::Lezen, VoortgangEenheid::Personen, 0, 1'000'000}));
    EXPECT_EQ(sink.Meldingen[1].Gedaan, 5'000);
}

TEST(LeesVoortgangMelder, LeegBestandMeldtTweemaalNulVanNul)
{
    Kern::Test::VerzamelVoortgang sink;
    LeesVoortgangMelder melder(&sink, VoortgangEenheid::Bytes, 0);
    melder.Meld(0, true);
    // Unforced, this second 0 would be dropped, since it has not moved the minimum step of 1.
    melder.Meld(0, true);
    EXPECT_EQ(sink.Meldingen, (std::vector<ImportVoortgang>{Lezen(0, 0), Lezen(0, 0)}));
    EXPECT_FALSE(sink.Meldingen[1].Aandeel().has_value());
}

// A reader may thus report without checking whether anyone listens.
TEST(LeesVoortgangMelder, ZonderOntvangerGebeurtNiets)
{
    LeesVoortgangMelder melder(nullptr, VoortgangEenheid::Bytes, 10);
    EXPECT_NO_THROW(melder.Meld(5, true));
}

struct AandeelGeval {
    const char* naam;
    qint64 gedaan, totaal;
    std::optional<double> aandeel;
};
inline void PrintTo(const AandeelGeval& g, std::ostream* os) { *os << g.naam; }

class Aandeel : public testing::TestWithParam<AandeelGeval> {};

TEST_P(Aandeel, LigtTussenNulEnEen)
{
    EXPECT_EQ(Lezen(GetParam().gedaan, GetParam().totaal).Aandeel(), GetParam().aandeel);
}

// 150 of 100 is 1.5 before clamping and -5 of 100 is -0.05; a total of 0 or less gives no
// fraction, so nothing is divided by zero.
INSTANTIATE_TEST_SUITE_P(Geval, Aandeel,
                         testing::Values(AandeelGeval{"Half", 50, 100, 0.5}, AandeelGeval{"Meer", 150, 100, 1.0},
                                         AandeelGeval{"Negatief", -5, 100, 0.0},
                                         AandeelGeval{"TotaalNul", 5, 0, std::nullopt},
                                         AandeelGeval{"TotaalNegatief", 5, -1, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.naam); });

struct MibGeval {
    const char* naam;
    qint64 bytes, mib;
};
inline void PrintTo(const MibGeval& g, std::ostream* os) { *os << g.naam; }

class NaarMibOmhoog : public testing::TestWithParam<MibGeval> {};

TEST_P(NaarMibOmhoog, RondtHeleMibOmhoogAf)
{
    EXPECT_EQ(BronGrenzen::NaarMibOmhoog(GetParam().bytes), GetParam().mib);
}

// Adding 1'048'575 before dividing would just fit for VlakOnderDeTop, which is exactly
// 8'796'093'022'207 MiB, but would overflow for Bovenaan, which must still round up to one more.
INSTANTIATE_TEST_SUITE_P(Geval, NaarMibOmhoog,
                         testing::Values(MibGeval{"Nul", 0, 0}, MibGeval{"EenByte", 1, 1},
                                         MibGeval{"PreciesEen", 1'048'576, 1}, MibGeval{"EenDaarboven", 1'048'577, 2},
                                         MibGeval{"Grens", BronGrenzen::GrootsteRecord, 64},
                                         MibGeval{"VlakOnderDeTop", std::numeric_limits<qint64>::max() - 1'048'575,
                                                  8'796'093'022'207},
                                         MibGeval{"Bovenaan", std::numeric_limits<qint64>::max(),
                                                  8'796'093'022'208}),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace

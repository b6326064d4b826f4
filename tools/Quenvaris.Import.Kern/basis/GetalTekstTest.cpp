#include "basis/GetalTekst.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Kern;

namespace {

struct GeheelGeval {
    const char* naam;
    const char16_t* tekst;
    std::optional<qint64> waarde;
};
inline void PrintTo(const GeheelGeval& g, std::ostream* os) { *os << g.naam; }

class GeheelGetal : public testing::TestWithParam<GeheelGeval> {};

struct DecimaalGeval {
    const char* naam;
    const char16_t* tekst;
    std::optional<double> waarde;
};
inline void PrintTo(const DecimaalGeval& g, std::ostream* os) { *os << g.naam; }

class DecimaalGetal : public testing::TestWithParam<DecimaalGeval> {};

} // namespace

TEST_P(GeheelGetal, LeestAlleenAsciiCijfers)
{
    EXPECT_EQ(GetalTekst::ProbeerGeheel(GetParam().tekst), GetParam().waarde);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, GeheelGetal,
    testing::Values(GeheelGeval{"Nul", u"0", 0}, GeheelGeval{"VoorloopNullen", u"0012", 12},
                    GeheelGeval{"Teken", u"-42", -42}, GeheelGeval{"Plus", u"+7", 7},
                    GeheelGeval{"AsciiWitErom", u" \t12\r\n", 12},
                    GeheelGeval{"Grootste", u"9223372036854775807", INT64_MAX},
                    GeheelGeval{"Kleinste", u"-9223372036854775808", INT64_MIN},
                    GeheelGeval{"Overloop", u"9223372036854775808", std::nullopt},
                    GeheelGeval{"Leeg", u"", std::nullopt}, GeheelGeval{"AlleenTeken", u"-", std::nullopt},
                    GeheelGeval{"ArabischIndisch", u"\u0661\u0662", std::nullopt},
                    GeheelGeval{"VolleBreedte", u"\uff11", std::nullopt},
                    GeheelGeval{"Groepering", u"1,000", std::nullopt},
                    GeheelGeval{"UnicodeWit", u"\u00a012", std::nullopt},
                    GeheelGeval{"SpatieInHetGetal", u"1 2", std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_P(DecimaalGetal, LeestHetGetalZonderCultuur)
{
    EXPECT_EQ(GetalTekst::ProbeerDecimaal(GetParam().tekst), GetParam().waarde);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, DecimaalGetal,
    testing::Values(DecimaalGeval{"Geheel", u"52", 52.0}, DecimaalGeval{"Punt", u"52.37", 52.37},
                    DecimaalGeval{"Negatief", u"-3.25", -3.25}, DecimaalGeval{"Plus", u"+5.5", 5.5},
                    DecimaalGeval{"AlleenFractie", u".5", 0.5}, DecimaalGeval{"PuntAchteraan", u"5.", 5.0},
                    DecimaalGeval{"Exponent", u"2.5E-2", 0.025}, DecimaalGeval{"ExponentPlus", u"1e+3", 1000.0},
                    DecimaalGeval{"Wit", u"  7.25\t", 7.25}, DecimaalGeval{"Komma", u"5,5", std::nullopt},
                    DecimaalGeval{"NaN", u"NaN", std::nullopt}, DecimaalGeval{"Oneindig", u"Infinity", std::nullopt},
                    DecimaalGeval{"TeGroot", u"1e400", std::nullopt},
                    DecimaalGeval{"ExponentZonderCijfers", u"1e", std::nullopt},
                    DecimaalGeval{"AlleenPunt", u".", std::nullopt},
                    DecimaalGeval{"TweePunten", u"1.2.3", std::nullopt},
                    DecimaalGeval{"Hex", u"0x10", std::nullopt},
                    DecimaalGeval{"AndereCijfers", u"\u0665.5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

/*
 * Checks the two parsers and the formatter through tables of named cases, each run as a test of
 * its own by a parameterized suite. An empty optional in a table means that the input must be
 * refused. A separate test at the end changes the process's locales to show that the output does
 * not follow them.
 */
#include "basis/GetalTekst.h"

#include "testsupport/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

using namespace Kern;

namespace {

struct GeheelGeval {
    // Becomes the end of the test's name, so it must be unique within its table and hold only
    // ASCII letters and digits.
    const char* naam;
    const char16_t* tekst;
    std::optional<qint64> waarde;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of the
// struct; without it a failure would show the raw bytes of the case.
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

// Grootste and Overloop differ by one in the last digit and pin the upper limit, and Kleinste
// shows that the same digits are valid with a minus. ArabischIndisch, VolleBreedte and UnicodeWit
// hold characters that Unicode counts as digits or white space, but the parser must not.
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
    // Compares without a tolerance: the parser must give the very double that the compiler makes
    // of the literal in the table.
    EXPECT_EQ(GetalTekst::ProbeerDecimaal(GetParam().tekst), GetParam().waarde);
}

// The refused cases fail at different points: "NaN" and "." have no digit, "1e" has no exponent
// digit, "5,5" leaves characters over, and "1e400" is well formed but too large for a double.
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

namespace {

struct FormatteerGeval {
    const char* naam;
    double waarde;
    int decimalen;
    std::optional<QString> tekst;
};
inline void PrintTo(const FormatteerGeval& g, std::ostream* os) { *os << g.naam; }

class DecimaalFormatteren : public testing::TestWithParam<FormatteerGeval> {};

} // namespace

TEST_P(DecimaalFormatteren, RondtAfEnLaatNullenWeg)
{
    EXPECT_EQ(GetalTekst::FormatteerDecimaal(GetParam().waarde, GetParam().decimalen), GetParam().tekst);
}

// RondtOpNaarGeheel first becomes "52.000000" and then loses its zeros and point. In GeenDecimalen
// 12.5 is an exact tie, which goes to the even 12. KleinNegatiefWordtNul rounds to "-0.000000" and
// must lose its sign, whereas KleinsteDecimaal still has a digit left and keeps it.
// TienBlijftStaan guards the zero of a whole number against the trimming.
INSTANTIATE_TEST_SUITE_P(
    Geval, DecimaalFormatteren,
    testing::Values(FormatteerGeval{"NullenAchteraanWeg", 52.36760000, 6, QStringLiteral("52.3676")},
                    FormatteerGeval{"RondtAfOpZes", 4.90414999, 6, QStringLiteral("4.90415")},
                    FormatteerGeval{"Negatief", -33.92487, 6, QStringLiteral("-33.92487")},
                    FormatteerGeval{"GeheelZonderPunt", 4.0, 6, QStringLiteral("4")},
                    FormatteerGeval{"RondtOpNaarGeheel", 51.9999999, 6, QStringLiteral("52")},
                    FormatteerGeval{"Nul", 0.0, 6, QStringLiteral("0")},
                    FormatteerGeval{"NegatieveNul", -0.0, 6, QStringLiteral("0")},
                    FormatteerGeval{"KleinNegatiefWordtNul", -0.0000001, 6, QStringLiteral("0")},
                    FormatteerGeval{"KleinsteDecimaal", -0.000001, 6, QStringLiteral("-0.000001")},
                    FormatteerGeval{"GeenDecimalen", 12.5, 0, QStringLiteral("12")},
                    FormatteerGeval{"TienBlijftStaan", 10.0, 0, QStringLiteral("10")},
                    FormatteerGeval{"Groot", 1e20, 2, QStringLiteral("100000000000000000000")},
                    FormatteerGeval{"NaN", std::nan(""), 6, std::nullopt},
                    FormatteerGeval{"Oneindig", -HUGE_VAL, 6, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(DecimaalFormatteren, SchrijftInElkeLocaleEenPunt)
{
    // A default-constructed QLocale holds the default of this moment, so it has to be made before
    // setDefault changes it.
    const QLocale vorige;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const char* vorigeC = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the text that the returned pointer
    // refers to.
    const std::string bewaard = vorigeC ? vorigeC : "C";
    // Where the machine lacks the locale the call changes nothing, and the
    // Qt default still counts.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const auto tekst = GetalTekst::FormatteerDecimaal(1234.5, 6);
    // Both settings apply to the whole process, so they are put back before the check; later tests
    // would otherwise run with German ones. A formatter that followed the locale would have given
    // "1234,5".
    std::setlocale(LC_NUMERIC, bewaard.c_str());
    QLocale::setDefault(vorige);
    EXPECT_EQ(tekst, QStringLiteral("1234.5"));
}

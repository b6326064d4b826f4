/*
 * Exercises the readers that take an integer from number text, using tables of input and expected
 * result. The first table runs each text through the double route and the 32-bit route, the second
 * through the plain 64-bit route and the one that limits doubles to 2^53 - 1. A third rewrites a
 * member of a parsed object and compares the JSON written from it. An expected value of none means
 * that the text must be refused, not read as zero.
 */
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxGetalTekst.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Kern;

namespace {

struct GetalGeval {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the table.
    const char* naam;
    const char* tekst;
    std::optional<double> dubbel;
    std::optional<qint32> geheel;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's contents.
inline void PrintTo(const GetalGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxGetalTekstGeval : public ::testing::TestWithParam<GetalGeval> {};

TEST_P(ZodxGetalTekstGeval, LeestAlsDeLezer)
{
    const auto& g = GetParam();
    const auto dubbel = ZodxGetalTekst::ProbeerBinary64Geheel(QByteArrayView(g.tekst));
    // Ends the case on a mismatch, because the checks below dereference both values.
    ASSERT_EQ(dubbel.has_value(), g.dubbel.has_value());
    if (dubbel) {
        EXPECT_EQ(*dubbel, *g.dubbel);
        // -0.0 == 0.0 holds, so the sign needs its own check: "-0" and "-1e-400" must give a
        // negative zero.
        EXPECT_EQ(std::signbit(*dubbel), std::signbit(*g.dubbel));
    }
    EXPECT_EQ(ZodxGetalTekst::ProbeerGeheelTekst(QByteArrayView(g.tekst)), g.geheel);
}

// Converts to an empty optional of any value type, so the tables can use it for double, qint32 and
// qint64 alike.
constexpr auto geen = std::nullopt;

// Several rows turn on rounding. "1.0000000000000001" lies closer to 1.0 than to the next double
// and so reads as a whole 1, while "1.0000001" keeps its fraction. "9007199254740993" is 2^53 + 1
// and rounds to 2^53, which is whole but too large for 32 bits. "1e-400" underflows to zero and is
// accepted; "1e400" overflows and is refused. The bytes of the non-ASCII space stand in a literal
// apart from "5", because a hex escape would take the 5 as one more digit.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxGetalTekstGeval,
    ::testing::Values(
        GetalGeval{"Geheel", "42", 42.0, 42}, GetalGeval{"Negatief", "-7", -7.0, -7},
        GetalGeval{"Plusteken", "+7", 7.0, 7}, GetalGeval{"WitruimteErOmheen", " \t\r\n12 \v\f", 12.0, 12},
        GetalGeval{"WitruimteEnPlus", "  +12  ", 12.0, 12}, GetalGeval{"MinNul", "-0", -0.0, 0},
        GetalGeval{"Kleinste", "-2147483648", -2147483648.0, -2147483647 - 1},
        GetalGeval{"Grootste", "2147483647", 2147483647.0, 2147483647},
        GetalGeval{"EenTeGroot", "2147483648", 2147483648.0, geen},
        GetalGeval{"EenTeKlein", "-2147483649", -2147483649.0, geen},
        GetalGeval{"MetNulFractie", "5.0", 5.0, 5}, GetalGeval{"MetExponent", "5e0", 5.0, 5},
        GetalGeval{"ExponentMetPlus", "0.5E+1", 5.0, 5}, GetalGeval{"PuntAchteraan", "5.", 5.0, 5},
        GetalGeval{"PlusEnFractie", "+2.0e1", 20.0, 20},
        GetalGeval{"Fractie", "1.5", geen, geen}, GetalGeval{"KleineFractie", "1.0000001", geen, geen},
        GetalGeval{"BinnenDeDoubleGeheel", "1.0000000000000001", 1.0, 1},
        GetalGeval{"GrootGeheel", "9007199254740993", 9007199254740992.0, geen},
        GetalGeval{"Oneindig", "1e400", geen, geen}, GetalGeval{"MinOneindig", "-1e400", geen, geen},
        GetalGeval{"OnderloopIsNul", "1e-400", 0.0, 0}, GetalGeval{"NegatieveOnderloop", "-1e-400", -0.0, 0},
        GetalGeval{"KleinMaarGeenGeheel", "0.5", geen, geen},
        GetalGeval{"Leeg", "", geen, geen}, GetalGeval{"AlleenWit", "  ", geen, geen},
        GetalGeval{"TweeTekens", "+-5", geen, geen}, GetalGeval{"DubbelPlus", "++5", geen, geen},
        GetalGeval{"WitNaTeken", "- 5", geen, geen}, GetalGeval{"WitErin", "1 2", geen, geen},
        GetalGeval{"Hex", "0x10", geen, geen}, GetalGeval{"Infinity", "Infinity", geen, geen},
        GetalGeval{"NaN", "NaN", geen, geen}, GetalGeval{"Inf", "inf", geen, geen},
        GetalGeval{"Duizendtal", "1,000", geen, geen}, GetalGeval{"NietAsciiWit", "\xC2\xA0" "5", geen, geen},
        GetalGeval{"Tekst", "vijf", geen, geen}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ZodxGetalTekst, AfwezigeTekstIsGeenGetal)
{
    EXPECT_EQ(ZodxGetalTekst::ProbeerBinary64Geheel(std::nullopt), std::nullopt);
    EXPECT_EQ(ZodxGetalTekst::ProbeerGeheelTekst(std::nullopt), std::nullopt);
}

TEST(ZodxGetalTekst, GrotereGehelenNaarDe64BitsRegelEnDeVeiligeGrens)
{
    struct Geval {
        const char* tekst;
        std::optional<qint64> geheel64;
        std::optional<qint64> veilig;
    };
    // Plain digits are tried first, so 9223372036854775807 passes ProbeerVeiligGeheel although it
    // exceeds 2^53 - 1. One higher overflows 64 bits, falls to the double route as 2^63 and fails
    // the magnitude limit there.
    const Geval gevallen[]{
        {"3000000000", 3'000'000'000, 3'000'000'000},
        {" +3000000000 ", 3'000'000'000, 3'000'000'000},
        {"-3000000000", -3'000'000'000, -3'000'000'000},
        // Plain syntax counts up to 64 bits, beyond what a double holds.
        {"9223372036854775807", 9'223'372'036'854'775'807, 9'223'372'036'854'775'807},
        {"-9223372036854775808", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
        {"9223372036854775808", geen, geen},
        // Written as a double, only up to 2^53 - 1.
        {"3e9", geen, 3'000'000'000},
        {"3000000000.0", geen, 3'000'000'000},
        {"9007199254740991.0", geen, 9'007'199'254'740'991},
        {"-9007199254740991e0", geen, -9'007'199'254'740'991},
        {"9007199254740992.0", geen, geen},
        {"1.5", geen, geen},
        {"1e400", geen, geen},
        {"+-5", geen, geen},
        {"+", geen, geen},
        {"", geen, geen},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ZodxGetalTekst::ProbeerGeheel64Tekst(QByteArrayView(g.tekst)), g.geheel64) << g.tekst;
        EXPECT_EQ(ZodxGetalTekst::ProbeerVeiligGeheel(QByteArrayView(g.tekst)), g.veilig) << g.tekst;
    }
    EXPECT_EQ(ZodxGetalTekst::ProbeerGeheel64Tekst(std::nullopt), std::nullopt);
    EXPECT_EQ(ZodxGetalTekst::ProbeerVeiligGeheel(std::nullopt), std::nullopt);
}

// A string that holds digits is refused just as a null pointer is: the node's type decides before
// its text is read.
TEST(ZodxGetalTekst, ProbeerGeheelNeemtAlleenEenJsonGetal)
{
    const JsonWaarde getal = JsonWaarde::MaakGetal(QByteArray("3e0"));
    const JsonWaarde tekst = JsonWaarde::MaakTekst(QStringLiteral("3"));
    EXPECT_EQ(ZodxGetalTekst::ProbeerGeheel(&getal), 3);
    EXPECT_EQ(ZodxGetalTekst::ProbeerGeheel(&tekst), std::nullopt);
    EXPECT_EQ(ZodxGetalTekst::ProbeerGeheel(nullptr), std::nullopt);
}

} // namespace

TEST(ZodxGetalTekst, NormaliseerGeheelSchrijftAlleenEenAndereNotatieAlsGeheel)
{
    struct Geval {
        const char* invoer;
        const char* uitvoer;
        bool gewijzigd;
    };
    // "-0" stays because it already parses as a plain 32-bit integer, and 2147483648.0 stays
    // because its value does not fit. The row with a, n and b shows that a rewritten member keeps
    // its place between its neighbours.
    const Geval gevallen[] = {
        {R"({"n":3.0})", R"({"n":3})", true},
        {R"({"n":3e0})", R"({"n":3})", true},
        {R"({"n":1.2e1})", R"({"n":12})", true},
        {R"({"n":-2147483648.0})", R"({"n":-2147483648})", true},
        {R"({"a":1,"n":3.00,"b":2})", R"({"a":1,"n":3,"b":2})", true},
        {R"({"n":3})", R"({"n":3})", false},
        {R"({"n":-0})", R"({"n":-0})", false},
        {R"({"n":3.5})", R"({"n":3.5})", false},
        {R"({"n":2147483648.0})", R"({"n":2147483648.0})", false},
        {R"({"n":4294967296})", R"({"n":4294967296})", false},
        {R"({"n":"3.0"})", R"({"n":"3.0"})", false},
        {R"({"n":null})", R"({"n":null})", false},
        {R"({"m":3.0})", R"({"m":3.0})", false},
    };
    for (const Geval& g : gevallen) {
        JsonWaarde object = JsonWaarde::Lees(g.invoer);
        EXPECT_EQ(ZodxGetalTekst::NormaliseerGeheel(object, u"n"), g.gewijzigd) << g.invoer;
        JsonSchrijver schrijver;
        schrijver.Waarde(object);
        EXPECT_EQ(schrijver.Uitvoer(), QByteArray(g.uitvoer)) << g.invoer;
        if (!g.gewijzigd) {
            EXPECT_TRUE(object.HeeftBron()) << "an unchanged object keeps its place in the text: " << g.invoer;
        }
    }
}

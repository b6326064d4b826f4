/*
 * Checks which coordinate notations are read, with what value, and which are refused. Each table
 * row goes through TekstCoordinaatWaarden::Probeer with the letters and limit of its axis, and one
 * assertion pair covers both outcomes, since a refusal must also leave 0 behind. A separate test
 * calls the single forms directly, to show that none of them takes over the notation of another.
 */
#include "textformats/TekstCoordinaatWaarden.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Kern;

namespace {

// Selects the letters and the limit: N, S and 90, or E, W and 180.
enum class As { Breedte, Lengte };

struct CoordinaatGeval {
    const char* naam;
    // UTF-16 text, as QStringView takes it; characters outside ASCII are written as escapes, so
    // the encoding of the source does not matter.
    const char16_t* tekst;
    As as;
    bool omkeren;
    // Absent means that the text must be refused.
    std::optional<double> waarde;
};
inline void PrintTo(const CoordinaatGeval& g, std::ostream* os) { *os << g.naam; }

class Coordinaat : public testing::TestWithParam<CoordinaatGeval> {};

// Works on the size of the angle, so a southern or western value takes its minus outside: -Gm(73,
// 59) is about -73.98, while Gm(-73, 59) would give about -72.02.
constexpr double Gm(double g, double m, double s = 0) { return g + m / 60 + s / 3600; }

} // namespace

TEST_P(Coordinaat, WordtGelezenOfGeweigerd)
{
    const auto& g = GetParam();
    // No case expects 99, so a call that leaves the output untouched fails, also when it rightly
    // refuses.
    double waarde = 99;
    const bool gelukt = g.as == As::Breedte
                            ? TekstCoordinaatWaarden::Probeer(g.tekst, u'N', u'S', 90, g.omkeren, waarde)
                            : TekstCoordinaatWaarden::Probeer(g.tekst, u'E', u'W', 180, g.omkeren, waarde);
    EXPECT_EQ(gelukt, g.waarde.has_value());
    // The small tolerance absorbs rounding in the sums of sixtieths.
    EXPECT_NEAR(waarde, g.waarde.value_or(0), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, Coordinaat,
    testing::Values(
        CoordinaatGeval{"Decimaal", u"52.37", As::Breedte, false, 52.37},
        CoordinaatGeval{"DecimaleKomma", u"52,37", As::Breedte, false, 52.37},
        CoordinaatGeval{"Negatief", u"-4.9", As::Lengte, false, -4.9},
        CoordinaatGeval{"OmkerenDecimaal", u"4.9", As::Lengte, true, -4.9},
        CoordinaatGeval{"Grens", u"90", As::Breedte, false, 90.0},
        CoordinaatGeval{"BovenGrens", u"91", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"LengteGrens", u"180", As::Lengte, false, 180.0},
        CoordinaatGeval{"GraadTeken", u"52\u00b022'N", As::Breedte, false, Gm(52, 22)},
        CoordinaatGeval{"LetterVoor", u"N52 22", As::Breedte, false, Gm(52, 22)},
        CoordinaatGeval{"LetterTussen", u"52N22", As::Breedte, false, Gm(52, 22)},
        CoordinaatGeval{"MetSeconden", u"52 22 30 N", As::Breedte, false, Gm(52, 22, 30)},
        CoordinaatGeval{"Zuid", u"52\u00b022'S", As::Breedte, false, -Gm(52, 22)},
        CoordinaatGeval{"KleineLetter", u"4\u00b054'e", As::Lengte, false, Gm(4, 54)},
        CoordinaatGeval{"West", u"73 59 W", As::Lengte, false, -Gm(73, 59)},
        CoordinaatGeval{"GraadAlsO", u"52o22N", As::Breedte, false, Gm(52, 22)},
        CoordinaatGeval{"KrulAccenten", u"52\u00b022\u201930\u201d N", As::Breedte, false, Gm(52, 22, 30)},
        CoordinaatGeval{"OmkerenNietOpLetter", u"52\u00b022'N", As::Breedte, true, Gm(52, 22)},
        CoordinaatGeval{"ZonderLetter", u"52\u00b022'", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"TweeLetters", u"N52\u00b022'N", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"ZestigMinuten", u"52\u00b060'N", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"ZestigSeconden", u"52 22 60 N", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"OostIsGeenLetter", u"5\u00b030'O", As::Lengte, false, std::nullopt},
        CoordinaatGeval{"NoordIsGeenLengteLetter", u"5\u00b030'N", As::Lengte, false, std::nullopt},
        CoordinaatGeval{"BreedteBovenGrensMetLetter", u"95N", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"Gepakt", u"523000N", As::Breedte, false, 52.5},
        CoordinaatGeval{"GepaktZevenCijfers", u"0523000", As::Breedte, false, 52.5},
        CoordinaatGeval{"GepaktZonderLetter", u"523000", As::Breedte, false, 52.5},
        CoordinaatGeval{"GepaktMin", u"-523000", As::Breedte, false, -52.5},
        CoordinaatGeval{"GepaktZuid", u"523000 s", As::Breedte, false, -52.5},
        CoordinaatGeval{"GepaktLengte", u"0043000W", As::Lengte, false, -4.5},
        CoordinaatGeval{"GepaktOmkerenNiet", u"523000", As::Breedte, true, 52.5},
        CoordinaatGeval{"GepaktVreemdeLetter", u"523000X", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"GepaktZestigMinuten", u"526000N", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"GepaktMinMetLetter", u"-523000S", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"GepaktPlusMetLetter", u"+523000N", As::Breedte, false, 52.5},
        CoordinaatGeval{"WitErom", u"  52.5 \t", As::Breedte, false, 52.5},
        CoordinaatGeval{"Leeg", u"   ", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"AndereCijfers", u"\u0665\u0662.5", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"AndereCijfersMetLetter", u"\u0665\u0662N", As::Breedte, false, std::nullopt},
        CoordinaatGeval{"Tekst", u"Amsterdam", As::Breedte, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstCoordinaatWaarden, DeVormenApartDoenAlleenHunEigenVorm)
{
    // Starts at 1 so that the 0 after the first refusal shows that the output was reset.
    double waarde = 1;
    EXPECT_FALSE(TekstCoordinaatWaarden::ProbeerDecimaleGraden(u"52N", 90, waarde));
    EXPECT_EQ(waarde, 0);
    // Six digits in a row are not a number of degrees to the letter form, while the packed form
    // reads the same text on the next line as 52 + 30/60.
    EXPECT_FALSE(TekstCoordinaatWaarden::ProbeerGraadMinuutLetter(u"523000N", u'N', u'S', 90, waarde));
    EXPECT_TRUE(TekstCoordinaatWaarden::ProbeerDdmmss(u"523000N", u'N', u'S', 90, waarde));
    EXPECT_DOUBLE_EQ(waarde, 52.5);
    // Minutes may be left out: the letter and the degrees are enough.
    EXPECT_TRUE(TekstCoordinaatWaarden::ProbeerGraadMinuutLetter(u"52N", u'N', u'S', 90, waarde));
    EXPECT_DOUBLE_EQ(waarde, 52);
}

#include "basis/Fouten.h"
#include "basis/JsonWaarde.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct OngeldigGeval {
    const char* naam;
    QByteArray tekst;
};
inline void PrintTo(const OngeldigGeval& g, std::ostream* os) { *os << g.naam; }

class OngeldigeJson : public testing::TestWithParam<OngeldigGeval> {};

TEST_P(OngeldigeJson, WordtGeweigerd)
{
    EXPECT_THROW(JsonWaarde::Lees(GetParam().tekst), FormaatFout);
}

QByteArray Genest(int diepte)
{
    return QByteArray(diepte, '[') + QByteArray(diepte, ']');
}

INSTANTIATE_TEST_SUITE_P(
    Geval, OngeldigeJson,
    testing::Values(OngeldigGeval{"Leeg", ""}, OngeldigGeval{"AlleenWit", " \n "},
                    OngeldigGeval{"Afgebroken", R"({"Id":7)"}, OngeldigGeval{"KommaAanEindeObject", R"({"Id":7,})"},
                    OngeldigGeval{"KommaAanEindeLijst", "[1,]"}, OngeldigGeval{"Commentaar", "{/*x*/}"},
                    OngeldigGeval{"RegelCommentaar", "{}//x"}, OngeldigGeval{"TweeWaarden", "{} {}"},
                    OngeldigGeval{"NaamZonderAanhalingstekens", "{Id:7}"},
                    OngeldigGeval{"EnkeleAanhalingstekens", "{'Id':7}"}, OngeldigGeval{"NaamZonderWaarde", R"({"Id"})"},
                    OngeldigGeval{"VoorloopNul", "01"}, OngeldigGeval{"PlusTeken", "+1"},
                    OngeldigGeval{"PuntZonderCijfers", "1."}, OngeldigGeval{"PuntVooraan", ".5"},
                    OngeldigGeval{"ExponentZonderCijfers", "1e"}, OngeldigGeval{"NaNLetterlijk", "NaN"},
                    OngeldigGeval{"InfinityLetterlijk", "-Infinity"}, OngeldigGeval{"HoofdletterTrue", "True"},
                    OngeldigGeval{"StuurtekenInTekst", QByteArray("\"a\tb\"")},
                    OngeldigGeval{"OnbekendeEscape", R"("\x41")"}, OngeldigGeval{"KorteUnicodeEscape", R"("\u41")"},
                    OngeldigGeval{"LosseHogeSurrogaat", R"("\uD83Dx")"},
                    OngeldigGeval{"LosseLageSurrogaat", R"("\uDE00")"},
                    OngeldigGeval{"OngeldigeUtf8", QByteArray("\"\xC3\x28\"")},
                    OngeldigGeval{"OverlangeUtf8", QByteArray("\"\xC0\xAF\"")},
                    OngeldigGeval{"Utf8Surrogaat", QByteArray("\"\xED\xA0\x80\"")},
                    OngeldigGeval{"ByteOrderMark", QByteArray("\xEF\xBB\xBF{}")},
                    OngeldigGeval{"NulTeken", QByteArray("{}\0", 3)}, OngeldigGeval{"TeDiep", Genest(65)}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(JsonWaarde, LeestStructuurEnBewaartGetallenAlsTekst)
{
    const auto w = JsonWaarde::Lees(
        " {\"a\" : [ -0 , 1.5E+3, true, false, null ], \"b\":{}, \"a\":\"\\u00e9\\uD83D\\uDE00\\/\xC3\xA9\"}\r\n");
    ASSERT_EQ(w.Type(), JsonWaarde::Soort::Object);
    ASSERT_EQ(w.Namen().size(), 3u); // a repeated name stays, in order
    EXPECT_EQ(w.Namen()[0], u"a");
    EXPECT_EQ(w.Namen()[2], u"a");

    const auto& lijst = w.Elementen()[0];
    ASSERT_EQ(lijst.Type(), JsonWaarde::Soort::Lijst);
    ASSERT_EQ(lijst.Elementen().size(), 5u);
    EXPECT_EQ(lijst.Elementen()[0].GetalTekst(), "-0");
    EXPECT_EQ(lijst.Elementen()[1].GetalTekst(), "1.5E+3");
    EXPECT_TRUE(lijst.Elementen()[2].Waar());
    EXPECT_EQ(lijst.Elementen()[3].Type(), JsonWaarde::Soort::Waarheid);
    EXPECT_FALSE(lijst.Elementen()[3].Waar());
    EXPECT_TRUE(lijst.Elementen()[4].IsNull());

    EXPECT_EQ(w.Elementen()[1].Type(), JsonWaarde::Soort::Object);
    EXPECT_EQ(w.Elementen()[2].Tekst(), QString::fromUtf16(u"é\U0001F600/é"));
}

TEST(JsonWaarde, AanvaardtNestingTotDeGrens)
{
    EXPECT_NO_THROW(JsonWaarde::Lees(Genest(JsonWaarde::MaximaleDiepte)));
}

} // namespace

/*
 * Checks the tokenizer by writing each token as a line of text and comparing lists of such lines.
 * The helper Tokens feeds a text in two blocks, so that the same text can be cut at every byte and
 * must still give the same tokens or the same error offset. Tables of cases cover the offset of
 * each kind of error and the decoding of strings, and separate tests cover white space, the depth
 * limit and the options that let faulty strings through.
 */
#include "basis/JsonFout.h"
#include "basis/JsonTokenizer.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Kern;

namespace {

const char* SoortNaam(JsonTokenSoort soort)
{
    switch (soort) {
    case JsonTokenSoort::BeginObject:
        return "{";
    case JsonTokenSoort::EindObject:
        return "}";
    case JsonTokenSoort::BeginLijst:
        return "[";
    case JsonTokenSoort::EindLijst:
        return "]";
    case JsonTokenSoort::Naam:
        return "naam";
    case JsonTokenSoort::Tekst:
        return "tekst";
    case JsonTokenSoort::Getal:
        return "getal";
    case JsonTokenSoort::Waar:
        return "true";
    case JsonTokenSoort::Onwaar:
        return "false";
    case JsonTokenSoort::Null:
        return "null";
    }
    return "?";
}

// One token as "kind offset/depth raw", or the error with its offset.
std::string Beschrijf(const JsonToken& token, qint64 offset)
{
    return std::string(SoortNaam(token.soort)) + " " + std::to_string(offset) + "/" + std::to_string(token.diepte) + " "
        + token.ruw.toByteArray().toStdString();
}

// Tokenizes `tekst` in two blocks: the first `splits` bytes as a block that is
// not the last, then everything as the last block, going on from where the
// first one left off.
std::vector<std::string> Tokens(const QByteArray& tekst, qsizetype splits, JsonTokenizer::Opties opties = {})
{
    std::vector<std::string> uit;
    JsonTokenizer tokenizer(opties);
    JsonToken token;
    qsizetype positie = 0;
    try {
        // `splits` is passed as the length, which hides the rest of the text. The loop ends with
        // MeerNodig, as Einde comes only when the block is said to be the last.
        while (tokenizer.Volgende(tekst.constData(), splits, positie, false, 0, token) == JsonTokenizer::Stap::Token)
            uit.push_back(Beschrijf(token, token.ruw.data() - tekst.constData()));
        if (positie > splits)
            uit.push_back("positie voorbij het blok");
        while (tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token)
               == JsonTokenizer::Stap::Token)
            uit.push_back(Beschrijf(token, token.ruw.data() - tekst.constData()));
    } catch (const JsonFout& fout) {
        // An error closes the list with its offset alone. The message is not kept, so the tests
        // compare places and not wording.
        uit.push_back("fout " + std::to_string(fout.Positie()));
    }
    return uit;
}

// The first block holds the whole text but is not called the last, so a number that ends the text,
// as in "12", comes out of the second loop.
std::vector<std::string> Tokens(const QByteArray& tekst)
{
    return Tokens(tekst, tekst.size());
}

TEST(JsonTokenizer, GeeftSoortOffsetEnDiepteVanElkToken)
{
    const QByteArray tekst = R"( {"a": [1, -2.5e+3, "x\"y"], "b" : {"c": true, "d": false}, "e": null, "f": []} )";
    // A closing bracket has the depth of its opening one: the list opened at offset 7 closes at
    // 26, both at depth 1, with its members at depth 2.
    const std::vector<std::string> verwacht{
        "{ 1/0 {",
        "naam 2/1 \"a\"",
        "[ 7/1 [",
        "getal 8/2 1",
        "getal 11/2 -2.5e+3",
        "tekst 20/2 \"x\\\"y\"",
        "] 26/1 ]",
        "naam 29/1 \"b\"",
        "{ 35/1 {",
        "naam 36/2 \"c\"",
        "true 41/2 true",
        "naam 47/2 \"d\"",
        "false 52/2 false",
        "} 57/1 }",
        "naam 60/1 \"e\"",
        "null 65/1 null",
        "naam 71/1 \"f\"",
        "[ 76/1 [",
        "] 77/1 ]",
        "} 78/0 }",
    };
    EXPECT_EQ(Tokens(tekst), verwacht);
}

TEST(JsonTokenizer, LeestEenLosseWaardeAlsDocument)
{
    EXPECT_EQ(Tokens(" 12 "), std::vector<std::string>{"getal 1/0 12"});
    EXPECT_EQ(Tokens("\"\""), std::vector<std::string>{"tekst 0/0 \"\""});
}

// Every token kind, escapes, multi-byte characters and nesting, so that a block
// end falls inside each of them somewhere.
const QByteArray AlleSoorten = QByteArray(
    "{\"naam\":\"Zo\xC3\xAB \\u00EB\\uD83D\\uDE00 \xF0\x9F\x98\x80 \\\\ \\/ \\n\",\r\n"
    " \"getallen\":[0,-0,12345,-1.25,6.02E23,1e-7,-0.5e+10],\t\"lit\":[true,false,null],"
    "\"leeg\":{},\"lijst\":[],\"diep\":[[{\"x\":[\"\xE2\x82\xAC\"]}]]}  \n");

TEST(JsonTokenizer, GeeftBijElkBlokeindeDezelfdeTokens)
{
    const auto inEenBlok = Tokens(AlleSoorten);
    // The comparison below would also hold for two runs that stop at the same error; the count
    // rules that out.
    ASSERT_EQ(inEenBlok.size(), 37u);
    for (qsizetype splits = 0; splits <= AlleSoorten.size(); ++splits)
        ASSERT_EQ(Tokens(AlleSoorten, splits), inEenBlok) << "blokeinde na byte " << splits;
}

TEST(JsonTokenizer, GeeftBijElkBlokeindeDezelfdeFout)
{
    // Some of these are faulty only because the text ends, such as ["abc, so the first block has
    // to wait there and leave the error to the last. Others, such as [1] 2, fail after complete
    // tokens, which are compared too.
    const std::vector<QByteArray> fouten{
        "[1,2,]", "{\"a\":1 \"b\":2}", "[\"abc\\x\"]", "[\"\\uD83Dx\"]", "[12.]", "[1e+]", "[tru]",
        QByteArray("[\"\xE2\x82z\"]"), "[1] 2", "{\"a\"}", "[01]", "[\"abc", "[-]",
    };
    for (const auto& tekst : fouten) {
        const auto inEenBlok = Tokens(tekst);
        ASSERT_FALSE(inEenBlok.empty());
        ASSERT_EQ(inEenBlok.back().rfind("fout ", 0), 0u) << tekst.toStdString();
        for (qsizetype splits = 0; splits <= tekst.size(); ++splits)
            ASSERT_EQ(Tokens(tekst, splits), inEenBlok) << tekst.toStdString() << " blokeinde na byte " << splits;
    }
}

// Runs of spaces of every length around eight, with other white space among
// them, split at every byte: each token keeps its offset.
TEST(JsonTokenizer, SlaatWitVanElkeLengteOverOokOverBlokgrenzen)
{
    for (int n = 0; n <= 19; ++n) {
        const QByteArray wit(n, ' ');
        const QByteArray tekst = "[" + wit + "1" + wit + ",\n" + wit + "\t" + wit + "2\r\n" + wit + "]" + wit;
        // Adds up what stands before the 2: the bracket, the 1, the comma with its newline, the
        // tab, and four runs of n spaces. For n = 3 that is 1 + 3 + 1 + 3 + 2 + 3 + 1 + 3 = 17,
        // and the closing bracket then lies at 17 + 1 + 2 + 3 = 23.
        const qsizetype twee = 1 + n + 1 + n + 2 + n + 1 + n;
        const std::vector<std::string> verwacht{
            "[ 0/0 [", "getal " + std::to_string(1 + n) + "/1 1", "getal " + std::to_string(twee) + "/1 2",
            "] " + std::to_string(twee + 1 + 2 + n) + "/0 ]"};
        for (qsizetype splits = 0; splits <= tekst.size(); ++splits)
            ASSERT_EQ(Tokens(tekst, splits), verwacht) << n << " spaties, blok tot " << splits;
    }
    // From offset 1, two steps of eight and one single space lead to the x at 18. In the next line
    // two steps of eight land exactly on the end of the text, also 18.
    EXPECT_EQ(Tokens("[" + QByteArray(17, ' ') + "x]").back(), "fout 18");
    EXPECT_EQ(Tokens("[1" + QByteArray(16, ' ')).back(), "fout 18");
}

// `naam` becomes part of the test's name, for which GoogleTest takes only letters, digits and
// underscores; `positie` is the offset the error must carry.
struct FoutGeval {
    const char* naam;
    QByteArray tekst;
    qint64 positie;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the raw bytes of the struct.
inline void PrintTo(const FoutGeval& g, std::ostream* os) { *os << g.naam; }

class JsonTokenizerFout : public testing::TestWithParam<FoutGeval> {};

TEST_P(JsonTokenizerFout, WijstDeFouteByteAan)
{
    const auto tokens = Tokens(GetParam().tekst);
    ASSERT_FALSE(tokens.empty());
    // Only the last entry counts, as sound tokens may come before the fault: "truex" gives true
    // first.
    EXPECT_EQ(tokens.back(), "fout " + std::to_string(GetParam().positie));
}

QByteArray Genest(int diepte)
{
    return QByteArray(diepte, '[') + QByteArray(diepte, ']');
}

// An offset equal to the length of the text means that its end is the fault, as 2 is for "1.".
// NulByte passes its length, since a QByteArray made from the bare literal would stop at the zero.
// In TeDiep the brackets at offsets 0 to 63 are accepted and the 65th fails at 64.
INSTANTIATE_TEST_SUITE_P(
    Geval, JsonTokenizerFout,
    testing::Values(FoutGeval{"Leeg", "", 0}, FoutGeval{"AlleenWit", "  ", 2}, FoutGeval{"Afgebroken", "{\"a\":7", 6},
                    FoutGeval{"KommaVoorEinde", "[1,]", 3}, FoutGeval{"KommaVoorObjectEinde", "{\"a\":1,}", 7},
                    FoutGeval{"Commentaar", "[/**/]", 1}, FoutGeval{"TweeWaarden", "{} {}", 3},
                    FoutGeval{"VerkeerdeSluiter", "[1}", 2}, FoutGeval{"NaamZonderAanhalingstekens", "{a:1}", 1},
                    FoutGeval{"VoorloopNul", "01", 1}, FoutGeval{"PlusTeken", "+1", 0},
                    FoutGeval{"PuntZonderCijfers", "1.", 2}, FoutGeval{"ExponentZonderCijfers", "1e", 2},
                    FoutGeval{"MinZonderCijfers", "-", 1}, FoutGeval{"HoofdletterTrue", "True", 0},
                    FoutGeval{"WoordTeKort", "nul", 0}, FoutGeval{"WoordMetStaart", "truex", 4},
                    FoutGeval{"Stuurteken", QByteArray("\"a\tb\""), 2}, FoutGeval{"OnbekendeEscape", "\"\\x\"", 1},
                    FoutGeval{"KorteUnicodeEscape", "\"\\u41\"", 1},
                    FoutGeval{"LosseHogeSurrogaat", "\"\\uD83Dx\"", 1},
                    FoutGeval{"LosseLageSurrogaat", "\"ab\\uDE00\"", 3},
                    FoutGeval{"OngeldigeUtf8", QByteArray("\"a\xC3\x28\""), 2},
                    FoutGeval{"Utf8AfgebrokenAanEinde", QByteArray("\"a\xE2\x82"), 2},
                    FoutGeval{"NulByte", QByteArray("[]\0", 3), 2}, FoutGeval{"TeDiep", Genest(65), 64}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(JsonTokenizer, AanvaardtVierenzestigOpenContainersMetDeWortel)
{
    EXPECT_EQ(Tokens(Genest(64)).size(), 128u);
    EXPECT_EQ(Tokens("{\"a\":" + Genest(63) + "}").size(), 129u);
    // The root object takes one level and the lists from offset 5 on take the other 63, so the
    // 64th list, at 5 + 63 = 68, is one too many.
    EXPECT_EQ(Tokens("{\"a\":" + Genest(64) + "}").back(), "fout 68");
}

TEST(JsonTokenizer, LaatZonderControleOngeldigeBytesEnLosseSurrogatenDoor)
{
    const QByteArray tekst("[\"a\xFF\\uDE00\"]");
    JsonTokenizer::Opties opties;
    opties.controleerUtf8 = false;
    opties.weigerLosseSurrogaten = false;
    const auto tokens = Tokens(tekst, tekst.size(), opties);
    ASSERT_EQ(tokens.size(), 3u);

    // Tokens returns only descriptions, so the text is read again for the token itself: the first
    // call gives the bracket, the second the string. The byte 0xFF and the lone low half each
    // become one U+FFFD.
    JsonTokenizer tokenizer(opties);
    JsonToken token;
    qsizetype positie = 0;
    tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token);
    tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token);
    EXPECT_EQ(token.Tekst(), QString::fromUtf16(u"a\uFFFD\uFFFD"));
}

struct DecodeerGeval {
    const char* naam;
    QByteArray json;
    QString tekst;
};
inline void PrintTo(const DecodeerGeval& g, std::ostream* os) { *os << g.naam; }

class JsonTokenTekst : public testing::TestWithParam<DecodeerGeval> {};

TEST_P(JsonTokenTekst, DecodeertEscapesEnUtf8)
{
    JsonTokenizer tokenizer;
    JsonToken token;
    qsizetype positie = 0;
    ASSERT_EQ(tokenizer.Volgende(GetParam().json.constData(), GetParam().json.size(), positie, true, 0, token),
              JsonTokenizer::Stap::Token);
    EXPECT_EQ(token.Tekst(), GetParam().tekst);
}

// UnicodeEscapes passes the length 4, because fromUtf16 without one stops at the first zero unit,
// which here is the fourth character and has to be part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Geval, JsonTokenTekst,
    testing::Values(DecodeerGeval{"Leeg", "\"\"", QString()},
                    DecodeerGeval{"Utf8", QByteArray("\"Zo\xC3\xAB\""), QString::fromUtf16(u"Zoë")},
                    DecodeerGeval{"KorteEscapes", R"("\"\\\/\b\f\n\r\t")", QStringLiteral("\"\\/\b\f\n\r\t")},
                    DecodeerGeval{"UnicodeEscapes", R"("\u00e9\u00C9x\u0000")",
                                  QString::fromUtf16(u"éÉx\u0000", 4)},
                    DecodeerGeval{"SurrogaatPaar", R"("a\uD83D\uDE00b")", QString::fromUtf16(u"a\U0001F600b")},
                    DecodeerGeval{"EscapeEnUtf8Gemengd", QByteArray("\"\xE2\x82\xAC\\n\xE2\x82\xAC\""),
                                  QString::fromUtf16(u"€\n€")}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

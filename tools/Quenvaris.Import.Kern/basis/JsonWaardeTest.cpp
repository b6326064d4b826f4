/*
 * Reads JSON texts with JsonWaarde::Lees and checks the resulting trees, the edits made to them
 * and the bytes JsonSchrijver writes back. Two parameterised suites run tables of cases, one of
 * texts that must be refused and one of member lookups; the other tests stand alone. ObjectMet and
 * ControleerNamen work as a pair: the first numbers the members of an object, the second checks
 * that names and numbers still line up. Several tests read more than once in the same process, so
 * that a result may not depend on the texts read before it.
 */
#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Kern;

namespace {

// The name appears in failure output and, through the generator of the instantiation below, in the
// test name. GoogleTest therefore needs it to be unique in its table and free of spaces and
// punctuation.
struct OngeldigGeval {
    const char* naam;
    QByteArray tekst;
};
// GoogleTest finds this through argument-dependent lookup; without it a failing case would be
// shown as the raw bytes of the struct.
inline void PrintTo(const OngeldigGeval& g, std::ostream* os) { *os << g.naam; }

class OngeldigeJson : public testing::TestWithParam<OngeldigGeval> {};

TEST_P(OngeldigeJson, WordtGeweigerd)
{
    EXPECT_THROW(JsonWaarde::Lees(GetParam().tekst), FormaatFout);
}

// Gives lists nested to the given depth with an empty list innermost: depth 2 gives "[[]]".
QByteArray Genest(int diepte)
{
    return QByteArray(diepte, '[') + QByteArray(diepte, ']');
}

// Each text breaks one rule of the JSON grammar, of UTF-8 or of this reader. NulTeken passes its
// length of 3 explicitly, since a length taken from the literal would stop before the zero byte.
// TeDiep fixes the depth limit below 65, so raising the limit to 65 or more means changing this
// case too.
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
    // The last string mixes two spellings of the same character: the doubled backslashes reach the
    // reader as JSON escapes, while \xC3\xA9 arrives as raw UTF-8. The white space around the
    // object, with its closing CR LF, must be accepted.
    const auto w = JsonWaarde::Lees(
        " {\"a\" : [ -0 , 1.5E+3, true, false, null ], \"b\":{}, \"a\":\"\\u00e9\\uD83D\\uDE00\\/\xC3\xA9\"}\r\n");
    ASSERT_EQ(w.Type(), JsonWaarde::Soort::Object);
    ASSERT_EQ(w.Namen().size(), 3u); // a repeated name stays, in order
    EXPECT_EQ(w.Namen()[0], u"a");
    EXPECT_EQ(w.Namen()[2], u"a");

    const auto& lijst = w.Elementen()[0];
    ASSERT_EQ(lijst.Type(), JsonWaarde::Soort::Lijst);
    ASSERT_EQ(lijst.Elementen().size(), 5u);
    // Read as an integer, -0 would lose its sign, and 1.5E+3 written anew could lose its capital E
    // and plus; the kept text loses neither.
    EXPECT_EQ(lijst.Elementen()[0].GetalTekst(), "-0");
    EXPECT_EQ(lijst.Elementen()[1].GetalTekst(), "1.5E+3");
    EXPECT_TRUE(lijst.Elementen()[2].Waar());
    EXPECT_EQ(lijst.Elementen()[3].Type(), JsonWaarde::Soort::Waarheid);
    EXPECT_FALSE(lijst.Elementen()[3].Waar());
    EXPECT_TRUE(lijst.Elementen()[4].IsNull());

    EXPECT_EQ(w.Elementen()[1].Type(), JsonWaarde::Soort::Object);
    // The escaped surrogate pair must join into the one character U+1F600, and the escaped slash
    // must read as a plain one.
    EXPECT_EQ(w.Elementen()[2].Tekst(), QString::fromUtf16(u"é\U0001F600/é"));
}

TEST(JsonWaarde, AanvaardtNestingTotDeGrens)
{
    // The deepest nesting allowed must still pass, which guards against a limit that is off by
    // one; the case TeDiep covers the other side.
    EXPECT_NO_THROW(JsonWaarde::Lees(Genest(JsonWaarde::MaximaleDiepte)));
}

TEST(JsonWaarde, LaatLosseSurrogatenAlsVervangingstekenToeWanneerGevraagd)
{
    JsonTokenizer::Opties opties;
    opties.weigerLosseSurrogaten = false;
    // Each lone half becomes one U+FFFD, and the x after the high half must not be swallowed as if
    // it were the second half of a pair.
    EXPECT_EQ(JsonWaarde::Lees(R"("a\uD83Dx\uDE00")", opties).Tekst(), QString::fromUtf16(u"a\uFFFDx\uFFFD"));
    // Without options the same kind of text is refused, so leniency has to be asked for.
    EXPECT_THROW(JsonWaarde::Lees(R"("a\uD83Dx")"), FormaatFout);
}

TEST(JsonWaarde, KentDePlaatsVanElkeWaardeInDeBron)
{
    const QByteArray bron = R"( {"a" : [1, "x" ,{"b":-0.5e3}], "c":{"d": null} } )";
    const auto w = JsonWaarde::Lees(bron);
    // The root's range leaves out the white space around it, so it equals the trimmed source,
    // while white space inside a value stays part of its bytes.
    EXPECT_EQ(w.BronTekst(bron), bron.trimmed());
    EXPECT_EQ(w.Elementen()[0].BronTekst(bron), R"([1, "x" ,{"b":-0.5e3}])");
    // A string's range includes its quotes, unlike what Tekst() returns.
    EXPECT_EQ(w.Elementen()[0].Elementen()[1].BronTekst(bron), R"("x")");
    EXPECT_EQ(w.Elementen()[0].Elementen()[2].Elementen()[0].BronTekst(bron), "-0.5e3");
    EXPECT_EQ(w.Elementen()[1].BronTekst(bron), R"({"d": null})");
    EXPECT_EQ(w.Lid(u"c")->Lid(u"d")->BronTekst(bron), "null");
}

TEST(JsonWaarde, BewerktLedenEnVergeetDePlaatsVanWatVerandert)
{
    const QByteArray bron = R"({"id":1,"x":{"y":[1,2]},"id":2,"n":12345678901234567890123})";
    auto w = JsonWaarde::Lees(bron);
    ASSERT_EQ(w.Lid(u"id")->GetalTekst(), "2"); // the last one counts

    // The lookup goes through a const view of the tree, and the reference is read before the first
    // edit below.
    const JsonWaarde& x = *std::as_const(w).Lid(u"x");
    EXPECT_TRUE(x.HeeftBron());

    // With a repeated name the last member is replaced where it stands: the first id keeps 1 and
    // the second turns from 2 into -7, as the output below shows.
    w.ZetLid(QStringLiteral("id"), JsonWaarde::MaakGetal(qint64{-7}));
    w.VoegLidToe(QStringLiteral("nieuw"), JsonWaarde::MaakTekst(QStringLiteral("Zo\u00EB")));
    // The change is made two levels down, yet x and the root must also give up their source bytes,
    // because those no longer match their content.
    w.Lid(u"x")->Lid(u"y")->VoegToe(JsonWaarde::MaakWaarheid(true));
    EXPECT_FALSE(w.HeeftBron());
    EXPECT_FALSE(w.Lid(u"x")->HeeftBron());
    EXPECT_EQ(w.VerwijderLid(u"ontbreekt"), 0);

    JsonSchrijver s;
    s.Waarde(w);
    // The raw literal holds the six characters of the escape, so the writer is expected to escape
    // the ë. The number of 23 digits fits no 64-bit integer and survives because it is kept as
    // text.
    EXPECT_EQ(s.Uitvoer(), R"({"id":1,"x":{"y":[1,2,true]},"id":-7,"n":12345678901234567890123,"nieuw":"Zo\u00EB"})");

    // Removal takes every member of that name and returns how many there were, here both ids; for
    // a missing name it returned 0 above.
    EXPECT_EQ(w.VerwijderLid(u"id"), 2);
    EXPECT_EQ(w.Namen(), (std::vector<QString>{"x", "n", "nieuw"}));
    EXPECT_EQ(w.Elementen()[1].GetalTekst(), "12345678901234567890123");
}

TEST(JsonWaarde, WeigertBewerkingenOpDeVerkeerdeSoort)
{
    auto lijst = JsonWaarde::MaakLijst();
    EXPECT_THROW(lijst.ZetLid(QStringLiteral("a"), {}), OngeldigeBewerkingFout);
    EXPECT_THROW(JsonWaarde::MaakObject().VoegToe({}), OngeldigeBewerkingFout);
    EXPECT_THROW(lijst.Element(0), ArgumentBuitenBereikFout);
    // Looking up a member in a list gives a null pointer, whereas changing one raises a failure.
    EXPECT_EQ(lijst.Lid(u"a"), nullptr);
    // The text must be exactly one JSON number, so even a space before or after it is refused.
    for (const char* geen : {"", " 1", "1 ", "01", "1.", "x", "[1]", "NaN"})
        EXPECT_THROW(JsonWaarde::MaakGetal(geen), ArgumentFout) << geen;
    EXPECT_EQ(JsonWaarde::MaakGetal("-1.5E+300").GetalTekst(), "-1.5E+300");
    // On an object the kind is at fault, whatever the index; on the empty list below, the kind is
    // right and the index is out of range.
    EXPECT_THROW(JsonWaarde::MaakObject().VerwijderElement(0), OngeldigeBewerkingFout);
    EXPECT_THROW(lijst.VerwijderElement(0), ArgumentBuitenBereikFout);
}

TEST(JsonWaarde, VerwijdertEenElementEnHoudtDePlaatsVanDeRest)
{
    const QByteArray bron = R"([1, {"a": [2]}, "x", 3])";
    auto w = JsonWaarde::Lees(bron);
    // The higher index goes first. Removing index 0 first would shift "x" to index 1, and index 2
    // would then be the 3 that has to stay.
    w.VerwijderElement(2);
    w.VerwijderElement(0);
    EXPECT_FALSE(w.HeeftBron());
    ASSERT_EQ(w.Elementen().size(), 2u);
    // The elements that stay were not changed, so their bytes are still known.
    EXPECT_EQ(w.Elementen()[0].BronTekst(bron), R"({"a": [2]})");
    EXPECT_EQ(w.Elementen()[1].BronTekst(bron), "3");
}

TEST(JsonWaarde, GeeftEenRuweWaardeByteVoorByteDoor)
{
    const QByteArray bron = "{\"data\": {\"b\":1,  \"a\" :[1,2 ]} }";
    const auto w = JsonWaarde::Lees(bron);
    JsonSchrijver s(JsonOpmaak::Ingesprongen);
    s.BeginObject();
    s.Naam(u"data");
    // The value's own spacing must come out unchanged although the writer indents: the two spaces
    // before "a" stay, and the list is not spread over lines.
    s.RuweWaarde(w.Lid(u"data")->BronTekst(bron));
    s.EindObject();
    EXPECT_EQ(s.Uitvoer(), "{\r\n  \"data\": {\"b\":1,  \"a\" :[1,2 ]}\r\n}");
}

// An object with the given names in order, each with its index as value.
QByteArray ObjectMet(const std::vector<QByteArray>& namen)
{
    // The names are pasted in without escaping, so a caller can pass JSON escapes; a name with a
    // bare quote would break the text. The names a and b give {"a":0,"b":1}.
    QByteArray tekst = "{";
    for (size_t i = 0; i < namen.size(); ++i)
        tekst += (i ? ",\"" : "\"") + namen[i] + "\":" + QByteArray::number(static_cast<qulonglong>(i));
    return tekst + "}";
}

void ControleerNamen(const JsonWaarde& w, const std::vector<QString>& verwacht)
{
    // A mismatch in the names ends this helper before the loop indexes the elements. It ends just
    // the helper, so the calling test goes on.
    ASSERT_EQ(w.Namen(), verwacht);
    for (size_t i = 0; i < verwacht.size(); ++i)
        ASSERT_EQ(w.Elementen()[i].GetalTekst(), QByteArray::number(static_cast<qulonglong>(i))) << i;
}

TEST(JsonWaarde, GeeftElkeNaamZoalsGeschrevenOokWanneerNamenTerugkomen)
{
    // Names that differ only in the middle, one that differs only in length,
    // escaped and plain forms of the same name, non-ASCII, long and empty names.
    const std::vector<QByteArray> namen{
        "abcdefgh1ijklmnop", "abcdefgh2ijklmnop", "abcdefgh1ijklmno", "\\u0061", "a", "\\\"x", "\xC3\xA9t\xC3\xA9",
        QByteArray(40, 'n'), QByteArray(40, 'n') + "2", "", "time", "ti\\u006De"};
    // The fourth and fifth names are both "a" and the last two both "time", once escaped and once
    // plain; all four must stay as separate members.
    const std::vector<QString> verwacht{
        "abcdefgh1ijklmnop", "abcdefgh2ijklmnop", "abcdefgh1ijklmno", "a", "a", "\"x", QString::fromUtf16(u"\u00E9t\u00E9"),
        QString(40, u'n'), QString(40, u'n') + u'2', "", "time", "time"};
    for (int keer = 0; keer < 3; ++keer)
        ControleerNamen(JsonWaarde::Lees(ObjectMet(namen)), verwacht);
}

TEST(JsonWaarde, HoudtNamenVanEenBoomBijVeleAndereNamen)
{
    std::vector<QByteArray> namen;
    std::vector<QString> verwacht;
    for (int i = 0; i < 3000; ++i) {
        namen.push_back("lid" + QByteArray::number(i));
        verwacht.push_back(QStringLiteral("lid%1").arg(i));
    }
    // This tree is read before the thousands of names below and checked after them, so its names
    // must not change or disappear through later reads.
    const JsonWaarde eerste = JsonWaarde::Lees(ObjectMet({namen.begin(), namen.begin() + 5}));
    for (int keer = 0; keer < 2; ++keer)
        ControleerNamen(JsonWaarde::Lees(ObjectMet(namen)), verwacht);
    ControleerNamen(eerste, {verwacht.begin(), verwacht.begin() + 5});
}

TEST(JsonWaarde, LeestOpVeleDradenTegelijkDezelfdeNamen)
{
    std::vector<QByteArray> namen;
    std::vector<QString> verwacht;
    for (int i = 0; i < 400; ++i) {
        // The multiplier gives names with numbers of differing lengths, such as d0, d7919 and
        // d15838; the largest, 399 * 7919 = 3159681, fits an int.
        namen.push_back("d" + QByteArray::number(i * 7919));
        verwacht.push_back(QStringLiteral("d%1").arg(i * 7919));
    }
    const QByteArray tekst = ObjectMet(namen);
    // The vector has its full size before the threads start and does not grow afterwards, so the
    // references they hold stay valid. Each thread writes to its own element and shares just the
    // constant text.
    std::vector<JsonWaarde> bomen(4);
    std::vector<std::thread> draden;
    for (auto& boom : bomen)
        draden.emplace_back([&tekst, &boom] {
            for (int keer = 0; keer < 20; ++keer)
                boom = JsonWaarde::Lees(tekst);
        });
    // Joining comes before the check because the main thread may read the trees only once their
    // writers have finished.
    for (auto& draad : draden)
        draad.join();
    for (const auto& boom : bomen)
        ControleerNamen(boom, verwacht);
}

TEST(JsonWaarde, LaatNaEenFoutGeenRestenAchterVoorDeVolgendeTekst)
{
    // The first text ends with objects and lists still open, the second fails after two complete
    // elements. Neither the open levels nor the finished elements may turn up in the third text,
    // which is valid.
    EXPECT_THROW(JsonWaarde::Lees(R"({"a":[1,{"b":[2,3],"c":)"), FormaatFout);
    EXPECT_THROW(JsonWaarde::Lees(R"([[1,2],{"x":1} x])"), FormaatFout);
    const auto w = JsonWaarde::Lees(R"({"d":[4,{"e":5}],"f":6})");
    EXPECT_EQ(w.Namen(), (std::vector<QString>{"d", "f"}));
    ASSERT_EQ(w.Elementen()[0].Elementen().size(), 2u);
    EXPECT_EQ(w.Elementen()[0].Elementen()[1].Namen(), std::vector<QString>{"e"});
    EXPECT_EQ(w.Elementen()[1].GetalTekst(), "6");
}

TEST(JsonWaarde, LeestGroteEnGenesteLijstenVolledig)
{
    // Element 7 reads {"i":7,"l":[7,[]]}, so every element has an object, a list and an empty list
    // of its own, and its number shows whether it landed in the right place.
    QByteArray tekst = "[";
    for (int i = 0; i < 5000; ++i)
        tekst += (i ? ",{\"i\":" : "{\"i\":") + QByteArray::number(i) + ",\"l\":[" + QByteArray::number(i) + ",[]]}";
    tekst += "]";
    for (int keer = 0; keer < 2; ++keer) {
        const auto w = JsonWaarde::Lees(tekst);
        ASSERT_EQ(w.Elementen().size(), 5000u);
        for (int i : {0, 1, 2500, 4999}) {
            const JsonWaarde& element = w.Elementen()[static_cast<size_t>(i)];
            EXPECT_EQ(element.Lid(u"i")->GetalTekst(), QByteArray::number(i));
            ASSERT_EQ(element.Lid(u"l")->Elementen().size(), 2u);
            EXPECT_EQ(element.Lid(u"l")->Elementen()[0].GetalTekst(), QByteArray::number(i));
            EXPECT_TRUE(element.Lid(u"l")->Elementen()[1].Elementen().empty());
        }
        // A tiny text straight after the large one must give its own two elements and nothing of
        // the 5000.
        EXPECT_EQ(JsonWaarde::Lees("[[],{}]").Elementen().size(), 2u);
    }
}

struct LidGeval {
    const char* naam;
    std::u16string gezocht;
    // The number text of the member found; empty for none.
    QByteArray waarde;
};
inline void PrintTo(const LidGeval& g, std::ostream* os) { *os << g.naam; }

class JsonWaardeLid : public testing::TestWithParam<LidGeval> {};

TEST_P(JsonWaardeLid, VindtAlleenDeNaamDieTekenVoorTekenGelijkIs)
{
    // The name ab occurs twice, with 1 and 6, and the lookup must give 6. The empty name is a
    // member like the others.
    const auto w = JsonWaarde::Lees("{\"ab\":1,\"ac\":2,\"\":3,\"a\":4,\"\u00EBb\":5,\"ab\":6,\"abc\":7,"
                                    "\"time\":8,\"timeZoneName\":9,\"abcdefghijklmnopq\":10}");
    const JsonWaarde* lid = w.Lid(GetParam().gezocht);
    if (GetParam().waarde.isEmpty()) {
        EXPECT_EQ(lid, nullptr);
        return;
    }
    // Stops the test here when nothing was found, since the next line dereferences the pointer.
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->GetalTekst(), GetParam().waarde);
}

// Most misses have the length of an existing name and differ from it in one character, at the
// start, in the middle or at the end, for names of 4, 12 and 17 characters. A comparison that
// skips part of a name would find a member there.
INSTANTIATE_TEST_SUITE_P(
    Geval, JsonWaardeLid,
    testing::Values(LidGeval{"LaatsteVanEenHerhaaldeNaam", u"ab", "6"}, LidGeval{"ZelfdeLengteAnderTeken", u"ac", "2"},
                    LidGeval{"LegeNaam", u"", "3"}, LidGeval{"KorterDanDeRest", u"a", "4"},
                    LidGeval{"LangerDanDeRest", u"abc", "7"}, LidGeval{"NietAscii", u"\u00EBb", "5"},
                    LidGeval{"HoofdletterTeltMee", u"AB", ""}, LidGeval{"Ontbreekt", u"ad", ""},
                    LidGeval{"VoorvoegselVanEenNaam", u"abcd", ""}, LidGeval{"VierTekens", u"time", "8"},
                    LidGeval{"VierTekensLaatsteAnders", u"timf", ""},
                    LidGeval{"LangeNaam", u"timeZoneName", "9"},
                    LidGeval{"LangeNaamEersteAnders", u"TimeZoneName", ""},
                    LidGeval{"LangeNaamMiddenAnders", u"timeZoneNbme", ""},
                    LidGeval{"LangeNaamLaatsteAnders", u"timeZoneNamf", ""},
                    LidGeval{"ZeerLangeNaam", u"abcdefghijklmnopq", "10"},
                    LidGeval{"ZeerLangeNaamTweedeBlokAnders", u"abcdefghiXklmnopq", ""},
                    LidGeval{"ZeerLangeNaamLaatsteAnders", u"abcdefghijklmnopr", ""}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

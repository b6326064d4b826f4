/*
 * Tests the stream from outside: LeesAlles reads an input to its end and gives back the bytes, the
 * replacement count and the UTF-8 flag. Two parameterised suites run tables of cases, one for the
 * rewrite and one for the flag, at many offsets and read sizes, so that fills end inside an escape
 * or a character. The other tests cover truncated and large input, refused operations, closing,
 * and reading through JsonStroomLezer.
 */
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonStroomLezer.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxVoorbewerkteStroom.h"
#include "testsupport/DruppelStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct Uitkomst {
    QByteArray bytes;
    int vervangingen;
    bool ongeldigUtf8;
};

// Reads everything through the stream: the inner stream hands out `perKeer`
// bytes at a time and the caller asks for `blok` bytes at a time.
Uitkomst LeesAlles(const QByteArray& invoer, qint64 perKeer, qsizetype buffer = 32, qint64 blok = 7)
{
    DruppelStroom binnen(invoer, perKeer);
    ZodxVoorbewerkteStroom stroom(binnen, buffer, true);
    QByteArray uit;
    QByteArray stuk(blok, '\0');
    qint64 n;
    while ((n = stroom.Lees(stuk.data(), blok)) > 0) {
        EXPECT_LE(n, blok);
        uit.append(stuk.constData(), n);
    }
    // Asked only after the loop has seen 0: a sequence cut off at the end of the input is not
    // judged before the last fill.
    return {uit, stroom.Vervangingen(), stroom.OngeldigUtf8()};
}

struct FilterGeval {
    const char* naam;
    QByteArray invoer;
    QByteArray uitvoer;
    int vervangingen;
};
inline void PrintTo(const FilterGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxSurrogaatFilter : public testing::TestWithParam<FilterGeval> {};

// With the default buffer of 32 bytes the filter never has 64 bytes to look at, so this test
// exercises only the byte-by-byte path; the block path is left to the next one.
TEST_P(ZodxSurrogaatFilter, HerschrijftLosseSurrogatenOpHunPlaats)
{
    const auto& g = GetParam();
    // Padding around the case puts every fill boundary somewhere inside it.
    for (int voor = 0; voor < 14; ++voor) {
        const QByteArray opvulling(voor, ' ');
        for (qint64 perKeer : {1, 3, 5, 13, 1000}) {
            const auto uit = LeesAlles(opvulling + g.invoer, perKeer);
            ASSERT_EQ(uit.bytes, opvulling + g.uitvoer) << voor << " " << perKeer;
            ASSERT_EQ(uit.vervangingen, g.vervangingen);
            ASSERT_FALSE(uit.ongeldigUtf8);
        }
    }
}

TEST_P(ZodxSurrogaatFilter, HerschrijftOokAchterLangeStukkenZonderEscapes)
{
    const auto& g = GetParam();
    // Strings and white space without a backslash before the case, of every
    // length across a few of the stretches the filter passes over whole, and
    // read in fills of several sizes: the case starts outside a string at any
    // place relative to such a stretch.
    for (int teksten = 0; teksten < 12; ++teksten) {
        for (int wit = 0; wit < 14; ++wit) {
            // One repeat is 6 bytes and the white space runs from 0 to 13, so every length from 1
            // to 1 + 6 * 11 + 13 = 80 occurs and the case begins on either side of byte 64. The
            // quotes come in pairs, which leaves the filter outside a string.
            const QByteArray voor = "[" + QByteArray("\"ab\", ").repeated(teksten) + QByteArray(wit, ' ');
            for (qint64 perKeer : {7, 64, 100000}) {
                const auto uit = LeesAlles(voor + g.invoer, perKeer, 65536, 65536);
                ASSERT_EQ(uit.bytes, voor + g.uitvoer) << teksten << " " << wit << " " << perKeer;
                ASSERT_EQ(uit.vervangingen, g.vervangingen);
            }
        }
    }
}

// In AanHetEinde the escape is complete and nothing follows it, so it is rewritten; in
// OnvolledigeEscapeAanHetEinde a digit is missing, so Hex4 is not called and the bytes stay. The
// names end up in the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Geval, ZodxSurrogaatFilter,
    testing::Values(
        FilterGeval{"PaarBlijft", R"({"a":"x\uD83D\uDE00y"})", R"({"a":"x\uD83D\uDE00y"})", 0},
        FilterGeval{"KleineLettersPaar", R"(["\ud83d\ude00"])", R"(["\ud83d\ude00"])", 0},
        FilterGeval{"HogeMetLetter", R"(["\uD83Dx"])", R"(["\uFFFDx"])", 1},
        FilterGeval{"LosseLage", R"(["\uDE00"])", R"(["\uFFFD"])", 1},
        FilterGeval{"TweeHogen", R"(["\uD83D\uD83D\uDE00"])", R"(["\uFFFD\uD83D\uDE00"])", 1},
        FilterGeval{"OmgekeerdPaar", R"(["\uDE00\uD83D"])", R"(["\uFFFD\uFFFD"])", 2},
        FilterGeval{"HogeVoorAndereEscape", R"(["\uD83D\n"])", R"(["\uFFFD\n"])", 1},
        FilterGeval{"InNaam", R"({"\uDC00":1})", R"({"\uFFFD":1})", 1},
        FilterGeval{"BuitenTekstBlijft", R"([\uDE00])", R"([\uDE00])", 0},
        FilterGeval{"EscapedAanhalingstekenSluitNiet", R"(["a\"\uDE00"])", R"(["a\"\uFFFD"])", 1},
        FilterGeval{"DubbeleBackslashIsGeenEscape", R"(["\\uDE00"])", R"(["\\uDE00"])", 0},
        FilterGeval{"NaTekstWeerBuiten", R"(["a", \uDE00, "\uDE00"])", R"(["a", \uDE00, "\uFFFD"])", 1},
        FilterGeval{"AanHetEinde", R"("\uD83D)", R"("\uFFFD)", 1},
        FilterGeval{"OnvolledigeEscapeAanHetEinde", R"("\uD83)", R"("\uD83)", 0},
        FilterGeval{"BackslashAanHetEinde", "\"\\", "\"\\", 0}),
    [](const auto& info) { return std::string(info.param.naam); });

struct Utf8Geval {
    const char* naam;
    QByteArray invoer;
    bool ongeldig;
};
inline void PrintTo(const Utf8Geval& g, std::ostream* os) { *os << g.naam; }

class ZodxUtf8Vlag : public testing::TestWithParam<Utf8Geval> {};

// The prefixes of 2 to 41 bytes carry the sequence past the end of the 32-byte buffer, and the
// small reads cut it in the middle. A valid character split over two fills must not set the flag.
TEST_P(ZodxUtf8Vlag, ZetDeVlagAlleenBijOngeldigeUtf8)
{
    const auto& g = GetParam();
    for (int voor = 0; voor < 40; ++voor) {
        const QByteArray invoer = "[\"" + QByteArray(voor, 'a') + g.invoer + "\"]";
        for (qint64 perKeer : {1, 2, 3, 17, 1000}) {
            const auto uit = LeesAlles(invoer, perKeer);
            ASSERT_EQ(uit.bytes, invoer) << "ongeldige bytes gaan ongewijzigd door";
            ASSERT_EQ(uit.ongeldigUtf8, g.ongeldig) << voor << " " << perKeer;
        }
    }
}

// Surrogaat is U+D800 written as three bytes: 0xD << 12 | 0x20 << 6 | 0 = 0xD800, which UTF-8 does
// not allow. Afgebroken is followed by the closing quote, so it is broken in mid-input rather than
// at the end.
INSTANTIATE_TEST_SUITE_P(
    Geval, ZodxUtf8Vlag,
    testing::Values(Utf8Geval{"VierBytes", "\xF0\x9F\x98\x80", false}, Utf8Geval{"DrieBytes", "\xE2\x82\xAC", false},
                    Utf8Geval{"TweeBytes", "\xC3\xAB\xC3\xAB", false}, Utf8Geval{"LosseVolgbyte", "\x80", true},
                    Utf8Geval{"Overlang", "\xC0\xAF", true}, Utf8Geval{"Surrogaat", "\xED\xA0\x80", true},
                    Utf8Geval{"Afgebroken", "\xE2\x82", true}),
    [](const auto& info) { return std::string(info.param.naam); });

// Three bytes of a four-byte character are held back as unfinished until a read gives 0; only then
// do they count as invalid, whatever the read size. In the last case the fourth byte completes
// U+1F600.
TEST(ZodxVoorbewerkteStroom, ZetDeVlagVoorEenAfgebrokenTekenAanHetEindeVanHetBestand)
{
    EXPECT_TRUE(LeesAlles("[\"a\xF0\x9F\x98", 1).ongeldigUtf8);
    EXPECT_TRUE(LeesAlles("[\"a\xF0\x9F\x98", 1000).ongeldigUtf8);
    EXPECT_FALSE(LeesAlles("[\"a\xF0\x9F\x98\x80", 1).ongeldigUtf8);
}

TEST(ZodxVoorbewerkteStroom, HoudtDeLengteVanEenGrootBestand)
{
    QByteArray invoer = "[";
    for (int i = 0; i < 20000; ++i)
        invoer += R"("\uD800 \uDBFF\uDC00 \u00E9 \" ",)";
    invoer += "1]";
    const auto uit = LeesAlles(invoer, 4096, 65536, 65536);
    EXPECT_EQ(uit.bytes.size(), invoer.size());
    EXPECT_EQ(uit.vervangingen, 20000);
}

TEST(ZodxVoorbewerkteStroom, KanAlleenLezen)
{
    GeheugenStroom binnen(QByteArray("[]"));
    ZodxVoorbewerkteStroom stroom(binnen, 65536, true);
    EXPECT_TRUE(stroom.KanLezen());
    EXPECT_FALSE(stroom.KanZoeken());
    EXPECT_FALSE(stroom.KanSchrijven());
    EXPECT_THROW(stroom.Lengte(), NietOndersteundFout);
    EXPECT_THROW(stroom.Positie(), NietOndersteundFout);
    EXPECT_THROW(stroom.ZetPositie(0), NietOndersteundFout);
    EXPECT_THROW(stroom.Zoek(0, ZoekOorsprong::Begin), NietOndersteundFout);
    EXPECT_THROW(stroom.Schrijf("x", 1), NietOndersteundFout);
    EXPECT_NO_THROW(stroom.Spoel());
    char doel[4];
    // A request for 0 bytes returns before any fill, so this 0 says nothing about the end of the
    // input.
    EXPECT_EQ(stroom.Lees(doel, 0), 0);
}

TEST(ZodxVoorbewerkteStroom, SluitDeBinnenstroomAlleenZonderOpenLaten)
{
    DruppelStroom openGelaten("[]", 10);
    ZodxVoorbewerkteStroom(openGelaten, 32, true).Sluit();
    EXPECT_FALSE(openGelaten.Gesloten());

    DruppelStroom meeGesloten("[]", 10);
    ZodxVoorbewerkteStroom(meeGesloten, 32, false).Sluit();
    EXPECT_TRUE(meeGesloten.Gesloten());
}

TEST(ZodxVoorbewerkteStroom, GeeftDeElementlezerHersteldeTekstOpDezelfdePlaats)
{
    const QByteArray bestand = R"([{"displayName":"Zo\u00EB \uD83D!"}, {"\uDE00":[1]}, "\uD83D\uDE00"])";
    DruppelStroom binnen(bestand, 5);
    ZodxVoorbewerkteStroom stroom(binnen, 65536, true);
    JsonStroomLezer lezer(stroom, 16, false);
    std::vector<QByteArray> elementen;
    std::vector<JsonWaarde> waarden;
    lezer.ElementenVanArray([&](QByteArrayView element) {
        elementen.push_back(element.toByteArray());
        waarden.push_back(JsonWaarde::Lees(element));
    });
    ASSERT_EQ(elementen.size(), 3u);
    EXPECT_EQ(elementen[0], R"({"displayName":"Zo\u00EB \uFFFD!"})");
    EXPECT_EQ(waarden[0].Lid(u"displayName")->Tekst(), QString::fromUtf16(u"Zoë \uFFFD!"));
    EXPECT_EQ(waarden[1].Namen(), std::vector<QString>{QString(QChar(0xFFFD))});
    EXPECT_EQ(waarden[2].Tekst(), QString::fromUtf16(u"\U0001F600"));
    EXPECT_EQ(stroom.Vervangingen(), 2);
}

} // namespace

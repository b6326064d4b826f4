#include "basis/TekstRegels.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

using namespace Kern;

namespace {

struct NaamPaar {
    const char* naam;
    const char16_t* a;
    const char16_t* b;
    bool gelijk;
};
inline void PrintTo(const NaamPaar& g, std::ostream* os) { *os << g.naam; }

class NegeerHoofdletters : public testing::TestWithParam<NaamPaar> {};

TEST_P(NegeerHoofdletters, GelijkheidEnHashStemmenOvereen)
{
    const auto& g = GetParam();
    const QString a = QString::fromUtf16(g.a);
    const QString b = QString::fromUtf16(g.b);
    EXPECT_EQ(TekstRegels::GelijkNegeerHoofdletters(a, b), g.gelijk);
    EXPECT_EQ(TekstRegels::VergelijkNegeerHoofdletters(a, b) == 0, g.gelijk);
    EXPECT_EQ(TekstRegels::VergelijkNegeerHoofdletters(b, a) == 0, g.gelijk);
    if (g.gelijk) {
        EXPECT_EQ(TekstRegels::HashNegeerHoofdletters(a), TekstRegels::HashNegeerHoofdletters(b));
        EXPECT_EQ(TekstRegels::Hash32NegeerHoofdletters(a), TekstRegels::Hash32NegeerHoofdletters(b));
    } else {
        EXPECT_NE(TekstRegels::HashNegeerHoofdletters(a), TekstRegels::HashNegeerHoofdletters(b));
        EXPECT_NE(TekstRegels::Hash32NegeerHoofdletters(a), TekstRegels::Hash32NegeerHoofdletters(b));
    }
    EXPECT_EQ(TekstRegels::BevatNegeerHoofdletters(QStringLiteral("<<") + a + QStringLiteral(">>"), b), g.gelijk);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, NegeerHoofdletters,
    testing::Values(NaamPaar{"Ascii", u"Anna", u"ANNA", true},
                    NaamPaar{"Accent", u"\u00e9lodie", u"\u00c9LODIE", true},
                    NaamPaar{"AccentTegenZonder", u"Elodie", u"\u00c9lodie", false},
                    NaamPaar{"ScherpeSBlijft", u"Stra\u00dfe", u"STRASSE", false},
                    NaamPaar{"Grieks", u"\u03a3\u03c9\u03ba\u03c1\u03ac\u03c4\u03b7\u03c2",
                             u"\u03c3\u03a9\u039a\u03a1\u0386\u03a4\u0397\u03a3", true},
                    NaamPaar{"Cyrillisch", u"\u0410\u043d\u043d\u0430", u"\u0430\u041d\u041d\u0410", true},
                    NaamPaar{"BuitenHetBasisvlak", u"\U00010400x", u"\U00010428X", true},
                    NaamPaar{"SpatiesTellen", u"Anna  Bos", u"anna bos", false},
                    NaamPaar{"GeenNormalisatie", u"e\u0301", u"\u00e9", false},
                    NaamPaar{"LosseSurrogaat", u"a\xd800", u"A\xd800", true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstRegels, OrdinaleVolgordeIsDieVanDeUtf16Eenheden)
{
    // Upper case before lower case, and a code point outside the basic plane
    // (a surrogate pair) before U+FFFD, as code units order them.
    EXPECT_LT(TekstRegels::VergelijkOrdinaal(u"Zeeman", u"anna"), 0);
    EXPECT_LT(TekstRegels::VergelijkOrdinaal(u"\U0001F600", u"\uFFFD"), 0);
    EXPECT_LT(TekstRegels::VergelijkOrdinaal(u"Jan", u"Jansen"), 0);
    EXPECT_EQ(TekstRegels::VergelijkOrdinaal(u"\u00e9", u"\u00e9"), 0);
    EXPECT_GT(TekstRegels::VergelijkNegeerHoofdletters(u"jansen", u"JAN"), 0);
    EXPECT_LT(TekstRegels::VergelijkNegeerHoofdletters(u"ANNA", u"bob"), 0);
}

// The fixed-width loads must see every byte: one byte changed anywhere, at
// every length from none to past two loads, tells the runs apart exactly as
// memcmp does, and a run equal to the other differs only by its length.
TEST(TekstRegels, GelijkeBytesZietElkeByte)
{
    std::string a(20, 'a');
    for (std::size_t n = 0; n <= a.size(); ++n) {
        std::string b = a;
        EXPECT_TRUE(TekstRegels::GelijkeBytes(a.data(), b.data(), n)) << n;
        for (std::size_t i = 0; i < n; ++i) {
            b = a;
            b[i] = 'b';
            EXPECT_FALSE(TekstRegels::GelijkeBytes(a.data(), b.data(), n)) << n << " " << i;
            // Bytes past the run do not count.
            EXPECT_TRUE(TekstRegels::GelijkeBytes(a.data(), b.data(), i)) << n << " " << i;
        }
    }
    EXPECT_TRUE(TekstRegels::GelijkOrdinaal(u"sequence", QStringLiteral("sequence")));
    EXPECT_FALSE(TekstRegels::GelijkOrdinaal(u"sequence", u"sequenc"));
    EXPECT_FALSE(TekstRegels::GelijkOrdinaal(u"time", u"Time"));
    EXPECT_FALSE(TekstRegels::GelijkOrdinaal(u"\u00e9", u"\u00c9"));
    EXPECT_TRUE(TekstRegels::GelijkOrdinaal(u"", QString()));
}

TEST(TekstRegels, HashtabelVindtSleutelsOngeachtHoofdletters)
{
    std::unordered_set<QString, NegeerHoofdlettersHash, NegeerHoofdlettersGelijk> namen{QStringLiteral("\u00c9mile")};
    EXPECT_EQ(namen.count(QStringLiteral("\u00e9MILE")), 1u);
    EXPECT_EQ(namen.count(QStringLiteral("Emile")), 0u);
}

TEST(TekstRegels, BevatEnLeegOfWit)
{
    EXPECT_TRUE(TekstRegels::BevatNegeerHoofdletters(u"Jansen", u""));
    EXPECT_TRUE(TekstRegels::BevatNegeerHoofdletters(u"", u""));
    EXPECT_FALSE(TekstRegels::BevatNegeerHoofdletters(u"Jan", u"Jans"));
    EXPECT_TRUE(TekstRegels::BevatNegeerHoofdletters(u"van der Berg", u"DER"));

    EXPECT_TRUE(TekstRegels::IsLeegOfWit(std::optional<QString>()));
    EXPECT_TRUE(TekstRegels::IsLeegOfWit(std::optional<QString>(QString())));
    EXPECT_TRUE(TekstRegels::IsLeegOfWit(std::optional<QString>(QStringLiteral(" \t\u00a0\u2003\n"))));
    EXPECT_FALSE(TekstRegels::IsLeegOfWit(std::optional<QString>(QStringLiteral(" x "))));
}

// The list is fixed, so every member and the neighbours just outside each range
// are checked, and a few characters that look blank but are not white space.
TEST(TekstRegels, WitruimteIsDeVasteLijst)
{
    const std::vector<char16_t> wit{0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x0085, 0x00A0, 0x1680,
                                    0x2000, 0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (const char16_t c : wit)
        EXPECT_TRUE(TekstRegels::IsWitruimte(QChar(c))) << std::hex << int(c);
    const std::vector<char16_t> geenWit{0x0000, 0x0008, 0x000E, 0x001F, 0x0021, 0x0084, 0x0086, 0x00A1,
                                        0x180E, 0x1FFF, 0x200B, 0x200C, 0x2027, 0x202A, 0x205E, 0x2060,
                                        0x2FFF, 0x3001, 0xFEFF, 'a'};
    for (const char16_t c : geenWit)
        EXPECT_FALSE(TekstRegels::IsWitruimte(QChar(c))) << std::hex << int(c);

    // Blank means nothing but these characters, the zero-width space is a character.
    EXPECT_TRUE(TekstRegels::IsLeegOfWit(QStringView(u"  　")));
    EXPECT_FALSE(TekstRegels::IsLeegOfWit(QStringView(u" ​ ")));
}

TEST(TekstRegels, IngekortHoudtDeGrensEnBreektGeenTekenpaar)
{
    EXPECT_EQ(TekstRegels::Ingekort(QString(), 3), QString());
    EXPECT_EQ(TekstRegels::Ingekort(QStringLiteral("abc"), 3), QStringLiteral("abc"));
    EXPECT_EQ(TekstRegels::Ingekort(QStringLiteral("abcd"), 3), QStringLiteral("abc\u2026"));
    // A pair across the bound goes whole or not at all.
    EXPECT_EQ(TekstRegels::Ingekort(QStringLiteral("ab\U0001F600d"), 3), QStringLiteral("ab\u2026"));
    EXPECT_EQ(TekstRegels::Ingekort(QStringLiteral("a\U0001F600d"), 3), QStringLiteral("a\U0001F600\u2026"));
}

} // namespace

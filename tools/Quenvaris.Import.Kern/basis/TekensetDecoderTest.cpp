/*
 * Feeds byte strings to TekensetDecoder in blocks of varying size and checks that the text and the
 * error flag do not depend on where the cuts fall. InBlokken does the feeding for the decoder
 * tests, and EenVervangingPerReeks evens out the number of U+FFFD where a test only cares that
 * there is one. The Bom test stands apart and needs no decoder.
 */
#include "basis/Tekenset.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

// Uses a fresh decoder per call, so no held-back bytes leak between cases. `blok` must be
// positive, or the loop would not advance.
QString InBlokken(Tekenset tekenset, const QByteArray& bytes, qsizetype blok, bool* fout = nullptr)
{
    TekensetDecoder decoder(tekenset);
    QString tekst;
    for (qsizetype i = 0; i < bytes.size(); i += blok)
        tekst += decoder.Decodeer(QByteArrayView(bytes).sliced(i, std::min(blok, bytes.size() - i)));
    tekst += decoder.Sluit();
    // Read after Sluit(), since a sequence cut off by the end of the input only counts as
    // malformed there.
    if (fout)
        *fout = decoder.HadFout();
    return tekst;
}

// One replace pass only halves a run, so it repeats until no pair is left: four become two, then
// one.
QString EenVervangingPerReeks(QString tekst)
{
    const QString twee(2, QChar::ReplacementCharacter);
    while (tekst.contains(twee))
        tekst.replace(twee, QString(QChar::ReplacementCharacter));
    return tekst;
}

// Both texts are read up to their first NUL, so a row cannot hold a zero byte. `naam` becomes part
// of the test name and must be unique.
struct Utf8Geval {
    const char* naam;
    QByteArray bytes;
    const char16_t* tekst;
    bool fout;
};
inline void PrintTo(const Utf8Geval& g, std::ostream* os) { *os << g.naam; }

class Utf8Decoderen : public testing::TestWithParam<Utf8Geval> {};

} // namespace

TEST_P(Utf8Decoderen, GeeftDeTekstInElkeBlokgrootte)
{
    const auto& g = GetParam();
    // Sizes 1 to 3 cut inside multi-byte sequences; 64 exceeds every row, so the decoder gets the
    // input whole.
    for (qsizetype blok : {1, 2, 3, 64}) {
        bool fout = false;
        // How many U+FFFD a malformed sequence gives depends on where the blocks
        // split it; that it gives at least one does not.
        EXPECT_EQ(EenVervangingPerReeks(InBlokken(Tekenset::Utf8, g.bytes, blok, &fout)),
                  EenVervangingPerReeks(QStringView(g.tekst).toString()))
            << "blok " << blok;
        EXPECT_EQ(fout, g.fout) << "blok " << blok;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Geval, Utf8Decoderen,
    testing::Values(Utf8Geval{"Ascii", "ab\r\nc", u"ab\r\nc", false},
                    Utf8Geval{"DrieBytesEnVier", "\xe2\x82\xac\xf0\x9f\x98\x80", u"\u20ac\U0001F600", false},
                    Utf8Geval{"BomBlijftEenTeken", "\xef\xbb\xbfx", u"\ufeffx", false},
                    Utf8Geval{"AfgekaptAanHetEinde", "ab\xe2\x82", u"ab\ufffd", true},
                    Utf8Geval{"Overlang", "a\xc0\x80", u"a\ufffd\ufffd", true},
                    Utf8Geval{"Surrogaat", "\xed\xa0\x80", u"\ufffd\ufffd\ufffd", true},
                    Utf8Geval{"BovenU10FFFF", "\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd", true},
                    Utf8Geval{"LosVervolgbyte", "a\x80z", u"a\ufffdz", true},
                    Utf8Geval{"Leeg", "", u"", false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekensetDecoder, EenBytesetsFalenNooit)
{
    // Starts as true, so the first EXPECT_FALSE also proves that the flag was written.
    bool fout = true;
    EXPECT_EQ(InBlokken(Tekenset::Windows1252, "\x80\xe9\x81", 1, &fout), QString::fromUtf16(u"\u20ac\u00e9\u0081"));
    EXPECT_FALSE(fout);
    EXPECT_EQ(InBlokken(Tekenset::Latijn1, "\x80\xe9", 1, &fout), QString::fromUtf16(u"\u0080\u00e9"));
    EXPECT_FALSE(fout);
}

TEST(Bom, HerkentAlleenDeVolledigeUtf8Bom)
{
    EXPECT_TRUE(Bom::BegintMetUtf8("\xef\xbb\xbf"));
    // The literal is split because a hex escape would otherwise take "abc" as further hex digits.
    EXPECT_TRUE(Bom::BegintMetUtf8("\xef\xbb\xbf" "abc"));
    EXPECT_FALSE(Bom::BegintMetUtf8("\xef\xbb"));
    EXPECT_FALSE(Bom::BegintMetUtf8("a\xef\xbb\xbf"));
    EXPECT_FALSE(Bom::BegintMetUtf8(""));
}

// A sequence cut off by a block end and not continued by the next block must not
// take the next character with it: the text is the same in every split.
TEST(TekensetDecoder, AfgebrokenReeksNeemtGeenVolgendTekenMee)
{
    const QByteArray gevallen[] = {"a\xe2\x82\nb", "Ren\xe9" "e\t\x80\tCura\xe7" "ao\n", "x\xf0\x9f\x98" "y",
                                   "\xc3" "A\xc3\xa9", "\xef\xbb\xbf\xe2\x82\xac\xe2", "a\xe2\x82\xf6\xf9\xff" "9\n"};
    for (const QByteArray& bytes : gevallen) {
        bool foutHeel = false;
        // A block larger than the input gives the uncut reference. The comparisons below are
        // exact, without collapsing U+FFFD.
        const QString heel = InBlokken(Tekenset::Utf8, bytes, bytes.size() + 1, &foutHeel);
        EXPECT_TRUE(foutHeel) << bytes.toHex().toStdString();
        for (qsizetype blok = 1; blok <= bytes.size(); ++blok) {
            bool fout = false;
            EXPECT_EQ(InBlokken(Tekenset::Utf8, bytes, blok, &fout), heel)
                << bytes.toHex().toStdString() << " blok " << blok;
            EXPECT_TRUE(fout);
        }
    }
    // With blocks of three the cut falls right before the line feed, which must survive.
    EXPECT_EQ(EenVervangingPerReeks(InBlokken(Tekenset::Utf8, "a\xe2\x82\nb", 3)), QStringView(u"a\ufffd\nb"));
}

/*
 * Tests the UTF-8 functions from four sides: the verdict on a whole buffer, with the strict
 * decoder held to the same answer; the cut before an unfinished tail; the result for one sequence;
 * and the decoder that replaces errors. The first two run over tables of named byte strings, so a
 * new case is a new row; the other two are plain tests.
 */
#include "basis/Utf8.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct Utf8Geval {
    // Becomes the last part of the test's name through the lambda that closes the table, so it
    // must be unique there and hold no spaces or punctuation.
    const char* naam;
    QByteArray bytes;
    bool geldig;
};
inline void PrintTo(const Utf8Geval& g, std::ostream* os) { *os << g.naam; }

class Utf8Controle : public testing::TestWithParam<Utf8Geval> {};

TEST_P(Utf8Controle, OordeeltZoalsDeStandaard)
{
    const auto& g = GetParam();
    EXPECT_EQ(Utf8::IsGeldig(g.bytes), g.geldig);
    const auto tekst = Utf8::DecodeerStrikt(g.bytes);
    // An absent value and an empty text differ here: the row "Leeg" must give a value that holds
    // an empty string.
    EXPECT_EQ(tekst.has_value(), g.geldig);
    if (tekst) {
        // Encoding back must give the same bytes, so a character that was dropped or replaced
        // shows up here.
        EXPECT_EQ(tekst->toUtf8(), g.bytes);
    }
}

// The rows sit on both sides of each border: F4 8F BF BF is U+10FFFF and F4 90 80 80 would be one
// higher; ED 9F BF is U+D7FF and ED A0 80 would be U+D800. C0 AF would spell 2F, which fits in one
// byte.
INSTANTIATE_TEST_SUITE_P(
    Geval, Utf8Controle,
    testing::Values(Utf8Geval{"Leeg", "", true}, Utf8Geval{"Ascii", "Zo wat", true},
                    Utf8Geval{"TweeBytes", "Zo\xC3\xAB", true}, Utf8Geval{"DrieBytes", "\xE2\x82\xAC", true},
                    Utf8Geval{"VierBytes", "\xF0\x9F\x98\x80", true},
                    Utf8Geval{"Grootste", "\xF4\x8F\xBF\xBF", true},
                    Utf8Geval{"LaatsteVoorSurrogaten", "\xED\x9F\xBF", true},
                    Utf8Geval{"LosseVolgbyte", "a\x80", false}, Utf8Geval{"OverlangTwee", "\xC0\xAF", false},
                    Utf8Geval{"OverlangC1", "\xC1\xBF", false}, Utf8Geval{"OverlangDrie", "\xE0\x80\xAF", false},
                    Utf8Geval{"OverlangVier", "\xF0\x8F\xBF\xBF", false},
                    Utf8Geval{"Surrogaat", "\xED\xA0\x80", false}, Utf8Geval{"BovenMaximum", "\xF4\x90\x80\x80", false},
                    Utf8Geval{"F5", "\xF5\x80\x80\x80", false}, Utf8Geval{"AfgebrokenAanEinde", "ab\xE2\x82", false},
                    Utf8Geval{"TeWeinigVolgbytes", "\xE2\x82z", false}, Utf8Geval{"FF", "\xFF", false}),
    [](const auto& info) { return std::string(info.param.naam); });

struct StaartGeval {
    const char* naam;
    QByteArray bytes;
    qsizetype einde;
};
inline void PrintTo(const StaartGeval& g, std::ostream* os) { *os << g.naam; }

class OnvolledigeStaart : public testing::TestWithParam<StaartGeval> {};

TEST_P(OnvolledigeStaart, TrektHetEindeTerugTotDeLeider)
{
    EXPECT_EQ(Utf8::ZonderOnvolledigeStaart(GetParam().bytes), GetParam().einde);
}

// In "a F0 9F 98" the leader at index 1 asks for four bytes and has three, so the end falls back
// to 1. With 80 added the sequence is whole and the end is 5.
INSTANTIATE_TEST_SUITE_P(
    Geval, OnvolledigeStaart,
    testing::Values(StaartGeval{"Leeg", "", 0}, StaartGeval{"Ascii", "abc", 3},
                    StaartGeval{"HeleVier", "a\xF0\x9F\x98\x80", 5}, StaartGeval{"VierNaEen", "a\xF0", 1},
                    StaartGeval{"VierNaTwee", "a\xF0\x9F", 1}, StaartGeval{"VierNaDrie", "a\xF0\x9F\x98", 1},
                    StaartGeval{"DrieNaTwee", "a\xE2\x82", 1}, StaartGeval{"TweeNaEen", "ab\xC3", 2},
                    StaartGeval{"HeleTwee", "\xC3\xAB", 2},
                    // Stray continuation bytes are the checker's to refuse, not to hold back.
                    StaartGeval{"LosseVolgbytes", "a\x80\x80", 3},
                    StaartGeval{"VierVolgbytes", "\x80\x80\x80\x80", 4}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Utf8Sequentie, MeldtOnvolledigAlleenZolangHetNogGeldigKanWorden)
{
    // A view of a literal leaves out the closing zero, so the sequence really stops at the end
    // pointer and is not followed by a 00 byte.
    const auto lees = [](QByteArrayView b) {
        return Utf8::LeesSequentie(reinterpret_cast<const unsigned char*>(b.data()),
                                   reinterpret_cast<const unsigned char*>(b.data()) + b.size());
    };
    // -1 says that more bytes could still complete the sequence, 0 that none can.
    EXPECT_EQ(lees("\xF0\x9F").lengte, -1);
    EXPECT_EQ(lees("\xF0\x8F").lengte, 0); // can only become an overlong form
    EXPECT_EQ(lees("\xED\xA0").lengte, 0); // can only become a surrogate
    EXPECT_EQ(lees("\xF4\x90").lengte, 0); // can only pass U+10FFFF
    const auto s = lees("\xF0\x9F\x98\x80");
    EXPECT_EQ(s.lengte, 4);
    EXPECT_EQ(s.punt, U'\U0001F600');
}

TEST(Utf8Vervangend, VervangtElkeFoutDoorEenVervangingsteken)
{
    // The literal is split after FF because a hex escape takes every hex digit that follows, and b
    // is one. The cut-off E2 82 counts as one error and gives one replacement character, not two.
    EXPECT_EQ(Utf8::DecodeerVervangend("a\xC3\xAB\xFF" "b\xE2\x82"), QString::fromUtf16(u"aë\uFFFDb\uFFFD"));
}

} // namespace

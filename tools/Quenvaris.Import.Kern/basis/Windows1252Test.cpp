/*
 * Holds the code page 1252 conversion against ICU for the assigned bytes, then sends all 256 bytes
 * through decoding and encoding to show that none is lost. The five unassigned bytes are left out
 * of the comparison and covered by the round trip. A table of texts that cannot be encoded fixes
 * what a failure reports: the first position that does not fit, and an emptied buffer.
 */
#include "basis/Windows1252.h"
#include "testsupport/QtPrinters.h"

#include <unicode/ucnv.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Kern;

namespace {

// ICU's converter as an independent reference for the 251 assigned bytes.
char16_t IcuTeken(uchar byte)
{
    UErrorCode status = U_ZERO_ERROR;
    // The deleter closes the converter on return; each call opens its own.
    std::unique_ptr<UConverter, decltype(&ucnv_close)> conv(ucnv_open("windows-1252", &status), &ucnv_close);
    EXPECT_TRUE(U_SUCCESS(status));
    UChar uit[4] = {};
    const char in = static_cast<char>(byte);
    const int32_t n = ucnv_toUChars(conv.get(), uit, 4, &in, 1, &status);
    EXPECT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(n, 1);
    return uit[0];
}

bool IsOntbrekend(int byte)
{
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

} // namespace

TEST(Windows1252, DecodeertElkToegewezenByteZoalsIcu)
{
    // The counter is an int because a uchar would go from 255 back to 0 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        if (IsOntbrekend(byte))
            continue;
        EXPECT_EQ(Windows1252::DecodeerByte(static_cast<uchar>(byte)).unicode(), IcuTeken(static_cast<uchar>(byte)))
            << "byte " << byte;
    }
}

TEST(Windows1252, AlleBytesGaanHeenEnWeerOokDeVijfOntbrekende)
{
    QByteArray alle;
    for (int byte = 0; byte < 256; ++byte)
        alle.append(static_cast<char>(byte));
    // The bytes were appended in rising order, so index and byte value coincide: tekst[0x81] is
    // what byte 81 decodes to.
    const QString tekst = Windows1252::Decodeer(alle);
    ASSERT_EQ(tekst.size(), 256);
    EXPECT_EQ(tekst[0x81], QChar(0x81));
    EXPECT_EQ(tekst[0x9D], QChar(0x9D));
    QByteArray terug;
    ASSERT_TRUE(Windows1252::ProbeerCodeer(tekst, terug));
    EXPECT_EQ(terug, alle);
}

TEST(Windows1252, CodeertTekensVanDeCodetabel)
{
    QByteArray uit;
    ASSERT_TRUE(Windows1252::ProbeerCodeer(u"\u20ac 5 \u2013 caf\u00e9 \u0153\u0178", uit));
    // The en dash is entry 22 of the table, so it becomes 80 + 16 hex = 96; the e with acute lies
    // above 9F and keeps its number, E9.
    EXPECT_EQ(uit, QByteArray("\x80 5 \x96 caf\xe9 \x9c\x9f"));
}

struct OntbrekendGeval {
    const char* naam;
    const char16_t* tekst;
    qsizetype plek;
};
inline void PrintTo(const OntbrekendGeval& g, std::ostream* os) { *os << g.naam; }

class Windows1252Ontbrekend : public testing::TestWithParam<OntbrekendGeval> {};

TEST_P(Windows1252Ontbrekend, FaaltOpHetEersteTekenDatDeCodetabelMist)
{
    const auto& g = GetParam();
    // Both outputs start with a value no row expects, so the test sees that the failing call
    // really empties the buffer and writes the position.
    QByteArray uit("oud");
    qsizetype plek = -1;
    EXPECT_FALSE(Windows1252::ProbeerCodeer(QString::fromUtf16(g.tekst), uit, &plek));
    EXPECT_EQ(plek, g.plek);
    EXPECT_TRUE(uit.isEmpty());
}

// Positions count UTF-16 units. In "x, U+1F600, U+0100" the high surrogate at 1 already stops the
// encoding; in "Grieks" the euro sign fits, so the omega at 1 is reported.
INSTANTIATE_TEST_SUITE_P(Geval, Windows1252Ontbrekend,
                         testing::Values(OntbrekendGeval{"LatijnUitgebreid", u"ab\u0100", 2},
                                         OntbrekendGeval{"Vervangingsteken", u"\ufffd", 0},
                                         OntbrekendGeval{"BuitenHetBasisvlak", u"x\U0001F600\u0100", 1},
                                         OntbrekendGeval{"LosseSurrogaat", u"xy\xd800z", 2},
                                         OntbrekendGeval{"Grieks", u"\u20ac\u03a9", 1}),
                         [](const auto& info) { return std::string(info.param.naam); });

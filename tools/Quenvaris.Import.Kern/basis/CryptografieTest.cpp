/*
 * Holds one-shot hashing, key derivation, comparison and strict Base64 decoding to fixed expected
 * values, and then checks the piecewise hash against the one-shot digest of the same text. The
 * Base64 cases run through one parameterised test, in which a null expected value stands for a
 * refusal.
 */
#include "basis/Cryptografie.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

TEST(Cryptografie, Pbkdf2GeeftDeBekendeUitkomst)
{
    // RFC 7914, section 11: PBKDF2-HMAC-SHA256("passwd", "salt", 1, 64).
    EXPECT_EQ(Cryptografie::Pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
    EXPECT_EQ(Cryptografie::Sha256("abc").toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

TEST(Cryptografie, VergelijktLengteEnInhoud)
{
    EXPECT_TRUE(Cryptografie::GelijkInConstanteTijd("abc", "abc"));
    EXPECT_FALSE(Cryptografie::GelijkInConstanteTijd("abc", "abd"));
    // The shared prefix makes length the only difference here.
    EXPECT_FALSE(Cryptografie::GelijkInConstanteTijd("abc", "abcd"));
    EXPECT_TRUE(Cryptografie::GelijkInConstanteTijd("", ""));
    EXPECT_EQ(Cryptografie::WillekeurigeBytes(16).size(), 16);
    // Two honest draws of 16 bytes coincide with a chance of 1 in 2^128, so equality means that
    // the source repeats itself.
    EXPECT_NE(Cryptografie::WillekeurigeBytes(16), Cryptografie::WillekeurigeBytes(16));
}

struct Base64Geval {
    const char* naam;
    const char16_t* tekst;
    const char* bytes; // nullptr: refused
};
inline void PrintTo(const Base64Geval& g, std::ostream* os) { *os << g.naam; }

class StrikteBase64 : public testing::TestWithParam<Base64Geval> {};

TEST_P(StrikteBase64, LeestAlleenGaveGepaddeTekst)
{
    const auto& g = GetParam();
    const auto bytes = Cryptografie::LeesBase64Strikt(QStringView(g.tekst));
    // The pointer is tested, not the text: the case Leeg expects "", which is not null, and so
    // needs a present but empty result. The assertion on has_value stops the test before an absent
    // result is dereferenced.
    if (g.bytes) {
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ(*bytes, QByteArray(g.bytes));
    } else {
        EXPECT_FALSE(bytes.has_value());
    }
}

// YWJj====, YQ==YQ== and -_-_ all have a length divisible by four, so a length check alone would
// let them through; the padding rules and the alphabet have to refuse them.
INSTANTIATE_TEST_SUITE_P(
    Geval, StrikteBase64,
    testing::Values(Base64Geval{"Leeg", u"", ""}, Base64Geval{"EenByte", u"YQ==", "a"},
                    Base64Geval{"TweeBytes", u"YWI=", "ab"}, Base64Geval{"DrieBytes", u"YWJj", "abc"},
                    Base64Geval{"ZonderPadding", u"YQ", nullptr}, Base64Geval{"HalvePadding", u"YQ=", nullptr},
                    Base64Geval{"TeVeelPadding", u"YWJj====", nullptr},
                    Base64Geval{"PaddingMiddenin", u"YQ==YQ==", nullptr},
                    Base64Geval{"Spatie", u"YW Jj", nullptr}, Base64Geval{"Regeleinde", u"YWJj\nYWJj", nullptr},
                    Base64Geval{"UrlAlfabet", u"-_-_", nullptr}, Base64Geval{"NietAscii", u"YWJ\u00e9", nullptr}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

TEST(Sha256Stapsgewijs, GivesTheOneShotDigestOverPiecesAndStartsAgainAfterEach)
{
    const QByteArray tekst = QByteArrayLiteral("De snelle bruine vos springt over de luie hond.");
    Sha256Stapsgewijs hash;
    // The text has 47 bytes, which gives nine pieces of 5 and a last one of 2; std::min keeps that
    // last piece inside the buffer.
    for (qsizetype i = 0; i < tekst.size(); i += 5)
        hash.Voeg(tekst.constData() + i, std::min<qsizetype>(5, tekst.size() - i));
    EXPECT_EQ(hash.Neem(), Cryptografie::Sha256(tekst));
    EXPECT_EQ(hash.Neem(), Cryptografie::Sha256({})) << "nothing added since the last digest";
    hash.Voeg("abc", 3);
    EXPECT_EQ(hash.Neem().toHex(), QByteArrayLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

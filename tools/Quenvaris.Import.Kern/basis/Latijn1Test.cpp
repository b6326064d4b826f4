#include "basis/Latijn1.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(Latijn1, ElkByteIsHetTekenMetDatNummer)
{
    QByteArray alle;
    for (int byte = 0; byte < 256; ++byte)
        alle.append(static_cast<char>(byte));
    const QString tekst = Latijn1::Decodeer(alle);
    ASSERT_EQ(tekst.size(), 256);
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(tekst[byte].unicode(), byte);
    EXPECT_EQ(Latijn1::Codeer(tekst), alle);
}

TEST(Latijn1, SchrijftEenVraagtekenPerTekenBuitenLatijn1)
{
    // The euro sign, a pair of surrogates (one character) and a lone surrogate.
    EXPECT_EQ(Latijn1::Codeer(u"\u00e9\u20ac|\U0001F600|\xdc00"), QByteArray("\xe9?|?|?"));
}

/*
 * Pins down which characters count as white space and that trimming leaves inner ones alone.
 */
#include "basis/TekstWit.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(TekstWit, KentDeUnicodeWitruimte)
{
    for (char16_t wit : {u' ', u'\t', u'\n', u'\v', u'\f', u'\r', u'\u0085', u'\u00a0', u'\u1680', u'\u2000',
                         u'\u200a', u'\u2028', u'\u2029', u'\u202f', u'\u205f', u'\u3000'})
        EXPECT_TRUE(TekstWit::IsWit(QChar(wit))) << int(wit);
    // Zero-width and control characters that look blank or invisible but must stay.
    for (char16_t geen : {u'a', u'\u200b', u'\ufeff', u'\u0000', u'\u001f', u'\u180e'})
        EXPECT_FALSE(TekstWit::IsWit(QChar(geen))) << int(geen);
    // Goes through the char32_t overload, as this code point does not fit one QChar.
    EXPECT_FALSE(TekstWit::IsWit(char32_t(0x1F600)));
}

TEST(TekstWit, SnijdtAlleenAanDeRandenBij)
{
    const QString tekst = QString::fromUtf16(u"\u3000\t a \u00a0b\u2029\r\n");
    // The view and QString overloads trim by different code and must agree.
    EXPECT_EQ(TekstWit::Bijsnijden(QStringView(tekst)).toString(), QString::fromUtf16(u"a \u00a0b"));
    EXPECT_EQ(TekstWit::Bijsnijden(tekst), QString::fromUtf16(u"a \u00a0b"));
    EXPECT_TRUE(TekstWit::Bijsnijden(QStringView(u" \u2003 ")).isEmpty());
    EXPECT_EQ(TekstWit::Bijsnijden(QStringView(u"\u200bx")).toString(), QString::fromUtf16(u"\u200bx"));
}

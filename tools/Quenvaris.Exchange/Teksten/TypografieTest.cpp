// The fixed spaces of French punctuation, checked on every text the tables
// give (the members with arguments through fixed arguments): a no-break space
// U+00A0 before a colon and just inside guillemets, a narrow no-break space
// U+202F before a semicolon and a question mark. The other languages use
// neither.

#include "Teksten/ExchangeTaal.h"
#include "Teksten/testhulp/ExchangeLeden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

const QChar Vast(0x00A0);
const QChar Smal(0x202F);

// What is wrong with the French spacing of one text, empty when nothing is.
std::string FransFout(const QString& tekst)
{
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        const QChar ervoor = i > 0 ? tekst.at(i - 1) : QChar();
        const QChar erna = i + 1 < tekst.size() ? tekst.at(i + 1) : QChar();
        const std::string plek = " op " + std::to_string(i);
        // A clock time such as 14:05:09 keeps its colons tight.
        if (teken == u':' && !(ervoor.isDigit() && erna.isDigit()) && ervoor != Vast)
            return "dubbele punt zonder vaste spatie ervoor" + plek;
        if ((teken == u';' || teken == u'?') && ervoor != Smal)
            return "; of ? zonder smalle vaste spatie ervoor" + plek;
        if (teken == u'«' && erna != Vast)
            return "« zonder vaste spatie erna" + plek;
        if (teken == u'»' && ervoor != Vast)
            return "» zonder vaste spatie ervoor" + plek;
        if (teken == Vast && erna != u':' && ervoor != u'«' && erna != u'»')
            return "vaste spatie buiten : en « »" + plek;
        // Besides punctuation, the narrow one groups the digits of a count.
        if (teken == Smal && erna != u';' && erna != u'?' && !(ervoor.isDigit() && erna.isDigit()))
            return "smalle vaste spatie buiten ; ? en cijfergroepen" + plek;
    }
    return {};
}

std::string AndereTaalFout(const QString& tekst)
{
    if (tekst.contains(Vast))
        return "vaste spatie";
    if (tekst.contains(Smal))
        return "smalle vaste spatie";
    return {};
}

TEST(ExchangeTypografie, FransHeeftDeVasteSpatiesVanDeFranseInterpunctie)
{
    const IExchangeTeksten& frans = ExchangeTaal::VoorCode(u"fr"_s);
    for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
        const std::optional<QString> tekst = lid.tekst(frans);
        if (tekst) {
            EXPECT_EQ(FransFout(*tekst), "") << lid.aanroep << ": " << tekst->toStdString();
        }
    }
}

TEST(ExchangeTypografie, AndereTalenHebbenGeenVasteSpaties)
{
    for (const char* code : {"en", "nl", "de"}) {
        const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(code));
        for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
            const std::optional<QString> tekst = lid.tekst(tabel);
            if (tekst) {
                EXPECT_EQ(AndereTaalFout(*tekst), "") << code << " " << lid.aanroep << ": " << tekst->toStdString();
            }
        }
    }
}

// The checks themselves catch what they are meant to catch.
TEST(ExchangeTypografie, ControleHerkentFouten)
{
    const QString spatie(u' ');
    for (const QString& fout : {u"Étape 1"_s + spatie + u": x"_s, u"a:"_s, u"a"_s + spatie + u"; b"_s,
                                u"quoi?"_s, u"a\u00A0? b"_s, u"«"_s + spatie + u"x\u00A0»"_s,
                                u"«\u00A0x"_s + spatie + u"»"_s, u"a\u00A0b"_s, u"a\u202Fb"_s, u"a\u202F: b"_s})
        EXPECT_NE(FransFout(fout), "") << fout.toStdString();
    for (const QString& goed : {u"Étape 1 sur 3\u00A0: x"_s, u"a\u202F; b"_s, u"occupé\u202F?"_s,
                                u"«\u00A0x\u00A0»"_s, u"14:05:09"_s, u"1\u202F000 personnes"_s})
        EXPECT_EQ(FransFout(goed), "") << goed.toStdString();
    EXPECT_NE(AndereTaalFout(u"a\u00A0b"_s), "");
    EXPECT_NE(AndereTaalFout(u"1\u202F000"_s), "");
    EXPECT_EQ(AndereTaalFout(u"Step 1 of 3: done"_s), "");
}

} // namespace

// The program's name ends in an s: its genitive is "Quenvaris'" in Dutch and
// German, never with a second s.
TEST(ExchangeTypografie, DeGenitiefVanDeProgrammanaamKrijgtEenApostrof)
{
    for (const char* code : {"nl", "de"}) {
        const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(code));
        for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
            const std::optional<QString> tekst = lid.tekst(tabel);
            if (tekst) {
                EXPECT_FALSE(tekst->contains(u"Quenvariss"_s)) << code << " " << lid.aanroep << ": "
                                                                << tekst->toStdString();
            }
        }
    }
}

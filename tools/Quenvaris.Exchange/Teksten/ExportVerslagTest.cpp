/*
 * Checks the export report as one complete string, so line order, line ends and bullets are all
 * fixed. The first tests compare UTF-8 bytes, which makes the CR LF pairs and non-ASCII characters
 * explicit. The parameterised test then builds the expected report from each language's own
 * sentences and requires the same layout for all four. Both forms are covered: without lines a
 * closing sentence follows the path, with lines a heading and bullets do.
 */
#include "Teksten/ExchangeTaal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

// The expected texts below spell this path out again, so a change here must be repeated in them.
const QString Pad = u"/home/anna/export.zodx"_s;

const IExchangeTeksten& Engels() { return ExchangeTaal::VoorCode(u"en"_s); }

TEST(ExportVerslag, ZonderRegelsTweeRegelsMetEenCrLfEnGeenRegeleindeAchteraan)
{
    EXPECT_EQ(Engels().ExportVerslag(Pad, {}).toUtf8(),
              QByteArray("Written to /home/anna/export.zodx.\r\nNothing was lost."));
}

TEST(ExportVerslag, MetRegelsEenLegeRegelDeKopEnElkeRegelAchterEenOpsommingsteken)
{
    // The two CR LF pairs in a row form the blank line before the heading. E2 80 A2 is the bullet
    // in UTF-8.
    EXPECT_EQ(Engels().ExportVerslag(Pad, {u"First."_s, u"Second."_s}).toUtf8(),
              QByteArray("Written to /home/anna/export.zodx.\r\n"
                         "\r\n"
                         "What was given up along the way:\r\n"
                         "  \xE2\x80\xA2 First.\r\n"
                         "  \xE2\x80\xA2 Second."));
}

TEST(ExportVerslag, FransMetVasteSpatieVoorDeDubbelePunt)
{
    // The literal is split after \x89 because a hex escape takes in every hex digit that follows,
    // and the c of crit is one.
    EXPECT_EQ(ExchangeTaal::VoorCode(u"fr"_s).ExportVerslag(Pad, {u"Une."_s}).toUtf8(),
              QByteArray("\xC3\x89" "crit dans /home/anna/export.zodx.\r\n"
                         "\r\n"
                         "Ce qui a \xC3\xA9t\xC3\xA9 abandonn\xC3\xA9 en chemin\xC2\xA0:\r\n"
                         "  \xE2\x80\xA2 Une."));
}

// Lines are given as they are: an empty one stays an empty bullet, a line
// break inside one is not split or changed.
TEST(ExportVerslag, RegelsGaanOngewijzigdMee)
{
    EXPECT_EQ(Engels().ExportVerslag(Pad, {u""_s, u"a\nb"_s}),
              u"Written to /home/anna/export.zodx.\r\n\r\nWhat was given up along the way:\r\n  • \r\n  • a\nb"_s);
}

// The sentences that vary by language; separators and bullets stay in the test body, so a row
// cannot change the layout.
struct VerslagGeval {
    const char* taal;
    QString eersteRegel;
    QString kop;
    QString nietsVerloren;
};

inline void PrintTo(const VerslagGeval& geval, std::ostream* os) { *os << geval.taal; }

class ExportVerslagPerTaal : public ::testing::TestWithParam<VerslagGeval> {};

TEST_P(ExportVerslagPerTaal, VolgtDezelfdeOpbouw)
{
    const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(GetParam().taal));
    // No blank line and no heading here: a single line end separates the two sentences.
    EXPECT_EQ(tabel.ExportVerslag(Pad, {}), GetParam().eersteRegel + u"\r\n"_s + GetParam().nietsVerloren);
    EXPECT_EQ(tabel.ExportVerslag(Pad, {u"A."_s, u"B."_s}),
              GetParam().eersteRegel + u"\r\n\r\n"_s + GetParam().kop + u"\r\n  • A.\r\n  • B."_s);
}

INSTANTIATE_TEST_SUITE_P(
    Talen, ExportVerslagPerTaal,
    ::testing::Values(VerslagGeval{"en", u"Written to /home/anna/export.zodx."_s,
                                   u"What was given up along the way:"_s, u"Nothing was lost."_s},
                      VerslagGeval{"nl", u"Geschreven naar /home/anna/export.zodx."_s,
                                   u"Wat er onderweg is ingeleverd:"_s, u"Er ging niets verloren."_s},
                      VerslagGeval{"de", u"Gespeichert unter /home/anna/export.zodx."_s,
                                   u"Was unterwegs aufgegeben wurde:"_s, u"Es ging nichts verloren."_s},
                      VerslagGeval{"fr", u"Écrit dans /home/anna/export.zodx."_s,
                                   u"Ce qui a été abandonné en chemin\u00A0:"_s, u"Rien n'a été perdu."_s}),
    [](const auto& info) { return std::string(info.param.taal); });

} // namespace

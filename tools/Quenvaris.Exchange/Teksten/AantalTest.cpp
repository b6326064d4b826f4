// The count before a noun: plain digits, then the singular or the plural by
// the language's rule. French takes the singular up to 1, the others at 1 only.

#include "Teksten/ExchangeTaal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

struct AantalGeval {
    const char* naam;
    const char* taal;
    qint32 aantal;
    // The persons' count with its noun, the start of DatabaseInhoud.
    QString personen;
    QString mappen;
    QString afgeleid;
};

inline void PrintTo(const AantalGeval& geval, std::ostream* os) { *os << geval.naam; }

class ExchangeAantal : public ::testing::TestWithParam<AantalGeval> {};

TEST_P(ExchangeAantal, KiestDeVormVanElkZelfstandigNaamwoord)
{
    const AantalGeval& g = GetParam();
    const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(g.taal));
    // Each of the three counts chooses on its own: the others stay at a
    // count that takes the plural in every language.
    EXPECT_TRUE(tabel.DatabaseInhoud(g.aantal, 5, 5).startsWith(g.personen + u", 5 "_s))
        << tabel.DatabaseInhoud(g.aantal, 5, 5).toStdString();
    EXPECT_TRUE(tabel.DatabaseInhoud(5, g.aantal, 5).contains(u", "_s + g.mappen + u" "_s))
        << tabel.DatabaseInhoud(5, g.aantal, 5).toStdString();
    EXPECT_TRUE(tabel.DatabaseInhoud(5, 5, g.aantal).endsWith(u" "_s + g.afgeleid + u"."_s))
        << tabel.DatabaseInhoud(5, 5, g.aantal).toStdString();
    // The selection's summary counts the same way.
    EXPECT_TRUE(tabel.SelectieAantallen(g.aantal, 5, 5).contains(g.personen + u", 5 "_s))
        << tabel.SelectieAantallen(g.aantal, 5, 5).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ExchangeAantal,
    ::testing::Values(
        AantalGeval{"En_Min1", "en", -1, u"-1 people"_s, u"-1 folders"_s, u"-1 derived charts"_s},
        AantalGeval{"En_0", "en", 0, u"0 people"_s, u"0 folders"_s, u"0 derived charts"_s},
        AantalGeval{"En_1", "en", 1, u"1 person"_s, u"1 folder"_s, u"1 derived chart"_s},
        AantalGeval{"En_2", "en", 2, u"2 people"_s, u"2 folders"_s, u"2 derived charts"_s},
        AantalGeval{"En_1000", "en", 1000, u"1000 people"_s, u"1000 folders"_s, u"1000 derived charts"_s},
        AantalGeval{"Nl_0", "nl", 0, u"0 personen"_s, u"0 mappen"_s, u"0 afgeleide horoscopen"_s},
        AantalGeval{"Nl_1", "nl", 1, u"1 persoon"_s, u"1 map"_s, u"1 afgeleide horoscoop"_s},
        AantalGeval{"Nl_2", "nl", 2, u"2 personen"_s, u"2 mappen"_s, u"2 afgeleide horoscopen"_s},
        AantalGeval{"De_0", "de", 0, u"0 Personen"_s, u"0 Ordner"_s, u"0 abgeleitete Horoskope"_s},
        AantalGeval{"De_1", "de", 1, u"1 Person"_s, u"1 Ordner"_s, u"1 abgeleitetes Horoskop"_s},
        AantalGeval{"De_2", "de", 2, u"2 Personen"_s, u"2 Ordner"_s, u"2 abgeleitete Horoskope"_s},
        AantalGeval{"Fr_Min1", "fr", -1, u"-1 personne"_s, u"-1 dossier"_s, u"-1 thème dérivé"_s},
        AantalGeval{"Fr_0", "fr", 0, u"0 personne"_s, u"0 dossier"_s, u"0 thème dérivé"_s},
        AantalGeval{"Fr_1", "fr", 1, u"1 personne"_s, u"1 dossier"_s, u"1 thème dérivé"_s},
        AantalGeval{"Fr_2", "fr", 2, u"2 personnes"_s, u"2 dossiers"_s, u"2 thèmes dérivés"_s},
        AantalGeval{"Fr_1000", "fr", 1000, u"1000 personnes"_s, u"1000 dossiers"_s, u"1000 thèmes dérivés"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

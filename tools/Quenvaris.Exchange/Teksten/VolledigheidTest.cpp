#include "Teksten/ExchangeTaal.h"
#include "Teksten/TekstenEn.h"
#include "Teksten/testhulp/ExchangeLeden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

// The walk over the members reaches every one of the 91, in the interface's
// order, so the reference files and the rule tests see every text.
TEST(ExchangeVolledigheid, DeLedenlijstDektElkLidInVolgorde)
{
    std::vector<std::string> namen;
    qsizetype letterlijk = 0;
    for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
        if (!namen.empty() && namen.back() == lid.naam)
            continue;
        EXPECT_EQ(std::count(namen.begin(), namen.end(), lid.naam), 0) << lid.naam << " comes back after others";
        namen.push_back(lid.naam);
        letterlijk += lid.letterlijk ? 1 : 0;
    }
    EXPECT_EQ(namen.size(), 94u);
    EXPECT_EQ(letterlijk, 70);
    ASSERT_FALSE(namen.empty());
    EXPECT_EQ(namen.front(), "TaalCode");
    EXPECT_EQ(namen.back(), "BestandOpenenKnop");
}

TEST(ExchangeVolledigheid, GeenTabelLaatEenVasteTekstLeeg)
{
    for (const IExchangeTeksten* tabel : ExchangeTaal::Alle()) {
        for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
            if (!lid.letterlijk)
                continue;
            const std::optional<QString> tekst = lid.tekst(*tabel);
            ASSERT_TRUE(tekst.has_value()) << lid.aanroep;
            EXPECT_FALSE(tekst->trimmed().isEmpty()) << tabel->TaalCode().toStdString() << " " << lid.aanroep;
        }
    }
}

// Texts that are rightly the same in every language: the program's name and
// the button that is "OK" everywhere.
const std::set<std::string> OveralGelijk{"VensterTitel()", "Kop()", "Ok()"};

TEST(ExchangeVolledigheid, AndereTalenAntwoordenNietInHetEngels)
{
    const TekstenEn engels;
    for (const char* code : {"nl", "de", "fr"}) {
        const IExchangeTeksten& tabel = ExchangeTaal::VoorCode(QString::fromLatin1(code));
        for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
            if (!lid.letterlijk)
                continue;
            const bool gelijk = lid.tekst(tabel) == lid.tekst(engels);
            if (OveralGelijk.count(lid.aanroep) > 0) {
                EXPECT_TRUE(gelijk) << code << " " << lid.aanroep << " is wrongly on the list of equal texts";
            } else {
                EXPECT_FALSE(gelijk) << code << " " << lid.aanroep << " is still English";
            }
        }
    }
}

// A member with arguments returns a text for each of them; only the two name
// lookups answer none, and only for none.
TEST(ExchangeVolledigheid, AlleenDeNaamOpzoekingenGevenGeen)
{
    for (const IExchangeTeksten* tabel : ExchangeTaal::Alle()) {
        for (const TestHulp::Lid& lid : TestHulp::ExchangeLeden()) {
            const bool geenVerwacht = lid.aanroep == "FormaatNaam(none)" || lid.aanroep == "HuizenSysteemNaam(none)";
            EXPECT_EQ(lid.tekst(*tabel).has_value(), !geenVerwacht)
                << tabel->TaalCode().toStdString() << " " << lid.aanroep;
        }
    }
}

} // namespace

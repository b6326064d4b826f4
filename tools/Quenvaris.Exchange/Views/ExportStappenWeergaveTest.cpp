/*
 * Drives the export steps in the loaded view and checks which parts are shown, usable and within
 * the window. The tests load the view with Laad, go to a step with NaarExportStap and then look
 * items up by name. Choices are made by a click or set on the view model; after setting them
 * directly a test calls Vernieuw before it looks at the items. Two suites run over tables of
 * cases, one for the formats and one for the parts of the zodx format.
 */
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include "exchange/HuizenSysteemKeuze.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Quenvaris::Exchange {
namespace {

using Test::HoofdWeergaveTest;
using Stap = HoofdViewModel::ExportStap;

// One format and the option blocks it should show. Both flags false means that neither the
// delimiter block nor the zodx block appears.
struct FormaatGeval {
    const char* naam;
    const char* sleutel;
    bool scheidingsteken;
    bool zodx;
};

class FormaatBlokken : public HoofdWeergaveTest, public ::testing::WithParamInterface<FormaatGeval> {};

// The format is chosen by a click on its item, as a user would.
TEST_P(FormaatBlokken, OnlyTheChosenFormatsOptionsShow)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    // The item is found by the row object it holds, not by its text, so the test does not depend
    // on the language. Without a match it stays null and the assert stops before the click.
    QQuickItem* item = nullptr;
    for (auto* keuze : ZoekAlle("FormaatKeuze"))
        if (keuze->property("rij").value<ExportKeuzeRij*>() == Formaat(QLatin1String(GetParam().sleutel)))
            item = keuze;
    ASSERT_NE(item, nullptr);
    Klik(item);

    EXPECT_EQ(hoofd->gekozenFormaat(), Formaat(QLatin1String(GetParam().sleutel)));
    EXPECT_TRUE(item->property("highlighted").toBool());
    EXPECT_TRUE(Zichtbaar(Zoek("BronBlok")));
    EXPECT_TRUE(Zichtbaar(Zoek("FormaatBlok")));
    EXPECT_EQ(Zichtbaar(Zoek("ScheidingstekenBlok")), GetParam().scheidingsteken);
    EXPECT_EQ(Zichtbaar(Zoek("ZodxBlok")), GetParam().zodx);
}

// The name ends up in the test's own name, where GoogleTest wants letters and digits, and each
// must be unique.
INSTANTIATE_TEST_SUITE_P(AlleFormaten, FormaatBlokken,
                         ::testing::Values(FormaatGeval {"Tekst", "tekst", true, false},
                                           FormaatGeval {"Zodx", "zodx", false, true},
                                           FormaatGeval {"Aaf", "aaf", false, false},
                                           FormaatGeval {"Quickchart", "quickchart", false, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

// The buttons in `kliks` are clicked in this order, starting from the state the step has once zodx
// is chosen. The flags are what must be visible after the last click.
struct DoelgroepGeval {
    const char* naam;
    std::vector<const char*> kliks;
    bool huizenSysteem;
    bool perSoort;
    bool perKaart;
};

class ZodxDelen : public HoofdWeergaveTest, public ::testing::WithParamInterface<DoelgroepGeval> {};

// The house system block must show exactly when the receiver is another program, so the last check
// holds the model to the same flag as the block.
TEST_P(ZodxDelen, TheHouseSystemPartsFollowTheReceiverAndTheGranularity)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    Vernieuw();
    for (const char* knop : GetParam().kliks)
        Klik(Zoek(knop));

    EXPECT_EQ(Zichtbaar(Zoek("HuizenSysteemBlok")), GetParam().huizenSysteem);
    EXPECT_EQ(Zichtbaar(Zoek("PerSoortBlok")), GetParam().perSoort);
    EXPECT_EQ(Zichtbaar(Zoek("PerKaartBlok")), GetParam().perKaart);
    EXPECT_EQ(hoofd->isAnderProgramma(), GetParam().huizenSysteem);
}

// The first case clicks nothing and so fixes the defaults. The second goes to another program,
// chooses per chart and goes back: the per-chart block must vanish with its parent choice.
INSTANTIATE_TEST_SUITE_P(
    AlleKeuzes, ZodxDelen,
    ::testing::Values(DoelgroepGeval {"AndereInstallatie", {}, false, false, false},
                      DoelgroepGeval {"TerugNaarAndereInstallatie",
                                      {"AnderProgrammaKeuze", "PerKaartKeuze", "AndereQuenvarisKeuze"}, false, false,
                                      false},
                      DoelgroepGeval {"EenSysteemVoorAlles", {"AnderProgrammaKeuze"}, true, false, false},
                      DoelgroepGeval {"PerKaartsoort", {"AnderProgrammaKeuze", "PerSoortKeuze"}, true, true, false},
                      DoelgroepGeval {"PerKaart", {"AnderProgrammaKeuze", "PerKaartKeuze"}, true, false, true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(HoofdWeergaveTest, AChartKindRowIsBoldAndItsListUsableExactlyWhileItDeviates)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    hoofd->setIsPerKaartsoort(true);
    Vernieuw();
    const auto rijen = ZoekAlle("KaartsoortRij");
    ASSERT_FALSE(rijen.empty());
    // The searches below are limited to this one row. The pointers are used again after the click,
    // so the row must survive the change of its own state.
    auto* rij = rijen.front();
    auto* naam = ZoekAlle("RegelNaam", rij).front();
    auto* systeem = ZoekAlle("RegelSysteem", rij).front();
    // The click toggles, so the row has to start without a deviation; otherwise the checks after
    // it would test the opposite.
    ASSERT_FALSE(rij->property("rij").value<HuizenSysteemRij*>()->wijktAf());
    EXPECT_FALSE(naam->property("font").value<QFont>().bold());
    EXPECT_FALSE(systeem->isEnabled());

    Klik(ZoekAlle("WijktAfVink", rij).front());
    EXPECT_TRUE(rij->property("rij").value<HuizenSysteemRij*>()->wijktAf());
    EXPECT_TRUE(naam->property("font").value<QFont>().bold());
    EXPECT_TRUE(systeem->isEnabled());
}

// Each label is compared with its own row, and the total is counted as well: the comparison alone
// would also pass if no delimiter were recommended.
TEST_F(HoofdWeergaveTest, OnlyTheRecommendedDelimiterSaysSo)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("tekst")));
    Vernieuw();
    const auto keuzes = ZoekAlle("ScheidingstekenKeuze");
    ASSERT_GE(keuzes.size(), 2u);
    int aanbevolen = 0;
    for (auto* keuze : keuzes) {
        const bool isAanbevolen = keuze->property("rij").value<ScheidingstekenKeuze*>()->isAanbevolen();
        EXPECT_EQ(Zichtbaar(ZoekAlle("AanbevolenLabel", keuze).front()), isAanbevolen);
        aanbevolen += isAanbevolen ? 1 : 0;
    }
    EXPECT_EQ(aanbevolen, 1);
}

TEST_F(HoofdWeergaveTest, TheDoneStepShowsTheReportOnlyWhenThereIsOne)
{
    // This export succeeds at once without making a report, so the done step is reached with an
    // empty one.
    hoofd->ExportUitvoerder = [] { return Wizard::Taak<bool>::Klaar(true); };
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::Uitvoeren);
    ASSERT_TRUE(hoofd->isExportUitvoeren());
    ASSERT_TRUE(hoofd->exportVerslag().isEmpty());
    EXPECT_TRUE(Zichtbaar(Zoek("StapUitvoeren")));
    EXPECT_FALSE(Zichtbaar(Zoek("VerslagPaneel")));
    EXPECT_TRUE(Zichtbaar(Zoek("VolgendeKnop")));

    // The second export makes a report before it finishes. The test goes one step back first, so
    // that moving to the last step runs the export again.
    hoofd->ExportUitvoerder = [this] {
        hoofd->ToonVerslag(QStringLiteral("/tmp/uit.aaf"), {}, {});
        return Wizard::Taak<bool>::Klaar(true);
    };
    hoofd->exportVorigeCommand()->voerUit();
    NaarExportStap(Stap::Uitvoeren);
    ASSERT_FALSE(hoofd->exportVerslag().isEmpty());
    EXPECT_TRUE(Zichtbaar(Zoek("VerslagPaneel")));
    // A text item keeps line ends as paragraph breaks: "\r\n" reads back as "\n".
    EXPECT_EQ(Zoek("Verslag")->property("text").toString(),
              QString(hoofd->exportVerslag()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The tallest step at the smallest window: the header, the footer and the
// wait panel stay in the window and the step scrolls between them.
TEST_F(HoofdWeergaveTest, AtTheMinimumSizeTheStepsScrollBetweenHeaderAndFooter)
{
    // The task is left open on purpose: the export stays busy, and the wait panel in sight, until
    // the test completes it at the end.
    Wizard::Taak<bool> uitvoering;
    hoofd->ExportUitvoerder = [&] { return uitvoering; };
    ASSERT_NE(Laad(QSize(720, 560)), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    hoofd->setIsPerKaart(true);
    Vernieuw();

    const QRectF venster(0, 0, 720, 560);
    // Gives an item's rectangle in scene coordinates, so that items with different parents can be
    // compared with each other and with the window.
    auto rechthoek = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    auto* stap = Zoek("StapBronFormaat");
    // The content must be taller than the step, or the checks on header and footer would pass
    // without any scrolling being needed.
    EXPECT_GT(stap->property("contentHeight").toReal(), stap->height()) << "the step scrolls";
    EXPECT_TRUE(venster.contains(rechthoek(Zoek("Kopbalk"))));
    EXPECT_TRUE(venster.contains(rechthoek(Zoek("VolgendeKnop"))));
    EXPECT_LE(rechthoek(stap).bottom(), rechthoek(Zoek("Voetbalk")).top());
    EXPECT_GE(rechthoek(stap).top(), rechthoek(Zoek("Kopbalk")).bottom());

    NaarExportStap(Stap::Selectie);
    hoofd->setEenSelectieGekozen(true);
    Vernieuw();
    auto* selectie = Zoek("SelectieScroll");
    EXPECT_TRUE(venster.contains(rechthoek(Zoek("AantallenPaneel")))) << "the counts stay in view";
    EXPECT_LE(rechthoek(selectie).bottom(), rechthoek(Zoek("AantallenPaneel")).top());

    hoofd->setAllesExporteren(true);
    // This click starts the export with the open task, so the view is measured while it is busy.
    Klik(Zoek("VolgendeKnop"));
    ASSERT_TRUE(hoofd->isExportBezig());
    hoofd->setSluitenTegengehouden(true);
    Vernieuw();
    EXPECT_TRUE(venster.contains(rechthoek(Zoek("WachtPaneel"))));
    EXPECT_TRUE(venster.contains(rechthoek(Zoek("Kopbalk"))));
    EXPECT_LE(rechthoek(Zoek("Inhoud")).bottom(), rechthoek(Zoek("WachtPaneel")).top());
    // Completes the export before the local task goes out of scope, and waits for the view model
    // to settle.
    uitvoering.Zet(false);
    WachtOpEinde();
}

// The per-chart house systems of a selection with thousands of charts: the
// list makes the rows in sight and reuses them while it scrolls, and a click
// in a row is that chart's choice.
class VeleKaarten : public HoofdWeergaveTest {
protected:
    void VulAan() override
    {
        // Number 7 becomes "Persoon0007": four digits padded with zeros keep the names unique and
        // in number order.
        for (int i = 0; i < 600; ++i)
            bouwer.VoegPersoonMetRadixToe(QStringLiteral("Persoon%1").arg(i, 4, 10, QLatin1Char('0')),
                                          QStringLiteral("Veel"));
    }
};

TEST_F(VeleKaarten, ThePerChartListMakesOnlyTheRowsInSight)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(Stap::BronFormaat);
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    hoofd->setIsPerKaart(true);
    // The charts are loaded in the background. Without this wait the count below could be taken
    // from a list that is still filling.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hoofd->huizenSysteemKaartenLaden(); }, 20000));
    Vernieuw();
    auto* kaarten = hoofd->huizenSysteemKaarten();
    ASSERT_GE(kaarten->aantal(), 600);
    auto rijen = ZoekAlle("KaartRij");
    ASSERT_FALSE(rijen.empty());
    // The limit of 60 lies far below the 600 charts, so a list that made a row for each chart
    // would fail here.
    EXPECT_LT(rijen.size(), 60u);

    auto* rij = rijen.front();
    BrengInBeeld(rij);
    // The chart is remembered by its index, because the checks below ask the model and a row item
    // can serve another chart after scrolling.
    const int index = rij->property("index").toInt();
    Klik(ZoekAlle("WijktAfVink", rij).front());
    EXPECT_TRUE(kaarten->WijktAf(index));
    EXPECT_TRUE(ZoekAlle("RegelSysteem", rij).front()->isEnabled());
    // Follows the click through to the choice the export uses: the clicked chart's key must be in
    // the per-chart set.
    const auto keuze = hoofd->BouwHuizenSysteemKeuze();
    ASSERT_NE(keuze->PerKaart, nullptr);
    EXPECT_TRUE(keuze->PerKaart->contains(kaarten->Sleutel(index)));

    // positionViewAtEnd is a method of the QML list, so it is called by name on the inner list
    // item.
    QMetaObject::invokeMethod(Zoek("PerKaartLijst")->property("lijst").value<QQuickItem*>(), "positionViewAtEnd");
    Vernieuw();
    rijen = ZoekAlle("KaartRij");
    EXPECT_LT(rijen.size(), 60u);
    // Hidden rows are passed over, since a row kept for reuse may still exist. The visible last
    // row must carry the last chart's index and name, which shows that it was filled with the
    // right data.
    EXPECT_TRUE(std::any_of(rijen.begin(), rijen.end(), [&](QQuickItem* r) {
        return r->isVisible() && r->property("index").toInt() == kaarten->aantal() - 1
            && r->property("naam").toString() == kaarten->Weergave(kaarten->aantal() - 1);
    }));
}

} // namespace
} // namespace Quenvaris::Exchange

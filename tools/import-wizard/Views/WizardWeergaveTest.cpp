/*
 * Loads the wizard's QML view into a test window and checks what a user would meet: the right page
 * per step, what stays usable during work, theme colours and error texts. Most tests take a wizard
 * from the fixture, bring it into the wanted state, load the view and then find elements by object
 * name. Two parameterised suites run the same body over tables of steps. Tests that switch the
 * application palette change state of the whole process, so they end by putting the old palette
 * back.
 */
#include "Views/WizardWeergave.h"

#include "ViewModels/Kit/Opdracht.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/StapToestand.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WeergaveVoorTests.h"

#include "planning/ImportOpties.h"
#include "testsupport/SpoorOpvanger.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Wizard;
using Wizard::Test::WizardWeergaveTest;

namespace {

// Ties a step to the object name of its page; naam becomes part of the test's name.
struct StapGeval {
    const char* naam;
    WizardStap stap;
    const char* pagina;
};

// Serves twice: as the source of the test parameters, and inside each test as the list of pages to
// look at. A page without a row here could be visible at the wrong step without the test noticing.
const StapGeval StapGevallen[] = {
    {"Programma", WizardStap::Programma, "ProgrammaPagina"},
    {"Bron", WizardStap::Bron, "BronPagina"},
    {"Toewijzing", WizardStap::Toewijzing, "ToewijzingPagina"},
    {"Analyse", WizardStap::Analyse, "AnalysePagina"},
    {"Pincodes", WizardStap::Pincodes, "PincodesPagina"},
    {"Vragensteller", WizardStap::Vragensteller, "VragenstellerPagina"},
    {"Doel", WizardStap::Doel, "DoelPagina"},
    {"Uitvoeren", WizardStap::Uitvoeren, "UitvoerenPagina"},
};

// Geen stands for the wizard at rest, for which the test starts no operation.
struct BezigGeval {
    const char* naam;
    WizardBezigheid soort;
};

const BezigGeval BezigGevallen[] = {
    {"Rustig", WizardBezigheid::Geen},     {"Lezen", WizardBezigheid::Lezen},
    {"Verkennen", WizardBezigheid::Verkennen}, {"Voorvertonen", WizardBezigheid::Voorvertonen},
    {"Plannen", WizardBezigheid::Plannen}, {"Schrijven", WizardBezigheid::Schrijven},
    {"Opslaan", WizardBezigheid::Opslaan},
};

class WizardWeergavePerStap : public WizardWeergaveTest,
                              public ::testing::WithParamInterface<std::tuple<StapGeval, BezigGeval>> {};

TEST_P(WizardWeergavePerStap, ShowsExactlyTheStepsPageWithoutWarnings)
{
    const auto& [geval, bezig] = GetParam();
    auto* wizard = &NieuweWizard();
    wizard->ZetStap(geval.stap);
    // Declared outside the branch so that the handle lives until the test ends; inside it, the
    // handle would be gone before the view is loaded and checked.
    std::unique_ptr<WizardViewModel::Bewerking> bewerking;
    if (bezig.soort != WizardBezigheid::Geen)
        bewerking = wizard->StartBewerking(bezig.soort);
    ASSERT_NE(Laad(*wizard), nullptr);

    // Collecting the visible pages before comparing means a failure prints which pages were
    // showing. The comparison demands one page and the right one, so both an extra page and an
    // empty view fail.
    QStringList zichtbaar;
    for (const auto& ander : StapGevallen) {
        auto* pagina = Zoek(ander.pagina);
        ASSERT_NE(pagina, nullptr) << ander.pagina;
        if (pagina->isVisible())
            zichtbaar.append(QString::fromLatin1(ander.pagina));
    }
    EXPECT_EQ(zichtbaar, QStringList {QString::fromLatin1(geval.pagina)});
    EXPECT_EQ(Zoek("BezigVoet")->isVisible(), bezig.soort != WizardBezigheid::Geen);
}

// Eight steps times seven kinds of activity give 56 tests. The two names are joined without a
// separator, as in BronLezen, because a test name may hold letters, digits and underscores but no
// spaces.
INSTANTIATE_TEST_SUITE_P(AlleStappen, WizardWeergavePerStap,
                         ::testing::Combine(::testing::ValuesIn(StapGevallen), ::testing::ValuesIn(BezigGevallen)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).naam) + std::get<1>(info.param).naam;
                         });

TEST_F(WizardWeergaveTest, EveryFileOfTheModuleCompilesWithoutWarnings)
{
    const QDir map(QStringLiteral(":/Quenvaris/Wizard"));
    const auto bestanden = map.entryList({QStringLiteral("*.qml")}, QDir::Files);
    // A wrong resource folder would give an empty list, and the loop below would then pass without
    // testing anything. The bound is a minimum, so files can be added freely; it counts the two
    // singletons that the loop skips.
    ASSERT_GE(bestanden.size(), 25);
    for (const auto& bestand : bestanden) {
        // The theme and its palette are singletons: no component can be made
        // of them, and the view uses them on every page.
        if (bestand == QStringLiteral("Thema.qml") || bestand == QStringLiteral("ThemaPalet.qml"))
            continue;
        // This compiles the file without creating an object from it, so required properties need
        // no values and bindings are not evaluated. A qrc address is local, which lets the test
        // ask for readiness at once.
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Quenvaris/Wizard/") + bestand));
        EXPECT_TRUE(component.isReady()) << bestand.toStdString() << ": " << component.errorString().toStdString();
    }
}

TEST_F(WizardWeergaveTest, WhileASourceIsReadOnlyTheFooterCanBeUsed)
{
    auto* wizard = &NieuweWizard();
    wizard->ZetStap(WizardStap::Bron);
    auto bewerking = wizard->StartBewerking(WizardBezigheid::Lezen);
    ASSERT_NE(Laad(*wizard), nullptr);

    EXPECT_FALSE(Zoek("PaginaGebied")->isEnabled());
    // The rest of the page area is disabled during reading, so this button has to work from
    // outside it.
    auto* annuleer = Zoek("AnnuleerKnop");
    ASSERT_TRUE(annuleer->isVisible());
    ASSERT_TRUE(annuleer->isEnabled());
    // Emits the signal directly, without a mouse event. That would work on a hidden or disabled
    // button too, which is why both states are asserted first.
    QMetaObject::invokeMethod(annuleer, "clicked");
    // Cancelling is a request: the click marks the token of the running operation, and the handle
    // held by this test still exists afterwards.
    EXPECT_TRUE(bewerking->Token().IsAangevraagd());
}

TEST_F(WizardWeergaveTest, APlanOnTheAnalysisStepLeavesThePageEnabled)
{
    auto* wizard = &NieuweWizard();
    wizard->ZetStap(WizardStap::Analyse);
    auto bewerking = wizard->StartBewerking(WizardBezigheid::Plannen);
    ASSERT_NE(Laad(*wizard), nullptr);

    // Unlike reading a source, planning on this step leaves the page area usable while the footer
    // still reports the work.
    EXPECT_TRUE(Zoek("PaginaGebied")->isEnabled());
    EXPECT_TRUE(Zoek("BezigVoet")->isVisible());
}

TEST_F(WizardWeergaveTest, NamedElementsAreThere)
{
    auto* wizard = &NieuweWizard();
    ASSERT_NE(Laad(*wizard), nullptr);
    // The test sets no step and asks for no visibility: it fails when a name that others look up
    // has disappeared from the view.
    EXPECT_NE(Zoek("ZodxInformatieKnop"), nullptr);
    EXPECT_NE(Zoek("BoomScroll"), nullptr);
}

// The source's path comes from Browse: its box shows it like the page does
// and takes no typing.
TEST_F(WizardWeergaveTest, TheSourcePathBoxIsPlainlyReadOnly)
{
    auto* wizard = &NieuweWizard();
    wizard->ZetStap(WizardStap::Bron);
    ASSERT_NE(Laad(*wizard), nullptr);
    auto* pad = Zoek("BronPad");
    ASSERT_NE(pad, nullptr);
    // The background and the palette are reached as named properties. A missing property, or one
    // of another type, gives null here, so each is asserted before use.
    auto* achtergrond = pad->property("background").value<QQuickItem*>();
    ASSERT_NE(achtergrond, nullptr);
    auto* palet = pad->property("palette").value<QObject*>();
    ASSERT_NE(palet, nullptr);

    EXPECT_TRUE(pad->property("readOnly").toBool());
    // The expected colours come from the box's own palette, so this holds in a light and in a dark
    // theme. The second comparison excludes a palette in which window and base are equal, where
    // the first would prove nothing about a read-only look.
    EXPECT_EQ(achtergrond->property("color").value<QColor>(), palet->property("window").value<QColor>());
    EXPECT_NE(achtergrond->property("color").value<QColor>(), palet->property("base").value<QColor>());

    // The box gets the focus first, so that the key is aimed at it; otherwise an empty text would
    // say little. No source has been chosen, so the text starts out empty.
    pad->forceActiveFocus();
    QTest::keyClick(&m_venster, Qt::Key_X);
    EXPECT_TRUE(pad->property("text").toString().isEmpty());
}

TEST_F(WizardWeergaveTest, AWizardWithoutLinkOpenerGetsOneOfTheView)
{
    auto* wizard = &NieuweWizard();
    ASSERT_EQ(wizard->LinkOpener, nullptr);
    auto* view = Laad(*wizard);
    ASSERT_NE(view, nullptr);
    // A copy of the shared pointer, not just an address: it keeps the first opener alive, so a
    // second one cannot turn up at the same address and look equal.
    const auto eerste = wizard->LinkOpener;
    EXPECT_NE(eerste, nullptr);

    auto* tweede = &NieuweWizard();
    // Replaces the wizard in a view that is already loaded. The newcomer has to get an opener of
    // its own rather than share the first.
    view->setProperty("wizard", QVariant::fromValue(tweede));
    EXPECT_NE(tweede->LinkOpener, nullptr);
    EXPECT_NE(tweede->LinkOpener, eerste);

    // Going back to a wizard that already has an opener must leave that opener in place.
    view->setProperty("wizard", QVariant::fromValue(wizard));
    EXPECT_EQ(wizard->LinkOpener, eerste);
}

TEST_F(WizardWeergaveTest, ThemeColoursFollowThePaletteAtRunTime)
{
    QQmlComponent component(&m_engine);
    // The address gives the inline text a place to resolve from; no such file needs to exist. The
    // two properties are bindings, so they show whether the theme's colours announce their
    // changes.
    component.setData("import QtQuick\nimport \"qrc:/Quenvaris/Wizard\"\n"
                      "QtObject { property color fout: Thema.foutKleur; property color rand: Thema.paneelRand }",
                      QUrl(QStringLiteral("qrc:/Quenvaris/Wizard/ThemaProef.qml")));
    std::unique_ptr<QObject> proef(component.create());
    ASSERT_NE(proef, nullptr) << component.errorString().toStdString();

    const QPalette oud = QGuiApplication::palette();
    QPalette licht = oud;
    licht.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    QGuiApplication::setPalette(licht);
    // Lets work queued by the palette change run before the colours are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(proef->property("fout").value<QColor>(), QColor(0xB3, 0x26, 0x1E));
    EXPECT_EQ(proef->property("rand").value<QColor>(), QColor(0xDD, 0xDD, 0xE3));

    QPalette donker = oud;
    donker.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    QGuiApplication::setPalette(donker);
    QCoreApplication::processEvents();
    EXPECT_EQ(proef->property("fout").value<QColor>(), QColor(0xF2, 0xB8, 0xB5));
    EXPECT_EQ(proef->property("rand").value<QColor>(), QColor(0x3F, 0x3F, 0x46));

    // The checks since the first switch are EXPECTs, so a failed one still reaches this restore
    // and the next test starts with the old palette.
    QGuiApplication::setPalette(oud);
    QCoreApplication::processEvents();
}

// Reads one role, such as "windowText", from an item's palette. Without a palette or an active
// group it returns an invalid colour, which equals none of the expected ones, so the caller's
// comparison fails instead of crashing.
QColor PaletKleur(QObject* item, const char* rol)
{
    // The active group: a disabled control reads its disabled colours.
    auto* palet = item->property("palette").value<QObject*>();
    auto* groep = palet ? palet->property("active").value<QObject*>() : nullptr;
    return groep ? groep->property(rol).value<QColor>() : QColor();
}

// The controls take the theme's palette, so a dark theme gives dark controls
// with light text, and a switch back gives the light set again in full.
TEST_F(WizardWeergaveTest, TheControlsFollowTheThemesPaletteAtRunTime)
{
    auto* wizard = &NieuweWizard();
    wizard->ZetStap(WizardStap::Toewijzing);
    const QPalette oud = QGuiApplication::palette();
    QPalette licht = oud;
    licht.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    // The light palette is set before the view is loaded, so the first check does not depend on
    // the theme of the machine that runs the test.
    QGuiApplication::setPalette(licht);
    ASSERT_NE(Laad(*wizard), nullptr);
    auto* knop = Zoek("VooruitKnop");
    ASSERT_NE(knop, nullptr);
    const auto radios = ZoekAlle("ScheidingstekenKeuze");
    ASSERT_FALSE(radios.empty());

    struct Verwacht {
        const char* rol;
        QColor licht;
        QColor donker;
    };
    // These are the theme's colours, not the application's. The light application palette has
    // window #F0F0F0 while #EFEFF2 is expected here, so a control that simply took over the
    // application palette would fail.
    const Verwacht verwacht[] = {
        {"window", QColor(0xEF, 0xEF, 0xF2), QColor(0x20, 0x20, 0x24)},
        {"base", QColor(0xFF, 0xFF, 0xFF), QColor(0x34, 0x34, 0x3A)},
        {"windowText", QColor(0x1C, 0x1B, 0x1F), QColor(0xE6, 0xE6, 0xEA)},
        {"mid", QColor(0x85, 0x85, 0x8D), QColor(0x6A, 0x6A, 0x73)},
    };
    // Compares three items, the view itself, a button and the first radio button, on four roles,
    // which makes twelve comparisons per call. The message names item, role and variant, since a
    // bare pair of colours would not tell which one failed.
    const auto controleer = [&](bool donker) {
        for (QObject* item : {static_cast<QObject*>(m_view.get()), static_cast<QObject*>(knop),
                              static_cast<QObject*>(radios.front())})
            for (const auto& v : verwacht)
                EXPECT_EQ(PaletKleur(item, v.rol), donker ? v.donker : v.licht)
                    << item->objectName().toStdString() << " " << v.rol << (donker ? " donker" : " licht");
    };
    controleer(false);

    QPalette donker = oud;
    donker.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    QGuiApplication::setPalette(donker);
    QCoreApplication::processEvents();
    controleer(true);

    // The way back is tested as well: a role that is written for dark but not for light would keep
    // its dark colour here.
    QGuiApplication::setPalette(licht);
    QCoreApplication::processEvents();
    controleer(false);
    QGuiApplication::setPalette(oud);
    QCoreApplication::processEvents();
}

// Another window's view takes the same palette with one line, and its
// controls follow a switch of the variant.
TEST_F(WizardWeergaveTest, AnotherViewTakesTheThemesPaletteWithOneLine)
{
    QQmlComponent component(&m_engine);
    // The address lies outside the module's folder, so the theme is not found through the implicit
    // import of the own folder and has to come from the explicit one. The palette is set on the
    // Item and read from the ComboBox inside it, which shows that it is passed down.
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport \"qrc:/Quenvaris/Wizard\"\n"
                      "Item { palette: ThemaPalet.palet\n  ComboBox { objectName: \"keuze\" } }",
                      QUrl(QStringLiteral("qrc:/Proef/AndereWeergave.qml")));
    const QPalette oud = QGuiApplication::palette();
    QPalette donker = oud;
    donker.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    // Starts dark, so the child's colours are checked both as they are at creation and after a
    // switch.
    QGuiApplication::setPalette(donker);
    QCoreApplication::processEvents();
    std::unique_ptr<QObject> weergave(component.create());
    ASSERT_NE(weergave, nullptr) << component.errorString().toStdString();
    auto* keuze = weergave->findChild<QObject*>(QStringLiteral("keuze"));
    ASSERT_NE(keuze, nullptr);
    EXPECT_EQ(PaletKleur(keuze, "base"), QColor(0x34, 0x34, 0x3A));

    QPalette licht = oud;
    licht.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    QGuiApplication::setPalette(licht);
    QCoreApplication::processEvents();
    EXPECT_EQ(PaletKleur(keuze, "base"), QColor(0xFF, 0xFF, 0xFF));
    QGuiApplication::setPalette(oud);
    QCoreApplication::processEvents();
}

} // namespace

namespace {

// Because it never returns, a lambda declared to give a Taak can consist of this call alone,
// without a return statement.
[[noreturn]] void Werp()
{
    throw std::runtime_error("kapot");
}

// One row per failing step. The function runs after the view is loaded, so the page is already
// there when the error arises.
struct FoutGeval {
    const char* naam;
    WizardStap stap;
    const char* pagina;
    // Makes one seam behind the page fail, and acts as the page would.
    std::function<void(WizardViewModel&)> faal;
};

const FoutGeval FoutGevallen[] = {
    {"Programma", WizardStap::Programma, "ProgrammaPagina",
     [](WizardViewModel& w) {
         // The throwing handler runs while the property's change signal is being emitted, so the
         // exception surfaces in the middle of the assignment on the next line. Setting the
         // property by name takes the meta-object route.
         QObject::connect(w.programma(), &ProgrammaStap::gekozenProgrammaChanged, w.programma(), [] { Werp(); });
         w.programma()->setProperty("gekozenProgramma", QStringLiteral("onbekend"));
     }},
    {"Bron", WizardStap::Bron, "BronPagina",
     [](WizardViewModel& w) {
         // Throws during the call itself, before any task exists. The failure therefore has to be
         // caught around the call, not just in the result of a task.
         w.bron()->BladerenAsync = []() -> Taak<Niets> { Werp(); };
         w.bladerenCommand()->voerUit();
     }},
    {"Toewijzing", WizardStap::Toewijzing, "ToewijzingPagina",
     [](WizardViewModel& w) {
         QObject::connect(w.toewijzing(), &ToewijzingStap::tekstHeeftKopregelChanged, w.toewijzing(),
                          [] { Werp(); });
         w.toewijzing()->setProperty("tekstHeeftKopregel", true);
     }},
    {"Analyse", WizardStap::Analyse, "AnalysePagina",
     [](WizardViewModel& w) {
         // Replanning is replaced by a task that is already finished, so the handler connected
         // below is what fails.
         w.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
         QObject::connect(w.analyse(), &AnalyseStap::neemAfgeleideMeeChanged, w.analyse(), [] { Werp(); });
         w.analyse()->setProperty("neemAfgeleideMee", false);
     }},
    {"Pincodes", WizardStap::Pincodes, "PincodesPagina",
     [](WizardViewModel& w) {
         // This seam is a plain function without a task, and it is reached through the command for
         // going forward.
         w.pincodes()->NeemPincodesOpInPlan = [] { Werp(); };
         w.vooruitCommand()->voerUit();
     }},
    {"Vragensteller", WizardStap::Vragensteller, "VragenstellerPagina",
     [](WizardViewModel& w) {
         w.vragensteller()->AllesVoorgesteldAsync = []() -> Taak<Niets> { Werp(); };
         w.vragenstellerAllesVoorgesteldCommand()->voerUit();
     }},
    {"Uitvoeren", WizardStap::Uitvoeren, "UitvoerenPagina",
     [](WizardViewModel& w) {
         w.uitvoeren()->RapportOpslaanAsync = []() -> Taak<Niets> { Werp(); };
         w.rapportOpslaanCommand()->voerUit();
     }},
};

class WizardWeergaveFout : public WizardWeergaveTest, public ::testing::WithParamInterface<FoutGeval> {};

} // namespace

// A failure behind a page shows on that page, where the user looks, and is
// gone once the user has moved on.
TEST_P(WizardWeergaveFout, DePaginaToontDeFoutVanHaarStap)
{
    const auto& geval = GetParam();
    // In place before the wizard is made, so that it can record the failure; the message must turn
    // up here as well as on the page.
    Kern::Test::SpoorOpvanger spoor;
    auto& wizard = NieuweWizard();
    wizard.ZetStap(geval.stap);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* pagina = Zoek(geval.pagina);
    ASSERT_NE(pagina, nullptr);

    geval.faal(wizard);
    // Keeps the event loop running for at most five seconds, since the error text may arrive
    // through queued work.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard.StapObject(geval.stap)->foutTekst().isEmpty(); }, 5000));
    // Grabbing the window renders a frame, so layout is up to date before visibility and height
    // are read.
    m_venster.grabWindow();
    QQuickItem* getoond = nullptr;
    // More than one item can carry this name. The one that counts is visible and lies inside the
    // page of this step; an error shown elsewhere does not satisfy the test.
    for (auto* item : ZoekAlle("StapFout"))
        if (item->isVisible() && pagina->isAncestorOf(item))
            getoond = item;
    ASSERT_NE(getoond, nullptr) << "no error text on the page";
    EXPECT_EQ(getoond->property("text").toString(), QStringLiteral("kapot"));
    // An item can be visible and still have no height, in which case the user would see nothing.
    EXPECT_GT(getoond->height(), 0);
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("kapot")));

    // Leaves the step and comes back: Bron goes by way of Programma, and Programma itself by way
    // of Bron. Without the return the text would be invisible merely because its page is, and the
    // test would not show that the error was cleared.
    wizard.ZetStap(geval.stap == WizardStap::Programma ? WizardStap::Bron : WizardStap::Programma);
    wizard.ZetStap(geval.stap);
    m_venster.grabWindow();
    EXPECT_FALSE(getoond->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ElkePagina, WizardWeergaveFout, ::testing::ValuesIn(FoutGevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

// Choosing "under one new folder" and then "keep the folder tree" again plans
// with the tree: the page writes both flags.
TEST_F(WizardWeergaveTest, DeMappenstructuurVolgtDeLaatsteKeuze)
{
    auto& wizard = NieuweWizard();
    int plannen = 0;
    // Stands in for the real planning: it counts the calls and reports success at once.
    wizard.analyse()->HerberekenPlanKernAsync = [&] {
        ++plannen;
        return Taak<Niets>::Klaar({});
    };
    auto opruiming = std::make_shared<Wizard::Test::Opruiming>();
    wizard.ZetInhoud(std::make_shared<Wizard::Test::NepInhoud>(opruiming));
    // After this call the source must count as one with folders. The assertion stops the test here
    // if it does not, instead of letting it fail later on a choice that is not shown.
    wizard.bron()->ZetTekstSamenvatting(3, 2);
    ASSERT_TRUE(wizard.bron()->bronHeeftMappen());
    wizard.ZetStap(WizardStap::Analyse);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* boom = Zoek("BoomOvernemenKeuze");
    auto* onder = Zoek("OnderEenNieuweMapKeuze");
    ASSERT_TRUE(boom && onder);
    ASSERT_TRUE(boom->isVisible());

    Klik(onder);
    EXPECT_EQ(wizard.analyse()->BouwOpties().Structuur, Kern::MapStructuur::OnderEenNieuweMap);
    // The order matters: the flag for a new folder is now true. If the page wrote just the flag of
    // the choice that was clicked, this one would stay set and the options would still ask for a
    // new folder.
    Klik(boom);
    EXPECT_TRUE(boom->property("checked").toBool());
    EXPECT_EQ(wizard.analyse()->BouwOpties().Structuur, Kern::MapStructuur::BoomOvernemen);
    EXPECT_FALSE(wizard.analyse()->onderEenNieuweMap());
    // A lower bound, because how many plans two clicks lead to is not what is tested.
    EXPECT_GT(plannen, 0);
}

/*
 * Tests the main window's view against a real HoofdViewModel: first that its QML is in the
 * resources and compiles, then what it shows as the view model changes. The fixture's Laad() puts
 * up the view, Zoek() finds an item by name, and Klik() and Beweeg() act as the pointer. The tests
 * change the view model directly or through such a click, and compare the items' visibility, texts
 * and enabled state with it. Vernieuw() usually stands between a direct change and the checks on
 * the view.
 */
#include "Views/HoofdWeergave.h"
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Teksten/ExchangeTaal.h"
#include "basis/Fouten.h"
#include "testsupport/SpoorOpvanger.h"

#include <functional>

namespace Quenvaris::Exchange {
namespace {

using Test::HoofdWeergaveTest;

// The view lives in a static library's resources: the program finds it only
// when the library's resource objects are linked in.
TEST(HoofdWeergave, LigtInDeBronnen)
{
    // QFile doesn't read qrc: addresses, so the test puts a colon before the URL's path, which
    // gives :/Quenvaris/Exchange/HoofdWeergave.qml.
    const QUrl adres = HoofdWeergaveAdres();
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + adres.path())) << adres.toString().toStdString();
}

TEST_F(HoofdWeergaveTest, EveryFileOfTheModuleCompilesWithoutWarnings)
{
    const QDir map(QStringLiteral(":/Quenvaris/Exchange"));
    const auto bestanden = map.entryList({QStringLiteral("*.qml")}, QDir::Files);
    // Without a lower bound an empty listing would let the loop below pass without compiling
    // anything. Removing views until fewer than 20 are left means lowering this number.
    ASSERT_GE(bestanden.size(), 20);
    for (const auto& bestand : bestanden) {
        // Only compiles the file and creates no object, so required properties needn't be given
        // here. The file's name is in the failure text because one test covers them all.
        QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Quenvaris/Exchange/") + bestand));
        EXPECT_TRUE(component.isReady()) << bestand.toStdString() << ": " << component.errorString().toStdString();
    }
}

TEST_F(HoofdWeergaveTest, AtStartItShowsTheStartScreenOnly)
{
    ASSERT_NE(Laad(), nullptr);
    EXPECT_TRUE(Zichtbaar(Zoek("StartScherm")));
    EXPECT_FALSE(Zichtbaar(Zoek("ExportScherm")));
    EXPECT_FALSE(Zichtbaar(Zoek("ImportScherm")));
    EXPECT_TRUE(Zichtbaar(Zoek("TitelRichting")));
    // The expected title comes from the English texts, so this also holds the fixture to English
    // as its starting language.
    EXPECT_EQ(Zoek("TitelRichting")->property("text").toString(), Quenvaris::Exchange::Test::Engels().Kop());
    EXPECT_FALSE(Zichtbaar(Zoek("VorigeKnop")));
    EXPECT_FALSE(Zichtbaar(Zoek("VolgendeKnop")));
    EXPECT_FALSE(Zichtbaar(Zoek("WachtPaneel")));
}

// The first frame waits for the start screen only: the export's steps come
// after it, or at once when the export is chosen before any frame.
TEST_F(HoofdWeergaveTest, TheExportStepsAreMadeAfterTheFirstFrameOrWhenChosen)
{
    // Creates the view without Laad(), outside a window, so that no frame is ever drawn. Both
    // properties are passed at creation because the view requires them. The lambda returns a
    // value, which rules out ASSERT inside it; the caller therefore checks for null. The caller
    // also owns the item, which outlives the component it was made from.
    const auto maak = [this] {
        QQmlComponent component(&m_engine, HoofdWeergaveAdres());
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(hoofd.get())},
             {QStringLiteral("venster"), QVariant::fromValue(static_cast<QObject*>(&venster))}}));
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        return std::unique_ptr<QQuickItem>(item);
    };
    // Searches this view by object name and gives null as long as the step hasn't been made.
    const auto stap = [](const std::unique_ptr<QQuickItem>& view) {
        return view->findChild<QQuickItem*>(QStringLiteral("StapBronFormaat"));
    };
    {
        // Never shown, so no frame.
        auto view = maak();
        ASSERT_NE(view, nullptr);
        // Handles pending events first, so that a null afterwards shows the steps wait for a frame
        // and not merely for the event loop.
        QCoreApplication::processEvents();
        EXPECT_EQ(stap(view), nullptr);
        hoofd->KiesExporteren();
        ASSERT_NE(stap(view), nullptr) << "chosen before the first frame";
        EXPECT_TRUE(stap(view)->isVisible());
        // Both halves of the test share one view model. Going back here lets the view that Laad()
        // makes next begin at the start screen, not in the export.
        hoofd->Terug();
    }
    ASSERT_NE(Laad(), nullptr);
    // Keeps handling events for at most 5000 ms and stops as soon as the step exists; how soon
    // that happens after the frame isn't fixed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zoek("StapBronFormaat") != nullptr; }, 5000))
        << "made after the first frame, while the start screen shows";
    EXPECT_TRUE(Zichtbaar(Zoek("StartScherm")));
    EXPECT_FALSE(Zichtbaar(Zoek("StapBronFormaat")));
}

// One way through the view model and what must be on show after it. `voetknoppen` holds for the
// previous and next buttons together: true in the export, false at the start and in the import.
struct SchermGeval {
    const char* naam;
    std::function<void(HoofdViewModel&)> kies;
    const char* scherm;
    const char* titel;
    bool voetknoppen;
};

class HoofdWeergavePerScherm : public HoofdWeergaveTest, public ::testing::WithParamInterface<SchermGeval> {};

TEST_P(HoofdWeergavePerScherm, ShowsExactlyOneScreenAndOneTitle)
{
    ASSERT_NE(Laad(), nullptr);
    GetParam().kies(*hoofd);
    Vernieuw();

    // Collecting the names of the visible screens and comparing whole lists catches none and two
    // at once as well as the wrong one, and a failure prints which were visible. After
    // KiesExporteren() the list has to be exactly ExportScherm. The titles below work the same
    // way.
    QStringList schermen;
    for (const char* naam : {"StartScherm", "ExportScherm", "ImportScherm"})
        if (Zichtbaar(Zoek(naam)))
            schermen.append(QString::fromLatin1(naam));
    EXPECT_EQ(schermen, QStringList {QString::fromLatin1(GetParam().scherm)});
    QStringList titels;
    for (const char* naam : {"TitelRichting", "TitelExporteren", "TitelImporteren"})
        if (Zichtbaar(Zoek(naam)))
            titels.append(QString::fromLatin1(naam));
    EXPECT_EQ(titels, QStringList {QString::fromLatin1(GetParam().titel)});
    EXPECT_FALSE(Zoek(GetParam().titel)->property("text").toString().isEmpty());
    EXPECT_EQ(Zichtbaar(Zoek("VorigeKnop")), GetParam().voetknoppen);
    EXPECT_EQ(Zichtbaar(Zoek("VolgendeKnop")), GetParam().voetknoppen);
}

// The last argument makes `naam` the end of the test's name, as in
// ShowsExactlyOneScreenAndOneTitle/Exporteren, so it must be unique in this list and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    AlleSchermen, HoofdWeergavePerScherm,
    ::testing::Values(SchermGeval {"Richting", [](HoofdViewModel&) {}, "StartScherm", "TitelRichting", false},
                      SchermGeval {"Exporteren", [](HoofdViewModel& h) { h.KiesExporteren(); }, "ExportScherm",
                                   "TitelExporteren", true},
                      SchermGeval {"Importeren", [](HoofdViewModel& h) { h.KiesImporteren(); }, "ImportScherm",
                                   "TitelImporteren", false},
                      SchermGeval {"TerugNaImporteren",
                                   [](HoofdViewModel& h) {
                                       // Going into the import and back has to end in the same
                                       // state as the first case, where nothing was chosen.
                                       h.KiesImporteren();
                                       h.Terug();
                                   },
                                   "StartScherm", "TitelRichting", false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(HoofdWeergaveTest, TheImportScreenHostsTheWizardOnlyWhileThereIsOne)
{
    ASSERT_NE(Laad(), nullptr);
    auto* lader = Zoek("WizardLader");
    ASSERT_NE(lader, nullptr);
    // A Loader's `item` is null while it has nothing loaded, which is how the test sees that no
    // wizard view exists.
    EXPECT_EQ(lader->property("item").value<QObject*>(), nullptr);

    hoofd->KiesImporteren();
    Vernieuw();
    auto* eerste = lader->property("item").value<QObject*>();
    ASSERT_NE(eerste, nullptr);
    EXPECT_EQ(eerste->property("wizard").value<QObject*>(), hoofd->wizard());
    EXPECT_EQ(Zoek("TitelImporteren")->property("text").toString(), hoofd->wizard()->stapTitel());

    hoofd->Terug();
    Vernieuw();
    // The first view is gone from here on, so `eerste` must not be used any more. Nor would
    // comparing it with `tweede` prove anything, as a new object may get the old address; the
    // check on the `wizard` property does.
    EXPECT_EQ(lader->property("item").value<QObject*>(), nullptr);
    hoofd->KiesImporteren();
    Vernieuw();
    auto* tweede = lader->property("item").value<QObject*>();
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->property("wizard").value<QObject*>(), hoofd->wizard()) << "a new wizard, a new view";
}

TEST_F(HoofdWeergaveTest, WhileAnExportRunsOnlyTheWaitPanelCanBeUsed)
{
    // The test holds the task that stands for the export, so the export keeps running until Zet()
    // gives it an outcome. The executor has to be in place before the click that starts the
    // export. It refers to this local, which is why the test ends the export before it returns.
    Wizard::Taak<bool> uitvoering;
    hoofd->ExportUitvoerder = [&] { return uitvoering; };
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::Selectie);
    auto* wachtPaneel = Zoek("WachtPaneel");
    EXPECT_FALSE(Zichtbaar(wachtPaneel));
    EXPECT_TRUE(Zoek("Inhoud")->isEnabled());

    Klik(Zoek("VolgendeKnop"));
    ASSERT_TRUE(hoofd->isExportBezig());
    EXPECT_TRUE(Zichtbaar(wachtPaneel));
    // Disabling an item in Qt Quick also disables what lies inside it, so the flag checked next is
    // off without a setting of its own.
    EXPECT_FALSE(Zoek("Inhoud")->isEnabled()) << "header, screens and footer";
    EXPECT_FALSE(Zoek("VlagDuits")->isEnabled());
    EXPECT_FALSE(Zichtbaar(Zoek("WachtTekst"))) << "no close was held back yet";
    auto* annuleer = Zoek("AnnuleerKnop");
    EXPECT_TRUE(Zichtbaar(annuleer));
    EXPECT_TRUE(annuleer->isEnabled());

    // Set directly here, in place of an attempt to close the window; the waiting text appears only
    // once a close has been held back.
    hoofd->setSluitenTegengehouden(true);
    Vernieuw();
    EXPECT_TRUE(Zichtbaar(Zoek("WachtTekst")));
    EXPECT_EQ(Zoek("WachtTekst")->property("text").toString(), hoofd->exportSluitWachtTekst());

    // Delivers the outcome; WachtOpEinde() then lets the view model finish before the panel is
    // expected to be gone.
    uitvoering.Zet(true);
    WachtOpEinde();
    EXPECT_FALSE(Zichtbaar(wachtPaneel));
    EXPECT_TRUE(Zoek("Inhoud")->isEnabled());
}

TEST_F(HoofdWeergaveTest, TheCancelButtonOfTheWaitPanelCancelsTheExport)
{
    Wizard::Taak<bool> uitvoering;
    hoofd->ExportUitvoerder = [&] { return uitvoering; };
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::Selectie);
    Klik(Zoek("VolgendeKnop"));
    ASSERT_TRUE(hoofd->isExportBezig());

    bool geannuleerd = false;
    // A copy of the existing callback, so the replacement can note the call and still cancel as
    // before. Calling hoofd->ExportAnnuleren inside the replacement would make it call itself.
    const auto vorige = hoofd->ExportAnnuleren;
    hoofd->ExportAnnuleren = [&] {
        geannuleerd = true;
        vorige();
    };
    Klik(Zoek("AnnuleerKnop"));
    EXPECT_TRUE(geannuleerd);
    // The task belongs to the test, so the test supplies the outcome after the cancel, and the run
    // can end before `uitvoering` goes out of scope.
    uitvoering.Zet(false);
    WachtOpEinde();
}

TEST_F(HoofdWeergaveTest, WhileTheDatabaseIsReadTheWaitPanelShowsWithoutCancel)
{
    ASSERT_NE(Laad(), nullptr);
    NaarExportStap(HoofdViewModel::ExportStap::BronFormaat);
    auto* wachtPaneel = Zoek("WachtPaneel");
    EXPECT_FALSE(Zichtbaar(wachtPaneel));

    // The bindings follow at once; no event is let through, so the small
    // database's read cannot end meanwhile.
    hoofd->herlaadBronCommand()->voerUit();
    ASSERT_TRUE(hoofd->isDatabaseLezen());
    EXPECT_TRUE(Zichtbaar(wachtPaneel));
    EXPECT_FALSE(Zichtbaar(Zoek("AnnuleerKnop"))) << "Reload starts a read anew; it is not cancelled";
    EXPECT_TRUE(Zoek("Inhoud")->isEnabled()) << "the language and the screens stay usable";
    EXPECT_EQ(Zoek("DatabaseToestand")->property("text").toString(), Kern::Taal::Engels().BezigLezen());

    // Only now may the read finish, as this lets events through again.
    Quenvaris::Exchange::Test::WachtOpLezen(*hoofd);
    Vernieuw();
    EXPECT_FALSE(Zichtbaar(wachtPaneel));
    EXPECT_EQ(Zoek("DatabaseToestand")->property("text").toString(), hoofd->databaseToestand());
    // The check above would also pass if both sides still held the text for a read in progress;
    // this one rules that out.
    EXPECT_NE(hoofd->databaseToestand(), Kern::Taal::Engels().BezigLezen());
}

TEST_F(HoofdWeergaveTest, ALanguageSwitchRelabelsWithoutChangingChoices)
{
    ASSERT_NE(Laad(), nullptr);
    hoofd->KiesExporteren();
    // Three choices that differ from the view's labels in kind: a format, a target group and a
    // per-card option. They're set before the switch so that a relabelling that reset them would
    // show.
    hoofd->setGekozenFormaat(Formaat(QStringLiteral("zodx")));
    hoofd->setIsAnderProgramma(true);
    hoofd->setIsPerKaart(true);
    Vernieuw();
    const auto* duits = &Quenvaris::Exchange::Teksten::ExchangeTaal::VoorCode(QStringLiteral("de"));

    Klik(Zoek("VlagDuits"));
    EXPECT_TRUE(hoofd->isDuits());
    EXPECT_EQ(Zoek("TitelExporteren")->property("text").toString(), hoofd->exportStapTitel());
    // The title in the view equals the view model's, which would also be so if neither had
    // changed. Comparing with the German text proves the switch took place.
    EXPECT_EQ(hoofd->exportStapTitel(), duits->StapBronFormaat(1, 3));
    EXPECT_EQ(Zoek("AnderProgrammaKeuze")->property("text").toString(), duits->DoelgroepAnderProgrammaLabel());
    EXPECT_EQ(Zoek("VorigeKnop")->property("text").toString(), duits->Vorige());
    EXPECT_EQ(hoofd->gekozenFormaat(), Formaat(QStringLiteral("zodx")));
    // The choices are checked in the buttons as well as in the view model, since either could lose
    // them on its own.
    EXPECT_TRUE(Zoek("AnderProgrammaKeuze")->property("checked").toBool());
    EXPECT_TRUE(Zoek("PerKaartKeuze")->property("checked").toBool());
    EXPECT_TRUE(Zichtbaar(Zoek("PerKaartBlok")));
    EXPECT_TRUE(hoofd->isPerKaart());
}

// A failure behind what the view writes (here the language a flag chooses)
// leaves the window running: the text shows above the screen, which keeps its
// state, and goes with the next screen.
TEST_F(HoofdWeergaveTest, AFailureBehindAWriteShowsAboveTheScreen)
{
    ASSERT_NE(Laad(), nullptr);
    hoofd->KiesExporteren();
    Vernieuw();
    EXPECT_FALSE(Zichtbaar(Zoek("FoutTekst")));
    // Serves as the connection's context: when `seam` goes at the end of the test, the throwing
    // slot is disconnected from the view model, which lives longer.
    QObject seam;
    QObject::connect(hoofd.get(), &HoofdViewModel::taalChanged, &seam,
                     [] { throw Kern::InOutFout(QStringLiteral("schijf weg")); });
    // Has to exist before the click, so that the trace line written for the failure is caught. The
    // line checked below holds the error's type name and its text.
    Kern::Test::SpoorOpvanger spoor;

    Klik(Zoek("VlagDuits"));
    Vernieuw();

    EXPECT_TRUE(Zichtbaar(Zoek("FoutTekst")));
    EXPECT_EQ(Zoek("FoutTekst")->property("text").toString(), QStringLiteral("schijf weg"));
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("InOutFout: schijf weg")));
    EXPECT_TRUE(Zichtbaar(Zoek("ExportScherm")));

    hoofd->Terug();
    Vernieuw();
    EXPECT_FALSE(Zichtbaar(Zoek("FoutTekst")));
}

// A flag's item name and the language code the view model must report after a click on it.
struct VlagGeval {
    const char* naam;
    const char* vlag;
    const char* code;
};

class HoofdWeergavePerVlag : public HoofdWeergaveTest, public ::testing::WithParamInterface<VlagGeval> {};

// A click on a flag asks for its language; a click on the flag of the current
// language asks for nothing and must leave that flag marked.
TEST_P(HoofdWeergavePerVlag, AClickChoosesTheLanguageAndTheFlagStaysMarked)
{
    ASSERT_NE(Laad(), nullptr);
    // The first round chooses the language and the second clicks the flag that is already chosen.
    // A button that toggled its own mark would be unmarked after the second click, leaving the
    // list empty. For English both rounds click the current language, as the view starts in it.
    for (int keer = 0; keer < 2; ++keer) {
        Klik(Zoek(GetParam().vlag));
        EXPECT_EQ(hoofd->Teksten().TaalCode(), QLatin1String(GetParam().code));
        QStringList gemarkeerd;
        for (const char* naam : {"VlagNederlands", "VlagEngels", "VlagDuits", "VlagFrans"})
            if (Zoek(naam)->property("checked").toBool())
                gemarkeerd.append(QString::fromLatin1(naam));
        EXPECT_EQ(gemarkeerd, QStringList {QString::fromLatin1(GetParam().vlag)}) << "click " << keer + 1;
        // The pointer still rests on the flag after the click, so full opacity shows that being
        // chosen outweighs the fainter look of hovering.
        EXPECT_EQ(Zoek(GetParam().vlag)->opacity(), 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(AlleTalen, HoofdWeergavePerVlag,
                         ::testing::Values(VlagGeval {"Nederlands", "VlagNederlands", "nl"},
                                           VlagGeval {"Engels", "VlagEngels", "en"},
                                           VlagGeval {"Duits", "VlagDuits", "de"},
                                           VlagGeval {"Frans", "VlagFrans", "fr"}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(HoofdWeergaveTest, AFlagIsFaintUnlessChosenOrUnderThePointer)
{
    ASSERT_NE(Laad(), nullptr);
    auto* duits = Zoek("VlagDuits");
    auto* engels = Zoek("VlagEngels");
    // Three levels are in play: 0.45 for a flag at rest, 0.8 under the pointer and 1.0 for the
    // chosen one, English at the start.
    EXPECT_DOUBLE_EQ(duits->opacity(), 0.45);
    EXPECT_DOUBLE_EQ(engels->opacity(), 1.0);

    // Starts from a corner away from the flags, so that the next move really enters the German
    // one.
    Beweeg(QPoint(1, 1));
    // Moves to the middle of the flag, converted from the item's own coordinates to those of the
    // scene.
    Beweeg(duits->mapToScene(QPointF(duits->width() / 2, duits->height() / 2)).toPoint());
    EXPECT_DOUBLE_EQ(duits->opacity(), 0.8);
    // One move tests two things: leaving the German flag brings it back from 0.8 to 0.45, and
    // entering the chosen one doesn't lower it to 0.8.
    Beweeg(engels->mapToScene(QPointF(engels->width() / 2, engels->height() / 2)).toPoint());
    EXPECT_DOUBLE_EQ(duits->opacity(), 0.45);
    EXPECT_DOUBLE_EQ(engels->opacity(), 1.0) << "the chosen flag stays opaque under the pointer";
}

} // namespace
} // namespace Quenvaris::Exchange

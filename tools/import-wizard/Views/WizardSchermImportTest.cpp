// A whole import through the view in a real window, over the real reader,
// planner and executor: once with the mouse, once with the keyboard alone.
// Screenshots of every page along the way go with the test output.

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/StapToestand.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "basis/Sqlite.h"
#include "exchange/UitwisselLezer.h"
#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/TestData.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Wizard;
using Wizard::Test::WizardWeergaveTest;

namespace {

// In milliseconds. It is an upper limit and not a delay: QTest::qWaitFor returns as soon as its
// condition holds.
constexpr int Wachttijd = 60000;

// Gives -1 when the query yields no value, so that a failed count differs from an empty table,
// which gives 0.
qint64 Tel(const QString& database, const QString& tabel)
{
    Kern::SqliteVerbinding verbinding(database);
    return verbinding.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabel)).value_or(-1);
}

// Names an item in failure messages by its class, object name and the first 30 characters of its
// text. Null is accepted, because the focus may be on nothing.
QString Naam(const QQuickItem* item)
{
    if (!item)
        return QStringLiteral("(geen)");
    const QString tekst = item->property("text").toString();
    return QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ') + item->objectName() +
        (tekst.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(tekst.left(30)));
}

// What a user can act on: buttons of every kind, text boxes and drop-downs.
bool IsBedienbaar(const QQuickItem* item)
{
    // The classes are tested by name because Qt keeps these C++ types in private headers. Derived
    // classes count too, so a TextField passes as a QQuickTextInput.
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickComboBox") || item->inherits("QQuickTextEdit");
}

// Scene coordinates make items with different parents comparable, which both the sight check and
// the order check depend on.
QRectF Vlak(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The tests build a wizard with EchteWizard, show it with LaadInVenster, and then act by Klik or
// by Toets and TabNaar, waiting for the wizard to settle between actions. KlikVooruit and
// TabVooruit carry a test from one page to the next. At the end the database file and the saved
// report are read from disk, so the outcome is not judged by the view alone.
class SchermWizardImport : public WizardWeergaveTest {
protected:
    // A wizard over the real exchange reader and the core's text reader, a
    // new target in a folder of the test's own, and a chooser that gives
    // `bron` as the user's choice.
    WizardViewModel& EchteWizard(const QString& bron)
    {
        using Lezer = Kern::UitwisselLezer;
        auto zodx = std::make_shared<Lezer>(nullptr, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                            Lezer::KnoopLezer {}, Lezer::TekstInstelling {},
                                            Lezer::TekstInstelling {}, Kern::Klok {}, m_werk.Pad());
        WizardOmgeving omgeving;
        omgeving.StandaardDoel = [this] { return Doel(); };
        // Held by unique_ptr, so the reference returned below stays valid when the vector grows.
        m_wizards.push_back(std::make_unique<WizardViewModel>(WizardViewModel::Bronnen {zodx}, std::move(omgeving)));
        auto& wizard = *m_wizards.back();
        // Both choosers answer with a fixed path, so no file dialog opens that a test would have
        // to handle. `bron` is copied into the lambda, as the reference parameter may be gone by
        // the time the browse button asks for it.
        wizard.BronBestandKiezer = [bron] { return Taak<std::optional<QString>>::Klaar(bron); };
        wizard.RapportBestandKiezer = [this](const QString&) {
            return Taak<std::optional<QString>>::Klaar(RapportPad());
        };
        return wizard;
    }

    // The target and the report both lie in the temporary folder, which QTemporaryDir removes
    // along with the fixture.
    QString Doel() const { return QDir(m_map.path()).filePath(QStringLiteral("astrologie.db")); }
    QString RapportPad() const { return QDir(m_map.path()).filePath(QStringLiteral("verslag.txt")); }

    QQuickItem* LaadInVenster(WizardViewModel& wizard)
    {
        auto* view = Laad(wizard);
        if (!view)
            return nullptr;
        // Qt Quick gives an item active focus only while its window is active, so without this
        // Focus() could not follow the Tab key.
        m_venster.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_venster));
        return view;
    }

    void Wacht(const std::function<bool()>& klaar, const char* waarop)
    {
        // The event loop runs during the wait, so work that reports back to this thread can
        // finish. A failed ASSERT leaves only this helper and not the test that called it; after a
        // page change it is the test's own ASSERT on the step that stops it.
        ASSERT_TRUE(QTest::qWaitFor(klaar, Wachttijd)) << waarop;
        QCoreApplication::processEvents();
    }

    void WachtTotRustig(WizardViewModel& wizard)
    {
        Wacht([&] { return !wizard.isWerkBezig(); }, "de wizard blijft bezig");
    }

    void Schermafdruk(const QString& run, WizardViewModel& wizard)
    {
        // By the value of WizardStap.
        static const char* namen[] = {"programma", "bron", "toewijzing", "analyse",
                                      "pincodes",  "doel", "uitvoeren",  "vragensteller"};
        // Used directly as an index, so a new WizardStap value needs its name at the same place in
        // the array. "vragensteller" stands last because of its value, although its page follows
        // the one for pincodes. The third picture of the mouse run becomes
        // "import-zodx-muis-03-analyse".
        const int stap = wizard.stap();
        // Pictures are numbered so they sort in the order a user saw them.
        Wizard::Test::BewaarSchermafdruk(m_venster, QStringLiteral("%1-%2-%3")
                                                        .arg(run)
                                                        .arg(++m_afdrukken, 2, 10, QLatin1Char('0'))
                                                        .arg(QLatin1String(namen[stap])));
    }

    // The item of that name that a user sees now (on the current page, or in
    // the footer and the navigation row).
    QQuickItem* Zichtbaar(const char* naam) const
    {
        // isVisible is false as well when a parent is hidden, which rules out items of the same
        // name on hidden pages. An item scrolled out of its area still counts as visible. Null
        // means that none is shown.
        for (auto* item : ZoekAlle(naam))
            if (item->isVisible())
                return item;
        return nullptr;
    }

    // Keeps the order in which ZoekAlle gives the items. Tests rely on it: among the delimiter
    // choices, place 0 is the comma and place 1 the semicolon.
    std::vector<QQuickItem*> AlleZichtbaar(const char* naam) const
    {
        std::vector<QQuickItem*> gevonden;
        for (auto* item : ZoekAlle(naam))
            if (item->isVisible())
                gevonden.push_back(item);
        return gevonden;
    }

    // Looks at the key of the row object behind each choice and not at its text, so a changed
    // label does not break the tests. Null when no visible choice has that key.
    QQuickItem* ProgrammaKeuze(const QString& sleutel) const
    {
        for (auto* item : AlleZichtbaar("ProgrammaKeuze")) {
            auto* rij = item->property("rij").value<QObject*>();
            if (rij && rij->property("sleutel").toString() == sleutel)
                return item;
        }
        return nullptr;
    }

    // Explains a Next button that stays off, with the step's own error text and, on the mapping
    // page, the summary of the preview. It runs only when the assertion it is streamed into fails.
    static std::string WaaromNiet(WizardViewModel& wizard)
    {
        QString tekst = QStringLiteral("Vooruit blijft uit op stap %1: %2")
                            .arg(wizard.stap())
                            .arg(wizard.StapObject(wizard.Stap())->foutTekst());
        if (wizard.Stap() == WizardStap::Toewijzing)
            tekst += QLatin1Char(' ') + wizard.toewijzing()->tekstPreviewSamenvatting();
        return tekst.toStdString();
    }

    // ---- the mouse ----

    void KlikVooruit(WizardViewModel& wizard)
    {
        WachtTotRustig(wizard);
        auto* vooruit = Zoek("VooruitKnop");
        ASSERT_TRUE(QTest::qWaitFor([&] { return vooruit->isEnabled(); }, Wachttijd)) << WaaromNiet(wizard);
        // Read before the click, because the step may already have changed when Klik returns; read
        // afterwards, there would be no change left to wait for.
        const WizardStap voor = wizard.Stap();
        Klik(vooruit);
        // Some steps first finish work of their own (the final read of a
        // text file) before the next one shows.
        Wacht([&] { return wizard.Stap() != voor; }, "Vooruit blijft op dezelfde stap");
    }

    // ---- the keyboard ----

    QQuickItem* Focus() const { return m_venster.activeFocusItem(); }

    // Posted events are handled before this returns, so a check on the caller's next line sees
    // what the key set off.
    void Toets(Qt::Key toets, Qt::KeyboardModifiers met = Qt::NoModifier)
    {
        QTest::keyClick(&m_venster, toets, met);
        QCoreApplication::processEvents();
    }

    void Typ(const char* tekst)
    {
        // One key click per char, so a field's length limit applies as it does for a user. It
        // suits plain ASCII only: a UTF-8 letter such as é would arrive as two keys.
        for (const char* c = tekst; *c; ++c)
            QTest::keyClick(&m_venster, *c);
        QCoreApplication::processEvents();
    }

    // Tab until `doel` has the focus; fails when the focus goes round
    // without reaching it.
    void TabNaar(QQuickItem* doel)
    {
        ASSERT_NE(doel, nullptr);
        // No Tab is sent when the target already has the focus. As the focus goes round, a target
        // that lies before the current item is reached too; the limit of 200 ends the search for
        // one that Tab never visits.
        for (int i = 0; i < 200 && Focus() != doel; ++i)
            Toets(Qt::Key_Tab);
        ASSERT_EQ(Focus(), doel) << "Tab bereikt " << Naam(doel).toStdString() << " niet";
    }

    // Whether the middle of `item` shows inside every scrolling area around it.
    static ::testing::AssertionResult InZicht(QQuickItem* item)
    {
        // The middle is tested and not the whole item, since a text taller than its area could
        // never fit. In an area from y 0 to 400, an item at y 390 that is 40 high has its middle
        // at 410 and is out of sight.
        const QPointF midden = Vlak(item).center();
        for (auto* ouder = item->parentItem(); ouder; ouder = ouder->parentItem())
            if (ouder->inherits("QQuickFlickable") && !Vlak(ouder).contains(midden))
                return ::testing::AssertionFailure()
                    << Naam(item).toStdString() << " at " << midden.x() << "," << midden.y() << " outside "
                    << Naam(ouder).toStdString() << " " << Vlak(ouder).x() << "," << Vlak(ouder).y() << " "
                    << Vlak(ouder).width() << "x" << Vlak(ouder).height();
        return ::testing::AssertionSuccess();
    }

    // The items Tab visits, once round, from the current focus on; each must
    // be in sight when it has the focus.
    std::vector<QQuickItem*> TabRonde()
    {
        std::vector<QQuickItem*> ronde;
        for (int i = 0; i < 200; ++i) {
            // Tab comes before the first look, so the item that had the focus at the start ends up
            // last. With A, B and C on the page and the focus on A, the round is B, C, A; the next
            // Tab reaches B again and ends it, leaving the focus on B.
            Toets(Qt::Key_Tab);
            auto* item = Focus();
            if (!item || (!ronde.empty() && item == ronde.front()))
                break;
            EXPECT_TRUE(InZicht(item)) << "buiten beeld: " << Naam(item).toStdString();
            ronde.push_back(item);
        }
        return ronde;
    }

    // Tab reaches every control a user can use now, each in reading order:
    // an item comes below the one before it, or to its right.
    void ControleerTabVolgorde(const QString& pagina)
    {
        SCOPED_TRACE(pagina.toStdString());
        // Places are known once the layouts have settled: a grab polishes.
        m_venster.grabWindow();
        // Polishing can ask for another polish, as when a layout changes the size of its parent.
        // The second grab carries that out before any position is read.
        m_venster.grabWindow();
        const auto ronde = TabRonde();
        ASSERT_FALSE(ronde.empty());
        QStringList namen;
        for (auto* item : ronde)
            namen.append(Naam(item));
        // Puts the whole route in every failure reported further down, because a single pair of
        // names seldom shows where the order went wrong.
        SCOPED_TRACE(namen.join(QStringLiteral(" | ")).toStdString());
        std::vector<QQuickItem*> bedienbaar;
        std::function<void(QQuickItem*)> loop = [&](QQuickItem* item) {
            // Hidden and disabled both pass down to children in Qt Quick, so the whole branch can
            // be left out.
            if (!item->isVisible() || !item->isEnabled())
                return;
            // The walk goes on below a match, so a control that lies inside another one must be
            // reachable by Tab as well.
            if (IsBedienbaar(item))
                bedienbaar.push_back(item);
            for (auto* kind : item->childItems())
                loop(kind);
        };
        // Starts at the root of the view, so the footer and the navigation row are searched along
        // with the page.
        loop(m_view.get());
        for (auto* item : bedienbaar)
            EXPECT_NE(std::find(ronde.begin(), ronde.end(), item), ronde.end())
                << "Tab slaat over: " << Naam(item).toStdString();

        // Each item comes below the one before it, or to its right, in the
        // page as laid out before any scrolling; the page comes before the
        // footer and the footer before the navigation. Only where the round
        // wraps from the last item to the first does it go back.
        int terug = 0;
        for (std::size_t i = 0; i < ronde.size(); ++i) {
            // The remainder pairs the first item with the last: in a round of five, i = 0 compares
            // item 4 with item 0. The round can start anywhere, so its one step back can turn up
            // at any pair.
            auto* vorig = ronde[(i + ronde.size() - 1) % ronde.size()];
            auto* dit = ronde[i];
            const int gebiedVorig = Gebied(vorig), gebiedDit = Gebied(dit);
            // Two pixels of slack allow for rounding and touching edges. After an item at x 0 to
            // 100 and y 10 to 40, one at x 99, y 10 counts as right of it, because 99 >= 98. One
            // at x 50, y 11 is neither lower nor to the right, and so is a step back.
            const QRectF v = OngescrolldVlak(vorig), d = OngescrolldVlak(dit);
            // A text taller than its scrolling area reaches below what follows
            // the area, so an item that starts lower also comes later.
            const bool verder = gebiedDit != gebiedVorig
                ? gebiedDit > gebiedVorig
                : d.top() >= v.bottom() - 2 || d.top() > v.top() + 2 || d.left() >= v.right() - 2;
            // Only a step back raises the count, since && skips the increment otherwise. The first
            // is taken for the wrap and later ones are reported, so with one wrong step the pair
            // named here may be the wrap itself; the traced route shows both.
            if (!verder && ++terug > 1)
                ADD_FAILURE() << Naam(dit).toStdString() << " komt na " << Naam(vorig).toStdString();
        }
    }

    // 0 for the page area, 1 for the busy footer, 2 for the navigation row.
    static int Gebied(QQuickItem* item)
    {
        // The search begins at the item itself and goes up. Whatever lies under neither name
        // counts as navigation, so an area added to the window needs a number here, in the order
        // Tab should visit it.
        for (auto* ouder = item; ouder; ouder = ouder->parentItem()) {
            if (ouder->objectName() == QLatin1String("PaginaGebied"))
                return 0;
            if (ouder->objectName() == QLatin1String("BezigVoet"))
                return 1;
        }
        return 2;
    }

    // Where the item lies with every scrolling area around it at its start.
    static QRectF OngescrolldVlak(QQuickItem* item)
    {
        // Tab scrolls the lists during the round, so positions on screen no longer tell the order.
        // Adding the scroll offset undoes that: an item seen at y 50 in a list scrolled by 300
        // lies at 350.
        QRectF vlak = Vlak(item);
        for (auto* ouder = item->parentItem(); ouder; ouder = ouder->parentItem())
            if (ouder->inherits("QQuickFlickable"))
                vlak.translate(ouder->property("contentX").toDouble(), ouder->property("contentY").toDouble());
        return vlak;
    }

    void TabVooruit(WizardViewModel& wizard, Qt::Key toets = Qt::Key_Return)
    {
        WachtTotRustig(wizard);
        auto* vooruit = Zoek("VooruitKnop");
        // Tab passes over a disabled button, so Next has to be enabled before TabNaar looks for
        // it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return vooruit->isEnabled(); }, Wachttijd)) << WaaromNiet(wizard);
        TabNaar(vooruit);
        const WizardStap voor = wizard.Stap();
        Toets(toets);
        Wacht([&] { return wizard.Stap() != voor; }, "Vooruit blijft op dezelfde stap");
    }

    void ControleerImport(WizardViewModel& wizard, qint64 personen)
    {
        EXPECT_TRUE(wizard.uitvoeren()->isGeslaagd()) << wizard.uitvoeren()->rapport().toStdString();
        // Counted in the database file itself, so a wizard that reports success without writing
        // the persons still fails.
        EXPECT_EQ(Tel(Doel(), QStringLiteral("Personen")), personen);
    }

    void ControleerRapportBestand(WizardViewModel& wizard)
    {
        // Existence alone is not enough, as a file can exist before its contents are complete; the
        // wizard must have finished its work too.
        Wacht([&] { return QFile::exists(RapportPad()) && !wizard.isWerkBezig(); }, "geen verslag bewaard");
        QFile bestand(RapportPad());
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(bestand.readAll()).contains(wizard.uitvoeren()->rapport().left(40)));
        EXPECT_FALSE(wizard.uitvoeren()->heeftRapportOpslaanFout());
    }

    // The executor's guard on names of this test's own, and no main program.
    Kern::Test::EigenSlotNamen m_namen {QUuid::createUuid().toString(QUuid::Id128)};
    // Members are built in the order they are declared and destroyed in reverse, so m_namen exists
    // for as long as this replacement does. Keep the pairs in this order. The fresh UUID keeps the
    // names apart from those of another test run on the same machine.
    Kern::IEnkeleInstantieSloten::Vervanging m_sloten {m_namen};
    Kern::Test::VasteProcessen m_geen;
    Kern::IProcesLijst::Vervanging m_processen {m_geen};
    Kern::Test::WerkRoot m_werk;
    QTemporaryDir m_map;
    int m_afdrukken = 0;
};

QString ZodxVoorbeeld()
{
    // Protected folders and loose horary charts among its persons.
    return Kern::Test::KernBron(QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx"));
}

// Day-first dates and the coordinates a person needs to be read.
QString CsvVoorbeeld()
{
    // Resolved against the current directory, so the tests have to run from the folder that holds
    // testhulp.
    return QFileInfo(QStringLiteral("testhulp/personen-dag-maand.csv")).absoluteFilePath();
}

// An exchange file leads from Bron straight to Analyse, without the mapping page, and passes
// through Pincodes and Vragensteller before Doel.
TEST_F(SchermWizardImport, ImportsAnExchangeFileWithTheMouse)
{
    auto& wizard = EchteWizard(ZodxVoorbeeld());
    ASSERT_NE(LaadInVenster(wizard), nullptr);
    const QString run = QStringLiteral("import-zodx-muis");

    Schermafdruk(run, wizard);
    Klik(ProgrammaKeuze(QStringLiteral("via-zodx")));
    EXPECT_EQ(wizard.programma()->gekozenProgramma(), QStringLiteral("via-zodx"));
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Bron);

    Klik(Zichtbaar("BladerenKnop"));
    WachtTotRustig(wizard);
    ASSERT_EQ(wizard.bron()->Status(), BronStatus::Geladen) << wizard.bron()->bronFout().toStdString();
    // Kept for the end, where the number of rows in the target must equal what the source page
    // counted.
    const qint64 personen = wizard.bron()->AantalPersonen();
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Analyse);

    WachtTotRustig(wizard);
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Pincodes);
    const auto pincodes = AlleZichtbaar("PincodeVeld");
    // Without this check a page that shows no fields would pass, as the loop would have nothing to
    // do.
    ASSERT_FALSE(pincodes.empty());
    for (auto* veld : pincodes) {
        Klik(veld);
        Typ("1234");
    }
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Vragensteller);

    // The loose chart's querent becomes a new person of the user's naming.
    WachtTotRustig(wizard);
    const auto rijen = AlleZichtbaar("VragenstellerRij");
    // Must precede rijen[0]. With exactly one row, the lookup of NieuweNaam across the page also
    // has to mean this querent.
    ASSERT_EQ(rijen.size(), 1u);
    auto* rij = rijen[0]->property("rij").value<QObject*>();
    ASSERT_TRUE(rij->property("isNieuwe").toBool());
    Klik(Zichtbaar("NieuweNaam"));
    // Selects whatever name is in the box, so that typing replaces it and does not add to it.
    QTest::keyClick(&m_venster, Qt::Key_A, Qt::ControlModifier);
    Typ("Vrager Een");
    EXPECT_EQ(rij->property("nieuweNaam").toString(), QStringLiteral("Vrager Een"));
    WachtTotRustig(wizard);
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);

    WachtTotRustig(wizard);
    // No path is typed in this test: the page gets it from StandaardDoel, set in EchteWizard.
    EXPECT_EQ(wizard.doel()->DoelDatabase, Doel());
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    // No start button is pressed; going forward from Doel is enough to set the import going.
    Wacht([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, "de import eindigt niet");
    Schermafdruk(run, wizard);
    ControleerImport(wizard, personen);
    EXPECT_TRUE(wizard.uitvoeren()->rapport().contains(QStringLiteral("Vrager Een")));

    Klik(Zichtbaar("RapportOpslaanKnop"));
    ControleerRapportBestand(wizard);
}

// A text file takes the mapping page and goes from Analyse directly to Doel, without Pincodes or
// Vragensteller.
TEST_F(SchermWizardImport, ImportsATextFileThroughTheMappingPage)
{
    auto& wizard = EchteWizard(CsvVoorbeeld());
    ASSERT_NE(LaadInVenster(wizard), nullptr);
    const QString run = QStringLiteral("import-csv-muis");

    Klik(ProgrammaKeuze(QStringLiteral("onbekend")));
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Bron);
    Klik(Zichtbaar("BladerenKnop"));
    WachtTotRustig(wizard);
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Toewijzing);
    WachtTotRustig(wizard);
    Schermafdruk(run, wizard);
    // Another delimiter leaves one column and no person; the comma reads all.
    const auto scheidingstekens = AlleZichtbaar("ScheidingstekenKeuze");
    ASSERT_EQ(scheidingstekens.size(), 4u);
    Klik(scheidingstekens[1]);
    // Both conditions are needed: a count seen while a read is still under way is not yet its
    // outcome.
    Wacht([&] { return wizard.toewijzing()->TekstAantalGelezenPersonen == 0 && !wizard.isWerkBezig(); },
          "de puntkomma leest toch personen");
    // With no person read there is nothing to import, so the mapping page must not let the user go
    // on.
    EXPECT_FALSE(Zoek("VooruitKnop")->isEnabled());
    Klik(scheidingstekens[0]);
    Wacht([&] { return wizard.toewijzing()->TekstAantalGelezenPersonen == 3 && !wizard.isWerkBezig(); },
          "de komma leest niet alle personen");
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Analyse);
    WachtTotRustig(wizard);
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);
    WachtTotRustig(wizard);
    Schermafdruk(run, wizard);
    KlikVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    Wacht([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, "de import eindigt niet");
    Schermafdruk(run, wizard);
    ControleerImport(wizard, 3);
}

// Takes the same pages as the mouse run, with the Tab order checked on each. That check leaves the
// focus at an arbitrary place, which does no harm because TabNaar works from anywhere. Next is
// pressed with Return, Space and Enter in turn, so all three keys are covered.
TEST_F(SchermWizardImport, ImportsAnExchangeFileWithTheKeyboardAlone)
{
    auto& wizard = EchteWizard(ZodxVoorbeeld());
    ASSERT_NE(LaadInVenster(wizard), nullptr);
    const QString run = QStringLiteral("import-zodx-toetsenbord");

    ControleerTabVolgorde(QStringLiteral("programma"));
    TabNaar(ProgrammaKeuze(QStringLiteral("via-zodx")));
    Toets(Qt::Key_Return);
    EXPECT_EQ(wizard.programma()->gekozenProgramma(), QStringLiteral("via-zodx"));
    Schermafdruk(run, wizard);
    TabVooruit(wizard, Qt::Key_Return);
    ASSERT_EQ(wizard.Stap(), WizardStap::Bron);

    // Checked here and again after loading, since a loaded source can change which controls the
    // page offers.
    ControleerTabVolgorde(QStringLiteral("bron leeg"));
    TabNaar(Zichtbaar("BladerenKnop"));
    Toets(Qt::Key_Space);
    WachtTotRustig(wizard);
    ASSERT_EQ(wizard.bron()->Status(), BronStatus::Geladen) << wizard.bron()->bronFout().toStdString();
    const qint64 personen = wizard.bron()->AantalPersonen();
    ControleerTabVolgorde(QStringLiteral("bron"));
    Schermafdruk(run, wizard);
    TabVooruit(wizard, Qt::Key_Space);
    ASSERT_EQ(wizard.Stap(), WizardStap::Analyse);

    WachtTotRustig(wizard);
    ControleerTabVolgorde(QStringLiteral("analyse"));
    Schermafdruk(run, wizard);
    TabVooruit(wizard, Qt::Key_Enter);
    ASSERT_EQ(wizard.Stap(), WizardStap::Pincodes);

    for (auto* veld : AlleZichtbaar("PincodeVeld")) {
        TabNaar(veld);
        Typ("12345");
        // The fifth digit has to be refused: typing 12345 leaves 1234.
        EXPECT_EQ(veld->property("text").toString(), QStringLiteral("1234"));
    }
    ControleerTabVolgorde(QStringLiteral("pincodes"));
    Schermafdruk(run, wizard);
    TabVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Vragensteller);

    WachtTotRustig(wizard);
    ControleerTabVolgorde(QStringLiteral("vragensteller"));
    // at(0) throws when no row is visible, which GoogleTest reports as a failure, where [0] would
    // be undefined behaviour.
    auto* rij = AlleZichtbaar("VragenstellerRij").at(0)->property("rij").value<QObject*>();
    ASSERT_NE(rij, nullptr);
    // Skipping comes first so that choosing a new person is a real change. Ending on the new
    // person lets the import run as it does with the mouse.
    TabNaar(Zichtbaar("OverslaanKeuze"));
    Toets(Qt::Key_Space);
    EXPECT_TRUE(rij->property("isOverslaan").toBool());
    TabNaar(Zichtbaar("NieuweKeuze"));
    Toets(Qt::Key_Space);
    EXPECT_TRUE(rij->property("isNieuwe").toBool());
    Schermafdruk(run, wizard);
    TabVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);

    WachtTotRustig(wizard);
    ControleerTabVolgorde(QStringLiteral("doel"));
    Schermafdruk(run, wizard);
    TabVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    Wacht([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, "de import eindigt niet");
    ControleerTabVolgorde(QStringLiteral("uitvoeren"));
    Schermafdruk(run, wizard);
    ControleerImport(wizard, personen);

    TabNaar(Zichtbaar("RapportOpslaanKnop"));
    Toets(Qt::Key_Return);
    ControleerRapportBestand(wizard);
}

// Goes further than the mouse run on the mapping page: it also opens the messages and changes the
// kind of a column, and must get back to three persons each time.
TEST_F(SchermWizardImport, ImportsATextFileWithTheKeyboardAlone)
{
    auto& wizard = EchteWizard(CsvVoorbeeld());
    ASSERT_NE(LaadInVenster(wizard), nullptr);
    const QString run = QStringLiteral("import-csv-toetsenbord");

    TabNaar(ProgrammaKeuze(QStringLiteral("onbekend")));
    Toets(Qt::Key_Space);
    TabVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Bron);
    TabNaar(Zichtbaar("BladerenKnop"));
    Toets(Qt::Key_Return);
    WachtTotRustig(wizard);
    TabVooruit(wizard, Qt::Key_Space);
    ASSERT_EQ(wizard.Stap(), WizardStap::Toewijzing);

    WachtTotRustig(wizard);
    auto* toewijzing = wizard.toewijzing();
    // Establishes the starting count, so the 0 after the semicolon is known to come from the
    // change of delimiter.
    ASSERT_EQ(toewijzing->TekstAantalGelezenPersonen, 3);
    ControleerTabVolgorde(QStringLiteral("toewijzing"));
    // These pointers are used again after the file has been read anew, so the page must keep its
    // delimiter items through a read.
    const auto scheidingstekens = AlleZichtbaar("ScheidingstekenKeuze");
    ASSERT_EQ(scheidingstekens.size(), 4u);
    TabNaar(scheidingstekens[1]);
    Toets(Qt::Key_Space);
    Wacht([&] { return toewijzing->TekstAantalGelezenPersonen == 0 && !wizard.isWerkBezig(); },
          "de puntkomma leest toch personen");
    // Lays out the messages that have just appeared, so that Tab and the sight check work with
    // their final places.
    m_venster.grabWindow();

    // The messages say why no person is read; they open with Enter on their
    // header, below the fold.
    auto* meldingen = AlleZichtbaar("InklapKop").at(0);
    TabNaar(meldingen);
    EXPECT_TRUE(InZicht(meldingen));
    Toets(Qt::Key_Return);
    // The header is a child of the section it opens, and the open state belongs to that section.
    EXPECT_TRUE(meldingen->parentItem()->property("open").toBool());
    ASSERT_FALSE(toewijzing->TekstMeldingen().isEmpty());
    Schermafdruk(run, wizard);

    TabNaar(scheidingstekens[0]);
    Toets(Qt::Key_Space);
    Wacht([&] { return toewijzing->TekstAantalGelezenPersonen == 3 && !wizard.isWerkBezig(); },
          "de komma leest niet alle personen");
    // Every row reads: nothing to say, and no empty section.
    m_venster.grabWindow();
    EXPECT_TRUE(AlleZichtbaar("InklapKop").empty());

    // A column's kind changes with the arrow keys, and changes back.
    auto* soort = AlleZichtbaar("VeldSoortKeuze").at(0);
    // Climbs from the drop-down to the card around it to get the column's own object. The checks
    // below can then tell that the choice reached the data and not just the box.
    QObject* kolom = nullptr;
    for (auto* ouder = soort->parentItem(); ouder && !kolom; ouder = ouder->parentItem())
        if (ouder->objectName() == QLatin1String("KolomKaart"))
            kolom = ouder->property("rij").value<QObject*>();
    ASSERT_NE(kolom, nullptr);
    const QVariant eerst = kolom->property("soort");
    // The step to index + 1 needs a choice below the current one, so the first column must not
    // start on the last kind in its list.
    const int index = soort->property("currentIndex").toInt();
    TabNaar(soort);
    Toets(Qt::Key_Down);
    EXPECT_EQ(soort->property("currentIndex").toInt(), index + 1);
    EXPECT_NE(kolom->property("soort"), eerst);
    // Lets the work set off by the new kind finish before the next key changes it back.
    WachtTotRustig(wizard);
    Toets(Qt::Key_Up);
    EXPECT_EQ(soort->property("currentIndex").toInt(), index);
    EXPECT_EQ(kolom->property("soort"), eerst);
    Wacht([&] { return toewijzing->TekstAantalGelezenPersonen == 3 && !wizard.isWerkBezig(); },
          "de kolom leest niet meer als eerst");

    Schermafdruk(run, wizard);
    TabVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Analyse);

    WachtTotRustig(wizard);
    ControleerTabVolgorde(QStringLiteral("analyse tekst"));
    TabVooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);
    WachtTotRustig(wizard);
    ControleerTabVolgorde(QStringLiteral("doel tekst"));
    TabVooruit(wizard, Qt::Key_Enter);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    Wacht([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, "de import eindigt niet");
    Schermafdruk(run, wizard);
    ControleerImport(wizard, 3);
}

// Long lists: Tab goes on past the rows in sight, and the list follows.
struct LangeLijstGeval {
    const char* naam;
    WizardStap stap;
    const char* lijst;
    // Called before the step is set and the view is loaded, so the list is already full when its
    // page is built.
    std::function<void(WizardViewModel&)> vul;
};

// GoogleTest finds this by argument-dependent lookup; without it, a failure would print the raw
// bytes of the struct.
void PrintTo(const LangeLijstGeval& geval, std::ostream* uit)
{
    *uit << geval.naam;
}

class SchermLangeLijst : public SchermWizardImport, public ::testing::WithParamInterface<LangeLijstGeval> {};

TEST_P(SchermLangeLijst, TabScrollsTheListToRowsBelowTheFold)
{
    const auto& geval = GetParam();
    auto& wizard = NieuweWizard();
    geval.vul(wizard);
    wizard.ZetStap(geval.stap);
    ASSERT_NE(LaadInVenster(wizard), nullptr);
    auto* lijst = Zichtbaar(geval.lijst);
    ASSERT_NE(lijst, nullptr);

    for (int i = 0; i < 80; ++i) {
        Toets(Qt::Key_Tab);
        // Stops the test here when the focus is lost, since InZicht uses the item without a null
        // check.
        ASSERT_NE(Focus(), nullptr);
        EXPECT_TRUE(InZicht(Focus()));
    }
    // Shows that the list really moved. With rows few enough to fit, the loop above would pass
    // without any scrolling.
    EXPECT_GT(lijst->property("contentY").toDouble(), 0.0);
}

// The lists are filled directly, without a source file. The last lambda turns `naam` into the test
// name, so that text may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SchermLijsten, SchermLangeLijst,
    ::testing::Values(
        LangeLijstGeval {"Vragenstellers", WizardStap::Vragensteller, "VragenstellerLijst",
                         [](WizardViewModel& wizard) {
                             // Replaces the calculation of the plan with a ready result, as only
                             // the rows of the list matter here.
                             wizard.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
                             auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
                             for (qint32 i = 0; i < 30; ++i)
                                 inhoud->PersonenLijst.push_back(
                                     Kern::Test::Persoon(10001 + i, QStringLiteral("Vrager %1").arg(i), true, true));
                             wizard.ZetInhoud(inhoud);
                             // Comes after ZetInhoud, so that the 30 persons are in place when the
                             // rows are refreshed.
                             wizard.vragensteller()->VerversVragenstellerRijenIndienNodig();
                         }},
        LangeLijstGeval {"Pincodes", WizardStap::Pincodes, "PincodeLijst",
                         [](WizardViewModel& wizard) {
                             std::vector<std::unique_ptr<QObject>> mappen;
                             for (int i = 0; i < 60; ++i)
                                 mappen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Map %1").arg(i), i));
                             // unique_ptr cannot be copied, so the move hands the 60 rows over and
                             // leaves none of them owned by this lambda.
                             wizard.pincodes()->beveiligdeMappen()->Vervang(std::move(mappen));
                         }}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

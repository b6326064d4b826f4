#include "Views/HoofdVenster.h"

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "ViewModels/WizardViewModel.h"
#include "testhulp/ProgrammaSessieVoorTests.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/Sanitizers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The real main window with its real file dialogs, its choosers starting in
// a folder of the test's own that already holds the export's suggested file.
class SchermBestandsDialogen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The toolkit's dialog leaves textures the offscreen renderer never frees.
        if (Kern::Test::ControleertLekken)
            GTEST_SKIP() << "Not under the leak check: the toolkit's dialog leaves textures the renderer never frees.";
        bouwer.VulMetVoorbeelden();
        bouwer.Sluit();
        ASSERT_TRUE(QDir(map.path()).mkdir(QStringLiteral("Kaarten")));
        QFile bestaand(QDir(map.path()).filePath(QStringLiteral("quenvaris-export-20261215-1405.zodx")));
        ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
        bestaand.close();

        hoofd = MaakHoofd(bouwer.Pad());
        venster = std::make_unique<HoofdVenster>(hoofd.get(), sessie.get());
        venster->ToonTzdbMelding = [](QWindow*) {};
        venster->Nu = [] { return QDateTime(QDate(2026, 12, 15), QTime(14, 5)); };
        venster->Mappen = LaatsteMappen(QDir(map.path()).filePath(QStringLiteral("instellingen.ini")));
        for (const char* kiezer : {"export", "bron"})
            venster->Mappen.Onthoud(QString::fromLatin1(kiezer), QDir(map.path()).filePath(QStringLiteral("x")));
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        // Without a window manager a new window is not made active by itself.
        venster->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    }

    void TearDown() override
    {
        if (venster) {
            delete venster->Weergave();
            Wizard::Test::RuimOpInVenster(*venster);
        }
        venster.reset();
        hoofd.reset();
        QCoreApplication::processEvents();
    }

    QQuickItem* WachtOp(const char* naam)
    {
        QQuickItem* gevonden = nullptr;
        (void)QTest::qWaitFor([&] {
            for (auto* item : venster->findChildren<QQuickItem*>(QString::fromLatin1(naam)))
                if (item->isVisible())
                    gevonden = item;
            return gevonden != nullptr;
        }, 15000);
        return gevonden;
    }

    void Bewaar(const QString& naam, const QString& taal, bool donker)
    {
        QTest::qWait(100);
        Wizard::Test::BewaarSchermafdruk(
            *venster, QStringLiteral("bestandsdialoog-%1-%2-%3")
                          .arg(naam, taal, donker ? QStringLiteral("donker") : QStringLiteral("licht")));
    }

    DoelDatabaseBouwer bouwer;
    QTemporaryDir map;
    std::unique_ptr<Wizard::ProgrammaSessie> sessie = Wizard::ProgrammaSessieVoorTests::Maak();
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<HoofdVenster> venster;
};

// The export's save dialog, its question before it replaces a file, and the
// source's open dialog, in each language, light and dark.
TEST_F(SchermBestandsDialogen, SavesTheFileDialogsInEachLanguageLightAndDark)
{
    const QPalette licht = QGuiApplication::palette();
    for (const char* code : {"en", "nl", "de", "fr"}) {
        const QString taal = QString::fromLatin1(code);
        for (const bool donker : {false, true}) {
            QGuiApplication::setPalette(donker ? Wizard::Test::DonkerPalet() : licht);
            hoofd->Terug();
            hoofd->KiesTaal(taal);
            hoofd->KiesExporteren();
            hoofd->KiesFormaat(donker ? QStringLiteral("tekst") : QStringLiteral("zodx"));
            hoofd->exportVolgendeCommand()->voerUit();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return hoofd->isExportSelectie() && !hoofd->exportVolgendeCommand()->bezig(); }, 20000));
            hoofd->setAllesExporteren(true);
            ASSERT_TRUE(QTest::qWaitFor([&] { return hoofd->kanExportVolgende(); }, 20000));

            hoofd->exportVolgendeCommand()->voerUit();
            QQuickItem* naam = WachtOp("fileNameTextField");
            ASSERT_NE(naam, nullptr);
            // The name box takes the focus once the dialog is shown (the test of
            // the dialogs holds that); these screenshots need only the question
            // that Enter there brings. Without a window manager nothing gives the
            // window back its activation once another window of an earlier suite
            // had it, and on a busy machine the box can miss the focus then.
            venster->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
            if (!QTest::qWaitFor([&] { return naam->hasActiveFocus(); }, 5000))
                naam->forceActiveFocus();
            ASSERT_TRUE(naam->hasActiveFocus());
            Bewaar(QStringLiteral("export"), taal, donker);
            if (!donker) {
                QTest::keyClick(venster.get(), Qt::Key_Return);
                ASSERT_NE(WachtOp("VervangVraag"), nullptr);
                Bewaar(QStringLiteral("vervangen"), taal, donker);
                QTest::keyClick(venster.get(), Qt::Key_Escape);
                ASSERT_NE(WachtOp("fileNameTextField"), nullptr);
            }
            QTest::keyClick(venster.get(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !hoofd->exportVolgendeCommand()->bezig(); }, 5000));

            hoofd->Terug();
            hoofd->KiesImporteren();
            ASSERT_NE(hoofd->Wizard(), nullptr);
            auto bron = hoofd->Wizard()->BronBestandKiezer();
            QQuickItem* lijst = WachtOp("fileDialogListView");
            ASSERT_NE(lijst, nullptr);
            // The list writes a folder's time as the window's language does.
            const QString tijd = hoofd->Teksten().Cultuur().toString(
                QFileInfo(QDir(map.path()).filePath(QStringLiteral("Kaarten"))).lastModified(), QLocale::ShortFormat);
            QStringList teksten;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                teksten = Wizard::Test::ZichtbareTeksten(lijst);
                return teksten.contains(tijd);
            }, 5000)) << tijd.toStdString() << " not in " << teksten.join(QLatin1Char('|')).toStdString();
            Bewaar(QStringLiteral("bron"), taal, donker);
            QTest::keyClick(venster.get(), Qt::Key_Escape);
            ASSERT_TRUE(QTest::qWaitFor([&] { return bron.IsKlaar(); }, 5000));
        }
    }
    QGuiApplication::setPalette(licht);
}

} // namespace

namespace {

// A button of the main window that opens a file dialog, and how the window
// comes to show it.
struct OpenerGeval {
    const char* naam;
    const char* knop;
    std::function<void(HoofdViewModel&)> naarDeKnop;
};

class SchermFocusNaDialoog : public SchermBestandsDialogen, public ::testing::WithParamInterface<OpenerGeval> {
protected:
    // The visible control of that name in the window's item tree.
    QQuickItem* Knop(const char* naam)
    {
        std::function<QQuickItem*(QQuickItem*)> zoek = [&](QQuickItem* item) -> QQuickItem* {
            if (!item->isVisible())
                return nullptr;
            if (item->objectName() == QLatin1String(naam))
                return item;
            for (auto* kind : item->childItems())
                if (auto* gevonden = zoek(kind))
                    return gevonden;
            return nullptr;
        };
        QQuickItem* gevonden = nullptr;
        (void)QTest::qWaitFor([&] { return (gevonden = zoek(venster->contentItem())) != nullptr; }, 15000);
        return gevonden;
    }
};

// The keyboard presses the button, the dialog opens and is cancelled: the
// keyboard is back on the button, with its focus frame, so the user goes on
// from where they were.
TEST_P(SchermFocusNaDialoog, DeFocusGaatTerugNaarDeKnopDieHemOpende)
{
    GetParam().naarDeKnop(*hoofd);
    QQuickItem* knop = Knop(GetParam().knop);
    ASSERT_NE(knop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return knop->isEnabled(); }, 20000));
    // The new page has given its first control the keyboard.
    QTest::qWait(200);
    knop->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(knop->hasActiveFocus());
    QTest::keyClick(venster.get(), Qt::Key_Space);
    ASSERT_NE(WachtOp("fileDialogListView"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !knop->hasActiveFocus(); }, 5000));

    QTest::keyClick(venster.get(), Qt::Key_Escape);

    EXPECT_TRUE(QTest::qWaitFor([&] { return venster->activeFocusItem() == knop; }, 5000))
        << "focus on "
        << (venster->activeFocusItem() ? venster->activeFocusItem()->metaObject()->className() : "nothing") << " "
        << (venster->activeFocusItem() ? venster->activeFocusItem()->objectName().toStdString() : "");
    bool rand = false;
    for (auto* kind : knop->childItems())
        rand = rand || (kind->objectName() == QLatin1String("FocusRand") && kind->isVisible());
    EXPECT_TRUE(rand);
}

INSTANTIATE_TEST_SUITE_P(
    Scherm, SchermFocusNaDialoog,
    ::testing::Values(
        OpenerGeval {"Exporteren", "VolgendeKnop",
                     [](HoofdViewModel& hoofd) {
                         hoofd.KiesExporteren();
                         hoofd.exportVolgendeCommand()->voerUit();
                         ASSERT_TRUE(QTest::qWaitFor(
                             [&] { return hoofd.isExportSelectie() && !hoofd.exportVolgendeCommand()->bezig(); }, 20000));
                         hoofd.setAllesExporteren(true);
                     }},
        OpenerGeval {"Bron", "BladerenKnop",
                     [](HoofdViewModel& hoofd) {
                         hoofd.KiesImporteren();
                         ASSERT_NE(hoofd.Wizard(), nullptr);
                         hoofd.Wizard()->ZetStap(Wizard::WizardStap::Bron);
                     }},
        OpenerGeval {"Doel", "BladerenDoelKnop",
                     [](HoofdViewModel& hoofd) {
                         hoofd.KiesImporteren();
                         ASSERT_NE(hoofd.Wizard(), nullptr);
                         hoofd.Wizard()->ZetStap(Wizard::WizardStap::Doel);
                     }}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

/*
 * Clicks from the start screen into the import wizard, fills that wizard once, and then saves one
 * picture for each combination of window size, language, palette and step: 2 x 4 x 2 x 8 = 128
 * pictures. The fixture builds the window over a sample database, and its helpers find, click and
 * photograph items in it. The view model that the window hosts is also the one the test moves from
 * step to step, so no page is reached through the wizard's own buttons.
 */
#include "Views/HoofdVenster.h"
#include "testhulp/ElkePagina.h"

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "testhulp/Schermafdruk.h"
#include "testhulp/WeergaveVoorTests.h"

#include "ViewModels/WizardViewModel.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;

namespace {

// The import wizard as the main window hosts it, reached from the start screen
// by its button; the language is switched by the flags and the palette while
// the window lives, so the pictures show both take effect in place.
class SchermWizardInHoofdvenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        Kern::Test::DoelDatabaseBouwer bouwer;
        bouwer.VulMetVoorbeelden();
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        venster = std::make_unique<HoofdVenster>(hoofd.get(), sessie.get());
        venster->ToonTzdbMelding = [](QWindow*) {};
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }

    void TearDown() override
    {
        // The palette belongs to the whole application and the test leaves its last one set.
        // Restoring it here also covers a test that an ASSERT ended early.
        QGuiApplication::setPalette(licht);
        // The window was given plain pointers to the view model and the session, so it goes before
        // them. The warnings are read last, so that those raised while closing down count too.
        venster.reset();
        hoofd.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty())
            << opvanger.Waarschuwingen().join(QLatin1Char('\n')).toStdString();
    }

    // Searches all descendants, hidden ones included, and gives null when none has the name.
    QQuickItem* Zoek(const char* naam) const
    {
        return venster->Weergave()->findChild<QQuickItem*>(QString::fromLatin1(naam));
    }

    // Clicks the item's centre, converted to window coordinates. The ASSERT leaves only this
    // helper, so the caller runs on after a missing item and must check the result of the click
    // itself.
    void Klik(const char* naam)
    {
        auto* item = Zoek(naam);
        ASSERT_NE(item, nullptr) << naam;
        const QPointF midden = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(venster.get(), Qt::LeftButton, {}, midden.toPoint());
        QCoreApplication::processEvents();
    }

    void Bewaar(const QString& pagina, const QString& taal, bool donker)
    {
        // Away from the flags: their tooltips would cover the header.
        QTest::mouseMove(venster.get(), QPoint(venster->width() / 2, venster->height() - 4));
        QTest::qWait(20);
        // The first size has the plain name, the smallest a suffix.
        const QString grootte = venster->width() < 860 ? QStringLiteral("-klein") : QString();
        // At 720 wide the dark Dutch source page becomes
        // "hoofdvenster-wizard-bron-nl-donker-klein"; at 860, which is not below the limit, the
        // suffix is left out.
        Wizard::Test::BewaarSchermafdruk(
            *venster, QStringLiteral("hoofdvenster-wizard-%1-%2-%3%4")
                          .arg(pagina, taal, donker ? QStringLiteral("donker") : QStringLiteral("licht"), grootte));
    }

    // Declared first, so it exists before the session is made and is destroyed after it.
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    const QPalette licht = QGuiApplication::palette();
    std::unique_ptr<Wizard::ProgrammaSessie> sessie = Wizard::ProgrammaSessieVoorTests::Maak();
    std::unique_ptr<HoofdViewModel> hoofd;
    std::unique_ptr<HoofdVenster> venster;
};

// Every page, full as a long text file fills it, at the window's first and
// its smallest size.
TEST_F(SchermWizardInHoofdvenster, SavesTheHostedWizardInEachLanguageLightAndDark)
{
    Klik("ImporterenKnop");
    ASSERT_TRUE(hoofd->isImporteren());
    ASSERT_NE(hoofd->Wizard(), nullptr);
    auto* lader = Zoek("WizardLader");
    ASSERT_NE(lader, nullptr);
    // The loader's item stays null until its page has loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lader->property("item").value<QQuickItem*>() != nullptr; }, 10000));
    auto* wizardWeergave = lader->property("item").value<QQuickItem*>();
    EXPECT_EQ(wizardWeergave->property("wizard").value<QObject*>(), hoofd->Wizard());

    Wizard::Test::VulVoorElkePagina(*hoofd->Wizard(), Wizard::Test::VollePaginas);
    const std::pair<const char*, Wizard::WizardStap> stappen[] = {
        {"programma", Wizard::WizardStap::Programma}, {"bron", Wizard::WizardStap::Bron},
        {"toewijzing", Wizard::WizardStap::Toewijzing}, {"analyse", Wizard::WizardStap::Analyse},
        {"pincodes", Wizard::WizardStap::Pincodes}, {"vragensteller", Wizard::WizardStap::Vragensteller},
        {"doel", Wizard::WizardStap::Doel}, {"uitvoeren", Wizard::WizardStap::Uitvoeren},
    };
    const std::pair<const char*, const char*> talen[] = {
        {"VlagNederlands", "nl"}, {"VlagEngels", "en"}, {"VlagDuits", "de"}, {"VlagFrans", "fr"}};
    for (const QSize grootte : {QSize(860, 760), QSize(720, 560)}) {
        venster->resize(grootte);
        for (const auto& [vlag, code] : talen) {
            Klik(vlag);
            ASSERT_EQ(hoofd->Teksten().TaalCode(), QLatin1String(code)) << vlag;
            // The hosted wizard follows the window's language.
            ASSERT_EQ(hoofd->Wizard()->Teksten().TaalCode(), QLatin1String(code)) << vlag;
            // Switching the language must not throw the user out of the import.
            EXPECT_TRUE(hoofd->isImporteren());
            for (const bool donker : {false, true}) {
                QGuiApplication::setPalette(donker ? Wizard::Test::DonkerPalet() : licht);
                for (const auto& [naam, stap] : stappen) {
                    hoofd->Wizard()->ZetStap(stap);
                    // Lets the events queued by the step change run before the picture is taken.
                    QCoreApplication::processEvents();
                    Bewaar(QLatin1String(naam), QLatin1String(code), donker);
                }
            }
        }
    }
}
} // namespace

/*
 * Destroys a wizard while background work it started is still held at a gate, and checks that the
 * late outcome does no harm. Each test starts a worker, ends the wizard, only then opens the gate,
 * and reads the shared cleanup counters. That order matters: with the gate opened earlier the
 * worker could finish while the wizard still exists.
 */
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace Wizard;
using Wizard::Test::MaakWizard;
using Wizard::Test::NepInhoud;
using Wizard::Test::Opruiming;
using Wizard::Test::Poort;

// The wizard goes while its worker still runs: the worker reports progress and
// hands back content after that, and neither reaches the destroyed wizard.
TEST(WizardLevensduur, WizardVerdwijntTerwijlEenWerkerLoopt)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto oudeInhoud = std::make_shared<Opruiming>();
    auto poort = std::make_shared<Poort>();
    auto wizard = MaakWizard();
    wizard->ZetInhoud(std::make_shared<NepInhoud>(oudeInhoud));
    auto bewerking = wizard->StartBewerking(WizardBezigheid::Lezen);
    auto voortgang = wizard->MaakVoortgang(bewerking->Generatie());
    bool toegepast = false;
    auto taak = wizard->OpAchtergrond(
        [poort, opruiming, voortgang]() -> std::unique_ptr<Kern::IBronInhoud> {
            poort->Wacht();
            voortgang->Meld(Kern::ImportVoortgang {Kern::ImportFase::Lezen, Kern::VoortgangEenheid::Bytes, 1, 2});
            return std::make_unique<NepInhoud>(opruiming);
        },
        bewerking->Token());
    taak.Dan(wizard.get(), [&](const auto&) { toegepast = true; });
    // Leaves the worker's function as the holder of the progress object, so the report it makes
    // later does not lean on a reference kept here.
    voortgang.reset();

    wizard.reset();
    // The token outlives its wizard and ends nothing.
    bewerking->Dispose();
    poort->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return oudeInhoud->aantal == 1; }, 5000));
    taak.Wacht();
    // Runs the event loop a little longer, so that a continuation wrongly queued for this thread
    // would get its turn before the check.
    QTest::qWait(20);
    EXPECT_FALSE(toegepast);
    EXPECT_FALSE(oudeInhoud->opUiDraad);
}

TEST(WizardLevensduur, WerkerEindigtPasNaDeWizard)
{
    auto poort = std::make_shared<Poort>();
    auto opruiming = std::make_shared<Opruiming>();
    Taak<std::unique_ptr<Kern::IBronInhoud>> taak;
    {
        auto wizard = MaakWizard();
        auto bewerking = wizard->StartBewerking(WizardBezigheid::Plannen);
        taak = wizard->OpAchtergrond(
            [poort, opruiming]() -> std::unique_ptr<Kern::IBronInhoud> {
                poort->Wacht();
                return std::make_unique<NepInhoud>(opruiming);
            },
            {});
        taak.Dan(wizard.get(), [](const auto& t) { t.Neem(); });
        wizard->Dispose();
    }
    poort->Open();
    taak.Wacht();
    // Gives up the test's hold on the result. The continuation that would have taken it belonged
    // to the wizard, so the content has to be cleaned up unclaimed, once and away from the UI
    // thread.
    taak = {};
    ASSERT_TRUE(QTest::qWaitFor([&] { return opruiming->aantal == 1; }, 5000));
    EXPECT_FALSE(opruiming->opUiDraad);
}

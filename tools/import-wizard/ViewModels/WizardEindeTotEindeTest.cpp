// The whole wizard over the real parts: the exchange reader, the planner's dry
// run, the target checks and the executor, from the choice of the program to
// the report, as a user would go through it.

#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardDoorlopen.h"

#include "basis/Sqlite.h"
#include "exchange/UitwisselLezer.h"
#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestData.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Wizard;
using Wizard::Test::Vooruit;
using Wizard::Test::VooruitTotDoel;

namespace {

// Polls while the Qt event loop keeps running, so results that a worker posts back to this thread
// can still arrive. Returns false when the task is not ready within 60 seconds, which the callers
// turn into a test failure with ASSERT_TRUE.
bool WachtOp(const Taak<Niets>& taak)
{
    return QTest::qWaitFor([&] { return taak.IsKlaar(); }, 60000);
}


// Opens a connection of its own for one count. The table name goes into the statement as a quoted
// identifier, because SQL does not let a table name be bound as a parameter. A count without a
// value becomes -1, which can neither equal a number of persons nor pass a check for more than
// zero.
qint64 Tel(const QString& database, const QString& tabel)
{
    Kern::SqliteVerbinding verbinding(database);
    return verbinding.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabel)).value_or(-1);
}

// The real exchange reader, planner and executor, into a new target database;
// the executor's guard on names of this test's own, and no main program.
class WizardEindeTotEinde : public testing::Test {
protected:
    std::unique_ptr<WizardViewModel> MaakWizard()
    {
        using Lezer = Kern::UitwisselLezer;
        auto zodx = std::make_shared<Lezer>(nullptr, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                            Lezer::KnoopLezer {}, Lezer::TekstInstelling {},
                                            Lezer::TekstInstelling {}, Kern::Klok {}, werk.Pad());
        WizardOmgeving omgeving;
        // The path is copied into the function, so the wizard does not depend on the fixture's
        // member when it asks for the default target.
        omgeving.StandaardDoel = [pad = doel] { return pad; };
        return std::make_unique<WizardViewModel>(WizardViewModel::Bronnen {zodx},
                                                 std::move(omgeving));
    }

    // A fresh UUID gives each fixture object slot names that no other run uses. Members are built
    // in the order of declaration and destroyed in reverse, so namen exists before sloten refers
    // to it and outlives it; the same goes for geen and processen.
    Kern::Test::EigenSlotNamen namen {QUuid::createUuid().toString(QUuid::Id128)};
    Kern::IEnkeleInstantieSloten::Vervanging sloten {namen};
    Kern::Test::VasteProcessen geen;
    Kern::IProcesLijst::Vervanging processen {geen};
    Kern::Test::WerkRoot werk;
    QTemporaryDir map;
    // Derived from map, so it must stay declared after it. The temporary directory starts out
    // empty, which is why the database at this path is a new one.
    const QString doel = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
};

TEST_F(WizardEindeTotEinde, ImporteertEenUitwisselbestandInEenNieuweDoeldatabase)
{
    const auto gemaakt = MaakWizard();
    WizardViewModel& wizard = *gemaakt;

    wizard.programma()->setGekozenProgramma(QStringLiteral("via-zodx"));
    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Bron);

    const QString bron = Kern::Test::KernBron(QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx"));
    ASSERT_TRUE(WachtOp(wizard.bron()->LaadBronAsync(bron)));
    ASSERT_EQ(wizard.bron()->Status(), BronStatus::Geladen) << wizard.bron()->bronFout().toStdString();
    const qint32 personen = wizard.bron()->AantalPersonen();
    // Without this check an empty source would let the later comparison of person counts pass as 0
    // against 0.
    ASSERT_GT(personen, 0);

    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Analyse);
    VooruitTotDoel(wizard, 4);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);
    // The test never sets a target itself, so this path can only have come from StandaardDoel.
    EXPECT_EQ(wizard.doel()->DoelDatabase, doel);

    // This move also starts the import: the test makes no other call for it and from here on only
    // waits.
    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    // Waiting for completion alone is not enough. The tables are counted afterwards, so the wizard
    // must also have ended its busy operation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, 60000));

    EXPECT_TRUE(wizard.uitvoeren()->isGeslaagd()) << wizard.uitvoeren()->rapport().toStdString();
    EXPECT_TRUE(wizard.uitvoeren()->rapport().contains(bron));
    EXPECT_EQ(Tel(doel, QStringLiteral("Personen")), personen);
    EXPECT_GT(Tel(doel, QStringLiteral("Horoscopen")), 0);
}

// Three subjects whose only chart is a horary chart, of no kind, of kind
// "person" and of kind "horary": each is a loose horary chart, the querent
// step asks who asked it, and each goes in with its question.
TEST_F(WizardEindeTotEinde, LosseUurhoekenKrijgenDeVragenstellerstap)
{
    const auto gemaakt = MaakWizard();
    WizardViewModel& wizard = *gemaakt;

    wizard.programma()->setGekozenProgramma(QStringLiteral("via-zodx"));
    Vooruit(wizard);
    const QString bron = Kern::Test::KernBron(QStringLiteral("exchange/testdata/losse-uurhoeken.zodx"));
    ASSERT_TRUE(WachtOp(wizard.bron()->LaadBronAsync(bron)));
    ASSERT_EQ(wizard.bron()->Status(), BronStatus::Geladen) << wizard.bron()->bronFout().toStdString();

    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Analyse);
    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Vragensteller);

    // No protected folders are in play here, so Analyse leads straight to this step.
    VragenstellerStap& stap = *wizard.vragensteller();
    EXPECT_EQ(stap.AantalLosseUurhoeken, 3);
    QStringList vragen;
    for (qint64 i = 0; i < 3; ++i) {
        VragenstellerRij* rij = stap.RijOp(i);
        ASSERT_NE(rij, nullptr);
        vragen << rij->vraag();
        // All three rows get the same new name. They must end up as one person, so the count of
        // Personen below is 1 and not 3.
        rij->setIsNieuwe(true);
        rij->setNieuweNaam(QStringLiteral("Eva Vrager"));
    }
    EXPECT_EQ(vragen, (QStringList {QStringLiteral("Krijg ik de baan?"), QStringLiteral("Waar is de ring?"),
                                    QStringLiteral("Verhuizen we dit jaar?")}));

    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Doel);
    Vooruit(wizard);
    ASSERT_EQ(wizard.Stap(), WizardStap::Uitvoeren);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, 60000));
    EXPECT_TRUE(wizard.uitvoeren()->isGeslaagd()) << wizard.uitvoeren()->rapport().toStdString();

    // One querent, no birth charts of the questions, three horary charts.
    EXPECT_EQ(Tel(doel, QStringLiteral("Personen")), 1);
    Kern::SqliteVerbinding verbinding(doel);
    // The filter shows that all three are stored as Horary, also the ones whose source gave no
    // kind or "person". Ordering by Id gives the order of insertion, which must match the order of
    // the rows in the querent step.
    auto opdracht = verbinding.Bereid(QStringLiteral("SELECT Vraag FROM Horoscopen WHERE Type = 'Horary' ORDER BY Id"));
    QStringList opgeslagen;
    while (opdracht.Stap())
        opgeslagen << opdracht.Tekst(0).value_or(QString());
    EXPECT_EQ(opgeslagen, vragen);
}

} // namespace

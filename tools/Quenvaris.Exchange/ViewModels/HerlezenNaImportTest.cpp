// An import through the hosted wizard into the database the export screens
// show: they show it as it is now, with the unlocks and ticks that still hold.

#include "ViewModels/testhulp/HoofdVoorTests.h"
#include "testhulp/WizardDoorlopen.h"

#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/WizardViewModel.h"

#include "database/PincodeControleResultaat.h"
#include "model/SelectiePlan.h"
#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Wizard::Test::Vooruit;
using Kern::Test::DoelDatabaseBouwer;

namespace {


// The persons the tree counts: in its folders and without one.
qint64 InDeBoom(const HoofdViewModel& hoofd)
{
    // Adds the persons without a folder, those of the folder rows and those of the rows below
    // them. The test compares the sum before and after an import, so what matters is the
    // difference.
    qint64 aantal = hoofd.aantalPersonenZonderMap();
    for (auto* rij : hoofd.selectieMappen()->Rijen())
        aantal += static_cast<SelectieMapRij*>(rij)->aantalPersonen();
    for (const auto& kinderen : hoofd.KinderenPerMap())
        for (auto* rij : kinderen)
            aantal += rij->aantalPersonen();
    return aantal;
}

// A database with example folders, a view model on top of it and a wizard that aims at the same
// file. Members are destroyed in reverse order, so the view model goes before the database and
// before the replaced slots and process list it runs under.
class HerlezenNaImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = bouwer.VulMetVoorbeelden();
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        // The lambda keeps its own copy of the path, so it does not depend on this local variable
        // once SetUp has returned.
        const QString pad = bouwer.Pad();
        hoofd->WizardOmgeving.StandaardDoel = [pad] { return pad; };
    }

    // Imports one new person from an AAF file through the main window's wizard.
    void ImporteerNieuwePersoon(const QString& doel)
    {
        const QString bron = map.filePath(QStringLiteral("nieuw.aaf"));
        QFile bestand(bron);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The two lines together describe one person, which is why the report must count exactly 1
        // below.
        bestand.write("#A93:Nieuwkomer,Nora,*,1.7.1975,08:05,Amsterdam,NL\n#B93:*,52n22,4e54,2he,0\n");
        // Closing writes out what is still buffered, so the wizard finds the whole file.
        bestand.close();

        hoofd->KiesImporteren();
        auto& wizard = *hoofd->Wizard();
        // The target is given explicitly, because the default is the fixture's own database and
        // one test imports into another.
        wizard.doel()->setDoelDatabase(doel);
        wizard.programma()->setGekozenProgramma(QStringLiteral("via-aaf"));
        Vooruit(wizard);
        ASSERT_EQ(wizard.Stap(), Wizard::WizardStap::Bron);
        const auto laden = wizard.bron()->LaadBronAsync(bron);
        // Waiting this way keeps the event loop running, so the load can finish; a plain block on
        // this thread would hold up events it may need. It gives up after 60 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return laden.IsKlaar(); }, 60000));
        // Goes ahead until the target step. The limit of 6 keeps a wizard that stops moving from
        // looping for ever, and the assert after it then reports the failure.
        for (int i = 0; i < 6 && wizard.Stap() != Wizard::WizardStap::Doel; ++i)
            Vooruit(wizard);
        ASSERT_EQ(wizard.Stap(), Wizard::WizardStap::Doel);
        wizard.doel()->setDoelDatabase(doel);
        Vooruit(wizard);
        ASSERT_EQ(wizard.Stap(), Wizard::WizardStap::Uitvoeren);
        // Waits for both: the step must be completed and the wizard must have no work left before
        // it is closed with Terug.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig(); }, 60000));
        const auto& verslag = wizard.uitvoeren()->Verslag();
        // Checks the report and its Geschreven part before reading the count from it, and shows
        // the wizard's own report on failure.
        ASSERT_TRUE(verslag && verslag->Geschreven) << wizard.uitvoeren()->rapport().toStdString();
        ASSERT_EQ(verslag->Geschreven->Personen, 1);
        hoofd->Terug();
        // The export screens read the database again on a worker.
        WachtOpLezen(*hoofd);
    }

    // A fresh id per test gives the slots names of their own, so a program or test that is already
    // running does not occupy them.
    Kern::Test::EigenSlotNamen namen {QUuid::createUuid().toString(QUuid::Id128)};
    Kern::IEnkeleInstantieSloten::Vervanging sloten {namen};
    Kern::Test::VasteProcessen geen;
    Kern::IProcesLijst::Vervanging processen {geen};
    Kern::Test::WerkRoot werk;
    QTemporaryDir map;
    DoelDatabaseBouwer bouwer;
    DoelDatabaseBouwer::Voorbeelden v;
    std::unique_ptr<HoofdViewModel> hoofd;
};

TEST_F(HerlezenNaImport, DeExportSchermenTonenDeNieuwePersoonEnHoudenOntgrendelingEnVinkjes)
{
    // The folder is unlocked before the import; otherwise there would be no unlock to keep.
    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);
    ASSERT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    // From here on the ticks decide what is exported. Together with the tick and the opened folder
    // below, this is the state that must survive the import.
    hoofd->setAllesExporteren(false);
    Map(*hoofd, v.Open)->setIsGeselecteerd(true);
    Map(*hoofd, v.Beveiligd)->setIsUitgeklapt(true);
    ASSERT_NE(hoofd->Selectie(), nullptr);
    // Kept as a number, because the plan may be replaced by the import. It must be above 0, or the
    // final comparison could hold with nothing selected at all.
    const auto gekozen = hoofd->Selectie()->AantalPersonen();
    ASSERT_GT(gekozen, 0);
    const auto voor = hoofd->ExportBron()->AantalPersonen();
    const auto inDeBoomVoor = InDeBoom(*hoofd);

    ImporteerNieuwePersoon(bouwer.Pad());

    ASSERT_NE(hoofd->ExportBron(), nullptr);
    EXPECT_EQ(hoofd->ExportBron()->AantalPersonen(), voor + 1) << "no Reload needed";
    EXPECT_EQ(InDeBoom(*hoofd), inDeBoomVoor + 1) << "the tree shows the new person";
    ASSERT_NE(Map(*hoofd, v.Beveiligd), nullptr);
    // Checks the unlock in two places: the set of unlocked folders and the row, which is looked up
    // again because rereading may have made new rows.
    EXPECT_TRUE(hoofd->OntgrendeldeMappen().contains(v.Beveiligd));
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk()) << "the unlock still holds";
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isUitgeklapt());
    EXPECT_FALSE(hoofd->allesExporteren());
    EXPECT_TRUE(Map(*hoofd, v.Open)->isGeselecteerd()) << "the tick of a folder that still exists stays";
    ASSERT_NE(hoofd->Selectie(), nullptr);
    // The database has grown by one person but the selection has not: the new person is not in the
    // ticked folder.
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), gekozen);
}

TEST_F(HerlezenNaImport, EenImportInEenAndereDatabaseLaatHetBeeldStaan)
{
    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);
    const auto voor = hoofd->ExportBron()->AantalPersonen();
    const QString ander = map.filePath(QStringLiteral("ander.db"));
    // A copy with the same folders and persons, so what sets it apart from the shown database is
    // its path. The builder closed the file in SetUp, before this copy is made.
    ASSERT_TRUE(QFile::copy(bouwer.Pad(), ander));

    ImporteerNieuwePersoon(ander);

    // The helper has already checked that one person was written, so an unchanged count means that
    // the import went to the other file, not that it failed.
    EXPECT_EQ(hoofd->ExportBron()->AantalPersonen(), voor);
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
}

} // namespace

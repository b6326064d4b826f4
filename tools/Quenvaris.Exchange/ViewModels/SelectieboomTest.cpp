/*
 * Runs the export's selection tree through HoofdViewModel against a real database that the builder
 * fills for each test. The tests tick and unfold rows as QML would, then compare the rows, the
 * directly chosen folder ids and the resulting plan. Person rows exist only while their folder or
 * section is open, so a test unfolds first and looks up a person after that. The last test stands
 * apart from the fixture and checks how persons pulled in by composite charts are listed and
 * counted.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "model/SelectiePlan.h"
#include "testsupport/DoelDatabaseBouwer.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// Two top-level folders, one with a subfolder, a person in each and one
// without a folder.
class Selectieboom : public ::testing::Test {
protected:
    // Folders come before the persons and the subfolder that take their ids. The builder is closed
    // before MaakHoofd gets its path.
    void SetUp() override
    {
        A = bouwer.VoegMapToe(QStringLiteral("A"));
        A1 = bouwer.VoegMapToe(QStringLiteral("A1"), A);
        B = bouwer.VoegMapToe(QStringLiteral("B"));
        InA = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Aart"), QStringLiteral("A"), A);
        InA1 = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anne"), QStringLiteral("A1"), A1);
        InB = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bram"), QStringLiteral("B"), B);
        Los = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Lies"), QStringLiteral("Los"));
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
    }

    // Gives -1 when there is no plan, which keeps that case apart from a plan with 0 persons.
    qint64 Personen() const { return hoofd->Selectie() ? hoofd->Selectie()->AantalPersonen() : -1; }

    // Declared before hoofd, so it is destroyed after it: the view model is gone before the
    // builder goes.
    DoelDatabaseBouwer bouwer;
    qint32 A = 0, A1 = 0, B = 0, InA = 0, InA1 = 0, InB = 0, Los = 0;
    std::unique_ptr<HoofdViewModel> hoofd;
};

TEST_F(Selectieboom, BouwtTweeNiveausMetAantallenEnEenSectieZonderMap)
{
    // Only A and B count here; A1 appears in the submappen of A.
    ASSERT_EQ(hoofd->selectieMappen()->aantal(), 2);
    auto* a = Map(*hoofd, A);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(SubmapIds(*a), std::vector<qint32> {A1});
    // Aart alone: Anne sits in A1 and is not added to the count of the parent.
    EXPECT_EQ(a->aantalTekst(), QStringLiteral("(1)"));
    EXPECT_EQ(a->vergrendeldLabel(), Engels().MapVergrendeldLabel());
    EXPECT_EQ(hoofd->OuderVanMap().value(A1), std::optional<qint32>(A));
    EXPECT_EQ(hoofd->aantalPersonenZonderMap(), 1);
    EXPECT_EQ(hoofd->zonderMapAantalTekst(), QStringLiteral("(1)"));

    // Unfolding the section loads its rows and folding it empties the model again.
    hoofd->setZonderMapUitgeklapt(true);
    ASSERT_EQ(hoofd->selectiePersonenZonderMap()->aantal(), 1);
    EXPECT_EQ(static_cast<SelectiePersoonRij*>(hoofd->selectiePersonenZonderMap()->Rij(0))->Id(), Los);
    hoofd->setZonderMapUitgeklapt(false);
    EXPECT_EQ(hoofd->selectiePersonenZonderMap()->aantal(), 0);
}

TEST_F(Selectieboom, EenAangevinkteMapVinktEnVergrendeltAllesDaaronderEnGeeftEigenVinkjesTerug)
{
    hoofd->setEenSelectieGekozen(true);
    auto* a = Map(*hoofd, A);
    auto* a1 = Map(*hoofd, A1);
    // Both folders must be open, or Persoon would find no rows for Aart and Anne.
    a->setIsUitgeklapt(true);
    a1->setIsUitgeklapt(true);
    auto* anne = Persoon(*a1, InA1);
    ASSERT_NE(anne, nullptr);
    anne->setIsGeselecteerd(true);
    EXPECT_EQ(Personen(), 1);

    a->setIsGeselecteerd(true);
    EXPECT_TRUE(a1->isVergrendeld());
    EXPECT_TRUE(a1->isGeselecteerd());
    EXPECT_TRUE(anne->isVergrendeld()) << "locked through the parent of its folder";
    EXPECT_TRUE(Persoon(*a, InA)->isVergrendeld());
    EXPECT_TRUE(Persoon(*a, InA)->isGeselecteerd());
    EXPECT_EQ(hoofd->GekozenMapIds(), std::set<qint32> {A}) << "only what the user ticked directly";
    // Aart and Anne: Anne is counted once, though both her own tick and the one on A cover her.
    EXPECT_EQ(Personen(), 2);

    // A locked row cannot be changed.
    a1->setIsGeselecteerd(false);
    // The write to a1 leaves the chosen ids as they were, because a1 is ticked through A and not
    // by itself.
    EXPECT_EQ(hoofd->GekozenMapIds(), std::set<qint32> {A});

    // Unticking A must separate inherited ticks from own ones: a1 and Aart lose theirs, Anne keeps
    // the one set before A was ticked.
    a->setIsGeselecteerd(false);
    EXPECT_FALSE(a1->isVergrendeld());
    EXPECT_FALSE(a1->isGeselecteerd());
    EXPECT_FALSE(anne->isVergrendeld());
    EXPECT_TRUE(anne->isGeselecteerd()) << "its own earlier tick";
    EXPECT_FALSE(Persoon(*a, InA)->isGeselecteerd());
    EXPECT_EQ(Personen(), 1);
}

TEST_F(Selectieboom, AllesExporterenHoudtDeVinkjesBuitenHetPlan)
{
    // The tick is set while everything is still being exported, so the plan holds the four persons
    // of the fixture regardless of it.
    Map(*hoofd, B)->setIsGeselecteerd(true);
    ASSERT_NE(hoofd->Selectie(), nullptr);
    EXPECT_TRUE(hoofd->Selectie()->Alles());
    EXPECT_EQ(Personen(), 4);
    EXPECT_TRUE(Map(*hoofd, B)->isGeselecteerd()) << "the tick stays in the tree";

    hoofd->setEenSelectieGekozen(true);
    EXPECT_FALSE(hoofd->allesExporteren());
    EXPECT_FALSE(hoofd->Selectie()->Alles());
    // Now the earlier tick on B takes effect, leaving Bram alone.
    EXPECT_EQ(Personen(), 1);
    // Writing false does not switch back to exporting everything; that takes a choice of its own.
    hoofd->setEenSelectieGekozen(false);
    EXPECT_FALSE(hoofd->allesExporteren()) << "false asks for nothing";
}

TEST_F(Selectieboom, HerladenVergeetDeVinkjes)
{
    hoofd->setEenSelectieGekozen(true);
    Map(*hoofd, B)->setIsGeselecteerd(true);
    ASSERT_EQ(Personen(), 1);
    Herlaad(*hoofd);
    EXPECT_TRUE(hoofd->GekozenMapIds().empty());
    EXPECT_FALSE(Map(*hoofd, B)->isGeselecteerd());
    // 0 and not -1 or 4: there is still a plan, it still follows the selection, and nothing is
    // ticked.
    EXPECT_EQ(Personen(), 0);
}

TEST_F(Selectieboom, NaamVanZoektDePersoonViaDeIndex)
{
    EXPECT_EQ(hoofd->NaamVan(InA1), QStringLiteral("Anne A1"));
    // An id that is not in the source gives a question mark instead of a failure.
    EXPECT_EQ(hoofd->NaamVan(987654), QStringLiteral("?"));
    hoofd->Dispose();
    EXPECT_EQ(hoofd->NaamVan(InA1), QStringLiteral("?")) << "no source any more";
}

TEST_F(Selectieboom, DeLijstmodellenBlijvenGeldig)
{
    // The testers check their model on each change it signals, and in Fatal mode a broken model
    // rule aborts the run.
    QAbstractItemModelTester mappen(hoofd->selectieMappen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester zonderMap(hoofd->selectiePersonenZonderMap(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester regels(hoofd->meegetrokkenRegels(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    {
        auto* a = Map(*hoofd, A);
        // The testers on the models of row a live only inside this block, so they are gone before
        // the reload below.
        QAbstractItemModelTester sub(a->submappen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester personen(a->personen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        a->setIsUitgeklapt(true);
        hoofd->setZonderMapUitgeklapt(true);
        hoofd->setEenSelectieGekozen(true);
        a->setIsGeselecteerd(true);
        // Folding and unfolding while A is ticked removes person rows and builds them again under
        // an active tick.
        a->setIsUitgeklapt(false);
        a->setIsUitgeklapt(true);
        hoofd->setZonderMapUitgeklapt(false);
    }
    Herlaad(*hoofd);
    EXPECT_EQ(hoofd->selectieMappen()->aantal(), 2);
}

// One chosen person whose composite charts refer to more persons than are listed.
TEST(Meegetrokken, MeerDanDuizendGevenDuizendRegelsEnEenRegelVoorDeRest)
{
    DoelDatabaseBouwer bouwer;
    const qint32 map = bouwer.VoegMapToe(QStringLiteral("Gekozen"));
    const qint32 kiezer = bouwer.VoegPersoonToe(QStringLiteral("Kees"), std::nullopt, QStringLiteral("Kiezer"), map);
    const qint32 radix = bouwer.VoegRadixToe(kiezer);
    // 1000 lines are listed and the other 3 share one line, which makes 1001 lines ending in
    // NogAndere(3).
    constexpr int aantal = 1003;
    // One transaction around the loop, so SQLite does not commit each of the thousands of inserts
    // separately.
    bouwer.VoerUit(QStringLiteral("BEGIN"));
    for (int i = 0; i < aantal; ++i) {
        const qint32 ander = bouwer.VoegPersoonToe(QStringLiteral("Ander%1").arg(i));
        DoelDatabaseBouwer::Kaart kaart;
        kaart.Type = QStringLiteral("Composiet");
        kaart.Label = QStringLiteral("Samen %1").arg(i);
        // Each chart belongs to the chosen person and combines that person's radix with the radix
        // of one other person, which is the reference that pulls the other in.
        kaart.OuderRadix1Id = radix;
        kaart.OuderRadix2Id = bouwer.VoegRadixToe(ander);
        bouwer.VoegKaartToe(kiezer, kaart);
    }
    bouwer.VoerUit(QStringLiteral("COMMIT"));
    bouwer.Sluit();
    const auto hoofd = MaakHoofd(bouwer.Pad());
    hoofd->GekozenFormaatSleutel = [] { return std::optional<QString>(QStringLiteral("zodx")); };
    hoofd->setEenSelectieGekozen(true);
    auto* rij = Map(*hoofd, map);
    rij->setIsUitgeklapt(true);
    Persoon(*rij, kiezer)->setIsGeselecteerd(true);

    const auto regels = hoofd->meegetrokkenRegels()->stringList();
    ASSERT_EQ(regels.size(), 1001);
    EXPECT_EQ(regels.back(), Engels().NogAndere(aantal - 1000));
    EXPECT_TRUE(regels.front().contains(QStringLiteral("Kees Kiezer"))) << regels.front().toStdString();
    EXPECT_TRUE(hoofd->selectieHeeftMeegetrokkenen());
    // The plan is not cut off like the list: 1003 persons pulled in plus the chosen one give 1004.
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), aantal + 1);

    // Other formats do not carry the references: nobody is pulled in.
    hoofd->GekozenFormaatSleutel = [] { return std::optional<QString>(QStringLiteral("aaf")); };
    // Replacing the function does not announce anything, so the plan is recomputed by hand before
    // it is read.
    hoofd->HerbereekSelectie();
    EXPECT_FALSE(hoofd->selectieHeeftMeegetrokkenen());
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), 1);
}

} // namespace

/*
 * Checks when the wizard may go forward or back, where each move lands and what it sets off on the
 * way. Many tests start from a wizard on which all conditions hold and then change one thing, so a
 * different answer has a single cause. Inputs are set directly as fields and hook functions on the
 * steps; the outcome is read from the rules, the commands and the signals. The commands follow the
 * rules through change signals, so a field set by hand needs its signal emitted before a command
 * is asked.
 */
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/DoelControle.h"
#include "testhulp/WizardVoorTests.h"

#include "basis/Fouten.h"
#include "testsupport/SpoorOpvanger.h"
#include "texts/Taal.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace Wizard;
using Wizard::Test::MaakWizard;

namespace {

// The order is that of the columns in KanTabel: one index picks both the kind here and the
// character there. Changing the order here means changing every string in that table.
constexpr std::array<WizardBezigheid, 7> AlleSoorten {
    WizardBezigheid::Geen,    WizardBezigheid::Lezen,     WizardBezigheid::Verkennen, WizardBezigheid::Voorvertonen,
    WizardBezigheid::Plannen, WizardBezigheid::Schrijven, WizardBezigheid::Opslaan,
};

// A wizard on which every step's own condition for forward holds.
std::unique_ptr<WizardViewModel> KlaarVoorAlles()
{
    auto wizard = MaakWizard();
    // An empty function is enough. Back on the first step is allowed only when this hook is set,
    // whatever it does.
    wizard->TerugNaarStart = [] {};
    wizard->programma()->GekozenProgramma = QStringLiteral("rizivuzida");
    auto opruiming = std::make_shared<Wizard::Test::Opruiming>();
    // Content comes before the plan, because the plan is built from the wizard's current content.
    wizard->ZetInhoud(std::make_shared<Wizard::Test::NepInhoud>(opruiming));
    wizard->ZetPlan(Wizard::Test::NepPlan(wizard->Inhoud(), 3));
    wizard->toewijzing()->TekstAantalGelezenPersonen = 2;
    wizard->doel()->DoelIsGeschikt = true;
    wizard->uitvoeren()->IsVoltooid = true;
    // As every step does when it changes an input of the rules.
    Q_EMIT wizard->kanVooruitChanged();
    Q_EMIT wizard->kanTerugChanged();
    return wizard;
}

// Per step (rows, in display order) and busy kind (columns, in the order
// Geen, Lezen, Verkennen, Voorvertonen, Plannen, Schrijven, Opslaan):
// whether forward and back may run.
struct KanRij {
    // A 'j' means allowed and any other character means not. Both strings need one character for
    // each entry of AlleSoorten, since the test indexes them without checking their length.
    WizardStap stap;
    const char* vooruit;
    const char* terug;
};

// Bron with "jnnjjnn" may go forward when idle, during Voorvertonen and during Plannen, but not
// during Lezen, Verkennen, Schrijven or Opslaan. Pincodes and Vragensteller also allow forward
// during Plannen, because the move then waits for the running dry run. Back is closed during
// Plannen on every step, and Uitvoeren has no way back at all, not even when idle.
const KanRij KanTabel[] = {
    {WizardStap::Programma, "jnjjnnn", "jnjjnnn"},     {WizardStap::Bron, "jnnjjnn", "jnjjnnn"},
    {WizardStap::Toewijzing, "jnnjnnn", "jnjjnnn"},    {WizardStap::Analyse, "jnjjnnn", "jnjjnnn"},
    {WizardStap::Pincodes, "jnjjjnn", "jnjjnnn"},      {WizardStap::Vragensteller, "jnjjjnn", "jnjjnnn"},
    {WizardStap::Doel, "jnjjnnn", "jnjjnnn"},          {WizardStap::Uitvoeren, "jnjjnnn", "nnnnnnn"},
};

} // namespace

// Tries 8 steps against 7 busy kinds, 56 combinations, each on a new wizard so that no operation
// or step carries over from the one before.
TEST(WizardNavigatie, VooruitEnTerugPerStapEnBezigheid)
{
    for (const auto& rij : KanTabel) {
        for (std::size_t k = 0; k < AlleSoorten.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "stap " << static_cast<int>(rij.stap) << ", bezig "
                                            << static_cast<int>(AlleSoorten[k]));
            auto wizard = KlaarVoorAlles();
            wizard->ZetStap(rij.stap);
            // Lives until the end of the pass, so the wizard stays busy during the expectations.
            // Declared after the wizard, it is also destroyed before it. For Geen it stays empty,
            // as being idle means that no operation was started.
            std::unique_ptr<WizardViewModel::Bewerking> bewerking;
            if (AlleSoorten[k] != WizardBezigheid::Geen)
                bewerking = wizard->StartBewerking(AlleSoorten[k]);
            EXPECT_EQ(wizard->kanVooruit(), rij.vooruit[k] == 'j');
            EXPECT_EQ(wizard->kanTerug(), rij.terug[k] == 'j');
            // The commands follow the rules through their change notifications.
            EXPECT_EQ(wizard->vooruitCommand()->kanUitvoeren(), wizard->kanVooruit());
            // Compares the command with the rule instead of the table, so a missed notification
            // shows up separately from a wrong rule.
            EXPECT_EQ(wizard->terugCommand()->kanUitvoeren(), wizard->kanTerug());
        }
    }
}

namespace {

// The name becomes part of the test's name, so it must be unique in the list and hold only
// letters, digits and underscores. The function takes away one condition of the given step.
struct OnvervuldGeval {
    const char* naam;
    WizardStap stap;
    std::function<void(WizardViewModel&)> breek;
};

} // namespace

class WizardVooruitVoorwaarde : public testing::TestWithParam<OnvervuldGeval> {
};

TEST_P(WizardVooruitVoorwaarde, OnvervuldeVoorwaardeHoudtVooruitTegen)
{
    auto wizard = KlaarVoorAlles();
    wizard->ZetStap(GetParam().stap);
    // Shows that forward was open before the break, so that the break is the only explanation for
    // its closing. The rule is asked directly and not through the command, because the break
    // functions emit no signal for the command to follow.
    ASSERT_TRUE(wizard->kanVooruit());
    GetParam().breek(*wizard);
    EXPECT_FALSE(wizard->kanVooruit());
}

// A step with several conditions has a case for each. On Doel an unsuitable target, a lack of
// space and a running main program each hold forward back on their own, while the other two
// conditions are still in order.
INSTANTIATE_TEST_SUITE_P(
    Stappen, WizardVooruitVoorwaarde,
    testing::Values(
        OnvervuldGeval {"GeenProgramma", WizardStap::Programma,
                        [](WizardViewModel& w) { w.programma()->GekozenProgramma.reset(); }},
        OnvervuldGeval {"GeenInhoud", WizardStap::Bron, [](WizardViewModel& w) { w.ZetInhoud(nullptr); }},
        OnvervuldGeval {"GeenPersonenGelezen", WizardStap::Toewijzing,
                        [](WizardViewModel& w) { w.toewijzing()->TekstAantalGelezenPersonen = 0; }},
        OnvervuldGeval {"GeenPlan", WizardStap::Analyse, [](WizardViewModel& w) { w.ZetPlan(nullptr); }},
        OnvervuldGeval {"PlanZonderPersonen", WizardStap::Analyse,
                        [](WizardViewModel& w) { w.ZetPlan(Wizard::Test::NepPlan(w.Inhoud(), 0)); }},
        OnvervuldGeval {"OnbruikbarePincode", WizardStap::Pincodes,
                        [](WizardViewModel& w) { w.pincodes()->AlleMappenBruikbaar = false; }},
        OnvervuldGeval {"VragenstellerTeKiezen", WizardStap::Vragensteller,
                        [](WizardViewModel& w) { w.vragensteller()->NogTeKiezen = true; }},
        OnvervuldGeval {"DoelOngeschikt", WizardStap::Doel,
                        [](WizardViewModel& w) { w.doel()->DoelIsGeschikt = false; }},
        OnvervuldGeval {"RuimteTekort", WizardStap::Doel,
                        [](WizardViewModel& w) { w.doel()->DoelHeeftRuimteTekort = true; }},
        OnvervuldGeval {"HoofdprogrammaDraait", WizardStap::Doel,
                        [](WizardViewModel& w) { w.doel()->QuenvarisDraait = true; }},
        OnvervuldGeval {"NietVoltooid", WizardStap::Uitvoeren,
                        [](WizardViewModel& w) { w.uitvoeren()->IsVoltooid = false; }}),
    [](const testing::TestParamInfo<OnvervuldGeval>& info) { return std::string(info.param.naam); });

TEST(WizardNavigatie, PlanZonderPersonenMetLosseUurhoekenMagVerder)
{
    auto wizard = KlaarVoorAlles();
    wizard->ZetPlan(Wizard::Test::NepPlan(wizard->Inhoud(), 0));
    // A plan with 0 persons alone blocks this step, as the case PlanZonderPersonen shows. One
    // loose horary chart is enough to lift that, since there is then still something to import.
    wizard->vragensteller()->AantalLosseUurhoeken = 1;
    wizard->ZetStap(WizardStap::Analyse);
    EXPECT_TRUE(wizard->kanVooruit());
}

TEST(WizardNavigatie, TekstbestandZonderInhoudMagVanBronVerder)
{
    auto wizard = KlaarVoorAlles();
    wizard->ZetInhoud(nullptr);
    // Without content Bron normally holds forward back. A text file is the exception, because its
    // content is only read when the assignment on the next step is confirmed.
    wizard->bron()->TekstPijplijnActief = true;
    wizard->ZetStap(WizardStap::Bron);
    EXPECT_TRUE(wizard->kanVooruit());
}

namespace {

// The three flags choose the optional steps. The list gives the steps expected for them in display
// order, so the position in it also fixes the expected step number.
struct ActiefGeval {
    const char* naam;
    bool tekst;
    bool beveiligd;
    bool losse;
    std::vector<WizardStap> actief;
};

// Each flag switches one optional step: tekst brings in Toewijzing, beveiligd Pincodes and losse
// Vragensteller. For the two counts 0 leaves the step out; the 2 and the 3 merely need to be above
// zero.
void ZetExtraStappen(WizardViewModel& wizard, bool tekst, bool beveiligd, bool losse)
{
    wizard.bron()->TekstPijplijnActief = tekst;
    wizard.pincodes()->AantalBeveiligdeMappen = beveiligd ? 2 : 0;
    wizard.vragensteller()->AantalLosseUurhoeken = losse ? 3 : 0;
}

} // namespace

class WizardActieveStappen : public testing::TestWithParam<ActiefGeval> {
};

TEST_P(WizardActieveStappen, NummersEnTitelsVolgenDeActieveStappen)
{
    const auto& geval = GetParam();
    // The titles are compared with English wording, so the language is set before the wizard is
    // made.
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto wizard = MaakWizard();
    ZetExtraStappen(*wizard, geval.tekst, geval.beveiligd, geval.losse);
    EXPECT_EQ(wizard->ActieveStappen(), geval.actief);
    const auto totaal = static_cast<qint32>(geval.actief.size());
    for (std::size_t i = 0; i < geval.actief.size(); ++i) {
        wizard->ZetStap(geval.actief[i]);
        EXPECT_EQ(wizard->StapNummer(geval.actief[i]), static_cast<qint32>(i) + 1);
        // With a text file there are six steps and Analyse is at index 3, so its title must start
        // with "Step 4 of 6". The rest of the title is left open here.
        EXPECT_TRUE(wizard->stapTitel().startsWith(QStringLiteral("Step %1 of %2").arg(i + 1).arg(totaal)))
            << wizard->stapTitel().toStdString();
    }
}

// The display order is not the order of the enum values. In the case with all eight steps
// Vragensteller, with value 7, stands between Pincodes with 4 and Doel with 5, so sorting by value
// would break these lists.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, WizardActieveStappen,
    testing::Values(
        ActiefGeval {"Gewoon", false, false, false,
                     {WizardStap::Programma, WizardStap::Bron, WizardStap::Analyse, WizardStap::Doel,
                      WizardStap::Uitvoeren}},
        ActiefGeval {"Tekstbestand", true, false, false,
                     {WizardStap::Programma, WizardStap::Bron, WizardStap::Toewijzing, WizardStap::Analyse,
                      WizardStap::Doel, WizardStap::Uitvoeren}},
        ActiefGeval {"BeveiligdeMappen", false, true, false,
                     {WizardStap::Programma, WizardStap::Bron, WizardStap::Analyse, WizardStap::Pincodes,
                      WizardStap::Doel, WizardStap::Uitvoeren}},
        ActiefGeval {"LosseUurhoeken", false, false, true,
                     {WizardStap::Programma, WizardStap::Bron, WizardStap::Analyse, WizardStap::Vragensteller,
                      WizardStap::Doel, WizardStap::Uitvoeren}},
        ActiefGeval {"Alles", true, true, true,
                     {WizardStap::Programma, WizardStap::Bron, WizardStap::Toewijzing, WizardStap::Analyse,
                      WizardStap::Pincodes, WizardStap::Vragensteller, WizardStap::Doel, WizardStap::Uitvoeren}}),
    [](const testing::TestParamInfo<ActiefGeval>& info) { return std::string(info.param.naam); });

TEST(WizardNavigatie, EenStapBuitenDeActieveTeltAlsDeLaatste)
{
    auto wizard = MaakWizard();
    // Only the five basic steps are active here and Pincodes is not among them. The answer is then
    // the number of the last active step, 5, and not a zero or negative number.
    EXPECT_EQ(wizard->StapNummer(WizardStap::Pincodes), 5);
}

namespace {

struct TerugGeval {
    const char* naam;
    WizardStap van;
    bool tekst;
    bool beveiligd;
    bool losse;
    WizardStap naar;
};

} // namespace

class WizardTerug : public testing::TestWithParam<TerugGeval> {
};

// Back follows the list of active steps and not the enum value minus one. From Doel it leads to
// Vragensteller when there are loose charts, otherwise to Pincodes when there are protected
// folders, and to Analyse when there is neither.
TEST_P(WizardTerug, GaatNaarDeVorigeActieveStap)
{
    const auto& geval = GetParam();
    auto wizard = MaakWizard();
    ZetExtraStappen(*wizard, geval.tekst, geval.beveiligd, geval.losse);
    wizard->ZetStap(geval.van);
    wizard->terugCommand()->voerUit();
    EXPECT_EQ(wizard->Stap(), geval.naar);
}

// The last case starts on Uitvoeren, where back is closed: executing the command must leave the
// step as it was.
INSTANTIATE_TEST_SUITE_P(
    Tabel, WizardTerug,
    testing::Values(TerugGeval {"BronNaarProgramma", WizardStap::Bron, false, false, false, WizardStap::Programma},
                    TerugGeval {"ToewijzingNaarBron", WizardStap::Toewijzing, true, false, false, WizardStap::Bron},
                    TerugGeval {"AnalyseNaarBron", WizardStap::Analyse, false, false, false, WizardStap::Bron},
                    TerugGeval {"AnalyseNaarToewijzing", WizardStap::Analyse, true, false, false,
                                WizardStap::Toewijzing},
                    TerugGeval {"PincodesNaarAnalyse", WizardStap::Pincodes, false, true, false, WizardStap::Analyse},
                    TerugGeval {"VragenstellerNaarPincodes", WizardStap::Vragensteller, false, true, true,
                                WizardStap::Pincodes},
                    TerugGeval {"VragenstellerNaarAnalyse", WizardStap::Vragensteller, false, false, true,
                                WizardStap::Analyse},
                    TerugGeval {"DoelNaarVragensteller", WizardStap::Doel, false, true, true,
                                WizardStap::Vragensteller},
                    TerugGeval {"DoelNaarPincodes", WizardStap::Doel, false, true, false, WizardStap::Pincodes},
                    TerugGeval {"DoelNaarAnalyse", WizardStap::Doel, false, false, false, WizardStap::Analyse},
                    TerugGeval {"UitvoerenNergensHeen", WizardStap::Uitvoeren, false, false, false,
                                WizardStap::Uitvoeren}),
    [](const testing::TestParamInfo<TerugGeval>& info) { return std::string(info.param.naam); });

TEST(WizardNavigatie, TerugOpProgrammaAlleenMetTerugNaarStart)
{
    auto wizard = MaakWizard();
    EXPECT_FALSE(wizard->kanTerug());
    EXPECT_FALSE(wizard->terugCommand()->kanUitvoeren());
    // Called directly, past the disabled command, to show that the method itself also stays put
    // when there is nowhere to go.
    wizard->Terug();
    EXPECT_EQ(wizard->Stap(), WizardStap::Programma);

    int terug = 0;
    wizard->TerugNaarStart = [&] { ++terug; };
    // Setting the hook sends no signal, so without this the command would keep its earlier answer.
    Q_EMIT wizard->kanTerugChanged();
    EXPECT_TRUE(wizard->terugCommand()->kanUitvoeren());
    wizard->terugCommand()->voerUit();
    EXPECT_EQ(terug, 1);
    // Leaving the wizard is up to the hook; the step itself does not move.
    EXPECT_EQ(wizard->Stap(), WizardStap::Programma);
}

TEST(WizardNavigatie, StapWisselMeldtPaginaVlaggenEnRegels)
{
    auto wizard = MaakWizard();
    QSignalSpy stap(wizard.get(), &WizardViewModel::stapChanged);
    QSignalSpy titel(wizard.get(), &WizardViewModel::stapTitelChanged);
    QSignalSpy vooruit(wizard.get(), &WizardViewModel::kanVooruitChanged);
    QSignalSpy terug(wizard.get(), &WizardViewModel::kanTerugChanged);
    QSignalSpy knop(wizard.get(), &WizardViewModel::vooruitTekstChanged);
    wizard->ZetStap(WizardStap::Doel);
    // Repeated on purpose. Setting the step that is already current must send nothing, so each spy
    // below counts 1 and not 2.
    wizard->ZetStap(WizardStap::Doel);
    for (const auto* spy : {&stap, &titel, &vooruit, &terug, &knop})
        EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(wizard->isDoel());
    EXPECT_FALSE(wizard->isProgramma());
    // The forward button has three texts: on Doel it announces the import, on Uitvoeren it closes,
    // and on an ordinary step such as Vragensteller it says next.
    EXPECT_EQ(wizard->vooruitTekst(), wizard->Teksten().Importeren());
    wizard->ZetStap(WizardStap::Uitvoeren);
    EXPECT_EQ(wizard->vooruitTekst(), wizard->Teksten().Sluiten());
    wizard->ZetStap(WizardStap::Vragensteller);
    EXPECT_EQ(wizard->vooruitTekst(), wizard->Teksten().Volgende());
}

// The hooks are replaced by recorders that return finished tasks, so the list shows what each move
// sets off. Arriving at Bron searches, arriving at Analyse plans, arriving at Doel first asks
// whether the main program runs and then checks the target, and arriving at Uitvoeren executes.
// Forward on Uitvoeren itself calls NaVoltooiing.
TEST(WizardNavigatie, VooruitLooptDeStappenAf)
{
    auto wizard = KlaarVoorAlles();
    QStringList gebeurd;
    wizard->programma()->ProbeerAutomatischTeVindenAsync = [&] {
        gebeurd << QStringLiteral("zoek");
        return Taak<Niets>::Klaar({});
    };
    wizard->analyse()->HerberekenPlanKernAsync = [&] {
        gebeurd << QStringLiteral("plan");
        return Taak<Niets>::Klaar({});
    };
    wizard->doel()->ControleerOfQuenvarisDraait = [&] { gebeurd << QStringLiteral("draait"); };
    wizard->doel()->ControleerDoel = [&] { gebeurd << QStringLiteral("doel"); };
    wizard->uitvoeren()->VoerUitAsync = [&] {
        gebeurd << QStringLiteral("voer");
        return Taak<Niets>::Klaar({});
    };
    int klaar = 0;
    wizard->NaVoltooiing = [&] { ++klaar; };

    // The command cannot run again while it is busy, so each move waits for the previous run to
    // end; otherwise the next call could be lost.
    const auto vooruit = [&] {
        wizard->vooruitCommand()->voerUit();
        return QTest::qWaitFor([&] { return !wizard->vooruitCommand()->bezig(); }, 2000);
    };
    ASSERT_TRUE(vooruit());
    EXPECT_EQ(wizard->Stap(), WizardStap::Bron);
    ASSERT_TRUE(vooruit());
    EXPECT_EQ(wizard->Stap(), WizardStap::Analyse);
    ASSERT_TRUE(vooruit());
    EXPECT_EQ(wizard->Stap(), WizardStap::Doel);
    ASSERT_TRUE(vooruit());
    EXPECT_EQ(wizard->Stap(), WizardStap::Uitvoeren);
    ASSERT_TRUE(vooruit());
    EXPECT_EQ(klaar, 1);
    EXPECT_EQ(gebeurd, QStringList({"zoek", "plan", "draait", "doel", "voer"}));
}

// No dry run is pending here, so both moves must be complete when VooruitAsync returns; the step
// is checked without running the event loop. Leaving Pincodes takes the codes into the plan once,
// and arriving at Vragensteller loads the candidates once.
TEST(WizardNavigatie, VooruitNaAnalyseLangsPincodesEnVragensteller)
{
    auto wizard = KlaarVoorAlles();
    wizard->pincodes()->AantalBeveiligdeMappen = 1;
    wizard->vragensteller()->AantalLosseUurhoeken = 1;
    int pincodes = 0;
    int kandidaten = 0;
    wizard->pincodes()->NeemPincodesOpInPlan = [&] { ++pincodes; };
    wizard->vragensteller()->LaadVragenstellerKandidaten = [&] { ++kandidaten; };
    wizard->ZetStap(WizardStap::Analyse);
    wizard->VooruitAsync();
    EXPECT_EQ(wizard->Stap(), WizardStap::Pincodes);
    wizard->VooruitAsync();
    EXPECT_EQ(wizard->Stap(), WizardStap::Vragensteller);
    EXPECT_EQ(pincodes, 1);
    EXPECT_EQ(kandidaten, 1);
}

TEST(WizardNavigatie, ToewijzingGaatAlleenNaEenGeslaagdeLezingVerder)
{
    for (const bool gelezen : {false, true}) {
        auto wizard = KlaarVoorAlles();
        wizard->bron()->TekstPijplijnActief = true;
        wizard->ZetStap(WizardStap::Toewijzing);
        // The result of this hook decides the move: false keeps the wizard on Toewijzing, true
        // lets it go on to Analyse.
        wizard->toewijzing()->BevestigTekstToewijzingEnLeesInhoudAsync = [&] { return Taak<bool>::Klaar(gelezen); };
        auto taak = wizard->VooruitAsync();
        ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 2000));
        EXPECT_EQ(wizard->Stap(), gelezen ? WizardStap::Analyse : WizardStap::Toewijzing);
    }
}

TEST(WizardNavigatie, VooruitOpPincodesTijdensEenDroogloopWachtEnGaatDanVerder)
{
    auto wizard = KlaarVoorAlles();
    wizard->pincodes()->AantalBeveiligdeMappen = 1;
    wizard->ZetStap(WizardStap::Pincodes);
    auto plannen = wizard->StartBewerking(WizardBezigheid::Plannen);
    Taak<Niets> droogloop;
    // Together with the busy operation this imitates a dry run in progress. The wizard's task and
    // the local one must share their state, because the test later finishes the run through
    // droogloop.
    wizard->LopendePlan = droogloop;
    int pincodes = 0;
    wizard->pincodes()->NeemPincodesOpInPlan = [&] { ++pincodes; };

    ASSERT_TRUE(wizard->vooruitCommand()->kanUitvoeren());
    wizard->vooruitCommand()->voerUit();
    // Gives a move that did not wait the chance to show itself. The codes must not be taken in yet
    // either, since the plan they go into is still being made.
    QTest::qWait(20);
    EXPECT_EQ(wizard->Stap(), WizardStap::Pincodes);
    EXPECT_EQ(pincodes, 0);
    EXPECT_FALSE(wizard->vooruitCommand()->kanUitvoeren()) << "no second run while waiting";

    // The busy operation ends before the task does, so the wizard is no longer planning when the
    // waiting move resumes.
    plannen.reset();
    droogloop.Zet({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->Stap() == WizardStap::Doel; }, 2000));
    EXPECT_EQ(pincodes, 1);
}

TEST(WizardNavigatie, MislukteDroogloopToontZichAlsPlanfoutEnHoudtDeStap)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    Kern::Test::SpoorOpvanger spoor;
    auto wizard = KlaarVoorAlles();
    wizard->ZetStap(WizardStap::Vragensteller);
    auto plannen = wizard->StartBewerking(WizardBezigheid::Plannen);
    Taak<Niets> droogloop;
    wizard->LopendePlan = droogloop;
    wizard->vooruitCommand()->voerUit();
    plannen.reset();
    // The failure reaches the waiting move, which must stay on its step. The same message then
    // appears in three places: as the error of the current step, as the summary of the plan, and
    // in the trace with the name of the exception type.
    droogloop.ZetFout(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("plan weg"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->vooruitCommand()->bezig(); }, 2000));
    EXPECT_EQ(wizard->Stap(), WizardStap::Vragensteller);
    EXPECT_EQ(wizard->vragensteller()->foutTekst(),
              wizard->Teksten().PlanOnverwachteFout(QStringLiteral("plan weg")));
    EXPECT_EQ(wizard->analyse()->planSamenvatting(), wizard->Teksten().PlanOnverwachteFout(QStringLiteral("plan weg")));
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("[Wizard] InOutFout: plan weg")));
}

TEST(WizardNavigatie, WerpendeHaakToontZijnTekstEnHetProcesLeeft)
{
    auto wizard = KlaarVoorAlles();
    Kern::Test::SpoorOpvanger spoor;
    // Throws before there is a task at all, so the command has to catch it around the call itself.
    // An exception that escaped would end the process.
    wizard->BronBestandKiezer = []() -> Taak<std::optional<QString>> { throw std::runtime_error("geen dialoog"); };
    wizard->bladerenCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->bladerenCommand()->bezig(); }, 2000));
    EXPECT_EQ(wizard->bron()->bronFout(),
              wizard->Teksten().BronBestandOnverwachteFout(QStringLiteral("geen dialoog")));

    // A chooser that fails later fails the same way.
    wizard->DoelDatabaseKiezer = [] {
        return Taak<std::optional<QString>>::Mislukt(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("weg"))));
    };
    wizard->bladerenDoelCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->bladerenDoelCommand()->bezig(); }, 2000));
    EXPECT_EQ(wizard->doel()->foutTekst(), QStringLiteral("weg"));
    // A failed run must not leave the command disabled, or the user could not choose again.
    EXPECT_TRUE(wizard->bladerenDoelCommand()->kanUitvoeren());
}

TEST(WizardNavigatie, GekozenBestandenKomenBijHunStap)
{
    auto wizard = MaakWizard();
    QString bron;
    // Replaces the handling of a chosen file, so the path is only noted and need not exist.
    wizard->bron()->BronBestandGekozen = [&](const QString& pad) { bron = pad; };
    wizard->BronBestandKiezer = [] { return Taak<std::optional<QString>>::Klaar(QStringLiteral("/a/b.qck")); };
    wizard->DoelDatabaseKiezer = [] { return Taak<std::optional<QString>>::Klaar(QStringLiteral("/c/d.db")); };
    wizard->bladerenCommand()->voerUit();
    wizard->bladerenDoelCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bron.isEmpty() && !wizard->bladerenDoelCommand()->bezig(); }, 2000));
    EXPECT_EQ(bron, QStringLiteral("/a/b.qck"));
    EXPECT_EQ(wizard->doel()->DoelDatabase, QStringLiteral("/c/d.db"));
}

TEST(WizardNavigatie, ConstructieNeemtStandaardDoelEnVraagtOfHetHoofdprogrammaDraait)
{
    WizardOmgeving omgeving;
    omgeving.StandaardDoel = [] { return QStringLiteral("/x/astrologie.db"); };
    omgeving.Probe = [] { return Kern::SlotUitkomst::QuenvarisDraait; };
    WizardViewModel wizard({}, omgeving);
    // The checks run on a worker.
    ASSERT_TRUE(Wizard::Test::WachtOpDoelControle(*wizard.doel()));
    EXPECT_EQ(wizard.doel()->DoelDatabase, QStringLiteral("/x/astrologie.db"));
    EXPECT_TRUE(wizard.doel()->QuenvarisDraait);
    EXPECT_EQ(wizard.Stap(), WizardStap::Programma);
    EXPECT_EQ(wizard.Bezigheid(), WizardBezigheid::Geen);
    // Both tasks start out finished. A move that waits for a running plan can therefore go
    // straight on when none was ever started.
    EXPECT_TRUE(wizard.LopendePlan.IsKlaar());
    EXPECT_TRUE(wizard.LopendeVoorvertoning.IsKlaar());
}

TEST(WizardNavigatie, EenFalendeProbeToontZichBijHetDoelEnDeWizardKomtErToch)
{
    Kern::Test::SpoorOpvanger spoor;
    WizardOmgeving omgeving;
    omgeving.StandaardDoel = [] { return QStringLiteral("/x/astrologie.db"); };
    // The probe throws inside the check started by the constructor. The wizard must still come
    // into being, with the message shown at the target step.
    omgeving.Probe = []() -> Kern::SlotUitkomst { throw std::runtime_error("geen proceslijst"); };
    WizardViewModel wizard({}, omgeving);
    ASSERT_TRUE(Wizard::Test::WachtOpDoelControle(*wizard.doel()));
    EXPECT_EQ(wizard.doel()->foutTekst(), QStringLiteral("geen proceslijst"));
    EXPECT_EQ(wizard.Stap(), WizardStap::Programma);
}

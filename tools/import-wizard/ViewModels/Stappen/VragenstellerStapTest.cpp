/*
 * Drives the wizard's querent step through its public view models and checks which choice per
 * loose chart reaches the dry run. Opstelling builds a wizard with a stubbed dry run, sets the
 * target before the content, has the rows built and normally waits until the workers are done.
 * Tests then change rows and compare three views of the same state: the row itself, the count
 * still to choose, and the map made by the choice builder. Up to 1000 charts get rows and
 * proposals at once; above that, rows are made on request and proposals come from a separate
 * command. Later groups cover the candidate search, proposals read from a target on a worker, and
 * the shared name index, using locks and gates to fix the order of events.
 */
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/VragenstellerKandidaat.h"
#include "ViewModels/Stappen/VragenstellerLijst.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/DatabaseOpeningen.h"
#include "testhulp/WizardVoorTests.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "database/DoelVerbinding.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/StilstandPeiler.h"
#include "texts/Taal.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>

using namespace Wizard;
using namespace Qt::StringLiterals;

namespace {

// Loose charts get ids from 10001 on, persons of the source from 1 on.
std::shared_ptr<Kern::Test::LijstInhoud> InhoudMet(qint64 losse, const std::vector<QString>& namen = {},
                                                   const std::vector<QString>& personen = {})
{
    // Persons go in before the loose charts. A chart past the end of `namen` gets a default name
    // with its zero-based position, while an empty string in `namen` counts as given and leaves
    // the chart nameless: InhoudMet(2, {"A"}) makes 10001 "A" and 10002 "Vrager 1".
    auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
    qint32 id = 1;
    for (const auto& naam : personen)
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(id++, naam));
    for (qint64 i = 0; i < losse; ++i) {
        const QString naam = i < static_cast<qint64>(namen.size()) ? namen[static_cast<std::size_t>(i)]
                                                                   : u"Vrager %1"_s.arg(i);
        // The last flag makes this record a loose chart; the persons added above lack it and so
        // get no row.
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(10001 + static_cast<qint32>(i), naam, true, true));
    }
    return inhoud;
}

// Owns the wizard and counts in `herplannen` how often a new dry run was asked for. The stub set
// in the constructor keeps a pointer to this object, so the object must stay where it was built.
struct Opstelling {
    std::unique_ptr<WizardViewModel> wizard = Wizard::Test::MaakWizard();
    int herplannen = 0;

    // Waits until the rows' proposals and the candidates are back, unless told
    // not to.
    explicit Opstelling(std::shared_ptr<Kern::IBronInhoud> inhoud, const QString& doel = u"/nergens/astrologie.db"_s,
                        bool wachten = true)
    {
        // Goes in before the target and the content, so that no real dry run starts. The stub
        // returns a finished task, which leaves only the count as a trace.
        wizard->analyse()->HerberekenPlanKernAsync = [this] {
            ++herplannen;
            return Taak<Niets>::Klaar({});
        };
        // The target is set and its check awaited before the content arrives, so the first rows
        // ask their proposals of a target that is already settled.
        wizard->doel()->ZetDoelDatabase(doel);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wizard->doel()->Controleert(); }, 10000));
        wizard->ZetInhoud(std::move(inhoud));
        stap().VerversVragenstellerRijenIndienNodig();
        if (wachten) {
            EXPECT_TRUE(Rustig());
        }
    }
    // Nothing the step asked of a worker is still to come: proposals, the
    // candidate search, the check of the chosen target persons.
    bool Rustig() const
    {
        // Waiting runs the event loop, which the workers need to hand their answers to the UI
        // thread. After 10 seconds the result is false, so callers have to test it.
        return QTest::qWaitFor(
            [&] {
                return !stap().VoorstellenOpen() && stap().ZoekTaak().IsKlaar() && !stap().ControleertGekozen();
            },
            10000);
    }
    void Laad() const
    {
        // Starts the candidate search and waits for it, since the results read by a test right
        // afterwards come from a worker.
        stap().LaadVragenstellerKandidaten();
        EXPECT_TRUE(Rustig());
    }
    // Hands out a changeable step from a const fixture, because constness stops at the pointer.
    // The table cases that get a `const Opstelling&` rely on this to change rows.
    VragenstellerStap& stap() const { return *wizard->vragensteller(); }
    // The position must lie below the number of loose charts, as the pointer is followed
    // unchecked. With more than 1000 charts this call also makes the row if it is not there yet.
    VragenstellerRij& rij(qint64 positie) const { return *stap().RijOp(positie); }
    qint64 nogTeKiezen() const { return stap().vragenstellerNogTeKiezen(); }
    QHash<qint32, Kern::VragenstellerKeuze> keuzes() const
    {
        // Runs the builder on the calling thread, just as the dry run would receive its choices. A
        // null result becomes an empty map, so a test that expects no choices cannot tell the two
        // apart.
        auto bouwer = stap().MaakVragenstellerKeuzeBouwer();
        auto keuzes = bouwer(wizard->Inhoud(), {});
        return keuzes ? *keuzes : QHash<qint32, Kern::VragenstellerKeuze> {};
    }
};

bool WachtOpZoektocht(const VragenstellerStap& stap)
{
    // Waits for the search alone; unlike Rustig it ignores open proposals and the check of chosen
    // persons.
    return QTest::qWaitFor([&] { return stap.ZoekTaak().IsKlaar(); }, 5000);
}

} // namespace

TEST(VragenstellerStap, TotDuizendUurhoekenKrijgtElkeRijEenVoorstel)
{
    // Exactly 1000 is the last size at which rows are built up front. Each chart has a name that
    // matches nobody, so each is proposed as a new person and none is left to choose.
    Opstelling o(InhoudMet(1000));
    EXPECT_EQ(o.stap().Rijen().size(), 1000u);
    EXPECT_FALSE(o.stap().vragenstellerVeelUurhoeken());
    EXPECT_EQ(o.nogTeKiezen(), 0);
    EXPECT_EQ(o.rij(999).nieuweNaam(), u"Vrager 999"_s);
    EXPECT_EQ(o.keuzes().size(), 1000);
    EXPECT_EQ(o.wizard->ActieveStappen().at(3), WizardStap::Vragensteller);
}

TEST(VragenstellerStap, BovenDuizendUurhoekenPasNaAllesVoorstellen)
{
    // One more than the limit. Positions 5, 500 and 1000 get a name of spaces only, which cannot
    // serve as the name of a new person.
    std::vector<QString> namen(1001);
    for (std::size_t i = 0; i < namen.size(); ++i)
        namen[i] = i == 5 || i == 500 || i == 1000 ? u"  "_s : u"Vrager %1"_s.arg(i);
    Opstelling o(InhoudMet(1001, namen));
    // Above the limit there are no rows and no proposals yet, so the count covers all 1001 charts,
    // named or not.
    EXPECT_TRUE(o.stap().Rijen().empty());
    EXPECT_TRUE(o.stap().vragenstellerVeelUurhoeken());
    EXPECT_EQ(o.nogTeKiezen(), 1001);
    EXPECT_FALSE(o.stap().vragenstellerNogTeKiezenTekst().isEmpty());
    // The row is made by this call and stays without a proposal, although its chart is called
    // "Vrager 7".
    EXPECT_EQ(o.rij(7).nieuweNaam(), u""_s);
    EXPECT_TRUE(o.keuzes().isEmpty());

    o.wizard->vragenstellerAllesVoorgesteldCommand()->voerUit();
    // The busy state has to be there as soon as the command returns, before the event loop has
    // run.
    EXPECT_EQ(o.wizard->Bezigheid(), WizardBezigheid::Plannen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.wizard->vragenstellerAllesVoorgesteldCommand()->bezig(); }, 5000));
    EXPECT_EQ(o.wizard->Bezigheid(), WizardBezigheid::Geen);
    // The three charts without a usable name remain: 1001 - 3 = 998 choices, and chart 10501 at
    // position 500 is not among them.
    EXPECT_EQ(o.nogTeKiezen(), 3);
    EXPECT_EQ(o.rij(7).nieuweNaam(), u"Vrager 7"_s);
    // One dry run for the whole command, not one per chart.
    EXPECT_EQ(o.herplannen, 1);
    const auto keuzes = o.keuzes();
    EXPECT_EQ(keuzes.size(), 998);
    EXPECT_FALSE(keuzes.contains(10001 + 500));
}

// One chart name and the proposal expected for it. `uitDezeImport` is only compared when an
// existing person is expected, and `nieuweNaam` is empty in those cases.
struct VoorstelGeval {
    const char* naam;
    QString uurhoekNaam;
    VragenstellerSoort soort;
    bool uitDezeImport;
    QString nieuweNaam;
};

class VragenstellerVoorstelTabel : public testing::TestWithParam<VoorstelGeval> {};

TEST_P(VragenstellerVoorstelTabel, ImportDanDoelDanNieuw)
{
    // "Anna Beide" is in both the target and the import, so her case shows which source wins;
    // "Bert Doel" is in the target only.
    Kern::Test::DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    db.VoegPersoonMetRadixToe(u"Anna"_s, u"Beide"_s);
    db.Sluit();
    auto inhoud = InhoudMet(1, {GetParam().uurhoekNaam}, {u"Anna Beide"_s});
    // A source person with the flag off has a matching name but cannot be chosen, so the chart
    // with that name must fall through to a new person.
    inhoud->PersonenLijst.push_back(Kern::Test::Persoon(50, u"Zonder Gegevens"_s, false));
    Opstelling o(inhoud, db.Pad());
    const auto& rij = o.rij(0);
    EXPECT_EQ(rij.Soort(), GetParam().soort);
    EXPECT_EQ(rij.nieuweNaam(), GetParam().nieuweNaam);
    if (GetParam().soort == VragenstellerSoort::Bestaande) {
        ASSERT_TRUE(rij.GekozenKandidaat());
        EXPECT_EQ(rij.GekozenKandidaat()->uitDezeImport(), GetParam().uitDezeImport);
        // Compares pointers: the chosen candidate is the very object at the head of the row's own
        // list, not an equal copy.
        EXPECT_EQ(rij.kandidaten()->Kandidaten().front(), rij.GekozenKandidaat());
        if (GetParam().uitDezeImport) {
            // The display text of a person from this import is the name followed by a remark in
            // brackets.
            EXPECT_TRUE(rij.GekozenKandidaat()->weergave().endsWith(u")"_s));
        }
    }
}

// " Bert Doel " has spaces around it and still has to find the target person, whose full name is
// the first and last name joined by one space.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, VragenstellerVoorstelTabel,
    testing::Values(VoorstelGeval {"personUitDeImport", u"Anna Beide"_s, VragenstellerSoort::Bestaande, true, u""_s},
                    VoorstelGeval {"persoonUitHetDoel", u" Bert Doel "_s, VragenstellerSoort::Bestaande, false, u""_s},
                    VoorstelGeval {"onbruikbareBronPersoonIsNieuw", u"Zonder Gegevens"_s,
                                   VragenstellerSoort::Nieuwe, false, u"Zonder Gegevens"_s},
                    VoorstelGeval {"onbekendIsNieuw", u"Carla Nieuw"_s, VragenstellerSoort::Nieuwe, false,
                                   u"Carla Nieuw"_s},
                    VoorstelGeval {"zonderNaamIsNieuwEnLeeg", u""_s, VragenstellerSoort::Nieuwe, false, u""_s}),
    [](const testing::TestParamInfo<VoorstelGeval>& info) { return info.param.naam; });

TEST(VragenstellerStap, KeuzeVoorAlleVolgendeVergrendeltEnVolgtWijzigingen)
{
    Opstelling o(InhoudMet(10));
    QSignalSpy kanVooruit(o.wizard.get(), &WizardViewModel::kanVooruitChanged);
    o.rij(2).setNieuweNaam(u"Els"_s);
    o.rij(2).setVoorAlleVolgende(true);
    // Rows 3 to 9 follow row 2 and are locked, while row 1, before it, keeps its own choice.
    for (qint64 p = 3; p <= 9; ++p) {
        EXPECT_TRUE(o.rij(p).isOvergenomen()) << p;
        EXPECT_FALSE(o.rij(p).isBewerkbaar()) << p;
        EXPECT_EQ(o.rij(p).nieuweNaam(), u"Els"_s) << p;
    }
    EXPECT_FALSE(o.rij(1).isOvergenomen());
    // The link is live: a later change to row 2 reaches the followers without setting the option
    // again.
    o.rij(2).setNieuweNaam(u"Fien"_s);
    for (qint64 p = 3; p <= 9; ++p)
        EXPECT_EQ(o.rij(p).nieuweNaam(), u"Fien"_s) << p;
    EXPECT_EQ(o.keuzes().value(10001 + 9), Kern::VragenstellerKeuze(Kern::NieuweVragensteller {u"Fien"_s}));

    // Switching the option off unlocks the followers but leaves them the choice they had taken
    // over; they do not go back to their own "Vrager n".
    o.rij(2).setVoorAlleVolgende(false);
    for (qint64 p = 3; p <= 9; ++p) {
        EXPECT_TRUE(o.rij(p).isBewerkbaar()) << p;
        EXPECT_EQ(o.rij(p).nieuweNaam(), u"Fien"_s) << p;
    }
    o.rij(5).setIsOverslaan(true);
    EXPECT_EQ(o.keuzes().value(10001 + 5), Kern::VragenstellerKeuze(Kern::UurhoekOverslaan {}));
    // Row 6 still has "Fien", so skipping row 5 touched no other row.
    EXPECT_EQ(o.keuzes().value(10001 + 6), Kern::VragenstellerKeuze(Kern::NieuweVragensteller {u"Fien"_s}));
    // One dry run per change: name Els, option on, name Fien, option off, row 5 skipped. The rows
    // that follow along add none of their own.
    EXPECT_EQ(o.herplannen, 5);
    EXPECT_GE(kanVooruit.count(), 4);
}

TEST(VragenstellerStap, NieuweZonderNaamVoorAlleVolgendeTeltAlleVolgende)
{
    Opstelling o(InhoudMet(10));
    // A single space counts as no name, so row 2 and the rows that take it over are all
    // unfinished.
    o.rij(2).setNieuweNaam(u" "_s);
    o.rij(2).setVoorAlleVolgende(true);
    // Positions 2 to 9 make 8 rows; rows 0 and 1 keep their usable proposals.
    EXPECT_EQ(o.nogTeKiezen(), 8);
    EXPECT_TRUE(o.stap().NogTeKiezen);
    o.wizard->ZetStap(WizardStap::Vragensteller);
    EXPECT_FALSE(o.wizard->kanVooruit());
    // One name at the source row completes all eight, which also lets the wizard go forward again.
    o.rij(2).setNieuweNaam(u"Gijs"_s);
    EXPECT_EQ(o.nogTeKiezen(), 0);
    EXPECT_TRUE(o.wizard->kanVooruit());
}

TEST(VragenstellerStap, RadiokeuzeWerktAlleenBijAan)
{
    Opstelling o(InhoudMet(2));
    auto& rij = o.rij(0);
    // A radio button that goes off reports false. That must not change the row, because the button
    // that goes on carries the new choice; otherwise the row would lose its choice in between.
    rij.setIsOverslaan(true);
    rij.setIsOverslaan(false);
    EXPECT_TRUE(rij.isOverslaan());
    EXPECT_TRUE(rij.isBruikbaar());
    EXPECT_EQ(rij.NaarKeuze(), Kern::VragenstellerKeuze(Kern::UurhoekOverslaan {}));
    // Choosing the existing kind without a candidate gives an unfinished row: it has no choice to
    // pass on and is not usable.
    rij.setIsBestaande(true);
    EXPECT_FALSE(rij.isBruikbaar());
    EXPECT_EQ(rij.NaarKeuze(), std::nullopt);
}

TEST(VragenstellerStap, DoelWachtOpDeVragenstellers)
{
    // The empty middle name leaves exactly one chart to choose, at position 1.
    Opstelling o(InhoudMet(3, {u"A"_s, u""_s, u"C"_s}));
    // Set by hand, together with the plan below, so that the open querent is the one thing left
    // that holds back the forward button.
    o.wizard->doel()->DoelIsGeschikt = true;
    // Forward on the target step also needs a finished dry run.
    o.wizard->ZetPlan(Wizard::Test::NepPlan(o.wizard->Inhoud(), 3));
    o.wizard->ZetStap(WizardStap::Doel);
    EXPECT_EQ(o.nogTeKiezen(), 1);
    EXPECT_FALSE(o.wizard->kanVooruit());
    EXPECT_FALSE(o.stap().vragenstellerNogTeKiezenTekst().isEmpty());
    EXPECT_TRUE(o.stap().heeftVragenstellerNogTeKiezenTekst());
    // Attached after the first checks, so it counts only signals caused by skipping row 1.
    QSignalSpy tekst(&o.stap(), &VragenstellerStap::vragenstellerNogTeKiezenTekstChanged);
    o.rij(1).setIsOverslaan(true);
    EXPECT_TRUE(o.wizard->kanVooruit());
    EXPECT_TRUE(o.stap().vragenstellerNogTeKiezenTekst().isEmpty());
    EXPECT_FALSE(o.stap().heeftVragenstellerNogTeKiezenTekst());
    EXPECT_GE(tekst.count(), 1);
}

// Whatever the user does, a count of 0 means that the dry run gets a choice
// for every loose chart.
TEST(VragenstellerStap, NulTeKiezenGeeftElkeUurhoekEenKeuze)
{
    // A fixed seed repeats the same actions on each run, so the round and step printed with a
    // failure lead back to it.
    std::mt19937 toeval(4242);
    for (int ronde = 0; ronde < 40; ++ronde) {
        SCOPED_TRACE(ronde);
        // Even rounds stay below the limit of 1000 with rows built up front; odd rounds lie above
        // it, with rows made on request. Both ways of keeping count are exercised.
        const qint64 aantal = ronde % 2 == 0 ? 12 : 1003;
        std::vector<QString> namen(static_cast<std::size_t>(aantal));
        for (std::size_t i = 0; i < namen.size(); ++i)
            namen[i] = toeval() % 5 == 0 ? QString() : u"Vrager %1"_s.arg(i);
        Opstelling o(InhoudMet(aantal, namen));
        for (int stap = 0; stap < 25; ++stap) {
            const qint64 p = static_cast<qint64>(toeval() % static_cast<unsigned>(aantal));
            auto& rij = o.rij(p);
            switch (toeval() % 6) {
            case 0:
                // A row locked by an earlier "for all following" is left alone, as a user could
                // not edit it either. The same test guards the other edits.
                if (rij.isBewerkbaar())
                    rij.setNieuweNaam(toeval() % 2 ? u"Naam"_s : QString());
                break;
            case 1:
                if (rij.isBewerkbaar())
                    rij.setIsOverslaan(true);
                break;
            case 2:
                // The last row has nothing after it, so the option is not used there.
                if (rij.isBewerkbaar() && rij.heeftVolgende())
                    rij.setVoorAlleVolgende(!rij.voorAlleVolgende());
                break;
            case 3:
                if (rij.isBewerkbaar())
                    rij.setIsNieuwe(true);
                break;
            case 4:
                // Proposes everything one time in four. The loop waits until the wizard is idle,
                // so that the next action meets a settled state.
                if (toeval() % 4 == 0) {
                    o.stap().VragenstellerAllesVoorgesteldAsync();
                    ASSERT_TRUE(QTest::qWaitFor(
                        [&] { return o.wizard->Bezigheid() == WizardBezigheid::Geen; }, 5000));
                }
                break;
            default:
                break;
            }
            // Tests one direction only: zero left means a choice for each chart. A count above
            // zero says nothing here about the size of the map.
            if (o.nogTeKiezen() == 0) {
                ASSERT_EQ(o.keuzes().size(), aantal) << "stap " << stap;
            }
        }
    }
}

TEST(VragenstellerStap, RijenEnKandidatenOntstaanAlleenOpDeUiDraad)
{
    // Three sources for three charts: "Vrager 1" is a person of the import, "Vrager 3" is in the
    // target, and "Vrager 4" is in neither.
    Kern::Test::DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(u"Vrager"_s, u"3"_s);
    db.Sluit();
    std::vector<QString> namen(1005);
    for (std::size_t i = 0; i < namen.size(); ++i)
        namen[i] = u"Vrager %1"_s.arg(i);
    Opstelling o(InhoudMet(1005, namen, {u"Vrager 1"_s}), db.Pad());
    o.stap().VragenstellerAllesVoorgesteldAsync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.wizard->Bezigheid() == WizardBezigheid::Geen; }, 5000));
    // Taken after the setup, so the comparison below sees only candidates made while the builder
    // ran on the worker.
    const int voor = VragenstellerKandidaat::AantalBuitenUiDraad();
    // The builder is made here on the UI thread and called on another, so it has to bring along
    // what it needs from the step.
    auto bouwer = o.stap().MaakVragenstellerKeuzeBouwer();
    std::shared_ptr<const QHash<qint32, Kern::VragenstellerKeuze>> keuzes;
    const auto* inhoud = o.wizard->Inhoud();
    std::thread werker([&] { keuzes = bouwer(inhoud, {}); });
    // The UI thread stands still in this join. A builder that needed the event loop to answer it
    // would hang here.
    werker.join();
    EXPECT_EQ(VragenstellerKandidaat::AantalBuitenUiDraad(), voor);
    ASSERT_TRUE(keuzes);
    EXPECT_EQ(keuzes->value(10001 + 1), Kern::VragenstellerKeuze(Kern::VragenstellerUitImport {1}));
    // Only the kind is compared, since the id the target gave this person was not kept.
    EXPECT_TRUE(std::holds_alternative<Kern::BestaandeVragensteller>(keuzes->value(10001 + 3)));
    EXPECT_EQ(keuzes->value(10001 + 4), Kern::VragenstellerKeuze(Kern::NieuweVragensteller {u"Vrager 4"_s}));
}

TEST(VragenstellerStap, ModellenBlijvenGeldig)
{
    Opstelling o(InhoudMet(5));
    // The testers follow each signal and stop the program at the first breach of the model rules.
    // They stay attached to the end, so the change of content further down is covered too.
    QAbstractItemModelTester lijst(o.stap().vragenstellers(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester zoek(o.stap().zoekResultaten(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester kandidaten(o.rij(0).kandidaten(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Applies a search result by hand, without a worker. The row offers these results as its
    // candidates, so "Ab" becomes the front one chosen below.
    o.stap().PasZoekUitkomstToe({{{Kern::VragenstellerUitImport {1}, u"Ab"_s, true}}, false});
    o.rij(0).setIsBestaande(true);
    o.rij(0).setGekozenKandidaat(o.rij(0).kandidaten()->Kandidaten().front().get());
    EXPECT_TRUE(o.rij(0).isBruikbaar());
    // Goes from 5 rows built up front to 1200 made on request, so the list has to reset cleanly
    // between the two ways of working.
    o.wizard->ZetInhoud(InhoudMet(1200));
    o.stap().VerversVragenstellerRijenIndienNodig();
    EXPECT_EQ(o.stap().vragenstellers()->rowCount(), 1200);
    // The position has to be found back from a row that was made by this very call.
    EXPECT_EQ(o.stap().vragenstellers()->IndexVan(o.stap().RijOp(17)), 17);
}

namespace {

// Loose charts made when asked for, through the indexed lookups, so that a
// very long source costs nothing to hold.
class VeleUurhoeken final : public Kern::Test::LijstInhoud, public Kern::IPersoonOpzoeker {
public:
    explicit VeleUurhoeken(qint64 aantal)
        : m_aantal(aantal)
    {
    }
    qint64 AantalPersonen() const override { return m_aantal; }
    // This lookup and the searches below find nobody, so no chart can match a person of the
    // import.
    std::vector<Kern::PersoonKop> PersonenInMap(std::optional<qint32>, qint64, qint32) const override { return {}; }
    std::vector<Kern::PersoonKop> ZoekPersonen(const QString&, qint32, const KopFilter&,
                                               const Kern::AnnuleringsToken&) const override
    {
        return {};
    }
    qint64 TelLosseUurhoeken() const override { return m_aantal; }
    std::vector<Kern::BronPersoon> LosseUurhoeken(qint64 begin, qint32 aantal) const override
    {
        std::vector<Kern::BronPersoon> pagina;
        // The page is cut off at the end: from position 99,990 with 20 asked, it holds 10 charts.
        // Ids are position + 1 here, not 10001 and up.
        for (qint64 i = begin; i < std::min(m_aantal, begin + aantal); ++i)
            pagina.push_back(Kern::Test::Persoon(static_cast<qint32>(i + 1), u"Vrager %1"_s.arg(i), true, true));
        return pagina;
    }
    std::vector<Kern::PersoonKop> ZoekKandidaten(const QString&, qint32, const Kern::AnnuleringsToken&) const override
    {
        return {};
    }
    std::optional<Kern::PersoonKop> EerstePersoonMetNaam(const QString&) const override { return std::nullopt; }
    using LijstInhoud::LosseUurhoeken;

private:
    qint64 m_aantal;
};

} // namespace

// Scrolling through 100,000 charts keeps few rows: those shown and at most
// the cache's worth more; a row let go stays alive until the view was told.
TEST(VragenstellerStap, ScrollenHoudtHetAantalRijenBeperkt)
{
    Opstelling o(std::make_shared<VeleUurhoeken>(100'000));
    auto* lijst = o.stap().vragenstellers();
    ASSERT_EQ(lijst->rowCount(), 100'000);
    QSignalSpy ververst(lijst, &QAbstractItemModel::dataChanged);
    qsizetype meesteRijen = 0;
    // Moves a window of 20 rows without overlap from top to bottom, 5000 steps in all.
    for (int begin = 0; begin + 20 <= 100'000; begin += 20) {
        // Becomes null by itself if the row is deleted, which would show that reading the other 19
        // rows had removed one still in view.
        QPointer<QObject> eerste;
        for (int i = begin; i < begin + 20; ++i) {
            auto* rij = lijst->data(lijst->index(i), VragenstellerLijst::RijRol).value<QObject*>();
            ASSERT_NE(rij, nullptr);
            if (i == begin)
                eerste = rij;
        }
        // Nothing is deleted while the view reads.
        ASSERT_FALSE(eerste.isNull());
        // The first call delivers the queued notices to the view. Deferred deletes are left for
        // the second call, which asks for them by type, because no event loop is running to handle
        // them.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Rows are direct children of the step. Counting after the deletes gives the rows that
        // really stay alive.
        meesteRijen = std::max(meesteRijen, o.stap().findChildren<VragenstellerRij*>(Qt::FindDirectChildrenOnly).size());
    }
    // 400 rows in the cache plus the 20 in the window.
    EXPECT_LE(meesteRijen, 420);
    EXPECT_LE(o.stap().RijCache().size(), 400u);
    // Each row was made once; none was dropped and made again within its own window.
    EXPECT_EQ(o.stap().AantalGemaakteRijen(), 100'000);
    EXPECT_EQ(o.nogTeKiezen(), 100'000);
    EXPECT_GE(ververst.count(), 249);
}

// ---- the candidate search ----

namespace {

std::vector<QString> Namen(const QString& voorvoegsel, int aantal)
{
    // Numbers are padded to three digits, so "Zoek Bron 007" also sorts before "Zoek Bron 010" as
    // text.
    std::vector<QString> namen;
    for (int i = 0; i < aantal; ++i)
        namen.push_back(u"%1 %2"_s.arg(voorvoegsel).arg(i, 3, 10, QLatin1Char('0')));
    return namen;
}

} // namespace

TEST(VragenstellerZoeken, ImportEerstTotTweehonderd)
{
    // 80 persons here and 150 in the import make 230 matches for 200 places: positions 0 to 149
    // come from the import, the remaining 50 from the target.
    Kern::Test::DoelDatabaseBouwer db;
    for (int i = 0; i < 80; ++i)
        db.VoegPersoonMetRadixToe(u"Zoek"_s, u"Doel %1"_s.arg(i));
    db.Sluit();
    Opstelling o(InhoudMet(1, {u"X"_s}, Namen(u"Zoek Bron"_s, 150)), db.Pad());
    o.Laad();
    const auto& kandidaten = o.stap().zoekResultaten()->Kandidaten();
    ASSERT_EQ(kandidaten.size(), 200u);
    EXPECT_TRUE(kandidaten[149]->uitDezeImport());
    EXPECT_FALSE(kandidaten[150]->uitDezeImport());
    // The notice that there is more carries the limit of 200, not the number found.
    EXPECT_EQ(o.stap().vragenstellerZoekMeerTekst(), o.wizard->Teksten().VragenstellerZoekMeer(200));
    EXPECT_TRUE(o.stap().heeftVragenstellerZoekMeerTekst());

    // With 201 persons the import alone goes over the limit, so no place is left for the target
    // and the last import person drops out as well.
    Opstelling veel(InhoudMet(1, {u"X"_s}, Namen(u"Zoek Bron"_s, 201)), db.Pad());
    veel.Laad();
    const auto& alleenImport = veel.stap().zoekResultaten()->Kandidaten();
    ASSERT_EQ(alleenImport.size(), 200u);
    EXPECT_TRUE(std::all_of(alleenImport.begin(), alleenImport.end(), [](const KandidaatPtr& k) {
        return k->uitDezeImport();
    }));
    EXPECT_FALSE(veel.stap().vragenstellerZoekMeerTekst().isEmpty());
}

TEST(VragenstellerZoeken, AlleenDeLaatsteZoektochtTelt)
{
    Opstelling o(InhoudMet(1, {u"X"_s}, {u"Anna"_s, u"Annet"_s, u"Bert"_s}));
    o.Laad();
    // Attached after the first search, so it counts only the results applied from here on. Each
    // applied result resets the model once.
    QSignalSpy toegepast(o.stap().zoekResultaten(), &QAbstractItemModel::modelReset);
    // The three texts follow each other without the event loop running, so the first two are
    // overtaken before their wait is over.
    o.stap().setVragenstellerZoekTekst(u"a"_s);
    o.stap().setVragenstellerZoekTekst(u"an"_s);
    o.stap().setVragenstellerZoekTekst(u"ann"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return toegepast.count() > 0; }, 3000));
    ASSERT_TRUE(WachtOpZoektocht(o.stap()));
    // Extra time in which a late result of an overtaken search would still show up as a second
    // reset.
    QTest::qWait(300);
    EXPECT_EQ(toegepast.count(), 1);
    // "ann" finds Anna and Annet but not Bert.
    EXPECT_EQ(o.stap().zoekResultaten()->aantal(), 2);

    // Without the wait each search runs; only the newest one is applied.
    toegepast.clear();
    for (const auto& tekst : {u"b"_s, u"be"_s, u"ber"_s}) {
        o.stap().setVragenstellerZoekTekst(tekst);
        o.stap().StartVragenstellerZoektocht(false);
    }
    ASSERT_TRUE(WachtOpZoektocht(o.stap()));
    QTest::qWait(300);
    EXPECT_EQ(toegepast.count(), 1);
    ASSERT_EQ(o.stap().zoekResultaten()->aantal(), 1);
    EXPECT_EQ(o.stap().zoekResultaten()->Kandidaten().front()->naam(), u"Bert"_s);
}

TEST(VragenstellerZoeken, AlleenWitruimteToontGeenGeenResultaat)
{
    // The source holds only a loose chart, which is not itself a candidate, so the list stays
    // empty for both texts below.
    Opstelling o(InhoudMet(1, {u"X"_s}));
    o.stap().setVragenstellerZoekTekst(u"   "_s);
    o.Laad();
    EXPECT_EQ(o.stap().zoekResultaten()->aantal(), 0);
    // Spaces alone are not a question, so an empty list is not reported as "nothing found"; "qq"
    // further down is one, and is.
    EXPECT_FALSE(o.stap().vragenstellerZoekGeenResultaat());
    o.stap().setVragenstellerZoekTekst(u"qq"_s);
    o.Laad();
    EXPECT_TRUE(o.stap().vragenstellerZoekGeenResultaat());
}

TEST(VragenstellerZoeken, RijBiedtEerstDeHuidigeKeuzeZonderDubbele)
{
    Kern::Test::DoelDatabaseBouwer db;
    const qint32 bert = db.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    db.Sluit();
    // Bert is the row's own choice and is also found by the search. He must appear once, at the
    // front, before Anna.
    Opstelling o(InhoudMet(1, {u"Bert Doel"_s}, {u"Anna"_s}), db.Pad());
    o.Laad();
    const auto& kandidaten = o.rij(0).kandidaten()->Kandidaten();
    ASSERT_EQ(kandidaten.size(), 2u);
    EXPECT_EQ(kandidaten[0], o.rij(0).GekozenKandidaat());
    EXPECT_EQ(kandidaten[0]->Keuze(), Kern::VragenstellerKeuze(Kern::BestaandeVragensteller {bert, u"Bert Doel"_s}));
    EXPECT_EQ(kandidaten[1]->naam(), u"Anna"_s);
}

TEST(VragenstellerZoeken, AnderDoelLaatVerdwenenPersonenVallen)
{
    Kern::Test::DoelDatabaseBouwer eerste;
    eerste.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    eerste.Sluit();
    // Without persons: the ids of the first target name nobody here.
    Kern::Test::DoelDatabaseBouwer tweede;
    tweede.Sluit();
    Opstelling o(InhoudMet(1, {u"Bert Doel"_s}), eerste.Pad());
    ASSERT_TRUE(o.rij(0).isBruikbaar());
    // Bert comes from the first target, so the row starts out complete.
    EXPECT_EQ(o.nogTeKiezen(), 0);

    QSignalSpy kanVooruit(o.wizard.get(), &WizardViewModel::kanVooruitChanged);
    QSignalSpy nogTeKiezen(&o.stap(), &VragenstellerStap::vragenstellerNogTeKiezenChanged);
    o.wizard->doel()->ZetDoelDatabase(tweede.Pad());
    // Besides searching, this waits for the check of the chosen persons against the new target.
    o.Laad();
    // The choice is dropped and not replaced by a new person, so the user has to choose again and
    // the count goes to 1.
    EXPECT_EQ(o.rij(0).GekozenKandidaat(), nullptr);
    EXPECT_EQ(o.nogTeKiezen(), 1);
    EXPECT_GE(kanVooruit.count(), 1);
    EXPECT_GE(nogTeKiezen.count(), 1);
}

TEST(VragenstellerZoeken, EenBezetDoelLaatDeKeuzesStaan)
{
    // A locked database answers the same after a short wait as after the full one.
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    Kern::Test::DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    db.Sluit();
    Opstelling o(InhoudMet(1, {u"Bert Doel"_s}), db.Pad());
    ASSERT_NE(o.rij(0).GekozenKandidaat(), nullptr);
    // A second connection holds an exclusive lock, which makes a read by the step fail as busy.
    Kern::SqliteVerbinding slot(db.Pad());
    slot.ZetWachttijd(0);
    slot.VoerUit(u"BEGIN EXCLUSIVE"_s);
    Kern::Test::SpoorOpvanger spoor;
    o.stap().ControleerGekozenBestaandePersonen();
    ASSERT_TRUE(o.Rustig());
    // A busy target does not say whether Bert is still there, so the choice stays. The failure is
    // logged, without his name.
    EXPECT_NE(o.rij(0).GekozenKandidaat(), nullptr);
    EXPECT_TRUE(spoor.Bevat(u"[Wizard]"_s));
    EXPECT_FALSE(spoor.Bevat(u"Bert"_s));
    slot.VoerUit(u"ROLLBACK"_s);

    // A missing file is an answer, unlike a locked one: the person is not there, and the choice
    // goes.
    QFile::remove(db.Pad());
    o.stap().ControleerGekozenBestaandePersonen();
    ASSERT_TRUE(o.Rustig());
    EXPECT_EQ(o.rij(0).GekozenKandidaat(), nullptr);
}

TEST(VragenstellerZoeken, NaamIndexEenKeerPerDoel)
{
    Kern::Test::DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    db.Sluit();
    // All 1005 charts have the same name and lie above the limit, so a read of the index per chart
    // would stand out at once.
    std::vector<QString> namen(1005, u"Bert Doel"_s);
    Opstelling o(InhoudMet(1005, namen), db.Pad());
    auto& cache = o.stap().NaamIndex();
    o.stap().VragenstellerAllesVoorgesteldAsync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return o.wizard->Bezigheid() == WizardBezigheid::Geen; }, 5000));
    const int voor = cache.AantalGelezen();
    // Asking for a row makes it, and each new row wants a proposal from the target.
    for (qint64 p = 0; p < 50; ++p)
        o.rij(p);
    ASSERT_TRUE(o.Rustig());
    for (qint64 p = 0; p < 50; ++p)
        EXPECT_NE(o.rij(p).GekozenKandidaat(), nullptr);
    const auto keuzes = o.keuzes();
    EXPECT_EQ(keuzes.size(), 1005);
    // Fifty rows and a full set of choices may together cost no more than one further read of the
    // name index.
    EXPECT_LE(cache.AantalGelezen() - voor, 1);

    o.Laad();
    o.keuzes();
    // The new candidate search and a second set of choices bring the total since `voor` to exactly
    // two reads.
    EXPECT_EQ(cache.AantalGelezen() - voor, 2);
}

// ---- proposals from the target, on a worker ----

namespace {

// Another program holds the database locked until this is let go: a read of
// it waits for the busy timeout.
struct VergrendeldDoel {
    explicit VergrendeldDoel(const QString& pad)
        : houder(pad)
    {
        // A worker may still be reading it.
        houder.ZetWachttijd(5000);
        houder.VoerUit(u"BEGIN EXCLUSIVE"_s);
    }
    // The end of the scope releases the lock, and that is the moment the waiting workers get their
    // answer. Tests therefore put what must happen before the answer inside the same block.
    ~VergrendeldDoel() { houder.VoerUit(u"ROLLBACK"_s); }
    Kern::SqliteVerbinding houder;
};

// The name goes in twice, in the choice and as the candidate's own name; the last value says the
// person is not from this import.
KandidaatGegevens Doelpersoon(qint32 id, const QString& naam)
{
    return {Kern::BestaandeVragensteller {id, naam}, naam, false};
}

} // namespace

// The target's half of a proposal comes from a worker; until it is back the
// chart's name stands as a new person. An answer the replaced target gave
// does not count: the rows still waiting are asked of the new one.
TEST(VragenstellerVoorstellen, EenAntwoordVanEenVervangenDoelVervalt)
{
    Kern::Test::DoelDatabaseBouwer eerste;
    const qint32 oud = eerste.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    eerste.Sluit();
    Kern::Test::DoelDatabaseBouwer tweede;
    // Somebody else goes in first so that Bert gets a different id here than in the first target.
    // With equal ids an outdated answer would look right, hence the check below.
    tweede.VoegPersoonMetRadixToe(u"Iemand"_s, u"Anders"_s);
    const qint32 nieuw = tweede.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    tweede.Sluit();
    ASSERT_NE(oud, nieuw);
    // Does not wait, so the proposals are still open when the lock is taken.
    Opstelling o(InhoudMet(2, {u"Bert Doel"_s, u"Carla"_s}), eerste.Pad(), false);
    {
        VergrendeldDoel vast(eerste.Pad());
        // Lets queued work start while the target is locked, so that the question is under way but
        // cannot be answered.
        QCoreApplication::processEvents();
        EXPECT_TRUE(o.stap().VoorstellenOpen());
        EXPECT_EQ(o.rij(0).Soort(), VragenstellerSoort::Nieuwe);
        EXPECT_EQ(o.rij(0).nieuweNaam(), u"Bert Doel"_s);
        EXPECT_TRUE(o.rij(0).isBruikbaar());
        // Replaces the target while the first one still owes its answer. That answer is freed only
        // when this block ends, and so comes too late.
        o.wizard->doel()->ZetDoelDatabase(tweede.Pad());
    }
    ASSERT_TRUE(o.Rustig());

    ASSERT_NE(o.rij(0).GekozenKandidaat(), nullptr);
    // The id must be the one from the second target, which shows that the waiting row was asked
    // again.
    EXPECT_EQ(o.rij(0).GekozenKandidaat()->Gegevens(), Doelpersoon(nieuw, u"Bert Doel"_s));
    EXPECT_EQ(o.rij(0).kandidaten()->Kandidaten().front(), o.rij(0).GekozenKandidaat());
    EXPECT_EQ(o.rij(1).Soort(), VragenstellerSoort::Nieuwe);
    EXPECT_EQ(o.keuzes().value(10001), Kern::VragenstellerKeuze(Kern::BestaandeVragensteller {nieuw, u"Bert Doel"_s}));
}

namespace {

struct VoorHetAntwoordGeval {
    const char* naam;
    // What the user does while the target's answer is on its way.
    std::function<void(const Opstelling&)> doe;
    // Per row: the new person's name, or the target person by name.
    std::vector<std::pair<VragenstellerSoort, QString>> verwacht;
};

class VoorHetAntwoord : public testing::TestWithParam<VoorHetAntwoordGeval> {};

} // namespace

// A row the user changes, or that takes over a choice standing for all
// following rows, before the target has answered keeps what it was given.
TEST_P(VoorHetAntwoord, EenGewijzigdeRijHoudtZijnKeuze)
{
    Kern::Test::DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    db.VoegPersoonMetRadixToe(u"Carla"_s, u"Doel"_s);
    db.Sluit();
    // Rows 0 and 2 carry the same name, so a change to one also shows that the other still gets
    // its own answer.
    Opstelling o(InhoudMet(3, {u"Bert Doel"_s, u"Carla Doel"_s, u"Bert Doel"_s}), db.Pad(), false);
    {
        VergrendeldDoel vast(db.Pad());
        QCoreApplication::processEvents();
        ASSERT_TRUE(o.stap().VoorstellenOpen());
        // The user's action falls between the question and the answer, as the lock holds until the
        // end of this block.
        GetParam().doe(o);
    }
    ASSERT_TRUE(o.Rustig());

    const auto keuzes = o.keuzes();
    for (qint64 p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const auto& [soort, naam] = GetParam().verwacht[static_cast<std::size_t>(p)];
        const auto& rij = o.rij(p);
        EXPECT_EQ(rij.Soort(), soort);
        if (soort == VragenstellerSoort::Bestaande) {
            ASSERT_NE(rij.GekozenKandidaat(), nullptr);
            EXPECT_EQ(rij.GekozenKandidaat()->naam(), naam);
            EXPECT_FALSE(rij.GekozenKandidaat()->uitDezeImport());
        } else if (soort == VragenstellerSoort::Nieuwe) {
            EXPECT_EQ(rij.nieuweNaam(), naam);
        }
        // The choice that goes to the dry run has to agree with what the row shows, also for a
        // skipped chart.
        EXPECT_EQ(keuzes.value(10001 + static_cast<qint32>(p)), rij.NaarKeuze());
    }
}

// Only rows the user touched, directly or by following, differ from the target's answer. In the
// third case row 2 follows row 1 and stays "Els", although its chart matches Bert Doel; row 0 lies
// before it and still gets Bert.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, VoorHetAntwoord,
    testing::Values(
        VoorHetAntwoordGeval {"overgeslagen", [](const Opstelling& o) { o.rij(0).setIsOverslaan(true); },
                              {{VragenstellerSoort::Overslaan, {}},
                               {VragenstellerSoort::Bestaande, u"Carla Doel"_s},
                               {VragenstellerSoort::Bestaande, u"Bert Doel"_s}}},
        VoorHetAntwoordGeval {"andereNaam", [](const Opstelling& o) { o.rij(2).setNieuweNaam(u"Bert Doel 2"_s); },
                              {{VragenstellerSoort::Bestaande, u"Bert Doel"_s},
                               {VragenstellerSoort::Bestaande, u"Carla Doel"_s},
                               {VragenstellerSoort::Nieuwe, u"Bert Doel 2"_s}}},
        VoorHetAntwoordGeval {"voorAlleVolgende",
                              [](const Opstelling& o) {
                                  o.rij(1).setNieuweNaam(u"Els"_s);
                                  o.rij(1).setVoorAlleVolgende(true);
                              },
                              {{VragenstellerSoort::Bestaande, u"Bert Doel"_s},
                               {VragenstellerSoort::Nieuwe, u"Els"_s},
                               {VragenstellerSoort::Nieuwe, u"Els"_s}}}),
    [](const testing::TestParamInfo<VoorHetAntwoordGeval>& info) { return info.param.naam; });

// A rebuild of a thousand rows asks the target for all their proposals in one
// batch: the target is opened once for them (and once for the candidate
// search), its name index read once, whatever the number of rows.
TEST(VragenstellerVoorstellen, EenHerbouwOpentHetDoelEenKeerVoorAlleRijen)
{
    Kern::Test::DoelDatabaseBouwer db;
    // Maps a chart's position to the id of its person in the target: 0, 3, 6 up to 999, which is
    // 334 persons. The others have no match.
    std::map<qint64, qint32> doelIds;
    {
        Kern::SqliteTransactie transactie(db.Verbinding());
        for (qint64 i = 0; i < 1000; i += 3)
            doelIds[i] = db.VoegPersoonMetRadixToe(u"Vrager"_s, QString::number(i));
        transactie.Bevestig();
    }
    db.Sluit();
    // Starts with one unrelated chart and waits, so that the opens and reads of the setup are over
    // before the counting begins.
    Opstelling o(InhoudMet(1, {u"Iemand"_s}), db.Pad());
    const int gelezen = o.stap().NaamIndex().AantalGelezen();

    const Wizard::Test::DatabaseOpeningen geopend(db.Pad());
    o.wizard->ZetInhoud(InhoudMet(1000));
    o.stap().VerversVragenstellerRijenIndienNodig();
    ASSERT_TRUE(o.Rustig());

    EXPECT_EQ(geopend.Aantal(), 2) << "once for the proposals, once for the candidate search";
    // The new content makes the index be read again, but once for all 1000 rows.
    EXPECT_EQ(o.stap().NaamIndex().AantalGelezen() - gelezen, 1);
    for (qint64 p = 0; p < 1000; ++p) {
        const auto& rij = o.rij(p);
        // Every third chart finds its person in the target; for the rest the chart's own name must
        // stand as a new person.
        if (const auto id = doelIds.find(p); id != doelIds.end()) {
            ASSERT_NE(rij.GekozenKandidaat(), nullptr) << p;
            EXPECT_EQ(rij.GekozenKandidaat()->Gegevens(), Doelpersoon(id->second, u"Vrager %1"_s.arg(p))) << p;
        } else {
            EXPECT_EQ(rij.NaarKeuze(), Kern::VragenstellerKeuze(Kern::NieuweVragensteller {u"Vrager %1"_s.arg(p)}))
                << p;
        }
    }
}

// A target that another program holds keeps the proposals and the candidate
// search waiting on their workers for its busy timeout, not the window; when
// it cannot be read, the chart's name stands as a new person.
TEST(VragenstellerVoorstellen, EenVergrendeldDoelHoudtHetVensterNietVast)
{
    using namespace std::chrono_literals;
    // Shortens the busy timeout to one second while this object lives. That is still ten times the
    // stall allowed below, so a wait on the UI thread could not go unnoticed.
    const Kern::DoelVerbinding::WachttijdVervanging wachttijd(1000);
    Kern::Test::SpoorOpvanger spoor;
    Kern::Test::DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    db.Sluit();
    // Has to be ready before the lock is taken, or the setup itself would run into the busy
    // timeout.
    Opstelling o(InhoudMet(1, {u"Iemand"_s}), db.Pad());
    VergrendeldDoel vast(db.Pad());
    Kern::Test::StilstandPeiler peiler;

    // Measures from here, so that building the wizard does not count as a stall.
    peiler.Begin();
    o.wizard->ZetInhoud(InhoudMet(50, std::vector<QString>(50, u"Bert Doel"_s)));
    o.stap().VerversVragenstellerRijenIndienNodig();
    ASSERT_TRUE(o.Rustig());

    EXPECT_LT(peiler.Langste(), 100ms);
    // The target does hold a Bert Doel, but it could not be read, so the last row keeps its name
    // as a new person.
    EXPECT_EQ(o.rij(49).NaarKeuze(), Kern::VragenstellerKeuze(Kern::NieuweVragensteller {u"Bert Doel"_s}));
}

TEST(VragenstellerZoeken, PadenVerschillendInHoofdlettersZijnTweeDoelen)
{
    QTemporaryDir map;
    const QString groot = map.filePath(u"A.db"_s);
    const QString klein = map.filePath(u"a.db"_s);
    // One database with Bert Doel goes to A.db and an empty one to a.db, so an index kept under
    // the wrong path gives a wrong answer below.
    Kern::Test::DoelDatabaseBouwer bouwer;
    bouwer.VoegPersoonMetRadixToe(u"Bert"_s, u"Doel"_s);
    bouwer.Sluit();
    ASSERT_TRUE(QFile::copy(bouwer.Pad(), groot));
    {
        Kern::Test::DoelDatabaseBouwer leeg;
        leeg.Sluit();
        ASSERT_TRUE(QFile::copy(leeg.Pad(), klein));
    }
    if (QFileInfo(groot).canonicalFilePath() == QFileInfo(klein).canonicalFilePath())
        GTEST_SKIP() << "file names ignore case here";
    NaamIndexCache cache;
    EXPECT_TRUE(BestaandVoorstel(cache, groot, u"Bert Doel"_s, {}).has_value());
    EXPECT_FALSE(BestaandVoorstel(cache, klein, u"Bert Doel"_s, {}).has_value());
    // One read for each path: the second question must not be answered from the index of the
    // first.
    EXPECT_EQ(cache.AantalGelezen(), 2);
    // Paths are compared after "x/.." has been resolved, while upper and lower case stay distinct.
    EXPECT_TRUE(IsZelfdeDoel(map.filePath(u"x/../A.db"_s), groot));
}

TEST(VragenstellerStap, TaalwisselVerverstDeKandidaten)
{
    // The current language is shared by the whole program, so it is put back at the end for the
    // tests that follow.
    const auto& vorige = Kern::Taal::Huidig();
    Opstelling o(InhoudMet(1, {u"Anna"_s}, {u"Anna"_s}));
    o.Laad();
    const auto* duits = Kern::Taal::Alle().at(2);
    o.wizard->ZetTeksten(*duits);
    // The bracketed remark is part of the display text and has to follow the language, for the
    // row's choice and for the search results alike, without a new search.
    const QString verwacht = u"Anna ("_s + duits->VragenstellerUitDezeImport() + u")"_s;
    EXPECT_EQ(o.rij(0).GekozenKandidaat()->weergave(), verwacht);
    EXPECT_EQ(o.stap().zoekResultaten()->Kandidaten().front()->weergave(), verwacht);
    Kern::Taal::ZetHuidig(vorige);
}

TEST(VragenstellerStap, RijenVanEenVervangenInhoudWordenNietGelezen)
{
    Opstelling o(InhoudMet(1500));
    auto* lijst = o.stap().vragenstellers();
    // The list still counts 1500 rows while the content holds only 3 charts. Reading row 1200 now
    // would ask the new content for a chart it does not have.
    o.wizard->ZetInhoud(InhoudMet(3));
    // Until the rows are rebuilt, a row that was not made reads nothing.
    EXPECT_FALSE(lijst->data(lijst->index(1200), VragenstellerLijst::RijRol).isValid());
    o.stap().VerversVragenstellerRijenIndienNodig();
    EXPECT_EQ(lijst->rowCount(), 3);
    EXPECT_NE(lijst->data(lijst->index(2), VragenstellerLijst::RijRol).value<QObject*>(), nullptr);
}

namespace {

// A content whose reads fail or wait, once the rows were made, as the test says.
class FalendeInhoud final : public Kern::Test::LijstInhoud {
public:
    // Empty while the fixture builds its rows and set afterwards. It runs on whichever thread does
    // the reading, before the real read, and may throw or block there.
    std::function<void()> werp;
    std::vector<Kern::BronPersoon> Personen(qint64 begin, qint32 aantal) const override
    {
        if (werp)
            werp();
        return LijstInhoud::Personen(begin, aantal);
    }
    Kern::Reeks<Kern::BronPersoon> LosseUurhoeken() const override
    {
        if (werp)
            werp();
        return LijstInhoud::LosseUurhoeken();
    }
};

// `toont` tells whether the error is shown to the user or only leaves an empty list.
struct ZoekFoutGeval {
    const char* naam;
    std::function<void()> werp;
    bool toont;
};

class ZoekFout : public testing::TestWithParam<ZoekFoutGeval> {};

} // namespace

TEST_P(ZoekFout, DatabaseFoutGeeftEenLegeLijstAndereFoutWordtGetoond)
{
    Kern::Test::SpoorOpvanger spoor;
    auto inhoud = std::make_shared<FalendeInhoud>();
    inhoud->PersonenLijst.push_back(Kern::Test::Persoon(1, u"Anna"_s));
    inhoud->PersonenLijst.push_back(Kern::Test::Persoon(2, u"Vraag"_s, true, true));
    Opstelling o(inhoud);
    // The first search has to have found Anna, because "the last result stays" can only be told
    // from "the list is emptied" if there was one.
    ASSERT_EQ(o.stap().zoekResultaten()->aantal(), 1);
    inhoud->werp = GetParam().werp;
    o.stap().setVragenstellerZoekTekst(u"Ann"_s);
    o.stap().StartVragenstellerZoektocht(false);
    ASSERT_TRUE(WachtOpZoektocht(o.stap()));
    // A failure the search expects empties the list; any other leaves the
    // last result and shows itself.
    EXPECT_EQ(o.stap().zoekResultaten()->aantal(), GetParam().toont ? 1 : 0);
    EXPECT_EQ(o.stap().foutTekst().isEmpty(), !GetParam().toont);
    // Log lines must not contain what was typed, which is also part of a person's name.
    for (const auto& regel : spoor.Regels())
        EXPECT_FALSE(regel.contains(u"Ann"_s)) << regel.toStdString();
}

// The first three are failures to expect from a source that is busy, closed or unreadable. The
// last stands for any other error, which must not pass for an empty result.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZoekFout,
    testing::Values(ZoekFoutGeval {"sqlite", [] { throw Kern::SqliteFout(5, 5, u"database is locked"_s); }, false},
                    ZoekFoutGeval {"weggegooid", [] { throw Kern::ObjectVerwijderdFout(u"Werkbestand"_s); }, false},
                    ZoekFoutGeval {"inUit", [] { throw Kern::InOutFout(u"schijf weg"_s); }, false},
                    ZoekFoutGeval {"onverwacht", [] { throw std::runtime_error("kapot"); }, true}),
    [](const testing::TestParamInfo<ZoekFoutGeval>& info) { return info.param.naam; });

TEST(VragenstellerZoeken, GelijktijdigeVragenLezenDeNaamIndexEenKeer)
{
    Kern::Test::DoelDatabaseBouwer db;
    for (int i = 0; i < 200; ++i)
        db.VoegPersoonMetRadixToe(u"Persoon"_s, QString::number(i));
    db.Sluit();
    NaamIndexCache cache;
    std::vector<std::thread> werkers;
    // Raised by four threads at once, hence atomic.
    std::atomic<int> gevonden = 0;
    // `i` is copied because the loop goes on while the threads run; the other captures are
    // references, which hold because the threads are joined before they go out of scope.
    for (int i = 0; i < 4; ++i)
        werkers.emplace_back([&, i] {
            if (BestaandVoorstel(cache, db.Pad(), u"Persoon %1"_s.arg(i), {}))
                ++gevonden;
        });
    for (auto& werker : werkers)
        werker.join();
    EXPECT_EQ(gevonden, 4);
    // Four first questions at the same time share one read: the later ones take its result instead
    // of starting their own.
    EXPECT_EQ(cache.AantalGelezen(), 1);
}

// Clearing the index, as the UI thread does when the target may have changed,
// does not wait for a read under way, and that read is not kept.
TEST(VragenstellerZoeken, WissenWachtNietOpEenLezingDieLoopt)
{
    NaamIndexCache cache;
    Wizard::Test::Poort poort;
    std::promise<void> begonnen;
    std::thread lezer([&] {
        // The function passed in does the reading and is called only when no index is kept for the
        // path. Here it reports that it has begun and then stays in the gate.
        cache.Voor(u"/doel.db"_s, [&] {
            begonnen.set_value();
            poort.Wacht();
            return Kern::BestaandeNaamIndex {};
        });
    });
    // Clears only once the read is really under way; otherwise the clearing could come first and
    // prove nothing.
    begonnen.get_future().wait();
    // On a thread of its own, so that a clearing that does wait shows up as a timeout and does not
    // hang the test.
    auto wissen = std::async(std::launch::async, [&] { cache.Wis(); });
    const bool gewist = wissen.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // The gate opens before the result is tested, since an early return with the reader still
    // running would end the program.
    poort.Open();
    lezer.join();
    ASSERT_TRUE(gewist);

    // The interrupted read counts as one but is not kept. This call reads again, the next one
    // finds the index, and that makes two.
    cache.Voor(u"/doel.db"_s, [] { return Kern::BestaandeNaamIndex {}; });
    cache.Voor(u"/doel.db"_s, [] { return Kern::BestaandeNaamIndex {}; });
    EXPECT_EQ(cache.AantalGelezen(), 2) << "read again after the clearing, then kept";
}

TEST(VragenstellerStap, GeannuleerdAllesVoorstellenLaatAllesZoalsHetWas)
{
    auto inhoud = std::make_shared<FalendeInhoud>();
    for (qint32 i = 0; i < 1001; ++i)
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(10001 + i, u"Vrager %1"_s.arg(i), true, true));
    Opstelling o(inhoud);
    auto poort = std::make_shared<Wizard::Test::Poort>();
    // Set only after the fixture is ready, because its own reads would otherwise wait at the gate
    // for good.
    inhoud->werp = [poort] { poort->Wacht(); };
    o.wizard->vragenstellerAllesVoorgesteldCommand()->voerUit();
    EXPECT_EQ(o.wizard->Bezigheid(), WizardBezigheid::Plannen);
    // Cancels while the gate still holds back the reads of the content, so the work cannot have
    // finished first. Opening it afterwards lets the worker notice.
    o.wizard->Annuleer();
    poort->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.wizard->vragenstellerAllesVoorgesteldCommand()->bezig(); }, 5000));
    EXPECT_EQ(o.wizard->Bezigheid(), WizardBezigheid::Geen);
    // Nothing of the partial work is kept: all charts are still open, no dry run was asked for,
    // and cancelling is not shown as an error.
    EXPECT_EQ(o.nogTeKiezen(), 1001);
    EXPECT_EQ(o.herplannen, 0);
    EXPECT_TRUE(o.stap().foutTekst().isEmpty());
}

// The dry run after "all proposed" fails like any other dry run: the summary
// of the analysis says why, no stale plan stays, and the querent page shows it.
TEST(VragenstellerStap, EenMislukteHerplanningIsEenPlanfoutAlsElkeAndere)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    Kern::Test::SpoorOpvanger spoor;
    Opstelling o(InhoudMet(1001));
    // A plan is put in place first, so that its absence at the end shows that the failure removed
    // it.
    o.wizard->ZetPlan(Wizard::Test::NepPlan(o.wizard->Inhoud(), 1001));
    // Replaces the fixture's counting stub by one that returns a failed task, just as a real dry
    // run would report a read error.
    o.wizard->analyse()->HerberekenPlanKernAsync = [] {
        return Taak<Niets>::Mislukt(std::make_exception_ptr(Kern::InOutFout(u"plan weg"_s)));
    };
    o.wizard->ZetStap(WizardStap::Vragensteller);
    o.wizard->vragenstellerAllesVoorgesteldCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.wizard->vragenstellerAllesVoorgesteldCommand()->bezig(); }, 5000));
    // The command being finished does not yet mean that the error text has arrived, so that is
    // awaited separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !o.stap().foutTekst().isEmpty(); }, 5000));

    // The querent page and the summary of the analysis must show the same text, built from the
    // message of the exception.
    const QString verwacht = o.wizard->Teksten().PlanOnverwachteFout(u"plan weg"_s);
    EXPECT_EQ(o.stap().foutTekst(), verwacht);
    EXPECT_EQ(o.wizard->analyse()->planSamenvatting(), verwacht);
    EXPECT_EQ(o.wizard->Plan(), nullptr);
    EXPECT_TRUE(spoor.Bevat(u"[Wizard] InOutFout: plan weg"_s));
}

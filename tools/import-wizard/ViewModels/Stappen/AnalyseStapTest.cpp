/*
 * Drives the analysis step with an injected planner and checks what that planner receives and what
 * the page shows of its result. The fixture's planner hook records the options, existing folders
 * and date of each call under a mutex, then calls m_planner, which a test replaces before it
 * starts a dry run. Content goes in first, since nothing is planned without it; then an option
 * setter or Herbereken starts the run, and the test processes events until the task in LopendePlan
 * is done. The navigation tests at the end use no fixture and steer the wizard through its
 * commands.
 */
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BoomRegel.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/NepBron.h"
#include "testhulp/WizardVoorTests.h"

#include "basis/Fouten.h"
#include "planning/GeheugenPlanOpslag.h"
#include "texts/Taal.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

using namespace Wizard;
using Wizard::Test::MaakWizardMet;
using Wizard::Test::NepBron;
using Wizard::Test::NepInhoud;
using Wizard::Test::Opruiming;

namespace {

// The expected folder names and the date handed to the planner both follow from this day, so the
// tests do not depend on when they run.
const QDate Vandaag(2026, 3, 14);

// A dry run whose disposal the test sees.
class TelPlan {
public:
    // Atomic, because a store can be disposed on a worker thread while the test polls the count
    // from its own thread.
    std::atomic<int> verwijderd = 0;
    // Is set but not cleared again, so a single disposal on the UI thread stays visible to the
    // test.
    std::atomic<bool> opUiDraad = false;
};

// A plan store that tells when, and on which thread, it is disposed.
class TellendeOpslag final : public Kern::IPlanOpslag {
public:
    // The counters are shared with the test, which still reads them after the plan and its store
    // are gone.
    explicit TellendeOpslag(std::shared_ptr<TelPlan> tel)
        : m_tel(std::move(tel))
    {
    }
    void Dispose() override
    {
        // A repeated call returns here, so the counter tells how many stores were disposed and not
        // how often Dispose was called.
        if (m_weg)
            return;
        m_weg = true;
        ++m_tel->verwijderd;
        // The UI thread is the one the application object lives in; without an application there
        // is nothing to compare with and the flag stays false.
        const auto* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            m_tel->opUiDraad = true;
        m_binnen.Dispose();
    }
    // From here on each call goes unchanged to the in-memory store, so a plan with counters
    // behaves like one without them. A method added to the interface needs its own forward here.
    void VoegMelding(Kern::PlanStroom s, const Kern::Melding& m, qint64 v) override { m_binnen.VoegMelding(s, m, v); }
    Kern::Reeks<Kern::Melding> Meldingen(Kern::PlanStroom s) override { return m_binnen.Meldingen(s); }
    void WisMeldingen(Kern::PlanStroom s) override { m_binnen.WisMeldingen(s); }
    qint64 VoegGeplandePersoonToe(qint32 bronId, const QString& naam, std::span<const qint32> volgnummers,
                                  std::optional<qint32> grootste,
                                  std::span<const Kern::OuderKaartInvoer> ouders) override
    {
        return m_binnen.VoegGeplandePersoonToe(bronId, naam, volgnummers, grootste, ouders);
    }
    bool IsGepland(qint32 p, qint32 v) override { return m_binnen.IsGepland(p, v); }
    Kern::Reeks<Kern::OuderKaart> OuderKaarten() override { return m_binnen.OuderKaarten(); }
    void MarkeerOngeldig(qint64 v, qint32 i) override { m_binnen.MarkeerOngeldig(v, i); }
    bool IsOngeldig(qint64 v, qint32 i) override { return m_binnen.IsOngeldig(v, i); }
    std::optional<qint64> EerstGeplandeVolgorde(qint32 p) override { return m_binnen.EerstGeplandeVolgorde(p); }
    std::optional<qint32> GrootsteVolgnummerVanEerste(qint32 p) override
    {
        return m_binnen.GrootsteVolgnummerVanEerste(p);
    }
    void BewaarPagina(const std::vector<Kern::GeplandePersoon>& p) override { m_binnen.BewaarPagina(p); }
    std::optional<std::vector<Kern::GeplandePersoon>> Pagina(qint64 n) override { return m_binnen.Pagina(n); }
    void VoegToewijzingToe(qint32 d, const Kern::GeplandeHoroscoop& k) override { m_binnen.VoegToewijzingToe(d, k); }
    std::vector<Kern::GeplandeHoroscoop> Toewijzingen(qint32 d) override { return m_binnen.Toewijzingen(d); }
    void VoegBijBestaandeToe(const Kern::GeplandeUurhoekBijBestaande& u) override { m_binnen.VoegBijBestaandeToe(u); }
    Kern::Reeks<Kern::GeplandeUurhoekBijBestaande> BijBestaande() override { return m_binnen.BijBestaande(); }
    void VoegNieuweKaartToe(qint32 s, const Kern::GeplandeHoroscoop& k) override { m_binnen.VoegNieuweKaartToe(s, k); }
    std::vector<Kern::GeplandeHoroscoop> NieuweKaarten(qint32 s) override { return m_binnen.NieuweKaarten(s); }

private:
    std::shared_ptr<TelPlan> m_tel;
    Kern::GeheugenPlanOpslag m_binnen;
    bool m_weg = false;
};

// Makes a finished plan without a real dry run: the tally is handed over as given and is not
// derived from the folders or the content. With tel the store reports its disposal, without it a
// plain in-memory store is used. The content is a plain pointer, so the plan does not keep it
// alive.
std::unique_ptr<Kern::PlanDroogloop> Plan(const Kern::IBronInhoud* inhoud, Kern::PlanTelling telling,
                                          std::vector<Kern::GeplandeMap> mappen = {},
                                          std::shared_ptr<TelPlan> tel = nullptr)
{
    Kern::PlanDroogloop::Gegevens gegevens;
    gegevens.Inhoud = inhoud;
    gegevens.Mappen = std::move(mappen);
    if (tel)
        gegevens.Opslag = std::make_unique<TellendeOpslag>(tel);
    else
        gegevens.Opslag = std::make_unique<Kern::GeheugenPlanOpslag>();
    auto plan = std::make_unique<Kern::PlanDroogloop>(std::move(gegevens));
    plan->ZetTelling(std::move(telling));
    return plan;
}

Kern::PlanTelling Telling(qint64 personen, qint64 horoscopen = 0)
{
    Kern::PlanTelling telling;
    telling.AantalPersonen = personen;
    telling.AantalHoroscopen = horoscopen;
    return telling;
}

// Processes events while it waits, so that work queued for the UI thread can run; a blocking wait
// would hold that work up. After ten seconds the assertion fails, but it returns from this helper
// only and the calling test continues.
void WachtOp(const Taak<Niets>& taak)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000));
}

class AnalyseStapTest : public testing::Test {
protected:
    // The current language is process-wide, so it is set for each test, and before the wizard is
    // made, whatever an earlier test left behind.
    void SetUp() override
    {
        Kern::Taal::ZetHuidig(Kern::Taal::Engels());
        m_wizard = Wizard::Test::MaakWizard();
        SetUpPlanner();
    }

    // Fixes today's date and puts the test's planner in the wizard.
    void SetUpPlanner()
    {
        // Separate from SetUp because both hooks belong to one wizard: a test that replaces
        // m_wizard has to call this again.
        Analyse()->Vandaag = [] { return Vandaag; };
        // m_planner is looked up at the time of the call, so a test can assign another one after
        // SetUp and between two dry runs.
        m_wizard->Planner = [this](const Kern::IBronInhoud* inhoud, const std::vector<Kern::BestaandeMap>& bestaand,
                                   const Kern::ImportOpties& opties, const Kern::DatumTijd& datum, Kern::IVoortgang*,
                                   const Kern::AnnuleringsToken& token) {
            {
                // The lock covers the three lists only and is released before m_planner runs. A
                // planner that sleeps would otherwise block Opties() and the recording of a second
                // dry run.
                std::lock_guard slot(m_slot);
                m_opties.push_back(opties);
                m_bestaand.push_back(bestaand);
                m_datums.push_back(datum);
            }
            return m_planner(inhoud, token);
        };
    }

    AnalyseStap* Analyse() const { return m_wizard->analyse(); }

    // The folders are filled in before the wizard gets the content, so whatever it derives from
    // them on arrival sees the full list.
    void LaadInhoud(std::vector<Kern::BronMap> mappen = {})
    {
        auto inhoud = std::make_shared<NepInhoud>(m_opruiming);
        inhoud->MappenLijst = std::move(mappen);
        m_wizard->ZetInhoud(inhoud);
    }

    // Also puts the task in LopendePlan, the place where the tests of the option setters look for
    // the running dry run.
    Taak<Niets> Herbereken()
    {
        m_wizard->LopendePlan = Analyse()->HerberekenPlanKernAsync();
        return m_wizard->LopendePlan;
    }

    // Returns a copy made under the lock, so a test can inspect it while a planner on another
    // thread still adds to the list.
    std::vector<Kern::ImportOpties> Opties()
    {
        std::lock_guard slot(m_slot);
        return m_opties;
    }

    std::unique_ptr<WizardViewModel> m_wizard;
    std::shared_ptr<Opruiming> m_opruiming = std::make_shared<Opruiming>();
    // The default succeeds with one person and one horoscope, so tests that look only at the
    // options need no planner of their own.
    std::function<std::unique_ptr<Kern::PlanDroogloop>(const Kern::IBronInhoud*, const Kern::AnnuleringsToken&)>
        m_planner = [](const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken&) {
            return Plan(inhoud, Telling(1, 1));
        };
    std::mutex m_slot;
    // This list and the two below grow by one entry per planner call, so the same index in each
    // belongs to the same dry run.
    std::vector<Kern::ImportOpties> m_opties;
    std::vector<std::vector<Kern::BestaandeMap>> m_bestaand;
    std::vector<Kern::DatumTijd> m_datums;
};

TEST_F(AnalyseStapTest, ZonderInhoudWordtNietGepland)
{
    // The task still completes, but the planner is not reached: no options are recorded, and the
    // summary stays empty instead of showing a failure.
    WachtOp(Herbereken());
    EXPECT_TRUE(Opties().empty());
    EXPECT_EQ(m_wizard->Bezigheid(), WizardBezigheid::Geen);
    EXPECT_EQ(Analyse()->planSamenvatting(), QString());
}

TEST_F(AnalyseStapTest, EenGeslaagdeDroogloopWordtGetoond)
{
    LaadInhoud();
    m_planner = [](const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken&) {
        // The expected summary splits the 25 horoscopes by the 10 persons: 10 first ones and 25 -
        // 10 = 15 further ones. The last argument is the 2 new folders.
        auto telling = Telling(10, 25);
        telling.AantalNieuweMappen = 2;
        return Plan(inhoud, telling);
    };
    QSignalSpy vooruit(m_wizard.get(), &WizardViewModel::kanVooruitChanged);
    WachtOp(Herbereken());

    ASSERT_NE(m_wizard->Plan(), nullptr);
    EXPECT_EQ(Analyse()->planSamenvatting(), m_wizard->Teksten().Samenvatting(10, 25, 10, 15, 2));
    // One notification is enough for the forward button; how often the signal fires during a dry
    // run is left open.
    EXPECT_GE(vooruit.count(), 1);
    EXPECT_EQ(m_wizard->Bezigheid(), WizardBezigheid::Geen);
    ASSERT_EQ(m_datums.size(), 1u);
    EXPECT_EQ(m_datums[0], Kern::DatumTijd(2026, 3, 14));
    // The target does not exist: no existing folders.
    EXPECT_TRUE(m_bestaand[0].empty());
}

// The summary's parts for reused folders and self-calculated moments.
struct SamenvattingGeval {
    const char* naam;
    qint32 hergebruikt;
    qint64 berekend;
};

class PlanSamenvatting : public AnalyseStapTest, public testing::WithParamInterface<SamenvattingGeval> {};

TEST_P(PlanSamenvatting, ExtraDelenAlleenBovenNul)
{
    const auto& g = GetParam();
    LaadInhoud();
    // Captures the case by value, so the planner has its own copy wherever and whenever it is
    // called.
    m_planner = [g](const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken&) {
        auto telling = Telling(10, 25);
        telling.AantalNieuweMappen = 3;
        telling.AantalHergebruikteMappen = g.hergebruikt;
        telling.AantalZelfBerekendeMomenten = g.berekend;
        return Plan(inhoud, telling);
    };
    WachtOp(Herbereken());
    const auto& t = m_wizard->Teksten();
    QString verwacht = t.Samenvatting(10, 25, 10, 15, 3);
    // The order is part of the expectation: reused folders come first, then calculated moments.
    // The case Beide, with 1 and 2, gets both parts, and Geen gets neither.
    if (g.hergebruikt > 0)
        verwacht += t.SamenvattingHergebruikt(g.hergebruikt);
    if (g.berekend > 0)
        verwacht += t.SamenvattingBerekend(static_cast<qint32>(g.berekend));
    EXPECT_EQ(Analyse()->planSamenvatting(), verwacht);
    // The expected text is built with the same text functions, so an empty part would pass the
    // comparison above. The length shows that a part really adds something, and that zero adds
    // nothing.
    EXPECT_EQ(Analyse()->planSamenvatting().size() > t.Samenvatting(10, 25, 10, 15, 3).size(),
              g.hergebruikt > 0 || g.berekend > 0);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, PlanSamenvatting,
                         testing::Values(SamenvattingGeval {"Geen", 0, 0}, SamenvattingGeval {"Hergebruikt", 4, 0},
                                         SamenvattingGeval {"Berekend", 0, 6}, SamenvattingGeval {"Beide", 1, 2}),
                         [](const testing::TestParamInfo<SamenvattingGeval>& info) {
                             // The name becomes part of the test's name, where gtest accepts only
                             // letters, digits and underscores, and no duplicates.
                             return std::string(info.param.naam);
                         });

TEST_F(AnalyseStapTest, EenMislukteDroogloopLaatGeenPlanEnToontDeFout)
{
    LaadInhoud();
    // A successful dry run comes first, so the missing plan further on proves that the failure
    // took the old one away.
    WachtOp(Herbereken());
    ASSERT_NE(m_wizard->Plan(), nullptr);
    // The return type has to be written out: the body only throws, so it would be deduced as void
    // and not fit m_planner.
    m_planner = [](const Kern::IBronInhoud*, const Kern::AnnuleringsToken&) -> std::unique_ptr<Kern::PlanDroogloop> {
        throw Kern::InOutFout(QStringLiteral("schijf weg"));
    };
    WachtOp(Herbereken());
    EXPECT_EQ(m_wizard->Plan(), nullptr);
    EXPECT_EQ(Analyse()->planSamenvatting(), m_wizard->Teksten().PlanOnverwachteFout(QStringLiteral("schijf weg")));
    EXPECT_EQ(Analyse()->voorbeeld()->aantal(), 0);
    EXPECT_EQ(Analyse()->waarschuwingen()->rowCount(), 0);

    // A cancellation thrown inside the planner gets its own text in the summary, unlike one handed
    // to ToonPlanFout, which is not shown.
    m_planner = [](const Kern::IBronInhoud*, const Kern::AnnuleringsToken&) -> std::unique_ptr<Kern::PlanDroogloop> {
        throw Kern::GeannuleerdFout();
    };
    WachtOp(Herbereken());
    EXPECT_EQ(Analyse()->planSamenvatting(), m_wizard->Teksten().PlanGeannuleerd());
    EXPECT_EQ(m_wizard->Bezigheid(), WizardBezigheid::Geen);
}

TEST_F(AnalyseStapTest, EenDubbeleWisselPastAlleenDeTweedeToeEnRuimtDeEersteOpBuitenDeUiDraad)
{
    // Changes an option twice while the first dry run is still inside the planner. The late first
    // plan must be discarded and disposed off the UI thread, while the second becomes the wizard's
    // plan and keeps its store.
    LaadInhoud({Kern::BronMap {1, QStringLiteral("A"), std::nullopt, false}});
    auto eerste = std::make_shared<TelPlan>();
    auto tweede = std::make_shared<TelPlan>();
    // Shared between the test and the planner's threads. The planner captures these locals by
    // reference, and the waits below let both runs get past it before the test ends.
    std::atomic<int> keer = 0;
    std::atomic<bool> eersteLoopt = false;
    m_planner = [&](const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken&) {
        // The first call takes the slow path with the first counters; a later call returns at once
        // with two persons, which is how the test recognises the plan that was kept.
        if (keer++ == 0) {
            eersteLoopt = true;
            // Past its last check of the token: it ends with a plan regardless.
            QThread::msleep(200);
            return Plan(inhoud, Telling(1, 1), {}, eerste);
        }
        return Plan(inhoud, Telling(2, 2), {}, tweede);
    };

    // The option starts as true, so this is a real change and plans; setting it back below is the
    // second change.
    Analyse()->setNeemAfgeleideMee(false);
    // Only once the first run is inside the planner does the second change overlap it. Without
    // this wait the first run might be dropped before it made a plan to dispose.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eersteLoopt.load(); }, 5000));
    Analyse()->setNeemAfgeleideMee(true);
    WachtOp(m_wizard->LopendePlan);
    // The superseded plan is cleaned up apart from the second task, so the end of that task does
    // not tell that the first store is gone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return eerste->verwijderd == 1; }, 5000));

    EXPECT_FALSE(eerste->opUiDraad);
    EXPECT_EQ(tweede->verwijderd, 0);
    ASSERT_NE(m_wizard->Plan(), nullptr);
    EXPECT_EQ(m_wizard->Plan()->AantalPersonen(), 2);
    // Both runs reached the planner, each with the option as it stood when that run started: first
    // false, then true.
    const auto opties = Opties();
    ASSERT_EQ(opties.size(), 2u);
    EXPECT_FALSE(opties[0].NeemAfgeleideHoroscopenMee);
    EXPECT_TRUE(opties[1].NeemAfgeleideHoroscopenMee);
}

TEST_F(AnalyseStapTest, TijdensHetLezenWordtNietGepland)
{
    LaadInhoud();
    WachtOp(Herbereken());
    auto* plan = m_wizard->Plan();
    ASSERT_NE(plan, nullptr);
    // Kept in a variable so that the wizard is still busy reading when the option changes below.
    auto lezen = m_wizard->StartBewerking(WizardBezigheid::Lezen);

    Analyse()->setNeemAfgeleideMee(false);
    WachtOp(m_wizard->LopendePlan);

    // The count stays at the one earlier dry run and the plan is the very same object, yet the
    // option itself does take its new value.
    EXPECT_EQ(Opties().size(), 1u);
    EXPECT_EQ(m_wizard->Plan(), plan);
    EXPECT_EQ(m_wizard->Bezigheid(), WizardBezigheid::Lezen);
    EXPECT_FALSE(Analyse()->neemAfgeleideMee());
}

// The folder structure handed to the planner.
struct StructuurGeval {
    // mappen tells whether the source has folders; boom and onder are the two flags on the page;
    // structuur is what the planner must then receive.
    const char* naam;
    bool mappen;
    bool boom;
    bool onder;
    Kern::MapStructuur structuur;
};

class Structuur : public AnalyseStapTest, public testing::WithParamInterface<StructuurGeval> {};

TEST_P(Structuur, VolgtDeVlaggenEnDeMappenVanDeBron)
{
    // The rule the cases cover: a source without folders gives Plat whatever the flags say; with
    // folders onderEenNieuweMap wins over boomOvernemen, and with neither flag the result is Plat
    // again.
    const auto& g = GetParam();
    // This source accepts each file and ignores its path and contents, so the case alone decides
    // whether there are folders.
    auto bron = std::make_shared<NepBron>(
        QStringLiteral("aaf"), QStringLiteral("AAF"), [](const QString&) { return true; },
        [&](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
            auto inhoud = std::make_unique<NepInhoud>(m_opruiming);
            if (g.mappen)
                inhoud->MappenLijst = {Kern::BronMap {1, QStringLiteral("A"), std::nullopt, false}};
            return inhoud;
        });
    // Replaces the wizard from SetUp, and with it the fixed date and the planner hook, hence the
    // second call to SetUpPlanner.
    m_wizard = MaakWizardMet({bron});
    SetUpPlanner();
    QTemporaryDir map;
    QFile bestand(map.filePath("a.aaf"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("x");
    bestand.close();
    WachtOp(m_wizard->bron()->LaadBronAsync(bestand.fileName()));
    ASSERT_NE(m_wizard->Inhoud(), nullptr);

    // The setters write one flag each, which makes the combinations with both or neither possible;
    // the two kies methods write both flags and could not produce them.
    Analyse()->setOnderEenNieuweMap(g.onder);
    Analyse()->setBoomOvernemen(g.boom);
    WachtOp(Herbereken());
    ASSERT_FALSE(Opties().empty());
    // A changed option plans as well, so there can be more than one recorded call; the last one
    // holds the final flags.
    const auto opties = Opties().back();
    EXPECT_EQ(opties.Structuur, g.structuur);
    EXPECT_EQ(opties.OmhullendeMapNaam, Analyse()->omhullendeMapNaam());
    EXPECT_EQ(opties.VangnetMapNaam, Analyse()->doelMapNaam());
    EXPECT_EQ(opties.NeemAfgeleideHoroscopenMee, true);
    ASSERT_TRUE(opties.Teksten);
    // Compares addresses: the planner gets the wizard's own texts and not another set in the same
    // language.
    EXPECT_EQ(opties.Teksten.get(), &m_wizard->Teksten());
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Structuur,
    testing::Values(StructuurGeval {"Boom", true, true, false, Kern::MapStructuur::BoomOvernemen},
                    StructuurGeval {"Onder", true, false, true, Kern::MapStructuur::OnderEenNieuweMap},
                    StructuurGeval {"BeideWintOnder", true, true, true, Kern::MapStructuur::OnderEenNieuweMap},
                    StructuurGeval {"GeenVanBeide", true, false, false, Kern::MapStructuur::Plat},
                    StructuurGeval {"ZonderMappenBoom", false, true, false, Kern::MapStructuur::Plat},
                    StructuurGeval {"ZonderMappenOnder", false, false, true, Kern::MapStructuur::Plat}),
    [](const testing::TestParamInfo<StructuurGeval>& info) { return std::string(info.param.naam); });

TEST_F(AnalyseStapTest, DeKeuzeTussenDeTweeStructurenSchrijftBeideVlaggen)
{
    QSignalSpy bewerkbaar(Analyse(), &AnalyseStap::omhullendeMapIsBewerkbaarChanged);
    Analyse()->kiesOnderEenNieuweMap();
    EXPECT_TRUE(Analyse()->onderEenNieuweMap());
    EXPECT_FALSE(Analyse()->boomOvernemen());
    EXPECT_TRUE(Analyse()->omhullendeMapIsBewerkbaar());
    Analyse()->kiesBoomOvernemen();
    EXPECT_FALSE(Analyse()->onderEenNieuweMap());
    EXPECT_TRUE(Analyse()->boomOvernemen());
    EXPECT_FALSE(Analyse()->omhullendeMapIsBewerkbaar());
    // The flags go from tree/no new folder to the reverse and back, which is four flag changes,
    // and each brings one signal. The value itself follows onderEenNieuweMap alone.
    EXPECT_EQ(bewerkbaar.count(), 4);
}

Kern::Melding Melding(Kern::MeldingSoort soort, const char* onderwerp)
{
    Kern::Melding melding;
    melding.Soort = soort;
    melding.Onderwerp = QString::fromLatin1(onderwerp);
    return melding;
}

TEST_F(AnalyseStapTest, GroepRegelNoemtAantalEnSoortAlleenBijMeerDanEen)
{
    const auto& t = Kern::Taal::Engels();
    // The value-initialised kind stands for an arbitrary one; the test compares with whatever name
    // the texts give it.
    const auto melding = Melding(Kern::MeldingSoort{}, "Anna");
    const Kern::MeldingGroep een {melding.Soort, melding, 1};
    const Kern::MeldingGroep drie {melding.Soort, melding, 3};
    EXPECT_EQ(AnalyseStap::GroepRegel(t, een), t.MeldingRegel(melding));
    // With a count of 3 the line reads as the number and a multiplication sign, the kind's name,
    // the separator and the first notice. With a count of 1 it is the notice alone.
    EXPECT_EQ(AnalyseStap::GroepRegel(t, drie), QStringLiteral("3\u00D7 ") + t.MeldingSoortNaam(melding.Soort)
                                                   + t.KopScheiding() + t.MeldingRegel(melding));
}

TEST_F(AnalyseStapTest, VoorbeeldToontTweeNiveausMetLabels)
{
    LaadInhoud();
    m_planner = [](const Kern::IBronInhoud* inhoud, const Kern::AnnuleringsToken&) {
        // Only folders 0 and 1 have persons. The others have no entry in the map and must show a
        // count of 0.
        auto telling = Telling(5, 5);
        telling.PersonenPerMap = {{0, 3}, {1, 2}};
        std::vector<Kern::GeplandeMap> mappen(5);
        for (qint32 i = 0; i < 5; ++i) {
            mappen[static_cast<std::size_t>(i)].Index = i;
            mappen[static_cast<std::size_t>(i)].Naam = QStringLiteral("M%1").arg(i);
        }
        // Makes M0 the parent of M1 and M4, puts M2 below M1, and leaves M3 at the top as a folder
        // that already exists.
        mappen[1].OuderIndex = 0;
        mappen[2].OuderIndex = 1; // too deep to show
        mappen[3].BestaandeId = 17;
        mappen[4].OuderIndex = 0;
        return Plan(inhoud, telling, mappen);
    };
    // Attached before the dry run, so the testers follow the changes while the models are filled;
    // Fatal stops at the first inconsistent signal or index.
    QAbstractItemModelTester tester(Analyse()->voorbeeld(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester tester2(Analyse()->waarschuwingen(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    WachtOp(Herbereken());

    const auto& t = m_wizard->Teksten();
    const auto label = [&](const char* naam, qint32 aantal) {
        return QString::fromLatin1(naam) + t.KopScheiding() + QString::number(aantal) + QLatin1Char(' ')
            + t.PersonenAchtervoegsel(aantal);
    };
    std::vector<std::pair<QString, int>> regels;
    for (auto* rij : Analyse()->voorbeeld()->Rijen()) {
        // The cast is unchecked and relies on the preview holding BoomRegel rows only.
        auto* regel = static_cast<BoomRegel*>(rij);
        regels.emplace_back(regel->tekst(), regel->niveau());
        // Each level indents by 20, so a top folder has a left margin of 0 and a child one of 20.
        EXPECT_EQ(regel->inspringing(), QMarginsF(regel->niveau() * 20.0, 0, 0, 0));
    }
    // Children follow their parent directly, so M4 comes before M3 despite its higher index. M2,
    // at the third level, is left out, and M3 carries the mark for an existing folder.
    const std::vector<std::pair<QString, int>> verwacht {
        {label("M0", 3), 0},
        {label("M1", 2), 1},
        {label("M4", 0), 1},
        {label("M3", 0) + QStringLiteral("  (") + t.BestaatAl() + QLatin1Char(')'), 0},
    };
    EXPECT_EQ(regels, verwacht);
}

TEST_F(AnalyseStapTest, WaarschuwingenGroeperenDeMeldingenVanDeDroogloop)
{
    LaadInhoud();
    m_planner = [](const Kern::IBronInhoud* i, const Kern::AnnuleringsToken&) {
        auto plan = Plan(i, Telling(1, 1));
        const auto a = Melding(Kern::MeldingSoort {}, "A");
        // Three equal notices of one kind must end up as one group with count 3, and so as a
        // single warning line.
        for (int n = 0; n < 3; ++n)
            plan->Opslag().VoegMelding(Kern::PlanStroom::Persoon, a, -1);
        return plan;
    };
    WachtOp(Herbereken());
    ASSERT_EQ(Analyse()->Groepen().size(), 1u);
    EXPECT_EQ(Analyse()->Groepen()[0].Aantal, 3);
    EXPECT_EQ(Analyse()->waarschuwingen()->stringList(),
              QStringList {AnalyseStap::GroepRegel(m_wizard->Teksten(), Analyse()->Groepen()[0])});
}

TEST_F(AnalyseStapTest, MapnamenVolgenDeBronTotDeGebruikerZeBewerkt)
{
    // The pattern is the source's name, "-import", a space and the date; the source "Import"
    // therefore gives its own name twice.
    const QString import = QStringLiteral("Import-import 2026-03-14");
    // The constructor proposed the names before the test's date applied.
    Analyse()->GenereerMapnamen(QStringLiteral("Import"));
    EXPECT_EQ(Analyse()->omhullendeMapNaam(), import);
    EXPECT_EQ(Analyse()->doelMapNaam(), import);

    // Marks only this name as edited. The change of language below may propose a new enclosing
    // name but must leave this one alone.
    Analyse()->setDoelMapNaam(QStringLiteral("Mijn map"));
    m_wizard->ZetTeksten(*Kern::Taal::Alle().front());
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    EXPECT_EQ(Analyse()->doelMapNaam(), QStringLiteral("Mijn map"));
    EXPECT_EQ(Analyse()->omhullendeMapNaam(), import);

    // A new source overwrites both and forgets the edit.
    Analyse()->GenereerMapnamen(QStringLiteral("Tekst"));
    EXPECT_EQ(Analyse()->omhullendeMapNaam(), QStringLiteral("Tekst-import 2026-03-14"));
    EXPECT_EQ(Analyse()->doelMapNaam(), QStringLiteral("Tekst-import 2026-03-14"));

    // Not edited, a text source's names come back as "Import" on a language change.
    m_wizard->ZetTeksten(Kern::Taal::Engels());
    m_wizard->ZetTeksten(*Kern::Taal::Alle().front());
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    EXPECT_EQ(Analyse()->omhullendeMapNaam(), import);
    EXPECT_EQ(Analyse()->doelMapNaam(), import);
}

TEST_F(AnalyseStapTest, EenOptieWaarvanHetPlannenMeteenFaaltToontDeFout)
{
    LaadInhoud();
    // This hook runs before the planner, so the failure arises while the dry run is being started
    // and not inside its task.
    Analyse()->VerversVragenstellerRijenIndienNodig = [] { throw Kern::InOutFout(QStringLiteral("rijen weg")); };
    Analyse()->setNeemAfgeleideMee(false);
    WachtOp(m_wizard->LopendePlan);
    // The message can appear after the task itself is done, so the summary is polled.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Analyse()->planSamenvatting() == m_wizard->Teksten().PlanOnverwachteFout(QStringLiteral("rijen weg")); },
        2000));
    EXPECT_EQ(m_wizard->Bezigheid(), WizardBezigheid::Geen);
    // A failed plan does not undo the option: the user's choice stands.
    EXPECT_FALSE(Analyse()->neemAfgeleideMee());
}

TEST_F(AnalyseStapTest, EenFoutBijHetToepassenToontZichInDeSamenvatting)
{
    LaadInhoud();
    WachtOp(Herbereken());
    ASSERT_NE(m_wizard->Plan(), nullptr);
    // Hands over the failure directly, as if it had escaped the task. It must remove the plan that
    // was there and put the message in the summary.
    Analyse()->ToonPlanFout(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("kapot"))));
    EXPECT_EQ(m_wizard->Plan(), nullptr);
    EXPECT_EQ(Analyse()->planSamenvatting(), m_wizard->Teksten().PlanOnverwachteFout(QStringLiteral("kapot")));

    // A cancellation that escapes is not shown.
    WachtOp(Herbereken());
    Analyse()->ToonPlanFout(std::make_exception_ptr(Kern::GeannuleerdFout()));
    EXPECT_NE(m_wizard->Plan(), nullptr);
}

} // namespace

namespace {

// From the program step through a loaded file to the analysis, as a user goes.
TEST(AnalyseNavigatie, VooruitVanafDeBronPlantEnToontHetPlan)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto opruiming = std::make_shared<Opruiming>();
    auto bron = std::make_shared<NepBron>(
        QStringLiteral("aaf"), QStringLiteral("AAF"), [](const QString&) { return true; },
        [opruiming](const QString&, Kern::IVoortgang*, const Kern::AnnuleringsToken&) {
            auto inhoud = std::make_unique<NepInhoud>(opruiming);
            inhoud->MappenLijst = {Kern::BronMap {1, QStringLiteral("A"), std::nullopt, false}};
            return inhoud;
        });
    auto wizard = MaakWizardMet({bron});
    // Written by the planner, which can run on another thread, and read by the test afterwards.
    std::atomic<int> geplandMet = -1;
    wizard->Planner = [&](const Kern::IBronInhoud* inhoud, const std::vector<Kern::BestaandeMap>&,
                          const Kern::ImportOpties& opties, const Kern::DatumTijd&, Kern::IVoortgang*,
                          const Kern::AnnuleringsToken&) {
        geplandMet = static_cast<int>(opties.Structuur);
        return Plan(inhoud, Telling(4, 6));
    };
    QTemporaryDir map;
    QFile bestand(map.filePath("a.aaf"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("x");
    bestand.close();
    // Answers the file choice at once with a finished task, so no dialog opens. The path is copied
    // into the hook.
    wizard->BronBestandKiezer = [pad = bestand.fileName()] { return Taak<std::optional<QString>>::Klaar(pad); };

    // Returns the outcome instead of asserting, so that the ASSERT_TRUE around it ends the test
    // itself when a command hangs.
    const auto wachtOpCommando = [](Opdracht* opdracht) {
        return QTest::qWaitFor([&] { return !opdracht->bezig(); }, 10000);
    };
    wizard->programma()->setGekozenProgramma(QStringLiteral("via-aaf"));
    wizard->vooruitCommand()->voerUit();
    ASSERT_TRUE(wachtOpCommando(wizard->vooruitCommand()));
    EXPECT_EQ(wizard->Stap(), WizardStap::Bron);
    // No file has been loaded yet, so there is nothing to go forward with; the browse command
    // below changes that.
    EXPECT_FALSE(wizard->kanVooruit());

    wizard->bladerenCommand()->voerUit();
    ASSERT_TRUE(wachtOpCommando(wizard->bladerenCommand()));
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::Geladen);
    EXPECT_TRUE(wizard->bron()->bronHeeftMappen());
    ASSERT_TRUE(wizard->vooruitCommand()->kanUitvoeren());

    wizard->vooruitCommand()->voerUit();
    ASSERT_TRUE(wachtOpCommando(wizard->vooruitCommand()));
    // The forward command and the dry run are separate tasks, so the end of the first is no sign
    // that the plan is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->LopendePlan.IsKlaar(); }, 10000));
    EXPECT_EQ(wizard->Stap(), WizardStap::Analyse);
    ASSERT_NE(wizard->Plan(), nullptr);
    // The source has a folder and the flags are untouched, so the default, taking over the tree,
    // applies. In the summary below the 6 horoscopes split into 4 and 6 - 4 = 2.
    EXPECT_EQ(geplandMet, static_cast<int>(Kern::MapStructuur::BoomOvernemen));
    EXPECT_EQ(wizard->analyse()->planSamenvatting(), wizard->Teksten().Samenvatting(4, 6, 4, 2, 0));
    EXPECT_TRUE(wizard->kanVooruit());

    // Back on the source step, a path that cannot be read takes the plan away.
    wizard->Terug();
    EXPECT_EQ(wizard->Stap(), WizardStap::Bron);
    // The path is the temporary directory itself, which cannot be read as a file. The failed load
    // removes the content, and with it the plan, its summary and its preview.
    WachtOp(wizard->bron()->LaadBronAsync(map.path()));
    EXPECT_EQ(wizard->bron()->Status(), BronStatus::LeesFout);
    EXPECT_EQ(wizard->Plan(), nullptr);
    EXPECT_EQ(wizard->analyse()->planSamenvatting(), QString());
    EXPECT_EQ(wizard->analyse()->voorbeeld()->aantal(), 0);
    EXPECT_FALSE(wizard->kanVooruit());
}

TEST(AnalyseNavigatie, EenMislukteDroogloopBijVooruitToontZichInDeSamenvatting)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto wizard = Wizard::Test::MaakWizard();
    auto opruiming = std::make_shared<Opruiming>();
    wizard->ZetInhoud(std::make_shared<NepInhoud>(opruiming));
    // A plan is present beforehand, so its absence at the end shows that the failure removed it.
    wizard->ZetPlan(Wizard::Test::NepPlan(wizard->Inhoud(), 3));
    wizard->ZetStap(WizardStap::Vragensteller);
    auto plannen = wizard->StartBewerking(WizardBezigheid::Plannen);
    // An unfinished task that the test completes by hand. The copy in LopendePlan shares its
    // state, so the failure set below also reaches whoever waits there.
    Taak<Niets> droogloop;
    wizard->LopendePlan = droogloop;
    // Starts while the dry run is still pending, so the command has to wait for its outcome before
    // it can change the step.
    wizard->vooruitCommand()->voerUit();
    // Ends the busy state before the failure arrives, in the order of a dry run that stops and
    // then reports.
    plannen.reset();
    droogloop.ZetFout(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("plan weg"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wizard->vooruitCommand()->bezig(); }, 2000));
    // The command ends normally but the wizard stays on its step; the failure is visible only in
    // the analysis summary.
    EXPECT_EQ(wizard->Stap(), WizardStap::Vragensteller);
    EXPECT_EQ(wizard->Plan(), nullptr);
    EXPECT_EQ(wizard->analyse()->planSamenvatting(),
              wizard->Teksten().PlanOnverwachteFout(QStringLiteral("plan weg")));
}

} // namespace

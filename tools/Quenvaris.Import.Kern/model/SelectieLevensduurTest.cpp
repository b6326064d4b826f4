/*
 * Ends the content, index, plan and selection of an export in each possible order and checks after
 * each step what still works. The fixture builds the four parts on a working file, each resting on
 * the ones before it, and takes two lazy sequences while they all stand. Beeindig ends one part,
 * and ControleerAlles then expects a call to succeed when its whole chain still stands and to
 * throw ObjectVerwijderdFout otherwise. A separate test does the same for an index that owns its
 * host.
 */
#include "basis/Fouten.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectieIndex.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestBronInhoud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

using namespace Kern;

namespace {

// The four objects of an export selection, which the main window reloads and
// closes in its own order, also on failure paths.
enum class Deel { Inhoud, Index, Plan, Selectie };

// Ending a part: destroying it, or disposing it first (where it can be) and
// destroying everything only at the end.
enum class Einde { Vernietigen, Opruimen };

using Volgorde = std::array<Deel, 4>;

// The names end up in traces and in test names, where googletest accepts only letters, digits and
// underscores.
std::string Naam(Deel deel)
{
    switch (deel) {
    case Deel::Inhoud:
        return "Inhoud";
    case Deel::Index:
        return "Index";
    case Deel::Plan:
        return "Plan";
    case Deel::Selectie:
        return "Selectie";
    }
    return "?";
}

// next_permutation stops after the last ordering in sorted sequence, so the start must be the
// lowest one: the parts in the order the enum declares them. That gives 4! = 24 orders.
std::vector<Volgorde> AlleVolgordes()
{
    Volgorde volgorde{Deel::Inhoud, Deel::Index, Deel::Plan, Deel::Selectie};
    std::vector<Volgorde> alle;
    do {
        alle.push_back(volgorde);
    } while (std::next_permutation(volgorde.begin(), volgorde.end()));
    return alle;
}

// Persons 1 to 4 in folder 10 and a loose horary carrier; person 1 owns a
// synastry with person 3, and a chart of an unknown person 99 goes with a
// whole-content plan.
std::unique_ptr<WerkbestandInhoud> MaakInhoud()
{
    auto bestand = std::make_unique<Werkbestand>(std::nullopt, 1000, nullptr, 1024);
    // Persons 1 to 4 land on positions 0 to 3, which the expected positions and ranks below depend
    // on.
    for (qint32 id = 1; id <= 4; ++id)
        bestand->VoegPersoonToe(Kern::Test::Persoon(id, QStringLiteral("Persoon %1").arg(id), true, false, 10));
    bestand->VoegPersoonToe(Kern::Test::Persoon(5, QString(), false, true));
    BronHoroscoop synastrie = Kern::Test::Horoscoop(1, 1);
    synastrie.Soort = BronHoroscoopSoort::Synastrie;
    synastrie.Ouder1 = BronKaartVerwijzing{1, 0};
    synastrie.Ouder2 = BronKaartVerwijzing{3, 0};
    bestand->VoegHoroscoopToe(synastrie);
    bestand->VoegHoroscoopToe(Kern::Test::Horoscoop(2, 1));
    // No person 99 exists in the file, so this chart is reached through HoroscopenZonderPersoon
    // and makes the total three.
    bestand->VoegHoroscoopToe(Kern::Test::Horoscoop(99, 1));
    bestand->MaakIndexen();
    BronMap map;
    map.Id = 10;
    map.Naam = QStringLiteral("Familie");
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{map}, false);
}

// Steps a new enumerator to the end, so that the reads behind a lazy sequence really run and their
// exceptions reach the caller.
template <class T>
qint64 Tel(const Reeks<T>& reeks)
{
    qint64 aantal = 0;
    auto teller = reeks.MaakTeller();
    while (teller->Volgende())
        ++aantal;
    return aantal;
}

// The parameter is an order of ending and a way of ending. The parts are held by pointer, so that
// a test can destroy them one at a time.
class SelectieLevensduur : public testing::TestWithParam<std::tuple<Volgorde, Einde>> {
protected:
    void SetUp() override
    {
        inhoud = MaakInhoud();
        index = SelectieIndex::Bouw(inhoud.get());
        // Without a request the plan takes the whole content, hence five persons and three charts
        // in the checks.
        plan = BronSelecteerder::Plan(inhoud.get(), index.get(), nullptr, std::nullopt);
        selectie = std::make_unique<GeselecteerdeBronInhoud>(inhoud.get(), index.get(), plan.get(), true);
        // Lazy sequences taken while everything stood; they are stepped later.
        losseUurhoeken = selectie->LosseUurhoeken();
        zonderPersoon = selectie->HoroscopenZonderPersoon();
    }

    // Asks the flags and not the pointers, since a part that was disposed still has its object.
    bool Staat(Deel deel) const { return !beeindigd[static_cast<int>(deel)]; }

    // The flag is set first, so that the checks count the part as gone whether its disposal
    // returns or throws.
    void Beeindig(Deel deel, Einde einde)
    {
        beeindigd[static_cast<int>(deel)] = true;
        if (einde == Einde::Vernietigen) {
            Vernietig(deel);
            return;
        }
        // A disposal whose host is gone already may say so; nothing else may fail.
        try {
            switch (deel) {
            case Deel::Inhoud:
                // Closes the working file underneath while the content object stays, so the index
                // and plan lose their host without being told.
                inhoud->Bestand().Dispose();
                break;
            case Deel::Index:
                index->Dispose();
                break;
            case Deel::Plan:
                plan->Dispose();
                break;
            case Deel::Selectie:
                selectie.reset(); // a selected content has nothing to dispose
                break;
            }
        } catch (const ObjectVerwijderdFout&) {
        }
    }

    // Resetting an empty pointer does nothing, so a part may be destroyed again in the closing
    // loop of the test.
    void Vernietig(Deel deel)
    {
        switch (deel) {
        case Deel::Inhoud:
            inhoud.reset();
            break;
        case Deel::Index:
            index.reset();
            break;
        case Deel::Plan:
            plan.reset();
            break;
        case Deel::Selectie:
            selectie.reset();
            break;
        }
    }

    // Each call of a part that still stands works when everything it rests on
    // stands, and otherwise fails as disposed.
    void ControleerAlles(const std::string& stap)
    {
        SCOPED_TRACE(stap);
        const bool inhoudStaat = Staat(Deel::Inhoud);
        // Each flag includes the one before it. When the index has ended and the content has not,
        // planStaat and selectieStaat are false too, although both objects may still exist.
        const bool indexStaat = inhoudStaat && Staat(Deel::Index);
        const bool planStaat = indexStaat && Staat(Deel::Plan);
        const bool selectieStaat = planStaat && Staat(Deel::Selectie);

        // Both tests are needed: a disposed content keeps its pointer, and a destroyed one has
        // none.
        if (inhoud && inhoudStaat) {
            EXPECT_EQ(inhoud->Personen(0, 10).size(), 5u);
        }

        using Controle = std::function<void()>;
        // The comparison sits inside the call that is checked. When werkt is false the call must
        // throw before anything is compared, so the expected value plays no part.
        const auto verwacht = [](bool werkt, const char* wat, const Controle& controle) {
            SCOPED_TRACE(wat);
            if (werkt)
                EXPECT_NO_THROW(controle());
            else
                EXPECT_THROW(controle(), ObjectVerwijderdFout);
        };

        if (index) {
            // Positions count from 0, so person 3 is at position 2.
            verwacht(indexStaat, "SelectieIndex::ProbeerPlaats", [&] { EXPECT_EQ(index->ProbeerPlaats(3), 2); });
        }
        if (plan) {
            verwacht(planStaat, "SelectiePlan::ProbeerStaat", [&] { EXPECT_EQ(plan->ProbeerStaat(1)->Staat, 1); });
            verwacht(planStaat, "SelectiePlan::Plaatsen", [&] { EXPECT_EQ(plan->Plaatsen(0, 10).size(), 5u); });
            // Ranks count from 1 and nobody is left out, so person 4, at position 3, has rank 4.
            verwacht(planStaat, "SelectiePlan::RangVan", [&] { EXPECT_EQ(plan->RangVan(4), 4); });
        }
        if (selectie) {
            verwacht(selectieStaat, "Mappen", [&] { EXPECT_EQ(selectie->Mappen().size(), 1u); });
            verwacht(selectieStaat, "AantalPersonen", [&] { EXPECT_EQ(selectie->AantalPersonen(), 5); });
            // One chart each for persons 1, 2 and 99; the last goes along because the plan covers
            // the whole content.
            verwacht(selectieStaat, "AantalHoroscopen", [&] { EXPECT_EQ(selectie->AantalHoroscopen(), 3); });
            verwacht(selectieStaat, "OudersExpliciet", [&] { EXPECT_FALSE(selectie->OudersExpliciet()); });
            verwacht(selectieStaat, "Personen", [&] {
                const auto personen = selectie->Personen(0, 10);
                ASSERT_EQ(personen.size(), 5u);
                EXPECT_EQ(personen[2].VolledigeNaam(), "Persoon 3");
            });
            verwacht(selectieStaat, "Horoscopen", [&] { EXPECT_EQ(selectie->Horoscopen(0, 10).size(), 3u); });
            verwacht(selectieStaat, "HoroscopenVan", [&] { EXPECT_EQ(selectie->HoroscopenVan(1).size(), 1u); });
            verwacht(selectieStaat, "IsEchtePersoon", [&] { EXPECT_TRUE(selectie->IsEchtePersoon(2)); });
            verwacht(selectieStaat, "HoroscopenZonderPersoon",
                     [&] { EXPECT_EQ(Tel(selectie->HoroscopenZonderPersoon()), 1); });
            verwacht(selectieStaat, "LosseUurhoeken", [&] { EXPECT_EQ(Tel(selectie->LosseUurhoeken()), 1); });
        }
        // Sequences taken earlier outlive the selection itself.
        verwacht(selectieStaat, "eerder genomen LosseUurhoeken", [&] { EXPECT_EQ(Tel(losseUurhoeken), 1); });
        verwacht(selectieStaat, "eerder genomen HoroscopenZonderPersoon",
                 [&] { EXPECT_EQ(Tel(zonderPersoon), 1); });
    }

    // Should a test stop early, the members are destroyed from last to first: the sequences, the
    // selection, the plan, the index and then the content.
    std::unique_ptr<WerkbestandInhoud> inhoud;
    std::unique_ptr<SelectieIndex> index;
    std::unique_ptr<SelectiePlan> plan;
    std::unique_ptr<GeselecteerdeBronInhoud> selectie;
    Reeks<BronPersoon> losseUurhoeken = Reeks<BronPersoon>::Leeg();
    Reeks<BronHoroscoop> zonderPersoon = Reeks<BronHoroscoop>::Leeg();
    // Indexed by the value of Deel.
    std::array<bool, 4> beeindigd{};
};

TEST_P(SelectieLevensduur, ElkeVolgordeVanOpruimenIsVeilig)
{
    const auto& [volgorde, einde] = GetParam();
    ControleerAlles("alles staat");
    for (Deel deel : volgorde) {
        if (deel == Deel::Inhoud && inhoud) {
            // Whatever went first, no table of the selection stays behind in the
            // working file once its index is gone.
            if (!Staat(Deel::Index)) {
                // Also holds when the plan is still standing, because the index drops the tables
                // of its plans along with its own. The -1 keeps a query without a result from
                // passing as zero tables.
                const qint64 tabellen = inhoud->Bestand().MetVerbinding([](SqliteVerbinding& verbinding) {
                    return verbinding.GeheelVan("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'sel%'");
                }).value_or(-1);
                EXPECT_EQ(tabellen, 0);
            }
        }
        Beeindig(deel, einde);
        ControleerAlles(Naam(deel) + " beeindigd");
    }
    // Destructors after disposal do nothing harmful either.
    for (Deel deel : volgorde)
        Vernietig(deel);
}

// Gives each of the 48 cases its own name, as googletest requires, for example
// RuimOp_Index_Plan_Inhoud_Selectie.
std::string GevalNaam(const testing::TestParamInfo<std::tuple<Volgorde, Einde>>& info)
{
    std::string naam = std::get<1>(info.param) == Einde::Vernietigen ? "Vernietig" : "RuimOp";
    for (Deel deel : std::get<0>(info.param))
        naam += "_" + Naam(deel);
    return naam;
}

// A content that hosts nothing gets an in-memory host that the index owns; the
// plan and the selected content outlive that host too.
TEST(SelectieLevensduurEigenHost, PlanEnSelectieOverlevenHunIndex)
{
    Kern::Test::LijstInhoud inhoud;
    inhoud.PersonenLijst = {Kern::Test::Persoon(1, QStringLiteral("Ann")), Kern::Test::Persoon({.id = 2})};
    auto index = SelectieIndex::Bouw(&inhoud);
    auto plan = BronSelecteerder::Plan(&inhoud, index.get(), nullptr, std::nullopt);
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), false);
    ASSERT_EQ(selectie.Personen(0, 10).size(), 2u);

    // The in-memory database goes with the index, while the content itself stays open; the
    // failures below therefore come from the index alone.
    index.reset();
    EXPECT_THROW(plan->ProbeerStaat(1), ObjectVerwijderdFout);
    EXPECT_THROW(plan->Index(), ObjectVerwijderdFout);
    EXPECT_THROW(selectie.Personen(0, 10), ObjectVerwijderdFout);
    // Unlike the lookups, disposal accepts a missing index, since there is nothing left to drop.
    EXPECT_NO_THROW(plan->Dispose());
    plan.reset();
    // The selection was given a bare pointer to the plan, and must notice that the plan is gone
    // instead of following it.
    EXPECT_THROW(selectie.AantalPersonen(), ObjectVerwijderdFout);

    // No new plan on a disposed index.
    auto opgeruimd = SelectieIndex::Bouw(&inhoud);
    // The object still exists here, so the refusal has to come from its disposed state and not
    // from a null pointer.
    opgeruimd->Dispose();
    EXPECT_THROW(BronSelecteerder::Plan(&inhoud, opgeruimd.get(), nullptr, std::nullopt), ObjectVerwijderdFout);
}

INSTANTIATE_TEST_SUITE_P(Volgordes, SelectieLevensduur,
                         testing::Combine(testing::ValuesIn(AlleVolgordes()),
                                          testing::Values(Einde::Vernietigen, Einde::Opruimen)),
                         GevalNaam);

} // namespace

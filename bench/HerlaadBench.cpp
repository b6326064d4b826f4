// The main window's export source and selection tree over a main-program
// database of N persons, each measured beside what it cannot avoid, in the same
// process and alternating round by round.
//
// Reload: HerlaadDatabase as the reload command runs it, until its outcome is
// shown (the earlier source let go, the database read into a working file and
// the selection index built on a worker, the access read, the tree rebuilt and
// the plan of everything made) beside the reader's LeesPaginas plus
// SelectieIndex::Bouw alone on the same file, each side letting go of its
// earlier source too. The plan of
// everything that the reload makes at its end is timed on the floor's side as
// well (vloer_plan_alles_s), outside the ratio.
//
// Tick: ticking one top-level folder of that source on and off again, a round
// each (the plan made again in the index's tables, the pulled-in lines, the
// tree's state), beside BronSelecteerder::Plan alone with the same choice over
// its own copy of the same data, each side letting go of its earlier plan.
//   herlaad_bench --benchmark_filter='BM_HerlaadDatabase/100000/'

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/SelectieMapRij.h"

#include "database/DoelDatabaseLezer.h"
#include "model/BronSelecteerder.h"
#include "model/SelectieIndex.h"
#include "model/SelectiePlan.h"
#include "model/WerkbestandInhoud.h"
#include "texts/Taal.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchGui.h"
#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

using namespace Kern;
using namespace Kern::Bench;
using Quenvaris::Exchange::HoofdViewModel;

namespace {

// The reader's threshold of notices kept in memory, as the main window reads.
constexpr int MeldingDrempel = 1000;
// A top-level folder without a PIN.
constexpr qint32 GetikteMap = 1;

// Arguments: the number of persons and the rounds.
void BM_HerlaadDatabase(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            Taal::ZetHuidig(Taal::Engels());
            QTemporaryDir root;
            const QString pad = QDir(root.path()).filePath(QStringLiteral("astrologie.db"));
            BouwDoelDatabase(pad, aantal);
            HoofdViewModel hoofd(QDir(root.path()).filePath(QStringLiteral("instellingen.json")), pad);
            WachtTot([&] { return !hoofd.isDatabaseLezen(); });
            if (hoofd.DatabaseToestandSoort() != HoofdViewModel::DatabaseSoort::Geladen)
                throw std::runtime_error(hoofd.databaseToestand().toStdString());
            const qint64 personen = hoofd.ExportBron()->AantalPersonen();

            // The tree's rebuild ends with the plan of everything accessible,
            // which the floor does not make; it is timed beside the floor, so
            // that the report can tell that share from the rest.
            const MapToegankelijkheid toegangNaLaden = hoofd.Toegankelijkheid();
            std::unique_ptr<IBronInhoud> bron;
            std::unique_ptr<SelectieIndex> index;
            const auto laatLos = [&] {
                if (index)
                    index->Dispose();
                index.reset();
                bron.reset();
            };
            Vergelijk(
                state, rondes,
                [&] {
                    Meting meting;
                    meting.Fasen.emplace_back("herladen_s", Tijd([&] {
                        hoofd.HerlaadDatabase();
                        WachtTot([&] { return !hoofd.isDatabaseLezen(); });
                    }));
                    if (!hoofd.ExportBron() || hoofd.ExportBron()->AantalPersonen() != personen)
                        throw std::runtime_error("the reload did not read every person");
                    Ruim();
                    return meting;
                },
                [&] {
                    Meting meting;
                    meting.Fasen.emplace_back("lezen_s", Tijd([&] {
                        laatLos();
                        bron = DoelDatabaseLezer(pad, std::nullopt, MeldingDrempel).LeesPaginas();
                    }));
                    meting.Fasen.emplace_back("index_s", Tijd([&] { index = SelectieIndex::Bouw(bron.get()); }));
                    if (bron->AantalPersonen() != personen)
                        throw std::runtime_error("the reader did not read every person");
                    meting.Los.emplace_back("plan_alles_s", Tijd([&] {
                        BronSelecteerder::Plan(bron.get(), index.get(), &toegangNaLaden, std::nullopt)->Dispose();
                    }));
                    return meting;
                });
            state.counters["personen"] = static_cast<double>(personen);

            // Ticks on the loaded source, and plans of the same choices over
            // the floor's own copy of the same data.
            hoofd.setEenSelectieGekozen(true);
            auto* map = hoofd.MapRij(GetikteMap);
            if (!map || !map->isToegankelijk())
                throw std::runtime_error("the folder to tick is not in the tree");
            const MapToegankelijkheid toegang = hoofd.Toegankelijkheid();
            // Each round is one tick: on in one round, off in the next, on
            // both sides alike.
            BronSelectieOpdracht aan;
            aan.MapIds = {GetikteMap};
            aan.TrekOudersMee = hoofd.TrekOudersMeeVoorHuidigFormaat();
            BronSelectieOpdracht uit;
            uit.TrekOudersMee = aan.TrekOudersMee;
            std::unique_ptr<SelectiePlan> plan;
            std::map<bool, qint64> gekozen;
            const auto controleer = [&](bool getikt, qint64 n) {
                const auto [plek, nieuw] = gekozen.emplace(getikt, n);
                if (!nieuw && plek->second != n)
                    throw std::runtime_error("the two sides chose different persons");
            };
            bool onsGetikt = false;
            bool vloerGetikt = false;
            Vergelijk(
                state, rondes,
                [&] {
                    Meting meting;
                    onsGetikt = !onsGetikt;
                    meting.Fasen.emplace_back("tik_s", Tijd([&] { map->setIsGeselecteerd(onsGetikt); }));
                    controleer(onsGetikt, hoofd.Selectie()->AantalPersonen());
                    Ruim();
                    return meting;
                },
                [&] {
                    Meting meting;
                    vloerGetikt = !vloerGetikt;
                    meting.Fasen.emplace_back("tik_s", Tijd([&] {
                        auto nieuw = BronSelecteerder::Plan(bron.get(), index.get(), &toegang, vloerGetikt ? aan : uit);
                        if (plan)
                            plan->Dispose();
                        plan = std::move(nieuw);
                    }));
                    controleer(vloerGetikt, plan->AantalPersonen());
                    return meting;
                },
                "tik_");
            if (gekozen[true] <= 0 || gekozen[false] != 0)
                throw std::runtime_error("the tick chose nobody, or the untick left somebody chosen");
            state.counters["getikt_personen"] = static_cast<double>(gekozen[true]);
            if (plan)
                plan->Dispose();
            plan.reset();
            laatLos();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_HerlaadDatabase)->Args({10'000, 6})->Args({100'000, 6})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

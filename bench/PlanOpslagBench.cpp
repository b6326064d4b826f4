// Plans N persons with three charts each (a natal chart and two derived charts
// that name a parent chart) into a plan store and reads the plan back as the
// planner and the writer's pass do: the walk over the parent charts with a
// lookup per parent, then per person its first planning, its largest chart
// number and the invalid mark of each derived chart. Beside it, the same
// persons and charts through the working file, the peer the plan file should
// keep up with. Run every benchmark in a process of its own: peak memory is the
// process's.
//   plan_opslag_bench --benchmark_filter='BM_PlanBestand/1000000/'
//   plan_opslag_bench --benchmark_filter='BM_GeheugenPlan/1000000/'
//   plan_opslag_bench --benchmark_filter='BM_WerkbestandZelfdeRijen/1000000/'

#include "model/Werkbestand.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/SqlitePlanOpslag.h"

#include <QTemporaryDir>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

using namespace Kern;
using Kern::Bench::PiekMiB;
using Kern::Bench::Seconden;

namespace {

constexpr int PaginaGrootte = 1000;

void Rapporteer(benchmark::State& state, qint64 aantal, double laden, double lezen, qint64 gelezen, qint64 verwacht)
{
    if (gelezen != verwacht) {
        state.SkipWithError("not everything came back");
        return;
    }
    state.counters["laden_pers_per_s"] = static_cast<double>(aantal) / laden;
    state.counters["lezen_pers_per_s"] = static_cast<double>(aantal) / lezen;
    state.counters["totaal_pers_per_s"] = static_cast<double>(aantal) / (laden + lezen);
    state.counters["piek_MiB"] = PiekMiB();
}

void Plan(benchmark::State& state, const std::function<std::unique_ptr<IPlanOpslag>(const QString&)>& maak)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir root;
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<IPlanOpslag> opslag = maak(root.path());
        const std::array<qint32, 3> nummers{0, 1, 2};
        for (qint32 id = 0; id < aantal; ++id) {
            const std::array<OuderKaartInvoer, 2> ouders{
                OuderKaartInvoer{1, 1, QStringLiteral("Zonnereturn"), BronKaartVerwijzing{id, 0}, std::nullopt, true},
                OuderKaartInvoer{2, 2, QStringLiteral("Progressie"), BronKaartVerwijzing{id, 1}, std::nullopt, false},
            };
            opslag->VoegGeplandePersoonToe(id, QStringLiteral("Persoon %1").arg(id), nummers, 0, ouders);
            if (id % 10 == 0)
                opslag->VoegMelding(PlanStroom::Persoon, Melding{MeldingSoort::TijdOnbekend, {}, {}, id, {}}, -1);
        }
        const double laden = Seconden(start);

        const auto leesStart = std::chrono::steady_clock::now();
        qint64 gelezen = 0;
        // The planner's walk: a page of parent charts at a time, a lookup per parent.
        for (const OuderKaart& kaart : opslag->OuderKaarten()) {
            if (opslag->IsGepland(kaart.Kaart.Ouder1->PersoonId, kaart.Kaart.Ouder1->Volgnummer))
                ++gelezen;
        }
        // The writer's pass, page by page over the persons.
        for (qint32 begin = 0; begin < aantal; begin += PaginaGrootte) {
            for (qint32 id = begin; id < std::min(aantal, begin + PaginaGrootte); ++id) {
                const std::optional<qint64> volgorde = opslag->EerstGeplandeVolgorde(id);
                benchmark::DoNotOptimize(opslag->GrootsteVolgnummerVanEerste(id));
                if (volgorde && !opslag->IsOngeldig(*volgorde, 1) && !opslag->IsOngeldig(*volgorde, 2))
                    ++gelezen;
            }
        }
        for (const Melding& melding : opslag->Meldingen(PlanStroom::Persoon))
            benchmark::DoNotOptimize(melding.BronPersoonId);
        const double lezen = Seconden(leesStart);
        opslag->Dispose();
        Rapporteer(state, aantal, laden, lezen, gelezen, 3 * static_cast<qint64>(aantal));
    }
}

void BM_GeheugenPlan(benchmark::State& state)
{
    Plan(state, [](const QString&) { return std::make_unique<GeheugenPlanOpslag>(); });
}

void BM_PlanBestand(benchmark::State& state)
{
    Plan(state, [](const QString& root) { return SqlitePlanOpslag::Maak(root); });
}

// The same persons with the same three charts, stored in and paged out of the
// working file.
void BM_WerkbestandZelfdeRijen(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir root;
        const auto start = std::chrono::steady_clock::now();
        auto bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
        for (qint32 id = 0; id < aantal; ++id) {
            BronPersoon persoon;
            persoon.Id = id;
            persoon.Voornaam = QStringLiteral("Persoon");
            persoon.Achternaam = QString::number(id);
            bestand->VoegPersoonToe(persoon);
            for (qint32 v = 1; v <= 2; ++v) {
                BronHoroscoop kaart;
                kaart.PersoonId = id;
                kaart.Volgnummer = v;
                kaart.Label = QStringLiteral("Kaart");
                kaart.Ouder1 = BronKaartVerwijzing{id, v - 1};
                bestand->VoegHoroscoopToe(kaart);
            }
        }
        bestand->MaakIndexen();
        const double laden = Seconden(start);

        const auto leesStart = std::chrono::steady_clock::now();
        qint64 gelezen = 0;
        for (qint64 begin = 0;;) {
            const auto pagina = bestand->PersonenPagina(begin, PaginaGrootte);
            if (pagina.empty())
                break;
            begin += static_cast<qint64>(pagina.size());
            gelezen += static_cast<qint64>(pagina.size());
        }
        for (qint64 begin = 0;;) {
            const auto pagina = bestand->HoroscopenPagina(begin, PaginaGrootte);
            if (pagina.empty())
                break;
            begin += static_cast<qint64>(pagina.size());
            gelezen += static_cast<qint64>(pagina.size());
        }
        const double lezen = Seconden(leesStart);
        bestand->Dispose();
        Rapporteer(state, aantal, laden, lezen, gelezen, 3 * static_cast<qint64>(aantal));
    }
}

BENCHMARK(BM_GeheugenPlan)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PlanBestand)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WerkbestandZelfdeRijen)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

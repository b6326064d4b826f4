// The planner's dry run and the writer's pass over a working file of N persons
// with three charts each (a natal chart, a transit and a progression that names
// the natal chart as its parent), with the plan in memory and in the plan file.
// Beside it, its floor: the same persons and their charts read from the same
// working file as the planner reads them, page by page and per person, without
// planning. Persons per second and peak memory are reported per side; compare
// 10,000 and 100,000 to see how cost grows, and the plan file at 1,000,000 to
// see its memory stay flat. Run each in a process of its own:
//   import_planner_bench --benchmark_filter='BM_Droogloop/0/100000/'
//   import_planner_bench --benchmark_filter='BM_Droogloop/1/100000/'

#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "planning/ImportPlanner.h"
#include "planning/SqlitePlanOpslag.h"

#include <QTemporaryDir>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Kern;
using Kern::Bench::Meting;
using Kern::Bench::Tijd;

namespace {

constexpr qint32 PaginaGrootte = 1000;
constexpr qint32 AantalMappen = 20;

BronPersoon MaakPersoon(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Persoon");
    p.Achternaam = QString::number(id);
    p.MapId = id % AantalMappen;
    p.LokaleGeboorteTijd = DatumTijd(1950 + id % 50, 1 + id % 12, 1 + id % 28, id % 24, id % 60, 0);
    p.Afwijking = Duur::VanUren(1);
    p.Breedtegraad = 50.0 + (id % 40) / 10.0;
    p.Lengtegraad = 3.0 + (id % 50) / 10.0;
    p.GeboorteStad = QStringLiteral("Stad");
    if (id % 10 == 0)
        p.Notities = QStringLiteral("Notitie van %1").arg(id);
    return p;
}

std::vector<BronHoroscoop> MaakHoroscopen(qint32 id)
{
    BronHoroscoop transit;
    transit.PersoonId = id;
    transit.Volgnummer = 1;
    transit.Soort = BronHoroscoopSoort::Transit;
    transit.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1 + id % 12, 1 + id % 28));
    BronHoroscoop progressie;
    progressie.PersoonId = id;
    progressie.Volgnummer = 2;
    progressie.Soort = BronHoroscoopSoort::SecundaireDirecties;
    progressie.LokaalMoment = DatumTijd(2021, 1 + id % 12, 1 + id % 28, 12);
    progressie.Ouder1 = BronKaartVerwijzing{id, 0};
    return {transit, progressie};
}

// Arguments: plan file (1) or memory (0), the number of persons, the number of rounds.
void BM_Droogloop(benchmark::State& state)
{
    const bool planbestand = state.range(0) != 0;
    const auto aantal = static_cast<qint32>(state.range(1));
    const auto rondes = static_cast<int>(state.range(2));
    for (auto _ : state) {
        QTemporaryDir root;
        auto bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
        for (qint32 id = 0; id < aantal; ++id) {
            bestand->VoegPersoonToe(MaakPersoon(id));
            for (const BronHoroscoop& h : MaakHoroscopen(id))
                bestand->VoegHoroscoopToe(h);
        }
        bestand->MaakIndexen();
        std::vector<BronMap> mappen;
        for (qint32 m = 0; m < AantalMappen; ++m)
            mappen.push_back(BronMap{m, QStringLiteral("Map%1").arg(m), std::nullopt, false});
        WerkbestandInhoud inhoud(std::move(bestand), mappen, false);

        ImportOpties opties;
        opties.NeemAfgeleideHoroscopenMee = true;
        qint64 geplandePersonen = 0;
        qint64 geplandeKaarten = 0;
        qint64 gelezenKaarten = 0;

        const auto ons = [&] {
            Meting meting;
            auto planner = ImportPlanner::Maak();
            planner->PlanbestandRoot = root.path();
            planner->PlanbestandDrempel = planbestand ? -1 : std::numeric_limits<qint64>::max();
            std::unique_ptr<PlanDroogloop> droogloop;
            meting.Fasen.emplace_back("droogloop_s", Tijd([&] {
                droogloop = planner->Droogloop(&inhoud, {}, opties, DatumTijd(2026, 12, 15), nullptr, {});
            }));
            if (planbestand != (dynamic_cast<SqlitePlanOpslag*>(&droogloop->Opslag()) != nullptr))
                Kern::Bench::RondeMislukt("the plan went into the wrong store");
            qint64 personen = 0;
            qint64 kaarten = 0;
            meting.Fasen.emplace_back("schrijfpas_s", Tijd([&] {
                for (const auto& pagina : droogloop->Paginas({})) {
                    for (const GeplandePersoon& p : pagina) {
                        ++personen;
                        kaarten += 1 + static_cast<qint64>(p.Afgeleid.size());
                    }
                }
            }));
            if (droogloop->Telling().AantalPersonen != personen || droogloop->Telling().AantalHoroscopen != kaarten)
                Kern::Bench::RondeMislukt("the writer's pass differs from the dry run's counts");
            geplandePersonen = personen;
            geplandeKaarten = kaarten;
            droogloop->Dispose();
            return meting;
        };
        // What any planning must read: every page of persons and each person's charts, twice
        // (once for the dry run, once for the writer's pass).
        const auto vloer = [&] {
            Meting meting;
            for (const char* fase : {"droogloop_s", "schrijfpas_s"}) {
                gelezenKaarten = 0;
                meting.Fasen.emplace_back(fase, Tijd([&] {
                    for (qint64 begin = 0;;) {
                        const std::vector<BronPersoon> pagina = inhoud.Personen(begin, PaginaGrootte);
                        if (pagina.empty())
                            break;
                        begin += static_cast<qint64>(pagina.size());
                        for (const BronPersoon& p : pagina)
                            gelezenKaarten += 1 + static_cast<qint64>(inhoud.HoroscopenVan(p.Id).size());
                    }
                }));
            }
            return meting;
        };
        try {
            if (!Kern::Bench::Vergelijk(state, rondes, ons, vloer))
                break;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        if (geplandeKaarten != gelezenKaarten) {
            state.SkipWithError("not every chart was planned");
            break;
        }
        state.counters["personen"] = static_cast<double>(geplandePersonen);
        state.counters["horoscopen"] = static_cast<double>(geplandeKaarten);
        state.counters["ons_droogloop_pers_per_s"] = static_cast<double>(aantal) / state.counters["ons_droogloop_s"];
        state.counters["ons_totaal_pers_per_s"] = static_cast<double>(aantal) / state.counters["ons_s"];
    }
}

BENCHMARK(BM_Droogloop)
    ->Args({0, 10'000, 3})
    ->Args({0, 100'000, 3})
    ->Args({1, 10'000, 3})
    ->Args({1, 100'000, 3})
    ->Args({1, 1'000'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

// An export selection over N synthetic persons in 1000 folders, a tenth of the
// folders locked, on the working file's own connection as the main window uses
// it: building the index, a plan of everything and a plan of half the folders
// with 1000 persons chosen one by one and their partners pulled in (counts
// included), and paging through the selected content. Each phase is timed on
// its own; loading the working file is not part of the selection.
//   selectie_bench --benchmark_filter='BM_Selectie/1000000'

#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QTemporaryDir>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Kern;
using Kern::Bench::PiekMiB;
using Kern::Bench::Seconden;

namespace {

constexpr qint32 AantalMappen = 1000;
constexpr qint32 Pagina = 1000;

BronPersoon MaakPersoon(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
    p.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
    p.MapId = id % AantalMappen;
    p.LokaleGeboorteTijd = DatumTijd(1900 + id % 120, 1 + id % 12, 1 + id % 28, id % 24, id % 60, 0);
    p.Breedtegraad = 52.0;
    p.Lengtegraad = 4.0;
    return p;
}

// Every person has a solar return; every tenth also a synastry, half of them
// with a partner in a locked folder (ids ending in 0 lie in locked folders).
std::vector<BronHoroscoop> MaakHoroscopen(qint32 id, qint32 aantal)
{
    const qint32 partner = id + ((id / 10) % 2 == 0 ? 3 : 5);
    BronHoroscoop solaar;
    solaar.PersoonId = id;
    solaar.Volgnummer = 1;
    solaar.Soort = BronHoroscoopSoort::Solaar;
    solaar.Jaar = 2000 + id % 20;
    std::vector<BronHoroscoop> uit{solaar};
    if (id % 10 == 5 && partner < aantal) {
        BronHoroscoop synastrie = solaar;
        synastrie.Volgnummer = 2;
        synastrie.Soort = BronHoroscoopSoort::Synastrie;
        synastrie.Jaar.reset();
        synastrie.Ouder1 = BronKaartVerwijzing{id, 0};
        synastrie.Ouder2 = BronKaartVerwijzing{partner, 0};
        uit.push_back(synastrie);
    }
    return uit;
}

template <class F>
double Tijd(F werk)
{
    const auto start = std::chrono::steady_clock::now();
    werk();
    return Seconden(start);
}

void BM_Selectie(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir root;
        auto bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
        for (qint32 id = 0; id < aantal; ++id) {
            bestand->VoegPersoonToe(MaakPersoon(id));
            for (const BronHoroscoop& h : MaakHoroscopen(id, aantal))
                bestand->VoegHoroscoopToe(h);
        }
        bestand->MaakIndexen();
        std::vector<BronMap> mappen;
        std::vector<BeveiligingsMapRij> rijen;
        for (qint32 m = 0; m < AantalMappen; ++m) {
            mappen.push_back(BronMap{m, QStringLiteral("Map%1").arg(m), std::nullopt, m % 10 == 0});
            const std::optional<QString> pin =
                m % 10 == 0 ? std::optional<QString>(QStringLiteral("pin")) : std::nullopt;
            rijen.push_back(BeveiligingsMapRij{m, QStringLiteral("Map%1").arg(m), std::nullopt, pin, 0, std::nullopt});
        }
        WerkbestandInhoud inhoud(std::move(bestand), mappen, false);
        const MapToegankelijkheid toegang(rijen, {});

        std::unique_ptr<SelectieIndex> index;
        state.counters["index_s"] = Tijd([&] { index = SelectieIndex::Bouw(&inhoud); });

        std::unique_ptr<SelectiePlan> alles;
        state.counters["plan_alles_s"] =
            Tijd([&] { alles = BronSelecteerder::Plan(&inhoud, index.get(), &toegang, {}); });

        BronSelectieOpdracht opdracht;
        for (qint32 m = 0; m < AantalMappen / 2; ++m)
            opdracht.MapIds.push_back(m);
        for (qint32 i = 0; i < 1000; ++i)
            opdracht.PersoonIds.push_back(static_cast<qint32>((static_cast<qint64>(i) * 7919 * 10 + 5) % aantal));
        opdracht.TrekOudersMee = true;
        std::unique_ptr<SelectiePlan> deel;
        state.counters["plan_deel_s"] =
            Tijd([&] { deel = BronSelecteerder::Plan(&inhoud, index.get(), &toegang, opdracht); });

        qint64 personen = 0;
        qint64 horoscopen = 0;
        GeselecteerdeBronInhoud selectie(&inhoud, index.get(), alles.get(), false);
        state.counters["personen_s"] = Tijd([&] {
            while (true) {
                const auto pagina = selectie.Personen(personen, Pagina);
                if (pagina.empty())
                    break;
                personen += static_cast<qint64>(pagina.size());
            }
        });
        state.counters["horoscopen_s"] = Tijd([&] {
            while (true) {
                const auto pagina = selectie.Horoscopen(horoscopen, Pagina);
                if (pagina.empty())
                    break;
                horoscopen += static_cast<qint64>(pagina.size());
            }
        });
        if (personen != alles->AantalPersonen() || horoscopen != alles->AantalHoroscopen())
            state.SkipWithError("the counts and the pages disagree");
        state.counters["personen"] = static_cast<double>(personen);
        state.counters["horoscopen"] = static_cast<double>(horoscopen);
        state.counters["deel_personen"] = static_cast<double>(deel->AantalPersonen());
        state.counters["meegetrokken"] = static_cast<double>(deel->AantalMeegetrokken());
        state.counters["meldingen"] = static_cast<double>(alles->AantalMeldingen());
        state.counters["piek_MiB"] = PiekMiB();

        deel->Dispose();
        alles->Dispose();
        index->Dispose();
    }
}

BENCHMARK(BM_Selectie)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

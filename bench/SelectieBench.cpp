// An export selection over N synthetic persons in 1000 folders, a tenth of the
// folders locked, on the working file's own connection as the main window uses
// it: building the index, a plan of everything, and paging through the persons
// and charts of that plan; beside it, in the same process and alternating round
// by round, its floor: the same persons and charts of the same working file
// through SQLite's C interface on the same connection, decided in memory. A plan
// of half the folders with 1000 persons chosen one by one and their partners
// pulled in is timed too but has no counterpart: it runs apart from the rounds,
// so that neither the wall clock nor the processor time of our side holds it.
// Loading the working file, once per size, is not part of either side.
//   selectie_bench --benchmark_filter='BM_Selectie/1000000/'

#include "model/BronOpslagJsonContext.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QHash>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "VloerSqlite.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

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

bool IsGeblokkeerd(qint32 map)
{
    return map % 10 == 0;
}

// What both sides must agree on: the persons and charts of the export.
struct Aantallen {
    qint64 personen = -1;
    qint64 horoscopen = -1;
};

void Controleer(Aantallen& verwacht, qint64 personen, qint64 horoscopen)
{
    if (verwacht.personen < 0)
        verwacht = Aantallen{personen, horoscopen};
    else if (personen != verwacht.personen || horoscopen != verwacht.horoscopen)
        throw std::runtime_error("the two sides disagree on what the export holds");
}

Meting Ons(WerkbestandInhoud& inhoud, const MapToegankelijkheid& toegang, Aantallen& verwacht)
{
    Meting meting;
    std::unique_ptr<SelectieIndex> index;
    meting.Fasen.emplace_back("index_s", Tijd([&] { index = SelectieIndex::Bouw(&inhoud); }));

    std::unique_ptr<SelectiePlan> alles;
    meting.Fasen.emplace_back("plan_alles_s",
                              Tijd([&] { alles = BronSelecteerder::Plan(&inhoud, index.get(), &toegang, {}); }));


    qint64 personen = 0;
    qint64 horoscopen = 0;
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), alles.get(), false);
    meting.Fasen.emplace_back("personen_s", Tijd([&] {
        while (true) {
            const auto pagina = selectie.Personen(personen, Pagina);
            if (pagina.empty())
                break;
            personen += static_cast<qint64>(pagina.size());
        }
    }));
    meting.Fasen.emplace_back("horoscopen_s", Tijd([&] {
        while (true) {
            const auto pagina = selectie.Horoscopen(horoscopen, Pagina);
            if (pagina.empty())
                break;
            horoscopen += static_cast<qint64>(pagina.size());
        }
    }));
    if (personen != alles->AantalPersonen() || horoscopen != alles->AantalHoroscopen())
        throw std::runtime_error("the counts and the pages disagree");
    Controleer(verwacht, personen, horoscopen);

    alles->Dispose();
    index->Dispose();
    return meting;
}

// The partial plan, once per round on an index of its own, in seconds: the
// median of the rounds.
double PlanDeel(WerkbestandInhoud& inhoud, const MapToegankelijkheid& toegang, qint32 aantal, int rondes)
{
    BronSelectieOpdracht opdracht;
    for (qint32 m = 0; m < AantalMappen / 2; ++m)
        opdracht.MapIds.push_back(m);
    for (qint32 i = 0; i < 1000; ++i)
        opdracht.PersoonIds.push_back(static_cast<qint32>((static_cast<qint64>(i) * 7919 * 10 + 5) % aantal));
    opdracht.TrekOudersMee = true;
    std::vector<double> tijden;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        auto index = SelectieIndex::Bouw(&inhoud);
        std::unique_ptr<SelectiePlan> deel;
        tijden.push_back(Tijd([&] { deel = BronSelecteerder::Plan(&inhoud, index.get(), &toegang, opdracht); }));
        if (deel->AantalPersonen() == 0 || deel->AantalMeegetrokken() == 0)
            throw std::runtime_error("the partial plan took nothing");
        deel->Dispose();
        index->Dispose();
    }
    return Mediaan(tijden);
}

// The same export by the shortest path, on the working file's own connection:
// one paged pass over the persons that keeps each id's folder in memory and
// decodes the persons outside locked folders, then one paged pass over the
// charts that keeps those whose owner and parents lie outside locked folders.
Meting Vloer(WerkbestandInhoud& inhoud, Aantallen& verwacht)
{
    Meting meting;
    inhoud.Bestand().MetVerbinding([&](SqliteVerbinding& verbinding) {
        sqlite3* db = verbinding.Handle();
        VloerStmt personenSql;
        VloerStmt horoscopenSql;
        Bereid(db, personenSql,
               "SELECT data, bron_id, map_id FROM persoon WHERE volg >= ?1 ORDER BY volg LIMIT ?2");
        Bereid(db, horoscopenSql,
               "SELECT data, ouders_gezet, ouder1_p, ouder1_v, ouder2_p, ouder2_v FROM horoscoop"
               " WHERE volg >= ?1 ORDER BY volg LIMIT ?2");

        // A person outside any folder is never locked.
        QHash<qint32, bool> geblokkeerd;
        geblokkeerd.reserve(static_cast<qsizetype>(inhoud.AantalPersonen()));
        qint64 personen = 0;
        meting.Fasen.emplace_back("personen_s", Tijd([&] {
            std::vector<std::optional<BronPersoon>> pagina;
            pagina.reserve(Pagina);
            qint64 begin = 0;
            while (!VloerPagina(db, personenSql.s, begin, Pagina, pagina, [&](sqlite3_stmt* s) {
                        const auto id = static_cast<qint32>(sqlite3_column_int(s, 1));
                        const bool dicht = sqlite3_column_type(s, 2) != SQLITE_NULL
                            && IsGeblokkeerd(sqlite3_column_int(s, 2));
                        geblokkeerd.insert(id, dicht);
                        return dicht ? std::nullopt
                                     : std::optional<BronPersoon>(BronOpslagJsonContext::LeesPersoon(BlobVan(s, 0)));
                    }).empty()) {
                for (const auto& persoon : pagina)
                    personen += persoon ? 1 : 0;
                benchmark::DoNotOptimize(pagina.data());
                begin += static_cast<qint64>(pagina.size());
            }
        }));

        qint64 horoscopen = 0;
        meting.Fasen.emplace_back("horoscopen_s", Tijd([&] {
            const auto valtWeg = [&](const std::optional<BronKaartVerwijzing>& ouder) {
                return ouder && geblokkeerd.value(ouder->PersoonId, false);
            };
            std::vector<std::optional<BronHoroscoop>> pagina;
            pagina.reserve(Pagina);
            qint64 begin = 0;
            while (!VloerPagina(db, horoscopenSql.s, begin, Pagina, pagina, [&](sqlite3_stmt* s) {
                        BronHoroscoop h = BronOpslagJsonContext::LeesHoroscoop(BlobVan(s, 0));
                        if (sqlite3_column_int(s, 1) == 1) {
                            const auto ouder = [s](int k) -> std::optional<BronKaartVerwijzing> {
                                if (sqlite3_column_type(s, k) == SQLITE_NULL)
                                    return std::nullopt;
                                return BronKaartVerwijzing{sqlite3_column_int(s, k), sqlite3_column_int(s, k + 1)};
                            };
                            h.Ouder1 = ouder(2);
                            h.Ouder2 = ouder(4);
                        }
                        if (geblokkeerd.value(h.PersoonId, false) || valtWeg(h.Ouder1) || valtWeg(h.Ouder2))
                            return std::optional<BronHoroscoop>();
                        return std::optional<BronHoroscoop>(std::move(h));
                    }).empty()) {
                for (const auto& horoscoop : pagina)
                    horoscopen += horoscoop ? 1 : 0;
                benchmark::DoNotOptimize(pagina.data());
                begin += static_cast<qint64>(pagina.size());
            }
        }));
        Controleer(verwacht, personen, horoscopen);
    });
    return meting;
}

// Arguments: the number of persons and the number of rounds.
void BM_Selectie(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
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
            mappen.push_back(BronMap{m, QStringLiteral("Map%1").arg(m), std::nullopt, IsGeblokkeerd(m)});
            const std::optional<QString> pin =
                IsGeblokkeerd(m) ? std::optional<QString>(QStringLiteral("pin")) : std::nullopt;
            rijen.push_back(BeveiligingsMapRij{m, QStringLiteral("Map%1").arg(m), std::nullopt, pin, 0, std::nullopt});
        }
        WerkbestandInhoud inhoud(std::move(bestand), mappen, false);
        const MapToegankelijkheid toegang(rijen, {});

        Aantallen verwacht;
        try {
            Vergelijk(
                state, rondes, [&] { return Ons(inhoud, toegang, verwacht); },
                [&] { return Vloer(inhoud, verwacht); });
            state.counters["ons_plan_deel_s"] = PlanDeel(inhoud, toegang, aantal, rondes);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
        state.counters["personen"] = static_cast<double>(verwacht.personen);
        state.counters["horoscopen"] = static_cast<double>(verwacht.horoscopen);
    }
}

BENCHMARK(BM_Selectie)
    ->Args({10'000, 5})
    ->Args({100'000, 5})
    ->Args({1'000'000, 3})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

// Loads N synthetic persons, each with a natal chart and two derived charts,
// into a working file and pages through them; beside it the same rows through a
// bare prepared-statement loop on the same connection settings. Run every
// benchmark in a process of its own: peak memory is the process's, and the first
// run in a process also pays for growing the heap.
//   werkbestand_bench --benchmark_filter='BM_Werkbestand/1000000/'
//   werkbestand_bench --benchmark_filter='BM_KaleLus/1000000/'

#include "basis/Sqlite.h"
#include "basis/TekstRegels.h"
#include "model/BronOpslagJsonContext.h"
#include "model/Werkbestand.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using namespace Kern;
using Kern::Bench::PiekMiB;
using Kern::Bench::Seconden;

namespace {

constexpr int PaginaGrootte = 1000;

BronPersoon MaakPersoon(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Voornaam%1").arg(id % 997);
    p.Achternaam = QStringLiteral("Achternaam%1").arg(id % 7919);
    p.MapId = id % 50;
    p.LokaleGeboorteTijd = DatumTijd(1900 + id % 120, 1 + id % 12, 1 + id % 28, id % 24, id % 60, 0);
    p.Afwijking = Duur(Duur::TicksPerUur);
    p.Breedtegraad = 52.0 + (id % 100) / 100.0;
    p.Lengtegraad = 4.0 + (id % 100) / 100.0;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    p.GeboorteLand = QStringLiteral("Nederland");
    return p;
}

BronHoroscoop MaakHoroscoop(qint32 persoonId, qint32 volgnummer)
{
    BronHoroscoop h;
    h.PersoonId = persoonId;
    h.Volgnummer = volgnummer;
    h.Soort = volgnummer == 1 ? BronHoroscoopSoort::Solaar : BronHoroscoopSoort::Lunaar;
    h.Jaar = 2000 + volgnummer;
    h.LokaalMoment = DatumTijd(2000 + persoonId % 20, 6, 1 + volgnummer, 12, 0, 0);
    h.Breedtegraad = 51.5;
    h.Lengtegraad = 5.5;
    h.Stad = QStringLiteral("Utrecht");
    h.Land = QStringLiteral("Nederland");
    return h;
}

void Rapporteer(benchmark::State& state, qint64 aantal, double laden, double lezen, qint64 gelezen)
{
    if (gelezen != aantal * 3)
        state.SkipWithError("not every row came back");
    state.counters["laden_pers_per_s"] = static_cast<double>(aantal) / laden;
    state.counters["lezen_pers_per_s"] = static_cast<double>(aantal) / lezen;
    state.counters["totaal_pers_per_s"] = static_cast<double>(aantal) / (laden + lezen);
    state.counters["piek_MiB"] = PiekMiB();
}

void BM_Werkbestand(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir root;
        const auto start = std::chrono::steady_clock::now();
        auto bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
        for (qint32 id = 0; id < aantal; ++id) {
            bestand->VoegPersoonToe(MaakPersoon(id));
            bestand->VoegHoroscoopToe(MaakHoroscoop(id, 1));
            bestand->VoegHoroscoopToe(MaakHoroscoop(id, 2));
        }
        const auto indexStart = std::chrono::steady_clock::now();
        bestand->MaakIndexen();
        state.counters["indexen_s"] = Seconden(indexStart);
        const double laden = Seconden(start);

        const auto leesStart = std::chrono::steady_clock::now();
        // Pages as every consumer reads them: the next page starts after what came back.
        const auto blader = [](auto haalPagina) {
            qint64 begin = 0;
            while (true) {
                const auto pagina = haalPagina(begin);
                if (pagina.empty())
                    return begin;
                benchmark::DoNotOptimize(pagina.data());
                begin += static_cast<qint64>(pagina.size());
            }
        };
        qint64 gelezen = blader([&](qint64 begin) { return bestand->PersonenPagina(begin, PaginaGrootte); });
        gelezen += blader([&](qint64 begin) { return bestand->HoroscopenPagina(begin, PaginaGrootte); });
        const double lezen = Seconden(leesStart);
        bestand->Dispose();
        Rapporteer(state, aantal, laden, lezen, gelezen);
    }
}

// The same rows and the same JSON, without the working file: one connection
// with the same settings, one transaction, two prepared inserts, and a plain
// SELECT over all rows that decodes them page by page.
void BM_KaleLus(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir root;
        const auto start = std::chrono::steady_clock::now();
        SqliteVerbinding db(QDir(root.path()).filePath(QStringLiteral("kaal.db")));
        db.VoerUit(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE;"
                                  " PRAGMA temp_store=FILE; PRAGMA cache_size=-16384;"));
        db.VoerUit(QStringLiteral(
            "BEGIN;"
            "CREATE TABLE persoon (volg INTEGER PRIMARY KEY, data BLOB NOT NULL, bron_id INTEGER NOT NULL,"
            " losse INTEGER NOT NULL, naam_hash INTEGER, naam TEXT, map_id INTEGER,"
            " bruikbaar INTEGER NOT NULL DEFAULT 1);"
            "CREATE TABLE horoscoop (volg INTEGER PRIMARY KEY, data BLOB NOT NULL, persoon_id INTEGER NOT NULL,"
            " ouders_gezet INTEGER NOT NULL DEFAULT 0, ouder1_p INTEGER, ouder1_v INTEGER, ouder2_p INTEGER,"
            " ouder2_v INTEGER);"));
        SqliteOpdracht persoon = db.Bereid(QStringLiteral(
            "INSERT INTO persoon (volg, data, bron_id, losse, naam_hash, naam, map_id, bruikbaar)"
            " VALUES ($volg, $data, $bron, 0, $hash, $naam, $map, 1)"));
        SqliteOpdracht horoscoop =
            db.Bereid(QStringLiteral("INSERT INTO horoscoop (volg, data, persoon_id) VALUES ($volg, $data, $persoon)"));
        qint64 volgHoroscoop = 0;
        for (qint32 id = 0; id < aantal; ++id) {
            const BronPersoon p = MaakPersoon(id);
            const QString naam = p.VolledigeNaam();
            persoon.Bind("$volg", static_cast<qint64>(id))
                .Bind("$data", BronOpslagJsonContext::Schrijf(p))
                .Bind("$bron", id)
                .Bind("$hash", static_cast<qint64>(TekstRegels::Hash32NegeerHoofdletters(naam)))
                .Bind("$naam", naam)
                .Bind("$map", p.MapId);
            persoon.VoerUit();
            for (qint32 v = 1; v <= 2; ++v) {
                horoscoop.Bind("$volg", volgHoroscoop++)
                    .Bind("$data", BronOpslagJsonContext::Schrijf(MaakHoroscoop(id, v)))
                    .Bind("$persoon", id);
                horoscoop.VoerUit();
            }
        }
        const double laden = Seconden(start);

        const auto leesStart = std::chrono::steady_clock::now();
        // One pass per table, decoded into pages of the same size as the working
        // file's, so both hold the same number of records at a time.
        const auto lees = [&db](const QString& sql, auto decodeer) {
            qint64 rijen = 0;
            std::vector<decltype(decodeer(QByteArray()))> pagina;
            pagina.reserve(PaginaGrootte);
            SqliteOpdracht alles = db.Bereid(sql);
            while (alles.Stap()) {
                pagina.push_back(decodeer(alles.BlobZonderKopie(0)));
                if (static_cast<int>(pagina.size()) == PaginaGrootte) {
                    benchmark::DoNotOptimize(pagina.data());
                    pagina.clear();
                }
                ++rijen;
            }
            return rijen;
        };
        qint64 gelezen = lees(QStringLiteral("SELECT data FROM persoon ORDER BY volg"),
                              [](const QByteArray& json) { return BronOpslagJsonContext::LeesPersoon(json); });
        gelezen += lees(QStringLiteral("SELECT data FROM horoscoop ORDER BY volg"),
                        [](const QByteArray& json) { return BronOpslagJsonContext::LeesHoroscoop(json); });
        const double lezen = Seconden(leesStart);
        Rapporteer(state, aantal, laden, lezen, gelezen);
    }
}

BENCHMARK(BM_Werkbestand)->Arg(10'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_KaleLus)->Arg(10'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

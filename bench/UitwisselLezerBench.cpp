// Reads a ZODX file of N persons, each with a natal chart and two derived
// charts, into a working file the way the import wizard does (header scan with
// block hashes, storing pass with every check, the final change check), and
// disposes it. Beside it, in the same process and alternating round by round,
// its floor over the same data: one pass of the bare token reader over the
// file, plus the working file storing the same persons and charts and building
// its indexes. Prints both sides, MB/s and persons per second of the read, the
// ratio and each side's peak, which should stay flat as N grows.
//   uitwissel_lezer_bench --benchmark_filter='BM_UitwisselLezer/100000/'

#include "basis/Annulering.h"
#include "basis/BestandsStroom.h"
#include "basis/JsonStroomLezer.h"
#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ZodxExportFormaat.h"
#include "model/BronGrenzen.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "BenchPersonen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Kern;
using namespace Kern::Bench;

namespace {

void BM_UitwisselLezer(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            const QString pad = QDir(root.path()).filePath(QStringLiteral("bron.zodx"));
            {
                auto bron = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
                VulMetPersonen(*bron, aantal);
                WerkbestandInhoud inhoud(std::move(bron), {}, false);
                ExportBestandsSchrijver::Schrijf(ZodxFormaatMetAlleInstellingen().get(), &inhoud, pad, {});
            }
            const UitwisselLezer lezer(nullptr, {}, {}, {}, {}, {}, {}, root.path());

            const auto ons = [&] {
                Meting meting;
                meting.Fasen.emplace_back("lezen_s", Tijd([&] {
                    const auto inhoud = lezer.Lees(pad, nullptr, {});
                    if (inhoud->AantalPersonen() != aantal || inhoud->AantalHoroscopen() != 2 * qint64{aantal})
                        throw std::runtime_error("the read did not store every person and chart");
                }));
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                meting.Fasen.emplace_back("tokens_s", Tijd([&] {
                    const auto stroom = BestandsStroom::OpenVoorLezen(pad);
                    JsonStroomLezer tokens(*stroom, UitwisselLezer::LeesBuffer, true, BronGrenzen::GrootsteRecord);
                    qint64 aantalTokens = 0;
                    tokens.Loop([&](const JsonToken&, qint64) {
                        ++aantalTokens;
                        return true;
                    });
                    benchmark::DoNotOptimize(aantalTokens);
                }));
                meting.Fasen.emplace_back("werkbestand_s", Tijd([&] {
                    auto bestand = Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel);
                    VulMetPersonen(*bestand, aantal);
                    bestand->Dispose();
                }));
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            const double megabytes = static_cast<double>(QFileInfo(pad).size()) / 1e6;
            state.counters["bestand_MB"] = megabytes;
            state.counters["ons_MB_per_s"] = megabytes / state.counters["ons_s"];
            state.counters["ons_personen_per_s"] = aantal / state.counters["ons_s"];
            state.counters["tokens_MB_per_s"] = megabytes / state.counters["vloer_tokens_s"];
            state.counters["vloer_personen_per_s"] = aantal / state.counters["vloer_s"];
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_UitwisselLezer)
    ->Args({10'000, 5})
    ->Args({100'000, 5})
    ->Args({1'000'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

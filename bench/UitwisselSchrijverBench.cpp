// Exports N persons, each with a natal chart and two derived charts, from a
// working file as an exchange document, the way the main window does: the
// registered format through the atomic file writer (temporary file, flush to
// the disk, rename). Beside it, in the same process and alternating round by
// round, its floor: the same persons and charts read page by page from the same
// working file, as every export must, and the same bytes, already in memory,
// written through the same atomic file writer. Prints both sides, MB/s and
// persons per second of the export, the ratio, and each side's peak and growth
// (at 10,000, 100,000 and 1,000,000 persons).
//   uitwissel_schrijver_bench --benchmark_filter='BM_UitwisselSchrijver/100000/'

#include "basis/GeheugenStroom.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "exporting/ZodxExportFormaat.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "ExportAlsVenster.h"
#include "PaginaVloer.h"
#include "BenchPersonen.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

using namespace Kern;
using namespace Kern::Bench;

namespace {

std::unique_ptr<WerkbestandInhoud> MaakInhoud(const QString& root, qint32 aantal)
{
    auto bestand = Werkbestand::InMap(root, Werkbestand::StandaardMeldingDrempel);
    VulMetPersonen(*bestand, aantal);
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{}, false);
}

qint64 Grootte(const QString& pad)
{
    return QFileInfo(pad).size();
}

void BM_UitwisselSchrijver(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            const auto inhoud = MaakInhoud(root.path(), aantal);
            // The bytes the export writes, for the floor to write from memory.
            GeheugenStroom geheugen;
            ZodxFormaatMetAlleInstellingen()->Schrijf(inhoud.get(), &geheugen, {});
            const QByteArray bytes = geheugen.Inhoud();
            const QString onsPad = QDir(root.path()).filePath(QStringLiteral("ons.zodx"));
            const QString vloerPad = QDir(root.path()).filePath(QStringLiteral("vloer.zodx"));

            const auto ons = [&] {
                Meting meting;
                const auto formaat = ZodxFormaatMetAlleInstellingen();
                meting.Fasen.emplace_back("schrijven_s",
                                          Tijd([&] { ExporteerAlsVenster(*formaat, *inhoud, onsPad); }));
                // Only the generation moment differs: its fraction of a second
                // takes up to eight characters.
                if (std::abs(Grootte(onsPad) - bytes.size()) > 8)
                    throw std::runtime_error("the export's length differs from the bytes in memory");
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                meting.Fasen.emplace_back("lezen_s", Tijd([&] { LeesAllePaginas(*inhoud, true); }));
                meting.Fasen.emplace_back("schrijven_s", Tijd([&] {
                    ExportBestandsSchrijver::SchrijfAtomair(
                        vloerPad, [&](Stroom& stroom) { stroom.Schrijf(bytes.constData(), bytes.size()); }, {});
                }));
                return meting;
            };
            if (!Vergelijk(state, rondes, ons, vloer))
                break;
            const double megabytes = static_cast<double>(bytes.size()) / 1e6;
            state.counters["bestand_MB"] = megabytes;
            state.counters["ons_MB_per_s"] = megabytes / state.counters["ons_s"];
            state.counters["vloer_MB_per_s"] = megabytes / state.counters["vloer_s"];
            state.counters["ons_personen_per_s"] = aantal / state.counters["ons_s"];
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_UitwisselSchrijver)
    ->Args({10'000, 7})
    ->Args({100'000, 5})
    ->Args({1'000'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

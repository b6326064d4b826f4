// Exports N generated persons from a working file as a Quick*Chart file and as
// an AAF file through the atomic file writer; beside it, in the same process and
// alternating round by round, its floor: the same persons read page by page from
// the same working file, as every export must, and the same bytes written from
// memory through the same atomic file writer. Prints both sides, their ratio,
// each side's peak and growth, and the export's MB/s and persons per second.
// The notices go as the main window takes them, into the report's list of the
// first 1000; in AAF one person in four raises one (a name outside Latin-1),
// so a writer that held them would grow with the export (the growth at 10,000,
// 100,000 and 1,000,000 persons shows it).
//   export_tekstformaten_bench --benchmark_filter='BM_Export/0/100000/'   (Quick*Chart)
//   export_tekstformaten_bench --benchmark_filter='BM_Export/1/100000/'   (AAF)

#include "basis/GeheugenStroom.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "textformats/AafSchrijver.h"
#include "textformats/QuickchartSchrijver.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchHulp.h"
#include "ExportAlsVenster.h"
#include "PaginaVloer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

// Persons as a main program's database holds them: names with and without
// letters outside ASCII, prefixes, places with countries, zones of both halves
// of the year, and a note now and then.
std::vector<BronPersoon> MaakPersonen(qint32 aantal)
{
    const QString voornamen[] = {QStringLiteral("Anna"), QStringLiteral("Zo\u00EB"), QStringLiteral("J\u00FCrgen"),
                                 QStringLiteral("Pieter-Jan")};
    const QString achternamen[] = {QStringLiteral("de Vries"), QStringLiteral("M\u00FCller"),
                                   QStringLiteral("Jansen"), QStringLiteral("\u0160koda")};
    const QString zones[] = {QStringLiteral("Europe/Amsterdam"), QStringLiteral("America/New_York"),
                             QStringLiteral("Asia/Tokyo")};
    std::vector<BronPersoon> personen;
    personen.reserve(static_cast<std::size_t>(aantal));
    for (qint32 id = 1; id <= aantal; ++id) {
        BronPersoon p;
        p.Id = id;
        p.Voornaam = voornamen[id % 4];
        if (id % 3 == 0)
            p.Tussenvoegsels = QStringLiteral("van");
        p.Achternaam = achternamen[id % 4];
        p.LokaleGeboorteTijd = DatumTijd(1900 + id % 120, 1 + id % 12, 1 + id % 28, id % 24, id % 60, id % 7);
        p.Afwijking = Duur::VanUren(id % 2 ? 1 : 2);
        p.Breedtegraad = 30.0 + (id % 3000) / 100.0;
        p.Lengtegraad = -20.0 + (id % 4000) / 100.0;
        p.GeboorteStad = QStringLiteral("Plaats%1").arg(id % 503);
        p.GeboorteLand = QStringLiteral("NL");
        if (id % 10 == 0)
            p.Notities = QStringLiteral("Geboren thuis\r\nVolgens de moeder");
        KaartDetails details;
        details.TijdzoneId = zones[id % 3];
        p.RadixDetails = details;
        personen.push_back(std::move(p));
    }
    return personen;
}

std::unique_ptr<IExportFormaat> Formaat(int index)
{
    if (index == 0)
        return std::make_unique<QuickchartSchrijver>();
    return std::make_unique<AafSchrijver>();
}

struct Invoer {
    QTemporaryDir map;
    std::unique_ptr<WerkbestandInhoud> inhoud;
    // What the export writes, made once in memory: the floor writes these bytes.
    QByteArray bytes;
};

std::unique_ptr<Invoer> MaakInvoer(int formaat, qint32 aantal)
{
    auto invoer = std::make_unique<Invoer>();
    auto bestand = Werkbestand::InMap(invoer->map.path(), Werkbestand::StandaardMeldingDrempel);
    for (BronPersoon& persoon : MaakPersonen(aantal))
        bestand->VoegPersoonToe(persoon);
    bestand->MaakIndexen();
    invoer->inhoud = std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{}, false);
    GeheugenStroom stroom;
    Formaat(formaat)->SchrijfNaarOntvanger(invoer->inhoud.get(), &stroom, [](Melding) {}, {});
    invoer->bytes = stroom.Inhoud();
    return invoer;
}

Meting Ons(int formaat, const Invoer& invoer)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("export"));
    const auto schrijver = Formaat(formaat);
    Meting meting;
    meting.Fasen.emplace_back("export_s", Tijd([&] {
        const qint64 meldingen = ExporteerAlsVenster(*schrijver, *invoer.inhoud, pad);
        benchmark::DoNotOptimize(meldingen);
    }));
    if (QFileInfo(pad).size() != invoer.bytes.size())
        throw std::runtime_error("the export wrote other bytes than in memory");
    return meting;
}

// The same persons read page by page from the working file, then the same bytes
// from memory through the same temporary file, flush and move.
Meting Vloer(const Invoer& invoer)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("export"));
    Meting meting;
    meting.Fasen.emplace_back("lezen_s", Tijd([&] { LeesAllePaginas(*invoer.inhoud, false); }));
    meting.Fasen.emplace_back("schrijven_s", Tijd([&] {
        ExportBestandsSchrijver::SchrijfAtomair(
            pad, [&](Stroom& stroom) { stroom.Schrijf(invoer.bytes.constData(), invoer.bytes.size()); }, {});
    }));
    return meting;
}

// Arguments: the format (0 Quick*Chart, 1 AAF), the number of persons and the
// number of rounds.
void BM_Export(benchmark::State& state)
{
    const auto formaat = static_cast<int>(state.range(0));
    const auto aantal = static_cast<qint32>(state.range(1));
    const auto rondes = static_cast<int>(state.range(2));
    state.SetLabel(formaat == 0 ? "quickchart" : "aaf");
    for (auto _ : state) {
        try {
            const std::unique_ptr<Invoer> invoer = MaakInvoer(formaat, aantal);
            if (!Vergelijk(
                    state, rondes, [&] { return Ons(formaat, *invoer); }, [&] { return Vloer(*invoer); }))
                break;
            const double mb = static_cast<double>(invoer->bytes.size()) / 1e6;
            state.counters["bestand_MB"] = mb;
            state.counters["ons_MB_per_s"] = mb / state.counters["ons_s"];
            state.counters["ons_personen_per_s"] = aantal / state.counters["ons_s"];
            state.counters["vloer_MB_per_s"] = mb / state.counters["vloer_s"];
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_Export)
    ->Args({0, 1'000, 7})
    ->Args({0, 10'000, 7})
    ->Args({0, 100'000, 5})
    ->Args({0, 1'000'000, 1})
    ->Args({1, 1'000, 7})
    ->Args({1, 10'000, 7})
    ->Args({1, 100'000, 5})
    ->Args({1, 1'000'000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

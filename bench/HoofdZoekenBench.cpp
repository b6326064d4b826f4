// The main window's person search and the export's work that touches every
// selected person, over a main-program database of N persons.
//
// BM_HoofdZoeken: the user types a name that few persons have; timed is the
// time from the last key until the results are shown on the UI thread (the
// 200 ms wait after the last key, the search on a worker, the rows made).
// Beside it, in the same process and alternating round by round, the core's
// ZoekPersonen alone with the same text, limit and access filter, plus the
// 200 ms the search waits by design.
//   hoofd_zoeken_bench --benchmark_filter='BM_HoofdZoeken/1000000/'
//
// BM_HoofdKaartenEnAdvies: with every person chosen, the time until the
// house-system rows per chart are in their list (made on a worker: every
// chart of the selection, its person's name sorted) and the UI thread's time
// of the delimiter advice of the text format (every selected
// person read). Everything open is chosen, nine persons in ten: 36,960 persons
// give about 100,000 charts, 110,900 about 100,000 chosen persons.
//   hoofd_zoeken_bench --benchmark_filter='BM_HoofdKaartenEnAdvies/36960/'
//   hoofd_zoeken_bench --benchmark_filter='BM_HoofdKaartenEnAdvies/110900/'

#include "ViewModels/HoofdViewModel.h"

#include "model/IPersoonOpzoeker.h"
#include "model/PersoonOpzoekerExtensies.h"
#include "model/SelectiePlan.h"
#include "texts/Taal.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchGui.h"
#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace Kern;
using namespace Kern::Bench;
using Quenvaris::Exchange::HoofdViewModel;

namespace {

// Persons 7918, 15837, ... carry it: few enough that the search reads to the end.
const QString ZoekNaam = QStringLiteral("Achternaam7918");

std::unique_ptr<HoofdViewModel> LaadHoofd(const QString& root, qint32 aantal)
{
    Taal::ZetHuidig(Taal::Engels());
    const QString pad = QDir(root).filePath(QStringLiteral("astrologie.db"));
    BouwDoelDatabase(pad, aantal);
    auto hoofd = std::make_unique<HoofdViewModel>(QDir(root).filePath(QStringLiteral("instellingen.json")), pad);
    WachtTot([&] { return !hoofd->isDatabaseLezen(); });
    if (hoofd->DatabaseToestandSoort() != HoofdViewModel::DatabaseSoort::Geladen)
        throw std::runtime_error(hoofd->databaseToestand().toStdString());
    return hoofd;
}

// Runs the UI thread's events for a while, as between two keys.
void Pauzeer(std::chrono::milliseconds duur)
{
    const auto einde = std::chrono::steady_clock::now() + duur;
    while (std::chrono::steady_clock::now() < einde) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Arguments: the number of persons and the rounds.
void BM_HoofdZoeken(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            auto hoofd = LaadHoofd(root.path(), aantal);
            const double vertraging = std::chrono::duration<double>(hoofd->ZoekVertraging).count();
            qint64 gevonden = -1;
            const auto controleer = [&](qint64 n) {
                if (gevonden < 0)
                    gevonden = n;
                if (n != gevonden || n <= 0)
                    throw std::runtime_error("the two sides found different persons");
            };

            const auto ons = [&] {
                Meting meting;
                hoofd->setZoekTekst(QString());
                bool getoond = false;
                const auto verbinding = QObject::connect(hoofd.get(), &HoofdViewModel::zoekResultatenChanged,
                                                         [&] { getoond = true; });
                // The keys before the last one start no search: each comes
                // within the wait of the one before.
                hoofd->setZoekTekst(ZoekNaam.left(ZoekNaam.size() - 2));
                Pauzeer(std::chrono::milliseconds(60));
                hoofd->setZoekTekst(ZoekNaam.left(ZoekNaam.size() - 1));
                Pauzeer(std::chrono::milliseconds(60));
                getoond = false;
                meting.Fasen.emplace_back("laatste_toets_tot_resultaat_s", Tijd([&] {
                    hoofd->setZoekTekst(ZoekNaam);
                    WachtTot([&] { return getoond; });
                }));
                QObject::disconnect(verbinding);
                controleer(hoofd->zoekResultaten()->aantal());
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                std::vector<PersoonKop> koppen;
                const MapToegankelijkheid toegang = hoofd->Toegankelijkheid();
                const IPersoonOpzoeker::KopFilter filter = [&toegang](const PersoonKop& kop) {
                    return !kop.MapId || toegang.IsToegankelijk(*kop.MapId);
                };
                meting.Fasen.emplace_back("zoeken_s", Tijd([&] {
                    koppen = PersoonOpzoekerExtensies::ZoekPersonen(hoofd->ExportBron(), ZoekNaam,
                                                                    HoofdViewModel::ZoekMaximum + 1, filter, {});
                }));
                meting.Fasen.emplace_back("vertraging_s", vertraging);
                controleer(std::min<qint64>(static_cast<qint64>(koppen.size()), HoofdViewModel::ZoekMaximum));
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            state.counters["gevonden"] = static_cast<double>(gevonden);
            hoofd.reset();
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Arguments: the number of persons and the rounds.
void BM_HoofdKaartenEnAdvies(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            auto hoofd = LaadHoofd(root.path(), aantal);
            hoofd->setAllesExporteren(true);
            if (!hoofd->Selectie())
                throw std::runtime_error("nothing is selected");
            std::vector<double> kaarten;
            std::vector<double> advies;
            qint64 rijen = 0;
            for (int ronde = 0; ronde < rondes; ++ronde) {
                kaarten.push_back(Tijd([&] {
                    // The rows are made on a worker and swapped in on the UI thread.
                    hoofd->VulHuizenSysteemKaarten();
                    WachtTot([&] { return !hoofd->huizenSysteemKaartenLaden(); });
                }));
                rijen = hoofd->huizenSysteemKaarten()->aantal();
                Ruim();
            }
            hoofd->KiesFormaat(QStringLiteral("tekst"));
            if (!hoofd->isTekstFormaat())
                throw std::runtime_error("the text format was not chosen");
            qint64 kandidaten = 0;
            for (int ronde = 0; ronde < rondes; ++ronde) {
                advies.push_back(Tijd([&] { hoofd->VerversAdvies(); }));
                kandidaten = hoofd->scheidingstekens()->aantal();
                Ruim();
            }
            if (rijen <= 0 || kandidaten <= 0)
                throw std::runtime_error("no rows or no delimiter advice were made");
            std::fprintf(stderr, "  %d: kaarten %.3f s (%lld rijen), advies %.3f s (%lld kandidaten)\n", aantal,
                         Mediaan(kaarten), static_cast<long long>(rijen), Mediaan(advies),
                         static_cast<long long>(kandidaten));
            state.counters["personen"] = static_cast<double>(hoofd->Selectie()->AantalPersonen());
            state.counters["kaarten_s"] = Mediaan(kaarten);
            state.counters["kaarten_rijen"] = static_cast<double>(rijen);
            state.counters["advies_s"] = Mediaan(advies);
            hoofd.reset();
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_HoofdZoeken)
    ->Args({100'000, 6})
    ->Args({1'000'000, 6})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_HoofdKaartenEnAdvies)->Args({36'960, 3})->Args({110'900, 3})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

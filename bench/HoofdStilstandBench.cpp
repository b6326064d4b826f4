// How long the main window's UI thread stands still, shown on a screen
// (offscreen unless QT_QPA_PLATFORM names another platform), over a
// main-program database of N persons in which one open folder holds 10,000 of
// them (all it can where N is smaller). For each action as the user runs it,
// the wall time until its result is on the screen and the longest stall of the
// UI thread meanwhile (a timer due every 5 ms and how late it fired), medians
// of the rounds:
//   eerste_beeld   start of the view model to the window's first frame
//   gelezen        start of the view model to the database read and shown
//   herlaad        Reload, to the tree shown again
//   map_openen     opening the folder of 10,000
//   zoeken         a search for a name few persons have, from the last key
//   formaat        another format chosen while everything is exported
//   vinken         ticking the large folder, and unticking it, in a selection
//   export_<fmt>   "Export everything" in each format, from the export command
//   per_kaart      the per-chart house-system list of the exchange format
//   sluiten        closing the window with that list shown (one round)
// and the resident memory the per-chart list added, the resident memory once
// the database is shown with SQLite's share of it (its page caches, bounded
// by their size) and what the program's own allocations hold, the peak from the start through the reads (the database
// built beforehand left out) and the process's peak. An action that holds the
// thread for longer than the watchdog allows ends the process with its name.
// Run one size per process:
//   hoofd_stilstand_bench --benchmark_filter='BM_HoofdStilstand/100000/'

#include "Views/HoofdVenster.h"

#include "ViewModels/HoofdViewModel.h"
#include "ViewModels/SelectieMapRij.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "ViewModels/Kit/Opdracht.h"

#include "basis/Sqlite.h"
#include "texts/Taal.h"
#include "testsupport/StilstandPeiler.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QQuickStyle>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchGui.h"
#include "BenchHulp.h"
#include "HoofdVensterHulp.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;
using Quenvaris::Exchange::HoofdVenster;
using Quenvaris::Exchange::HoofdViewModel;
using Quenvaris::Exchange::SelectieMapRij;

namespace {

constexpr qint32 GroteMap = 1;
const QString ZoekNaam = QStringLiteral("Achternaam7918");

// Ends the process when an action holds the UI thread past its limit: a frozen
// thread cannot fail its own wait.
class Waakhond {
public:
    Waakhond()
        : m_draad([this] { Loop(); })
    {
    }
    ~Waakhond()
    {
        m_stop = true;
        m_draad.join();
    }
    void Bewaak(const char* actie, std::chrono::seconds grens)
    {
        m_actie = actie;
        m_einde = (std::chrono::steady_clock::now() + grens).time_since_epoch().count();
    }
    void Vrij() { m_einde = 0; }

private:
    void Loop()
    {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto einde = m_einde.load();
            if (einde != 0 && std::chrono::steady_clock::now().time_since_epoch().count() > einde) {
                std::fprintf(stderr, "  %s: the UI thread was still held when the watchdog gave up\n",
                             m_actie.load());
                std::fflush(stderr);
                _exit(3);
            }
        }
    }
    std::atomic<bool> m_stop {false};
    std::atomic<const char*> m_actie {""};
    std::atomic<std::chrono::steady_clock::rep> m_einde {0};
    std::thread m_draad;
};

// The database has been read and its tree is shown.
bool Gelezen(const HoofdViewModel& hoofd)
{
    return hoofd.DatabaseToestandSoort() == HoofdViewModel::DatabaseSoort::Geladen;
}

// Moves up to 10,000 persons of the open folders into one of them.
qint64 VulGroteMap(const QString& pad)
{
    SqliteVerbinding db(pad, SqliteVerbinding::Modus::LezenSchrijven);
    db.VoerUit(QStringLiteral("UPDATE Personen SET MapId = %1 WHERE Id IN (SELECT Id FROM Personen WHERE MapId "
                              "IS NOT NULL AND MapId % 10 <> 0 ORDER BY Id LIMIT 10000)")
                   .arg(GroteMap));
    return *db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen WHERE MapId = %1").arg(GroteMap));
}

struct Uitkomst {
    std::vector<double> wand;
    std::vector<double> stilstand;
};

void ZetStijl()
{
    static const bool gezet = [] {
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        return true;
    }();
    (void)gezet;
}

// Arguments: the number of persons and the rounds.
void BM_HoofdStilstand(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            ZetStijl();
            QTemporaryDir root;
            const QDir map(root.path());
            const QString database = map.filePath(QStringLiteral("astrologie.db"));
            const QString instellingen = map.filePath(QStringLiteral("instellingen.json"));
            BouwDoelDatabase(database, aantal);
            const qint64 inMap = VulGroteMap(database);
            const auto sessie = Wizard::ProgrammaSessieVoorTests::Maak();
            Waakhond waakhond;
            Test::StilstandPeiler peiler;
            std::vector<std::string> volgorde;
            std::map<std::string, Uitkomst> uitkomsten;
            // An action that goes on from the one before (the read after the
            // first frame) starts without the pool being drained first.
            const auto meet = [&](const char* naam, std::chrono::seconds grens, const std::function<void()>& actie,
                                  bool vervolg = false) {
                if (!uitkomsten.count(naam))
                    volgorde.emplace_back(naam);
                if (!vervolg)
                    Ruim();
                waakhond.Bewaak(naam, grens);
                peiler.Begin();
                const double wand = Tijd(actie);
                peiler.Stop();
                waakhond.Vrij();
                auto& uitkomst = uitkomsten[naam];
                uitkomst.wand.push_back(wand * 1000);
                uitkomst.stilstand.push_back(static_cast<double>(peiler.Langste().count()));
                std::fprintf(stderr, "  %d %-16s %10.1f ms  stilstand %8.1f ms\n", aantal, naam, wand * 1000,
                             uitkomst.stilstand.back());
            };

            std::unique_ptr<HoofdViewModel> hoofd;
            std::unique_ptr<GetoondVenster> getoond;
            const auto GroteMapRij = [&]() -> SelectieMapRij* {
                for (auto* object : hoofd->selectieMappen()->Rijen())
                    if (static_cast<SelectieMapRij*>(object)->Id() == GroteMap)
                        return static_cast<SelectieMapRij*>(object);
                throw std::runtime_error("the large folder is not in the tree");
            };
            HerstelPiek();
            for (int ronde = 0; ronde < rondes; ++ronde) {
                getoond.reset();
                hoofd.reset();
                Ruim();
                std::chrono::steady_clock::time_point start;
                meet("eerste_beeld", std::chrono::seconds(120), [&] {
                    start = std::chrono::steady_clock::now();
                    hoofd = MaakHoofd(instellingen, database);
                    getoond = std::make_unique<GetoondVenster>(hoofd.get(), sessie.get());
                    getoond->venster->show();
                    WachtTot([&] { return getoond->beelden > 0; });
                });
                meet(
                    "gelezen", std::chrono::seconds(120),
                    [&] { getoond->WachtOpBeeldNa([&] { return Gelezen(*hoofd); }); }, true);
                // From the start, not from the first frame.
                uitkomsten["gelezen"].wand.back() = Seconden(start) * 1000;
            }
            const double leesPiekMiB = PiekMiB();
            Ruim();
            malloc_trim(0);
            const double gelezenMiB = StatusMiB("VmRSS");
            const double sqliteMiB = static_cast<double>(sqlite3_memory_used()) / (1024.0 * 1024.0);
            // In use (SQLite's share included), as opposed to what the allocator keeps free.
            const auto toewijzing = mallinfo2();
            const double inGebruikMiB = static_cast<double>(toewijzing.uordblks + toewijzing.hblkhd) / (1024.0 * 1024.0);
            hoofd->KiesExporteren();
            for (int ronde = 0; ronde < rondes; ++ronde) {
                meet("herlaad", std::chrono::seconds(120), [&] {
                    hoofd->herlaadBronCommand()->voerUit();
                    getoond->WachtOpBeeldNa([&] { return Gelezen(*hoofd); });
                });
            }
            for (int ronde = 0; ronde < rondes; ++ronde) {
                auto* rij = GroteMapRij();
                rij->setIsUitgeklapt(false);
                meet("map_openen", std::chrono::seconds(120), [&] {
                    rij->setIsUitgeklapt(true);
                    getoond->WachtOpBeeldNa([&] { return rij->personen()->aantal() >= rij->aantalPersonen(); });
                });
                rij->setIsUitgeklapt(false);
            }
            for (int ronde = 0; ronde < rondes; ++ronde) {
                hoofd->setZoekTekst(QString());
                WachtTot([&] { return !hoofd->isWerkBezig(); });
                meet("zoeken", std::chrono::seconds(120), [&] {
                    hoofd->setZoekTekst(ZoekNaam);
                    getoond->WachtOpBeeldNa([&] { return !hoofd->isWerkBezig() && hoofd->heeftZoekResultaten(); });
                });
            }
            hoofd->setZoekTekst(QString());
            WachtTot([&] { return !hoofd->isWerkBezig(); });
            for (int ronde = 0; ronde < rondes; ++ronde) {
                const QString naar = QString::fromLatin1(ronde % 2 == 0 ? "aaf" : "zodx");
                meet("formaat", std::chrono::seconds(120), [&] {
                    hoofd->KiesFormaat(naar);
                    getoond->WachtOpBeeldNa(
                        [&] { return hoofd->GekozenFormaat() && hoofd->GekozenFormaat()->Sleutel == naar; });
                });
            }
            hoofd->KiesFormaat(QStringLiteral("zodx"));
            hoofd->setEenSelectieGekozen(true);
            for (int ronde = 0; ronde < rondes; ++ronde) {
                auto* rij = GroteMapRij();
                const bool aan = ronde % 2 == 0;
                meet("vinken", std::chrono::seconds(120), [&] {
                    rij->setIsGeselecteerd(aan);
                    getoond->WachtOpBeeldNa([&] { return rij->isGeselecteerd() == aan; });
                });
            }
            hoofd->setAllesExporteren(true);

            static const char* const formaten[][2] = {{"zodx", "export_zodx"},
                                                      {"aaf", "export_aaf"},
                                                      {"tekst", "export_tekst"},
                                                      {"quickchart", "export_quickchart"}};
            int bestand = 0;
            for (const auto& formaat : formaten) {
                for (int ronde = 0; ronde < rondes; ++ronde) {
                    auto* volgende = hoofd->exportVolgendeCommand();
                    hoofd->KiesExporteren();
                    hoofd->KiesFormaat(QString::fromLatin1(formaat[0]));
                    hoofd->setAllesExporteren(true);
                    volgende->voerUit();
                    WachtTot([&] { return hoofd->isExportSelectie() && !volgende->bezig(); });
                    const QString pad = map.filePath(QStringLiteral("export-%1").arg(++bestand));
                    getoond->dialogen->Antwoorden = {pad};
                    meet(formaat[1], std::chrono::seconds(600), [&] {
                        volgende->voerUit();
                        getoond->WachtOpBeeldNa([&] {
                            return hoofd->isExportUitvoeren() && !hoofd->isExportBezig() && !volgende->bezig();
                        });
                    });
                    if (!hoofd->exportVerslag().contains(pad))
                        throw std::runtime_error(hoofd->exportVerslag().toStdString());
                    QFile::remove(pad);
                }
            }

            hoofd->KiesExporteren();
            hoofd->KiesFormaat(QStringLiteral("zodx"));
            hoofd->setAllesExporteren(true);
            hoofd->setIsAnderProgramma(true);
            double perKaartMiB = 0;
            qint64 kaartRijen = 0;
            for (int ronde = 0; ronde < rondes; ++ronde) {
                hoofd->setIsEenSysteemVoorAlles(true);
                hoofd->HerbereekSelectie();
                Ruim();
                malloc_trim(0);
                const double voor = StatusMiB("VmRSS");
                QAbstractItemModel* kaarten = hoofd->huizenSysteemKaarten();
                meet("per_kaart", std::chrono::seconds(300), [&] {
                    hoofd->setIsPerKaart(true);
                    getoond->WachtOpBeeldNa([&] { return kaarten->rowCount() > 0 && !hoofd->isWerkBezig(); });
                });
                kaartRijen = kaarten->rowCount();
                perKaartMiB = StatusMiB("VmRSS") - voor;
            }
            meet("sluiten", std::chrono::seconds(300), [&] {
                getoond.reset();
                hoofd.reset();
            });

            const double piekMiB = StatusMiB("VmHWM");
            std::fprintf(stderr, "\n  %d persons (%lld in the large folder, %lld per-chart rows, +%.1f MiB)\n",
                         aantal, static_cast<long long>(inMap), static_cast<long long>(kaartRijen), perKaartMiB);
            std::fprintf(stderr,
                         "  resident once read %.1f MiB (allocated %.1f MiB, of which SQLite %.1f MiB), peak through the"
                         " reads %.1f MiB, peak %.1f MiB\n",
                         gelezenMiB, inGebruikMiB, sqliteMiB, leesPiekMiB, piekMiB);
            std::fprintf(stderr, "  %-16s %12s %14s\n", "action", "wall ms", "stall ms");
            for (const auto& naam : volgorde) {
                const auto& uitkomst = uitkomsten[naam];
                std::fprintf(stderr, "  %-16s %12.1f %14.1f\n", naam.c_str(), Mediaan(uitkomst.wand),
                             Mediaan(uitkomst.stilstand));
                state.counters[naam + "_ms"] = Mediaan(uitkomst.wand);
                state.counters[naam + "_stilstand_ms"] = Mediaan(uitkomst.stilstand);
            }
            state.counters["per_kaart_MiB"] = perKaartMiB;
            state.counters["gelezen_MiB"] = gelezenMiB;
            state.counters["lees_piek_MiB"] = leesPiekMiB;
            state.counters["gelezen_sqlite_MiB"] = sqliteMiB;
            state.counters["gelezen_toegewezen_MiB"] = inGebruikMiB;
            state.counters["piek_MiB"] = piekMiB;
            state.counters["per_kaart_rijen"] = static_cast<double>(kaartRijen);
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_HoofdStilstand)->Args({10'000, 3})->Args({100'000, 3})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// The main window shown on a screen (offscreen unless QT_QPA_PLATFORM names
// another platform), over a main-program database of N persons.
//
// BM_HoofdExport: an export through the shown window as the user runs it, from
// the export command on the selection step to the report on the screen: the
// save dialog (answered in the user's place), the write on the thread pool
// while the wait panel shows, the report and the frame that shows it. Beside
// it, in the same process and alternating round by round, the writer alone
// (ExportBestandsSchrijver::Schrijf on the calling thread) with the format and
// the source the window builds, so the same selection and the same options.
// Every round writes new files; afterwards each round's two files are checked
// to be the same but for the moment of writing in an exchange file's header.
// The third argument is the format: 0 the exchange format, 1 AAF. Between its
// rounds the window goes back to the selection step (ons_terug_s, outside the
// ratio); *_exporteren_processor_s is each side's processor time of the export
// alone, and ons_ui_processor_s the UI thread's share of it. Run one case per
// process:
//   hoofd_venster_bench --benchmark_filter='BM_HoofdExport/100000/6/0'
//
// BM_EersteBeeld: the time from the start of the view model to the window's
// first frame on the screen, each round with a fresh view model and window
// over the same database (none for N = 0). No floor: the figure is shown as
// it is, its median and the first round's (which also pays for what the
// process loads once) apart.
//   hoofd_venster_bench --benchmark_filter='BM_EersteBeeld'

#include "Views/HoofdVenster.h"

#include "ViewModels/HoofdViewModel.h"

#include "testhulp/ProgrammaSessieVoorTests.h"
#include "ViewModels/Kit/Opdracht.h"

#include "exporting/ExportBestandsSchrijver.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/IExportFormaat.h"
#include "model/SelectiePlan.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QQuickStyle>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchGui.h"
#include "BenchHulp.h"
#include "HoofdVensterHulp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;
using Quenvaris::Exchange::HoofdVenster;
using Quenvaris::Exchange::HoofdViewModel;

namespace {

const char* FormaatSleutel(std::int64_t formaat)
{
    switch (formaat) {
    case 0:
        return "zodx";
    case 1:
        return "aaf";
    }
    throw std::runtime_error("no such format");
}

// Skips the value of an exchange file's "generatedAt" (the moment of writing,
// whose length varies with its fraction of a second): gives what precedes it
// and leaves the file at the first byte after it. A file without one is left
// at its start.
std::optional<QByteArray> SlaMomentOver(QFile& bestand)
{
    static const QByteArray sleutel = QByteArrayLiteral("\"generatedAt\"");
    const QByteArray kop = bestand.peek(4096);
    const qsizetype plek = kop.indexOf(sleutel);
    if (plek < 0)
        return QByteArray();
    const qsizetype van = plek + sleutel.size();
    const qsizetype tot = kop.indexOf(',', van);
    if (tot < 0 || !bestand.seek(tot))
        return std::nullopt;
    return kop.left(van);
}

// Whether the two files hold the same bytes, but for the moment of writing.
bool ZelfdeBehalveMoment(const QString& a, const QString& b)
{
    QFile eerste(a);
    QFile tweede(b);
    if (!eerste.open(QIODevice::ReadOnly) || !tweede.open(QIODevice::ReadOnly))
        return false;
    const auto voor = SlaMomentOver(eerste);
    if (!voor || voor != SlaMomentOver(tweede) || eerste.size() - eerste.pos() != tweede.size() - tweede.pos())
        return false;
    constexpr qint64 Blok = 1 << 20;
    while (!eerste.atEnd()) {
        if (eerste.read(Blok) != tweede.read(Blok))
            return false;
    }
    return true;
}

// The processor time the calling thread has used so far, in seconds: on the
// window's side, what the UI thread spends (the window, its frames, the
// steps' continuations) apart from the write on the pool.
double DraadProcessorSeconden()
{
    timespec tijd {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &tijd);
    return static_cast<double>(tijd.tv_sec) + static_cast<double>(tijd.tv_nsec) / 1e9;
}

// Qt Quick Controls in the program's style, chosen before the first window
// loads them.
void ZetStijl()
{
    static const bool gezet = [] {
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        return true;
    }();
    (void)gezet;
}

// Arguments: the number of persons, the rounds and the format.
void BM_HoofdExport(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    const QString sleutel = QString::fromLatin1(FormaatSleutel(state.range(2)));
    for (auto _ : state) {
        try {
            ZetStijl();
            QTemporaryDir root;
            const QDir map(root.path());
            const QString database = map.filePath(QStringLiteral("astrologie.db"));
            BouwDoelDatabase(database, aantal);
            const auto sessie = Wizard::ProgrammaSessieVoorTests::Maak();
            auto hoofd = MaakHoofd(map.filePath(QStringLiteral("instellingen.json")), database);
            WachtTot([&] { return !hoofd->isDatabaseLezen(); });
            if (hoofd->DatabaseToestandSoort() != HoofdViewModel::DatabaseSoort::Geladen)
                throw std::runtime_error(hoofd->databaseToestand().toStdString());
            auto getoond = std::make_unique<GetoondVenster>(hoofd.get(), sessie.get());
            getoond->Toon();

            // To the selection step with the format chosen, as the user gets
            // there; everything accessible is chosen.
            auto* volgende = hoofd->exportVolgendeCommand();
            hoofd->KiesExporteren();
            hoofd->KiesFormaat(sleutel);
            hoofd->setAllesExporteren(true);
            volgende->voerUit();
            WachtTot([&] { return hoofd->isExportSelectie() && !volgende->bezig(); });
            if (!hoofd->Selectie() || hoofd->Selectie()->AantalPersonen() <= 0)
                throw std::runtime_error("the selection holds nobody");
            state.counters["personen"] = static_cast<double>(hoofd->Selectie()->AantalPersonen());

            std::vector<QString> vensterBestanden;
            std::vector<QString> vloerBestanden;
            const auto nieuwPad = [&](const char* kant, std::vector<QString>& bestanden) {
                bestanden.push_back(map.filePath(QStringLiteral("%1-%2.%3")
                                                     .arg(QLatin1String(kant))
                                                     .arg(bestanden.size())
                                                     .arg(sleutel)));
                return bestanden.back();
            };
            const auto ons = [&] {
                const QString pad = nieuwPad("venster", vensterBestanden);
                getoond->dialogen->Antwoorden = {pad};
                Meting meting;
                const double processor = ProcessorSeconden();
                const double draad = DraadProcessorSeconden();
                meting.Fasen.emplace_back("exporteren_s", Tijd([&] {
                    // The report is on the screen once a frame has been shown
                    // after it was set.
                    qint64 beeldBijVerslag = -1;
                    const auto verbinding = QObject::connect(hoofd.get(), &HoofdViewModel::exportVerslagChanged,
                                                             [&] { beeldBijVerslag = getoond->beelden; });
                    volgende->voerUit();
                    // The command ends a turn of the event loop after the
                    // view model says the export has ended; until then it
                    // refuses to run, so the next round would wait forever.
                    WachtTot([&] {
                        return hoofd->isExportUitvoeren() && !hoofd->isExportBezig() && !volgende->bezig()
                            && beeldBijVerslag >= 0 && getoond->beelden > beeldBijVerslag;
                    });
                    QObject::disconnect(verbinding);
                }));
                meting.Los.emplace_back("exporteren_processor_s", ProcessorSeconden() - processor);
                meting.Los.emplace_back("ui_processor_s", DraadProcessorSeconden() - draad);
                if (!QFile::exists(pad) || !hoofd->exportVerslag().contains(pad))
                    throw std::runtime_error(hoofd->exportVerslag().toStdString());
                // Back to the selection for the next round; what it costs
                // counts in this side's processor time, not in its seconds.
                meting.Los.emplace_back("terug_s", Tijd([&] {
                    hoofd->exportVorigeCommand()->voerUit();
                    if (!hoofd->isExportSelectie())
                        throw std::runtime_error("the export did not go back to its selection");
                    Ruim();
                }));
                return meting;
            };
            const auto vloer = [&] {
                const QString pad = nieuwPad("vloer", vloerBestanden);
                Meting meting;
                const double processor = ProcessorSeconden();
                meting.Fasen.emplace_back("exporteren_s", Tijd([&] {
                    const auto formaat = hoofd->BouwFormaat();
                    const auto bron = hoofd->MaakExportBron();
                    ExportBestandsSchrijver::Schrijf(formaat.get(), bron.get(), pad, {});
                }));
                meting.Los.emplace_back("exporteren_processor_s", ProcessorSeconden() - processor);
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);

            for (std::size_t i = 0; i < vensterBestanden.size(); ++i) {
                if (!ZelfdeBehalveMoment(vensterBestanden[i], vloerBestanden[i]))
                    throw std::runtime_error("the window and the writer alone wrote different files");
            }
            state.counters["bestand_MiB"] = static_cast<double>(QFile(vensterBestanden.front()).size()) / (1 << 20);
            getoond.reset();
            hoofd.reset();
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Arguments: the number of persons (0: no database) and the rounds.
void BM_EersteBeeld(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            ZetStijl();
            QTemporaryDir root;
            const QDir map(root.path());
            const QString database
                = aantal > 0 ? map.filePath(QStringLiteral("astrologie.db")) : QStringLiteral("/nergens/astrologie.db");
            if (aantal > 0)
                BouwDoelDatabase(database, aantal);
            const auto sessie = Wizard::ProgrammaSessieVoorTests::Maak();
            std::vector<double> totaal;
            std::vector<double> model;
            std::vector<double> venster;
            std::vector<double> beeld;
            std::vector<double> processor;
            for (int ronde = 0; ronde < rondes; ++ronde) {
                const double processorVoor = ProcessorSeconden();
                const auto start = std::chrono::steady_clock::now();
                auto hoofd = MaakHoofd(map.filePath(QStringLiteral("instellingen.json")), database);
                model.push_back(Seconden(start));
                const auto vensterStart = std::chrono::steady_clock::now();
                auto getoond = std::make_unique<GetoondVenster>(hoofd.get(), sessie.get());
                venster.push_back(Seconden(vensterStart));
                const auto toonStart = std::chrono::steady_clock::now();
                getoond->Toon();
                beeld.push_back(Seconden(toonStart));
                totaal.push_back(Seconden(start));
                processor.push_back(ProcessorSeconden() - processorVoor);
                // The database is read on a worker after the first frame.
                WachtTot([&] { return !hoofd->isDatabaseLezen(); });
                const bool geladen = hoofd->DatabaseToestandSoort() == HoofdViewModel::DatabaseSoort::Geladen;
                if (geladen != (aantal > 0))
                    throw std::runtime_error(hoofd->databaseToestand().toStdString());
                std::fprintf(stderr,
                             "  %d ronde %d: eerste beeld %.3f s (processor %.3f s): view model %.3f s, venster %.3f s,"
                             " tonen %.3f s\n",
                             aantal, ronde + 1, totaal.back(), processor.back(), model.back(), venster.back(),
                             beeld.back());
                getoond.reset();
                hoofd.reset();
                Ruim();
            }
            state.counters["eerste_beeld_s"] = Mediaan(totaal);
            state.counters["eerste_beeld_processor_s"] = Mediaan(processor);
            state.counters["viewmodel_s"] = Mediaan(model);
            state.counters["venster_s"] = Mediaan(venster);
            state.counters["tonen_s"] = Mediaan(beeld);
            state.counters["eerste_ronde_s"] = totaal.front();
            state.counters["piek_MiB"] = PiekMiB();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_HoofdExport)
    ->Args({10'000, 6, 0})
    ->Args({100'000, 6, 0})
    ->Args({100'000, 6, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_EersteBeeld)->Args({0, 7})->Args({100'000, 7})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

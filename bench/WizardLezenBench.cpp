// The import wizard's read of a source file and its preview of a text file,
// beside the reader alone on the same file, in the same process and alternating
// round by round. The wizard's side is the whole operation as the user starts
// it: the load (recognition on a worker, the source's read with progress sent
// to the UI thread, the counts, the outcome shown) or the preview (the text
// reader with progress, the count of complete persons, the grouped notices),
// timed from the call on the UI thread until the busy state has ended there.
// The floor is the source's own read (ZODX, AAF) or the text reader with the
// same mapping (CSV), run on the calling thread. Prints both, their ratio, the
// ratio of processor time, and each side's peak. Beside the preview's floor the
// count of complete persons that the working file gives is timed too
// (vloer_tellen_s), outside the ratio: it is the one step the preview makes
// besides the read.
//   wizard_lezen_bench --benchmark_filter='BM_WizardLezen/100000/0/'
//   wizard_lezen_bench --benchmark_filter='BM_WizardVoorvertoning/100000/'

#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/TekstPadVoorTests.h"

#include "exchange/UitwisselLezer.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "textformats/AafBron.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AafBenchRecord.h"
#include "BenchGui.h"
#include "BenchHulp.h"
#include "BenchPersonen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

using namespace Kern;
using namespace Kern::Bench;

namespace {

std::unique_ptr<Wizard::WizardViewModel> MaakWizard(Wizard::WizardViewModel::Bronnen bronnen)
{
    Wizard::WizardOmgeving omgeving;
    omgeving.StandaardDoel = [] { return QStringLiteral("/nergens/astrologie.db"); };
    omgeving.Probe = [] { return SlotUitkomst::Verkregen; };
    return std::make_unique<Wizard::WizardViewModel>(std::move(bronnen), std::move(omgeving));
}

void SchrijfZodx(const QString& pad, const QString& root, qint32 aantal)
{
    auto bron = Werkbestand::InMap(root, Werkbestand::StandaardMeldingDrempel);
    VulMetPersonen(*bron, aantal);
    WerkbestandInhoud inhoud(std::move(bron), {}, false);
    ExportBestandsSchrijver::Schrijf(ZodxFormaatMetAlleInstellingen().get(), &inhoud, pad, {});
}

void SchrijfAaf(const QString& pad, qint32 aantal)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("the AAF file cannot be written");
    for (qint32 n = 1; n <= aantal; ++n)
        bestand.write(AafRecord(n));
}

// Arguments: the number of persons, the format (0 ZODX, 1 AAF) and the rounds.
void BM_WizardLezen(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const bool zodx = state.range(1) == 0;
    const auto rondes = static_cast<int>(state.range(2));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            const QString pad = QDir(root.path()).filePath(zodx ? QStringLiteral("bron.zodx") : QStringLiteral("bron.aaf"));
            if (zodx)
                SchrijfZodx(pad, root.path(), aantal);
            else
                SchrijfAaf(pad, aantal);
            const auto uitwissel = std::make_shared<UitwisselLezer>(nullptr, UitwisselLezer::TekstInstelling{},
                                                                    UitwisselLezer::TekstInstelling{},
                                                                    UitwisselLezer::KnoopLezer{},
                                                                    UitwisselLezer::TekstInstelling{},
                                                                    UitwisselLezer::TekstInstelling{}, Klok{},
                                                                    root.path());
            const auto aaf = std::make_shared<AafBron>(root.path());
            const std::shared_ptr<const IImportBron> lezer = zodx ? std::shared_ptr<const IImportBron>(uitwissel)
                                                                  : std::shared_ptr<const IImportBron>(aaf);
            qint64 verwacht = -1;
            const auto controleer = [&](qint64 personen) {
                if (verwacht < 0)
                    verwacht = personen;
                if (personen != verwacht || personen <= 0)
                    throw std::runtime_error("the two sides read different persons");
            };

            const auto ons = [&] {
                Meting meting;
                auto wizard = MaakWizard({uitwissel, aaf});
                Wizard::Taak<Wizard::Niets> laden;
                meting.Fasen.emplace_back("laden_s", Tijd([&] {
                    laden = wizard->bron()->LaadBronAsync(pad);
                    WachtTot([&] { return laden.IsKlaar() && wizard->Bezigheid() == Wizard::WizardBezigheid::Geen; });
                }));
                if (wizard->bron()->Status() != Wizard::BronStatus::Geladen)
                    throw std::runtime_error("the wizard did not load the file");
                controleer(wizard->bron()->AantalPersonen());
                wizard.reset();
                Ruim();
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                std::unique_ptr<IBronInhoud> inhoud;
                meting.Fasen.emplace_back("lezen_s",
                                          Tijd([&] { inhoud = lezer->LeesPaginasAsync(pad, nullptr, {}); }));
                controleer(inhoud->AantalPersonen());
                inhoud.reset();
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            state.counters["bestand_MB"] = static_cast<double>(QFileInfo(pad).size()) / 1e6;
            state.counters["personen"] = static_cast<double>(verwacht);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Arguments: the number of rows and the rounds.
void BM_WizardVoorvertoning(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            Taal::ZetHuidig(Taal::Engels());
            Wizard::Test::TekstPad t;
            QByteArray inhoud = "Naam,Geboortedatum,Tijd,Breedtegraad,Lengtegraad\n";
            for (qint32 i = 0; i < aantal; ++i)
                inhoud += "Persoon " + QByteArray::number(i) + ",1980-03-12,14:30,52.37,4.89\n";
            const QString pad = t.Schrijf(QStringLiteral("bron.csv"), inhoud);
            if (!t.Start(pad, false))
                throw std::runtime_error("the text file was not explored");
            const auto toewijzing = t.stap().BouwTekstToewijzing();
            if (!toewijzing)
                throw std::runtime_error("the explored file gives no mapping");

            const auto ons = [&] {
                Meting meting;
                meting.Fasen.emplace_back("voorvertonen_s", Tijd([&] {
                    t.stap().StartTekstPreview();
                    WachtTot([&] { return t.wizard->Bezigheid() == Wizard::WizardBezigheid::Geen; });
                }));
                if (t.stap().TekstAantalGelezenPersonen != aantal)
                    throw std::runtime_error("the preview did not count every row");
                Ruim();
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                qint64 personen = 0;
                std::unique_ptr<IBronInhoud> gelezen;
                meting.Fasen.emplace_back("lezen_s", Tijd([&] {
                    const auto stroom = Wizard::ToewijzingStap::OpenTekstbestand(pad);
                    gelezen = Wizard::ToewijzingStap::LeesTekst({}, stroom.get(), *toewijzing, {}, nullptr);
                    personen = gelezen->AantalPersonen();
                }));
                if (personen != aantal)
                    throw std::runtime_error("the reader did not read every row");
                // What the preview does besides the read: the working file's
                // count of the complete persons.
                qint64 volledig = 0;
                meting.Los.emplace_back("tellen_s", Tijd([&] {
                    volledig = dynamic_cast<const WerkbestandInhoud&>(*gelezen).TelBruikbarePersonen();
                }));
                if (volledig != aantal)
                    throw std::runtime_error("the count did not count every row");
                gelezen.reset();
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            state.counters["bestand_MB"] = static_cast<double>(inhoud.size()) / 1e6;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_WizardLezen)
    ->Args({10'000, 0, 6})
    ->Args({100'000, 0, 6})
    ->Args({10'000, 1, 6})
    ->Args({100'000, 1, 6})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_WizardVoorvertoning)->Args({10'000, 6})->Args({100'000, 6})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

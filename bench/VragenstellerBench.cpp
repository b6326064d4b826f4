// The import wizard's querent step over many loose horary charts.
//
// BM_Vragensteller: a working file of N loose charts (every 50th without a
// name). First the list is scrolled from top to bottom twenty rows at a time,
// as a view asks for them, with the deferred deletions run between screens;
// printed are the time, the most rows alive at once (the twenty shown plus at
// most the cache's 400), the rows made and the peak memory above the resident
// size before the scroll, which should not grow with N. Then "accept all
// proposals" as the user starts it (a worker reads every chart's name, the UI
// thread applies the outcome), timed until the busy state has ended, beside a
// bare page loop over the same charts that finds the same unnamed ones, in the
// same process and alternating round by round.
//   vragensteller_bench --benchmark_filter='BM_Vragensteller/100000/'
//
// BM_VragenstellerHerbouw: the step's rebuild for a new source of 1000 loose
// charts (every row made with its proposal, the name index of the target read
// once) against a main-program database of N persons: the UI thread's time of
// the call, the wall time until every proposal and the candidates are back
// from their workers, and the longest stall of the UI thread meanwhile (a
// timer due every 5 ms and how late it fired).
//   vragensteller_bench --benchmark_filter='BM_VragenstellerHerbouw/100000/'

#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/VragenstellerLijst.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"

#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/StilstandPeiler.h"
#include "texts/Taal.h"

#include <QDir>
#include <QTemporaryDir>

#include "BenchDoelDatabase.h"
#include "BenchGui.h"
#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

constexpr qint32 ZonderNaamElke = 50;
constexpr int Scherm = 20;

std::unique_ptr<Wizard::WizardViewModel> MaakWizard(const QString& doel)
{
    Wizard::WizardOmgeving omgeving;
    omgeving.StandaardDoel = [doel] { return doel; };
    omgeving.Probe = [] { return SlotUitkomst::Verkregen; };
    auto wizard = std::make_unique<Wizard::WizardViewModel>(Wizard::WizardViewModel::Bronnen{}, std::move(omgeving));
    wizard->ZetTeksten(Taal::Engels());
    // Only the step's own work is measured, not the dry run it asks for after.
    wizard->analyse()->HerberekenPlanKernAsync = [] { return Wizard::Taak<Wizard::Niets>::Klaar({}); };
    wizard->doel()->ZetDoelDatabase(doel);
    return wizard;
}

// Loose chart n (from 0): a querent named after target person n + 1, or none.
BronPersoon LosseUurhoek(qint32 n)
{
    BronPersoon p;
    p.Id = n + 1;
    p.IsLosseUurhoek = true;
    if (n % ZonderNaamElke != ZonderNaamElke - 1) {
        p.Voornaam = QStringLiteral("Voornaam%1").arg((n + 1) % 997);
        p.Achternaam = QStringLiteral("Achternaam%1").arg((n + 1) % 7919);
    }
    p.LokaleGeboorteTijd = DatumTijd(2024, 1 + n % 12, 1 + n % 28, n % 24, n % 60, 0);
    p.Breedtegraad = 52.37;
    p.Lengtegraad = 4.89;
    return p;
}

std::shared_ptr<WerkbestandInhoud> Uurhoeken(const QString& root, qint32 aantal)
{
    auto bestand = Werkbestand::InMap(root, Werkbestand::StandaardMeldingDrempel);
    for (qint32 n = 0; n < aantal; ++n)
        bestand->VoegPersoonToe(LosseUurhoek(n));
    bestand->MaakIndexen();
    return std::make_shared<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{}, false);
}

// Arguments: the number of loose charts and the rounds of "accept all".
void BM_Vragensteller(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            auto inhoud = Uurhoeken(root.path(), aantal);
            auto wizard = MaakWizard(QDir(root.path()).filePath(QStringLiteral("astrologie.db")));
            wizard->ZetInhoud(inhoud);
            auto& stap = *wizard->vragensteller();
            stap.VerversVragenstellerRijenIndienNodig();
            auto* lijst = stap.vragenstellers();
            if (lijst->rowCount() != aantal)
                throw std::runtime_error("the list does not count every chart");

            // Scrolling.
            Ruim();
            const double voor = StatusMiB("VmRSS");
            HerstelPiek();
            qsizetype meesteRijen = 0;
            const double scrollen = Tijd([&] {
                for (int begin = 0; begin < aantal; begin += Scherm) {
                    for (int i = begin; i < std::min(aantal, begin + Scherm); ++i) {
                        auto* rij = lijst->data(lijst->index(i), Wizard::VragenstellerLijst::RijRol).value<QObject*>();
                        if (rij == nullptr)
                            throw std::runtime_error("a row was not made");
                    }
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    meesteRijen = std::max(
                        meesteRijen, stap.findChildren<Wizard::VragenstellerRij*>(Qt::FindDirectChildrenOnly).size());
                }
            });
            state.counters["scrollen_s"] = scrollen;
            state.counters["scrollen_meeste_rijen"] = static_cast<double>(meesteRijen);
            state.counters["scrollen_gemaakt"] = static_cast<double>(stap.AantalGemaakteRijen());
            state.counters["scrollen_piek_boven_begin_MiB"] = PiekMiB() - voor;

            // Accepting every proposal.
            const qint64 zonderNaam = aantal / ZonderNaamElke;
            const auto ons = [&] {
                Meting meting;
                meting.Fasen.emplace_back("alles_voorstellen_s", Tijd([&] {
                    auto taak = stap.VragenstellerAllesVoorgesteldAsync();
                    WachtTot([&] { return taak.IsKlaar() && wizard->Bezigheid() == Wizard::WizardBezigheid::Geen; });
                }));
                if (stap.vragenstellerNogTeKiezen() != zonderNaam)
                    throw std::runtime_error("accepting every proposal left another count to choose");
                Ruim();
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                qint64 leeg = 0;
                meting.Fasen.emplace_back("paginas_s", Tijd([&] {
                    for (qint64 begin = 0;; begin += Wizard::VragenstellerStap::UurhoekPaginaGrootte) {
                        const auto pagina = inhoud->LosseUurhoeken(begin, Wizard::VragenstellerStap::UurhoekPaginaGrootte);
                        if (pagina.empty())
                            break;
                        for (const auto& uurhoek : pagina)
                            leeg += uurhoek.VolledigeNaam().trimmed().isEmpty() ? 1 : 0;
                    }
                }));
                if (leeg != zonderNaam)
                    throw std::runtime_error("the page loop found another count of unnamed charts");
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            wizard.reset();
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// Arguments: the number of persons in the target and the rounds.
void BM_VragenstellerHerbouw(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    constexpr qint32 Uurhoeken1000 = 1000;
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            const QString doel = QDir(root.path()).filePath(QStringLiteral("astrologie.db"));
            BouwDoelDatabase(doel, aantal);
            auto wizard = MaakWizard(doel);
            auto& stap = *wizard->vragensteller();
            WachtTot([&] { return !wizard->doel()->Controleert(); });
            Test::StilstandPeiler peiler;
            std::vector<double> tijden;
            std::vector<double> totVoorstellen;
            std::vector<double> stilstanden;
            qint64 bestaande = 0;
            for (int ronde = 0; ronde < rondes; ++ronde) {
                QTemporaryDir werk;
                wizard->ZetInhoud(Uurhoeken(werk.path(), Uurhoeken1000));
                peiler.Begin();
                totVoorstellen.push_back(Tijd([&] {
                    tijden.push_back(Tijd([&] { stap.VerversVragenstellerRijenIndienNodig(); }));
                    WachtTot([&] { return !stap.VoorstellenOpen() && stap.ZoekTaak().IsKlaar(); });
                }));
                peiler.Stop();
                stilstanden.push_back(static_cast<double>(peiler.Langste().count()));
                if (stap.Rijen().size() != static_cast<std::size_t>(Uurhoeken1000))
                    throw std::runtime_error("the rebuild did not make every row");
                bestaande = 0;
                for (const auto& [positie, rij] : stap.Rijen())
                    bestaande += rij->Soort() == Wizard::VragenstellerSoort::Bestaande ? 1 : 0;
                std::fprintf(stderr,
                             "  %d ronde %d: herbouw %.3f s, tot de voorstellen %.3f s, stilstand %.0f ms, %lld rijen "
                             "met een bestaande persoon\n",
                             aantal, ronde + 1, tijden.back(), totVoorstellen.back(), stilstanden.back(),
                             static_cast<long long>(bestaande));
                wizard->ZetInhoud(nullptr);
                Ruim();
            }
            state.counters["herbouw_s"] = Mediaan(tijden);
            state.counters["herbouw_max_s"] = *std::max_element(tijden.begin(), tijden.end());
            state.counters["tot_voorstellen_s"] = Mediaan(totVoorstellen);
            state.counters["stilstand_ms"] = Mediaan(stilstanden);
            state.counters["stilstand_max_ms"] = *std::max_element(stilstanden.begin(), stilstanden.end());
            state.counters["rijen_bestaande_persoon"] = static_cast<double>(bestaande);
            wizard.reset();
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_Vragensteller)->Args({10'000, 6})->Args({100'000, 6})->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_VragenstellerHerbouw)->Args({10'000, 5})->Args({100'000, 5})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// The import wizard's execution and its saved report.
//
// BM_WizardImport: an import of N persons with a natal chart and two derived
// charts each, into an empty main-program database (so that the backup runs),
// through the wizard's execution step as the user starts it: the executor on a
// worker with progress sent to the UI thread, then the report's notices
// gathered on a worker and the page's report, timed from the call on the UI
// thread until the step has ended there. Beside it, in the same process and
// alternating round by round, the same executor alone (ImportUitvoerder::Voer)
// on the calling thread over the same dry run into the same kind of target.
//   wizard_import_bench --benchmark_filter='BM_WizardImport/100000/'
//
// BM_RapportOpslaan: saving the report of an import whose dry run holds N
// notices in its plan file, every notice a line; beside it the same lines
// written through the same atomic writer straight from the plan. What each
// side's resident memory grows by while it saves (ons_groei_MiB, vloer_groei_MiB)
// should not grow with N. Run one N per process:
//   wizard_import_bench --benchmark_filter='BM_RapportOpslaan/1000000/'

#include "ViewModels/ImportUitvoerAanvraag.h"
#include "ViewModels/Rapport/ImportRapport.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Stroom.h"
#include "database/DatabaseAanmaker.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "model/Werkbestand.h"
#include "model/WerkbestandInhoud.h"
#include "planning/ImportPlanner.h"
#include "planning/SqlitePlanOpslag.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "BenchGui.h"
#include "BenchHulp.h"
#include "BenchPersonen.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

using namespace Kern;
using namespace Kern::Bench;

namespace {

// The source always gets 50 folders, numbered 0 to 49 and named "Map 0" to "Map 49", so their
// number does not grow with the number of persons.
constexpr qint32 AantalMappen = 50;

// The wizard gets no sources, because both benchmarks hand it finished content and a finished plan
// through ZetInhoud and ZetPlan instead of loading a file. The default target is only a
// placeholder path: callers set DoelDatabase before they start the execution step.
std::unique_ptr<Wizard::WizardViewModel> MaakWizard()
{
    Wizard::WizardOmgeving omgeving;
    omgeving.StandaardDoel = [] { return QStringLiteral("/nergens/astrologie.db"); };
    // Answers without looking at the machine, so a program that happens to be running cannot
    // change the outcome.
    omgeving.Probe = [] { return SlotUitkomst::Verkregen; };
    auto wizard = std::make_unique<Wizard::WizardViewModel>(Wizard::WizardViewModel::Bronnen{}, std::move(omgeving));
    wizard->ZetTeksten(Taal::Engels());
    wizard->uitvoeren()->TzdbIngebouwd = [] { return false; };
    wizard->doel()->BronBestand = [] { return QString(); };
    return wizard;
}

// A fresh, empty target, and no backup of an earlier round.
void NieuwDoel(const QString& pad)
{
    // This deletes the whole folder around the target, so pad must lie in a folder of its own.
    // Here that is "doel", beside "werk"; a target directly in the temporary root would take the
    // working file and the plan with it.
    QDir(QFileInfo(pad).path()).removeRecursively();
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
}

// The length passed on counts UTF-8 bytes, not characters, so a text with accented letters is
// written in full.
void Schrijf(Stroom& stroom, const QString& tekst)
{
    const QByteArray bytes = tekst.toUtf8();
    stroom.Schrijf(bytes.constData(), bytes.size());
}

// Arguments: the number of persons and the rounds.
void BM_WizardImport(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    // Registered with Iterations(1), so this body runs once per set of arguments. The repeats are
    // the rounds given to Vergelijk, which all share one source and one dry run.
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            const QString werk = QDir(root.path()).filePath(QStringLiteral("werk"));
            QDir().mkpath(werk);
            const QString doel = QDir(root.path()).filePath(QStringLiteral("doel/astrologie.db"));

            auto bestand = Werkbestand::InMap(werk, Werkbestand::StandaardMeldingDrempel);
            VulMetPersonen(*bestand, aantal);
            std::vector<BronMap> mappen;
            for (qint32 m = 0; m < AantalMappen; ++m)
                mappen.push_back(BronMap{m, QStringLiteral("Map %1").arg(m), std::nullopt, false});
            auto inhoud = std::make_shared<WerkbestandInhoud>(std::move(bestand), mappen, false);
            ImportOpties opties;
            // Needed for the total that controleer expects: one natal and two derived charts per
            // person, so 10,000 persons must give 30,000 charts.
            opties.NeemAfgeleideHoroscopenMee = true;
            auto planner = ImportPlanner::Maak();
            // The plan file stays under "werk", out of reach of NieuwDoel, which clears the
            // target's folder before every round.
            planner->PlanbestandRoot = werk;

            auto wizard = MaakWizard();
            wizard->ZetInhoud(inhoud);
            // A fixed moment instead of the clock gives the planner the same input on every run.
            wizard->ZetPlan(planner->Droogloop(inhoud.get(), {}, opties, DatumTijd(2026, 12, 15), nullptr, {}));
            wizard->doel()->DoelDatabase = doel;
            // Borrowed from the wizard, so both sides execute the very same dry run. The wizard
            // must therefore live until Vergelijk has returned.
            const PlanDroogloop* plan = wizard->Plan();

            // Both sides must pass the same test, so that neither looks faster by doing less. A
            // missing backup counts as a failure too, and Geschreven is tested before it is
            // dereferenced.
            const auto controleer = [&](const ImportVerslag& verslag) {
                if (!verslag.IsGeslaagd() || !verslag.Backup || !verslag.Geschreven
                    || verslag.Geschreven->Personen != aantal || verslag.Geschreven->Horoscopen != 3 * aantal)
                    throw std::runtime_error("the import did not write every person and chart");
            };
            const auto ons = [&] {
                // Making the target happens outside Tijd, so its cost is in neither side's figure.
                NieuwDoel(doel);
                Meting meting;
                meting.Fasen.emplace_back("importeren_s", Tijd([&] {
                    auto taak = wizard->uitvoeren()->VoerUitAsync();
                    WachtTot([&] {
                        // The clock stops only when the task, the step's own flag and the wizard's
                        // busy state all say that the run is over.
                        return taak.IsKlaar() && wizard->uitvoeren()->IsVoltooid && !wizard->isWerkBezig();
                    });
                }));
                // Without a Verslag there is nothing to check, so the page's report text becomes
                // the error message.
                if (!wizard->uitvoeren()->Verslag())
                    throw std::runtime_error(wizard->uitvoeren()->rapport().toStdString());
                controleer(*wizard->uitvoeren()->Verslag());
                Ruim();
                return meting;
            };
            const auto vloer = [&] {
                NieuwDoel(doel);
                Meting meting;
                ImportVerslag verslag;
                meting.Fasen.emplace_back("importeren_s", Tijd([&] {
                    // Uses the same rule for the backup folder as the wizard's request, and
                    // constructing the executor counts in the time.
                    const ImportUitvoerder uitvoerder(DatabaseSchrijver({}, doel),
                                                      Wizard::ImportUitvoerAanvraag::BackupMapVoor(doel));
                    verslag = uitvoerder.Voer(plan, DatumTijd::UtcNu(), {}, &Taal::Engels(), nullptr, 0);
                }));
                controleer(verslag);
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            // Destroyed while the content and the temporary folder it works with still exist.
            wizard.reset();
            Ruim();
        } catch (const std::exception& e) {
            // Marks this run as failed with the message; the other registered sizes still get
            // their turn.
            state.SkipWithError(e.what());
        }
    }
}

// Arguments: the number of notices and the rounds.
void BM_RapportOpslaan(benchmark::State& state)
{
    const auto aantal = static_cast<qint64>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            QTemporaryDir root;
            auto inhoud = std::make_shared<WerkbestandInhoud>(
                Werkbestand::InMap(root.path(), Werkbestand::StandaardMeldingDrempel), std::vector<BronMap>{}, false);
            PlanDroogloop::Gegevens gegevens;
            // A bare pointer: the plan does not own the content, so inhoud has to outlive it.
            gegevens.Inhoud = inhoud.get();
            gegevens.Opslag = SqlitePlanOpslag::Maak(root.path());
            // Every notice gets its own name and index, so no two are the same.
            for (qint64 i = 0; i < aantal; ++i)
                gegevens.Opslag->VoegMelding(PlanStroom::Persoon,
                                             Melding{MeldingSoort::OngeldigeCoordinaat,
                                                     QStringLiteral("Persoon %1").arg(i), QStringLiteral("91.5"),
                                                     static_cast<qint32>(i), std::nullopt},
                                             -1);
            auto plan = std::make_unique<PlanDroogloop>(std::move(gegevens));
            PlanTelling telling;
            // Matches the 3 persons that the replaced executor below reports as written, although
            // the content itself is empty.
            telling.AantalPersonen = 3;
            plan->ZetTelling(telling);

            auto wizard = MaakWizard();
            wizard->ZetInhoud(inhoud);
            wizard->ZetPlan(std::move(plan));
            wizard->doel()->DoelDatabase = QDir(root.path()).filePath(QStringLiteral("astrologie.db"));
            // Replaces the import by an immediate successful result, so that the step reaches its
            // report without writing a database.
            wizard->Uitvoerder = [](const Wizard::ImportUitvoerAanvraag&) {
                ImportVerslag verslag;
                verslag.Uitkomst = ImportUitkomst::Voltooid;
                verslag.Toelichting = QStringLiteral("klaar");
                SchrijfResultaat geschreven;
                geschreven.Personen = 3;
                verslag.Geschreven = geschreven;
                return verslag;
            };
            auto uitvoeren = wizard->uitvoeren()->VoerUitAsync();
            WachtTot([&] { return uitvoeren.IsKlaar() && !wizard->isWerkBezig(); });
            auto& stap = *wizard->uitvoeren();
            if (stap.RapportMeldingenTotaal() != aantal)
                throw std::runtime_error("the report does not count every notice");

            const QString pad = QDir(root.path()).filePath(QStringLiteral("rapport.txt"));
            // Negative means that no file has been measured yet. The first save sets the size, and
            // every later one, from either side, must equal it. A missing file has size 0 and
            // fails as well.
            qint64 grootte = -1;
            const auto controleer = [&] {
                const qint64 nu = QFileInfo(pad).size();
                if (grootte < 0)
                    grootte = nu;
                if (nu != grootte || nu <= 0)
                    throw std::runtime_error("the two sides wrote different files");
                // Removed so that each save starts without an existing file.
                QFile::remove(pad);
            };
            const auto ons = [&] {
                Meting meting;
                // Read just before the save, so that memory already held by the plan and the
                // wizard drops out: a base of 200 MiB and a peak of 212 give a growth of 12.
                const double begin = StatusMiB("VmRSS");
                meting.Fasen.emplace_back("opslaan_s", Tijd([&] {
                    auto taak = stap.RapportOpslaanBewerkingAsync(pad);
                    WachtTot([&] { return taak.IsKlaar() && !wizard->isWerkBezig(); });
                }));
                meting.Los.emplace_back("groei_MiB", PiekMiB() - begin);
                // Tested before controleer, because the page's own error text says more than a
                // difference in size.
                if (stap.heeftRapportOpslaanFout())
                    throw std::runtime_error(stap.rapportOpslaanFoutTekst().toStdString());
                controleer();
                return meting;
            };
            const auto vloer = [&] {
                Meting meting;
                const double begin = StatusMiB("VmRSS");
                meting.Fasen.emplace_back("opslaan_s", Tijd([&] {
                    // The head comes from the same step and the same formatter as the page's
                    // report, and building it is part of the timed work.
                    const QString kop = Wizard::ImportRapport::Regels(stap.BouwRapportKop(*stap.Verslag()));
                    const auto& teksten = Taal::Engels();
                    ExportBestandsSchrijver::SchrijfAtomair(
                        pad,
                        [&](Stroom& stroom) {
                            Schrijf(stroom, kop);
                            Schrijf(stroom, QStringLiteral("\r\n\r\n")
                                                + teksten.RapportWaarschuwingen(static_cast<qint32>(aantal)));
                            // Each line goes to the stream as soon as it is made, so this loop
                            // never holds the whole text. The line break comes before the notice,
                            // so the file ends without one; a break after the last line would make
                            // the sizes differ.
                            for (const auto& melding :
                                 Wizard::ImportRapport::AlleRapportMeldingen(wizard->Plan(), stap.Verslag()->Geschreven))
                                Schrijf(stroom,
                                        QStringLiteral("\r\n") + Wizard::ImportRapport::RapportMeldingRegel(teksten, melding));
                        },
                        {});
                }));
                meting.Los.emplace_back("groei_MiB", PiekMiB() - begin);
                controleer();
                return meting;
            };
            Vergelijk(state, rondes, ons, vloer);
            // Read after Vergelijk, since grootte is still -1 until the first save has been
            // checked.
            state.counters["bestand_MB"] = static_cast<double>(grootte) / 1e6;
            wizard.reset();
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_WizardImport)->Args({10'000, 6})->Args({100'000, 6})->Iterations(1)->Unit(benchmark::kSecond);

// The second size has ten times the notices of the first, which shows whether the memory growth
// stays level.
BENCHMARK(BM_RapportOpslaan)
    ->Args({100'000, 4})
    ->Args({1'000'000, 4})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

// How long the import wizard's UI thread stands still, with its view shown on
// a screen (offscreen unless QT_QPA_PLATFORM names another platform), while a
// user imports into a main-program database of N persons. The source is an
// exchange file of 100 persons with a natal chart and 1,000 loose horary
// charts, each named after a person of the target, so that the querent step
// proposes target persons and its candidate search reaches the target. For each action as the user runs it, the wall time
// until its result stands and the longest stall of the UI thread meanwhile (a
// timer due every 5 ms and how late it fired), medians of the rounds:
//   lezen          reading the source, from the call to the loaded content
//   plannen        forward to the analysis, to its dry run (the querent rows
//                  are made with it)
//   vragensteller  forward to the querent step, to its candidates shown
//   doelstap       forward to the target step, to its checks and the dry run
//                  against the target done and Import possible
//   typen          typing the path of another database of N persons, a key
//                  every 60 ms, from the first key to its checks done
//   vergrendeld    a target that another connection holds locked, from the
//                  path to its checks done
//   schrijven      Import, to the report
// Run one size per process:
//   wizard_stilstand_bench --benchmark_filter='BM_WizardStilstand/100000/'

#include "Views/WizardWeergave.h"

#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Sqlite.h"
#include "exchange/UitwisselLezer.h"
#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/StilstandPeiler.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUuid>

#include "BenchDoelDatabase.h"
#include "BenchGui.h"
#include "BenchHulp.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Kern;
using namespace Kern::Bench;

namespace {

constexpr qint32 BronPersonen = 100;
constexpr qint32 BronUurhoeken = 1000;
constexpr auto Toetstijd = std::chrono::milliseconds(60);

QString TijdEnPlaats(qint32 n)
{
    return QStringLiteral("\"time\": {\"utc\": \"19%1-05-17T12:30:00+00:00\", \"timeZone\": \"Europe/Amsterdam\", "
                          "\"localTime\": \"19%1-05-17T14:30:00\", \"utcOffset\": \"+02:00\"}, "
                          "\"location\": {\"latitude\": 52.09, \"longitude\": 5.12, \"placeName\": \"Utrecht\"}")
        .arg(50 + n % 50);
}

// The exchange file: persons, then loose horary charts named after target
// person 7n (which every target here holds).
void SchrijfBron(const QString& pad)
{
    QString tekst = QStringLiteral("{\"format\": \"zodx\", \"version\": 1, \"subjects\": [\n");
    for (qint32 n = 1; n <= BronPersonen; ++n)
        tekst += QStringLiteral("{\"id\": %1, \"displayName\": \"Bron Persoon %1\", \"givenName\": \"Bron\", "
                                "\"familyName\": \"Persoon %1\", \"charts\": [{\"sequence\": 0, %2}]},\n")
                     .arg(n)
                     .arg(TijdEnPlaats(n));
    for (qint32 n = 1; n <= BronUurhoeken; ++n) {
        const qint32 doel = 7 * n;
        const QString voornaam = QStringLiteral("Voornaam%1").arg(doel % 997);
        const QString achternaam = QStringLiteral("Achternaam%1").arg(doel % 7919);
        tekst += QStringLiteral("{\"id\": %1, \"givenName\": \"%2\", \"familyName\": \"%3\", \"charts\": "
                                "[{\"sequence\": 0, \"type\": \"horary\", %4, \"parameters\": {\"question\": "
                                "\"Vraag %5\"}}]}%6\n")
                     .arg(BronPersonen + n)
                     .arg(voornaam, achternaam, TijdEnPlaats(n))
                     .arg(n)
                     .arg(n == BronUurhoeken ? QString() : QStringLiteral(","));
    }
    tekst += QStringLiteral("]}\n");
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        throw std::runtime_error("the source cannot be written");
    bestand.write(tekst.toUtf8());
}

struct Uitkomst {
    std::vector<double> wand;
    std::vector<double> stilstand;
};

// The wizard over the real exchange reader, planner and executor, its view in
// a window of its own.
struct GetoondeWizard {
    explicit GetoondeWizard(const QString& werk, const QString& doel)
    {
        using Lezer = UitwisselLezer;
        auto zodx = std::make_shared<Lezer>(nullptr, Lezer::TekstInstelling {}, Lezer::TekstInstelling {},
                                            Lezer::KnoopLezer {}, Lezer::TekstInstelling {},
                                            Lezer::TekstInstelling {}, Klok {}, werk);
        Wizard::WizardOmgeving omgeving;
        omgeving.StandaardDoel = [doel] { return doel; };
        omgeving.Probe = [] { return SlotUitkomst::Verkregen; };
        wizard = std::make_unique<Wizard::WizardViewModel>(Wizard::WizardViewModel::Bronnen {zodx},
                                                           std::move(omgeving));
        wizard->ZetTeksten(Taal::Engels());
        wizard->uitvoeren()->TzdbIngebouwd = [] { return false; };
        QQmlComponent component(&engine, Wizard::WizardWeergaveAdres());
        auto* object
            = component.createWithInitialProperties({{QStringLiteral("wizard"), QVariant::fromValue(wizard.get())}});
        weergave.reset(qobject_cast<QQuickItem*>(object));
        if (!weergave)
            throw std::runtime_error(component.errorString().toStdString());
        venster.resize(900, 700);
        weergave->setParentItem(venster.contentItem());
        weergave->setSize(QSizeF(900, 700));
        venster.show();
    }

    ~GetoondeWizard()
    {
        weergave.reset();
        for (int ronde = 0; ronde < 3; ++ronde)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQmlEngine engine;
    QQuickWindow venster;
    std::unique_ptr<Wizard::WizardViewModel> wizard;
    std::unique_ptr<QQuickItem> weergave;
};

// Nothing of the wizard runs any more: no operation, no check of the target,
// no querent search, proposal or check of the chosen persons.
bool Rustig(Wizard::WizardViewModel& wizard)
{
    const auto& vragensteller = *wizard.vragensteller();
    return !wizard.isWerkBezig() && !wizard.doel()->property("doelWordtGecontroleerd").toBool()
        && vragensteller.ZoekTaak().IsKlaar() && !vragensteller.VoorstellenOpen()
        && !vragensteller.ControleertGekozen() && wizard.LopendePlan.IsKlaar();
}

void Vooruit(Wizard::WizardViewModel& wizard)
{
    WachtTot([&] { return Rustig(wizard) && wizard.kanVooruit(); }, std::chrono::minutes(5));
    const auto taak = wizard.VooruitAsync();
    WachtTot([&] { return taak.IsKlaar(); });
}

void ZetStijl()
{
    static const bool gezet = [] {
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        Wizard::RegistreerWizardWeergave();
        return true;
    }();
    (void)gezet;
}

// Arguments: the number of persons in the target and the rounds.
void BM_WizardStilstand(benchmark::State& state)
{
    const auto aantal = static_cast<qint32>(state.range(0));
    const auto rondes = static_cast<int>(state.range(1));
    for (auto _ : state) {
        try {
            ZetStijl();
            Taal::ZetHuidig(Taal::Engels());
            QTemporaryDir root;
            const QDir map(root.path());
            const QString werk = map.filePath(QStringLiteral("werk"));
            map.mkpath(QStringLiteral("werk"));
            map.mkpath(QStringLiteral("typen"));
            const QString sjabloon = map.filePath(QStringLiteral("sjabloon.db"));
            BouwDoelDatabase(sjabloon, aantal);
            {
                // A database as the main program leaves it, in rollback mode.
                SqliteVerbinding db(sjabloon, SqliteVerbinding::Modus::LezenSchrijven);
                db.VoerUit(QStringLiteral("PRAGMA journal_mode=DELETE;"));
            }
            const QString getypt = map.filePath(QStringLiteral("typen/astrologie.db"));
            const QString vast = map.filePath(QStringLiteral("vast.db"));
            QFile::copy(sjabloon, getypt);
            QFile::copy(sjabloon, vast);
            const QString bron = map.filePath(QStringLiteral("bron.zodx"));
            SchrijfBron(bron);

            // The executor's guard on names of this benchmark's own, and no main program.
            Test::EigenSlotNamen namen {QUuid::createUuid().toString(QUuid::Id128)};
            IEnkeleInstantieSloten::Vervanging sloten {namen};
            Test::VasteProcessen geen;
            IProcesLijst::Vervanging processen {geen};

            Test::StilstandPeiler peiler;
            std::vector<std::string> volgorde;
            std::map<std::string, Uitkomst> uitkomsten;
            const auto meet = [&](const char* naam, const std::function<void()>& actie) {
                if (!uitkomsten.count(naam))
                    volgorde.emplace_back(naam);
                peiler.Begin();
                const double wand = Tijd(actie);
                peiler.Stop();
                auto& uitkomst = uitkomsten[naam];
                uitkomst.wand.push_back(wand * 1000);
                uitkomst.stilstand.push_back(static_cast<double>(peiler.Langste().count()));
                std::fprintf(stderr, "  %d %-14s %10.1f ms  stilstand %8.1f ms\n", aantal, naam, wand * 1000,
                             uitkomst.stilstand.back());
            };

            for (int ronde = 0; ronde < rondes; ++ronde) {
                const QString doel = map.filePath(QStringLiteral("doel-%1/astrologie.db").arg(ronde));
                map.mkpath(QStringLiteral("doel-%1").arg(ronde));
                if (!QFile::copy(sjabloon, doel))
                    throw std::runtime_error("the target cannot be copied");
                GetoondeWizard getoond(werk, doel);
                Wizard::WizardViewModel& wizard = *getoond.wizard;
                WachtTot([&] { return Rustig(wizard); });
                Ruim();

                wizard.programma()->setGekozenProgramma(QStringLiteral("via-zodx"));
                Vooruit(wizard);
                if (wizard.Stap() != Wizard::WizardStap::Bron)
                    throw std::runtime_error("not on the source step");
                meet("lezen", [&] {
                    const auto taak = wizard.bron()->LaadBronAsync(bron);
                    WachtTot([&] { return taak.IsKlaar() && Rustig(wizard); });
                });
                if (wizard.bron()->Status() != Wizard::BronStatus::Geladen)
                    throw std::runtime_error(wizard.bron()->bronFout().toStdString());
                meet("plannen", [&] {
                    const auto taak = wizard.VooruitAsync();
                    WachtTot([&] { return taak.IsKlaar() && Rustig(wizard) && wizard.Plan() != nullptr; });
                });
                if (wizard.Stap() != Wizard::WizardStap::Analyse)
                    throw std::runtime_error("not on the analysis step");
                meet("vragensteller", [&] {
                    const auto taak = wizard.VooruitAsync();
                    WachtTot([&] { return taak.IsKlaar() && Rustig(wizard) && wizard.kanVooruit(); });
                });
                if (wizard.Stap() != Wizard::WizardStap::Vragensteller)
                    throw std::runtime_error("not on the querent step");
                meet("doelstap", [&] {
                    const auto taak = wizard.VooruitAsync();
                    WachtTot([&] { return taak.IsKlaar() && Rustig(wizard) && wizard.kanVooruit(); });
                });
                if (wizard.Stap() != Wizard::WizardStap::Doel)
                    throw std::runtime_error("not on the target step");
                const QString geschikt = Taal::Engels().DoelGeschikt();

                // Typing the path of another target after its folder.
                const QString begin = map.path() + QLatin1Char('/');
                wizard.doel()->setProperty("doelDatabase", begin);
                WachtTot([&] { return Rustig(wizard); });
                Ruim();
                meet("typen", [&] {
                    for (qsizetype lengte = begin.size() + 1; lengte <= getypt.size(); ++lengte) {
                        wizard.doel()->setProperty("doelDatabase", getypt.left(lengte));
                        const auto volgende = std::chrono::steady_clock::now() + Toetstijd;
                        WachtTot([&] { return std::chrono::steady_clock::now() >= volgende; });
                    }
                    WachtTot([&] {
                        return Rustig(wizard) && wizard.kanVooruit() && wizard.doel()->doelToelichting() == geschikt;
                    });
                });

                // A target that another program holds.
                {
                    SqliteVerbinding houder(vast, SqliteVerbinding::Modus::LezenSchrijven);
                    houder.VoerUit(QStringLiteral("BEGIN EXCLUSIVE; INSERT INTO Mappen (Naam) VALUES ('vast');"));
                    meet("vergrendeld", [&] {
                        wizard.doel()->setProperty("doelDatabase", vast);
                        WachtTot([&] {
                            return Rustig(wizard)
                                && wizard.doel()->DoelToestand() == Wizard::DoelStap::Toestand::Ongeschikt;
                        });
                    });
                    houder.VoerUit(QStringLiteral("ROLLBACK;"));
                }

                wizard.doel()->setProperty("doelDatabase", doel);
                WachtTot([&] {
                    return Rustig(wizard) && wizard.kanVooruit() && wizard.doel()->doelToelichting() == geschikt;
                });
                Ruim();
                meet("schrijven", [&] {
                    const auto taak = wizard.VooruitAsync();
                    WachtTot([&] {
                        return taak.IsKlaar() && wizard.uitvoeren()->isVoltooid() && !wizard.isWerkBezig();
                    });
                });
                if (!wizard.uitvoeren()->isGeslaagd())
                    throw std::runtime_error(wizard.uitvoeren()->rapport().toStdString());
                Ruim();
            }
            std::fprintf(stderr, "\n  %d persons in the target; %d persons and %d loose horary charts imported\n",
                         aantal, BronPersonen, BronUurhoeken);
            std::fprintf(stderr, "  %-14s %12s %14s\n", "action", "wall ms", "stall ms");
            for (const auto& naam : volgorde) {
                const auto& uitkomst = uitkomsten[naam];
                std::fprintf(stderr, "  %-14s %12.1f %14.1f\n", naam.c_str(), Mediaan(uitkomst.wand),
                             Mediaan(uitkomst.stilstand));
                state.counters[naam + "_ms"] = Mediaan(uitkomst.wand);
                state.counters[naam + "_stilstand_ms"] = Mediaan(uitkomst.stilstand);
            }
            Ruim();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

BENCHMARK(BM_WizardStilstand)->Args({10'000, 3})->Args({100'000, 3})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

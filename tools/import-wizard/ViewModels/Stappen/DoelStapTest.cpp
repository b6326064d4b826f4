// The target step's three checks: the target database, the free disk space and
// the main program, and how they steer forward.
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/DoelControle.h"
#include "testhulp/NepVrijeRuimte.h"
#include "testhulp/WizardVoorTests.h"

#include "basis/Sqlite.h"
#include "database/DoelVerbinding.h"
#include "importing/HoofdprogrammaSlot.h"
#include "platform/EnkeleInstantieSlot.h"
#include "platform/ProcesLijst.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/StilstandPeiler.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Wizard;
using Kern::Test::DoelDatabaseBouwer;
using Wizard::Test::NepVrijeRuimte;
using Wizard::Test::WachtOpDoelControle;

namespace {

// Expected sentences are mostly built through this text source and not spelled out, so rewording a
// sentence in the catalogue does not break the tests.
const Kern::IImportTeksten& En()
{
    return Kern::Taal::KiesVoor(QStringLiteral("en"));
}

// A wizard on the target step with a plan, the English texts, a free-space
// probe that knows no drive and a main program that does not run.
struct DoelOpzet {
    // Declared before the wizard because members are destroyed in reverse order: the step holds a
    // pointer to this probe, so the probe has to outlive it.
    NepVrijeRuimte ruimte;
    std::unique_ptr<WizardViewModel> wizard = Wizard::Test::MaakWizard();
    // Refers into the wizard above and so must be declared after it.
    DoelStap& doel = *wizard->doel();
    // Counts the re-plans asked for. It starts at zero and the counter is only hooked up after the
    // wizard's first check, so that check is not counted.
    int herplannen = 0;

    // The re-plan hook captures `this`, so an opzet has to stay where it was made and must not be
    // copied or moved.
    DoelOpzet()
    {
        // The wizard checks its first target as it is made.
        EXPECT_TRUE(WachtOpDoelControle(doel));
        wizard->ZetTeksten(En());
        // Set only once the first check has ended, so the probe is not swapped under a running
        // check.
        doel.VrijeRuimte = &ruimte;
        doel.WerkMap = QStringLiteral("/werk/map");
        // Replaces the real dry run by a counter that finishes at once: tests see how often a
        // re-plan is asked for, and the plan set below stays in place.
        wizard->analyse()->HerberekenPlanKernAsync = [this] {
            ++herplannen;
            return Taak<Niets>::Klaar({});
        };
        // The content goes in before the plan, because the plan is built from `wizard->Inhoud()`.
        wizard->ZetInhoud(std::make_shared<Wizard::Test::NepInhoud>(std::make_shared<Wizard::Test::Opruiming>()));
        wizard->ZetPlan(Wizard::Test::NepPlan(wizard->Inhoud(), 3));
        wizard->ZetStap(WizardStap::Doel);
    }

    // A check still running uses the free-space probe above.
    ~DoelOpzet() { EXPECT_TRUE(WachtOpDoelControle(doel)); }

    // Sets the path as a choice does, and waits for its checks.
    void Kies(const QString& pad)
    {
        // Goes past the property that the path box writes, so the check starts without waiting for
        // a pause in typing.
        doel.ZetDoelDatabase(pad);
        EXPECT_TRUE(WachtOpDoelControle(doel));
    }
};

// ---- suitability -------------------------------------------------------

struct DoelGeval {
    // Becomes the last part of the test's name, so it has to be unique within the suite and hold
    // only letters, digits or underscores.
    const char* naam;
    // Makes the target in `map` and gives its path; `houder` keeps what must
    // live while the check runs (a lock).
    std::function<QString(const QTemporaryDir& map, std::shared_ptr<void>& houder)> maak;
    // Serves as the expected verdict and as the expected `kanVooruit`: in these cases nothing but
    // the target decides whether the wizard may go on.
    bool geschikt;
    // The explanation expected for the path.
    std::function<QString(const QString& pad)> toelichting;
};

// Builds a database, lets `pas` alter it and copies it into `map`. The builder is closed first, so
// the copy is taken from a file it no longer has open. `QFile::copy` refuses to overwrite and the
// name is fixed, so one folder takes one database; a test that needs two uses two folders.
QString NieuweDatabase(const QTemporaryDir& map, std::function<void(Kern::SqliteVerbinding&)> pas = {})
{
    DoelDatabaseBouwer bouwer;
    if (pas)
        pas(bouwer.Verbinding());
    bouwer.Sluit();
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    EXPECT_TRUE(QFile::copy(bouwer.Pad(), pad));
    return pad;
}

class Geschiktheid : public ::testing::TestWithParam<DoelGeval> {};

// Makes the target first, then a fresh page, and chooses the path once. The order of the locals
// matters at the end: the page goes first, then `houder` releases its lock, and only then is the
// folder removed.
TEST_P(Geschiktheid, BepaaltToelichtingEnVooruit)
{
    // A locked database answers the same after a short wait as after the full one.
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    const auto& geval = GetParam();
    Kern::Test::SpoorOpvanger spoor;
    QTemporaryDir map;
    std::shared_ptr<void> houder;
    const QString pad = geval.maak(map, houder);
    DoelOpzet opzet;
    // Made after the page is set up, so the signals of the setup are not counted.
    QSignalSpy vooruit(opzet.wizard.get(), &WizardViewModel::kanVooruitChanged);

    opzet.Kies(pad);

    EXPECT_EQ(opzet.doel.doelIsGeschikt(), geval.geschikt);
    EXPECT_EQ(opzet.doel.doelToelichting(), geval.toelichting(pad));
    EXPECT_EQ(opzet.wizard->kanVooruit(), geval.geschikt);
    EXPECT_GE(vooruit.count(), 1);
    // Exactly one re-plan for one choice, in the unsuitable cases as well: the re-plan does not
    // depend on the verdict.
    EXPECT_EQ(opzet.herplannen, 1) << "the new target is planned against";
}

// Covers a target that is absent, one that fits, and three that are refused for different reasons:
// its version number, its content and a lock.
INSTANTIATE_TEST_SUITE_P(
    Doelen, Geschiktheid,
    ::testing::Values(
        DoelGeval {"Ontbreekt",
                   [](const QTemporaryDir& map, std::shared_ptr<void>&) {
                       // The folder `nieuw` does not exist either, so a missing parent folder
                       // still counts as a target that will be created.
                       return QDir(map.path()).filePath(QStringLiteral("nieuw/astrologie.db"));
                   },
                   true, [](const QString& pad) { return En().DoelWordtAangemaakt(pad); }},
        DoelGeval {"Geschikt", [](const QTemporaryDir& map, std::shared_ptr<void>&) { return NieuweDatabase(map); },
                   true, [](const QString&) { return En().DoelGeschikt(); }},
        DoelGeval {"Versie20",
                   [](const QTemporaryDir& map, std::shared_ptr<void>&) {
                       return NieuweDatabase(map, [](Kern::SqliteVerbinding& v) {
                           // Only the version number is changed and the tables stay as built, so
                           // the refusal rests on the number alone: 20 found where 21 is expected.
                           v.VoerUit(QStringLiteral("PRAGMA user_version = 20;"));
                       });
                   },
                   false,
                   [](const QString&) {
                       return En().DoelDatabaseFoutRegel(Kern::DoelDatabaseFoutException::OnbekendSchema(20, 21));
                   }},
        // Not a database at all: SQLite's own failure, not one of the target's findings.
        DoelGeval {"Tekstbestand",
                   [](const QTemporaryDir& map, std::shared_ptr<void>&) {
                       const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
                       QFile bestand(pad);
                       EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
                       // The line is 52 bytes, so the file is 10,400 bytes long, well past
                       // SQLite's 100-byte header. An empty file would not do here, as SQLite
                       // opens that as an empty database.
                       bestand.write(QByteArray("Dit is geen database, maar een brief van een lezer.\n").repeated(200));
                       return pad;
                   },
                   false,
                   [](const QString&) {
                       // In the user's language, with SQLite's own message as the detail.
                       return En().DoelControleMislukt(
                           QStringLiteral("The file is not a database (SQLite: file is not a database)."));
                   }},
        // Another program writes and does not let go within the busy timeout.
        DoelGeval {"Vergrendeld",
                   [](const QTemporaryDir& map, std::shared_ptr<void>& houder) {
                       const QString pad = NieuweDatabase(map);
                       auto schrijver = std::make_shared<Kern::SqliteVerbinding>(pad);
                       // `BEGIN EXCLUSIVE` takes the lock at once and not at the first write. The
                       // transaction is never committed, so the lock lasts as long as the
                       // connection.
                       schrijver->VoerUit(QStringLiteral("BEGIN EXCLUSIVE; INSERT INTO Mappen (Naam) VALUES ('vast');"));
                       // A `shared_ptr<void>` keeps the deleter of the type it was made with, so
                       // letting go of `houder` really closes the connection.
                       houder = schrijver;
                       return pad;
                   },
                   false,
                   [](const QString& pad) {
                       return En().DoelDatabaseFoutRegel(Kern::DoelDatabaseFoutException::Vergrendeld(pad));
                   }}),
    [](const auto& info) { return std::string(info.param.naam); });

// No path is chosen here: the verdict comes from the check the wizard makes as it is built. That
// check ran before the English texts were set, yet the explanation is expected in English, so it
// has to follow the texts in force.
TEST(DoelStap, DeStandaardDoelDatabaseDieNogNietBestaatWordtAangemaakt)
{
    DoelOpzet opzet;
    EXPECT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::WordtAangemaakt);
    EXPECT_TRUE(opzet.doel.doelIsGeschikt());
    EXPECT_EQ(opzet.doel.doelToelichting(), En().DoelWordtAangemaakt(QStringLiteral("/nergens/astrologie.db")));
    EXPECT_TRUE(opzet.wizard->kanVooruit());
}

TEST(DoelStap, EenGeschiktBestandNaEenOngeschiktWistDeFoutEnMaaktVooruitMogelijk)
{
    QTemporaryDir oudMap;
    QTemporaryDir goedMap;
    const QString oud = NieuweDatabase(
        oudMap, [](Kern::SqliteVerbinding& v) { v.VoerUit(QStringLiteral("PRAGMA user_version = 20;")); });
    const QString goed = NieuweDatabase(goedMap);
    DoelOpzet opzet;

    opzet.Kies(oud);
    // Asserted and not merely expected: without a recorded failure, the later test that it was
    // cleared would prove nothing.
    ASSERT_TRUE(opzet.doel.DoelFout().has_value());
    EXPECT_FALSE(opzet.wizard->vooruitCommand()->kanUitvoeren());

    opzet.Kies(goed);
    EXPECT_FALSE(opzet.doel.DoelFout().has_value());
    EXPECT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::Geschikt);
    EXPECT_TRUE(opzet.wizard->vooruitCommand()->kanUitvoeren());
}

// Two ways to change nothing: writing the path that is already there, and a file chooser that is
// cancelled. Both must leave path, explanation and plan alone, without even a change signal.
TEST(DoelStap, GelijkeTekstOfEenLegeKiezerVeranderenNiets)
{
    DoelOpzet opzet;
    QSignalSpy pad(&opzet.doel, &DoelStap::doelDatabaseChanged);
    QSignalSpy toelichting(&opzet.doel, &DoelStap::doelToelichtingChanged);
    const int herplannen = opzet.herplannen;

    opzet.doel.setProperty("doelDatabase", QStringLiteral("/nergens/astrologie.db"));
    // `std::nullopt` is what the chooser gives when the user picks no file.
    opzet.wizard->DoelDatabaseKiezer = [] { return Taak<std::optional<QString>>::Klaar(std::nullopt); };
    opzet.wizard->bladerenDoelCommand()->voerUit();
    // The command runs asynchronously, so the counts below mean something only once it is no
    // longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opzet.wizard->bladerenDoelCommand()->bezig(); }, 2000));

    EXPECT_EQ(opzet.doel.doelDatabase(), QStringLiteral("/nergens/astrologie.db"));
    EXPECT_EQ(pad.count(), 0);
    EXPECT_EQ(toelichting.count(), 0);
    EXPECT_EQ(opzet.herplannen, herplannen);
}

// The candidates are loaded on a new target only if there are loose hour angles. The first choice
// has none and loads nothing; the second has two and loads once.
TEST(DoelStap, EenNieuwDoelLaadtDeVragenstellerKandidatenAlleenBijLosseUurhoeken)
{
    DoelOpzet opzet;
    int geladen = 0;
    opzet.wizard->vragensteller()->LaadVragenstellerKandidaten = [&] { ++geladen; };

    opzet.Kies(QStringLiteral("/nergens/een.db"));
    EXPECT_EQ(geladen, 0);
    opzet.wizard->vragensteller()->AantalLosseUurhoeken = 2;
    // Has to differ from the previous path, since setting an equal one changes nothing and would
    // load nothing.
    opzet.Kies(QStringLiteral("/nergens/twee.db"));
    EXPECT_EQ(geladen, 1);
}

// Path and outcome stay the same; only the wording changes. Each explanation must announce that
// exactly once, or a page bound to it keeps the old language or is refreshed needlessly.
TEST(DoelStap, EenTaalwisselVerandertDeToelichtingen)
{
    DoelOpzet opzet;
    QSignalSpy toelichting(&opzet.doel, &DoelStap::doelToelichtingChanged);
    QSignalSpy slot(&opzet.doel, &DoelStap::quenvarisToelichtingChanged);
    const auto& fr = Kern::Taal::KiesVoor(QStringLiteral("fr"));
    opzet.wizard->ZetTeksten(fr);
    EXPECT_EQ(opzet.doel.doelToelichting(), fr.DoelWordtAangemaakt(QStringLiteral("/nergens/astrologie.db")));
    EXPECT_EQ(opzet.doel.quenvarisToelichting(), fr.QuenvarisDraaitNiet());
    EXPECT_EQ(toelichting.count(), 1);
    EXPECT_EQ(slot.count(), 1);
}

// ---- disk space ---------------------------------------------------------

struct RuimteGeval {
    const char* naam;
    // Size of the source file to write. Zero means that no file is made and the step is given an
    // empty path.
    qint64 bronBytes;
    // Free bytes on the drive of the work folder; `std::nullopt` stands for a drive the probe does
    // not know.
    std::optional<qint64> werkVrij;
    std::optional<qint64> doelVrij;
    // Makes the probe fail instead of answering, whatever the two figures above say.
    bool probeBreekt;
    // The expected shortage; its opposite is the expected `kanVooruit`.
    bool tekort;
    // The explanation expected; the target's path is "/doel/astrologie.db".
    std::function<QString()> toelichting;
};

class Ruimte : public ::testing::TestWithParam<RuimteGeval> {};

// The figures have to be in the probe before the path is chosen, because that choice starts the
// check which reads them.
TEST_P(Ruimte, BepaaltToelichtingEnTekort)
{
    const auto& geval = GetParam();
    Kern::Test::SpoorOpvanger spoor;
    QTemporaryDir map;
    QString bron;
    if (geval.bronBytes > 0) {
        bron = QDir(map.path()).filePath(QStringLiteral("bron.zodx"));
        QFile bestand(bron);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // The bytes are sure to be on disk only when `bestand` closes at the end of this block,
        // which is before the step measures the file.
        bestand.write(QByteArray(geval.bronBytes, 'x'));
    }
    DoelOpzet opzet;
    opzet.doel.BronBestand = [bron] { return bron; };
    // Keyed by the beginning of a path, so `/werk` answers for the work folder `/werk/map` and
    // `/doel` for the target.
    opzet.ruimte.PerBegin[QStringLiteral("/werk")] = geval.werkVrij;
    opzet.ruimte.PerBegin[QStringLiteral("/doel")] = geval.doelVrij;
    opzet.ruimte.Breekt = geval.probeBreekt;

    opzet.Kies(QStringLiteral("/doel/astrologie.db"));

    EXPECT_EQ(opzet.doel.BronBestandGrootte(), geval.bronBytes);
    EXPECT_EQ(opzet.doel.doelHeeftRuimteTekort(), geval.tekort);
    EXPECT_EQ(opzet.doel.doelRuimteToelichting(), geval.toelichting());
    EXPECT_EQ(opzet.wizard->kanVooruit(), !geval.tekort);
}

// Each drive needs twice the source, so 1000 bytes ask for 2000. With 1500 or 1999 free there is a
// shortage, with exactly 2000 there is none. Without a source nothing is needed, so 10 free bytes
// pass and no text is shown. Unknown drives do not block either, but a failing probe does, even
// though its 5000 would have been enough.
INSTANTIATE_TEST_SUITE_P(
    Schijven, Ruimte,
    ::testing::Values(
        RuimteGeval {"WerkschijfTeKlein", 1000, 1500, 1'000'000, false, true,
                     [] {
                         return En().SchijfruimteTekort(Kern::SchijfRol::Werkbestand, QStringLiteral("/werk/map"),
                                                        2000, 1500);
                     }},
        RuimteGeval {"DoelschijfTeKlein", 1000, 1'000'000, 1999, false, true,
                     [] {
                         // A shortage on this drive is reported with the path of the database
                         // itself, the one on the work drive with the work folder.
                         return En().SchijfruimteTekort(Kern::SchijfRol::Doeldatabase,
                                                        QStringLiteral("/doel/astrologie.db"), 2000, 1999);
                     }},
        RuimteGeval {"PreciesGenoeg", 1000, 2000, 2000, false, false,
                     [] { return En().DoelVrijeRuimte(2000, 2000); }},
        RuimteGeval {"GeenBron", 0, 10, 10, false, false, [] { return QString(); }},
        RuimteGeval {"OnbekendeSchijven", 1000, std::nullopt, std::nullopt, false, false,
                     [] { return QString(); }},
        // A probe that fails in a way nobody planned for: the space is not
        // checked, so it must not pass.
        RuimteGeval {"ProbeBreekt", 1000, 5000, 5000, true, true,
                     [] { return En().RuimteControleMislukt(QStringLiteral("Ongeldig pad: /werk/map (Parameter 'pad')")); }}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(DoelStap, EenOnleesbaarBronbestandTeltAlsNul)
{
    DoelOpzet opzet;
    opzet.doel.BronBestand = [] { return QStringLiteral("/bestaat/niet.zodx"); };
    EXPECT_EQ(opzet.doel.BronBestandGrootte(), 0);
    // The temporary folder exists, so this covers a path that is found but is not a file, next to
    // the missing one above.
    opzet.doel.BronBestand = [] { return QDir::tempPath(); };
    EXPECT_EQ(opzet.doel.BronBestandGrootte(), 0) << "a folder has no size";
}

// ---- the main program ---------------------------------------------------

struct SlotGeval {
    const char* naam;
    Kern::SlotUitkomst uitkomst;
};

class Slot : public ::testing::TestWithParam<SlotGeval> {};

// Runs the same command as the page's button with a probe that gives a fixed outcome. Only
// `Verkregen` opens the way forward; an outcome that could not be determined counts as running.
TEST_P(Slot, ElkeUitkomstBepaaltToelichtingEnVooruit)
{
    const auto& geval = GetParam();
    DoelOpzet opzet;
    opzet.doel.Probe = [&] { return geval.uitkomst; };

    opzet.wizard->controleerOfQuenvarisDraaitCommand()->voerUit();
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    const bool verkregen = geval.uitkomst == Kern::SlotUitkomst::Verkregen;
    EXPECT_EQ(opzet.doel.quenvarisDraait(), !verkregen);
    EXPECT_EQ(opzet.wizard->kanVooruit(), verkregen);
    // `NietNagegaan` has a sentence of its own that takes a detail. The detail is empty here
    // because the probe returned the outcome and did not throw.
    const QString verwacht = verkregen ? En().QuenvarisDraaitNiet()
        : geval.uitkomst == Kern::SlotUitkomst::NietNagegaan
        ? En().SlotNietNagegaan(QString())
        : En().SlotToelichting(geval.uitkomst, QStringLiteral("Quenvaris"));
    EXPECT_EQ(opzet.doel.quenvarisToelichting(), verwacht);
}

INSTANTIATE_TEST_SUITE_P(Uitkomsten, Slot,
                         ::testing::Values(SlotGeval {"Verkregen", Kern::SlotUitkomst::Verkregen},
                                           SlotGeval {"Draait", Kern::SlotUitkomst::QuenvarisDraait},
                                           SlotGeval {"ProcesGevonden", Kern::SlotUitkomst::QuenvarisProcesGevonden},
                                           SlotGeval {"NietNagegaan", Kern::SlotUitkomst::NietNagegaan}),
                         [](const auto& info) { return std::string(info.param.naam); });

// A probe that throws is treated as if the main program were running, so forward stays shut. The
// message of the exception ends up as the detail of the explanation.
TEST(DoelStap, EenFalendeProbeHoudtVooruitDicht)
{
    Kern::Test::SpoorOpvanger spoor;
    DoelOpzet opzet;
    opzet.doel.Probe = []() -> Kern::SlotUitkomst { throw std::runtime_error("geen proceslijst"); };

    opzet.wizard->controleerOfQuenvarisDraaitCommand()->voerUit();
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    EXPECT_TRUE(opzet.doel.quenvarisDraait());
    EXPECT_FALSE(opzet.wizard->kanVooruit());
    EXPECT_EQ(opzet.doel.quenvarisToelichting(), En().SlotNietNagegaan(QStringLiteral("geen proceslijst")));
}

// The real guard, on a single-instance name of this test's own.
class EchtSlot : public ::testing::Test {
protected:
    // A fresh suffix for each test keeps runs side by side from taking each other's name. It comes
    // first because the members below are built from it.
    const QString m_achtervoegsel = QUuid::createUuid().toString(QUuid::Id128);
    Kern::Test::EigenSlotNamen m_namen {m_achtervoegsel};
    // Each replacement is declared after the object it is given and is therefore destroyed before
    // it.
    Kern::IEnkeleInstantieSloten::Vervanging m_sloten {m_namen};
    Kern::Test::VasteProcessen m_geen;
    // Replaces the list of processes, so what happens to run on the test machine does not decide
    // the outcome.
    Kern::IProcesLijst::Vervanging m_processen {m_geen};

    // Has to be the very name the check takes through `m_namen`. Were they to differ, the test
    // would hold a name that the check never looks at.
    QString Naam() const { return Kern::HoofdprogrammaSlot::SlotNaam() + u'#' + m_achtervoegsel; }
};

// Checks three times: with the name free, held by another and free again. After the first and the
// last, the test takes the name itself to show that the check did not keep it.
TEST_F(EchtSlot, DeControleLaatHetSlotMeteenWeerLos)
{
    DoelOpzet opzet;
    // Without a probe the step falls back on the real guard, which is what this fixture is for.
    opzet.doel.Probe = nullptr;

    opzet.doel.ControleerOfQuenvarisDraait();
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));
    EXPECT_FALSE(opzet.doel.quenvarisDraait());
    // Had the check kept the name, the main program could not start.
    EXPECT_TRUE(Kern::EnkeleInstantieSlot::Neem(Naam()).has_value());

    {
        // The lock taken in the expectation above was a temporary and ended with its statement, so
        // the name can be taken again. This one lasts until the end of the block and plays the
        // running main program.
        auto hoofdprogramma = Kern::EnkeleInstantieSlot::Neem(Naam());
        ASSERT_TRUE(hoofdprogramma.has_value());
        opzet.doel.ControleerOfQuenvarisDraait();
        ASSERT_TRUE(WachtOpDoelControle(opzet.doel));
        EXPECT_TRUE(opzet.doel.quenvarisDraait());
        // Pins down the reason too: the name was held, as opposed to a process having been found.
        EXPECT_EQ(opzet.doel.SlotStand(), Kern::SlotUitkomst::QuenvarisDraait);
    }
    opzet.doel.ControleerOfQuenvarisDraait();
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));
    EXPECT_FALSE(opzet.doel.quenvarisDraait());
    EXPECT_TRUE(Kern::EnkeleInstantieSlot::Neem(Naam()).has_value());
}

// ---- the dry run against the target ----------------------------------------

TEST(DoelStap, EenMislukteHerplanningHoudtImporterenDicht)
{
    DoelOpzet opzet;
    // As a failed or cancelled dry run leaves it: no plan.
    opzet.wizard->analyse()->HerberekenPlanKernAsync = [&] {
        // The plan goes before the task is reported as failed, so the page has a suitable target
        // but nothing to import.
        opzet.wizard->ZetPlan(nullptr);
        return Taak<Niets>::Mislukt(std::make_exception_ptr(std::runtime_error("planner stuk")));
    };

    opzet.Kies(QStringLiteral("/nergens/ander.db"));

    // The analysis shows why: the summary names the failure.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opzet.wizard->analyse()->PlanFout().has_value(); }, 2000));
    // The target itself is still fine, which shows that it is the missing plan that keeps forward
    // shut.
    EXPECT_TRUE(opzet.doel.doelIsGeschikt());
    EXPECT_FALSE(opzet.wizard->kanVooruit());
    EXPECT_FALSE(opzet.wizard->vooruitCommand()->kanUitvoeren());
    // Called directly, past the disabled command, to show that the step itself refuses as well.
    opzet.wizard->VooruitAsync();
    // Gives the event loop a chance to carry out a step change, so that one arriving late would
    // still be noticed.
    QTest::qWait(20);
    EXPECT_EQ(opzet.wizard->Stap(), WizardStap::Doel) << "never an empty execution page";
}

// Forward is shut for as long as the planning operation lasts and opens again when it is disposed
// of, without a new check of the target.
TEST(DoelStap, TijdensHetPlannenBlijftImporterenDicht)
{
    DoelOpzet opzet;
    auto bewerking = opzet.wizard->StartBewerking(WizardBezigheid::Plannen);
    ASSERT_TRUE(bewerking);
    EXPECT_FALSE(opzet.wizard->kanVooruit());
    bewerking->Dispose();
    EXPECT_TRUE(opzet.wizard->kanVooruit());
}

// ---- failures of the page's own writes ---------------------------------------

struct NaadGeval {
    const char* naam;
    // Makes one part behind the path box fail with "naad stuk".
    std::function<void(DoelOpzet&)> breek;
};

// GoogleTest finds this overload through the argument's namespace and then names the case in its
// messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const NaadGeval& geval, std::ostream* os) { *os << geval.naam; }

class Naad : public ::testing::TestWithParam<NaadGeval> {};

// The path box writes the property on every keystroke: whatever fails behind
// it is traced and shown on the page, and nothing reaches QML.
TEST_P(Naad, EenFoutAchterHetPadVakWordtGetoondEnNietDoorgegeven)
{
    Kern::Test::SpoorOpvanger spoor;
    DoelOpzet opzet;
    // The part is broken only after the setup, so the first check of the wizard still succeeds.
    GetParam().breek(opzet);

    // Writes through the property system, as QML does, and not through `ZetDoelDatabase`.
    EXPECT_NO_THROW(opzet.doel.setProperty("doelDatabase", QStringLiteral("/nergens/ander.db")));

    // The typed path stays, even though something behind it failed.
    EXPECT_EQ(opzet.doel.doelDatabase(), QStringLiteral("/nergens/ander.db"));
    // The failure shows either on the page itself or, for a re-plan, in the summary of the
    // analysis. It may come only after the typing pause, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return opzet.doel.foutTekst().contains(QStringLiteral("naad stuk"))
                || opzet.wizard->analyse()->planSamenvatting().contains(QStringLiteral("naad stuk"));
        },
        2000))
        << opzet.doel.foutTekst().toStdString();
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("naad stuk")));
}

INSTANTIATE_TEST_SUITE_P(
    Naden, Naad,
    ::testing::Values(NaadGeval {"Herplan",
                                 [](DoelOpzet& o) {
                                     // Throws before there is a task at all, unlike the failed
                                     // task of the earlier test, so the call itself has to be
                                     // guarded.
                                     o.wizard->analyse()->HerberekenPlanKernAsync = []() -> Taak<Niets> {
                                         throw std::runtime_error("naad stuk");
                                     };
                                 }},
                      NaadGeval {"Controle",
                                 [](DoelOpzet& o) {
                                     o.doel.ControleerDoel = [] { throw std::runtime_error("naad stuk"); };
                                 }},
                      NaadGeval {"Bronbestand",
                                 [](DoelOpzet& o) {
                                     o.doel.BronBestand = []() -> QString { throw std::runtime_error("naad stuk"); };
                                 }},
                      NaadGeval {"Kandidaten",
                                 [](DoelOpzet& o) {
                                     // With no loose hour angles the candidates would not be
                                     // loaded and the failure below would never occur.
                                     o.wizard->vragensteller()->AantalLosseUurhoeken = 1;
                                     o.wizard->vragensteller()->LaadVragenstellerKandidaten = [] {
                                         throw std::runtime_error("naad stuk");
                                     };
                                 }}),
    [](const auto& info) { return std::string(info.param.naam); });

// Loading the candidates and checking the target both follow from a new path. A failure in the
// first must not leave the verdict of the previous path standing, so both results are expected
// side by side.
TEST(DoelStap, EenFoutVanDeKandidatenSlaatDeControleVanHetDoelNietOver)
{
    Kern::Test::SpoorOpvanger spoor;
    QTemporaryDir map;
    const QString oud = NieuweDatabase(
        map, [](Kern::SqliteVerbinding& v) { v.VoerUit(QStringLiteral("PRAGMA user_version = 20;")); });
    DoelOpzet opzet;
    opzet.wizard->vragensteller()->AantalLosseUurhoeken = 1;
    opzet.wizard->vragensteller()->LaadVragenstellerKandidaten = [] { throw std::runtime_error("zoeken stuk"); };

    opzet.doel.setProperty("doelDatabase", oud);
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    EXPECT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::Ongeschikt);
    EXPECT_EQ(opzet.doel.foutTekst(), QStringLiteral("zoeken stuk"));
    // A new path starts afresh: the old failure goes.
    opzet.wizard->vragensteller()->LaadVragenstellerKandidaten = [] {};
    opzet.doel.setProperty("doelDatabase", QStringLiteral("/nergens/weer.db"));
    // Read without waiting: the old failure is already gone when the write returns, before the new
    // path has been checked.
    EXPECT_EQ(opzet.doel.foutTekst(), QString());
}

// ---- checking again ----------------------------------------------------------

// Entering the page with a probe that fails still checks the target: what the
// page shows is never left from an earlier path.
TEST(DoelStap, EenFalendeProbeBijBinnenkomstControleertHetDoelToch)
{
    Kern::Test::SpoorOpvanger spoor;
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    DoelOpzet opzet;
    opzet.Kies(pad);
    // Confirms the starting point: the file is absent, so the later verdict can only come from a
    // second check.
    ASSERT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::WordtAangemaakt);
    // Meanwhile a database of another version appears there.
    {
        DoelDatabaseBouwer bouwer;
        bouwer.VoerUit(QStringLiteral("PRAGMA user_version = 20;"));
        bouwer.Sluit();
        ASSERT_TRUE(QFile::copy(bouwer.Pad(), pad));
    }
    opzet.doel.Probe = []() -> Kern::SlotUitkomst { throw std::runtime_error("geen proceslijst"); };
    // Steps back so that `VooruitAsync` enters the target page anew, which is what starts the
    // checks.
    opzet.wizard->ZetStap(WizardStap::Analyse);
    const int herplannen = opzet.herplannen;

    const auto taak = opzet.wizard->VooruitAsync();
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 2000));
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    ASSERT_EQ(opzet.wizard->Stap(), WizardStap::Doel);
    EXPECT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::Ongeschikt);
    // The path did not change, but entering the page still plans once more against what is there
    // now.
    EXPECT_EQ(opzet.herplannen, herplannen + 1);
    EXPECT_TRUE(opzet.doel.quenvarisDraait());
    // The failure of the probe is shown next to the verdict on the target and does not replace it.
    EXPECT_EQ(opzet.doel.foutTekst(), QStringLiteral("geen proceslijst"));
}

// "Check again" checks all the page showed: space that was freed counts at once.
TEST(DoelStap, OpnieuwControlerenZietVrijgekomenRuimte)
{
    QTemporaryDir map;
    const QString bron = QDir(map.path()).filePath(QStringLiteral("bron.zodx"));
    {
        QFile bestand(bron);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(QByteArray(1000, 'x'));
    }
    DoelOpzet opzet;
    opzet.doel.BronBestand = [bron] { return bron; };
    opzet.ruimte.PerBegin[QStringLiteral("/werk")] = 1'000'000;
    // One byte short of the 2000 that a source of 1000 bytes needs; the work drive has plenty, so
    // only the target's drive can block.
    opzet.ruimte.PerBegin[QStringLiteral("/doel")] = 1999;
    opzet.Kies(QStringLiteral("/doel/astrologie.db"));
    ASSERT_TRUE(opzet.doel.doelHeeftRuimteTekort());
    const int herplannen = opzet.herplannen;

    opzet.ruimte.PerBegin[QStringLiteral("/doel")] = 1'000'000;
    // The path stays the same, so the new figure is seen only because this command checks the
    // drives again as well.
    opzet.wizard->controleerOfQuenvarisDraaitCommand()->voerUit();
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    EXPECT_FALSE(opzet.doel.doelHeeftRuimteTekort());
    EXPECT_EQ(opzet.doel.doelRuimteToelichting(), En().DoelVrijeRuimte(1'000'000, 2000));
    EXPECT_TRUE(opzet.wizard->kanVooruit());
    EXPECT_EQ(opzet.herplannen, herplannen + 1) << "the figures of the write are worked out again";
}

// ---- the checks run off the UI thread -------------------------------------------

using namespace std::chrono_literals;

// A target that another program holds locked, past any busy timeout.
struct VergrendeldDoel {
    // The order of the members matters: the path is made in the folder and the connection opens
    // the path. In reverse order the connection closes, and with it the lock, before the folder is
    // removed.
    QTemporaryDir map;
    const QString pad = NieuweDatabase(map);
    Kern::SqliteVerbinding houder {pad};

    VergrendeldDoel() { houder.VoerUit(QStringLiteral("BEGIN EXCLUSIVE; INSERT INTO Mappen (Naam) VALUES ('vast');")); }
};

// Typing a path key by key: the window answers throughout, the page says it
// is checking, and only the path typed last is checked, once typing pauses.
TEST(DoelStapStilstand, TypenVanEenPadHoudtHetVensterNietVast)
{
    // Ten times the 50 ms a stall may last below, so a wait on the UI thread could not go
    // unnoticed.
    const Kern::DoelVerbinding::WachttijdVervanging wachttijd(500);
    Kern::Test::SpoorOpvanger spoor;
    VergrendeldDoel vast;
    DoelOpzet opzet;
    const int herplannen = opzet.herplannen;
    // Typing starts after the folder and its slash, so only the file name is typed key by key.
    const QString begin = QFileInfo(vast.pad).path() + QLatin1Char('/');
    Kern::Test::StilstandPeiler peiler;

    peiler.Begin();
    // The name `astrologie.db` has 13 characters, which gives 14 writes from the bare folder up to
    // the full path. The 20 ms between them has to stay below the step's typing pause, or a
    // half-typed path would be checked and planned against.
    for (qsizetype lengte = begin.size(); lengte <= vast.pad.size(); ++lengte) {
        opzet.doel.setProperty("doelDatabase", vast.pad.left(lengte));
        QTest::qWait(20);
        EXPECT_TRUE(opzet.doel.property("doelWordtGecontroleerd").toBool());
        EXPECT_EQ(opzet.doel.property("doelControleTekst").toString(), En().DoelWordtGecontroleerd());
        EXPECT_FALSE(opzet.wizard->kanVooruit());
    }
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    // The longest time the event loop stood still, measured from `Begin`, which is called after
    // the setup so that the setup does not count.
    EXPECT_LT(peiler.Langste(), 50ms);
    EXPECT_EQ(opzet.herplannen, herplannen + 1) << "only the path typed last is checked";
    EXPECT_EQ(opzet.doel.doelToelichting(),
              En().DoelDatabaseFoutRegel(Kern::DoelDatabaseFoutException::Vergrendeld(vast.pad)));
    EXPECT_EQ(opzet.doel.property("doelControleTekst").toString(), QString());
    EXPECT_FALSE(opzet.wizard->kanVooruit());
}

// A locked target waits for the busy timeout on a worker, not on the UI thread.
TEST(DoelStapStilstand, EenVergrendeldDoelHoudtHetVensterNietVast)
{
    const Kern::DoelVerbinding::WachttijdVervanging wachttijd(500);
    Kern::Test::SpoorOpvanger spoor;
    VergrendeldDoel vast;
    DoelOpzet opzet;
    Kern::Test::StilstandPeiler peiler;

    peiler.Begin();
    opzet.doel.ZetDoelDatabase(vast.pad);
    // Already true when the setter returns, while the worker is still waiting for the lock.
    EXPECT_TRUE(opzet.doel.property("doelWordtGecontroleerd").toBool());
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));

    EXPECT_LT(peiler.Langste(), 50ms);
    EXPECT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::Ongeschikt);
    EXPECT_FALSE(opzet.doel.doelIsGeschikt());
}

// The check of a path replaced meanwhile comes back late and changes nothing.
TEST(DoelStapStilstand, DeUitkomstVanEenOuderPadVervalt)
{
    const Kern::DoelVerbinding::WachttijdVervanging wachttijd(500);
    Kern::Test::SpoorOpvanger spoor;
    VergrendeldDoel vast;
    QTemporaryDir goedMap;
    const QString goed = NieuweDatabase(goedMap);
    DoelOpzet opzet;
    const int herplannen = opzet.herplannen;
    QSignalSpy toelichting(&opzet.doel, &DoelStap::doelToelichtingChanged);

    // Two choices in a row: the check of the locked path is still waiting when the second path
    // takes its place.
    opzet.doel.ZetDoelDatabase(vast.pad);
    opzet.doel.ZetDoelDatabase(goed);
    // Waits for the check of the current path only; the older one may still be running, which is
    // why the thread pool is emptied below.
    ASSERT_TRUE(WachtOpDoelControle(opzet.doel));
    ASSERT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::Geschikt);
    // The locked path's check ends after the busy timeout.
    QThreadPool::globalInstance()->waitForDone();
    // The late outcome has to come back through the event loop. Without this wait the expectations
    // could pass before it had arrived.
    QTest::qWait(20);

    EXPECT_EQ(opzet.doel.DoelToestand(), DoelStap::Toestand::Geschikt);
    EXPECT_EQ(opzet.doel.doelToelichting(), En().DoelGeschikt());
    // One signal and one re-plan for two choices: the replaced path contributes neither.
    EXPECT_EQ(toelichting.count(), 1);
    EXPECT_EQ(opzet.herplannen, herplannen + 1);
    EXPECT_TRUE(opzet.wizard->kanVooruit());
}

} // namespace

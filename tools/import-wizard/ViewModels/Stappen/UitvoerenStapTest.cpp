// The execution step: what comes back from the executor becomes the page's
// report, and the report is saved as a file.
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/DoelControle.h"
#include "testhulp/WizardVoorTests.h"

#include "basis/Fouten.h"
#include "exchange/UitwisselLezer.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/ImportOpties.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/TestData.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/PlannerHulp.h"
#include "testsupport/Referentiebestand.h"
#include "testsupport/SpoorOpvanger.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace Wizard;

namespace {

// The texts are returned by reference and not copied. DeAanvraagDraagtDoelBackupmapEnToken
// compares their address, so two calls with the same code have to yield the same object.
const Kern::IImportTeksten& Taal(const char* code)
{
    return Kern::Taal::KiesVoor(QString::fromLatin1(code));
}

// The fixed clock time handed to the step as Nu. It shows up in expected values, for example 15
// December 2026 at 14:05 becomes 20261215-1405 in the suggested file name, so changing it also
// changes the reference files.
const QDateTime Start(QDate(2026, 12, 15), QTime(14, 5));

// The number goes into the name as well as the fourth field, so notices made with different
// numbers can be told apart. The 1500-notice test uses this to recognise notice 1499 as the last
// line of the file.
Kern::Melding Notitie(int i)
{
    return Kern::Melding {Kern::MeldingSoort::OngeldigeCoordinaat, QStringLiteral("Persoon %1").arg(i),
                          QStringLiteral("91.5"), i, std::nullopt};
}

// A wizard on the target step with a plan, fixed clock and time-zone answer,
// ready to run the executor it is given.
struct UitvoerOpzet {
    // Declared before stap because members are initialised in declaration order, and stap is a
    // reference into this wizard.
    std::unique_ptr<WizardViewModel> wizard = Wizard::Test::MaakWizard();
    UitvoerenStap& stap = *wizard->uitvoeren();
    // Points into the plan's store without owning it. It is valid as long as the plan from the
    // constructor lives, so a test that sets another plan must not add notices through it
    // afterwards.
    Kern::GeheugenPlanOpslag* opslag = nullptr;

    explicit UitvoerOpzet(const char* taal = "en")
    {
        wizard->ZetTeksten(Taal(taal));
        stap.Nu = [] { return Start; };
        stap.TzdbIngebouwd = [] { return false; };
        wizard->doel()->BronBestand = [] { return QStringLiteral("/bron/personen.zodx"); };
        // The content goes in before the plan, because the plan below is built on what Inhoud()
        // returns.
        wizard->ZetInhoud(std::make_shared<Wizard::Test::NepInhoud>(std::make_shared<Wizard::Test::Opruiming>()));
        auto plan = Wizard::Test::NepPlan(wizard->Inhoud(), 3);
        // The cast is unchecked and relies on NepPlan using the in-memory store. It has to happen
        // before the move below, which leaves the local plan pointer empty. The plan object itself
        // stays where it is, so the address remains good.
        opslag = static_cast<Kern::GeheugenPlanOpslag*>(&plan->Opslag());
        wizard->ZetPlan(std::move(plan));
        // The target step plans again on arrival; the test's plan stands.
        wizard->analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
        // Comes last, because arriving on the target step would otherwise replan with the real
        // function and replace the plan set above.
        wizard->ZetStap(WizardStap::Doel);
    }

    // Forward from the target step, and wait for the report.
    void VoerUit(WizardViewModel::UitvoerderFunctie uitvoerder)
    {
        // The method returns void because the ASSERT macros need that. A failed ASSERT leaves this
        // method but not the calling test, which then goes on with its own checks.
        wizard->Uitvoerder = std::move(uitvoerder);
        // The target's checks run on a worker; Import waits for them.
        ASSERT_TRUE(Wizard::Test::WachtOpDoelControle(*wizard->doel()));
        // Asked only after the target's checks have finished, since their result helps decide
        // whether forward is open.
        ASSERT_TRUE(wizard->vooruitCommand()->kanUitvoeren());
        wizard->vooruitCommand()->voerUit();
        // Waiting runs the event loop, so the step can finish its work on this thread. Both
        // conditions are needed: the import may have ended while the wizard is still busy with
        // what follows, such as gathering the notices.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stap.isVoltooid() && !wizard->isWerkBezig(); }, 20000));
    }

    // Splits on CR LF, so a bare LF would stay inside a line. The tests use fixed positions: index
    // 5 is the result line and index 6 the integrity line when there is one.
    QStringList Regels() const { return stap.rapport().split(QStringLiteral("\r\n")); }
};

// The path must stay equal to BackupPad further down, which the expected explanations are built
// from.
Kern::BackupResultaat Backup()
{
    Kern::BackupResultaat backup;
    backup.Pad = QStringLiteral("/doel/backups/astrologie-20261215.db");
    return backup;
}

// Leaves the written counts, the backup, the integrity answer and the full disk's role at their
// defaults. A test sets just the parts its case depends on.
Kern::ImportVerslag Verslag(Kern::ImportUitkomst uitkomst, const QString& toelichting = QStringLiteral("toelichting"))
{
    Kern::ImportVerslag verslag;
    verslag.Uitkomst = uitkomst;
    verslag.Toelichting = toelichting;
    return verslag;
}

// Takes folders, persons, charts, while ImportVoltooid takes persons, charts, folders. So
// Geschreven(1, 2, 3) belongs with ImportVoltooid(2, 3, 1, ...). Three different numbers make a
// mix-up visible.
Kern::SchrijfResultaat Geschreven(qint32 mappen, qint32 personen, qint32 horoscopen)
{
    Kern::SchrijfResultaat geschreven;
    geschreven.Mappen = mappen;
    geschreven.Personen = personen;
    geschreven.Horoscopen = horoscopen;
    return geschreven;
}

// ---- every outcome ---------------------------------------------------------

struct UitkomstGeval {
    // Becomes the last part of the test's name, so it has to be unique in the table and hold only
    // letters, digits or underscores.
    const char* naam;
    // A function and not a value, so the report is built while the test runs. It is called twice,
    // once by the executor and once for the expected result line, and must give the same outcome
    // both times.
    std::function<Kern::ImportVerslag()> verslag;
    // The explanation lines the page shows.
    std::function<QString()> uitleg;
    // Whether the step counts the run as a success. This is not the same as the outcome Voltooid:
    // an import that was written but failed the integrity check expects false.
    bool geslaagd;
};

class Uitkomst : public ::testing::TestWithParam<UitkomstGeval> {};

// Runs one row of the table through the whole step with a fake executor that returns the row's
// report at once. It then checks the page's text, the success flag and the navigation.
TEST_P(Uitkomst, ToontZijnUitleg)
{
    const auto& geval = GetParam();
    UitvoerOpzet opzet;
    opzet.VoerUit([&](const ImportUitvoerAanvraag&) { return geval.verslag(); });

    // The explanation is followed by a line end, or ends the report.
    const QString rapport = opzet.stap.rapport() + QStringLiteral("\r\n");
    const QString verwacht = geval.uitleg();
    // The explanation has to follow a blank line and stand on lines of its own. Its inner line
    // ends are converted first: "twee\nregels" is looked for as "twee\r\nregels".
    EXPECT_TRUE(rapport.contains(QStringLiteral("\r\n\r\n") + QString(verwacht).replace(u'\n', QStringLiteral("\r\n"))
                                 + QStringLiteral("\r\n")))
        << rapport.toStdString();
    // Finds an LF whose preceding character is not a CR, which would be left behind if a
    // multi-line explanation were copied into the report unconverted.
    EXPECT_FALSE(rapport.contains(QRegularExpression(QStringLiteral("[^\r]\n")))) << "every line ends in CR LF";
    // The label is padded to nine characters, the width of "Integrity", so that the colons in the
    // header line up.
    EXPECT_EQ(opzet.Regels().at(5),
              QStringLiteral("Result   : ") + Taal("en").UitkomstNaam(geval.verslag().Uitkomst));
    EXPECT_EQ(opzet.stap.isGeslaagd(), geval.geslaagd);
    EXPECT_TRUE(opzet.stap.isVoltooid());
    // Whatever the outcome, a finished import can only be left by going forward. Going back to the
    // target step is closed, even after a failure.
    EXPECT_TRUE(opzet.wizard->kanVooruit());
    EXPECT_FALSE(opzet.wizard->kanTerug());
}

const Kern::IImportTeksten& En()
{
    return Taal("en");
}

// A refused guard names on the result line what refused it: a check that
// failed, or another import, must not read as a running main program.
TEST(UitvoerenStapSlot, DeUitkomstRegelNoemtWatHetSlotWeigerde)
{
    for (const auto slot : {Kern::SlotUitkomst::QuenvarisDraait, Kern::SlotUitkomst::AndereImport,
                            Kern::SlotUitkomst::NietNagegaan}) {
        // Adds the guard's numeric value to a failure message, since the three rounds share the
        // same checks.
        SCOPED_TRACE(static_cast<int>(slot));
        UitvoerOpzet opzet;
        opzet.VoerUit([&](const ImportUitvoerAanvraag&) {
            // The outcome is the same in all three rounds, so a difference on the result line can
            // come only from Slot.
            auto v = Verslag(Kern::ImportUitkomst::QuenvarisDraait);
            v.Slot = slot;
            return v;
        });
        EXPECT_EQ(opzet.Regels().at(5), QStringLiteral("Result   : ") + En().UitkomstSlotNaam(slot));
    }
    // Spelled out in full because the check in the loop takes both sides from the same texts and
    // would not notice a wrong wording.
    EXPECT_EQ(En().UitkomstSlotNaam(Kern::SlotUitkomst::NietNagegaan),
              QStringLiteral("Could not check whether Quenvaris is running"));
}

const QString BackupPad = QStringLiteral("/doel/backups/astrologie-20261215.db");

// One row per case, with the report the executor returns, the explanation expected on the page and
// the success flag. Most rows expect the executor's own explanation back. The rows with counts, a
// cancel, a full disk or damage expect a text the step composes from the report's fields, and
// there "toelichting" is not what is looked for.
INSTANTIATE_TEST_SUITE_P(
    Uitkomsten, Uitkomst,
    ::testing::Values(
        UitkomstGeval {"VoltooidNieuw",
                       [] {
                           auto v = Verslag(Kern::ImportUitkomst::Voltooid);
                           // The presence of written counts selects the summary text. The row
                           // VoltooidZonderSchrijven has the same outcome without counts and falls
                           // back to the executor's explanation.
                           v.Geschreven = Geschreven(1, 2, 3);
                           return v;
                       },
                       [] { return En().ImportVoltooid(2, 3, 1, std::nullopt); }, true},
        UitkomstGeval {"VoltooidMetBackup",
                       [] {
                           auto v = Verslag(Kern::ImportUitkomst::Voltooid);
                           v.Geschreven = Geschreven(1, 2, 3);
                           // Differs from the row above only in the backup, whose path must then
                           // be named in the summary.
                           v.Backup = Backup();
                           return v;
                       },
                       [] { return En().ImportVoltooid(2, 3, 1, BackupPad); }, true},
        UitkomstGeval {"VoltooidZonderSchrijven", [] { return Verslag(Kern::ImportUitkomst::Voltooid); },
                       [] { return QStringLiteral("toelichting"); }, true},
        UitkomstGeval {"QuenvarisDraait", [] { return Verslag(Kern::ImportUitkomst::QuenvarisDraait); },
                       [] { return QStringLiteral("toelichting"); }, false},
        UitkomstGeval {"DoelNietGeschikt", [] { return Verslag(Kern::ImportUitkomst::DoelNietGeschikt); },
                       [] { return QStringLiteral("toelichting"); }, false},
        UitkomstGeval {"AanmakenMislukt", [] { return Verslag(Kern::ImportUitkomst::AanmakenMislukt); },
                       [] { return QStringLiteral("toelichting"); }, false},
        UitkomstGeval {"BackupMislukt", [] { return Verslag(Kern::ImportUitkomst::BackupMislukt); },
                       [] { return QStringLiteral("toelichting"); }, false},
        UitkomstGeval {"SchrijvenMislukt",
                       [] { return Verslag(Kern::ImportUitkomst::SchrijvenMislukt, QStringLiteral("twee\nregels")); },
                       [] { return QStringLiteral("twee\nregels"); }, false},
        UitkomstGeval {"Geannuleerd",
                       [] {
                           auto v = Verslag(Kern::ImportUitkomst::Geannuleerd);
                           // A cancel after the backup was made still has to tell the user where
                           // that backup is.
                           v.Backup = Backup();
                           return v;
                       },
                       [] { return En().ImportGeannuleerd(BackupPad); }, false},
        UitkomstGeval {"OnvoldoendeSchijfruimte",
                       [] { return Verslag(Kern::ImportUitkomst::OnvoldoendeSchijfruimte); },
                       [] { return QStringLiteral("toelichting"); }, false},
        UitkomstGeval {"SchijfVolWerkbestand",
                       [] {
                           auto v = Verslag(Kern::ImportUitkomst::SchijfVol);
                           // The role of the full disk decides the text. The next row leaves it
                           // out and expects the text for the target database.
                           v.VolleSchijf = Kern::SchijfRol::Werkbestand;
                           return v;
                       },
                       [] { return En().SchijfVolTijdensSchrijven(std::nullopt, Kern::SchijfRol::Werkbestand); },
                       false},
        UitkomstGeval {"SchijfVolZonderRol", [] { return Verslag(Kern::ImportUitkomst::SchijfVol); },
                       [] { return En().SchijfVolTijdensSchrijven(std::nullopt, Kern::SchijfRol::Doeldatabase); },
                       false},
        // Written, and then the integrity check found damage: no success.
        UitkomstGeval {"IntegriteitNietInOrde",
                       [] {
                           auto v = Verslag(Kern::ImportUitkomst::Voltooid);
                           v.Geschreven = Geschreven(1, 2, 3);
                           v.Backup = Backup();
                           // More than one line, to show that the answer is split into separate
                           // findings and not shown as one string.
                           v.Integriteit = QStringLiteral("row 3 missing from index\npage 7 is never used");
                           return v;
                       },
                       [] {
                           // The damage comes first and the summary of what was written follows
                           // it, joined by an LF that the test turns into CR LF.
                           return En().IntegriteitNietInOrde({QStringLiteral("row 3 missing from index"),
                                                            QStringLiteral("page 7 is never used")},
                                                           BackupPad)
                               + u'\n' + En().ImportVoltooid(2, 3, 1, BackupPad);
                       },
                       false}),
    [](const auto& info) { return std::string(info.param.naam); });

// The header has room for one finding: of the two lines in the answer only the first appears
// there, directly below the result line.
TEST(UitvoerenStap, EenMislukteIntegriteitscontroleStaatInDeKop)
{
    UitvoerOpzet opzet;
    opzet.VoerUit([](const ImportUitvoerAanvraag&) {
        auto v = Verslag(Kern::ImportUitkomst::Voltooid);
        v.Geschreven = Geschreven(1, 2, 3);
        v.Integriteit = QStringLiteral("row 3 missing from index\npage 7 is never used");
        return v;
    });
    EXPECT_EQ(opzet.Regels().at(6), QStringLiteral("Integrity: row 3 missing from index"));
    EXPECT_FALSE(opzet.stap.isGeslaagd());
}

TEST(UitvoerenStap, EenOntsnapteAnnuleringWordtEenGeannuleerdVerslag)
{
    UitvoerOpzet opzet;
    // The return type is written out because a body that only throws would otherwise make the
    // lambda return void, which does not fit the executor's signature.
    opzet.VoerUit([](const ImportUitvoerAanvraag&) -> Kern::ImportVerslag { throw Kern::GeannuleerdFout(); });
    ASSERT_TRUE(opzet.stap.Verslag().has_value());
    EXPECT_EQ(opzet.stap.Verslag()->Uitkomst, Kern::ImportUitkomst::Geannuleerd);
    // The exception carries no report, so the step makes one itself and cannot know of a backup.
    EXPECT_FALSE(opzet.stap.Verslag()->Backup.has_value());
    EXPECT_TRUE(opzet.stap.rapport().contains(En().ImportGeannuleerd(std::nullopt)));
    EXPECT_FALSE(opzet.stap.isGeslaagd());
}

// An exception other than a cancel leaves no report to lay out. The page then shows two lines in
// all, without title or header: the general text, then the exception's type without its namespace
// and its message.
TEST(UitvoerenStap, EenOnverwachteFoutToontTypeEnBericht)
{
    Kern::Test::SpoorOpvanger spoor;
    UitvoerOpzet opzet;
    opzet.VoerUit([](const ImportUitvoerAanvraag&) -> Kern::ImportVerslag {
        throw Kern::OngeldigeBewerkingFout(QStringLiteral("database is locked"));
    });
    EXPECT_EQ(opzet.stap.rapport(),
              En().OnverwachteFout() + QStringLiteral("\r\nOngeldigeBewerkingFout: database is locked"));
    EXPECT_TRUE(opzet.stap.UitvoerFout() != nullptr);
    EXPECT_FALSE(opzet.stap.isGeslaagd());
    // A failed run still counts as ended, so the user is not held on this step.
    EXPECT_TRUE(opzet.wizard->kanVooruit());
}

TEST(UitvoerenStap, DeAanvraagDraagtDoelBackupmapEnToken)
{
    UitvoerOpzet opzet;
    opzet.wizard->doel()->ZetDoelDatabase(QStringLiteral("/nergens/doel/astrologie.db"));
    std::optional<ImportUitvoerAanvraag> gekregen;
    bool annuleerbaar = false;
    opzet.VoerUit([&](const ImportUitvoerAanvraag& aanvraag) {
        // Copies the request so that its fields can be checked after the executor has returned.
        gekregen = aanvraag;
        // Asked while the operation is running, because it concerns the token that belongs to this
        // run.
        annuleerbaar = aanvraag.Ct.KanWordenGeannuleerd();
        return Verslag(Kern::ImportUitkomst::Voltooid);
    });
    ASSERT_TRUE(gekregen);
    EXPECT_EQ(gekregen->Plan, opzet.wizard->Plan());
    EXPECT_EQ(gekregen->DoelDatabase, QStringLiteral("/nergens/doel/astrologie.db"));
    // Derived from the target's folder: /nergens/doel/astrologie.db gives /nergens/doel/backups.
    // Neither path has to exist, since the fake executor writes nothing.
    EXPECT_EQ(gekregen->BackupMap, QStringLiteral("/nergens/doel/backups"));
    EXPECT_EQ(gekregen->Teksten, &En());
    EXPECT_TRUE(annuleerbaar) << "the operation's own token";
    EXPECT_TRUE(gekregen->Voortgang != nullptr);
}

// A name without a folder must give the relative path "backups", without a leading slash that
// would point at the root of the disk.
TEST(UitvoerenStap, EenKaleBestandsnaamKrijgtBackupsInDeHuidigeMap)
{
    EXPECT_EQ(ImportUitvoerAanvraag::BackupMapVoor(QStringLiteral("astrologie.db")), QStringLiteral("backups"));
    EXPECT_EQ(ImportUitvoerAanvraag::BackupMapVoor(QStringLiteral("/a/b/astrologie.db")), QStringLiteral("/a/b/backups"));
}

TEST(UitvoerenStap, ZonderPlanGebeurtErNiets)
{
    UitvoerOpzet opzet;
    opzet.wizard->ZetPlan(nullptr);
    bool gestart = false;
    opzet.wizard->Uitvoerder = [&](const ImportUitvoerAanvraag&) {
        gestart = true;
        return Verslag(Kern::ImportUitkomst::Voltooid);
    };
    // Called directly, because the subject is the step's own check for a missing plan and not
    // whether the forward command is enabled.
    opzet.stap.VoerUitAsync();
    // There is no end to wait for when nothing starts. The short wait lets the event loop run a
    // start that was wrongly queued, so that it would be noticed.
    QTest::qWait(20);
    EXPECT_FALSE(gestart);
    EXPECT_EQ(opzet.wizard->Bezigheid(), WizardBezigheid::Geen);
}

TEST(UitvoerenStap, AnnulerenTijdensHetSchrijvenGeeftEenGeannuleerdVerslag)
{
    UitvoerOpzet opzet;
    // Shared between the executor and this thread, hence atomic. The shared pointer keeps it alive
    // for whichever of the two lets go last.
    auto gestart = std::make_shared<std::atomic<bool>>(false);
    opzet.wizard->Uitvoerder = [gestart](const ImportUitvoerAanvraag& aanvraag) {
        // Reported before the flag is set. The test still waits for the wizard's Voortgang()
        // separately, as the flag says nothing about whether the progress has arrived there.
        aanvraag.Voortgang->Meld({Kern::ImportFase::Schrijven, Kern::VoortgangEenheid::Personen, 10, 100});
        *gestart = true;
        // Holds the import open until the cancel below reaches the token. This works only because
        // the executor runs off the test's thread, which has to stay free to press cancel.
        while (!aanvraag.Ct.IsAangevraagd())
            QThread::msleep(1);
        return Verslag(Kern::ImportUitkomst::Geannuleerd, QStringLiteral("geannuleerd"));
    };
    opzet.wizard->vooruitCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gestart->load() && opzet.wizard->Voortgang().has_value(); }, 5000));
    EXPECT_TRUE(opzet.wizard->isBezig());
    // The busy text is the phase, a space and the counts, here 10 of 100 persons.
    EXPECT_EQ(opzet.wizard->bezigTekst(), En().BezigSchrijven() + u' ' + En().VoortgangPersonen(10, 100));
    EXPECT_TRUE(opzet.wizard->isWerkBezig()) << "a close waits for the write";

    opzet.wizard->annuleerCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opzet.stap.isVoltooid() && !opzet.wizard->isWerkBezig(); }, 5000));
    EXPECT_EQ(opzet.stap.Verslag()->Uitkomst, Kern::ImportUitkomst::Geannuleerd);
    // The page shows the step's own cancel text and not the "geannuleerd" that the executor gave
    // as explanation.
    EXPECT_TRUE(opzet.stap.rapport().contains(En().ImportGeannuleerd(std::nullopt)));
}

// ---- notices ---------------------------------------------------------------

TEST(UitvoerenStap, DuizendVijfhonderdMeldingenOpHetSchermEnAllemaalInHetBestand)
{
    // The notices come from three sources that have to be joined: 400 + 600 + 500 = 1500. Their
    // numbers run on from one source to the next, 0 to 399, 400 to 999 and 1000 to 1499, so the
    // last line also tells whether the order was kept.
    UitvoerOpzet opzet;
    // 400 from the dry run, 600 the writer kept, 500 it moved to the plan store.
    for (int i = 0; i < 400; ++i)
        opzet.opslag->VoegMelding(Kern::PlanStroom::Persoon, Notitie(i), -1);
    // Stored before the run, although a real writer would add these while writing. The fake
    // executor only reports their number.
    for (int i = 1000; i < 1500; ++i)
        opzet.opslag->VoegMelding(Kern::PlanStroom::Schrijf, Notitie(i), -1);
    opzet.VoerUit([](const ImportUitvoerAanvraag&) {
        auto v = Verslag(Kern::ImportUitkomst::Voltooid);
        v.Geschreven = Geschreven(0, 3, 3);
        std::vector<Kern::Melding> eerste;
        for (int i = 400; i < 1000; ++i)
            eerste.push_back(Notitie(i));
        v.Geschreven->Meldingen = eerste;
        // Must match the number of notices put in the Schrijf stream above, as it stands for the
        // part that is not in Meldingen.
        v.Geschreven->MeldingenInOverloop = 500;
        return v;
    });

    // The total is not cut off. The page needs it for the heading and for the line that says 1000
    // of 1500 are shown.
    EXPECT_EQ(opzet.stap.RapportMeldingenTotaal(), 1500);
    const QStringList regels = opzet.Regels();
    // A notice line is recognised by two spaces and an opening bracket. The page stops at 1000 of
    // them and ends with the cut-off line.
    EXPECT_EQ(regels.filter(QStringLiteral("  [")).size(), 1000);
    EXPECT_EQ(regels.last(), En().RapportMeldingenAfgekapt(1000, 1500));
    EXPECT_TRUE(regels.contains(En().RapportWaarschuwingen(1500)));

    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("rapport.txt"));
    // Stands in for the host's file chooser and answers at once with a fixed path.
    opzet.wizard->RapportBestandKiezer = [pad](const QString&) {
        return Taak<std::optional<QString>>::Klaar(pad);
    };
    opzet.wizard->rapportOpslaanCommand()->voerUit();
    // The command stays busy until the save has ended, so the file can be read after this.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opzet.wizard->rapportOpslaanCommand()->bezig(); }, 5000));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QString inhoud = QString::fromUtf8(bestand.readAll());
    const QStringList bestandsRegels = inhoud.split(QStringLiteral("\r\n"));
    // The file is written from all the notices and not from the page's text, so it has 500 lines
    // more and no cut-off line.
    EXPECT_EQ(bestandsRegels.filter(QStringLiteral("  [")).size(), 1500);
    EXPECT_FALSE(inhoud.contains(En().RapportMeldingenAfgekapt(1000, 1500)));
    EXPECT_EQ(bestandsRegels.last(), QStringLiteral("  [") + En().MeldingSoortNaam(Kern::MeldingSoort::OngeldigeCoordinaat)
                                         + QStringLiteral("] ") + En().MeldingRegel(Notitie(1499)));
    EXPECT_FALSE(inhoud.endsWith(QStringLiteral("\n")));
}

// A content whose orphaned charts cannot be read: gathering the notices fails.
class KapotteInhoud final : public Kern::Test::LijstInhoud {
public:
    Kern::Reeks<Kern::BronHoroscoop> HoroscopenZonderPersoon() const override
    {
        // A standard exception and not one of Kern's own, so the step has to cope with more than
        // the errors it knows.
        throw std::runtime_error("werkbestand weg");
    }
};

TEST(UitvoerenStap, EenMislukteMeldingenverzamelingGeeftTochHetVerslag)
{
    Kern::Test::SpoorOpvanger spoor;
    UitvoerOpzet opzet;
    // Replaces the content and then the plan from the constructor, in that order, because the new
    // plan must be built on the failing content.
    opzet.wizard->ZetInhoud(std::make_shared<KapotteInhoud>());
    opzet.wizard->ZetPlan(Wizard::Test::NepPlan(opzet.wizard->Inhoud(), 3));
    opzet.VoerUit([](const ImportUitvoerAanvraag&) {
        auto v = Verslag(Kern::ImportUitkomst::Voltooid);
        v.Geschreven = Geschreven(1, 2, 3);
        return v;
    });
    // The import itself succeeded, so failing to collect the notices may cost only the notices.
    // The summary stays, and the heading is left out instead of claiming 0 warnings.
    EXPECT_EQ(opzet.stap.RapportMeldingenTotaal(), 0);
    EXPECT_TRUE(opzet.stap.rapport().contains(En().ImportVoltooid(2, 3, 1, std::nullopt)));
    EXPECT_FALSE(opzet.stap.rapport().contains(En().RapportWaarschuwingen(0)));
}

// ---- language ---------------------------------------------------------------

TEST(UitvoerenStap, EenTaalwisselTekentHetRapportOpnieuw)
{
    UitvoerOpzet opzet;
    opzet.opslag->VoegMelding(Kern::PlanStroom::Persoon, Notitie(1), -1);
    opzet.VoerUit([](const ImportUitvoerAanvraag&) {
        auto v = Verslag(Kern::ImportUitkomst::Voltooid);
        v.Geschreven = Geschreven(1, 2, 3);
        return v;
    });
    // Attached after the run, so it counts just the signals caused by the language switch.
    QSignalSpy rapport(&opzet.stap, &UitvoerenStap::rapportChanged);
    const auto& fr = Taal("fr");
    opzet.wizard->ZetTeksten(fr);
    // One switch must redraw the report once, not once for each part that changes.
    EXPECT_EQ(rapport.count(), 1);
    // The title keeps the import's start time. The summary and the notices below also come back in
    // French, which requires keeping the data they are made from and not the finished English
    // text.
    EXPECT_TRUE(opzet.stap.rapport().startsWith(fr.RapportTitel(Start)));
    EXPECT_TRUE(opzet.stap.rapport().contains(fr.ImportVoltooid(2, 3, 1, std::nullopt)));
    EXPECT_TRUE(opzet.stap.rapport().contains(fr.MeldingRegel(Notitie(1))));
}

// ---- saving -----------------------------------------------------------------

// A report with every block, saved in one language, compared byte for byte
// with its reference file.
void SlaVastRapportOp(const char* taal)
{
    UitvoerOpzet opzet(taal);
    opzet.wizard->doel()->ZetDoelDatabase(QStringLiteral("/doel/astrologie.db"));
    // Overrides the answer from UitvoerOpzet, so that the report also has its remark on the
    // built-in time-zone data.
    opzet.stap.TzdbIngebouwd = [] { return true; };
    opzet.opslag->VoegMelding(Kern::PlanStroom::Persoon, Notitie(1), -1);
    // Has no name and no value, unlike Notitie(1), so the reference file also covers a notice with
    // just a number.
    opzet.opslag->VoegMelding(Kern::PlanStroom::Persoon,
                              Kern::Melding {Kern::MeldingSoort::SpookrecordOvergeslagen, std::nullopt, std::nullopt,
                                             7, std::nullopt},
                              -1);
    opzet.VoerUit([](const ImportUitvoerAanvraag&) {
        auto v = Verslag(Kern::ImportUitkomst::Voltooid);
        v.Geschreven = Geschreven(2, 40, 57);
        v.Backup = Backup();
        // "ok" is the answer of a healthy database. Other integrity answers in these tests are
        // treated as damage.
        v.Integriteit = QStringLiteral("ok");
        return v;
    });
    QString voorgesteld;
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("rapport.txt"));
    // Keeps the suggested name for the check below. Capturing by reference is fine because the
    // test waits for the save before these locals go.
    opzet.wizard->RapportBestandKiezer = [&](const QString& naam) {
        voorgesteld = naam;
        return Taak<std::optional<QString>>::Klaar(pad);
    };
    opzet.wizard->rapportOpslaanCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opzet.wizard->rapportOpslaanCommand()->bezig(); }, 5000));
    // Comes from the step's clock: 2026-12-15 14:05 gives 20261215-1405.
    EXPECT_EQ(voorgesteld, QStringLiteral("rizivuzida-import-20261215-1405.txt"));
    EXPECT_FALSE(opzet.stap.heeftRapportOpslaanFout());
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    // The file is UTF-8 without a byte order mark.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bytes), opzet.stap.rapport()) << "without a cut-off, file and page agree";
    // Compares the raw bytes, so line ends and encoding count too. The language code picks the
    // file, for example rapport-en.txt for "en".
    Kern::Test::VergelijkMetReferentie(
        QStringLiteral("ViewModels/Stappen/testdata/rapport-%1.txt").arg(QString::fromLatin1(taal)), bytes);
}

TEST(UitvoerenStap, HetOpgeslagenRapportInHetEngels)
{
    SlaVastRapportOp("en");
}

TEST(UitvoerenStap, HetOpgeslagenRapportInHetFrans)
{
    SlaVastRapportOp("fr");
}

TEST(UitvoerenStap, EenMislukteOpslagToontZijnBericht)
{
    Kern::Test::SpoorOpvanger spoor;
    UitvoerOpzet opzet;
    opzet.VoerUit([](const ImportUitvoerAanvraag&) { return Verslag(Kern::ImportUitkomst::Voltooid); });
    opzet.wizard->RapportBestandKiezer = [](const QString&) {
        // The folder does not exist, so the file cannot be created there.
        return Taak<std::optional<QString>>::Klaar(QStringLiteral("/bestaat/niet/map/rapport.txt"));
    };
    QSignalSpy fout(&opzet.stap, &UitvoerenStap::heeftRapportOpslaanFoutChanged);
    opzet.wizard->rapportOpslaanCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opzet.wizard->rapportOpslaanCommand()->bezig(); }, 5000));
    EXPECT_TRUE(opzet.stap.heeftRapportOpslaanFout());
    // The text is made with an empty detail to get its fixed opening. What follows it is the
    // system's message, which differs per platform and is not compared.
    EXPECT_TRUE(opzet.stap.rapportOpslaanFoutTekst().startsWith(En().RapportOpslaanMislukt(QString())));
    // Going from no error to an error is one change. Clearing an error that was not there must not
    // signal.
    EXPECT_EQ(fout.count(), 1);
    // A failed save must also release the wizard, or it would stay busy.
    EXPECT_EQ(opzet.wizard->Bezigheid(), WizardBezigheid::Geen);
}

// There is no ImportVerslag after an exception, yet saving must still work. The file then holds
// the same two lines as the page.
TEST(UitvoerenStap, NaEenOnverwachteFoutBevatHetBestandPreciesHetRapport)
{
    Kern::Test::SpoorOpvanger spoor;
    UitvoerOpzet opzet;
    opzet.VoerUit([](const ImportUitvoerAanvraag&) -> Kern::ImportVerslag {
        throw Kern::InOutFout(QStringLiteral("schijf weg"));
    });
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("rapport.txt"));
    opzet.wizard->RapportBestandKiezer = [pad](const QString&) { return Taak<std::optional<QString>>::Klaar(pad); };
    opzet.wizard->rapportOpslaanCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opzet.wizard->rapportOpslaanCommand()->bezig(); }, 5000));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(bestand.readAll()), En().OnverwachteFout() + QStringLiteral("\r\nInOutFout: schijf weg"));
}

TEST(UitvoerenStap, ZonderKiezerOfZonderKeuzeWordtNietsOpgeslagen)
{
    UitvoerOpzet opzet;
    opzet.VoerUit([](const ImportUitvoerAanvraag&) { return Verslag(Kern::ImportUitkomst::Voltooid); });
    // No chooser has been set yet, so nothing can be asked and the command has to end quietly.
    opzet.wizard->rapportOpslaanCommand()->voerUit();
    QTest::qWait(10);
    int gevraagd = 0;
    opzet.wizard->RapportBestandKiezer = [&](const QString&) {
        ++gevraagd;
        // An empty answer means the user closed the chooser without picking a path. That is not an
        // error and leaves no message.
        return Taak<std::optional<QString>>::Klaar(std::nullopt);
    };
    opzet.wizard->rapportOpslaanCommand()->voerUit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opzet.wizard->rapportOpslaanCommand()->bezig(); }, 5000));
    EXPECT_EQ(gevraagd, 1);
    EXPECT_FALSE(opzet.stap.heeftRapportOpslaanFout());
    EXPECT_EQ(opzet.wizard->Bezigheid(), WizardBezigheid::Geen);
}

// ---- real imports ----------------------------------------------------------------

struct EchteImport {
    // The executor's guard on a name of this test's own, so that test programs
    // running at the same time never keep each other out.
    Kern::Test::EigenSlotNamen namen {QUuid::createUuid().toString(QUuid::Id128)};
    // Refers to namen, so it is declared after it and is destroyed before it. The same holds for
    // processen and geen below.
    Kern::IEnkeleInstantieSloten::Vervanging sloten {namen};
    Kern::Test::VasteProcessen geen;
    // Puts a fixed process list in place of the real one, so that programs running on the machine
    // do not decide the result.
    Kern::IProcesLijst::Vervanging processen {geen};
    QTemporaryDir werk;
    // Declared last and so destroyed first, while the replacements and the work folder it may
    // still use exist.
    std::unique_ptr<WizardViewModel> wizard = Wizard::Test::MaakWizard();

    // The source: the exchange example file, or that many generated persons.
    EchteImport(const QString& doel, std::optional<int> personen = std::nullopt)
    {
        wizard->ZetTeksten(En());
        wizard->uitvoeren()->Nu = [] { return Start; };
        wizard->uitvoeren()->TzdbIngebouwd = [] { return false; };
        std::shared_ptr<Kern::IBronInhoud> inhoud;
        if (personen) {
            auto lijst = std::make_shared<Kern::Test::LijstInhoud>();
            lijst->PersonenLijst = Kern::Test::GegenereerdePersonen(*personen);
            inhoud = lijst;
        } else {
            const QString bron = Kern::Test::KernBron(QStringLiteral("exchange/testdata/uitwissel-voorbeeld.zodx"));
            const Kern::UitwisselLezer lezer {nullptr, {}, {}, {}, {}, {}, {}, werk.path()};
            inhoud = lezer.Lees(bron, nullptr, {});
            // Set only for the example file, whose name the report has to show. Generated persons
            // have no source file.
            wizard->doel()->BronBestand = [bron] { return bron; };
        }
        wizard->ZetInhoud(inhoud);
        // The target step plans again when its target changes; the plan made
        // below stands.
        wizard->analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
        wizard->doel()->ZetDoelDatabase(doel);
        // EXPECT and not ASSERT, because a constructor cannot use the returning macros. The wait
        // makes sure the checks for the new target have ended before its folders are read.
        EXPECT_TRUE(Wizard::Test::WachtOpDoelControle(*wizard->doel()));
        std::vector<Kern::BestaandeMap> bestaande;
        // A new target has no file yet, so the list stays empty. For an existing one the planner
        // needs the folders already in it.
        if (QFileInfo::exists(doel))
            bestaande = Kern::DatabaseSchrijver({}, doel).LeesBestaandeMappen();
        auto planner = Kern::Test::VastePlanner();
        // Keeps the plan's files in the temporary folder, which is removed with this object.
        planner->PlanbestandRoot = werk.path();
        wizard->ZetPlan(planner->Droogloop(inhoud.get(), bestaande, Kern::ImportOpties {},
                                           Kern::DatumTijd(2026, 12, 15), nullptr, {}));
        wizard->ZetStap(WizardStap::Doel);
        // Makes those who listen ask again whether forward is open, now that the plan and the step
        // are both in place.
        Q_EMIT wizard->kanVooruitChanged();
    }

    void VoerUit()
    {
        // When the command is closed, the target's own explanation is printed as the reason.
        ASSERT_TRUE(wizard->vooruitCommand()->kanUitvoeren()) << wizard->doel()->doelToelichting().toStdString();
        wizard->vooruitCommand()->voerUit();
        // Waits longer than the fake runs do, because a real database is written here.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return wizard->uitvoeren()->isVoltooid() && !wizard->isWerkBezig(); }, 60000));
    }
};

TEST(UitvoerenStapEcht, EenNieuwDoelKrijgtGeenBackupblok)
{
    QTemporaryDir map;
    const QString doel = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    EchteImport import(doel);
    import.VoerUit();
    const auto& stap = *import.wizard->uitvoeren();
    ASSERT_TRUE(stap.Verslag().has_value()) << stap.rapport().toStdString();
    EXPECT_TRUE(stap.isGeslaagd()) << stap.rapport().toStdString();
    const auto& geschreven = *stap.Verslag()->Geschreven;
    EXPECT_GT(geschreven.Personen, 0);
    EXPECT_TRUE(stap.rapport().contains(QStringLiteral("uitwissel-voorbeeld.zodx")));
    // The expected counts come from the report itself, so the example file may grow without
    // breaking this test.
    EXPECT_TRUE(stap.rapport().contains(
        En().ImportVoltooid(geschreven.Personen, geschreven.Horoscopen, geschreven.Mappen, std::nullopt)));
    EXPECT_FALSE(stap.rapport().contains(En().RapportBackup()));
}

TEST(UitvoerenStapEcht, EenBestaandDoelKrijgtZijnBackup)
{
    Kern::Test::DoelDatabaseBouwer bouwer;
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
    // Closed before the import starts, so the builder no longer holds the database open during the
    // backup and the write.
    bouwer.Sluit();
    EchteImport import(bouwer.Pad());
    import.VoerUit();
    const auto& stap = *import.wizard->uitvoeren();
    ASSERT_TRUE(stap.Verslag().has_value()) << stap.rapport().toStdString();
    ASSERT_TRUE(stap.Verslag()->Backup.has_value()) << stap.rapport().toStdString();
    const QString backup = stap.Verslag()->Backup->Pad;
    EXPECT_TRUE(QFileInfo::exists(backup));
    // The backup lands in a "backups" folder next to the target, the same rule that BackupMapVoor
    // follows.
    EXPECT_TRUE(backup.startsWith(QDir(bouwer.Map()).filePath(QStringLiteral("backups"))));
    const QStringList regels = stap.rapport().split(QStringLiteral("\r\n"));
    const auto blok = regels.indexOf(En().RapportBackup());
    // indexOf gives -1 when the heading is absent, and stopping here keeps the look-ups below
    // within range. The path and its explanation follow the heading directly, both indented by two
    // spaces.
    ASSERT_GT(blok, 0);
    EXPECT_EQ(regels.at(blok + 1), QStringLiteral("  ") + backup);
    EXPECT_EQ(regels.at(blok + 2), QStringLiteral("  ") + En().RapportBackupUitleg());
    const auto& geschreven = *stap.Verslag()->Geschreven;
    EXPECT_TRUE(stap.rapport().contains(
        En().ImportVoltooid(geschreven.Personen, geschreven.Horoscopen, geschreven.Mappen, backup)));
}

} // namespace

namespace {

// A real import large enough to be watched: the busy text names both phases
// with person counts, and a cancel during the write ends in a cancelled report.
TEST(UitvoerenStapEcht, ToontDeFasenMetAantallenEnLaatZichAnnuleren)
{
    QTemporaryDir map;
    const QString doel = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    // Large enough for both phases to last through several progress reports. With few persons the
    // write could be over before the cancel arrives.
    EchteImport import(doel, 100000);
    auto& wizard = *import.wizard;
    QStringList teksten;
    // Connected before the cancelling handler below. Qt calls handlers in the order of connection,
    // so a text is recorded before the cancel it may trigger.
    QObject::connect(&wizard, &WizardViewModel::bezigTekstChanged, [&] { teksten.append(wizard.bezigTekst()); });
    const QString schrijven = En().BezigSchrijven() + u' ';
    const QString toekennen = En().BezigToekennen() + u' ';
    QObject::connect(&wizard, &WizardViewModel::bezigTekstChanged, [&] {
        // Cancel once the write has reported some progress of its own.
        const auto& voortgang = wizard.Voortgang();
        // Waiting for more than 0 persons done ensures that a text with real write counts was
        // shown first. Cancelling during the assignment phase would leave the write unseen.
        if (voortgang && voortgang->Fase == Kern::ImportFase::Schrijven && voortgang->Gedaan > 0)
            wizard.annuleerCommand()->voerUit();
    });
    import.VoerUit();

    EXPECT_FALSE(teksten.filter(toekennen).isEmpty()) << teksten.join(u'|').toStdString();
    EXPECT_FALSE(teksten.filter(schrijven).isEmpty()) << teksten.join(u'|').toStdString();
    // Accepts digits with thousands separators and does not fix the numbers, because how far the
    // write gets before the cancel varies from run to run.
    const QRegularExpression metAantallen(QStringLiteral("^Writing… [\\d,]+ of [\\d,]+ people$"));
    EXPECT_FALSE(teksten.filter(metAantallen).isEmpty()) << teksten.join(u'|').toStdString();
    ASSERT_TRUE(wizard.uitvoeren()->Verslag().has_value());
    EXPECT_EQ(wizard.uitvoeren()->Verslag()->Uitkomst, Kern::ImportUitkomst::Geannuleerd)
        << wizard.uitvoeren()->rapport().toStdString();
    EXPECT_FALSE(wizard.uitvoeren()->isGeslaagd());
}

} // namespace

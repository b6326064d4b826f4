/*
 * Checks which folders the export may read and how a PIN or the master password opens them, using
 * HoofdViewModel on a prepared database. A check can be made directly or as a task: the task works
 * on a pool thread and delivers its outcome through the UI thread's event loop, so those tests
 * must keep that loop running. Unlocks last until a reload. Several tests hold an exclusive SQLite
 * lock through the builder to show where the UI thread may wait and where it may not. The tests at
 * the end build their own scene: no database, unreadable protection tables, and ids beyond 32
 * bits.
 */
#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "model/SelectiePlan.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/SpoorOpvanger.h"
#include "testsupport/StilstandPeiler.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::MasterControleStatus;
using Kern::PincodeControleStatus;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// The shared scene (protected folders, a master password "geheim", persons
// without a folder), with a person right in the protected folder and a
// protected subfolder below it.
class Toegang : public ::testing::Test {
protected:
    // Diep gets its id first, since the PIN hash is made from the folder id together with the PIN.
    // It lies below Beveiligd with a PIN of its own, so opening the parent must not open it.
    void SetUp() override
    {
        v = bouwer.VulMetVoorbeelden();
        Bea = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bea"), QStringLiteral("Beveiligd"), v.Beveiligd);
        Diep = bouwer.VoegMapToe(QStringLiteral("Diep"), v.Beveiligd);
        bouwer.ZetPincode(Diep, DoelDatabaseBouwer::PincodeHashHuidig(Diep, QStringLiteral("5678")));
        bouwer.Sluit();
        hoofd = MaakHoofd(bouwer.Pad());
        hoofd->GekozenFormaatSleutel = [] { return std::optional<QString>(QStringLiteral("aaf")); };
    }

    DoelDatabaseBouwer bouwer;
    // Holds the ids of the sample folders, which the tests use to look up rows.
    DoelDatabaseBouwer::Voorbeelden v;
    qint32 Bea = 0, Diep = 0;
    std::unique_ptr<HoofdViewModel> hoofd;
};

TEST_F(Toegang, DeJuistePincodeOpentDeMapZijnSubmappenEnZijnPersonen)
{
    auto* map = Map(*hoofd, v.Beveiligd);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isToegankelijk());
    // Bea is in this folder, but a blocked folder counts nobody.
    EXPECT_EQ(map->aantalTekst(), QStringLiteral("(0)"));
    EXPECT_TRUE(SubmapIds(*map).empty()) << "a blocked folder shows no subfolders, unprotected ones neither";
    // The row keeps this open state while it is blocked; after the right PIN the persons appear
    // without a second click.
    map->setIsUitgeklapt(true);
    EXPECT_EQ(map->personen()->aantal(), 0) << "a blocked folder loads no persons";

    const auto resultaat = hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234"));
    EXPECT_EQ(resultaat.Status, PincodeControleStatus::Juist);
    EXPECT_TRUE(map->isToegankelijk());
    EXPECT_EQ(map->aantalTekst(), QStringLiteral("(1)"));
    ASSERT_EQ(map->personen()->aantal(), 1) << "it was open, so its persons are loaded";
    EXPECT_NE(Persoon(*map, Bea), nullptr);
    // Compares vectors, so the order of the subfolders matters as well as which ones are shown.
    EXPECT_EQ(SubmapIds(*map), (std::vector<qint32> {v.OnderBeveiligd, Diep}));
    EXPECT_TRUE(Map(*hoofd, v.OnderBeveiligd)->isToegankelijk());
    EXPECT_FALSE(Map(*hoofd, Diep)->isToegankelijk()) << "protected itself";
    EXPECT_TRUE(hoofd->OntgrendeldeMappen().contains(v.Beveiligd));
    // The access data must agree with the rows: the unprotected subfolder is no longer listed as
    // unreadable.
    EXPECT_FALSE(hoofd->Toegankelijkheid().OntoegankelijkeMapIds().contains(v.OnderBeveiligd));

    Herlaad(*hoofd);
    EXPECT_TRUE(hoofd->OntgrendeldeMappen().isEmpty());
    // The row is looked up again after the reload instead of using the earlier pointer.
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk()) << "a reload forgets every unlock";
}

TEST_F(Toegang, VerkeerdePincodesTellenTotDeVergrendeling)
{
    EXPECT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("0000")).Status, PincodeControleStatus::Onjuist);
    // An empty PIN counts as a failed try too: "0000", the empty one and "9999" make the three
    // that lock the folder.
    EXPECT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QString()).Status, PincodeControleStatus::Onjuist);
    const auto derde = hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("9999"));
    EXPECT_EQ(derde.Status, PincodeControleStatus::Onjuist);
    ASSERT_TRUE(derde.VergrendeldTot.has_value()) << "the third failure locks";
    // The stored protection is read again here, to show that the count and the end time follow the
    // tries without a reload.
    const auto rij = hoofd->ZoekBeveiligingsMap(v.Beveiligd);
    ASSERT_TRUE(rij.has_value());
    EXPECT_EQ(rij->PincodeMislukt, 3) << "what the dialog reads is current";
    EXPECT_EQ(rij->PincodeVergrendeldTot, derde.VergrendeldTot);

    // This is the right PIN, yet during the lock it is refused. The answer repeats the same end
    // time, so trying again does not lengthen the lock.
    const auto vergrendeld = hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234"));
    EXPECT_EQ(vergrendeld.Status, PincodeControleStatus::Vergrendeld);
    EXPECT_EQ(vergrendeld.VergrendeldTot, derde.VergrendeldTot);
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
}

TEST_F(Toegang, HetMasterwachtwoordOpentAlleenDeGevraagdeMap)
{
    EXPECT_TRUE(hoofd->heeftMasterwachtwoord());
    EXPECT_EQ(hoofd->ProbeerMasterwachtwoord(v.Beveiligd, QStringLiteral("fout")).Status,
              MasterControleStatus::Onjuist);
    // A wrong master password must leave the folder as it was.
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    EXPECT_EQ(hoofd->ProbeerMasterwachtwoord(v.Beveiligd, QStringLiteral("geheim")).Status,
              MasterControleStatus::Juist);
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    // The password would fit this folder too, but only the folder asked for opens. Diep stays shut
    // as well, although its parent is now open.
    EXPECT_FALSE(Map(*hoofd, v.Oud)->isToegankelijk());
    EXPECT_FALSE(Map(*hoofd, Diep)->isToegankelijk());
}

TEST_F(Toegang, EenOntgrendelingTerwijlErGezochtWordtZoektOpnieuw)
{
    int zoektochten = 0;
    // Pretends that there is text in the search box; the next line replaces the search itself by a
    // counter.
    hoofd->ZoekTekstIsLeeg = [] { return false; };
    hoofd->VoerZoektochtUit = [&zoektochten] { ++zoektochten; };
    hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234"));
    // Exactly one: the results must be refreshed after the unlock, but not twice.
    EXPECT_EQ(zoektochten, 1);
}

TEST_F(Toegang, DeDialoogKrijgtHetAntwoordPasAlsDeBoomHetToont)
{
    // The context object of the continuations, standing in for the dialog that asked.
    QObject dialoog;
    bool toegankelijkBijAntwoord = false;
    bool klaar = false;
    auto taak = hoofd->ProbeerMapPincodeAsync(v.Beveiligd, QStringLiteral("1234"));
    taak.Dan(&dialoog, [&](const Wizard::Taak<Kern::PincodeControleResultaat>& t) {
        EXPECT_EQ(t.Neem().Status, PincodeControleStatus::Juist);
        // Reads the row inside the continuation, because the order is the point: a look after the
        // wait would also succeed if the tree were updated later than the answer.
        toegankelijkBijAntwoord = Map(*hoofd, v.Beveiligd)->isToegankelijk();
        klaar = true;
    });
    // qWaitFor runs the event loop while it waits, which lets the outcome arrive, and gives up
    // after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, 10000));
    EXPECT_TRUE(toegankelijkBijAntwoord);

    // Only klaar needs a reset; the second continuation overwrites toegankelijkBijAntwoord before
    // it sets klaar again.
    klaar = false;
    auto master = hoofd->ProbeerMasterwachtwoordAsync(v.Oud, QStringLiteral("geheim"));
    master.Dan(&dialoog, [&](const Wizard::Taak<Kern::MasterControleResultaat>& t) {
        EXPECT_EQ(t.Neem().Status, MasterControleStatus::Juist);
        toegankelijkBijAntwoord = Map(*hoofd, v.Oud)->isToegankelijk();
        klaar = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, 10000));
    EXPECT_TRUE(toegankelijkBijAntwoord);
}

// The check waits for a lock that only the UI thread can release: handing the
// outcome over by blocking would never end.
TEST_F(Toegang, DeUiDraadBlijftVrijTerwijlDeControleWacht)
{
    // While this transaction is open, no other connection can write to the database, and outside
    // WAL mode none can read it either.
    bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
    // The timer fires on this thread and only if its event loop runs. If the UI thread blocked on
    // the check, the COMMIT would never come.
    QTimer::singleShot(300, [this] { bouwer.VoerUit(QStringLiteral("COMMIT")); });
    QObject dialoog;
    bool klaar = false;
    auto taak = hoofd->ProbeerMapPincodeAsync(v.Beveiligd, QStringLiteral("1234"));
    taak.Dan(&dialoog, [&](const Wizard::Taak<Kern::PincodeControleResultaat>& t) {
        EXPECT_EQ(t.Neem().Status, PincodeControleStatus::Juist);
        klaar = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, 10000));
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    // The builder was used again after the Sluit in SetUp, so it is closed once more.
    bouwer.Sluit();
}

// Another program takes the database between the check and the tree showing
// its outcome: the protection the outcome needs was read with the check, so
// the UI thread does not wait out the busy timeout for it.
TEST_F(Toegang, EenBezetteDatabaseNaDeControleHoudtDeUiDraadNietVast)
{
    struct Geval {
        const char* naam;
        qint32 map;
        // Starts the check; the dialog's continuation sets klaar.
        std::function<void(QObject& dialoog, bool& klaar)> start;
    };
    // The cases use different folders, so the second still starts with a blocked one after the
    // first has opened its own.
    const Geval gevallen[] = {
        {"PIN", v.Beveiligd,
         [this](QObject& dialoog, bool& klaar) {
             hoofd->ProbeerMapPincodeAsync(v.Beveiligd, QStringLiteral("1234"))
                 .Dan(&dialoog, [&klaar](const Wizard::Taak<Kern::PincodeControleResultaat>& t) {
                     EXPECT_EQ(t.Neem().Status, PincodeControleStatus::Juist);
                     klaar = true;
                 });
         }},
        {"master password", v.Oud,
         [this](QObject& dialoog, bool& klaar) {
             hoofd->ProbeerMasterwachtwoordAsync(v.Oud, QStringLiteral("geheim"))
                 .Dan(&dialoog, [&klaar](const Wizard::Taak<Kern::MasterControleResultaat>& t) {
                     EXPECT_EQ(t.Neem().Status, MasterControleStatus::Juist);
                     klaar = true;
                 });
         }},
    };
    // The dialog and klaar are made anew for each case; the continuation holds a reference to
    // klaar, so the wait must end before the loop body does.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        QObject dialoog;
        bool klaar = false;
        geval.start(dialoog, klaar);
        // The worker is done; its outcome waits for the UI thread's event loop.
        QThreadPool::globalInstance()->waitForDone();
        // Taken only now, so the lock cannot hinder the check itself, just a database read made
        // while the outcome is being shown.
        bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
        Kern::Test::StilstandPeiler peiler;
        peiler.Begin();
        const bool gedaan = QTest::qWaitFor([&] { return klaar; }, 10000);
        // Read before the COMMIT, so the figure covers the delivery of the outcome and not the
        // release of the lock.
        const auto langste = peiler.Langste();
        peiler.Stop();
        // Released before the assertions, because a failing ASSERT_TRUE leaves the function at
        // once and would skip it.
        bouwer.VoerUit(QStringLiteral("COMMIT"));
        ASSERT_TRUE(gedaan);
        // A read that waited for the lock on the UI thread would show up here as one long
        // standstill.
        EXPECT_LT(langste, std::chrono::milliseconds(1000));
        // Guards against passing by failing quickly: a read that gave up at once would be fast
        // too, but would leave the access check failed.
        EXPECT_FALSE(hoofd->ToegangscontroleMislukt());
        EXPECT_TRUE(Map(*hoofd, geval.map)->isToegankelijk());
    }
    bouwer.Sluit();
}

TEST_F(Toegang, EenOntgrendelingVanVoorEenHerlaadOpentNietsMeer)
{
    QObject dialoog;
    bool klaar = false;
    auto taak = hoofd->ProbeerMapPincodeAsync(v.Beveiligd, QStringLiteral("1234"));
    taak.Dan(&dialoog, [&](const Wizard::Taak<Kern::PincodeControleResultaat>& t) {
        // The dialog still hears that the PIN was right.
        EXPECT_EQ(t.Neem().Status, PincodeControleStatus::Juist);
        klaar = true;
    });
    // The outcome reaches the UI thread only after this reload.
    Herlaad(*hoofd);
    ASSERT_TRUE(QTest::qWaitFor([&] { return klaar; }, 10000));
    // The PIN was right, but it belongs to the state before the reload, so neither the list of
    // unlocked folders nor the new row may change.
    EXPECT_TRUE(hoofd->OntgrendeldeMappen().isEmpty());
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
}

TEST_F(Toegang, DeSubmappenLijstBlijftGeldigBijOntgrendelen)
{
    auto* map = Map(*hoofd, v.Beveiligd);
    // Attached while the list is still empty, so it watches the insertion of the subfolders during
    // the unlock.
    QAbstractItemModelTester tester(map->submappen(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Ticked while blocked, when no subfolder rows are shown yet; they must pick up the inherited
    // tick and lock when they appear.
    map->setIsGeselecteerd(true);
    hoofd->setEenSelectieGekozen(true);
    hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234"));
    // OnderBeveiligd and Diep: a subfolder with its own PIN is listed too, even though it stays
    // shut.
    EXPECT_EQ(map->submappen()->aantal(), 2);
    auto* onder = Map(*hoofd, v.OnderBeveiligd);
    EXPECT_TRUE(onder->isVergrendeld()) << "ticked through the folder ticked while it was blocked";
    EXPECT_TRUE(onder->isGeselecteerd());
    // Rows that appear late must have their texts as well, not just those present at the start.
    EXPECT_EQ(onder->vergrendeldLabel(), Engels().MapVergrendeldLabel());
}

TEST(ToegangZonderDatabase, BeideControlesGevenStatusDrieZonderIetsAanTeRaken)
{
    // Declared before hoofd, so the directory is removed only after the view model is gone.
    QTemporaryDir map;
    const auto hoofd = MaakHoofd(map.filePath(QStringLiteral("astrologie.db")));
    // The whole result is compared: besides the status, the end time of a lock must be empty.
    EXPECT_EQ(hoofd->ProbeerMapPincode(1, QStringLiteral("1234")),
              (Kern::PincodeControleResultaat {PincodeControleStatus::GeenPincodeIngesteld, std::nullopt}));
    EXPECT_EQ(hoofd->ProbeerMasterwachtwoord(1, QStringLiteral("geheim")),
              (Kern::MasterControleResultaat {MasterControleStatus::GeenMasterIngesteld, std::nullopt}));
    EXPECT_TRUE(hoofd->OntgrendeldeMappen().isEmpty());
    auto taak = hoofd->ProbeerMapPincodeAsync(1, QStringLiteral("1234"));
    // Without a database there is nothing to check, so the task is finished on return and needs no
    // event loop.
    ASSERT_TRUE(taak.IsKlaar());
    EXPECT_EQ(taak.Neem().Status, PincodeControleStatus::GeenPincodeIngesteld);
    // Opening a missing file with SQLite normally creates it, so this shows that the checks left
    // the path alone.
    EXPECT_FALSE(QFileInfo::exists(map.filePath(QStringLiteral("astrologie.db"))));
}

TEST(ToegangOnleesbaar, OnleesbareBeveiligingstabellenBlokkerenAlles)
{
    DoelDatabaseBouwer bouwer;
    const auto v = bouwer.VulMetVoorbeelden();
    // Without this table it cannot be known what is protected, so the test expects everything to
    // be blocked rather than open.
    bouwer.VoerUit(QStringLiteral("DROP TABLE BeveiligingInstellingen"));
    bouwer.Sluit();
    // Must exist before MaakHoofd, since the line it has to catch is written while the database is
    // being loaded.
    Kern::Test::SpoorOpvanger spoor;
    const auto hoofd = MaakHoofd(bouwer.Pad());
    hoofd->GekozenFormaatSleutel = [] { return std::optional<QString>(QStringLiteral("aaf")); };

    EXPECT_TRUE(spoor.Bevat(QStringLiteral("[Toegang] SqliteFout"))) << spoor.Regels().join(u'\n').toStdString();
    EXPECT_TRUE(hoofd->ToegangscontroleMislukt());
    EXPECT_EQ(hoofd->databaseToestand(), Engels().ToegangscontroleMislukt());
    for (auto* rij : hoofd->AlleMapRijen())
        EXPECT_FALSE(rij->isToegankelijk()) << rij->naam().toStdString();
    EXPECT_FALSE(Map(*hoofd, v.Open)->isToegankelijk()) << "unprotected folders too";
    // No plan at all, which is different from a plan with 0 persons, and export stays off.
    EXPECT_EQ(hoofd->Selectie(), nullptr);
    EXPECT_FALSE(hoofd->kanExporteren());
}

// A protected folder whose id lies beyond 32 bits: the export source gives it a
// number of its own, and its protection must follow it there rather than land on
// the folder whose id the cut-off id happens to equal.
TEST(ToegangGroteIds, EenBeveiligdeMapBovenDe32BitsBlijftDicht)
{
    // 4294967296 + 7 = 4294967303, whose lower 32 bits are 7. Cutting it to qint32 would give the
    // id of the small folder.
    constexpr qint64 GrootId = (qint64 {1} << 32) + 7;
    DoelDatabaseBouwer bouwer;
    const auto klein = bouwer.VoegMapToe(QStringLiteral("Klein"));
    const auto groot = bouwer.VoegMapToe(QStringLiteral("Groot"));
    // The hash is made with the id from before the renumbering. That does no harm here, as the
    // test never enters the PIN and only needs the folder to be protected.
    bouwer.ZetPincode(groot, DoelDatabaseBouwer::PincodeHashHuidig(groot, QStringLiteral("1234")));
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Open"), QString(), klein);
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Geheim"), QString(), groot);
    // The small folder takes the id that the large one would be cut to.
    bouwer.VoerUit(QStringLiteral("UPDATE Mappen SET Id = %1 WHERE Id = %2").arg(GrootId).arg(groot));
    // The persons move along with their folder's id; otherwise they would point to a folder that
    // no longer exists.
    bouwer.VoerUit(QStringLiteral("UPDATE Personen SET MapId = %1 WHERE MapId = %2").arg(GrootId).arg(groot));
    bouwer.VoerUit(QStringLiteral("UPDATE Mappen SET Id = 7 WHERE Id = %1").arg(klein));
    bouwer.VoerUit(QStringLiteral("UPDATE Personen SET MapId = 7 WHERE MapId = %1").arg(klein));
    bouwer.Sluit();

    const auto hoofd = MaakHoofd(bouwer.Pad());
    hoofd->GekozenFormaatSleutel = [] { return std::optional<QString>(QStringLiteral("aaf")); };
    // Exporting everything must still leave out the persons of a blocked folder, so "Geheim" is
    // not counted.
    hoofd->setAllesExporteren(true);
    ASSERT_FALSE(hoofd->ToegangscontroleMislukt());
    ASSERT_NE(hoofd->Selectie(), nullptr);
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), 1) << "only the person of the open folder";
    ASSERT_NE(Map(*hoofd, 7), nullptr);
    EXPECT_TRUE(Map(*hoofd, 7)->isToegankelijk()) << "the open folder whose id the large one cuts to";
    // Groot is searched by name, because the source gives it a number the test does not know in
    // advance.
    for (auto* rij : hoofd->AlleMapRijen()) {
        if (rij->naam() == QStringLiteral("Groot")) {
            EXPECT_FALSE(rij->isToegankelijk());
        }
    }
}

} // namespace

/*
 * Runs whole imports through ImportUitvoerder against real SQLite files and compares the report,
 * the backup and the target's state with what each outcome promises. The fixture builds a filled
 * target and a small plan, and puts its own guard names, process list and free-space source in
 * place of the system's. Most tests follow one pattern: record the target with LeesStand, set up
 * one hindrance, call Voer, then expect either the full import or an untouched target. SlotIsVrij
 * afterwards shows that the guard was given back. Parameterised tests repeat this per language,
 * hindrance, failing person and full disk, and a last group kills a child process halfway.
 */
#include "importing/ImportUitvoerder.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "database/DoelVerbinding.h"
#include "importing/HoofdprogrammaSlot.h"
#include "planning/ImportPlanner.h"
#include "testsupport/AlleenLezen.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/HulpProces.h"
#include "testsupport/PlannerHulp.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SchrijfHulp.h"
#include "texts/Taal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

using namespace Kern;
using namespace Qt::StringLiterals;
using Kern::Test::DoelDatabaseBouwer;
using Kern::Test::EigenSlotNamen;
using Kern::Test::LeesStand;
using Kern::Test::PaginaGrens;
using Kern::Test::PlanPersoon;
using Kern::Test::Stand;
using Kern::Test::TestPlan;
using Kern::Test::VasteProcessen;
using Kern::Test::VolGeval;

namespace {

// The base for the birth moments. Plans that need distinct persons add n days to it, since persons
// who share a surname would otherwise share the birth moment too.
const Moment Geboorte(DatumTijd(1990, 5, 17, 14, 30, 0), Duur::VanUren(2));
// Handed to Voer as the import's time. The backup takes its name from it: 2026-12-15 17:45:01
// becomes astrologie_20261215_174501_VoorImport.db.
const DatumTijd Importmoment(2026, 12, 15, 17, 45, 1);

// Gives the writer a clock that stands still at 09:15:02, on another day than Importmoment, so a
// backup named after the wrong one of the two would show.
Klok VasteKlok()
{
    return [] { return Moment::VanUtc(DatumTijd(2026, 3, 1, 9, 15, 2)); };
}

// Free space as the test says, counting how often it was asked.
class VasteRuimte final : public IVrijeRuimte {
public:
    // 2^40 bytes by default, far more than a source of 1000 bytes asks for, so a test that isn't
    // about disk space never runs short. Tests lower it before calling Voer.
    qint64 vrij = qint64(1) << 40;
    // Mutable because BeschikbareBytes is const. A count of 0 after an import that had a source
    // size proves that it stopped before the disk-space check.
    mutable int gevraagd = 0;
    // Ignores the path, so every drive the executor asks about has the same free space.
    qint64 BeschikbareBytes(const QString&) const override
    {
        ++gevraagd;
        return vrij;
    }
};

// Lets a test act in the middle of an import from a lambda. The function must be set before the
// object is passed on, because calling an empty std::function throws.
struct FunctieVoortgang : IVoortgang {
    std::function<void(const ImportVoortgang&)> functie;
    void Meld(const ImportVoortgang& voortgang) override { functie(voortgang); }
};

// Tells whether a file is a usable database and not merely present: the Personen table can be read
// and the schema version is 21. An empty table also passes, since a count of 0 is still a value.
bool OpentAlsDatabase(const QString& pad)
{
    // Opening and both queries stand in the try, so a failure of the library at any of them gives
    // false and the calling test reports a plain failed expectation.
    try {
        SqliteVerbinding verbinding(pad, SqliteVerbinding::Modus::AlleenLezen);
        return verbinding.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s).has_value()
            && verbinding.GeheelVan(u"PRAGMA user_version"_s) == 21;
    } catch (const Fout&) {
        return false;
    }
}

// Gives each test a fresh target, plan and set of replaced system sources. The member order
// matters: a replacement is declared after the object it is given, so it is destroyed first and
// never refers to something already gone.
class UitvoerderTest : public testing::Test {
protected:
    UitvoerderTest()
    {
        // Fills the target with example rows and closes the builder's connection, because the
        // import opens the file itself. The builder can still be queried afterwards; tests then
        // close it again before the next import.
        m_db.VulMetVoorbeelden();
        m_db.Sluit();
        m_plan.VoegMapToe(u"Import"_s);
        // Three persons, born on 18, 19 and 20 May 1990. With the one folder they give the totals
        // the tests expect: 3 persons, 6 charts, 1 folder.
        for (int n = 1; n <= 3; ++n)
            m_plan.personen.push_back(PlanPersoon(n, u"Nieuw"_s, Geboorte + Duur::VanDagen(n)));
    }

    // Nothing in the fixture creates this folder, so its absence after an import shows that no
    // backup was begun.
    QString BackupMap() const { return m_db.Map() + u"/backups"_s; }

    // Makes a new executor per call and runs it with the fixture's plan, time and English texts.
    // The default source size of 1000 is above 0, so the disk-space check takes part unless a test
    // passes 0.
    ImportVerslag Voer(const QString& doelPad, const AnnuleringsToken& token = {}, IVoortgang* voortgang = nullptr,
                       qint64 bronBytes = 1000, std::optional<QString> backupMap = std::nullopt)
    {
        const ImportUitvoerder uitvoerder(DatabaseSchrijver(VasteKlok(), doelPad), backupMap.value_or(BackupMap()),
                                          &m_ruimte, m_werk.path());
        return uitvoerder.Voer(&m_plan, Importmoment, token, &m_teksten, voortgang, bronBytes);
    }

    // The guard was given back: it can be taken again.
    static bool SlotIsVrij() { return HoofdprogrammaSlot::Probeer()->Uitkomst() == SlotUitkomst::Verkregen; }

    // Unique per fixture, so that tests running side by side, or a main program open on the same
    // machine, do not hold each other's guard.
    const QString m_achtervoegsel = QUuid::createUuid().toString(QUuid::Id128);
    EigenSlotNamen m_namen{m_achtervoegsel};
    IEnkeleInstantieSloten::Vervanging m_sloten{m_namen};
    // Lists no processes, so a main program that happens to run on this machine does not stop the
    // imports.
    VasteProcessen m_geen;
    IProcesLijst::Vervanging m_processen{m_geen};
    VasteRuimte m_ruimte;
    QTemporaryDir m_werk;
    // Expected explanations are built from the same texts the report uses. The tests therefore
    // check which message was chosen and with which values, not its wording.
    const IImportTeksten& m_teksten = Taal::KiesVoor(u"en"_s);
    // The target starts in WAL mode, which lets the first test check that the import leaves the
    // journal mode as it found it.
    DoelDatabaseBouwer m_db{DoelDatabaseBouwer::Journaal::Wal};
    TestPlan m_plan;
};

// ---- the outcomes ---------------------------------------------------------------------

TEST_F(UitvoerderTest, EenBestaandeDatabaseKrijgtEenBackupEnDanDeImport)
{
    // Counted beforehand, so the check afterwards is a difference of 3 and does not depend on how
    // many example rows there are.
    const qint64 personenVoor = *m_db.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s);
    m_db.Sluit();

    const ImportVerslag verslag = Voer(m_db.Pad());

    ASSERT_EQ(verslag.Uitkomst, ImportUitkomst::Voltooid) << verslag.Toelichting.toStdString();
    EXPECT_TRUE(verslag.IsGeslaagd());
    ASSERT_TRUE(verslag.Backup);
    EXPECT_EQ(QFileInfo(verslag.Backup->Pad).fileName(), u"astrologie_20261215_174501_VoorImport.db"_s);
    EXPECT_EQ(QFileInfo(verslag.Backup->Pad).absolutePath(), QFileInfo(BackupMap()).absoluteFilePath());
    EXPECT_TRUE(OpentAlsDatabase(verslag.Backup->Pad));
    ASSERT_TRUE(verslag.Geschreven);
    EXPECT_EQ(verslag.Geschreven->Personen, 3);
    EXPECT_EQ(verslag.Geschreven->Horoscopen, 6);
    EXPECT_EQ(verslag.Geschreven->Mappen, 1);
    EXPECT_EQ(verslag.Integriteit, u"ok"_s);
    EXPECT_EQ(verslag.Toelichting, m_teksten.ImportVoltooid(3, 6, 1, verslag.Backup->Pad));
    EXPECT_FALSE(verslag.VolleSchijf);
    // The builder opens the file again for this query and must be closed before LeesStand and the
    // second import use it.
    EXPECT_EQ(m_db.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s), personenVoor + 3);
    m_db.Sluit();
    EXPECT_EQ(LeesStand(m_db.Pad()).journaal, u"wal"_s);
    EXPECT_TRUE(SlotIsVrij());

    // A second import in the same second counts the backup's name up.
    const ImportVerslag tweede = Voer(m_db.Pad());
    // The plan and the import time are unchanged, so the first backup already holds the wanted
    // name; the second must get the suffix _2 and not overwrite it.
    ASSERT_TRUE(tweede.Backup);
    EXPECT_EQ(QFileInfo(tweede.Backup->Pad).fileName(), u"astrologie_20261215_174501_VoorImport_2.db"_s);
}

TEST_F(UitvoerderTest, EenOntbrekendeDatabaseWordtAangemaaktZonderBackup)
{
    // The folder "nieuw" does not exist either, so the import has to create the folder as well as
    // the database.
    const QString pad = m_werk.path() + u"/nieuw/astrologie.db"_s;

    const ImportVerslag verslag = Voer(pad);

    ASSERT_EQ(verslag.Uitkomst, ImportUitkomst::Voltooid) << verslag.Toelichting.toStdString();
    EXPECT_FALSE(verslag.Backup);
    EXPECT_EQ(verslag.Toelichting, m_teksten.ImportVoltooid(3, 6, 1, std::nullopt));
    EXPECT_EQ(verslag.Integriteit, u"ok"_s);
    EXPECT_TRUE(OpentAlsDatabase(pad));
    // With nothing to back up, not even the backup folder is made.
    EXPECT_FALSE(QFileInfo::exists(BackupMap()));
    SqliteVerbinding verbinding(pad, SqliteVerbinding::Modus::AlleenLezen);
    EXPECT_EQ(verbinding.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s), 3);
}

// A token cancelled before the call ends the import at once: no guard name was asked for and no
// drive was queried. The explanation is the one without a backup path.
TEST_F(UitvoerderTest, AnnulerenVoorafRaaktHetSlotNietAan)
{
    AnnuleringsBron bron;
    bron.Annuleer();
    const ImportVerslag verslag = Voer(m_db.Pad(), bron.Token());
    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::Geannuleerd);
    EXPECT_EQ(verslag.Toelichting, m_teksten.ImportGeannuleerd(std::nullopt));
    EXPECT_FALSE(verslag.Backup);
    EXPECT_TRUE(m_namen.Gevraagd().isEmpty());
    EXPECT_EQ(m_ruimte.gevraagd, 0);
}

TEST_F(UitvoerderTest, EenDraaiendHoofdprogrammaHoudtAllesTegen)
{
    VasteProcessen draait({4242});
    // Stands in front of the fixture's empty list until the end of this test. It is destroyed
    // before the list it was given, and before the fixture's own replacement.
    IProcesLijst::Vervanging processen(draait);
    const Stand voor = LeesStand(m_db.Pad());

    const ImportVerslag verslag = Voer(m_db.Pad());

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::QuenvarisDraait);
    EXPECT_EQ(verslag.Toelichting, m_teksten.SlotToelichting(SlotUitkomst::QuenvarisProcesGevonden, u"Quenvaris"_s));
    EXPECT_EQ(verslag.Slot, SlotUitkomst::QuenvarisProcesGevonden);
    // Voer passed a source size of 1000, so a count of 0 shows that the guard comes before the
    // disk-space check.
    EXPECT_EQ(m_ruimte.gevraagd, 0);
    EXPECT_FALSE(QFileInfo::exists(BackupMap()));
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

namespace {

// A process list that cannot be read.
class OnleesbareProcessen final : public IProcesLijst {
public:
    // Fails the way a system does that hides its processes. The message must come back unchanged
    // at the end of the explanation, whatever the language.
    QList<qint64> MetNaam(const QString&) const override
    {
        throw ToegangGeweigerdFout(u"/proc is verborgen"_s);
    }
};

struct NietNagegaanGeval {
    const char* taal;
    QString verwacht;
};

// GoogleTest finds this by argument lookup and prints the language code instead of the raw bytes
// of the struct.
inline void PrintTo(const NietNagegaanGeval& geval, std::ostream* os)
{
    *os << geval.taal;
}

class UitvoerderNietNagegaan : public UitvoerderTest, public testing::WithParamInterface<NietNagegaanGeval> {};

} // namespace

// Not knowing whether the main program runs still stops the import, but the user
// is told that the check failed and why, not that the main program runs.
TEST_P(UitvoerderNietNagegaan, ZegtWatErMisgingEnImporteertNiets)
{
    OnleesbareProcessen kapot;
    IProcesLijst::Vervanging processen(kapot);
    const Stand voor = LeesStand(m_db.Pad());

    // Builds its own executor because Voer of the fixture always uses the English texts, while
    // here the language is the parameter.
    const ImportUitvoerder uitvoerder(DatabaseSchrijver(VasteKlok(), m_db.Pad()), BackupMap(), &m_ruimte,
                                      m_werk.path());
    const ImportVerslag verslag = uitvoerder.Voer(&m_plan, Importmoment, {},
                                                  &Taal::KiesVoor(QString::fromLatin1(GetParam().taal)));

    // The outcome is the same as for a running main program, so the two cases can be told apart
    // only by the explanation and by the Slot field.
    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::QuenvarisDraait);
    EXPECT_EQ(verslag.Toelichting, GetParam().verwacht);
    // The report's result line must tell the failed check too.
    EXPECT_EQ(verslag.Slot, SlotUitkomst::NietNagegaan);
    EXPECT_EQ(m_ruimte.gevraagd, 0);
    EXPECT_FALSE(QFileInfo::exists(BackupMap()));
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

// The expected lines are written out here in full, unlike elsewhere, so the wording itself is
// checked. The French one has a no-break space before its colon.
INSTANTIATE_TEST_SUITE_P(
    Taal, UitvoerderNietNagegaan,
    testing::Values(
        NietNagegaanGeval{"nl", u"Kon niet nagaan of Quenvaris draait: /proc is verborgen"_s},
        NietNagegaanGeval{"en", u"Could not check whether Quenvaris is running: /proc is verborgen"_s},
        NietNagegaanGeval{"de", u"Es konnte nicht geprüft werden, ob Quenvaris läuft: /proc is verborgen"_s},
        NietNagegaanGeval{"fr",
                          u"Impossible de vérifier si Quenvaris est en cours d'exécution\u00A0: /proc is verborgen"_s}),
    [](const auto& info) { return std::string(info.param.taal); });

TEST_F(UitvoerderTest, TeWeinigRuimteStoptVoorDeBackup)
{
    // One byte short: a source of 1000 bytes needs 2000 free on the drive of the work files, twice
    // its size. At 2000 this drive would do.
    m_ruimte.vrij = 1999;
    const Stand voor = LeesStand(m_db.Pad());

    const ImportVerslag verslag = Voer(m_db.Pad(), {}, nullptr, 1000);

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::OnvoldoendeSchijfruimte);
    // The work drive is the one named, with 2000 needed and 1999 free. The message carries both
    // figures, so an error in either the role or the doubling shows here.
    EXPECT_EQ(verslag.Toelichting, m_teksten.SchijfruimteTekort(SchijfRol::Werkbestand, m_werk.path(), 2000, 1999));
    EXPECT_FALSE(QFileInfo::exists(BackupMap()));
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
    EXPECT_TRUE(SlotIsVrij());

    // An unknown source size checks nothing.
    EXPECT_EQ(Voer(m_db.Pad(), {}, nullptr, 0).Uitkomst, ImportUitkomst::Voltooid);
}

TEST_F(UitvoerderTest, EenDatabaseDieNietKanWordenAangemaakt)
{
    // A plain file stands where the target's folder should be, so that folder cannot be created.
    // This fails for any user, which a matter of permissions would not.
    QFile bestand(m_werk.path() + u"/geen-map"_s);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    const QString pad = bestand.fileName() + u"/astrologie.db"_s;

    const ImportVerslag verslag = Voer(pad);

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::AanmakenMislukt);
    // The cause after the fixed part comes from the system and differs per platform, so only the
    // beginning is compared, made by passing an empty cause.
    EXPECT_TRUE(verslag.Toelichting.startsWith(m_teksten.AanmakenMislukt(pad, QString()))) << verslag.Toelichting.toStdString();
    EXPECT_TRUE(SlotIsVrij());
}

TEST_F(UitvoerderTest, EenOngeschikteDatabase)
{
    // One version below the 21 that the import wants. The suitability check comes before the
    // backup, so the backup folder must not appear.
    m_db.VoerUit(u"PRAGMA user_version = 20"_s);
    m_db.Sluit();

    const ImportVerslag verslag = Voer(m_db.Pad());

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::DoelNietGeschikt);
    EXPECT_EQ(verslag.Toelichting,
              m_teksten.DoelDatabaseFoutRegel(DoelDatabaseFoutException::OnbekendSchema(20, 21)));
    EXPECT_FALSE(QFileInfo::exists(BackupMap()));
}

// ---- a target the import cannot write ------------------------------------------------

// What keeps the import from writing the existing target, and what the report
// must say. The lock is held by a real second process that is killed, as a
// crash would end it, before the import is tried again.
enum class Hindernis { BestandAlleenLezen, MapAlleenLezen, Vergrendeld };

struct HindernisGeval {
    const char* naam;
    Hindernis hindernis;
};

inline void PrintTo(const HindernisGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class OnschrijfbaarDoel : public UitvoerderTest, public testing::WithParamInterface<HindernisGeval> {};

// Per case, sets up the hindrance and the exact finding it must give, imports, then removes the
// hindrance and imports again. The second import proves that the refusal left nothing behind that
// stands in the way.
TEST_P(OnschrijfbaarDoel, MaaktGeenBackupEnZegtWaarom)
{
    // A locked database answers the same after a short wait as after the full one.
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    const Stand voor = LeesStand(m_db.Pad());
    // A backup folder that can take a backup, so that only the check can hold one back.
    ASSERT_TRUE(QDir().mkpath(BackupMap()));
    // Reads the folder anew at each call. The folder exists from the start here, so the test
    // counts files instead of looking for the folder.
    const auto backups = [this] { return QDir(BackupMap()).entryList(QDir::Files); };

    // Stays empty in the locked case. Otherwise it holds the file or folder read-only until it is
    // reset further down.
    std::optional<Kern::Test::AlleenLezen> alleenLezen;
    // Declared outside the switch so that the process it starts lives through the import; only the
    // locked case starts it.
    Kern::Test::HulpProces houder{QStringLiteral(QV_HOOFDPROGRAMMA_HOUDER)};
    std::optional<DoelDatabaseFoutException> reden;
    switch (GetParam().hindernis) {
    case Hindernis::BestandAlleenLezen:
        alleenLezen.emplace(m_db.Pad());
        reden = DoelDatabaseFoutException::AlleenLezen(m_db.Pad());
        break;
    case Hindernis::MapAlleenLezen:
        alleenLezen.emplace(m_db.Map());
        reden = DoelDatabaseFoutException::MapAlleenLezen(QFileInfo(m_db.Pad()).absolutePath());
        break;
    case Hindernis::Vergrendeld:
        // The answer "1" has to be in before the import is tried, otherwise the import could run
        // before the lock is held.
        ASSERT_EQ(houder.Start({u"schrijft"_s, m_db.Pad()}), u"1"_s);
        reden = DoelDatabaseFoutException::Vergrendeld(m_db.Pad());
        break;
    }
    // Where making it read-only has no effect, the import would simply succeed and the case would
    // prove nothing, so it is skipped with the reason.
    if (alleenLezen && !alleenLezen->IsAlleenLezen())
        GTEST_SKIP() << alleenLezen->Reden().toStdString();

    const ImportVerslag verslag = Voer(m_db.Pad());

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::DoelNietGeschikt) << verslag.Toelichting.toStdString();
    EXPECT_EQ(verslag.Toelichting, m_teksten.DoelDatabaseFoutRegel(*reden));
    EXPECT_FALSE(verslag.Backup);
    EXPECT_TRUE(backups().isEmpty()) << backups().join(u", "_s).toStdString();
    EXPECT_TRUE(SlotIsVrij());

    // With the hindrance gone the target is as it was, and the next import
    // makes the one backup and writes.
    if (GetParam().hindernis == Hindernis::Vergrendeld)
        houder.Dood();
    // The file or folder must be writable again before the state is read and the second import
    // runs.
    alleenLezen.reset();
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
    const ImportVerslag daarna = Voer(m_db.Pad());
    EXPECT_EQ(daarna.Uitkomst, ImportUitkomst::Voltooid) << daarna.Toelichting.toStdString();
    // Exactly one file: the refused import made none and the one after it made its own.
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(m_db.GeheelVan(u"SELECT COUNT(*) FROM Mappen WHERE Naam = 'Vastgehouden'"_s), 0);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, OnschrijfbaarDoel,
                         testing::Values(HindernisGeval{"BestandAlleenLezen", Hindernis::BestandAlleenLezen},
                                         HindernisGeval{"MapAlleenLezen", Hindernis::MapAlleenLezen},
                                         HindernisGeval{"Vergrendeld", Hindernis::Vergrendeld}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST_F(UitvoerderTest, EenMislukteBackupSchrijftNiets)
{
    const Stand voor = LeesStand(m_db.Pad());
    // A file takes the place of the backup folder, so no backup can be put in it. The target
    // itself is writable, which makes the backup the only step that can fail.
    const QString geenMap = m_werk.path() + u"/bestand"_s;
    QFile bestand(geenMap);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();

    const ImportVerslag verslag = Voer(m_db.Pad(), {}, nullptr, 1000, geenMap);

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::BackupMislukt);
    EXPECT_TRUE(verslag.Toelichting.startsWith(m_teksten.BackupMislukt(QString()))) << verslag.Toelichting.toStdString();
    EXPECT_FALSE(verslag.Backup);
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

TEST_F(UitvoerderTest, AnnulerenTijdensHetSchrijvenHoudtDeBackup)
{
    const Stand voor = LeesStand(m_db.Pad());
    AnnuleringsBron bron;
    FunctieVoortgang voortgang;
    // Cancels from within the import, when the writing phase reports exactly 3 done. By then the
    // backup exists but the transaction is not yet committed, so the rows are rolled back and the
    // backup stays.
    voortgang.functie = [&](const ImportVoortgang& v) {
        if (v.Fase == ImportFase::Schrijven && v.Gedaan == 3)
            bron.Annuleer();
    };

    const ImportVerslag verslag = Voer(m_db.Pad(), bron.Token(), &voortgang);

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::Geannuleerd);
    ASSERT_TRUE(verslag.Backup);
    EXPECT_EQ(verslag.Toelichting, m_teksten.ImportGeannuleerd(verslag.Backup->Pad));
    // Nothing was committed, so the report carries no totals, although persons had already been
    // handled.
    EXPECT_FALSE(verslag.Geschreven);
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
    EXPECT_TRUE(SlotIsVrij());
}

// A failure at person N, in either of the writer's passes, leaves the target as
// it was, with the backup beside it.
class FaalBijPersoon : public UitvoerderTest, public testing::WithParamInterface<std::pair<int, std::size_t>> {};

TEST_P(FaalBijPersoon, LaatDeDatabaseZoalsHijWas)
{
    const Stand voor = LeesStand(m_db.Pad());
    m_plan.personen.clear();
    for (int n = 1; n <= 40; ++n)
        m_plan.personen.push_back(PlanPersoon(n, u"Nieuw"_s, Geboorte + Duur::VanDagen(n)));
    // 40 persons in pages of 7 make five full pages and one of 5, so the failures also fall beyond
    // the first page.
    m_plan.paginaGrootte = 7;
    // Called per pass and position, and throws at the one chosen by the parameter. The captures
    // copy both numbers out of it.
    m_plan.bijPersoon = [pas = GetParam().first, persoon = GetParam().second](int p, std::size_t positie) {
        if (p == pas && positie == persoon)
            throw OngeldigeBewerkingFout(u"afgebroken bij persoon N"_s);
    };

    const ImportVerslag verslag = Voer(m_db.Pad());

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::SchrijvenMislukt);
    ASSERT_TRUE(verslag.Backup);
    EXPECT_EQ(verslag.Toelichting, m_teksten.SchrijvenMislukt(u"afgebroken bij persoon N"_s, verslag.Backup->Pad));
    EXPECT_TRUE(OpentAlsDatabase(verslag.Backup->Pad));
    const Stand na = LeesStand(m_db.Pad());
    EXPECT_EQ(na, voor);
    EXPECT_EQ(na.integriteit, u"ok"_s);
    EXPECT_TRUE(SlotIsVrij());
}

// Positions count from 0: the very first person, then position 20, the last of the third page (14
// to 20), and in the second pass position 39, the last person of all.
INSTANTIATE_TEST_SUITE_P(Gevallen, FaalBijPersoon,
                         testing::Values(std::pair{1, std::size_t{0}}, std::pair{1, std::size_t{20}},
                                         std::pair{2, std::size_t{39}}));

class SchijfVol : public UitvoerderTest, public testing::WithParamInterface<VolGeval> {};

TEST_P(SchijfVol, NoemtDeVolleSchijfEnHoudtDeBackup)
{
    const Stand voor = LeesStand(m_db.Pad());
    // Read before the limit is set, because the limit is expressed relative to the present size of
    // the target.
    const qint64 paginas = *m_db.GeheelVan(u"PRAGMA page_count"_s);
    m_db.Sluit();
    m_plan.personen.clear();
    // Many rows with a long surname, so that the import needs far more pages than the limit leaves
    // free.
    for (int n = 1; n <= 3000; ++n)
        m_plan.personen.push_back(PlanPersoon(n, u"Nieuw met een lange achternaam"_s, Geboorte, 2));

    ImportVerslag verslag;
    {
        QString pragma = QString::fromUtf8(GetParam().pragma);
        // Some cases hold a place for the page count and others do not; Qt warns when arg finds no
        // place to fill. A target of 100 pages gets 103 here, so room for three more.
        if (pragma.contains(u"%1"_s))
            pragma = pragma.arg(paginas + 3);
        // The limit holds only within this block. It is gone before the target is read again,
        // while the report, declared outside, is kept.
        PaginaGrens grens(m_db.Pad(), pragma.toUtf8());
        verslag = Voer(m_db.Pad());
    }

    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::SchijfVol);
    // The role tells which disk filled up, and the same role must appear in the explanation.
    EXPECT_EQ(verslag.VolleSchijf, GetParam().rol);
    ASSERT_TRUE(verslag.Backup);
    EXPECT_EQ(verslag.Toelichting, m_teksten.SchijfVolTijdensSchrijven(verslag.Backup->Pad, GetParam().rol));
    EXPECT_EQ(LeesStand(m_db.Pad()), voor);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SchijfVol,
    testing::ValuesIn(Kern::Test::VolleSchijven()),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- the same source imported again ----------------------------------------------------

// A second import of the same source finds every person the first one wrote,
// those with an unknown birth time among them, and writes nobody again.
TEST_F(UitvoerderTest, DezelfdeBronNogEensGeeftGeenNieuwePersonen)
{
    Kern::Test::LijstInhoud bron;
    bron.PersonenLijst = Kern::Test::GegenereerdePersonen(400);
    // The whole route of an import: a dry run against the folders now in the target, then the
    // execution of its result. Running the dry run anew each time is what lets the second one meet
    // the first one's persons.
    const auto importeer = [&] {
        auto planner = Kern::Test::VastePlanner();
        planner->PlanbestandRoot = m_werk.path();
        const DatabaseSchrijver schrijver(VasteKlok(), m_db.Pad());
        const auto droogloop = planner->Droogloop(&bron, schrijver.LeesBestaandeMappen(), ImportOpties{},
                                                  DatumTijd(2026, 12, 15), nullptr, {});
        const ImportUitvoerder uitvoerder(schrijver, BackupMap(), &m_ruimte, m_werk.path());
        ImportVerslag verslag = uitvoerder.Voer(droogloop.get(), Importmoment, {}, &m_teksten);
        // The executor reads its pages from the dry run, so it may be disposed of only after Voer
        // has returned.
        droogloop->Dispose();
        return verslag;
    };

    const ImportVerslag eerste = importeer();
    ASSERT_TRUE(eerste.IsGeslaagd()) << eerste.Toelichting.toStdString();
    ASSERT_TRUE(eerste.Geschreven);
    const qint64 onbekend = *m_db.GeheelVan(u"SELECT COUNT(*) FROM Personen WHERE IsTijdOnbekend = 1"_s);
    const qint64 personen = *m_db.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s);
    m_db.Sluit();
    // Makes sure that the generated source really holds persons without a birth time, so that the
    // second import can't pass without meeting them.
    ASSERT_GT(onbekend, 20);

    const ImportVerslag tweede = importeer();

    ASSERT_TRUE(tweede.IsGeslaagd()) << tweede.Toelichting.toStdString();
    ASSERT_TRUE(tweede.Geschreven);
    EXPECT_EQ(tweede.Geschreven->Personen, 0);
    EXPECT_EQ(tweede.Geschreven->Horoscopen, 0);
    EXPECT_EQ(m_db.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s), personen);
    ASSERT_TRUE(tweede.Geschreven->Meldingen);
    const auto overgeslagen = std::count_if(
        tweede.Geschreven->Meldingen->begin(), tweede.Geschreven->Meldingen->end(),
        [](const Melding& m) { return m.Soort == MeldingSoort::PersoonAlAanwezigOvergeslagen; });
    // Each person written the first time must be reported as skipped the second time, so none
    // disappears without a message.
    EXPECT_EQ(overgeslagen, eerste.Geschreven->Personen);
}

// ---- a process killed while it imports ----------------------------------------------

// Kills a process that imports 1500 persons into an existing target at seeded
// random moments, from before the guard to after the integrity check. Each time
// the target must come back either as it was or with the whole import, and
// sound, and a backup under its final name must open and hold the target as it
// was. QV_CRASH_PROEVEN sets the number of trials (20 by default; 200 by hand).
TEST_F(UitvoerderTest, NaEenCrashIsHetDoelOngewijzigdOfHeelGeschreven)
{
    const int proeven = Kern::Test::CrashProeven();
    constexpr int Aantal = 1500;
    m_plan.personen.clear();
    for (int n = 1; n <= Aantal; ++n)
        m_plan.personen.push_back(PlanPersoon(n, u"Nieuw"_s, Geboorte + Duur::VanDagen(n)));

    // Runs in a child process, whose report does not reach this one. A report that is no success
    // is therefore turned into an exception, so that the child visibly fails.
    const auto importeer = [this](const QString& pad) {
        const ImportUitvoerder uitvoerder(DatabaseSchrijver(VasteKlok(), pad),
                                          QFileInfo(pad).absolutePath() + u"/backups"_s, &m_ruimte, m_werk.path());
        const ImportVerslag verslag = uitvoerder.Voer(&m_plan, Importmoment, {}, &m_teksten, nullptr, 1000);
        if (!verslag.IsGeslaagd())
            throw OngeldigeBewerkingFout(verslag.Toelichting);
    };

    // How long one import takes in a child here, so that the kills spread over
    // all of it.
    double duur = 0;
    {
        DoelDatabaseBouwer db;
        db.VulMetVoorbeelden();
        db.Sluit();
        duur = Kern::Test::MeetKind([&] { importeer(db.Pad()); });
        // A failed measurement would give a useless duration and with it a wrong range for the
        // kills.
        ASSERT_FALSE(HasFailure());
    }

    // A fixed seed gives the same row of fractions on each run, though the moments themselves
    // scale with the measured duration.
    std::mt19937 toeval(20261218);
    // Reaches a tenth past the measured time: for an import of 2 seconds the kills fall between 0
    // and 2.2 seconds, so some come after the work is done.
    std::uniform_real_distribution<double> moment(0.0, 1.1 * duur);
    int ongewijzigd = 0;
    int geschreven = 0;
    int backups = 0;
    for (int proef = 0; proef < proeven; ++proef) {
        // Even trials use WAL and odd ones the rollback journal, because the two recover from a
        // crash in different ways.
        DoelDatabaseBouwer db(proef % 2 == 0 ? DoelDatabaseBouwer::Journaal::Wal
                                             : DoelDatabaseBouwer::Journaal::Terugdraai);
        db.VulMetVoorbeelden();
        db.Sluit();
        const Stand voor = LeesStand(db.Pad());
        const qint64 personenVoor = *db.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s);
        db.Sluit();

        const pid_t kind = Kern::Test::InKind([&] { importeer(db.Pad()); });
        ASSERT_NE(kind, -1);
        // True means that the child ended with a failure of its own before the kill, which would
        // make the trial meaningless.
        ASSERT_FALSE(Kern::Test::DoodNa(kind, moment(toeval))) << "the import failed by itself in trial " << proef;

        // Opening the database plays a left-over journal back.
        const Stand na = LeesStand(db.Pad());
        EXPECT_EQ(na.integriteit, u"ok"_s) << "trial " << proef;
        EXPECT_EQ(na.gebruikersVersie, 21);
        const qint64 personen = *db.GeheelVan(u"SELECT COUNT(*) FROM Personen"_s);
        const qint64 nieuweKaarten = *db.GeheelVan(
            u"SELECT COUNT(*) FROM Horoscopen h JOIN Personen p ON p.Id = h.PersoonId WHERE p.Achternaam = 'Nieuw'"_s);
        db.Sluit();
        // The number of persons decides which of the two permitted results this is; any number in
        // between fails in the other branch.
        if (personen == personenVoor) {
            // Rows as before; a WAL target may come back in the rollback journal,
            // which the main program turns back into WAL when it starts.
            EXPECT_EQ(na.rijen, voor.rijen) << "trial " << proef;
            ++ongewijzigd;
        } else {
            EXPECT_EQ(personen, personenVoor + Aantal) << "trial " << proef << " left a partial import";
            // Two charts per new person, 3000 in all. This catches an import that has its persons
            // but lacks part of their charts.
            EXPECT_EQ(nieuweKaarten, 2 * Aantal) << "trial " << proef;
            ++geschreven;
        }

        // Only a complete copy carries the backup's final name.
        const QDir map(db.Map() + u"/backups"_s);
        const QStringList klaar = map.entryList({u"astrologie_*_VoorImport*.db"_s}, QDir::Files);
        EXPECT_LE(klaar.size(), 1) << "trial " << proef;
        // Rows in the target imply a finished backup. The reverse does not hold: a kill between
        // the backup and the commit leaves a backup beside an unchanged target.
        if (personen != personenVoor) {
            EXPECT_EQ(klaar.size(), 1) << "trial " << proef << " wrote without a backup";
        }
        for (const QString& naam : klaar) {
            ASSERT_TRUE(OpentAlsDatabase(map.filePath(naam))) << "trial " << proef;
            EXPECT_EQ(LeesStand(map.filePath(naam)).rijen, voor.rijen) << "trial " << proef;
            ++backups;
        }
    }
    // Printed so that a reader can see whether the kills really fell on both sides of the commit.
    // The first two results add up to the number of trials.
    std::fprintf(stderr, "%d trials: %d unchanged, %d fully imported, %d with a backup (import %.3f s)\n", proeven,
                 ongewijzigd, geschreven, backups, duur);
}

// ---- failures the executor does not expect pass on, the guard released -----------------

TEST_F(UitvoerderTest, EenBestandDatGeenDatabaseIsGeeftEenOnverwachteFout)
{
    const QString pad = m_werk.path() + u"/tekst.db"_s;
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // 4096 bytes of text without a SQLite header: the file exists, so the import does not create
    // it, and reading it as a database fails.
    bestand.write(QByteArray(4096, 'x'));
    bestand.close();

    // The error passes through Voer instead of becoming an outcome, so the guard has to be
    // released while the exception unwinds.
    EXPECT_THROW(Voer(pad), SqliteFout);
    EXPECT_TRUE(SlotIsVrij());
}

TEST_F(UitvoerderTest, EenOntbrekendPlanIsEenArgumentFout)
{
    // Needs no work folder or texts, because the plan is checked before anything else, even before
    // a guard name is asked for.
    const ImportUitvoerder uitvoerder(DatabaseSchrijver(VasteKlok(), m_db.Pad()), BackupMap(), &m_ruimte);
    try {
        uitvoerder.Voer(nullptr, Importmoment);
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), u"plan"_s);
    }
    EXPECT_TRUE(m_namen.Gevraagd().isEmpty());
}

// ---- a database that fails the integrity check after the import -------------------------

// An index whose definition no longer matches its entries: SQLite reads and
// writes on, but the integrity check reports it.
void BeschadigEenIndex(const QString& pad)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(pad.toUtf8().constData(), &db), SQLITE_OK);
    // The order counts: the rows go in while the index is on a, so its entries are 1, 2 and 3.
    // Then the definition is changed to b, where the values are 10, 20 and 30. SQLite permits that
    // change to sqlite_master only with writable_schema on.
    const char* sql = "CREATE TABLE Extra (a INTEGER, b INTEGER);"
                      "CREATE INDEX ExtraA ON Extra (a);"
                      "INSERT INTO Extra VALUES (1, 10), (2, 20), (3, 30);"
                      "PRAGMA writable_schema = ON;"
                      "UPDATE sqlite_master SET sql = 'CREATE INDEX ExtraA ON Extra (b)' WHERE name = 'ExtraA';"
                      "PRAGMA writable_schema = OFF;";
    char* fout = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &fout);
    EXPECT_EQ(code, SQLITE_OK) << (fout ? fout : "");
    // Stays null when the statements succeed; sqlite3_free accepts that.
    sqlite3_free(fout);
    sqlite3_close(db);
}

class IntegriteitTest : public UitvoerderTest, public testing::WithParamInterface<const char*> {};

// The damage is there before the import and lies in a table the import does not write to, so the
// import is committed as usual and only the check afterwards finds it.
TEST_P(IntegriteitTest, EenBeschadigdeDatabaseIsGeenGeslaagdeImport)
{
    BeschadigEenIndex(m_db.Pad());
    const IImportTeksten& teksten = Taal::KiesVoor(QString::fromLatin1(GetParam()));
    const ImportUitvoerder uitvoerder(DatabaseSchrijver(VasteKlok(), m_db.Pad()), BackupMap(), &m_ruimte,
                                      m_werk.path());

    const ImportVerslag verslag = uitvoerder.Voer(&m_plan, Importmoment, {}, &teksten);

    // The import was written; the report must still not read as a success.
    EXPECT_EQ(verslag.Uitkomst, ImportUitkomst::Voltooid);
    ASSERT_TRUE(verslag.Geschreven);
    EXPECT_EQ(verslag.Geschreven->Personen, 3);
    EXPECT_FALSE(verslag.IsIntegriteitInOrde());
    EXPECT_FALSE(verslag.IsGeslaagd());
    ASSERT_TRUE(verslag.Integriteit);
    // The report joins the findings with line breaks, one per line, and carries no more than
    // IntegriteitRegels of them.
    const QStringList bevindingen = verslag.Integriteit->split(u'\n');
    EXPECT_GE(bevindingen.size(), 1);
    EXPECT_LE(bevindingen.size(), ImportUitvoerder::IntegriteitRegels);
    EXPECT_TRUE(verslag.Integriteit->contains(u"ExtraA"_s)) << verslag.Integriteit->toStdString();
    ASSERT_TRUE(verslag.Backup);
    // The findings come first and the totals after them, so the user reads about the damage before
    // the message that the import was written.
    EXPECT_EQ(verslag.Toelichting, teksten.IntegriteitNietInOrde(bevindingen, verslag.Backup->Pad) + u'\n'
                                       + teksten.ImportVoltooid(3, 6, 1, verslag.Backup->Pad));
    EXPECT_TRUE(verslag.Toelichting.contains(verslag.Backup->Pad));
    EXPECT_TRUE(verslag.Toelichting.contains(bevindingen.front()));
    EXPECT_TRUE(SlotIsVrij());
}

INSTANTIATE_TEST_SUITE_P(Talen, IntegriteitTest, testing::Values("nl", "en", "de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST(IntegriteitsRegels, GeeftOkVoorEenGaveDatabaseEnBegrenstDeBevindingen)
{
    DoelDatabaseBouwer db;
    db.VulMetVoorbeelden();
    db.Sluit();
    const DatabaseSchrijver schrijver(VasteKlok(), db.Pad());
    EXPECT_EQ(schrijver.IntegriteitsRegels(10), QStringList{u"ok"_s});
    BeschadigEenIndex(db.Pad());
    // The same damage gives one line with a limit of 1 and more with a limit of 10, so the limit
    // really cuts the list short.
    EXPECT_EQ(schrijver.IntegriteitsRegels(1).size(), 1);
    EXPECT_GT(schrijver.IntegriteitsRegels(10).size(), 1);
    EXPECT_NE(schrijver.ControleerIntegriteit(), u"ok"_s);
    // A limit of 0 is refused with an exception, so a caller has to ask for at least one line.
    EXPECT_THROW(schrijver.IntegriteitsRegels(0), ArgumentBuitenBereikFout);
}

} // namespace

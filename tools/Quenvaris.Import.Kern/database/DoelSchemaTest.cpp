/*
 * Checks two things about a target database before the tool uses it: that its schema fits, and
 * that it can be written. A test typically builds a small database, damages or obstructs it,
 * closes the builder's connection and hands only the path to DoelSchema, so the check has to read
 * the file itself. Parameterised suites pair a set-up with the finding it must give; separate
 * tests cover missing files, files that are no database and the connection's settings. The writing
 * tests then look for journals and count rows, to prove that the check left the data as it was.
 */
#include "database/DoelSchema.h"

#include "basis/Sqlite.h"
#include "database/DoelVerbinding.h"
#include "testsupport/AlleenLezen.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "texts/DoelDatabaseFout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

using namespace Kern;
using Kern::Test::AlleenLezen;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// Rebuilds a table without the named columns (SQLite cannot drop a key column).
void LaatKolommenWeg(DoelDatabaseBouwer& db, const QString& tabel, const QStringList& weg)
{
    QStringList blijven;
    auto opdracht = db.Verbinding().Bereid(QStringLiteral("SELECT name FROM pragma_table_info($tabel)"));
    opdracht.Bind("$tabel", tabel);
    while (opdracht.Stap()) {
        // The comparison respects case, so a misspelt name in weg matches nothing and its column
        // simply stays in the table.
        if (!weg.contains(*opdracht.Tekst(0)))
            blijven.push_back(QLatin1Char('"') + *opdracht.Tekst(0) + QLatin1Char('"'));
    }
    // CREATE TABLE AS SELECT copies rows and column names but no primary key, constraints or
    // indexes. That is enough here, since the suitability check asks only which columns exist. The
    // two-argument arg() fills both places in one pass, so text from a column name is never taken
    // for a placeholder.
    db.VoerUit(QStringLiteral("CREATE TABLE nieuw AS SELECT %1 FROM \"%2\"; DROP TABLE \"%2\"; "
                              "ALTER TABLE nieuw RENAME TO \"%2\";")
                   .arg(blijven.join(u','), tabel));
}

// One way to make a database unsuitable, with the finding the writer's check must give. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct Geval {
    const char* naam;
    std::function<void(DoelDatabaseBouwer&)> maak;
    DoelDatabaseFoutSoort soort;
    const char* bericht;
    // Whether the reader's check passes where the writer's fails.
    bool lezerSlaagt = false;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of the raw bytes of the struct.
inline void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class Ongeschikt : public testing::TestWithParam<Geval> {};

TEST_P(Ongeschikt, GeeftDeSoortEnDeNederlandseZin)
{
    const Geval& g = GetParam();
    DoelDatabaseBouwer db;
    g.maak(db);
    db.Sluit();

    try {
        DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Schrijver);
        // FAIL returns from the test rather than throwing, so the catch below cannot swallow it.
        // An exception of another type escapes and is reported by GoogleTest as a failure.
        FAIL() << "geen fout";
    } catch (const DoelDatabaseFoutException& fout) {
        EXPECT_EQ(fout.Soort(), g.soort);
        // The expected sentences contain a dash outside Latin-1, so they must be decoded as UTF-8.
        EXPECT_EQ(fout.Bericht(), QString::fromUtf8(g.bericht));
    }
    if (g.lezerSlaagt) {
        EXPECT_NO_THROW(DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Lezer));
    } else {
        // For the reader only the exception type is compared; the kind and the sentence were
        // already compared for the writer.
        EXPECT_THROW(DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Lezer),
                     DoelDatabaseFoutException);
    }
}

// Versions 20 and 22 lie on either side of the required 21 and both fail: the version must match
// exactly, and a newer schema is refused just like an older one.
INSTANTIATE_TEST_SUITE_P(
    Geval, Ongeschikt,
    testing::Values(
        Geval{"Versie20", [](auto& db) { db.VoerUit(QStringLiteral("PRAGMA user_version = 20")); },
              DoelDatabaseFoutSoort::OnbekendSchema,
              "De database heeft schemaversie 20; dit importprogramma is gemaakt voor versie 21. Werk Quenvaris of "
              "het importprogramma bij — importeren tegen een onbekend schema is niet veilig."},
        Geval{"Versie22", [](auto& db) { db.VoerUit(QStringLiteral("PRAGMA user_version = 22")); },
              DoelDatabaseFoutSoort::OnbekendSchema,
              "De database heeft schemaversie 22; dit importprogramma is gemaakt voor versie 21. Werk Quenvaris of "
              "het importprogramma bij — importeren tegen een onbekend schema is niet veilig."},
        Geval{"LogboeknotitiesOntbreekt", [](auto& db) { db.VoerUit(QStringLiteral("DROP TABLE Logboeknotities")); },
              DoelDatabaseFoutSoort::TabelOntbreekt,
              "Tabel 'Logboeknotities' ontbreekt. Is dit wel een Quenvaris-database?"},
        Geval{"MappenOntbreekt",
              [](auto& db) {
                  // Enforcement goes off first because SQLite otherwise deletes a table's rows
                  // before dropping it, which fails when other rows still refer to them. Both
                  // tables are gone, yet the expected sentence names only Mappen: it comes earlier
                  // in the checking order, and the check stops at the first missing table.
                  db.VoerUit(QStringLiteral("PRAGMA foreign_keys = OFF; DROP TABLE Mappen; DROP TABLE Logboeknotities"));
              },
              DoelDatabaseFoutSoort::TabelOntbreekt, "Tabel 'Mappen' ontbreekt. Is dit wel een Quenvaris-database?"},
        Geval{"TweeKolommenInLijstvolgorde",
              [](auto& db) {
                  // The names are given here in the opposite order to the expected sentence, which
                  // shows that the message follows the order of the requirement list and gathers
                  // every lacking column of the table.
                  LaatKolommenWeg(db, QStringLiteral("Personen"),
                                  {QStringLiteral("IsTijdOnbekend"), QStringLiteral("Voornaam")});
              },
              DoelDatabaseFoutSoort::KolommenOntbreken,
              "Tabel 'Personen' mist de kolom(men) Voornaam, IsTijdOnbekend. Het schema van Quenvaris is gewijzigd; "
              "werk het importprogramma bij."},
        Geval{"AlleenPincodeMisluktDeLezerSlaagt",
              [](auto& db) { LaatKolommenWeg(db, QStringLiteral("Mappen"), {QStringLiteral("PincodeMislukt")}); },
              DoelDatabaseFoutSoort::KolommenOntbreken,
              "Tabel 'Mappen' mist de kolom(men) PincodeMislukt. Het schema van Quenvaris is gewijzigd; werk het "
              "importprogramma bij.",
              true},
        Geval{"AangemaaktOpAlleenVoorDeSchrijver",
              [](auto& db) { LaatKolommenWeg(db, QStringLiteral("Horoscopen"), {QStringLiteral("AangemaaktOp")}); },
              DoelDatabaseFoutSoort::KolommenOntbreken,
              "Tabel 'Horoscopen' mist de kolom(men) AangemaaktOp. Het schema van Quenvaris is gewijzigd; werk het "
              "importprogramma bij.",
              true},
        Geval{"PincodeHash",
              [](auto& db) { LaatKolommenWeg(db, QStringLiteral("Mappen"), {QStringLiteral("PincodeHash")}); },
              DoelDatabaseFoutSoort::KolommenOntbreken,
              "Tabel 'Mappen' mist de kolom(men) PincodeHash. Het schema van Quenvaris is gewijzigd; werk het "
              "importprogramma bij."},
        Geval{"LogboekId", [](auto& db) { LaatKolommenWeg(db, QStringLiteral("Logboeknotities"), {QStringLiteral("Id")}); },
              DoelDatabaseFoutSoort::KolommenOntbreken,
              "Tabel 'Logboeknotities' mist de kolom(men) Id. Het schema van Quenvaris is gewijzigd; werk het "
              "importprogramma bij."}),
    [](const auto& info) { return std::string(info.param.naam); });

// The reader must fail on what its own queries read: both columns were missing
// from its list, so such a database passed and then failed on a bare SQLite error.
TEST(Geschiktheid, DeLezerEistPincodeHashEnHetIdVanNotities)
{
    // Each pair gets a fresh database, so one removed column cannot hide or add to the finding for
    // the other.
    for (const auto& [tabel, kolom] : {std::pair{"Mappen", "PincodeHash"}, std::pair{"Logboeknotities", "Id"}}) {
        DoelDatabaseBouwer db;
        LaatKolommenWeg(db, QString::fromLatin1(tabel), {QString::fromLatin1(kolom)});
        db.Sluit();
        try {
            DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Lezer);
            FAIL() << kolom;
        } catch (const DoelDatabaseFoutException& fout) {
            EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::KolommenOntbreken);
            // Comparing the whole list also proves that no other column is reported as missing.
            EXPECT_EQ(fout.Kolommen(), QStringList{QString::fromLatin1(kolom)});
        }
    }
}

TEST(Geschiktheid, EenVerseDatabaseSlaagtVoorLezerEnSchrijver)
{
    // Two key settings times two journal modes give four databases, and each must pass for both
    // sides.
    for (auto sleutels : {DoelDatabaseBouwer::Sleutels::Met, DoelDatabaseBouwer::Sleutels::Zonder}) {
        for (auto journaal : {DoelDatabaseBouwer::Journaal::Terugdraai, DoelDatabaseBouwer::Journaal::Wal}) {
            DoelDatabaseBouwer db(journaal, sleutels);
            db.VulMetVoorbeelden();
            db.Sluit();
            EXPECT_NO_THROW(DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Lezer));
            EXPECT_NO_THROW(DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Schrijver));
        }
    }
}

TEST(Geschiktheid, KolomnamenTellenZonderHoofdlettersEnExtraKolommenMogen)
{
    DoelDatabaseBouwer db;
    // Two required names change only in case and Personen gains a column nobody asks for. Neither
    // may count as a difference, so both sides must still pass.
    db.VoerUit(QStringLiteral("ALTER TABLE Personen RENAME COLUMN Voornaam TO voornaam; "
                              "ALTER TABLE Mappen RENAME COLUMN PincodeHash TO PINCODEHASH; "
                              "ALTER TABLE Personen ADD COLUMN Geslacht TEXT"));
    db.Sluit();
    EXPECT_NO_THROW(DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Schrijver));
    EXPECT_NO_THROW(DoelSchema::ControleerGeschiktheid(db.Pad(), DoelSchema::Kant::Lezer));
}

TEST(Geschiktheid, EenOntbrekendBestandIsNietGevonden)
{
    QTemporaryDir map;
    // The folder exists but the file is never made, so the finding can only come from the missing
    // file.
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    try {
        DoelSchema::ControleerGeschiktheid(pad, DoelSchema::Kant::Schrijver);
        FAIL() << "geen fout";
    } catch (const DoelDatabaseFoutException& fout) {
        EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::NietGevonden);
        EXPECT_EQ(fout.Bericht(), QStringLiteral("Database niet gevonden: ") + pad);
    }
    // The check never leaves an empty database behind.
    EXPECT_FALSE(QFile::exists(pad));
}

TEST(Geschiktheid, EenBestandDatGeenDatabaseIsGeeftDeSqliteFout)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // A SQLite file starts with a fixed header text, which 4096 times the letter x does not
    // contain. SQLite notices this when it first reads the file, and that error must come through
    // as SqliteFout.
    bestand.write(QByteArray(4096, 'x'));
    // Closing flushes the buffered bytes, so the check sees the full content and not an empty
    // file, which SQLite would accept as an empty database.
    bestand.close();
    EXPECT_THROW(DoelSchema::ControleerGeschiktheid(pad, DoelSchema::Kant::Schrijver), SqliteFout);
}

TEST(Geschiktheid, DeVerbindingWachtOpSlotenEnHandhaaftVreemdeSleutels)
{
    DoelDatabaseBouwer db;
    db.Sluit();
    const auto verbinding = DoelVerbinding::Open(db.Pad());
    // SQLite keeps both settings per connection and not in the file, so they hold only because
    // Open sets them each time. The 5000 is the standard wait; a WachttijdVervanging still alive
    // here would change it.
    EXPECT_EQ(verbinding->GeheelVan(QStringLiteral("PRAGMA busy_timeout")), 5000);
    EXPECT_EQ(verbinding->GeheelVan(QStringLiteral("PRAGMA foreign_keys")), 1);
}

// ---- can the writer write ---------------------------------------------------------

// What stands between the writer and the target in one case: `maak` sets it up
// and hands it back in a holder that undoes it when it goes, or gives the
// reason why this system cannot set it up.
struct SchrijfGeval {
    const char* naam;
    // An empty string means the obstacle stands. The holder is a shared_ptr<void>, which remembers
    // how to destroy what was put in it, so a connection and a read-only guard can share one type.
    std::function<QString(DoelDatabaseBouwer&, std::shared_ptr<void>&)> maak;
    // None: the check passes.
    std::optional<DoelDatabaseFoutSoort> soort;
    // The path the finding names: the database's or its folder's.
    bool noemtMap = false;
};
inline void PrintTo(const SchrijfGeval& g, std::ostream* os) { *os << g.naam; }

class Schrijfbaarheid : public testing::TestWithParam<SchrijfGeval> {};

TEST_P(Schrijfbaarheid, ZegtWaaromHetDoelNietTeSchrijvenIs)
{
    // A locked database answers the same after a short wait as after the full one.
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    const SchrijfGeval& g = GetParam();
    DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    db.Sluit();
    // Declared after db and therefore destroyed before it, also when the test skips or stops
    // early.
    std::shared_ptr<void> hindernis;
    if (const QString reden = g.maak(db, hindernis); !reden.isEmpty())
        GTEST_SKIP() << reden.toStdString();
    // A writer's journal is never the check's to remove, however it starts.
    const QString journaal = db.Pad() + QStringLiteral("-journal");
    const bool hadJournaal = QFile::exists(journaal);
    // Confirms the set-up: only the locked case has a writer halfway through a transaction, and so
    // a journal. A case without a finding compares as false here.
    EXPECT_EQ(hadJournaal, g.soort == DoelDatabaseFoutSoort::Vergrendeld);

    if (!g.soort) {
        EXPECT_NO_THROW(DoelSchema::ControleerSchrijfbaar(db.Pad()));
    } else {
        try {
            DoelSchema::ControleerSchrijfbaar(db.Pad());
            // Unlike FAIL this does not return, so the checks on the journal and the rows below
            // still run.
            ADD_FAILURE() << "geen fout";
        } catch (const DoelDatabaseFoutException& fout) {
            EXPECT_EQ(fout.Soort(), *g.soort);
            EXPECT_EQ(fout.Pad(), g.noemtMap ? QFileInfo(db.Pad()).absolutePath() : db.Pad());
        }
    }
    EXPECT_EQ(QFile::exists(journaal), hadJournaal);

    // The check wrote nothing and left no journal of its own.
    hindernis.reset();
    // The holder has just been released. In the locked case that closed the writer's connection,
    // which rolls back its open transaction and removes its journal.
    EXPECT_FALSE(QFile::exists(db.Pad() + QStringLiteral("-journal")));
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen")), 1);
    // The locked case inserted a row into Mappen but never committed it, so the count is zero
    // there too.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Mappen")), 0);
}

QString MaakAlleenLezen(const QString& pad, std::shared_ptr<void>& houder)
{
    // The holder takes the guard before the reason is returned, so the read-only state outlasts
    // this call, and whatever was changed is undone even when the test is skipped.
    auto alleenLezen = std::make_shared<AlleenLezen>(pad);
    houder = alleenLezen;
    return alleenLezen->Reden();
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, Schrijfbaarheid,
    testing::Values(
        SchrijfGeval{"Schrijfbaar", [](DoelDatabaseBouwer&, std::shared_ptr<void>&) { return QString(); },
                     std::nullopt},
        // A reader does not stand in the way of a write transaction.
        SchrijfGeval{"EenLezerHoudtHemOpen",
                     [](DoelDatabaseBouwer& db, std::shared_ptr<void>& houder) {
                         auto lezer = std::make_shared<SqliteVerbinding>(db.Pad());
                         // BEGIN alone takes no lock; the SELECT takes the shared lock and the
                         // open transaction keeps it. A starting write transaction can exist
                         // beside that lock, so the check must pass.
                         lezer->VoerUit(QStringLiteral("BEGIN; SELECT COUNT(*) FROM Personen;"));
                         houder = lezer;
                         return QString();
                     },
                     std::nullopt},
        SchrijfGeval{"BestandAlleenLezen",
                     [](DoelDatabaseBouwer& db, std::shared_ptr<void>& houder) {
                         return MaakAlleenLezen(db.Pad(), houder);
                     },
                     DoelDatabaseFoutSoort::AlleenLezen},
        SchrijfGeval{"MapAlleenLezen",
                     [](DoelDatabaseBouwer& db, std::shared_ptr<void>& houder) {
                         return MaakAlleenLezen(db.Map(), houder);
                     },
                     DoelDatabaseFoutSoort::MapAlleenLezen, true},
        // Another connection writes and does not let go within the busy timeout.
        SchrijfGeval{"Vergrendeld",
                     [](DoelDatabaseBouwer& db, std::shared_ptr<void>& houder) {
                         auto schrijver = std::make_shared<SqliteVerbinding>(db.Pad());
                         // BEGIN IMMEDIATE takes the write lock at once, and the insert makes
                         // SQLite create the journal that the test expects to find. Without a
                         // COMMIT both last until the holder lets go.
                         schrijver->VoerUit(
                             QStringLiteral("BEGIN IMMEDIATE; INSERT INTO Mappen (Naam) VALUES ('vast');"));
                         houder = schrijver;
                         return QString();
                     },
                     DoelDatabaseFoutSoort::Vergrendeld}),
    [](const auto& info) { return std::string(info.param.naam); });

// An import killed before its journal was first synced leaves a journal whose
// header is still zero (here 512 header bytes and three pages of 4104, as such a
// kill left it), or an empty one: SQLite ignores both, so the next check of the
// target removes them, in either journal mode of the database.
struct KoudGeval {
    // A leftover journal, byte for byte, and the journal mode of the database it lies beside.
    const char* naam;
    DoelDatabaseBouwer::Journaal modus;
    QByteArray journaal;
};
inline void PrintTo(const KoudGeval& g, std::ostream* os) { *os << g.naam; }

class KoudJournaal : public testing::TestWithParam<KoudGeval> {};

TEST_P(KoudJournaal, DeVolgendeControleVerwijdertHet)
{
    DoelDatabaseBouwer db(GetParam().modus);
    db.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    db.Sluit();
    QFile journaal(db.Pad() + QStringLiteral("-journal"));
    ASSERT_TRUE(journaal.open(QIODevice::WriteOnly));
    // Written after the builder has closed, so no connection is using a journal when this one
    // appears.
    journaal.write(GetParam().journaal);
    journaal.close();

    EXPECT_NO_THROW(DoelSchema::ControleerSchrijfbaar(db.Pad()));
    EXPECT_FALSE(journaal.exists());
    // Anna's row is still there: the journal was deleted and not played back into the database.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen")), 1);
}

QByteArray KoudMetPaginas()
{
    // The size is 512 + 3 × 4104 = 12,824 bytes. Only the first 28 become zero; the rest keeps a
    // non-zero filler, so the journal is recognised by its start although it is far from empty.
    QByteArray bytes(12'824, '\x5a');
    bytes.replace(0, 28, QByteArray(28, '\0'));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, KoudJournaal,
    testing::Values(KoudGeval{"NulKopTerugdraai", DoelDatabaseBouwer::Journaal::Terugdraai, KoudMetPaginas()},
                    KoudGeval{"NulKopWal", DoelDatabaseBouwer::Journaal::Wal, KoudMetPaginas()},
                    KoudGeval{"LeegTerugdraai", DoelDatabaseBouwer::Journaal::Terugdraai, QByteArray()}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(Schrijfbaarheid, EenOntbrekendBestandIsNietGevonden)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("astrologie.db"));
    try {
        DoelSchema::ControleerSchrijfbaar(pad);
        FAIL() << "geen fout";
    } catch (const DoelDatabaseFoutException& fout) {
        EXPECT_EQ(fout.Soort(), DoelDatabaseFoutSoort::NietGevonden);
    }
    // Opening must not create the file either: a failed check leaves the folder as it found it.
    EXPECT_FALSE(QFile::exists(pad));
}

} // namespace

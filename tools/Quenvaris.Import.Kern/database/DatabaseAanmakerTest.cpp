/*
 * Creates databases in a temporary folder and reads them back through SQLite's own catalogue:
 * tables, indexes, constraint names, column types and defaults. The other tests cover the path
 * around the build: an existing file is refused, leftovers are cleared, a failed build leaves the
 * target absent, and a second run of the script keeps the rows. The script's text is also checked
 * by itself, for what it must and must not set.
 */
#include "database/DatabaseAanmaker.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "database/DoelSchema.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Kern;

namespace {

class DatabaseAanmakerTest : public testing::Test {
protected:
    QString In(const QString& naam) const { return QDir(m_map.path()).filePath(naam); }

    // Returns void because the ASSERT macros leave the function with a plain return. A failure
    // therefore ends this helper, not the test that called it; the file is closed on return, so
    // the content is on disk for the next step.
    static void Schrijf(const QString& pad, const QByteArray& inhoud)
    {
        QFile bestand(pad);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(inhoud);
    }

    static QStringList Namen(SqliteVerbinding& db, const QString& soort)
    {
        // The filter leaves out SQLite's own objects, such as the sqlite_sequence table that
        // AUTOINCREMENT brings along. The fixed order lets the callers compare whole lists.
        auto opdracht = db.Bereid(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = $soort AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        opdracht.Bind("$soort", soort);
        QStringList namen;
        while (opdracht.Stap())
            namen.push_back(*opdracht.Tekst(0));
        return namen;
    }

    static QString Sql(SqliteVerbinding& db, const QString& naam)
    {
        auto opdracht = db.Bereid(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = $naam"));
        opdracht.Bind("$naam", naam);
        // An unknown name gives an empty text, so a search in it fails as an ordinary expectation.
        return opdracht.Stap() ? opdracht.Tekst(0).value_or(QString()) : QString();
    }

    // GoogleTest makes a new fixture for each test, so each starts with an empty folder of its
    // own, which is deleted with the fixture.
    QTemporaryDir m_map;
};

TEST_F(DatabaseAanmakerTest, MaaktDeVijfTabellenEnIndexenMetSchemaversie21)
{
    // Neither sub nor sub/map exists yet, so the call must make both folders.
    const QString pad = In(QStringLiteral("sub/map/astrologie.db"));
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);

    SqliteVerbinding db(pad, SqliteVerbinding::Modus::AlleenLezen);
    // The number is written out instead of taken from DoelSchema::Versie, which the build itself
    // uses: a change of that constant shows up here.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("PRAGMA user_version")), 21);
    EXPECT_EQ(Namen(db, QStringLiteral("table")),
              QStringList({"BeveiligingInstellingen", "Horoscopen", "Logboeknotities", "Mappen", "Personen"}));
    EXPECT_EQ(Namen(db, QStringLiteral("index")),
              QStringList({"IX_Horoscopen_PersoonId", "IX_Horoscopen_Type", "IX_Logboeknotities_RadixId",
                           "IX_Mappen_ParentMapId", "IX_Personen_MapId"}));
    // A fresh database keeps SQLite's default rollback journal.
    auto modus = db.Bereid(QStringLiteral("PRAGMA journal_mode"));
    ASSERT_TRUE(modus.Stap());
    // The journal mode is asked of the finished file because WAL, unlike the other modes, is
    // stored in the database and would come back on every later connection.
    EXPECT_EQ(modus.Tekst(0), QStringLiteral("delete"));

    for (const char* naam : {"PK_Mappen", "FK_Mappen_Mappen_ParentMapId"})
        EXPECT_TRUE(Sql(db, QStringLiteral("Mappen")).contains(QLatin1String(naam))) << naam;
    EXPECT_TRUE(Sql(db, QStringLiteral("BeveiligingInstellingen")).contains(u"PK_BeveiligingInstellingen"));
    for (const char* naam : {"PK_Personen", "FK_Personen_Mappen_MapId"})
        EXPECT_TRUE(Sql(db, QStringLiteral("Personen")).contains(QLatin1String(naam))) << naam;
    for (const char* naam : {"PK_Horoscopen", "FK_Horoscopen_Personen_PersoonId"})
        EXPECT_TRUE(Sql(db, QStringLiteral("Horoscopen")).contains(QLatin1String(naam))) << naam;
    for (const char* naam : {"PK_Logboeknotities", "FK_Logboeknotities_Horoscopen_RadixId"})
        EXPECT_TRUE(Sql(db, QStringLiteral("Logboeknotities")).contains(QLatin1String(naam))) << naam;
    EXPECT_FALSE(QFile::exists(pad + QStringLiteral(".tmp")));
}

TEST_F(DatabaseAanmakerTest, KolommenHebbenHunSoortNullEnStandaardwaarde)
{
    const QString pad = In(QStringLiteral("astrologie.db"));
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
    SqliteVerbinding db(pad);
    struct Kolom {
        const char* tabel;
        const char* naam;
        const char* soort;
        int nietNull;
        // The default as SQL text, not as a value: "''" is a default of an empty string, while
        // nullptr means the column has no DEFAULT clause.
        const char* standaard; // nullptr: none
    };
    // A column with 1 and nullptr, such as Hoogte, must be given by every insert. AangemaaktOp is
    // such a column in Logboeknotities but fills itself in BeveiligingInstellingen.
    const Kolom kolommen[] = {
        {"Mappen", "PincodeMislukt", "INTEGER", 1, "0"},
        {"Mappen", "PincodeVergrendeldTot", "TEXT", 0, nullptr},
        {"BeveiligingInstellingen", "Iteraties", "INTEGER", 1, "100000"},
        {"BeveiligingInstellingen", "AangemaaktOp", "TEXT", 1, "datetime('now')"},
        {"Personen", "Voornaam", "TEXT", 1, "''"},
        {"Personen", "Tussenvoegsels", "TEXT", 0, nullptr},
        {"Personen", "IsTijdOnbekend", "INTEGER", 1, "0"},
        {"Horoscopen", "ZodiacSystemeem", "INTEGER", 1, "0"},
        {"Horoscopen", "DirectieWaarde", "REAL", 1, "0"},
        {"Horoscopen", "DirectieMethode", "TEXT", 1, "''"},
        {"Horoscopen", "Hoogte", "REAL", 1, nullptr},
        {"Horoscopen", "ComposietZodiacOffset", "REAL", 0, nullptr},
        {"Logboeknotities", "AangemaaktOp", "TEXT", 1, nullptr},
        {"Logboeknotities", "Titel", "TEXT", 1, "''"},
    };
    for (const Kolom& k : kolommen) {
        auto opdracht = db.Bereid(
            QStringLiteral("SELECT type, \"notnull\", dflt_value FROM pragma_table_info($tabel) WHERE name = $naam"));
        opdracht.Bind("$tabel", QString::fromLatin1(k.tabel)).Bind("$naam", QString::fromLatin1(k.naam));
        // No row means that the column does not exist; the test stops here because there would be
        // nothing to read.
        ASSERT_TRUE(opdracht.Stap()) << k.tabel << "." << k.naam;
        EXPECT_EQ(opdracht.Tekst(0), QString::fromLatin1(k.soort)) << k.naam;
        EXPECT_EQ(opdracht.Geheel(1), k.nietNull) << k.naam;
        const auto standaard = opdracht.Tekst(2);
        // The two cases are kept apart because a missing default comes back as NULL, not as an
        // empty text.
        if (k.standaard)
            EXPECT_EQ(standaard, QString::fromLatin1(k.standaard)) << k.naam;
        else
            EXPECT_FALSE(standaard.has_value()) << k.naam;
    }
    // Every key is AUTOINCREMENT, so SQLite keeps the highest ids.
    db.VoerUit(QStringLiteral("INSERT INTO Mappen (Naam) VALUES ('a')"));
    // SQLite adds a row to sqlite_sequence at the first insert into an AUTOINCREMENT table.
    // Without that keyword there would be no row for Mappen, and so no 1.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Mappen'")), 1);
}

TEST_F(DatabaseAanmakerTest, WeigertEenBestaandBestandEnLaatHetOnaangeroerd)
{
    const QString pad = In(QStringLiteral("astrologie.db"));
    // The content is no database, and it is compared byte for byte below, so any write to the file
    // would show.
    Schrijf(pad, "van de gebruiker");
    try {
        DatabaseAanmaker::MaakVersDatabaseBestand(pad);
        FAIL() << "geen fout";
    } catch (const OngeldigeBewerkingFout& fout) {
        // Caught by hand rather than with EXPECT_THROW, because the message with the path in it is
        // part of what is tested.
        EXPECT_EQ(fout.Bericht(),
                  QStringLiteral("Er staat al een database op ") + pad + QStringLiteral("; die wordt niet overschreven."));
    }
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), QByteArray("van de gebruiker"));
    EXPECT_FALSE(QFile::exists(pad + QStringLiteral(".tmp")));
}

TEST_F(DatabaseAanmakerTest, RuimtResteVanEenEerderePogingOpVoorHetBouwen)
{
    const QString pad = In(QStringLiteral("astrologie.db"));
    const QString werk = pad + QStringLiteral(".tmp");
    // None of the four leftovers is a valid SQLite file, so the build can only succeed when they
    // are removed first.
    Schrijf(werk, "half af");
    Schrijf(werk + QStringLiteral("-wal"), "oud wal");
    Schrijf(werk + QStringLiteral("-shm"), "oud shm");
    Schrijf(werk + QStringLiteral("-journal"), "oud journaal");

    DatabaseAanmaker::MaakVersDatabaseBestand(pad);

    // The empty suffix stands for the work file itself.
    for (const char* rest : {"", "-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(werk + QLatin1String(rest))) << rest;
    EXPECT_NO_THROW(DoelSchema::ControleerGeschiktheid(pad, DoelSchema::Kant::Schrijver));
}

TEST_F(DatabaseAanmakerTest, EenMislukteBouwLaatGeenWerkbestandAchter)
{
    // A folder in the place of the database's folder makes the build fail.
    const QString bezet = In(QStringLiteral("bezet"));
    // This is a plain file, and mkpath cannot make a folder of that name. The call therefore fails
    // before a work file is begun.
    Schrijf(bezet, "een bestand, geen map");
    const QString pad = bezet + QStringLiteral("/astrologie.db");
    EXPECT_THROW(DatabaseAanmaker::MaakVersDatabaseBestand(pad), Fout);

    // The work file itself cannot be opened as a database.
    const QString pad2 = In(QStringLiteral("tweede.db"));
    // The work name is taken by a folder with another folder in it. It exists but cannot be
    // removed as a file, so clearing the leftovers already throws.
    ASSERT_TRUE(QDir().mkpath(pad2 + QStringLiteral(".tmp/binnen")));
    EXPECT_THROW(DatabaseAanmaker::MaakVersDatabaseBestand(pad2), Fout);
    // The failed call must leave the final name free.
    EXPECT_FALSE(QFile::exists(pad2));
}

TEST_F(DatabaseAanmakerTest, HetScriptTweeKeerDraaienDoetGeenKwaad)
{
    const QString pad = In(QStringLiteral("astrologie.db"));
    DatabaseAanmaker::MaakVersDatabaseBestand(pad);
    {
        // The inner block closes this connection before the script runs again over its own.
        SqliteVerbinding db(pad);
        db.VoerUit(QStringLiteral("INSERT INTO Mappen (Naam) VALUES ('blijft')"));
    }
    DatabaseAanmaker::BouwSchemaOp(pad);
    SqliteVerbinding db(pad);
    // IF NOT EXISTS skips the tables that are there, so the row stays; a script that dropped and
    // rebuilt them would give 0.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Mappen")), 1);
}

TEST(SchemaScript, BegintMetVreemdeSleutelsEnZetGeenVersieOfJournaal)
{
    const QString script = DatabaseAanmaker::LeesSchemaSql();
    // SQLite leaves foreign keys off unless a connection turns them on, and the setting cannot
    // change inside a transaction, so it has to come first.
    EXPECT_TRUE(script.startsWith(QStringLiteral("PRAGMA foreign_keys = ON;")));
    // The version is set by BouwSchemaOp after the script; a second place that sets it could
    // disagree.
    EXPECT_FALSE(script.contains(QStringLiteral("user_version"), Qt::CaseInsensitive));
    EXPECT_FALSE(script.contains(QStringLiteral("journal_mode"), Qt::CaseInsensitive));
    // The whole phrase is counted, so a table created without the guard would lower the number and
    // show up here.
    EXPECT_EQ(script.count(QStringLiteral("CREATE TABLE IF NOT EXISTS")), 5);
    EXPECT_EQ(script.count(QStringLiteral("CREATE INDEX IF NOT EXISTS")), 5);
}

TEST(DatabaseAanmakerVerwijder, VerwijdertAlleenWatBestaat)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("weg.db"));
    // A missing file is no error: the callers delete leftovers without looking first.
    EXPECT_NO_THROW(DatabaseAanmaker::VerwijderAls(pad));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    // Closed before the removal, since Windows does not delete a file that is open in this way.
    bestand.close();
    DatabaseAanmaker::VerwijderAls(pad);
    EXPECT_FALSE(QFile::exists(pad));
}

} // namespace

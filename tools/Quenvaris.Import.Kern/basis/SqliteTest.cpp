/*
 * Pins down the behaviour of the SQLite wrapper by running it against a real SQLite. Each test
 * opens its own connection, so no state passes between tests and they can run in any order. The
 * usual path is to create a table, prepare and bind a statement, run it, and read the rows back
 * through a second statement. The other tests cover what outlives a single call: deferred SQL,
 * closing, rollback, copying and failures.
 */
#include "basis/Sqlite.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Kern;

// The hostile text must come back unchanged. Pasted into the SQL, its quote would end the literal
// and the DROP TABLE would run; bound as a parameter it is only data.
TEST(Sqlite, WaardenGaanAlleenAlsParametersDeSqlIn)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE t (naam TEXT, getal INTEGER, blob BLOB, reeel REAL);");
    const QString gevaarlijk = QStringLiteral("x'); DROP TABLE t; --");
    // A default-constructed QByteArray must arrive as an empty blob, while an empty optional must
    // arrive as NULL.
    db.Bereid("INSERT INTO t VALUES (:naam, :getal, :blob, :reeel)")
        .Bind(":naam", gevaarlijk)
        .Bind(":getal", qint64(-5))
        .Bind(":blob", QByteArray())
        .Bind(":reeel", std::optional<double>())
        .VoerUit();

    // The fifth column lets SQL itself judge whether the blob is NULL, which an empty result from
    // Blob(2) would not show.
    auto lees = db.Bereid("SELECT naam, getal, blob, reeel, blob IS NULL FROM t");
    ASSERT_TRUE(lees.Stap());
    EXPECT_EQ(lees.Tekst(0), gevaarlijk);
    EXPECT_EQ(lees.Geheel(1), -5);
    EXPECT_TRUE(lees.Blob(2).isEmpty());
    EXPECT_EQ(lees.Geheel(4), 0); // an empty blob is not NULL
    EXPECT_TRUE(lees.IsNull(3));
    EXPECT_FALSE(lees.Tekst(3).has_value());
    EXPECT_FALSE(lees.Stap());
}

TEST(Sqlite, ZonderKopieGebondenBytesWordenBijDeStapGelezen)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE t (volg INTEGER PRIMARY KEY, blob BLOB, naam TEXT);");
    auto opdracht = db.Bereid("INSERT INTO t (volg, blob, naam) VALUES ($volg, $blob, $naam)");
    // One buffer reused for every row, as bulk writers do: each row holds the
    // bytes the buffer held at its own step, an empty value stays non-NULL.
    QByteArray buffer;
    // The sizes go from long to short to empty, then come bytes that careless handling would
    // spoil: a zero byte, after which a C string would stop, and 0xff, which is not valid UTF-8.
    // The explicit length 2 is what keeps the zero byte in the value.
    const QByteArray waarden[] = {QByteArray("lang genoeg om te groeien"), QByteArray("kort"), QByteArray(),
                                  QByteArray("\x00\xff", 2), QByteArray::fromRawData("r\xc3\xa9", 3)};
    for (int i = 0; i < 5; ++i) {
        buffer.resize(0);
        buffer += waarden[i];
        // Binding has to follow the filling, because appending may move the buffer to other
        // memory. Both parameters are bound anew for each row, so a pointer from the previous row
        // is never read.
        opdracht.Bind("$volg", i).BindBlobZonderKopie("$blob", buffer).BindUtf8ZonderKopie("$naam", buffer);
        opdracht.VoerUit();
    }
    auto lees = db.Bereid("SELECT blob, naam, blob IS NULL, naam IS NULL, typeof(naam) FROM t ORDER BY volg");
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(lees.Stap()) << i;
        EXPECT_EQ(lees.Blob(0), waarden[i]) << i;
        EXPECT_EQ(lees.Geheel(2), 0) << i;
        EXPECT_EQ(lees.Geheel(3), 0) << i;
        EXPECT_EQ(lees.Tekst(4), QStringLiteral("text")) << i;
    }
    EXPECT_FALSE(lees.Stap());
}

TEST(Sqlite, EenNaamOpDezelfdePlekInHetGeheugenWordtOpnieuwGezocht)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE t (a INTEGER, b INTEGER);");
    auto opdracht = db.Bereid("INSERT INTO t (a, b) VALUES ($a, $b)");
    // The same buffer holds another name each time: a position remembered for
    // the pointer must not bind the wrong parameter or hide an unknown name.
    char naam[4] = "$a";
    // SQLite numbers $a as 1 and $b as 2. The array keeps its address while its text changes, so a
    // lookup that compared pointers alone would bind the 2 to $a.
    opdracht.Bind(naam, qint64(1));
    naam[1] = 'b';
    opdracht.Bind(naam, qint64(2));
    naam[1] = 'c';
    EXPECT_THROW(opdracht.Bind(naam, qint64(3)), ArgumentFout);
    // The failed bind must leave the earlier bindings alone: the row still gets 1 and 2.
    opdracht.VoerUit();
    auto lees = db.Bereid("SELECT a, b FROM t");
    ASSERT_TRUE(lees.Stap());
    EXPECT_EQ(lees.Geheel(0), 1);
    EXPECT_EQ(lees.Geheel(1), 2);
}

// The unknown name is refused while binding, before any step, and as an ArgumentFout rather than a
// SqliteFout.
TEST(Sqlite, OnbekendeParameterIsEenFout)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    auto opdracht = db.Bereid("SELECT :a");
    EXPECT_THROW(opdracht.Bind(":b", qint64(1)), ArgumentFout);
}

TEST(Sqlite, DropTijdensEenOpenLeesdoorgangWachtTotDieKlaarIs)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE a (x INTEGER); CREATE TABLE tijdelijk (y INTEGER);"
               "INSERT INTO a VALUES (1), (2), (3);");

    auto lezer = db.Bereid("SELECT x FROM a ORDER BY x");
    ASSERT_TRUE(lezer.Stap()); // a pass is now open

    db.VoerUitWanneerVrij("DROP TABLE tijdelijk;");
    EXPECT_EQ(db.AantalUitgesteld(), 1u);
    // This count is itself a pass that begins and ends here, yet the drop must keep waiting
    // because lezer is still in the middle of its own. The table is therefore still found.
    EXPECT_EQ(db.GeheelVan("SELECT count(*) FROM sqlite_master WHERE name = 'tijdelijk'"), 1);

    // Rows 2 and 3 still come through, so the waiting SQL does not disturb the reader. Having the
    // last row ready is not the end; only the next call finds that out.
    ASSERT_TRUE(lezer.Stap());
    ASSERT_TRUE(lezer.Stap());
    EXPECT_FALSE(lezer.Stap()); // the end resets the statement, which frees the connection

    EXPECT_EQ(db.AantalUitgesteld(), 0u);
    EXPECT_EQ(db.GeheelVan("SELECT count(*) FROM sqlite_master WHERE name = 'tijdelijk'"), 0);
}

TEST(Sqlite, DropNaAfgebrokenDoorgangBijHetVrijgevenVanDeOpdracht)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE a (x INTEGER); CREATE TABLE tijdelijk (y INTEGER); INSERT INTO a VALUES (1), (2);");
    {
        // Only one of the two rows is read, so the end of the rows never resets this statement.
        // Its destructor at the end of the block must release the pass and let the drop run.
        auto lezer = db.Bereid("SELECT x FROM a");
        ASSERT_TRUE(lezer.Stap());
        db.VoerUitWanneerVrij("DROP TABLE tijdelijk;");
        EXPECT_EQ(db.AantalUitgesteld(), 1u);
    }
    EXPECT_EQ(db.AantalUitgesteld(), 0u);
    EXPECT_EQ(db.GeheelVan("SELECT count(*) FROM sqlite_master WHERE name = 'tijdelijk'"), 0);
}

TEST(Sqlite, SluitenRuimtOpdrachtenOpDieDaarnaNetjesWeigeren)
{
    auto db = std::make_unique<SqliteVerbinding>(QStringLiteral(":memory:"));
    auto opdracht = db->Bereid("SELECT 1");
    db->Sluit();
    EXPECT_FALSE(db->IsOpen());
    EXPECT_FALSE(opdracht.IsGeldig());
    EXPECT_THROW(opdracht.Stap(), ObjectVerwijderdFout);
    // The statement shares ownership of the connection's state, so it can still refuse properly
    // after the connection object itself is gone.
    db.reset();
    EXPECT_THROW(opdracht.Stap(), ObjectVerwijderdFout);
}

TEST(Sqlite, TransactieZonderBevestigingWordtTeruggedraaid)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE t (x INTEGER);");
    {
        // The inner block makes the destructor run before the count; without Bevestig it rolls the
        // insert back.
        SqliteTransactie transactie(db, SqliteTransactie::Soort::Direct);
        db.VoerUit("INSERT INTO t VALUES (1);");
    }
    EXPECT_EQ(db.GeheelVan("SELECT count(*) FROM t"), 0);
    {
        SqliteTransactie transactie(db);
        db.VoerUit("INSERT INTO t VALUES (2);");
        transactie.Bevestig();
    }
    // Reading the value instead of a count shows which insert was kept.
    EXPECT_EQ(db.GeheelVan("SELECT x FROM t"), 2);
}

TEST(Sqlite, FoutenDragenHunCode)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE t (x INTEGER PRIMARY KEY);");
    db.VoerUit("INSERT INTO t VALUES (1);");
    try {
        // The key 1 already exists, so the insert must throw. Code() gives the primary code; the
        // detail is in UitgebreideCode(), for instance 1555 for a primary key, whose low byte is
        // 19.
        db.Bereid("INSERT INTO t VALUES (:x)").Bind(":x", 1).VoerUit();
        FAIL();
    } catch (const SqliteFout& fout) {
        EXPECT_EQ(fout.Code(), 19); // SQLITE_CONSTRAINT
    }
    // LezenSchrijven does not create a database, and here the directory does not exist either, so
    // the constructor itself must throw.
    EXPECT_THROW(SqliteVerbinding(QStringLiteral("/bestaat/niet/x.db"), SqliteVerbinding::Modus::LezenSchrijven),
                 SqliteFout);
}

TEST(Sqlite, KopieerNaarMaaktEenVolledigeKopie)
{
    // Declared before the connections, so it is destroyed after them and the directory is removed
    // only once the files are closed.
    QTemporaryDir map;
    SqliteVerbinding bron(map.filePath("bron.db"));
    bron.VoerUit("CREATE TABLE t (x TEXT); INSERT INTO t VALUES ('één');");
    {
        // The target is closed at the end of this block. Reopening it read-only then shows that
        // the copy reached the file and does not live only in the connection that received it.
        SqliteVerbinding doel(map.filePath("doel.db"));
        bron.KopieerNaar(doel);
    }
    SqliteVerbinding kopie(map.filePath("doel.db"), SqliteVerbinding::Modus::AlleenLezen);
    auto lees = kopie.Bereid("SELECT x FROM t");
    ASSERT_TRUE(lees.Stap());
    EXPECT_EQ(lees.Tekst(0), QString::fromUtf8("één"));
}

TEST(Sqlite, BindenOpPlekGeeftHetzelfdeAlsOpNaam)
{
    SqliteVerbinding db(QStringLiteral(":memory:"));
    db.VoerUit("CREATE TABLE t (volg INTEGER PRIMARY KEY, geheel INTEGER, getal REAL, naam TEXT, leeg INTEGER);");
    auto opdracht = db.Bereid("INSERT INTO t (volg, geheel, getal, naam, leeg) "
                              "VALUES ($volg, $geheel, $getal, $naam, $leeg)");
    const auto volg = opdracht.PlekVan("$volg");
    const auto naam = opdracht.PlekVan("$naam");
    // The positions are SQLite's own, so names and positions mix freely.
    EXPECT_EQ(volg.Nummer, 1);
    // Positions count from 1 in the order of first appearance in the SQL: $volg, $geheel, $getal,
    // $naam.
    EXPECT_EQ(naam.Nummer, 4);
    // The value 1 << 40 does not fit in 32 bits, so a narrowing on the way would show. 2.5 is
    // exact in binary and can be compared for equality.
    opdracht.Bind(volg, 1)
        .Bind(opdracht.PlekVan("$geheel"), qint64(1) << 40)
        .Bind(opdracht.PlekVan("$getal"), 2.5)
        .BindUtf8ZonderKopie(naam, QByteArrayView("r\xc3\xa9"))
        .Bind(opdracht.PlekVan("$leeg"), std::optional<int>())
        .VoerUit();
    // $geheel and $getal are left out on purpose and keep the values of the first row; $volg must
    // change because it is the primary key. The null view must still give an empty text.
    opdracht.Bind(volg, 2).Bind("$leeg", std::optional<int>(7)).BindUtf8ZonderKopie(naam, QByteArrayView()).VoerUit();
    EXPECT_THROW(opdracht.PlekVan("$onbekend"), ArgumentFout);

    auto lees = db.Bereid("SELECT geheel, getal, naam, leeg, typeof(naam) FROM t ORDER BY volg");
    ASSERT_TRUE(lees.Stap());
    EXPECT_EQ(lees.Geheel(0), qint64(1) << 40);
    EXPECT_EQ(lees.Getal(1), 2.5);
    EXPECT_EQ(lees.Tekst(2), QString::fromUtf8("ré"));
    EXPECT_TRUE(lees.IsNull(3));
    ASSERT_TRUE(lees.Stap());
    // Bindings stay from row to row until bound anew; an empty text is not NULL.
    EXPECT_EQ(lees.Geheel(0), qint64(1) << 40);
    EXPECT_EQ(lees.Geheel(3), 7);
    EXPECT_EQ(lees.Tekst(4), QStringLiteral("text"));
    EXPECT_FALSE(lees.Stap());
}

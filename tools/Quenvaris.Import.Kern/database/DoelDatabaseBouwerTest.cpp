// The fixture builder of the target database is shared by many tests; these make
// sure it builds what it promises.
#include "testsupport/DoelDatabaseBouwer.h"

#include "database/DoelMapRijen.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;

namespace {

// Gives the journal mode SQLite reports for the open connection, so the tests compare what is in
// force, not what was asked for.
QString JournaalVan(DoelDatabaseBouwer& db)
{
    auto opdracht = db.Verbinding().Bereid(QStringLiteral("PRAGMA journal_mode"));
    opdracht.Stap();
    return *opdracht.Tekst(0);
}

TEST(DoelDatabaseBouwer, JournaalEnSleutelsZoalsGevraagd)
{
    DoelDatabaseBouwer wal(DoelDatabaseBouwer::Journaal::Wal);
    EXPECT_EQ(JournaalVan(wal), QStringLiteral("wal"));
    EXPECT_EQ(wal.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_list('Horoscopen')")), 1);

    DoelDatabaseBouwer oud(DoelDatabaseBouwer::Journaal::Terugdraai, DoelDatabaseBouwer::Sleutels::Zonder);
    EXPECT_EQ(JournaalVan(oud), QStringLiteral("delete"));
    EXPECT_EQ(oud.GeheelVan(QStringLiteral("PRAGMA user_version")), 21);
    for (const char* tabel : {"Mappen", "Personen", "Horoscopen", "Logboeknotities"}) {
        EXPECT_EQ(oud.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_list('%1')")
                                    .arg(QLatin1String(tabel))),
                  0)
            << tabel;
    }
    // Leaving out the keys must not cost a column, so both forms are compared by their column
    // count.
    EXPECT_EQ(oud.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Horoscopen')")),
              wal.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('Horoscopen')")));
}

TEST(DoelDatabaseBouwer, VoorbeeldenBevattenElkeKaartsoortEnDeVreemdeRijen)
{
    DoelDatabaseBouwer db;
    const auto v = db.VulMetVoorbeelden();
    EXPECT_EQ(v.KaartIds.size(), 19u);
    for (const QString& type : DoelDatabaseBouwer::AfgeleideTypes()) {
        // COUNT(*) gives a row even when nothing matches, so an absent type shows as 0 and a
        // duplicate as 2, under its own name.
        auto opdracht = db.Verbinding().Bereid(
            QStringLiteral("SELECT COUNT(*) FROM Horoscopen WHERE Type = $type AND PersoonId = $persoon"));
        opdracht.Bind("$type", type).Bind("$persoon", v.Kaartenpersoon);
        ASSERT_TRUE(opdracht.Stap());
        EXPECT_EQ(opdracht.Geheel(0), 1) << type.toStdString();
    }
    // DoelDatabaseLezer takes the natal chart with the lowest id and reports the other as
    // SpookrecordOvergeslagen.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Horoscopen WHERE Type = 'Geboortekaart' "
                                          "AND PersoonId = %1")
                               .arg(v.TweeRadixen)),
              2);
    // This id must stay absent from Mappen, or a reference to it would find a folder after all.
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Mappen WHERE Id = %1").arg(v.SpookMapId)), 0);
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT ParentMapId FROM Mappen WHERE Id = %1").arg(v.KringA)), v.KringB);
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM BeveiligingInstellingen")), 1);
    EXPECT_EQ(db.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Logboeknotities")), 2);

    // Both stored forms of a PIN; whether they verify is tested with the checks.
    auto hash = db.Verbinding().Bereid(QStringLiteral("SELECT PincodeHash FROM Mappen WHERE Id = $id"));
    hash.Bind("$id", v.Beveiligd);
    ASSERT_TRUE(hash.Stap());
    EXPECT_TRUE(hash.Tekst(0)->startsWith(QStringLiteral("pbkdf2$1000$AQIDBAUGBwgJCgsMDQ4PEA==$")));
    // SQLite refuses a new binding while the statement is still on a row, so the reset comes
    // first.
    hash.Reset();
    hash.Bind("$id", v.Oud);
    ASSERT_TRUE(hash.Stap());
    EXPECT_EQ(hash.Tekst(0)->size(), 64);
    EXPECT_EQ(*hash.Tekst(0), hash.Tekst(0)->toUpper());
}

// The sample for someone to try out is made now: its locked folder is locked
// from then, not until a fixed day that has long gone.
TEST(DoelDatabaseBouwer, VoorbeeldVanNuHoudtDeDichteMapNogEenUurDicht)
{
    DoelDatabaseBouwer db;
    // One clock reading serves both the builder and the check below, so the test's own running
    // time does not count.
    const QDateTime nu = QDateTime::currentDateTimeUtc();
    const auto v = db.VulMetVoorbeelden(nu);
    std::optional<DatumTijd> tot;
    for (const BeveiligingsMapRij& rij : DoelMapRijen::LeesAlle(db.Verbinding())) {
        if (rij.Id == v.Vergrendeld) {
            EXPECT_EQ(rij.PincodeMislukt, 10);
            tot = rij.PincodeVergrendeldTot;
        }
    }
    // Empty when the folder was not among the rows or has no lock time.
    ASSERT_TRUE(tot);
    // Ticks become whole seconds since 1970 before the subtraction. With nu at 12:00:00.700, a
    // lock until 13:00:00.700 gives 3600 and one until 12:59:59.999 gives 3599; both pass.
    const qint64 seconden = (tot->Ticks() - DatumTijd::TicksTot1970) / Duur::TicksPerSeconde - nu.toSecsSinceEpoch();
    EXPECT_GE(seconden, 60 * 60 - 1);
    EXPECT_LE(seconden, 60 * 60);
}

} // namespace

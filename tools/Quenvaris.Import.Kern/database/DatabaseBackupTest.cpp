/*
 * Makes real backups in temporary folders and checks both the files left in the folder and the
 * rows in the copy. All tests share one fixed moment, so the file names are known in advance and a
 * second backup of the same source collides with the first on purpose. The failures are a missing
 * source, a copy that is too small and a source that is no database; each is checked for its
 * exception type and for what stays on disk.
 */
#include "database/DatabaseBackup.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// 15 December 2026, 17:45:01 UTC, which gives the part 20261215_174501 in the names below.
const DatumTijd Stempel(2026, 12, 15, 17, 45, 1, DatumTijdSoort::Utc);

QString BackupMap(const DoelDatabaseBouwer& db)
{
    // Only the path is put together; the folder does not exist until Maak creates it.
    return QDir(db.Map()).filePath(QStringLiteral("backups"));
}

// Returns void because ASSERT_TRUE leaves with a plain return. An empty file is enough to take a
// name, since VrijPad looks only at whether the path exists.
void MaakLeegBestand(const QString& pad)
{
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
}

QStringList Inhoud(const QString& map)
{
    // Files only and sorted by name, so subfolders do not count and the result can be compared as
    // a list.
    return QDir(map).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

qint64 AantalPersonen(const QString& pad)
{
    SqliteVerbinding verbinding(pad, SqliteVerbinding::Modus::AlleenLezen);
    // An absent result becomes -1, a number that no count can give and no test expects.
    return verbinding.GeheelVan(QStringLiteral("SELECT COUNT(*) FROM Personen")).value_or(-1);
}

TEST(DatabaseBackup, KopieertDeDatabaseOnderDeUtcStempelInDeBackupmap)
{
    DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
    db.Sluit();

    const BackupResultaat resultaat = DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel);

    const QString verwacht = QDir(BackupMap(db)).filePath(QStringLiteral("astrologie_20261215_174501_VoorImport.db"));
    EXPECT_EQ(resultaat.Pad, QFileInfo(verwacht).absoluteFilePath());
    EXPECT_EQ(resultaat.TijdstipUtc, Stempel);
    // The size in the result was taken before the rename and must still fit the file under its
    // final name.
    EXPECT_EQ(resultaat.GrootteBytes, QFileInfo(verwacht).size());
    EXPECT_GE(resultaat.GrootteBytes, DatabaseBackup::KleinsteGrootte);
    EXPECT_THAT(Inhoud(BackupMap(db)), ElementsAre(QStringLiteral("astrologie_20261215_174501_VoorImport.db")));
    EXPECT_EQ(AantalPersonen(resultaat.Pad), 1);
}

TEST(DatabaseBackup, NeemtWijzigingenMeeDieNogInHetWalBestandStaan)
{
    DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Wal);
    // Turns off the automatic checkpoint, which would otherwise move the rows to the main file
    // once the WAL has grown enough.
    db.VoerUit(QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    db.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    db.VoegPersoonMetRadixToe(QStringLiteral("Bert"));
    // The builder's connection stays open, so the rows are only in the WAL file.
    ASSERT_GT(QFileInfo(db.Pad() + QStringLiteral("-wal")).size(), 0);

    const BackupResultaat resultaat = DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel);

    // The backup stands on its own: no side files beside it.
    EXPECT_THAT(Inhoud(BackupMap(db)), ElementsAre(QFileInfo(resultaat.Pad).fileName()));
    // Both rows were in the WAL file alone, so a plain copy of the main file would have missed
    // them.
    EXPECT_EQ(AantalPersonen(resultaat.Pad), 2);
}

TEST(DatabaseBackup, EenBezetteNaamKrijgtHetVolgendeVolgnummerTotNegenennegentig)
{
    DoelDatabaseBouwer db;
    db.Sluit();

    const BackupResultaat eerste = DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel);
    // Same source, folder and moment as the line above, so the name is taken and the counter
    // starts at 2.
    const BackupResultaat tweede = DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel);
    EXPECT_EQ(QFileInfo(eerste.Pad).fileName(), QStringLiteral("astrologie_20261215_174501_VoorImport.db"));
    EXPECT_EQ(QFileInfo(tweede.Pad).fileName(), QStringLiteral("astrologie_20261215_174501_VoorImport_2.db"));

    // Fills the numbers 3 to 98 with empty files, which spares 96 real backups and leaves 99 as
    // the last free one.
    for (int n = 3; n <= 98; ++n)
        MaakLeegBestand(QDir(BackupMap(db)).filePath(QStringLiteral("astrologie_20261215_174501_VoorImport_%1.db").arg(n)));
    const BackupResultaat laatste = DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel);
    EXPECT_EQ(QFileInfo(laatste.Pad).fileName(), QStringLiteral("astrologie_20261215_174501_VoorImport_99.db"));

    try {
        // All names are taken now, so VrijPad throws before anything is copied.
        DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel);
        FAIL() << "geen fout";
    } catch (const OngeldigeBewerkingFout& fout) {
        EXPECT_EQ(fout.Bericht(),
                  QStringLiteral("Er staan al te veel backups met dezelfde tijdstempel in ") + BackupMap(db) + QStringLiteral("."));
    }
    // One name without a number and 98 with the numbers 2 to 99; the refused call added nothing.
    EXPECT_EQ(Inhoud(BackupMap(db)).size(), 99);

    // Another second is a name of its own again.
    const BackupResultaat later
        = DatabaseBackup::Maak(db.Pad(), BackupMap(db), Stempel + Duur(Duur::TicksPerSeconde));
    // One second later the stamp is 174502, and the name is free without a counter.
    EXPECT_EQ(QFileInfo(later.Pad).fileName(), QStringLiteral("astrologie_20261215_174502_VoorImport.db"));
}

TEST(DatabaseBackup, EenOudTmpBestandWordtVervangenEnDeMapGemaakt)
{
    DoelDatabaseBouwer db;
    db.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    db.Sluit();
    const QString map = QDir(BackupMap(db)).filePath(QStringLiteral("diep/dieper"));
    // The folder is made here because the old work file has to be in it before the backup starts.
    ASSERT_TRUE(QDir().mkpath(map));
    // Exactly the work name that Maak will use: the final name with ".tmp" behind it.
    const QString tmp = QDir(map).filePath(QStringLiteral("astrologie_20261215_174501_VoorImport.db.tmp"));
    {
        QFile oud(tmp);
        ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
        // Four kilobytes of "x" are no database, so SQLite could not write into this file; the
        // copy succeeds only if it is removed first.
        oud.write(QByteArray(4096, 'x'));
    }

    const BackupResultaat resultaat = DatabaseBackup::Maak(db.Pad(), map, Stempel);

    EXPECT_EQ(AantalPersonen(resultaat.Pad), 1);
    EXPECT_THAT(Inhoud(map), ElementsAre(QStringLiteral("astrologie_20261215_174501_VoorImport.db")));
}

TEST(DatabaseBackup, EenOntbrekendeBronIsEenInOutFoutEnMaaktNiets)
{
    QTemporaryDir tijdelijk;
    const QString bron = QDir(tijdelijk.path()).filePath(QStringLiteral("weg.db"));
    const QString map = QDir(tijdelijk.path()).filePath(QStringLiteral("backups"));
    try {
        DatabaseBackup::Maak(bron, map, Stempel);
        FAIL() << "geen fout";
    } catch (const InOutFout& fout) {
        EXPECT_EQ(fout.Bericht(), QStringLiteral("Database niet gevonden: ") + bron);
    }
    // The source is checked before the folder is made, so not even the folder may exist.
    EXPECT_FALSE(QFileInfo::exists(map));
}

TEST(DatabaseBackup, EenTeKleineKopieLaatAlleenDeMapAchter)
{
    QTemporaryDir tijdelijk;
    const QString bron = QDir(tijdelijk.path()).filePath(QStringLiteral("klein.db"));
    {
        // One page of 512 bytes: a database, but not one of the main program.
        SqliteVerbinding verbinding(bron);
        // The page size can only be chosen while the database is empty, so it comes first. Setting
        // the version then makes SQLite write the first page, which is the whole file.
        verbinding.VoerUit(QStringLiteral("PRAGMA page_size = 512; PRAGMA user_version = 7;"));
    }
    // A condition for the rest: with another page size the copy could pass the limit of 1024
    // bytes.
    ASSERT_EQ(QFileInfo(bron).size(), 512);
    const QString map = QDir(tijdelijk.path()).filePath(QStringLiteral("backups"));

    try {
        DatabaseBackup::Maak(bron, map, Stempel);
        FAIL() << "geen fout";
    } catch (const OngeldigeBewerkingFout& fout) {
        EXPECT_EQ(fout.Bericht(), QStringLiteral("De gemaakte backup is met 512 bytes te klein om geldig te zijn."));
    }
    EXPECT_TRUE(QFileInfo(map).isDir());
    // The copy did exist under its work name when it was measured; the handler in Maak has removed
    // it since.
    EXPECT_THAT(Inhoud(map), IsEmpty());
}

TEST(DatabaseBackup, EenBronDieGeenDatabaseIsGeeftDeSqliteFoutEnLaatNietsAchter)
{
    QTemporaryDir tijdelijk;
    const QString bron = QDir(tijdelijk.path()).filePath(QStringLiteral("rommel.db"));
    {
        QFile bestand(bron);
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        // At 8192 bytes the file is well above the size limit, so the failure must come from
        // SQLite, which does not find its header.
        bestand.write(QByteArray(8192, 'r'));
    }
    const QString map = QDir(tijdelijk.path()).filePath(QStringLiteral("backups"));

    // The type matters: Maak cleans up and passes the SQLite failure on without wrapping it.
    EXPECT_THROW(DatabaseBackup::Maak(bron, map, Stempel), SqliteFout);
    EXPECT_THAT(Inhoud(map), IsEmpty());
}

} // namespace

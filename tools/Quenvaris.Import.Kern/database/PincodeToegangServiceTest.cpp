/*
 * Tests the counted checks and the row reads against database files, with the time set by hand.
 * The usual path is to let the fixture builder write a row, call the service with a fixed clock,
 * and then read the counter and lock-out text back through the builder's connection, so that the
 * stored state is checked apart from the returned status. The folder PIN tests run in two journal
 * modes, which lock differently. The service opens its own connection to the same file, so the two
 * sides meet only in the database.
 */
#include "database/PincodeToegangService.h"

#include "basis/Fouten.h"
#include "basis/Sqlite.h"
#include "basis/TijdTekst.h"
#include "database/DoelVerbinding.h"
#include "model/MapToegankelijkheid.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/SpoorOpvanger.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;

namespace {

const DatumTijd Nu(2026, 3, 1, 12, 0, 0);

// The moment is captured by value, so the clock stays valid after this call and gives the same
// time however often it is read.
Klok Om(const DatumTijd& tijd)
{
    const Moment moment = Moment::VanUtc(tijd);
    return [moment] { return moment; };
}

DatumTijd Utc(int uur, int minuut, int seconde)
{
    return DatumTijd(2026, 3, 1, uur, minuut, seconde, DatumTijdSoort::Utc);
}

// tot keeps the raw text, so that a test can check the exact stored form and also a text that is
// no time.
struct MapStand {
    qint64 mislukt;
    std::optional<QString> tot;
};

MapStand StandVan(DoelDatabaseBouwer& db, qint32 mapId)
{
    auto opdracht = db.Verbinding().Bereid(
        QStringLiteral("SELECT PincodeMislukt, PincodeVergrendeldTot FROM Mappen WHERE Id = $id"));
    opdracht.Bind("$id", mapId);
    // A missing folder gives -1, so that it cannot pass for a folder with 0 failures.
    if (!opdracht.Stap())
        return {-1, std::nullopt};
    MapStand stand{opdracht.Geheel(0), opdracht.Tekst(1)};
    // Ends the select: in rollback-journal mode an open read here would keep the service's next
    // write from committing.
    opdracht.Reset();
    return stand;
}

class PincodeControle : public testing::TestWithParam<DoelDatabaseBouwer::Journaal> {
protected:
    PincodeControle()
        : m_db(GetParam())
        , m_service(m_db.Pad())
    {
        // The id is known only after the insert, so this first hash is made for folder 1 and the
        // next call replaces it.
        m_map = m_db.VoegMapToe(QStringLiteral("Prive"), std::nullopt,
                                DoelDatabaseBouwer::PincodeHashHuidig(1, QStringLiteral("1234")));
        // The hash binds the folder id: make it for the id the row got.
        m_db.ZetPincode(m_map, DoelDatabaseBouwer::PincodeHashHuidig(m_map, QStringLiteral("1234")));
    }

    PincodeControleResultaat Controleer(const QString& pin, const DatumTijd& tijd)
    {
        return m_service.ControleerPincode(m_map, pin, Om(tijd));
    }

    // Must stay above m_service: members are initialised in order of declaration, and m_service
    // takes its path from m_db.
    DoelDatabaseBouwer m_db;
    PincodeToegangService m_service;
    qint32 m_map = 0;
};

TEST_P(PincodeControle, DeDerdeFoutVergrendeltEnEenJuistePincodeDaarnaZetAllesTerug)
{
    EXPECT_EQ(Controleer(QStringLiteral("0000"), Nu), (PincodeControleResultaat{PincodeControleStatus::Onjuist, {}}));
    EXPECT_EQ(StandVan(m_db, m_map).mislukt, 1);
    EXPECT_EQ(Controleer(QStringLiteral("0000"), Nu), (PincodeControleResultaat{PincodeControleStatus::Onjuist, {}}));
    // The attempt that reaches 3 is checked and reported as Onjuist, with the lock-out it has just
    // started: noon plus 30 seconds. Vergrendeld is for attempts after it.
    const auto derde = Controleer(QStringLiteral("0000"), Nu);
    EXPECT_EQ(derde, (PincodeControleResultaat{PincodeControleStatus::Onjuist, Utc(12, 0, 30)}));
    const MapStand stand = StandVan(m_db, m_map);
    EXPECT_EQ(stand.mislukt, 3);
    EXPECT_EQ(stand.tot, QStringLiteral("2026-03-01T12:00:30.0000000Z"));

    // While locked even the right PIN is refused and nothing moves.
    EXPECT_EQ(Controleer(QStringLiteral("1234"), Utc(12, 0, 29)),
              (PincodeControleResultaat{PincodeControleStatus::Vergrendeld, Utc(12, 0, 30)}));
    EXPECT_EQ(StandVan(m_db, m_map).mislukt, 3);

    // At exactly the stored time the check runs again.
    EXPECT_EQ(Controleer(QStringLiteral("1234"), Utc(12, 0, 30)),
              (PincodeControleResultaat{PincodeControleStatus::Juist, {}}));
    const MapStand na = StandVan(m_db, m_map);
    EXPECT_EQ(na.mislukt, 0);
    EXPECT_FALSE(na.tot.has_value());
}

TEST_P(PincodeControle, EenVerlopenVergrendelingZetDeTellerNietTerug)
{
    // Five failures and a lock-out that ended before noon. If the expiry had reset the counter,
    // the next failure would store 1 without a lock-out instead of 6.
    m_db.ZetPincode(m_map, DoelDatabaseBouwer::PincodeHashHuidig(m_map, QStringLiteral("1234")), 5,
                    QStringLiteral("2026-03-01 11:00:00"));
    // The sixth failure climbs to five minutes.
    EXPECT_EQ(Controleer(QStringLiteral("9999"), Nu),
              (PincodeControleResultaat{PincodeControleStatus::Onjuist, Utc(12, 5, 0)}));
    EXPECT_EQ(StandVan(m_db, m_map).mislukt, 6);
    // Also clears the lock-out until 12:05 that the previous check stored, or the call at noon
    // would be refused. 9 + 1 = 10 gives the hour.
    m_db.ZetPincode(m_map, DoelDatabaseBouwer::PincodeHashHuidig(m_map, QStringLiteral("1234")), 9);
    EXPECT_EQ(Controleer(QStringLiteral("9999"), Nu),
              (PincodeControleResultaat{PincodeControleStatus::Onjuist, Utc(13, 0, 0)}));
}

TEST_P(PincodeControle, EenOpgeslagenTijdMetAfwijkingTeltAlsHetzelfdeMoment)
{
    // 13:00:30+01:00 is 12:00:30 UTC.
    m_db.ZetPincode(m_map, DoelDatabaseBouwer::PincodeHashHuidig(m_map, QStringLiteral("1234")), 3,
                    QStringLiteral("2026-03-01T13:00:30+01:00"));
    // Ignoring the offset would make the lock-out end at 13:00:30, and the second call, at
    // 12:00:30, would be refused.
    EXPECT_EQ(Controleer(QStringLiteral("1234"), Utc(12, 0, 0)).Status, PincodeControleStatus::Vergrendeld);
    EXPECT_EQ(Controleer(QStringLiteral("1234"), Utc(12, 0, 30)).Status, PincodeControleStatus::Juist);
}

TEST_P(PincodeControle, ZonderPincodeOfZonderMapVerandertNiets)
{
    // Both folders start at 2 failures, so a counted attempt would show as 3. The id 4242 stands
    // for a folder that does not exist.
    const qint32 leeg = m_db.VoegMapToe(QStringLiteral("Leeg"), std::nullopt, QString(), 2);
    const qint32 open = m_db.VoegMapToe(QStringLiteral("Open"), std::nullopt, std::nullopt, 2);
    for (const qint32 id : {leeg, open, 4242}) {
        EXPECT_EQ(m_service.ControleerPincode(id, QStringLiteral("1234"), Om(Nu)),
                  (PincodeControleResultaat{PincodeControleStatus::GeenPincodeIngesteld, {}}))
            << id;
    }
    EXPECT_EQ(StandVan(m_db, leeg).mislukt, 2);
    EXPECT_EQ(StandVan(m_db, open).mislukt, 2);
}

TEST_P(PincodeControle, EenOudeHashEnEenMisvormdeHash)
{
    // Upper case, because the old hex form is accepted in either case. The service updates only
    // the counter and the lock-out time, so the old hash itself stays as stored.
    m_db.ZetPincode(m_map, DoelDatabaseBouwer::PincodeHashOud(m_map, QStringLiteral("4321")).toUpper());
    EXPECT_EQ(Controleer(QStringLiteral("4321"), Nu).Status, PincodeControleStatus::Juist);
    // A malformed stored hash never matches: each attempt counts.
    m_db.ZetPincode(m_map, QStringLiteral("pbkdf2$abc$$"));
    // The malformed text still splits into four parts, with two of them empty, so the part count
    // alone cannot reject it.
    EXPECT_EQ(Controleer(QStringLiteral("4321"), Nu).Status, PincodeControleStatus::Onjuist);
    EXPECT_EQ(StandVan(m_db, m_map).mislukt, 1);
}

TEST_P(PincodeControle, EenOnleesbareVergrendeltijdIsEenFormaatfoutEnSchrijftNiets)
{
    m_db.ZetPincode(m_map, DoelDatabaseBouwer::PincodeHashHuidig(m_map, QStringLiteral("1234")), 4,
                    QStringLiteral("morgen"));
    // The time is read before the PIN is verified, so the exception leaves the method with the
    // transaction unconfirmed: neither the counter of 4 nor the text changes. LeesMappen treats
    // such a text otherwise and marks the folder.
    EXPECT_THROW(Controleer(QStringLiteral("0000"), Nu), FormaatFout);
    const MapStand stand = StandVan(m_db, m_map);
    EXPECT_EQ(stand.mislukt, 4);
    EXPECT_EQ(stand.tot, QStringLiteral("morgen"));
}

TEST_P(PincodeControle, EenBezetteDatabaseWachtEnGeeftDanDeSqliteFout)
{
    // A locked database answers the same after a short wait as after the full one.
    const Kern::DoelVerbinding::WachttijdVervanging korteWachttijd(200);
    m_db.Sluit();
    SqliteVerbinding ander(m_db.Pad());
    // SQLite allows one writer at a time in both journal modes, so the service cannot start its
    // immediate transaction while this one is open.
    ander.VoerUit(QStringLiteral("BEGIN IMMEDIATE"));
    EXPECT_THROW(Controleer(QStringLiteral("0000"), Nu), SqliteFout);
    ander.VoerUit(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(StandVan(m_db, m_map).mislukt, 0);
}

TEST_P(PincodeControle, GeenPincodeOfHashKomtInHetSpoor)
{
    // Must exist before the checks, since it collects what they trace. One wrong and one right PIN
    // run, and an empty trace rules out a PIN or hash in it.
    Kern::Test::SpoorOpvanger spoor;
    Controleer(QStringLiteral("0000"), Nu);
    Controleer(QStringLiteral("1234"), Nu);
    EXPECT_TRUE(spoor.Regels().isEmpty()) << spoor.Regels().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Journaal, PincodeControle,
                         testing::Values(DoelDatabaseBouwer::Journaal::Terugdraai, DoelDatabaseBouwer::Journaal::Wal),
                         [](const auto& info) {
                             return info.param == DoelDatabaseBouwer::Journaal::Wal ? "Wal" : "Terugdraai";
                         });

// ---- master password ----

struct MasterStand {
    qint64 mislukt;
    std::optional<QString> tot;
};

MasterStand MasterStandVan(DoelDatabaseBouwer& db, qint32 id)
{
    auto opdracht = db.Verbinding().Bereid(
        QStringLiteral("SELECT MasterMislukt, MasterVergrendeldTot FROM BeveiligingInstellingen WHERE Id = $id"));
    opdracht.Bind("$id", id);
    EXPECT_TRUE(opdracht.Stap());
    MasterStand stand{opdracht.Geheel(0), opdracht.Tekst(1)};
    opdracht.Reset();
    return stand;
}

TEST(MasterControle, TeltVergrendeltEnZetTerugOpDeEersteRij)
{
    DoelDatabaseBouwer db(DoelDatabaseBouwer::Journaal::Wal, DoelDatabaseBouwer::Sleutels::Zonder);
    const qint32 eerste = db.VoegMasterWachtwoordToe(QStringLiteral("geheim"), 1000, 2);
    // A second row with its own password and 7 failures. The service uses the lowest Id, so
    // "anders" is wrong below: the first row goes from 2 to 3 and is locked, the second stays at
    // 7.
    const qint32 tweede = db.VoegMasterWachtwoordToe(QStringLiteral("anders"), 1000, 7);
    const PincodeToegangService service(db.Pad());

    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("anders"), Om(Nu)),
              (MasterControleResultaat{MasterControleStatus::Onjuist, Utc(12, 0, 30)}));
    EXPECT_EQ(MasterStandVan(db, eerste).mislukt, 3);
    EXPECT_EQ(MasterStandVan(db, eerste).tot, QStringLiteral("2026-03-01T12:00:30.0000000Z"));
    EXPECT_EQ(MasterStandVan(db, tweede).mislukt, 7);

    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("geheim"), Om(Utc(12, 0, 10))),
              (MasterControleResultaat{MasterControleStatus::Vergrendeld, Utc(12, 0, 30)}));
    EXPECT_EQ(MasterStandVan(db, eerste).mislukt, 3);

    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("geheim"), Om(Utc(12, 0, 30))),
              (MasterControleResultaat{MasterControleStatus::Juist, {}}));
    EXPECT_EQ(MasterStandVan(db, eerste).mislukt, 0);
    EXPECT_FALSE(MasterStandVan(db, eerste).tot.has_value());
}

TEST(MasterControle, ZonderRijOfMetNullZoutIsErGeenMaster)
{
    DoelDatabaseBouwer db;
    const PincodeToegangService service(db.Pad());
    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("x"), Om(Nu)).Status,
              MasterControleStatus::GeenMasterIngesteld);
    EXPECT_FALSE(service.LeesMasterWachtwoord().has_value());

    // A hash without a salt counts as no master password, so the attempt is not counted and the 1
    // stays.
    const qint32 id = db.VoegBeveiligingsRijToe(QStringLiteral("aGFzaA=="), std::nullopt, 1000, 1);
    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("x"), Om(Nu)),
              (MasterControleResultaat{MasterControleStatus::GeenMasterIngesteld, {}}));
    EXPECT_EQ(MasterStandVan(db, id).mislukt, 1);
    EXPECT_FALSE(service.LeesMasterWachtwoord().has_value());
}

TEST(MasterControle, EenMisvormdeRijTeltElkePogingAlsFout)
{
    DoelDatabaseBouwer db;
    // The space and '!' lie outside the Base64 alphabet, so no password can match. Unlike a NULL,
    // this is an ordinary wrong answer with a counted failure.
    const qint32 id = db.VoegBeveiligingsRijToe(QStringLiteral("geen base64!"), QStringLiteral("c2FsdA=="), 50);
    const PincodeToegangService service(db.Pad());
    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("geheim"), Om(Nu)).Status,
              MasterControleStatus::Onjuist);
    EXPECT_EQ(MasterStandVan(db, id).mislukt, 1);
}

TEST(PincodeToegang, LeestMappenEnMasterwachtwoord)
{
    DoelDatabaseBouwer db;
    const auto v = db.VulMetVoorbeelden();
    db.Sluit();
    const PincodeToegangService service(db.Pad());

    const auto mappen = service.LeesMappen();
    // ASSERT stops here on a wrong size, because vind below dereferences the iterator it finds: an
    // id that is not in the list would be undefined behaviour.
    ASSERT_EQ(mappen.size(), 7u);
    const auto vind = [&](qint32 id) {
        return *std::find_if(mappen.begin(), mappen.end(), [id](const auto& m) { return m.Id == id; });
    };
    EXPECT_FALSE(vind(v.Open).PincodeHash.has_value());
    EXPECT_FALSE(vind(v.Open).ParentMapId.has_value());
    EXPECT_EQ(vind(v.OnderBeveiligd).ParentMapId, v.Beveiligd);
    EXPECT_TRUE(vind(v.Beveiligd).PincodeHash->startsWith(QStringLiteral("pbkdf2$")));
    EXPECT_EQ(vind(v.Vergrendeld).PincodeMislukt, 3);
    EXPECT_EQ(vind(v.Vergrendeld).PincodeVergrendeldTot, Utc(12, 0, 30));
    EXPECT_EQ(vind(v.Vergrendeld).PincodeVergrendeldTot->Soort(), DatumTijdSoort::Utc);
    EXPECT_EQ(vind(v.KringA).ParentMapId, v.KringB);

    const auto master = service.LeesMasterWachtwoord();
    ASSERT_TRUE(master.has_value());
    EXPECT_EQ(master->Iteraties, 1000);
    EXPECT_EQ(master->MasterMislukt, 0);
    EXPECT_EQ(service.ControleerMasterwachtwoord(QStringLiteral("geheim"), Om(Nu)).Status,
              MasterControleStatus::Juist);
    EXPECT_EQ(service.ControleerPincode(v.Oud, QStringLiteral("4321"), Om(Nu)).Status, PincodeControleStatus::Juist);
    EXPECT_EQ(service.ControleerPincode(v.Vergrendeld, QStringLiteral("1111"), Om(Nu)).Status,
              PincodeControleStatus::Vergrendeld);
}

// One folder with a lock-out time that is no time must not hide the others:
// that folder alone counts as locked, with one trace line naming it.
TEST(PincodeToegang, EenOnleesbareVergrendeltijdSluitAlleenDieMap)
{
    DoelDatabaseBouwer db;
    const qint32 open = db.VoegMapToe(QStringLiteral("Open"));
    const qint32 kapot = db.VoegMapToe(QStringLiteral("Kapot"), std::nullopt, std::nullopt, 2,
                                       QStringLiteral("morgen"));
    // Has no PIN or lock-out of its own, so that below it can be closed only through its parent.
    const qint32 onder = db.VoegMapToe(QStringLiteral("Onder"), kapot);
    // The hash is made for folder 1, whatever id this row gets; no PIN is checked in this test, so
    // it need not match.
    const qint32 vergrendeld = db.VoegMapToe(QStringLiteral("Vergrendeld"), std::nullopt,
                                             DoelDatabaseBouwer::PincodeHashOud(1, QStringLiteral("1111")), 3,
                                             TijdTekst::FormatteerRondreis(Utc(12, 0, 30)));
    db.Sluit();
    const PincodeToegangService service(db.Pad());

    Kern::Test::SpoorOpvanger spoor;
    const auto mappen = service.LeesMappen();
    ASSERT_EQ(mappen.size(), 4u);
    const auto vind = [&](qint32 id) {
        return *std::find_if(mappen.begin(), mappen.end(), [id](const auto& m) { return m.Id == id; });
    };
    EXPECT_TRUE(vind(kapot).VergrendelingOnleesbaar);
    EXPECT_FALSE(vind(kapot).PincodeVergrendeldTot.has_value());
    EXPECT_EQ(vind(kapot).PincodeMislukt, 2);
    EXPECT_EQ(vind(kapot).Naam, QStringLiteral("Kapot"));
    for (const qint32 id : {open, onder, vergrendeld})
        EXPECT_FALSE(vind(id).VergrendelingOnleesbaar) << id;
    EXPECT_EQ(vind(vergrendeld).PincodeVergrendeldTot, Utc(12, 0, 30));
    ASSERT_EQ(spoor.Regels().size(), 1) << spoor.Regels().join(u'\n').toStdString();
    EXPECT_TRUE(spoor.Regels().front().contains(QStringLiteral("Map %1:").arg(kapot)))
        << spoor.Regels().front().toStdString();

    // The access filter the export builds from these rows closes that branch only.
    const MapToegankelijkheid toegang(mappen, {});
    // kapot has no PIN hash, so the unreadable time alone closes it, and onder follows its parent;
    // open lies outside that branch.
    EXPECT_TRUE(toegang.IsToegankelijk(open));
    EXPECT_FALSE(toegang.IsToegankelijk(kapot));
    EXPECT_FALSE(toegang.IsToegankelijk(onder));
    EXPECT_FALSE(toegang.IsToegankelijk(vergrendeld));
}

TEST(PincodeToegang, EenOntbrekendeDatabaseWordtNietAangemaakt)
{
    DoelDatabaseBouwer db;
    const QString pad = db.Pad() + QStringLiteral(".weg");
    const PincodeToegangService service(pad);
    // SQLite by default creates a missing file on opening; the connection must fail instead, or a
    // mistyped path would leave an empty database behind.
    EXPECT_THROW(service.ControleerPincode(1, QStringLiteral("1234")), SqliteFout);
    EXPECT_FALSE(QFile::exists(pad));
}

} // namespace

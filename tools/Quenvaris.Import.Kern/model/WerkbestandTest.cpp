/*
 * Exercises the working file around the store: making and disposing it, its lock, the sequences it
 * hands out, and how failures reach the caller. A sequence runs nothing until a pass starts; an
 * open pass keeps a reader on the shared connection, which holds back a table drop until that
 * reader closes. After Dispose, operations and further steps fail with ObjectVerwijderdFout, while
 * the counts can still be read. The last tests check the accepted chart kinds and read the SQLite
 * settings back from the running connection.
 */
#include "model/Werkbestand.h"

#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/MapInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::MapInhoud;

namespace {

// The command ends with the inner function, so the check itself leaves no reader open that could
// hold back a deferred drop.
bool TabelBestaat(Werkbestand& bestand, const QString& naam)
{
    return bestand.MetVerbinding([&](SqliteVerbinding& v) {
        SqliteOpdracht o = v.Bereid(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = $n"));
        o.Bind("$n", naam);
        return o.Stap();
    });
}

// Chart numbers run from 0 to aantal - 1, so a first row with number 0 proves that a pass began at
// the front.
void VulTeKoppelen(Werkbestand& bestand, int aantal)
{
    for (int i = 0; i < aantal; ++i)
        bestand.VoegTeKoppelenToe(i, i, std::nullopt);
}

// Passes only for ObjectVerwijderdFout that names Werkbestand, so the failure has to come from the
// working file. Another kind of exception is not caught here and fails the test by itself.
template <class F>
void VerwachtVerwijderd(F&& actie)
{
    try {
        actie();
        ADD_FAILURE() << "no failure";
    } catch (const ObjectVerwijderdFout& f) {
        EXPECT_EQ(f.ObjectNaam(), QStringLiteral("Werkbestand"));
    }
}

class WerkbestandTest : public testing::Test {
protected:
    // As a fixture member it outlives the working files that the test bodies create under it.
    Kern::Test::WerkRoot m_root;
};

} // namespace

TEST_F(WerkbestandTest, InMapMaaktWerkDbInEenEigenMapEnDisposeRuimtAllesOp)
{
    auto bestand = Werkbestand::InMap(m_root.Pad(), Werkbestand::StandaardMeldingDrempel);
    const QStringList mappen = MapInhoud(m_root.Pad());
    ASSERT_EQ(mappen.size(), 2) << mappen.join(u',').toStdString(); // the folder and its lock file
    // Picks the entry that is not the lock file, so the order of the listing does not matter.
    const QString map = m_root.In(mappen[0].endsWith(QStringLiteral(".lock")) ? mappen[1] : mappen[0]);
    EXPECT_TRUE(QFileInfo::exists(QDir(map).filePath(QStringLiteral("werk.db"))));

    bestand->Dispose();
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
    // The store allows its Dispose only once; the working file must make a repeated call harmless.
    bestand->Dispose();
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
}

TEST_F(WerkbestandTest, NaDisposeFalenBewerkingenBehalveDeTellingen)
{
    auto bestand = Werkbestand::InMap(m_root.Pad(), 1000);
    bestand->VoegTeKoppelenToe(1, 2, 3);
    bestand->Dispose();

    VerwachtVerwijderd([&] { bestand->PersonenPagina(0, 10); });
    VerwachtVerwijderd([&] { bestand->VoegSubjectIdToe(1); });
    VerwachtVerwijderd([&] { bestand->MetVerbinding([](SqliteVerbinding&) { return 0; }); });
    // A deferred statement must fail as well and not wait for a moment that never comes.
    VerwachtVerwijderd([&] { bestand->VoerUitWanneerVrij(QStringLiteral("SELECT 1")); });
    // Making a sequence runs nothing; its first step fails.
    Reeks<TeKoppelenRij> rijen = bestand->TeKoppelen();
    VerwachtVerwijderd([&] { rijen.NaarLijst(); });
    EXPECT_EQ(bestand->AantalPersonen(), 0);
    EXPECT_EQ(bestand->AantalHoroscopen(), 0);
    EXPECT_NO_THROW(bestand->Dispose());
}

TEST_F(WerkbestandTest, EenDoorloopDieVoorDisposeBegonFaaltBijDeVolgendeStap)
{
    auto bestand = Werkbestand::InMap(m_root.Pad(), 0);
    // Three notices leave two unread after the first step, so the step after Dispose fails because
    // of the disposal and not because the rows ran out.
    bestand->Voeg(MeldingStroom::Kop, std::vector<Melding>(3, Melding{}));
    auto teller = bestand->AlleMeldingen().MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    bestand->Dispose();
    VerwachtVerwijderd([&] { teller->Volgende(); });
    teller.reset(); // closing after disposal must not fail
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
}

TEST_F(WerkbestandTest, AfgebrokenDoorloopSluitZijnLezerEnBegintOpnieuwVanVoren)
{
    Werkbestand bestand(std::nullopt, 1000, nullptr, 1024);
    VulTeKoppelen(bestand, 3);
    Reeks<TeKoppelenRij> rijen = bestand.TeKoppelen();
    {
        // The inner block ends the pass after two of the three rows; destroying teller there is
        // what closes its reader.
        auto teller = rijen.MaakTeller();
        ASSERT_TRUE(teller->Volgende());
        EXPECT_EQ(std::get<0>(teller->Huidig()), 0);
        ASSERT_TRUE(teller->Volgende());
        // An open reader blocks a drop on this connection.
        bestand.MetVerbinding([](SqliteVerbinding& v) { v.VoerUit(QStringLiteral("CREATE TABLE t (x)")); return 0; });
        EXPECT_THROW(bestand.MetVerbinding([](SqliteVerbinding& v) {
            v.VoerUit(QStringLiteral("DROP TABLE t"));
            return 0;
        }),
                     SqliteFout);
    }
    // The reader is closed, so the drop now goes through.
    bestand.MetVerbinding([](SqliteVerbinding& v) { v.VoerUit(QStringLiteral("DROP TABLE t")); return 0; });
    // The same sequence object is walked again. It must give all three rows from 0, not go on with
    // the one row that was left.
    const auto lijst = rijen.NaarLijst();
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(std::get<0>(lijst[0]), 0);
}

TEST_F(WerkbestandTest, UitgesteldeDropWachtOpEenOpenLezer)
{
    Werkbestand bestand(std::nullopt, 1000, nullptr, 1024);
    VulTeKoppelen(bestand, 3);
    bestand.MetVerbinding([](SqliteVerbinding& v) { v.VoerUit(QStringLiteral("CREATE TABLE sel_1 (x)")); return 0; });

    // The sequence is a temporary that is gone after this line, so the pass has to hold by itself
    // all it needs.
    auto teller = bestand.TeKoppelen().MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    bestand.VoerUitWanneerVrij(QStringLiteral("DROP TABLE sel_1"));
    EXPECT_TRUE(TabelBestaat(bestand, QStringLiteral("sel_1")));
    // Reaching the end closes the reader while teller still exists, and that already lets the
    // waiting drop run. Nothing else happens between the two checks.
    while (teller->Volgende()) {
    }
    EXPECT_FALSE(TabelBestaat(bestand, QStringLiteral("sel_1")));

    // Without an open reader it runs at once.
    bestand.MetVerbinding([](SqliteVerbinding& v) { v.VoerUit(QStringLiteral("CREATE TABLE sel_2 (x)")); return 0; });
    bestand.VoerUitWanneerVrij(QStringLiteral("DROP TABLE sel_2"));
    EXPECT_FALSE(TabelBestaat(bestand, QStringLiteral("sel_2")));
}

TEST_F(WerkbestandTest, MetVerbindingMagTerugroepenOpDezelfdeDraad)
{
    Werkbestand bestand(std::nullopt, 1000, nullptr, 1024);
    VulTeKoppelen(bestand, 2);
    // The inner call takes the lock again on the thread that already holds it. With a lock that
    // can't be re-entered this would hang.
    const auto aantal =
        bestand.MetVerbinding([&](SqliteVerbinding&) { return bestand.TeKoppelen().NaarLijst().size(); });
    EXPECT_EQ(aantal, 2u);
}

TEST_F(WerkbestandTest, EenStapHoudtHetSlotNietVastTerwijlDeAanroeperWerkt)
{
    Werkbestand bestand(std::nullopt, 1000, nullptr, 1024);
    VulTeKoppelen(bestand, 2);
    auto teller = bestand.TeKoppelen().MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    std::atomic<bool> klaar = false;
    std::thread ander([&] {
        bestand.VoegSubjectIdToe(1);
        klaar = true;
    });
    ander.join(); // would hang if the step still held the lock
    EXPECT_TRUE(klaar);
    // The other thread wrote on the same connection between two steps; the open pass must still
    // deliver its second row.
    EXPECT_TRUE(teller->Volgende());
}

TEST_F(WerkbestandTest, MakenOnderEenOnbruikbareRootGeeftLeesfoutSoort6EnLaatNietsAchter)
{
    // The root is an ordinary file, so no work folder can be made under it. MaakOfLeesfout must
    // turn that into a read failure with the fixed sentence, the detail appended to it and the
    // original failure kept inside.
    const QString bestandAlsRoot = m_root.MaakBestand(QStringLiteral("geen-map"));
    try {
        Werkbestand::MaakOfLeesfout([&] { return Werkbestand::InMap(bestandAlsRoot, 1000); });
        ADD_FAILURE() << "no failure";
    } catch (const BronLeesFoutException& f) {
        EXPECT_EQ(f.Soort(), BronLeesFoutException::Werkbestand);
        ASSERT_TRUE(f.Detail().has_value());
        EXPECT_EQ(f.Bericht(),
                  QStringLiteral("Kon het tijdelijke werkbestand niet maken of beschrijven: ") + *f.Detail());
        EXPECT_TRUE(f.Binnen());
    }
    // Only the file that the test made itself remains, unreplaced and without a lock file beside
    // it.
    EXPECT_EQ(MapInhoud(m_root.Pad()), QStringList{QStringLiteral("geen-map")});
}

TEST_F(WerkbestandTest, MislukteOpslagVerwijdertDeWerkmapWeer)
{
    // A folder where the database file should be makes opening fail after the folder exists.
    EXPECT_THROW(Werkbestand::MaakOfLeesfout([&] {
        auto map = Werkmap::Maak(m_root.Pad());
        QDir(map->Pad()).mkdir(QStringLiteral("werk.db"));
        // Ownership of the folder passes to the constructor, which must remove it although it
        // throws. Reading map->Pad() beside std::move(map) is sound: the move only hands on a
        // reference, and the pointer is emptied later, inside the constructor.
        return std::make_unique<Werkbestand>(QDir(map->Pad()).filePath(QStringLiteral("werk.db")), 1000,
                                             std::move(map), 1024);
    }),
                 BronLeesFoutException);
    EXPECT_TRUE(MapInhoud(m_root.Pad()).isEmpty());
}

TEST(WerkbestandLeesfout, AndereFoutenGaanOnveranderdDoor)
{
    // A wrong argument keeps its own type; refused access and SQLite failures become read
    // failures. The explicit int is needed because a function that only throws would otherwise
    // return void.
    EXPECT_THROW(Werkbestand::MaakOfLeesfout([]() -> int { throw ArgumentBuitenBereikFout(QStringLiteral("x")); }),
                 ArgumentBuitenBereikFout);
    EXPECT_THROW(Werkbestand::MaakOfLeesfout([]() -> int { throw ToegangGeweigerdFout(QStringLiteral("x")); }),
                 BronLeesFoutException);
    EXPECT_THROW(Werkbestand::MaakOfLeesfout([]() -> int { throw SqliteFout(13, 13, QStringLiteral("vol")); }),
                 BronLeesFoutException);
}

TEST(WerkbestandMaken, ControleertDrempelEnCache)
{
    EXPECT_THAT([] { Werkbestand(std::nullopt, -1, nullptr, 1024); },
                FaaltOpArgument<ArgumentBuitenBereikFout>("meldingDrempel"));
    // The threshold is 0 here and the complaint is still about the cache, so 0 is a valid
    // threshold and an invalid cache size.
    EXPECT_THAT([] { Werkbestand(std::nullopt, 0, nullptr, 0); },
                FaaltOpArgument<ArgumentBuitenBereikFout>("cacheKiB"));
}

TEST_F(WerkbestandTest, EenOnleesbareHoroscoopLaatGeenLezerOpenStaan)
{
    Werkbestand bestand(std::nullopt, 1000, nullptr, 1024);
    bestand.VoegHoroscoopToe(BronHoroscoop{});
    bestand.MetVerbinding([](SqliteVerbinding& v) {
        // Replaces the stored blob with bytes that can't be decoded, behind the back of the normal
        // write path. The empty chart belongs to person 0, so HoroscopenVan(0) hits it.
        v.VoerUit(QStringLiteral("UPDATE horoscoop SET data = X'7B7B'; CREATE TABLE sel_1 (x)"));
        return 0;
    });
    EXPECT_THROW(bestand.HoroscopenVan(0), FormaatFout);
    // If the failed read had left its reader open, this drop would be put off and the table would
    // still be there.
    bestand.VoerUitWanneerVrij(QStringLiteral("DROP TABLE sel_1"));
    EXPECT_FALSE(TabelBestaat(bestand, QStringLiteral("sel_1")));
}

TEST(WerkbestandZonderWerkmap, DisposeVerwijdertHetBestandZelf)
{
    QTemporaryDir map;
    const QString pad = QDir(map.path()).filePath(QStringLiteral("los.db"));
    Werkbestand bestand(pad, 1000, nullptr, 1024);
    bestand.VoegSubjectIdToe(1);
    EXPECT_TRUE(QFileInfo::exists(pad));
    // With no work folder to dispose, the database file itself is deleted, and the folder around
    // it, which belongs to the caller, stays.
    bestand.Dispose();
    EXPECT_FALSE(QFileInfo::exists(pad));
    EXPECT_TRUE(QFileInfo::exists(map.path()));
}

// Reading refuses a chart kind it does not know, so writing must refuse it too:
// one such chart would make every page that holds it unreadable.
TEST(WerkbestandHoroscoopSoort, AlleenBekendeSoortenWordenOpgeslagen)
{
    Werkbestand bestand(std::nullopt, 1000, nullptr, 1024);
    // The lowest and highest known kinds are accepted; the loop below takes the values just
    // outside on both sides and one far away.
    for (const qint32 soort : {0, AantalBronHoroscoopSoorten - 1}) {
        BronHoroscoop horoscoop;
        horoscoop.Soort = static_cast<BronHoroscoopSoort>(soort);
        EXPECT_NO_THROW(bestand.VoegHoroscoopToe(horoscoop)) << soort;
    }
    for (const qint32 soort : {-1, AantalBronHoroscoopSoorten, 1000}) {
        SCOPED_TRACE(soort);
        BronHoroscoop horoscoop;
        horoscoop.Soort = static_cast<BronHoroscoopSoort>(soort);
        // Gives the name of the refused parameter, or a text that matches no parameter when
        // nothing was thrown, so a missing failure shows in the comparison.
        const auto param = [](auto actie) {
            try {
                actie();
            } catch (const ArgumentBuitenBereikFout& f) {
                return f.ParamNaam();
            }
            return QStringLiteral("geen fout");
        };
        EXPECT_EQ(param([&] { bestand.VoegHoroscoopToe(horoscoop); }), QStringLiteral("horoscoop"));
        // Chart 0 exists from the first loop, so the refusal is about the kind of the new chart
        // and not about an unknown number.
        EXPECT_EQ(param([&] { bestand.VervangHoroscoop(0, horoscoop); }), QStringLiteral("nieuw"));
    }
    // The refused charts must not have raised the count, and the page must still be readable.
    EXPECT_EQ(bestand.AantalHoroscopen(), 2);
    const std::vector<BronHoroscoop> pagina = bestand.HoroscopenPagina(0, 10);
    ASSERT_EQ(pagina.size(), 2u);
    EXPECT_EQ(pagina[0].Soort, BronHoroscoopSoort::Solaar);
    EXPECT_EQ(pagina[1].Soort, BronHoroscoopSoort::PrenataleEclips);
}

// The working file's speed rests on these settings; each is read back from the
// connection as it runs, for the default cache and a cache of the caller's size.
TEST_F(WerkbestandTest, VerbindingZonderJournaalExclusiefEnInEenNooitBevestigdeTransactie)
{
    // Declared before the working files so that it is destroyed after them; otherwise the folder
    // would be removed while eigen.db is still open in it.
    QTemporaryDir map;
    // Filled with emplace_back inside a function because an initialiser list would have to copy
    // the unique_ptr elements, which can't be copied.
    const std::vector<std::pair<std::unique_ptr<Werkbestand>, qint64>> gevallen = [&] {
        std::vector<std::pair<std::unique_ptr<Werkbestand>, qint64>> v;
        v.emplace_back(Werkbestand::InMap(m_root.Pad(), 1000), Werkbestand::StandaardCacheKiB);
        v.emplace_back(std::make_unique<Werkbestand>(QDir(map.path()).filePath(QStringLiteral("eigen.db")), 1000,
                                                     nullptr, 2048),
                       2048);
        return v;
    }();
    for (const auto& [bestand, cacheKiB] : gevallen) {
        SCOPED_TRACE(cacheKiB);
        bestand->VoegPersoonToe(BronPersoon{});
        bestand->MetVerbinding([&, kib = cacheKiB](SqliteVerbinding& v) {
            const auto tekst = [&](const QString& pragma) {
                SqliteOpdracht o = v.Bereid(QStringLiteral("PRAGMA ") + pragma);
                return o.Stap() ? o.Tekst(0).value_or(QString()) : QString();
            };
            EXPECT_EQ(tekst(QStringLiteral("journal_mode")), QStringLiteral("off"));
            EXPECT_EQ(v.GeheelVan(QStringLiteral("PRAGMA synchronous")), 0);
            EXPECT_EQ(tekst(QStringLiteral("locking_mode")), QStringLiteral("exclusive"));
            EXPECT_EQ(v.GeheelVan(QStringLiteral("PRAGMA temp_store")), 1); // FILE
            // SQLite reads a negative cache_size as KiB and a positive one as a number of pages,
            // hence the minus: 2048 KiB reads back as -2048.
            EXPECT_EQ(v.GeheelVan(QStringLiteral("PRAGMA cache_size")), -kib);
            // Every write so far sits in the transaction opened at creation, which
            // is never committed: a new one cannot begin.
            EXPECT_THROW(v.VoerUit(QStringLiteral("BEGIN")), SqliteFout);
            return 0;
        });
    }
}

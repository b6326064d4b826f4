/*
 * Exercises how the import reads the target SQLite database: searching persons by part of a name,
 * finding them through a hash index of full names, and deciding which persons and folders are open
 * to it. Both fixtures follow one pattern: a DoelDatabaseBouwer fills a database file and a
 * DatabaseSchrijver reads that file by its path. The usual order is to add rows, close the
 * builder's connection and then query. Some tests change rows after an index was read, to show
 * that a hit is checked against the database again. Others name a database that does not exist, so
 * a lookup that opens it without need fails.
 */
#include "importing/DatabaseSchrijver.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "database/DoelVerbinding.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"
#include "texts/DoelDatabaseFout.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Kern;
using Kern::Test::DoelDatabaseBouwer;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

BestaandePersoonRegel Regel(qint32 id, const char* naam)
{
    return BestaandePersoonRegel{id, QString::fromUtf8(naam)};
}

// Keeps the order of the rows, so ElementsAre on the result checks the sorting as well as the
// selection.
std::vector<qint32> Ids(const std::vector<BestaandePersoonRegel>& regels)
{
    std::vector<qint32> ids;
    for (const auto& r : regels)
        ids.push_back(r.Id);
    return ids;
}

// Gives each test a database without persons. The members are initialised in the order they are
// declared, and m_schrijver takes its path from m_db, so m_db must stay declared first.
class ZoekenTest : public testing::Test {
protected:
    ZoekenTest()
        : m_schrijver(Klok{}, m_db.Pad())
    {
    }

    DoelDatabaseBouwer m_db;
    DatabaseSchrijver m_schrijver;
};

// The persons are added in an order that differs from their name order, so a result sorted or cut
// by id would show.
TEST_F(ZoekenTest, AnVindtAnnaDaanEnHannaOpNaamWatHunIdsOokZijn)
{
    const qint32 hanna = m_db.VoegPersoonMetRadixToe(QStringLiteral("Hanna"));
    const qint32 jan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"));
    const qint32 daan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Daan"));
    const qint32 anna = m_db.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    m_db.Sluit();

    // All four names contain "an" when case is ignored. The limit of 3 is applied after sorting by
    // name: Jan comes last and drops out. Cutting by id first would have kept Hanna, Jan and Daan
    // instead.
    EXPECT_THAT(m_schrijver.ZoekBestaandePersonen(QStringLiteral("an"), 3),
                ElementsAre(Regel(anna, "Anna"), Regel(daan, "Daan"), Regel(hanna, "Hanna")));
    EXPECT_THAT(Ids(m_schrijver.ZoekBestaandePersonen(QStringLiteral("AN"), 2)), ElementsAre(anna, daan));
    // A text without characters matches every person. That differs from std::nullopt, which is
    // refused as a missing argument.
    EXPECT_THAT(Ids(m_schrijver.ZoekBestaandePersonen(QString(), 10)), ElementsAre(anna, daan, hanna, jan));
}

// "bob" is added before "Bob", so b2 has the lower id. Comparing by character code would put the
// capital first and give b1, b2; ignoring case makes the names equal, and then the id decides.
TEST_F(ZoekenTest, GelijkeNamenOpIdEnHoofdlettersTellenNietBijHetSorteren)
{
    const qint32 b2 = m_db.VoegPersoonMetRadixToe(QStringLiteral("bob"));
    const qint32 a = m_db.VoegPersoonMetRadixToe(QStringLiteral("Aart"));
    const qint32 b1 = m_db.VoegPersoonMetRadixToe(QStringLiteral("Bob"));
    m_db.Sluit();
    EXPECT_THAT(Ids(m_schrijver.ZoekBestaandePersonen(QString(), 5)), ElementsAre(a, b2, b1));
}

// FAIL() returns from the test and does not throw, so the catch below cannot swallow it. An
// exception of another type leaves the test and is reported by GoogleTest as a failure.
TEST_F(ZoekenTest, OngeldigeArgumentenFalenMeteen)
{
    try {
        m_schrijver.ZoekBestaandePersonen(QStringLiteral("a"), 0);
        FAIL() << "geen fout";
    } catch (const ArgumentBuitenBereikFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("max"));
    }
    try {
        m_schrijver.ZoekBestaandePersonen(std::nullopt, 3);
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("tekst"));
    }
}

TEST_F(ZoekenTest, HoudtNaVijfduizendGevondenPersonenOp)
{
    {
        // One transaction around the whole loop spares SQLite a separate commit to disk for each
        // insert. It must be confirmed and out of scope before the builder's connection is closed.
        SqliteTransactie transactie(m_db.Verbinding());
        // The numbers count down while the ids count up: 100000 gets the lowest id, 94991 the
        // highest. Keeping the first 5000 by name instead would drop 99990 to 99999, so the checks
        // below tell the two apart.
        for (int i = 0; i < DatabaseSchrijver::GrootsteZoekAantal + 10; ++i)
            m_db.VoegPersoonMetRadixToe(QStringLiteral("Persoon %1").arg(100000 - i));
        transactie.Bevestig();
    }
    m_db.Sluit();
    // The caller asks for far more than the cap, so it is GrootsteZoekAantal that ends the search.
    // Unlike the caller's own limit, this cap works before the sorting.
    const auto alle = m_schrijver.ZoekBestaandePersonen(QStringLiteral("persoon"), 100000);
    EXPECT_EQ(alle.size(), static_cast<std::size_t>(DatabaseSchrijver::GrootsteZoekAantal));
    // The first 5000 by id are kept, then sorted: the ten with the highest ids
    // (numbers 94991 to 95000) are out.
    EXPECT_TRUE(std::all_of(alle.begin(), alle.end(), [](const auto& r) { return r.Naam.mid(8).toInt() > 95000; }));
    // Names are sorted as text, not as numbers: "1" comes before "9", so 100000 leads although it
    // is the largest number.
    EXPECT_EQ(alle.front().Naam, QStringLiteral("Persoon 100000"));
    EXPECT_EQ(alle.back().Naam, QStringLiteral("Persoon 99999"));
}

// The token is cancelled before either call starts, and both the search and the reading of the
// index must notice it, even with a single person to read.
TEST_F(ZoekenTest, DeZoektochtKanWordenGeannuleerd)
{
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    m_db.Sluit();
    AnnuleringsBron bron;
    bron.Annuleer();
    EXPECT_THROW(m_schrijver.ZoekBestaandePersonen(QStringLiteral("a"), 3, bron.Token()), GeannuleerdFout);
    EXPECT_THROW(m_schrijver.LeesNaamIndex(bron.Token()), GeannuleerdFout);
}

// Starts from the example rows, whose ids m_v holds. m_db must be declared before m_v and
// m_schrijver, because filling the examples and asking for the path both use it during
// initialisation.
class VoorbeeldenTest : public testing::Test {
protected:
    VoorbeeldenTest()
        : m_v(m_db.VulMetVoorbeelden())
        , m_schrijver(Klok{}, m_db.Pad())
    {
        // Closed in the constructor body, thus after the examples are written and before a test
        // opens the file on a connection of its own.
        m_db.Sluit();
    }

    DoelDatabaseBouwer m_db;
    DoelDatabaseBouwer::Voorbeelden m_v;
    DatabaseSchrijver m_schrijver;
};

TEST_F(VoorbeeldenTest, AlleenPersonenMetRadixBuitenGeblokkeerdeMappenBestaan)
{
    // ToegankelijkePersonen reads while it is walked, so this connection has to stay open until
    // the loop below is done.
    const auto verbinding = DoelVerbinding::Open(m_db.Pad());
    std::vector<qint32> ids;
    for (const auto& p : DatabaseSchrijver::ToegankelijkePersonen(*verbinding))
        ids.push_back(p.Id);
    // Not: the person without a natal chart, the one below a protected folder, the
    // one in a cycle of folders. A folder id no row has blocks nothing.
    EXPECT_THAT(ids, ElementsAre(m_v.Anna, m_v.Kaartenpersoon, m_v.TweeRadixen, m_v.InSpookMap));
}

// Closed folders are still listed, with their flag set to false; leaving them out would hide them
// from the caller. The flag also covers what lies above a folder: OnderBeveiligd is closed because
// its parent Beveiligd is.
TEST_F(VoorbeeldenTest, BestaandeMappenZijnOntoegankelijkOnderEenPincodeEnInEenKring)
{
    const auto mappen = m_schrijver.LeesBestaandeMappen();
    std::vector<std::pair<qint32, bool>> toegang;
    for (const auto& m : mappen)
        toegang.emplace_back(m.Id, m.Toegankelijk);
    EXPECT_THAT(toegang, ElementsAre(std::pair{m_v.Open, true}, std::pair{m_v.Beveiligd, false},
                                     std::pair{m_v.OnderBeveiligd, false}, std::pair{m_v.Oud, false},
                                     std::pair{m_v.Vergrendeld, false}, std::pair{m_v.KringA, false},
                                     std::pair{m_v.KringB, false}));
    // Positions 2 and 0 follow from the order checked above. The third field is the parent's id,
    // and a folder at the top has std::nullopt there.
    EXPECT_EQ(mappen[2], (BestaandeMap{m_v.OnderBeveiligd, QStringLiteral("Familie"), m_v.Beveiligd, false}));
    EXPECT_EQ(mappen[0], (BestaandeMap{m_v.Open, QStringLiteral("Klanten"), std::nullopt, true}));
}

// A lock-out time that is no time closes its own folder for the import, not
// the import: the other folders and persons read as before.
TEST_F(VoorbeeldenTest, EenOnleesbareVergrendeltijdSluitAlleenDieMap)
{
    // "nooit" cannot be read as a time. That turns the flag of Open from true, as in the test
    // above, to false, while the other six keep their values. The fixture had already closed the
    // builder, so this later write gets a Sluit of its own.
    m_db.ZetPincode(m_v.Open, std::nullopt, 0, QStringLiteral("nooit"));
    m_db.Sluit();

    std::vector<std::pair<qint32, bool>> toegang;
    for (const auto& m : m_schrijver.LeesBestaandeMappen())
        toegang.emplace_back(m.Id, m.Toegankelijk);
    EXPECT_THAT(toegang, ElementsAre(std::pair{m_v.Open, false}, std::pair{m_v.Beveiligd, false},
                                     std::pair{m_v.OnderBeveiligd, false}, std::pair{m_v.Oud, false},
                                     std::pair{m_v.Vergrendeld, false}, std::pair{m_v.KringA, false},
                                     std::pair{m_v.KringB, false}));

    const auto verbinding = DoelVerbinding::Open(m_db.Pad());
    std::vector<qint32> ids;
    for (const auto& p : DatabaseSchrijver::ToegankelijkePersonen(*verbinding))
        ids.push_back(p.Id);
    // Kees and Daan lived in that folder.
    EXPECT_THAT(ids, ElementsAre(m_v.Anna, m_v.InSpookMap));
    // The presence check follows the same access rule as the list: the two persons from the closed
    // folder disappear here too.
    EXPECT_THAT(m_schrijver.BestaandePersonenAanwezig(QSet<qint32>{m_v.Anna, m_v.Kaartenpersoon, m_v.TweeRadixen}),
                UnorderedElementsAre(m_v.Anna));
}

TEST_F(VoorbeeldenTest, AanwezigGeeftAlleenToegankelijkePersonen)
{
    // Ids that do not qualify are left out of the answer without an error, so six asked ids give
    // two back.
    EXPECT_THAT(m_schrijver.BestaandePersonenAanwezig(QSet<qint32>{m_v.Anna, m_v.ZonderRadix, m_v.InBeveiligd,
                                                                    m_v.InKring, m_v.TweeRadixen, 777}),
                UnorderedElementsAre(m_v.Anna, m_v.TweeRadixen));
    // The overload for a vector accepts repeated ids and reports the person once.
    EXPECT_THAT(m_schrijver.BestaandePersonenAanwezig(std::vector<qint32>{m_v.Kaartenpersoon, m_v.Kaartenpersoon}),
                UnorderedElementsAre(m_v.Kaartenpersoon));

    // Moved into a protected folder since: no longer there for the import.
    {
        // A second connection in its own block makes the change and is closed before the next
        // check. The same m_schrijver found Anna a moment ago and now does not, so access is read
        // from the database on each call and not remembered.
        SqliteVerbinding db(m_db.Pad());
        auto opdracht = db.Bereid(QStringLiteral("UPDATE Personen SET MapId = $map WHERE Id = $id"));
        opdracht.Bind("$map", m_v.Beveiligd).Bind("$id", m_v.Anna).VoerUit();
    }
    EXPECT_TRUE(m_schrijver.BestaandePersonenAanwezig(QSet<qint32>{m_v.Anna}).isEmpty());
}

TEST(BestaandePersonenAanwezig, EenLegeVerzamelingOpentDeDatabaseNiet)
{
    // The path names no database: opening it would fail.
    const DatabaseSchrijver schrijver(Klok{}, QStringLiteral("/bestaat/niet/astrologie.db"));
    EXPECT_TRUE(schrijver.BestaandePersonenAanwezig(QSet<qint32>{}).isEmpty());
    const BestaandeNaamIndex index;
    // An empty index holds no candidate for "Anna", and a blank name is not looked up, so neither
    // call has an id to read back and the missing file goes unnoticed.
    EXPECT_FALSE(schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("Anna"), {}).has_value());
    EXPECT_FALSE(schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("  "), {}).has_value());
    // The counter-check: one id is enough to open the path, and then it does fail.
    EXPECT_THROW(schrijver.BestaandePersonenAanwezig(QSet<qint32>{1}), SqliteFout);
}

TEST_F(ZoekenTest, DeNaamindexVindtDeOpgeslagenSchrijfwijzeMetHetLaagsteId)
{
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Piet"));
    // VoegPersoonToe adds no natal chart, and a person without one does not exist for the import;
    // hence the separate VoegRadixToe.
    const qint32 jan = m_db.VoegPersoonToe(QStringLiteral("Jan"), std::nullopt, QStringLiteral("Jansen"));
    m_db.VoegRadixToe(jan);
    // The blank middle part drops out of the full name, which becomes "JAN jansen" and equals "Jan
    // Jansen" when case is ignored.
    const qint32 tweede = m_db.VoegPersoonToe(QStringLiteral("JAN"), QStringLiteral(" "), QStringLiteral("jansen"));
    m_db.VoegRadixToe(tweede);
    m_db.VoegPersoonMetRadixToe(QStringLiteral("  "));
    m_db.Sluit();

    const auto index = m_schrijver.LeesNaamIndex();
    // Blank names stay out; both spellings of Jan Jansen share one hash.
    EXPECT_EQ(index.PerHash.size(), 2);
    // The key is a hash of the full name without regard to case, and the ids under it run from low
    // to high, so the first one that still fits is the answer.
    EXPECT_THAT(index.PerHash.value(TekstRegels::Hash32NegeerHoofdletters(u"jan jansen")), ElementsAre(jan, tweede));

    // The row carries the name as stored, not as it was asked for.
    EXPECT_EQ(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("jan jansen")),
              Regel(jan, "Jan Jansen"));
    EXPECT_FALSE(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("Jan Jansens")).has_value());
}

// The hash index only proposes ids; the lookup reads the row and compares its name. After the
// update the id still exists but is called Karel Jansen, and after the delete there is no row.
// Both must give nothing, since a wrong person would be worse than none.
TEST_F(ZoekenTest, EenVerouderdeIndexGeeftNietsInPlaatsVanEenVerkeerdePersoon)
{
    const qint32 jan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    const auto index = m_schrijver.LeesNaamIndex();
    auto opdracht = m_db.Verbinding().Bereid(QStringLiteral("UPDATE Personen SET Voornaam = 'Karel' WHERE Id = $id"));
    opdracht.Bind("$id", jan).VoerUit();
    EXPECT_FALSE(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("Jan Jansen")).has_value());
    m_db.VoerUit(QStringLiteral("DELETE FROM Horoscopen; DELETE FROM Personen"));
    EXPECT_FALSE(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("Jan Jansen")).has_value());
}

// A missing name is an error, whereas a blank one is simply not found. The index is passed by
// pointer, so a null one has to be refused as well.
TEST_F(ZoekenTest, ZoekenOpNaamEistIndexEnNaam)
{
    const BestaandeNaamIndex index;
    try {
        m_schrijver.ZoekBestaandePersoonMetNaam(nullptr, QStringLiteral("x"));
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("index"));
    }
    try {
        m_schrijver.ZoekBestaandePersoonMetNaam(&index, std::nullopt);
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("naam"));
    }
}

// Many names at once give what each name alone gives (the stored spelling with
// the lowest id; none for a blank name, an unknown one, or one the index names
// but the database no longer holds under that name), and the index is read on
// the lookup's connection only when the source holds none.
TEST_F(ZoekenTest, VeleNamenTegelijkGevenWatElkeNaamAlleenGeeft)
{
    m_db.VoegPersoonMetRadixToe(QStringLiteral("Piet"));
    const qint32 jan = m_db.VoegPersoonMetRadixToe(QStringLiteral("Jan"), QStringLiteral("Jansen"));
    // The same name with a higher id: it must lose to jan for "jan jansen".
    m_db.VoegPersoonMetRadixToe(QStringLiteral("JAN"), QStringLiteral("JANSEN"));
    const qint32 karel = m_db.VoegPersoonMetRadixToe(QStringLiteral("Karel"), QStringLiteral("Appel"));
    const qint32 oud = m_db.VoegPersoonMetRadixToe(QStringLiteral("Oud"), QStringLiteral("Naam"));
    // Read before the update below, so this index still lists the person under "Oud Naam".
    const auto gelezen = std::make_shared<const BestaandeNaamIndex>(m_schrijver.LeesNaamIndex());
    auto opdracht = m_db.Verbinding().Bereid(QStringLiteral("UPDATE Personen SET Voornaam = 'Nieuw' WHERE Id = $id"));
    opdracht.Bind("$id", oud).VoerUit();
    m_db.Sluit();
    // "Karel Appel" is asked twice because the answers follow the names by position: six names
    // give six results, repeats included.
    const QStringList namen{QStringLiteral("jan jansen"), QStringLiteral("  "), QStringLiteral("Karel Appel"),
                            QStringLiteral("Niemand"), QStringLiteral("Oud Naam"), QStringLiteral("Karel Appel")};

    int gelezenDoorDeBron = 0;
    // This source already holds an index and ignores the reader it is offered, so the old index is
    // used.
    const auto uitDeBron = m_schrijver.ZoekBestaandePersonenMetNamen(
        namen, [&](const std::function<BestaandeNaamIndex()>&) {
            return gelezen;
        });
    // This source holds none and calls the reader. The counter shows that it is asked once for the
    // whole list, not once for each name.
    const auto zelfGelezen = m_schrijver.ZoekBestaandePersonenMetNamen(
        namen, [&](const std::function<BestaandeNaamIndex()>& lees) {
            ++gelezenDoorDeBron;
            return std::make_shared<const BestaandeNaamIndex>(lees());
        });

    const std::vector<std::optional<BestaandePersoonRegel>> verwacht{
        Regel(jan, "Jan Jansen"), std::nullopt, Regel(karel, "Karel Appel"), std::nullopt, std::nullopt,
        Regel(karel, "Karel Appel")};
    EXPECT_EQ(uitDeBron, verwacht);
    EXPECT_EQ(gelezenDoorDeBron, 1);
    // The index read now no longer names the changed person under its old name.
    EXPECT_EQ(zelfGelezen, verwacht);
    for (qsizetype i = 0; i < namen.size(); ++i)
        EXPECT_EQ(m_schrijver.ZoekBestaandePersoonMetNaam(gelezen.get(), namen[i]),
                  verwacht[static_cast<std::size_t>(i)])
            << namen[i].toStdString();
}

// Names the index does not hold need no database: a missing one fails only
// when a name must be read back.
TEST(VeleNamen, OpentDeDatabaseAlleenVoorEenNaamDieTerugGelezenMoetWorden)
{
    const DatabaseSchrijver schrijver(Klok{}, QStringLiteral("/nergens/astrologie.db"));
    auto index = std::make_shared<BestaandeNaamIndex>();
    // Id 1 stands under the hash of "Jan" although there is no database to hold it; reading it
    // back is what must fail.
    index->PerHash[TekstRegels::Hash32NegeerHoofdletters(QStringLiteral("Jan"))].push_back(1);
    const auto bron = [&](const std::function<BestaandeNaamIndex()>&) {
        return std::shared_ptr<const BestaandeNaamIndex>(index);
    };
    const auto gevonden
        = schrijver.ZoekBestaandePersonenMetNamen({QStringLiteral("Piet"), QStringLiteral(" ")}, bron);
    EXPECT_EQ(gevonden, (std::vector<std::optional<BestaandePersoonRegel>>(2)));
    // "jan" has the same hash as "Jan" because case is ignored, so id 1 has to be read and the
    // missing database is opened. "Piet" alone did not get that far.
    EXPECT_ANY_THROW(schrijver.ZoekBestaandePersonenMetNamen({QStringLiteral("Piet"), QStringLiteral("jan")}, bron));
    try {
        // The source is asked even for an empty list of names, and a null index from it is an
        // error under the same parameter name as in the single lookup.
        schrijver.ZoekBestaandePersonenMetNamen({}, [](const std::function<BestaandeNaamIndex()>&) {
            return std::shared_ptr<const BestaandeNaamIndex>();
        });
        FAIL() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("index"));
    }
}

TEST_F(VoorbeeldenTest, DeNaamindexBevatGeenOntoegankelijkePersonen)
{
    const auto index = m_schrijver.LeesNaamIndex();
    EXPECT_FALSE(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("Hanna Geheim")).has_value());
    EXPECT_FALSE(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("Jan Zonder")).has_value());
    // Shows that the two misses above do not come from an empty index.
    EXPECT_EQ(m_schrijver.ZoekBestaandePersoonMetNaam(&index, QStringLiteral("kees VAN DER berg")),
              Regel(m_v.Kaartenpersoon, "Kees van der Berg"));
}

TEST_F(VoorbeeldenTest, DeSchrijverControleertMetZijnEigenKolommen)
{
    EXPECT_NO_THROW(m_schrijver.ControleerGeschiktheid());
    {
        // The block closes this connection before the check runs again. The check reads the table
        // layout anew each time: the same m_schrijver passed before the column was dropped.
        SqliteVerbinding db(m_db.Pad());
        db.VoerUit(QStringLiteral("ALTER TABLE Personen DROP COLUMN AangemaaktOp"));
    }
    try {
        m_schrijver.ControleerGeschiktheid();
        FAIL() << "geen fout";
    } catch (const DoelDatabaseFoutException& fout) {
        EXPECT_EQ(fout.Kolommen(), QStringList{QStringLiteral("AangemaaktOp")});
    }
}

// An in-memory database starts without tables, so any query on Personen fails. If making the
// sequence already read something, the exception would come outside EXPECT_THROW and fail the
// test.
TEST(ToegankelijkePersonen, LeestNietsVoorDeEersteStap)
{
    SqliteVerbinding leeg(QStringLiteral(":memory:"));
    const auto personen = DatabaseSchrijver::ToegankelijkePersonen(leeg);
    // Only a pass reads, and then the missing tables show.
    EXPECT_THROW(personen.NaarLijst(), SqliteFout);
}

TEST(VolledigeNaam, LegeDelenVallenWegEnDeRestBlijftZoalsHijIs)
{
    EXPECT_EQ(DatabaseSchrijver::VolledigeNaam(QStringLiteral("Jan"), QStringLiteral("van der"),
                                               QStringLiteral("Berg")),
              QStringLiteral("Jan van der Berg"));
    // A missing part and a blank part both drop out, but a part that stays is not trimmed: " Berg"
    // keeps its leading space.
    EXPECT_EQ(DatabaseSchrijver::VolledigeNaam(std::nullopt, QStringLiteral(" "), QStringLiteral(" Berg")),
              QStringLiteral(" Berg"));
    // Qt treats a null QString and an empty one as equal, so this does not tell which of the two
    // comes back.
    EXPECT_EQ(DatabaseSchrijver::VolledigeNaam(std::nullopt, std::nullopt, std::nullopt), QString());
}

} // namespace

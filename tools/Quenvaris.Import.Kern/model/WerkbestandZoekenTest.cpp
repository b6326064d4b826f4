/*
 * Tests the person queries of WerkbestandOpslag: search by part of a name, lookup by whole name,
 * reading per folder and grouping of possible duplicates. Each store is filled through
 * VoegPersoonToe, then indexed with MaakIndexen, and only then queried; the fixtures do this in
 * SetUp, the two free-standing tests in their own body. The expected lists tell name order, id
 * order and storage order apart, so a query that sorts by the wrong one fails. The folder tests
 * hold paging by key against paging by offset, first for equal rows, then for time.
 */
#include "model/WerkbestandOpslag.h"

#include "basis/Fouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using namespace Kern;
using Kern::Test::Ids;
using Kern::Test::Persoon;
using Kern::Test::PersoonVoorbeeld;

namespace {

// Five of the eight persons share one name in different letter cases. Person 9 is stored last but
// has the lowest id, which separates id order from storage order. Person 13 alone has false as its
// third value, 14 alone has true as its fourth, and 16 has only blanks for a name; the tests below
// rest on these exceptions.
class WerkbestandZoeken : public testing::Test {
protected:
    void SetUp() override
    {
        for (const PersoonVoorbeeld& v : std::vector<PersoonVoorbeeld>{
                 {10, QStringLiteral("Piet"), true, false, 1},
                 {11, QStringLiteral("anna"), true, false, 1},
                 {12, QStringLiteral("Anna"), true, false, std::nullopt},
                 {13, QStringLiteral("ANNA"), false, false, 2},
                 {14, QStringLiteral("Anna"), true, true, 1},
                 {15, QStringLiteral("Johanna"), true, false, std::nullopt},
                 {16, QStringLiteral("  "), true, false, 1},
                 {9, QStringLiteral("Anna"), true, false, 2},
             })
            m_opslag.VoegPersoonToe(Persoon(v));
        m_opslag.MaakIndexen();
    }
    WerkbestandOpslag m_opslag{std::nullopt, 1000, nullptr, 1024};
};

} // namespace

TEST_F(WerkbestandZoeken, ZoekPersonenVindtElkeSchrijfwijzeInNaamvolgorde)
{
    // Persons 9, 12 and 14 have exactly the same name, so only the id can order them; 15 shows
    // that the text is also found inside a name.
    const auto gevonden = m_opslag.ZoekPersonen(QStringLiteral("aNn"), 100, {}, {});
    // Byte order puts upper case first; equal names go by id.
    EXPECT_EQ(Ids(gevonden), (std::vector<qint32>{13, 9, 12, 14, 15, 11}));
    EXPECT_EQ(gevonden[0], (PersoonKop{13, QStringLiteral("ANNA"), 2}));
    // The maximum cuts the list after ordering: 2 keeps the first two of the six above.
    EXPECT_EQ(Ids(m_opslag.ZoekPersonen(QStringLiteral("ann"), 2, {}, {})), (std::vector<qint32>{13, 9}));
    EXPECT_TRUE(m_opslag.ZoekPersonen(QStringLiteral("ann"), 0, {}, {}).empty());
    // A null text matches all eight persons, the one with the blank name included.
    EXPECT_EQ(m_opslag.ZoekPersonen(QString(), 100, {}, {}).size(), 8u);
}

TEST_F(WerkbestandZoeken, ZoekPersonenPastHetFilterToeVoorHetMaximum)
{
    // In name order the matches are 13, 9, 12, 14, 15, 11. Taking two before filtering would leave
    // 13 and 9, both in folder 2, and so nothing; filtering first gives 14 and 11.
    const auto inMap1 = [](const PersoonKop& k) { return k.MapId == 1; };
    EXPECT_EQ(Ids(m_opslag.ZoekPersonen(QStringLiteral("a"), 2, inMap1, {})), (std::vector<qint32>{14, 11}));
}

TEST_F(WerkbestandZoeken, ZoekenStoptBijAnnulering)
{
    AnnuleringsBron bron;
    // Cancelled before the searches start, so the outcome does not hang on timing.
    bron.Annuleer();
    EXPECT_THROW(m_opslag.ZoekPersonen(QString(), 10, {}, bron.Token()), GeannuleerdFout);
    EXPECT_THROW(m_opslag.ZoekKandidaten(QString(), 10, bron.Token()), GeannuleerdFout);
}

TEST_F(WerkbestandZoeken, KandidatenZijnEchtEnBruikbaar)
{
    // The same letters gave six persons in ZoekPersonen; 13 drops out by its third value and 14 by
    // its fourth, while the name order stays.
    EXPECT_EQ(Ids(m_opslag.ZoekKandidaten(QStringLiteral("ANN"), 100, {})), (std::vector<qint32>{9, 12, 15, 11}));
}

TEST_F(WerkbestandZoeken, EerstePersoonMetNaamNegeertHoofdlettersEnNeemtDeEerstOpgeslagene)
{
    // Person 11 wins because it was stored first, although 9 has a lower id and 13 matches the
    // letter case exactly.
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("ANNA")), (PersoonKop{11, QStringLiteral("anna"), 1}));
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("johanna")),
              (PersoonKop{15, QStringLiteral("Johanna"), {}}));
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("Ann")), std::nullopt);
    // Blank text finds nobody, even though person 16 was stored with exactly this name.
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QStringLiteral("  ")), std::nullopt);
    EXPECT_EQ(m_opslag.EerstePersoonMetNaam(QString()), std::nullopt);
}

TEST_F(WerkbestandZoeken, PersonenInMapVolgenDeOpslagvolgorde)
{
    EXPECT_EQ(Ids(m_opslag.PersonenInMap(1, 0, 100)), (std::vector<qint32>{10, 11, 14, 16}));
    // Offset 1 skips person 10, then the maximum of 2 takes 11 and 14.
    EXPECT_EQ(Ids(m_opslag.PersonenInMap(1, 1, 2)), (std::vector<qint32>{11, 14}));
    // An absent folder selects the persons without one; it does not mean all folders.
    EXPECT_EQ(Ids(m_opslag.PersonenInMap(std::nullopt, 0, 100)), (std::vector<qint32>{12, 15}));
    EXPECT_TRUE(m_opslag.PersonenInMap(99, 0, 100).empty());
    // The name stored as two blanks reads back as empty.
    EXPECT_EQ(m_opslag.PersonenInMap(1, 3, 1), std::vector<PersoonKop>{(PersoonKop{16, QString(), 1})});
}

TEST_F(WerkbestandZoeken, NaamHashAlleenVoorEchtePersonenMetNaam)
{
    SqliteOpdracht o = m_opslag.Verbinding().Bereid(
        QStringLiteral("SELECT bron_id FROM persoon WHERE naam_hash IS NULL ORDER BY bron_id"));
    std::vector<qint32> zonder;
    while (o.Stap())
        zonder.push_back(static_cast<qint32>(o.Geheel(0)));
    // Person 13 is not listed, so its false third value does not cost it the hash; the fourth
    // value of 14 and the blank name of 16 do.
    EXPECT_EQ(zonder, (std::vector<qint32>{14, 16}));
    // COUNT(DISTINCT) skips nulls, so a result of 1 does not show that all four have a hash; the
    // list above shows that.
    EXPECT_EQ(*m_opslag.Verbinding().GeheelVan(QStringLiteral("SELECT COUNT(DISTINCT naam_hash) FROM persoon"
                                                              " WHERE bron_id IN (9, 11, 12, 13)")),
              1);
}

TEST(WerkbestandDubbelen, GroepenPerNaamZonderHoofdlettersEnZonderLosseUurhoeken)
{
    WerkbestandOpslag opslag(std::nullopt, 1000, nullptr, 1024);
    // Ids start at 1 and places at 0, so the first Piet has place 2 and id 3. JAN with its true
    // flag, the single Kees and the two empty names must stay out of the groups.
    const std::vector<std::pair<QString, bool>> personen{
        {QStringLiteral("Jan"), false},  {QStringLiteral("jan"), false}, {QStringLiteral("Piet"), false},
        {QStringLiteral("JAN"), true},   {QStringLiteral("Piet"), false}, {QStringLiteral("Kees"), false},
        {QString(), false},              {QString(), false},
    };
    qint32 id = 1;
    for (const auto& [naam, losse] : personen)
        opslag.VoegPersoonToe(Persoon(id++, naam, true, losse));
    for (int i = 0; i < 55; ++i)
        opslag.VoegPersoonToe(Persoon(id++, QStringLiteral("Veel")));
    opslag.MaakIndexen();

    // Sorted here so that the comparison does not depend on the order in which the query gives the
    // groups.
    auto groepen = opslag.MogelijkeDubbelen().NaarLijst();
    std::sort(groepen.begin(), groepen.end(),
              [](const MogelijkeDubbele& a, const MogelijkeDubbele& b) { return a.EerstePlaats < b.EerstePlaats; });
    QStringList veelIds;
    // The 55 persons named Veel have ids 9 to 63. A group spells out 50 of them, 9 to 58, and its
    // last field counts the remaining 5.
    for (qint32 i = 9; i < 59; ++i)
        veelIds << QString::number(i);
    const std::vector<MogelijkeDubbele> verwacht{{0, QStringLiteral("Jan"), QStringLiteral("1, 2"), 0},
                                                 {2, QStringLiteral("Piet"), QStringLiteral("3, 5"), 0},
                                                 {8, QStringLiteral("Veel"), veelIds.join(QStringLiteral(", ")), 5}};
    EXPECT_EQ(groepen, verwacht);
    EXPECT_EQ(opslag.MogelijkeDubbelen().NaarLijst().size(), 3u) << "every pass runs the query anew";
}

// ---- a folder's persons by key ----

namespace {

// Persons of folder 1 with the same name and the same id again and again,
// between persons of folder 2 and without a folder; ties in what a reader
// might take for the order, across every page edge.
class WerkbestandMapPaginas : public testing::Test {
protected:
    void SetUp() override
    {
        for (qint32 i = 0; i < 60; ++i) {
            // Out of five successive rows three go to folder 1, one has no folder and one goes to
            // folder 2, which makes 36, 12 and 12 persons.
            const std::optional<qint32> map = i % 5 == 3 ? std::nullopt : std::optional<qint32>(i % 5 == 4 ? 2 : 1);
            m_opslag.VoegPersoonToe(Persoon(PersoonVoorbeeld{100 + i % 4, i % 3 == 0 ? QStringLiteral("Anna")
                                                                                     : QStringLiteral("Piet"),
                                                             true, i % 7 == 0, map}));
        }
        m_opslag.MaakIndexen();
    }
    WerkbestandOpslag m_opslag{std::nullopt, 1000, nullptr, 1024};
};

} // namespace

TEST_F(WerkbestandMapPaginas, PerSleutelDezelfdeRijenAlsPerVerschuiving)
{
    for (const std::optional<qint32> map : {std::optional<qint32>(1), std::optional<qint32>(2), std::optional<qint32>()}) {
        const std::vector<PersoonKop> alle = m_opslag.PersonenInMap(map, 0, 1000);
        ASSERT_FALSE(alle.empty());
        // Folder 1 has 36 rows: size 5 ends in a page of one row, size 3 comes out even, and 1000
        // takes all at once.
        for (const int grootte : {1, 2, 3, 5, 7, 1000}) {
            SCOPED_TRACE(testing::Message() << "folder " << map.value_or(-1) << ", pages of " << grootte);
            std::vector<PersoonKop> gelopen;
            // The first person has position 0, so the walk must start before it; starting at 0
            // would skip that person.
            qint64 na = -1;
            while (true) {
                const auto begin = static_cast<qint64>(gelopen.size());
                const MapPersonenPagina pagina = m_opslag.PersonenInMapNa(map, na, grootte);
                ASSERT_EQ(pagina.Koppen, m_opslag.PersonenInMap(map, begin, grootte)) << "page from " << begin;
                // Only an empty page ends the walk, so a short page is still followed by one more
                // call, which must hand the key back unchanged.
                if (pagina.Koppen.empty()) {
                    EXPECT_EQ(pagina.Na, na);
                    break;
                }
                // Stops the test when the key does not advance, since the next call would then
                // start from the same place.
                ASSERT_GT(pagina.Na, na);
                na = pagina.Na;
                gelopen.insert(gelopen.end(), pagina.Koppen.begin(), pagina.Koppen.end());
            }
            EXPECT_EQ(gelopen, alle);
        }
    }
}

// The last page of a big folder costs what its first page costs: the key seeks
// to it, where an offset steps over every row before it.
TEST(WerkbestandMapPaginasGroot, DeLaatstePaginaKostZovielAlsDeEerste)
{
    constexpr qint32 Aantal = 100'000;
    constexpr qint32 Pagina = 1000;
    WerkbestandOpslag opslag{std::nullopt, 1000, nullptr, 1024};
    for (qint32 i = 0; i < Aantal; ++i)
        opslag.VoegPersoonToe(Persoon(PersoonVoorbeeld{i + 1, QStringLiteral("Anna"), true, false, 1}));
    opslag.MaakIndexen();

    // The quickest of a few runs, to keep out the noise of a busy machine.
    const auto duur = [&opslag](qint64 na) {
        auto kortste = std::chrono::nanoseconds::max();
        for (int i = 0; i < 7; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const MapPersonenPagina pagina = opslag.PersonenInMapNa(1, na, Pagina);
            kortste = std::min(kortste, std::chrono::steady_clock::now() - begin);
            // Checked after the time is taken, so it does not count in the measurement. It must be
            // an EXPECT: an ASSERT returns void, and this lambda returns a duration.
            EXPECT_EQ(pagina.Koppen.size(), static_cast<std::size_t>(Pagina));
        }
        return kortste;
    };
    const auto eerste = duur(-1);
    // Reading positions count from 0: the last page follows position 98,999.
    const auto laatste = duur(Aantal - Pagina - 1);
    // Positions 99,000 to 99,999 hold ids 99,001 to 100,000, so this id proves that the timed page
    // really is the last.
    EXPECT_EQ(opslag.PersonenInMapNa(1, Aantal - Pagina - 1, Pagina).Koppen.back().Id, Aantal);
    // An offset of 99,000 rows takes tens of times the first page here.
    EXPECT_LT(laatste, 3 * eerste + std::chrono::milliseconds(1))
        << "first page " << eerste.count() << " ns, last page " << laatste.count() << " ns";
}

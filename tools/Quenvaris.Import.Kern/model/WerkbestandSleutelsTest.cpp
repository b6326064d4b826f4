/*
 * Checks the tables that readers use while loading: seen subject ids, surviving and duplicate key
 * pairs, chart references by id, charts still to be linked, note marks and the deferred
 * Programma5b rows. Surviving and duplicate pairs are gathered first, and SluitSleutelsAf then
 * takes the duplicates out of the survivors once. Where the public calls can't show whether a
 * repeated entry took a second row, the tests count the rows in the table directly.
 */
#include "model/WerkbestandOpslag.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

using namespace Kern;

namespace {

class WerkbestandSleutels : public testing::Test {
protected:
    // A table name can't be bound as a parameter, so it is pasted into the SQL; pass only fixed
    // names. COUNT gives one row even for an empty table, so there is a value to dereference.
    qint64 Tel(const char* tabel)
    {
        return *m_opslag.Verbinding().GeheelVan(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabel));
    }
    WerkbestandOpslag m_opslag{std::nullopt, 1000, nullptr, 1024};
};

} // namespace

TEST_F(WerkbestandSleutels, SubjectIdIsAlleenDeEersteKeerNieuw)
{
    EXPECT_TRUE(m_opslag.VoegSubjectIdToe(7));
    EXPECT_FALSE(m_opslag.VoegSubjectIdToe(7));
    // The sign counts: 7 and -7 are two ids.
    EXPECT_TRUE(m_opslag.VoegSubjectIdToe(-7));
    // A row change of another command in between must not count as "new".
    m_opslag.VoegOverlevendToe(1, 1);
    EXPECT_FALSE(m_opslag.VoegSubjectIdToe(-7));
}

TEST_F(WerkbestandSleutels, AfsluitenHaaltDubbeleSleutelsWegEnDoetDaarnaNietsMeer)
{
    m_opslag.VoegOverlevendToe(1, 1);
    m_opslag.VoegOverlevendToe(1, 1);
    m_opslag.VoegOverlevendToe(1, 2);
    m_opslag.VoegOverlevendToe(2, 1);
    m_opslag.VoegDubbelToe(1, 2);
    m_opslag.VoegDubbelToe(1, 2);
    m_opslag.VoegDubbelToe(3, 3);
    EXPECT_TRUE(m_opslag.IsBekend(1, 2)) << "before closing a duplicate key still counts";

    // Survivors are (1,1), (1,2) and (2,1), duplicates (1,2) and (3,3). Closing removes (1,2), and
    // (3,3) does not become known by being a duplicate. That leaves two rows, so the repeated
    // (1,1) takes only one.
    m_opslag.SluitSleutelsAf();
    EXPECT_TRUE(m_opslag.IsBekend(1, 1));
    EXPECT_FALSE(m_opslag.IsBekend(1, 2));
    EXPECT_TRUE(m_opslag.IsBekend(2, 1));
    EXPECT_FALSE(m_opslag.IsBekend(3, 3));
    EXPECT_FALSE(m_opslag.IsBekend(2, 2));
    EXPECT_EQ(Tel("s"), 2);

    // Closing again deletes nothing, even a kept key that became a duplicate since.
    m_opslag.VoegDubbelToe(2, 1);
    // If this call deleted again, (2,1) would go and one row would be left.
    m_opslag.SluitSleutelsAf();
    EXPECT_TRUE(m_opslag.IsBekend(2, 1));
    EXPECT_EQ(Tel("s"), 2);
}

// Pairs that share bits once signs and the ends of the range come in must
// still be told apart, and a duplicate must remove only its own pair.
TEST_F(WerkbestandSleutels, SleutelsMetTekensEnUitersteWaardenBlijvenVerschillend)
{
    constexpr qint32 Min = std::numeric_limits<qint32>::min();
    constexpr qint32 Max = std::numeric_limits<qint32>::max();
    // Were a pair packed into one 64-bit number with v sign-extended, {0, -1} and {-1, -1} would
    // both become -1, and removing the second would remove the first as well.
    const std::vector<std::pair<qint32, qint32>> paren{{0, -1}, {-1, 0},  {-1, -1}, {1, -1},
                                                       {Min, Max}, {Max, Min}, {Min, 0}, {0, Min}};
    for (const auto& [p, v] : paren)
        m_opslag.VoegOverlevendToe(p, v);
    m_opslag.VoegDubbelToe(-1, -1);
    m_opslag.SluitSleutelsAf();

    for (const auto& [p, v] : paren)
        EXPECT_EQ(m_opslag.IsBekend(p, v), !(p == -1 && v == -1)) << p << ", " << v;
    // None of these was added; each is built from values that do occur in stored pairs, so a
    // mixed-up half would make one of them known.
    for (const auto& [p, v] : std::vector<std::pair<qint32, qint32>>{{0, 0}, {-1, 1}, {Max, Max}, {Min, Min},
                                                                     {0, Max}, {Max, 0}})
        EXPECT_FALSE(m_opslag.IsBekend(p, v)) << p << ", " << v;
    // Eight pairs went in and only {-1, -1} was taken out.
    EXPECT_EQ(Tel("s"), 7);
}

TEST_F(WerkbestandSleutels, KaartVerwijzingVervangtEenEerdereVanDatId)
{
    EXPECT_EQ(m_opslag.ProbeerKaartVerwijzing(5), std::nullopt);
    m_opslag.ZetKaartVerwijzing(5, BronKaartVerwijzing{1, 2});
    m_opslag.ZetKaartVerwijzing(6, BronKaartVerwijzing{3, 4});
    // The second reference for id 5 overwrites the first and leaves 6 alone: three writes, two
    // rows.
    m_opslag.ZetKaartVerwijzing(5, BronKaartVerwijzing{7, 8});
    EXPECT_EQ(m_opslag.ProbeerKaartVerwijzing(5), (BronKaartVerwijzing{7, 8}));
    EXPECT_EQ(m_opslag.ProbeerKaartVerwijzing(6), (BronKaartVerwijzing{3, 4}));
    EXPECT_EQ(Tel("dbkaart"), 2);
}

TEST_F(WerkbestandSleutels, TeKoppelenKomtInVolgordeVanToevoegenMetLegeOuders)
{
    // The chart numbers 4, 2, 9 are out of order on purpose, so sorting by number would fail. A
    // missing parent must come back empty and not as 0.
    m_opslag.VoegTeKoppelenToe(4, 10, std::nullopt);
    m_opslag.VoegTeKoppelenToe(2, std::nullopt, 11);
    m_opslag.VoegTeKoppelenToe(9, 12, 13);
    const std::vector<TeKoppelenRij> verwacht{{4, 10, std::nullopt}, {2, std::nullopt, 11}, {9, 12, 13}};
    EXPECT_EQ(m_opslag.TeKoppelen().NaarLijst(), verwacht);
    EXPECT_EQ(m_opslag.TeKoppelen().NaarLijst(), verwacht) << "every pass runs the query anew";
}

TEST_F(WerkbestandSleutels, NotitieMarkeringIsEenVerzameling)
{
    m_opslag.MarkeerKaartMetNotities(3);
    // Marking twice is allowed and adds no second row.
    m_opslag.MarkeerKaartMetNotities(3);
    EXPECT_TRUE(m_opslag.HeeftNotities(3));
    EXPECT_FALSE(m_opslag.HeeftNotities(4));
    EXPECT_EQ(Tel("dbnotitie"), 1);
}

TEST_F(WerkbestandSleutels, UitgesteldeRijenKomenHeelTerugInVolgorde)
{
    // Together the two rows cover a negative number, a missing and a non-ASCII text, empty
    // reference lists, an empty text inside a reference and the largest 32-bit value. Adding b
    // before a shows that order follows adding and not content.
    const Programma5b a{-1, std::nullopt, 3, {}, {}};
    const Programma5b b{42, QStringLiteral("Composiet \u00e9\u00e9n"), 7,
                        {VerwijzingRegel{false, QStringLiteral("bron"), 1, 2}, VerwijzingRegel{true, {}, 0, 0}},
                        {VerwijzingRegel{false, {}, -5, 2147483647}}};
    m_opslag.VoegProgrammaToe(b);
    m_opslag.VoegProgrammaToe(a);
    EXPECT_EQ(m_opslag.Programmas().NaarLijst(), (std::vector<Programma5b>{b, a}));
}

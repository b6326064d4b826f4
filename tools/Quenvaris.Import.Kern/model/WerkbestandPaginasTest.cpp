/*
 * Runs the store on a private in-memory database and checks how persons and charts come back: by
 * position in pages, by rank among the loose horary persons, by owner, and as sequences. Each test
 * fills the store through VoegPersoonToe and VoegHoroscoopToe and compares whole records, so a
 * field lost on the way through the JSON blob shows up too. Parents set with ZetOuders are kept
 * apart from the blob and are laid over it on reading. Several tests read before, or without,
 * MaakIndexen, so no result here may depend on the indexes.
 */
#include "model/WerkbestandOpslag.h"

#include "model/BronOpslagJsonContext.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Kern;
using Kern::Test::Horoscoop;
using Kern::Test::Ids;
using Kern::Test::Persoon;

namespace {

// A person whose JSON blob is exactly `bytes` long.
BronPersoon PersoonVanGrootte(qint32 id, qint64 bytes)
{
    // The size is measured with empty notes and the difference is filled with x, which takes one
    // byte in the JSON and needs no escape. The name is set before measuring because its length
    // counts too. A size below the base leaves the notes empty, so asking for 1 byte gives the
    // smallest blob for that person.
    BronPersoon p = Persoon(id, QStringLiteral("P%1").arg(id));
    p.Notities = QString();
    const qint64 basis = BronOpslagJsonContext::Schrijf(p).size();
    p.Notities = QString(static_cast<qsizetype>(bytes - basis), u'x');
    return p;
}

std::vector<qint32> Volgnummers(const std::vector<BronHoroscoop>& horoscopen)
{
    std::vector<qint32> uit;
    for (const auto& h : horoscopen)
        uit.push_back(h.Volgnummer);
    return uit;
}

// Without a path or work folder every test gets its own empty database and leaves nothing on disk
// to clean up.
class WerkbestandPaginas : public testing::Test {
protected:
    WerkbestandOpslag m_opslag{std::nullopt, 1000, nullptr, 1024};
};

} // namespace

TEST_F(WerkbestandPaginas, PersonenKomenTerugZoalsZeErinGingen)
{
    // The line break, the quotes and the non-ASCII letter are characters that go wrong first when
    // escaping or encoding fails. Person 8 is a loose horary one: it counts in AantalPersonen as
    // well as in AantalLosseUurhoeken.
    BronPersoon p = Persoon(7, QStringLiteral("Anna"), true, false, 3);
    p.Achternaam = QStringLiteral("de Vries");
    p.Notities = QStringLiteral("regel\nmet \"tekens\" \u00e9");
    m_opslag.VoegPersoonToe(p);
    m_opslag.VoegPersoonToe(Persoon(8, QString(), false, true));
    const auto pagina = m_opslag.PersonenPagina(0, 10);
    ASSERT_EQ(pagina.size(), 2u);
    EXPECT_EQ(pagina[0], p);
    EXPECT_EQ(pagina[1], Persoon(8, QString(), false, true));
    EXPECT_EQ(m_opslag.AantalPersonen(), 2);
    EXPECT_EQ(m_opslag.AantalLosseUurhoeken(), 1);
}

TEST_F(WerkbestandPaginas, PaginaVolgtHetAantalEnDePositie)
{
    // The ids start at 100 to keep them apart from positions: begin 3 gives 103 and 104. A begin
    // equal to the number of persons, or far past it, gives an empty page and no failure.
    for (qint32 id = 100; id < 105; ++id)
        m_opslag.VoegPersoonToe(Persoon(id, QStringLiteral("P")));
    EXPECT_EQ(Ids(m_opslag.PersonenPagina(0, 2)), (std::vector<qint32>{100, 101}));
    EXPECT_EQ(Ids(m_opslag.PersonenPagina(3, 10)), (std::vector<qint32>{103, 104}));
    EXPECT_TRUE(m_opslag.PersonenPagina(5, 10).empty());
    EXPECT_TRUE(m_opslag.PersonenPagina(500, 10).empty());
}

TEST_F(WerkbestandPaginas, EenPersoonGroterDanHetBudgetVormtZijnEigenPagina)
{
    // 9 MiB is over the 8 MiB budget. The first entry is handed out regardless; an empty page here
    // would look like the end of the data and person 2 would never be reached.
    m_opslag.VoegPersoonToe(PersoonVanGrootte(1, 9 * 1024 * 1024));
    m_opslag.VoegPersoonToe(PersoonVanGrootte(2, 1024));
    EXPECT_EQ(Ids(m_opslag.PersonenPagina(0, 10)), std::vector<qint32>{1});
    EXPECT_EQ(Ids(m_opslag.PersonenPagina(1, 10)), std::vector<qint32>{2});
}

TEST_F(WerkbestandPaginas, HetBudgetMagPreciesVolRakenMaarNietOverschreden)
{
    // Two halves of 4194304 bytes make exactly 8388608, which still fits, so persons 1 and 2 share
    // a page and the small person 3 no longer goes in. From position 2 the count starts afresh,
    // and 3 and 4 fit together.
    const qint64 half = WerkbestandOpslag::PaginaBudget / 2;
    m_opslag.VoegPersoonToe(PersoonVanGrootte(1, half));
    m_opslag.VoegPersoonToe(PersoonVanGrootte(2, half));
    m_opslag.VoegPersoonToe(PersoonVanGrootte(3, 1));
    m_opslag.VoegPersoonToe(PersoonVanGrootte(4, half));
    EXPECT_EQ(Ids(m_opslag.PersonenPagina(0, 10)), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(Ids(m_opslag.PersonenPagina(2, 10)), (std::vector<qint32>{3, 4}));
}

TEST_F(WerkbestandPaginas, LosseUurhoekenWordenGeteldNaarHunRang)
{
    // The odd ids 1, 3 and 5 are the loose ones. Begin counts among those only: begin 2 skips 1
    // and 3 and gives 5, and begin 3 is already past the end.
    for (qint32 id = 0; id < 6; ++id)
        m_opslag.VoegPersoonToe(Persoon(id, QStringLiteral("P"), false, id % 2 == 1));
    EXPECT_EQ(Ids(m_opslag.LosseUurhoeken(0, 2)), (std::vector<qint32>{1, 3}));
    EXPECT_EQ(Ids(m_opslag.LosseUurhoeken(2, 2)), std::vector<qint32>{5});
    EXPECT_TRUE(m_opslag.LosseUurhoeken(3, 2).empty());
    EXPECT_EQ(Ids(m_opslag.LosseUurhoeken().NaarLijst()), (std::vector<qint32>{1, 3, 5}));
}

TEST_F(WerkbestandPaginas, HoroscopenKrijgenHunNummerEnKomenPerPersoonTerug)
{
    // Reading before the first insert must not fix an empty answer for later calls: the same
    // person has charts further down.
    EXPECT_TRUE(m_opslag.HoroscopenVan(1).empty());
    EXPECT_EQ(m_opslag.VoegHoroscoopToe(Horoscoop(1, 1)), 0);
    EXPECT_EQ(m_opslag.VoegHoroscoopToe(Horoscoop(2, 1)), 1);
    EXPECT_EQ(m_opslag.VoegHoroscoopToe(Horoscoop(1, 2)), 2);
    EXPECT_EQ(m_opslag.AantalHoroscopen(), 3);
    m_opslag.MaakIndexen();

    EXPECT_EQ(m_opslag.HoroscopenPagina(0, 10),
              (std::vector<BronHoroscoop>{Horoscoop(1, 1), Horoscoop(2, 1), Horoscoop(1, 2)}));
    EXPECT_EQ(Volgnummers(m_opslag.HoroscopenPagina(1, 1)), std::vector<qint32>{1});
    EXPECT_EQ(m_opslag.HoroscopenVan(1), (std::vector<BronHoroscoop>{Horoscoop(1, 1), Horoscoop(1, 2)}));
    EXPECT_EQ(m_opslag.HoroscopenVan(2), std::vector<BronHoroscoop>{Horoscoop(2, 1)});
    EXPECT_TRUE(m_opslag.HoroscopenVan(3).empty());
}

TEST_F(WerkbestandPaginas, GezetteOudersWinnenVanDeBlobOokAlsZeLeegZijn)
{
    // Both charts carry parents in their blob, but only the first gets ZetOuders, with an empty
    // parent 1. The store must therefore tell "set to nothing" from "never set". All three ways of
    // reading are checked; the last one finds both charts because person 1 was never added.
    BronHoroscoop metOuders = Horoscoop(1, 1);
    metOuders.Ouder1 = BronKaartVerwijzing{5, 5};
    metOuders.Ouder2 = BronKaartVerwijzing{6, 6};
    const qint64 gezet = m_opslag.VoegHoroscoopToe(metOuders);
    m_opslag.VoegHoroscoopToe(metOuders); // parents never set: the blob's stay
    m_opslag.ZetOuders(gezet, std::nullopt, BronKaartVerwijzing{2, 3});

    BronHoroscoop verwacht = metOuders;
    verwacht.Ouder1.reset();
    verwacht.Ouder2 = BronKaartVerwijzing{2, 3};
    EXPECT_EQ(m_opslag.HoroscopenPagina(0, 10), (std::vector<BronHoroscoop>{verwacht, metOuders}));
    EXPECT_EQ(m_opslag.HoroscopenVan(1), (std::vector<BronHoroscoop>{verwacht, metOuders}));
    EXPECT_EQ(m_opslag.HoroscopenZonderPersoon().NaarLijst(), (std::vector<BronHoroscoop>{verwacht, metOuders}));
}

// A page of persons read at once gives what one read per person gives: in the
// ids' order, an id given twice in both places, a person without charts empty,
// set parents over the blob's.
TEST_F(WerkbestandPaginas, HoroscopenVanPersonenIsHoroscopenVanPerPlek)
{
    EXPECT_EQ(m_opslag.HoroscopenVanPersonen(std::vector<qint32>{1, 2}),
              (std::vector<std::vector<BronHoroscoop>>{{}, {}}));
    m_opslag.VoegHoroscoopToe(Horoscoop(3, 2));
    m_opslag.VoegHoroscoopToe(Horoscoop(1, 1));
    const qint64 gezet = m_opslag.VoegHoroscoopToe(Horoscoop(3, 1));
    m_opslag.VoegHoroscoopToe(Horoscoop(-4, 1));
    m_opslag.VoegHoroscoopToe(Horoscoop(3, 2));
    m_opslag.ZetOuders(gezet, BronKaartVerwijzing{1, 1}, std::nullopt);
    m_opslag.MaakIndexen();

    // Person 3 owns charts 0, 2 and 4 with Volgnummer 2, 1 and 2. The chart with set parents is
    // expected at index 1, so the order is that of adding and not of Volgnummer.
    const std::vector<qint32> ids{3, 7, -4, 1, 3};
    std::vector<std::vector<BronHoroscoop>> perId;
    for (const qint32 id : ids)
        perId.push_back(m_opslag.HoroscopenVan(id));
    EXPECT_EQ(m_opslag.HoroscopenVanPersonen(ids), perId);
    EXPECT_EQ(perId[0].size(), 3u);
    EXPECT_EQ(perId[0][1].Ouder1, (BronKaartVerwijzing{1, 1}));
    EXPECT_TRUE(m_opslag.HoroscopenVanPersonen({}).empty());
}

TEST_F(WerkbestandPaginas, VervangenRaaktAlleenDeDataNietDeOuders)
{
    const qint64 nr = m_opslag.VoegHoroscoopToe(Horoscoop(1, 1));
    m_opslag.ZetOuders(nr, BronKaartVerwijzing{4, 4}, std::nullopt);
    BronHoroscoop nieuw = Horoscoop(1, 1);
    nieuw.Label = QStringLiteral("nieuw");
    m_opslag.VervangHoroscoop(nr, nieuw);
    // The parent is filled in only after nieuw was stored, so the expected {4, 4} can come from
    // nowhere but the earlier ZetOuders.
    nieuw.Ouder1 = BronKaartVerwijzing{4, 4};
    EXPECT_EQ(m_opslag.HoroscopenPagina(0, 1), std::vector<BronHoroscoop>{nieuw});
}

TEST_F(WerkbestandPaginas, HoroscopenZonderEchtePersoon)
{
    // Person 1 is real, 2 is a loose horary one and 3 does not exist. Charts of both 2 and 3 count
    // as without a person, while the two charts of person 1 stay out.
    m_opslag.VoegPersoonToe(Persoon(1, QStringLiteral("Echt")));
    m_opslag.VoegPersoonToe(Persoon(2, QString(), false, true));
    for (qint32 id : {1, 2, 3, 1})
        m_opslag.VoegHoroscoopToe(Horoscoop(id, 1));
    m_opslag.MaakIndexen();
    std::vector<qint32> personen;
    for (const auto& h : m_opslag.HoroscopenZonderPersoon().NaarLijst())
        personen.push_back(h.PersoonId);
    EXPECT_EQ(personen, (std::vector<qint32>{2, 3}));
    EXPECT_TRUE(m_opslag.IsEchtePersoon(1));
    EXPECT_FALSE(m_opslag.IsEchtePersoon(2));
    EXPECT_FALSE(m_opslag.IsEchtePersoon(3));
}

TEST_F(WerkbestandPaginas, LeesIndexenWordenMaarEenKeerGemaakt)
{
    m_opslag.MaakIndexen();
    EXPECT_THROW(m_opslag.MaakIndexen(), SqliteFout);
}

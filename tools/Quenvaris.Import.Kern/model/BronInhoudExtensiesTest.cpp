/*
 * Checks the paging walk against fetch routines that log their calls, so that both the pages
 * handed out and the exact requests behind them are pinned down. The first tests drive Paginas
 * with plain numbers, where an item equals its position; the later ones go through in-memory
 * contents for persons, charts and loose carriers. A cap per fetch, lower than the page size,
 * imitates pages that a size budget cuts short.
 */
#include "basis/Fouten.h"
#include "model/BronInhoudExtensies.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::IndexInhoud;
using Kern::Test::LijstInhoud;

namespace {

using Haal = std::pair<qint64, qint32>;

// A fetch routine over `beschikbaar` items (the item is its position) that hands
// out at most `max` per call and logs every call.
struct Bron {
    explicit Bron(qint64 beschikbaar, qint32 max = std::numeric_limits<qint32>::max())
        : beschikbaar(beschikbaar)
        , max(max)
    {
    }

    qint64 beschikbaar;
    qint32 max;
    std::vector<Haal> opgehaald;

    // The routine refers to this object, which must outlive the sequence; the log keeps growing
    // over every pass made with it.
    BronInhoudExtensies::Ophaler<qint64> Ophaler()
    {
        return [this](qint64 begin, qint32 aantal) {
            opgehaald.emplace_back(begin, aantal);
            std::vector<qint64> items;
            // Begin 1200, count 1000, cap 600 and 1500 items give 1200 to 1499, 300 items; a begin
            // at or past the end gives none.
            for (qint64 i = begin; i < beschikbaar && i < begin + std::min(aantal, max); ++i)
                items.push_back(i);
            return items;
        };
    }
};

// Walks the whole sequence and reduces each page to its begin and size, so a test can compare the
// walk in one line.
std::vector<std::pair<qint64, std::size_t>> Vorm(const Reeks<Pagina<qint64>>& paginas)
{
    std::vector<std::pair<qint64, std::size_t>> vorm;
    for (const auto& p : paginas) {
        // The items must be exactly the positions from the page's begin on.
        for (std::size_t i = 0; i < p.Elementen.size(); ++i)
            EXPECT_EQ(p.Elementen[i], p.Begin + static_cast<qint64>(i));
        vorm.emplace_back(p.Begin, p.Elementen.size());
    }
    return vorm;
}

TEST(Paginas, GaatVerderMetWatErKwamNietMetDePaginagrootte)
{
    Bron bron{1500, 600};
    const auto vorm = Vorm(BronInhoudExtensies::Paginas<qint64>(1500, 1000, bron.Ophaler()));
    EXPECT_EQ(vorm, (std::vector<std::pair<qint64, std::size_t>>{{0, 600}, {600, 600}, {1200, 300}}));
    // Each request still asks for the full 1000, but starts where the last page ended: 600, not
    // 1000.
    EXPECT_EQ(bron.opgehaald, (std::vector<Haal>{{0, 1000}, {600, 1000}, {1200, 1000}}));
}

TEST(Paginas, StoptBijHetTotaalOfBijEenLegePagina)
{
    Bron totaalBereikt{10};
    EXPECT_EQ(Vorm(BronInhoudExtensies::Paginas<qint64>(5, 4, totaalBereikt.Ophaler())).size(), 2u);
    // The total only decides whether to fetch again. The second page holds 4 to 7, past the total
    // of 5, and is not trimmed.
    EXPECT_EQ(totaalBereikt.opgehaald, (std::vector<Haal>{{0, 4}, {4, 4}}));

    // Fewer items than the total promised: the empty page ends the walk.
    Bron teWeinig{3};
    EXPECT_EQ(Vorm(BronInhoudExtensies::Paginas<qint64>(100, 2, teWeinig.Ophaler())).size(), 2u);
    // The page at 2 holds one item, so the next request starts at 3 and comes back empty.
    EXPECT_EQ(teWeinig.opgehaald, (std::vector<Haal>{{0, 2}, {2, 2}, {3, 2}}));
}

TEST(Paginas, HaaltNietsOpBijTotaalNul)
{
    Bron bron{10};
    EXPECT_TRUE(Vorm(BronInhoudExtensies::Paginas<qint64>(0, 10, bron.Ophaler())).empty());
    EXPECT_TRUE(bron.opgehaald.empty());
}

TEST(Paginas, WeigertPaginagrootteNulPasBijHetLopen)
{
    Bron bron{10};
    const auto paginas = BronInhoudExtensies::Paginas<qint64>(10, 0, bron.Ophaler());
    // Making the counter starts the pass, and that is where the page size is checked; building the
    // sequence above did not throw.
    EXPECT_THAT([&] { paginas.MaakTeller(); }, FaaltOpArgument<ArgumentBuitenBereikFout>("pagina"));
    EXPECT_TRUE(bron.opgehaald.empty());
}

TEST(Paginas, LeestLuiEnBegintElkeDoorloopOpnieuw)
{
    Bron bron{10};
    const auto paginas = BronInhoudExtensies::Paginas<qint64>(10, 3, bron.Ophaler());
    EXPECT_TRUE(bron.opgehaald.empty());

    // Stopping after one page fetches nothing more.
    auto teller = paginas.MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    teller.reset();
    EXPECT_EQ(bron.opgehaald, (std::vector<Haal>{{0, 3}}));

    EXPECT_EQ(Vorm(paginas).front().first, 0);
    // One fetch from the abandoned pass plus four from the full one, at 0, 3, 6 and 9. After the
    // last item the position equals the total, so no fifth fetch follows.
    EXPECT_EQ(bron.opgehaald.size(), 1u + 4u);
}

TEST(Paginas, LaatZichAnnulerenTussenTweePaginas)
{
    Bron bron{10};
    const auto paginas = BronInhoudExtensies::Paginas<qint64>(10, 3, bron.Ophaler());
    AnnuleringsBron annulering;
    int gezien = 0;
    auto teller = paginas.MaakTeller();
    EXPECT_THROW(
        {
            while (true) {
                // The token is tested before each fetch: the first round passes and cancels, the
                // second throws before a page is asked for.
                annulering.Token().WerpAlsAangevraagd();
                if (!teller->Volgende())
                    break;
                ++gezien;
                annulering.Annuleer();
            }
        },
        GeannuleerdFout);
    EXPECT_EQ(gezien, 1);
    EXPECT_EQ(bron.opgehaald.size(), 1u);

    // With the token already cancelled, collecting the list raises the failure by itself.
    EXPECT_THROW(paginas.NaarLijst(annulering.Token()), GeannuleerdFout);
}

BronPersoon Persoon(qint32 id, bool losseUurhoek = false)
{
    return Kern::Test::Persoon(
        {.id = id, .naam = QStringLiteral("P%1").arg(id), .bruikbaar = false, .losse = losseUurhoek});
}

LijstInhoud MetPersonen(int aantal, qint32 maxPagina)
{
    LijstInhoud inhoud;
    for (int i = 0; i < aantal; ++i)
        inhoud.PersonenLijst.push_back(Persoon(i + 1));
    inhoud.MaxPagina = maxPagina;
    return inhoud;
}

TEST(AllePersonen, GeeftIedereenInLeesvolgordeOokBijKortePaginas)
{
    const LijstInhoud inhoud = MetPersonen(10, 3);
    std::vector<qint32> ids;
    for (const auto& p : BronInhoudExtensies::AllePersonen(&inhoud, 4))
        ids.push_back(p.Id);
    EXPECT_EQ(ids, (std::vector<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The cap of 3 shortens each request of 4, so the begins go up by 3; the page at 9 holds the
    // last person.
    EXPECT_EQ(inhoud.PersonenOpgehaald, (std::vector<Haal>{{0, 4}, {3, 4}, {6, 4}, {9, 4}}));
}

TEST(AlleHoroscopen, HaaltPaginaPerPaginaOp)
{
    LijstInhoud inhoud;
    for (int i = 0; i < 5; ++i) {
        BronHoroscoop h;
        h.Volgnummer = i;
        inhoud.HoroscopenLijst.push_back(h);
    }
    std::vector<qint32> volgnummers;
    for (const auto& h : BronInhoudExtensies::AlleHoroscopen(&inhoud, 2))
        volgnummers.push_back(h.Volgnummer);
    EXPECT_EQ(volgnummers, (std::vector<qint32>{0, 1, 2, 3, 4}));
    EXPECT_EQ(inhoud.HoroscopenOpgehaald, (std::vector<Haal>{{0, 2}, {2, 2}, {4, 2}}));
}

// ---- the page of loose horary carriers that holds an index ----

struct PaginaMetGeval {
    const char* naam;
    int carriers;
    qint32 maxPagina;
    qint64 index;
    qint32 pagina;
    qint64 verwachtBegin;
    std::size_t verwachtAantal;
};
inline void PrintTo(const PaginaMetGeval& g, std::ostream* os) { *os << g.naam; }

class LosseUurhoekPaginaMet : public testing::TestWithParam<PaginaMetGeval> {};

TEST_P(LosseUurhoekPaginaMet, BegintOpHetVeelvoudEnSchuiftDoorBijKortePaginas)
{
    const auto& g = GetParam();
    IndexInhoud inhoud;
    inhoud.PersonenLijst.push_back(Persoon(-1)); // a real person among the carriers
    // Carrier ids equal their position among the carriers, so the front id can be compared with
    // the begin; counting the person before them would shift it by one.
    for (int i = 0; i < g.carriers; ++i)
        inhoud.PersonenLijst.push_back(Persoon(i, true));
    inhoud.MaxPagina = g.maxPagina;

    const auto pagina = BronInhoudExtensies::LosseUurhoekPaginaMet(&inhoud, g.index, g.pagina);
    EXPECT_EQ(pagina.Begin, g.verwachtBegin);
    ASSERT_EQ(pagina.Elementen.size(), g.verwachtAantal);
    // An empty page holds no index, so the bounds can only be checked for a filled one.
    if (!pagina.Elementen.empty()) {
        EXPECT_EQ(pagina.Elementen.front().Id, g.verwachtBegin);
        EXPECT_LE(pagina.Begin, g.index);
        EXPECT_LT(g.index, pagina.Begin + static_cast<qint64>(pagina.Elementen.size()));
    }
}

// MiddenInDerdePagina rounds 2500 down to 2000. With a cap of 3 and pages of 4, index 5 lies in
// the page 4 to 6, while index 7 starts at 4, finds that page ends before 7 and moves on to 7.
// Index 70 of 25 rounds to 70 itself, where the first fetch is already empty.
INSTANTIATE_TEST_SUITE_P(
    Geval, LosseUurhoekPaginaMet,
    testing::Values(PaginaMetGeval{"MiddenInDerdePagina", 3000, 1000, 2500, 1000, 2000, 1000},
                    PaginaMetGeval{"GeenCarriers", 0, 1000, 0, 1000, 0, 0},
                    PaginaMetGeval{"NetVoorbijHetEinde", 25, 1000, 25, 10, 25, 0},
                    PaginaMetGeval{"VerVoorbijHetEinde", 25, 1000, 70, 10, 70, 0},
                    PaginaMetGeval{"LaatsteKortePagina", 25, 1000, 24, 10, 20, 5},
                    PaginaMetGeval{"KortePaginaBevatIndex", 10, 3, 5, 4, 4, 3},
                    PaginaMetGeval{"KortePaginaEindigtVoorIndex", 10, 3, 7, 4, 7, 3}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(LosseUurhoekPaginaMetFouten, NoemtDeParameter)
{
    LijstInhoud inhoud;
    EXPECT_THAT([&] { BronInhoudExtensies::LosseUurhoekPaginaMet(&inhoud, -1, 10); }, FaaltOpArgument("index"));
    EXPECT_THAT([&] { BronInhoudExtensies::LosseUurhoekPaginaMet(&inhoud, 0, 0); }, FaaltOpArgument("pagina"));
    EXPECT_THAT([&] { BronInhoudExtensies::LosseUurhoekPaginaMet(nullptr, 0, 10); }, FaaltOpArgument("inhoud"));
    // The sequences refuse a null content when they are made, with no pass needed, unlike the page
    // size.
    EXPECT_THAT([&] { BronInhoudExtensies::PersonenPaginas(nullptr, 10); }, FaaltOpArgument("inhoud"));
    EXPECT_THAT([&] { BronInhoudExtensies::HoroscopenPaginas(nullptr, 10); }, FaaltOpArgument("inhoud"));
    EXPECT_THAT([&] { BronInhoudExtensies::LosseUurhoekPaginas(nullptr, 10); }, FaaltOpArgument("inhoud"));
    EXPECT_THAT([&] { BronInhoudExtensies::AllePersonen(nullptr, 10); }, FaaltOpArgument("inhoud"));
    EXPECT_THAT([&] { BronInhoudExtensies::AlleHoroscopen(nullptr, 10); }, FaaltOpArgument("inhoud"));
}

TEST(LosseUurhoekPaginas, LopenOverDeCarriersViaDeScan)
{
    LijstInhoud inhoud;
    for (int i = 0; i < 7; ++i)
        inhoud.PersonenLijst.push_back(Persoon(i, i % 2 == 0));
    std::vector<std::pair<qint64, std::vector<qint32>>> vorm;
    for (const auto& p : BronInhoudExtensies::LosseUurhoekPaginas(&inhoud, 3)) {
        std::vector<qint32> ids;
        for (const auto& persoon : p.Elementen)
            ids.push_back(persoon.Id);
        vorm.emplace_back(p.Begin, ids);
    }
    // Begin counts carriers, not persons: the fourth carrier, id 6, begins the second page at 3.
    EXPECT_EQ(vorm, (std::vector<std::pair<qint64, std::vector<qint32>>>{{0, {0, 2, 4}}, {3, {6}}}));
}

} // namespace

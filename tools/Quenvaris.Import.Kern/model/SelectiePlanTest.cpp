#include "model/BronSelecteerder.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "model/SelectiePlan.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::Horoscoop;
using Kern::Test::LijstInhoud;
using Kern::Test::Map;
using Kern::Test::Persoon;

namespace {

constexpr auto Synastrie = BronHoroscoopSoort::Synastrie;
constexpr auto Composiet = BronHoroscoopSoort::Composiet;
constexpr auto Transit = BronHoroscoopSoort::Transit;
constexpr auto Solaar = BronHoroscoopSoort::Solaar;

// Folders: 1 Open with sub-folder 2 Sub; 3 Slot (locked) with 4 Onder; 5 Ander.
// Persons by position: 0 Ann (10, folder 1), 1 Bob (11, 2), 2 Cor (12, 3),
// 3 Dirk (13, 4), 4 Eva (14, none), 5 Fem (15, 5), 6 Gijs (16, 5).
class SelectiePlanTest : public testing::Test {
protected:
    SelectiePlanTest()
    {
        inhoud.MappenLijst = {Map(1, std::nullopt, "Open"), Map(2, 1, "Sub"),
                         Map(3, std::nullopt, "Slot"), Map(4, 3, "Onder"),
                         Map(5, std::nullopt, "Ander")};
        inhoud.PersonenLijst = {Persoon({.id = 10, .naam = "Ann", .mapId = 1}),
                                Persoon({.id = 11, .naam = "Bob", .bruikbaar = false, .mapId = 2}),
                                Persoon({.id = 12, .naam = "Cor", .mapId = 3}),
                                Persoon({.id = 13, .naam = "Dirk", .mapId = 4}),
                                Persoon({.id = 14, .naam = "Eva", .bruikbaar = false}),
                                Persoon({.id = 15, .naam = "Fem", .bruikbaar = false, .mapId = 5}),
                                Persoon({.id = 16, .naam = "Gijs", .bruikbaar = false, .mapId = 5})};
        inhoud.HoroscopenLijst = {
            Horoscoop(10, 1, Transit),
            Horoscoop(10, 2, Synastrie, 10, 15, QStringLiteral("Ann en Fem")),
            Horoscoop(11, 1, Composiet, 11, 12), // Cor's folder is locked
            Horoscoop(11, 2, Composiet, 11, 14),
            Horoscoop(16, 1, Synastrie, 16, 15),
            Horoscoop(15, 1, Solaar),
            Horoscoop(99, 1, Solaar), // no such person
        };
    }

    void Bouw() { index = SelectieIndex::Bouw(&inhoud); }

    std::unique_ptr<SelectiePlan> Plan(const std::optional<BronSelectieOpdracht>& opdracht, bool metSlot = true)
    {
        if (!index)
            Bouw();
        return BronSelecteerder::Plan(&inhoud, index.get(), metSlot ? &slot : nullptr, opdracht);
    }

    std::vector<quint8> Staten(SelectiePlan& plan)
    {
        std::vector<quint8> staten;
        for (const BronPersoon& persoon : inhoud.PersonenLijst)
            staten.push_back(plan.ProbeerStaat(persoon.Id).value().Staat);
        return staten;
    }

    static std::vector<qint32> MapIds(const SelectiePlan& plan)
    {
        std::vector<qint32> ids;
        for (const BronMap& map : plan.Mappen())
            ids.push_back(map.Id);
        return ids;
    }

    LijstInhoud inhoud;
    MapToegankelijkheid slot{{BeveiligingsMapRij{3, "Slot", std::nullopt, QStringLiteral("pin"), 0, std::nullopt},
                              BeveiligingsMapRij{4, "Onder", 3, std::nullopt, 0, std::nullopt}},
                             {}};
    std::unique_ptr<SelectieIndex> index;
};

TEST_F(SelectiePlanTest, ZonderOpdrachtAllesWatToegankelijkIs)
{
    auto plan = Plan(std::nullopt);
    EXPECT_TRUE(plan->Alles());
    EXPECT_EQ(Staten(*plan), (std::vector<quint8>{1, 1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(MapIds(*plan), (std::vector<qint32>{1, 2, 5}));
    EXPECT_EQ(plan->AantalPersonen(), 5);
    // All seven charts, the one without person included, less Bob's composite with Cor.
    EXPECT_EQ(plan->AantalHoroscopen(), 6);
    EXPECT_TRUE(plan->HeeftSoort(Composiet)); // Bob's composite with Eva stays
    EXPECT_TRUE(plan->HeeftSoort(Solaar));
    EXPECT_FALSE(plan->HeeftSoort(BronHoroscoopSoort::Uurhoek));
    EXPECT_TRUE(plan->HeeftBruikbareGeboortegegevens());
    EXPECT_EQ(plan->Meldingen(),
              (std::vector<Melding>{
                  {MeldingSoort::MapNietOntgrendeldOvergeslagen, QStringLiteral("Slot"), {}, {}, {}},
                  {MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen, QStringLiteral("Bob #1"), {}, 11, {}}}));
    EXPECT_EQ(plan->AantalMeldingen(), 2);
    EXPECT_EQ(plan->AantalMeegetrokken(), 0);
    EXPECT_EQ(index->PlanTabellen().size(), 0); // no choice or pull table
}

TEST_F(SelectiePlanTest, ZonderFilterIsAllesToegankelijk)
{
    auto plan = Plan(std::nullopt, false);
    EXPECT_EQ(Staten(*plan), (std::vector<quint8>(7, 1)));
    EXPECT_EQ(plan->AantalHoroscopen(), 7);
    EXPECT_TRUE(plan->Meldingen().empty());
}

TEST_F(SelectiePlanTest, AllesInOntoegankelijkeMappenGeeftNullen)
{
    for (BronPersoon& persoon : inhoud.PersonenLijst)
        persoon.MapId = 3;
    inhoud.HoroscopenLijst.pop_back(); // no chart without person
    auto plan = Plan(std::nullopt);
    EXPECT_EQ(plan->AantalPersonen(), 0);
    EXPECT_EQ(plan->AantalHoroscopen(), 0);
    EXPECT_FALSE(plan->HeeftBruikbareGeboortegegevens());
    for (int soort = 0; soort < AantalBronHoroscoopSoorten; ++soort)
        EXPECT_FALSE(plan->HeeftSoort(static_cast<BronHoroscoopSoort>(soort)));
}

TEST_F(SelectiePlanTest, GekozenMapNeemtSubmappenEnVoorouders)
{
    inhoud.MappenLijst.push_back(Map(6, 2, "Diep"));
    inhoud.PersonenLijst.push_back(Persoon({.id = 17, .naam = "Hans", .mapId = 6}));
    auto sub = Plan(BronSelectieOpdracht{{2}, {}, false});
    EXPECT_EQ(Staten(*sub), (std::vector<quint8>{0, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(MapIds(*sub), (std::vector<qint32>{1, 2, 6})); // 1 as ancestor

    auto geblokkeerd = Plan(BronSelectieOpdracht{{3}, {}, false});
    EXPECT_EQ(Staten(*geblokkeerd), (std::vector<quint8>(8, 0)));
    EXPECT_TRUE(geblokkeerd->Mappen().empty());
    EXPECT_EQ(geblokkeerd->AantalPersonen(), 0);
}

TEST_F(SelectiePlanTest, PersonenKiezenOverslaanEnVolgordeTellen)
{
    // Cor lies in a locked folder and 999 is no person: both skipped, both counted.
    // Eva has no folder; Gijs is named twice.
    auto plan = Plan(BronSelectieOpdracht{{}, {12, 999, 16, 14, 16}, false});
    EXPECT_EQ(Staten(*plan), (std::vector<quint8>{0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(MapIds(*plan), (std::vector<qint32>{5}));
    // plaats, soort, ord
    const auto keuze = index->Host().Voer([&](SqliteVerbinding& verbinding) {
        std::vector<std::array<qint64, 3>> rijen;
        auto q = verbinding.Bereid("SELECT plaats, soort, ord FROM " + plan->KeuzeTabel() + " ORDER BY plaats");
        while (q.Stap())
            rijen.push_back({q.Geheel(0), q.Geheel(1), q.Geheel(2)});
        return rijen;
    });
    EXPECT_EQ(keuze, (std::vector<std::array<qint64, 3>>{{4, 1, 4}, {6, 1, 3}}));
    EXPECT_EQ(plan->AantalPersonen(), 2);
    EXPECT_EQ(plan->AantalHoroscopen(), 1);
}

TEST_F(SelectiePlanTest, SynastrieTrektDeAnderePersoonMee)
{
    auto plan = Plan(BronSelectieOpdracht{{}, {10}, true});
    EXPECT_EQ(Staten(*plan), (std::vector<quint8>{1, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(MapIds(*plan), (std::vector<qint32>{1, 5}));
    EXPECT_EQ(plan->Meegetrokken(), (std::vector<MeegetrokkenRegel>{{15, 10, QStringLiteral("Ann en Fem")}}));
    EXPECT_EQ(plan->AantalMeegetrokken(), 1);
    // Fem counts as a person, her chart and its kind do not.
    EXPECT_EQ(plan->AantalPersonen(), 2);
    EXPECT_EQ(plan->AantalHoroscopen(), 2);
    EXPECT_FALSE(plan->HeeftSoort(Solaar));
    EXPECT_EQ(plan->ProbeerStaat(15), (PersoonStaat{5, 5, 2}));
}

TEST_F(SelectiePlanTest, EenOuderWordtEenKeerMeegetrokkenDoorDeEersteInVolgorde)
{
    // Gijs is chosen first in the request, so his synastry pulls Fem in.
    auto plan = Plan(BronSelectieOpdracht{{}, {16, 10}, true});
    EXPECT_EQ(plan->Meegetrokken(), (std::vector<MeegetrokkenRegel>{{15, 16, std::nullopt}}));
    // An owner chosen through a folder comes after every owner chosen by id.
    auto viaMap = Plan(BronSelectieOpdracht{{5}, {10}, true});
    EXPECT_EQ(viaMap->AantalMeegetrokken(), 0); // Fem is chosen through her folder herself
    auto beide = Plan(BronSelectieOpdracht{{1}, {16}, true});
    // Folder 1 brings Ann and, through sub-folder 2, Bob, whose composite pulls Eva.
    EXPECT_EQ(beide->Meegetrokken(),
              (std::vector<MeegetrokkenRegel>{{15, 16, std::nullopt}, {14, 11, std::nullopt}}));
}

TEST_F(SelectiePlanTest, OuderInOntoegankelijkeMapTrektNiemandMee)
{
    auto plan = Plan(BronSelectieOpdracht{{}, {11}, true});
    // Composite with Cor drops out (and pulls nobody, not even Bob himself);
    // the composite with Eva pulls Eva in.
    EXPECT_EQ(Staten(*plan), (std::vector<quint8>{0, 1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(plan->AantalHoroscopen(), 1);
    EXPECT_TRUE(plan->HeeftSoort(Composiet));
    EXPECT_EQ(plan->Meldingen().back(),
              (Melding{MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen, QStringLiteral("Bob #1"), {}, 11, {}}));

    inhoud.HoroscopenLijst.erase(inhoud.HoroscopenLijst.begin() + 3);
    plan.reset(); // a plan goes before its index
    index.reset();
    auto zonder = Plan(BronSelectieOpdracht{{}, {11}, true});
    EXPECT_EQ(zonder->AantalHoroscopen(), 0);
    EXPECT_FALSE(zonder->HeeftSoort(Composiet));
}

TEST_F(SelectiePlanTest, DubbelGekozenWordtEenKeerGeteld)
{
    auto plan = Plan(BronSelectieOpdracht{{5}, {16, 15}, false});
    EXPECT_EQ(plan->AantalPersonen(), 2);
    EXPECT_EQ(plan->AantalHoroscopen(), 2);
}

TEST_F(SelectiePlanTest, ExportvolgordeIsDeBronvolgorde)
{
    auto plan = Plan(BronSelectieOpdracht{{}, {16, 11, 14}, false});
    EXPECT_EQ(plan->Plaatsen(0, 10), (std::vector<qint32>{1, 4, 6}));
    EXPECT_EQ(plan->Plaatsen(1, 1), (std::vector<qint32>{4}));
    EXPECT_TRUE(plan->Plaatsen(3, 10).empty());
    EXPECT_EQ(plan->RangVan(16), 3);
    EXPECT_EQ(plan->RangVan(11), 1);
    EXPECT_EQ(plan->RangVan(10), 0);  // not exported
    EXPECT_EQ(plan->RangVan(999), 0); // not in the source
    EXPECT_EQ(plan->ProbeerStaat(999), std::nullopt);
    EXPECT_EQ(plan->ProbeerStaat(10), (PersoonStaat{0, 1, 0}));
}

// Pages read on from where the last one ended skip the rank table; pages out of
// that order use it. Every page is the same either way.
TEST_F(SelectiePlanTest, PaginasInVolgordeGelijkAanPaginasUitDeRangen)
{
    using Pagina = std::pair<qint64, qint32>;
    struct Geval {
        const char* naam;
        std::optional<BronSelectieOpdracht> opdracht;
        std::vector<Pagina> paginas;
    };
    const std::vector<Geval> gevallen{
        {"op volgorde", std::nullopt, {{0, 2}, {2, 2}, {4, 2}, {6, 2}}},
        {"korter verder", std::nullopt, {{0, 3}, {1, 2}, {3, 5}}},
        {"dezelfde opnieuw", BronSelectieOpdracht{{}, {16, 11, 14}, false}, {{0, 2}, {0, 2}, {2, 1}}},
        {"eerst midden", std::nullopt, {{2, 2}, {4, 2}, {0, 1}}},
        {"sprong vooruit en terug", BronSelectieOpdracht{{1, 5}, {14}, true}, {{0, 1}, {3, 1}, {1, 1}, {2, 9}}},
        {"opnieuw vanaf het begin", std::nullopt, {{0, 4}, {4, 4}, {0, 2}, {2, 9}}},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        auto plan = Plan(geval.opdracht);
        auto uitRangen = Plan(geval.opdracht);
        uitRangen->RangVan(10); // builds the rank table
        for (const auto& [begin, aantal] : geval.paginas)
            EXPECT_EQ(plan->Plaatsen(begin, aantal), uitRangen->Plaatsen(begin, aantal)) << begin;
        plan.reset(); // a plan goes before its index
        uitRangen.reset();
        index.reset();
    }
}

// A person's state is decided twice, in SQL for the counts and the export order
// and in C++ for the lookup per person; both must agree for every kind of plan.
TEST_F(SelectiePlanTest, OpzoekenGeeftDezelfdeStaatAlsDeSql)
{
    struct Geval {
        const char* naam;
        std::optional<BronSelectieOpdracht> opdracht;
        bool metSlot;
    };
    const std::vector<Geval> gevallen{
        {"alles", std::nullopt, true},
        {"alles zonder filter", std::nullopt, false},
        {"mappen met een ontoegankelijke", BronSelectieOpdracht{{1, 3, 5}, {}, false}, true},
        {"personen en een map", BronSelectieOpdracht{{2}, {12, 14, 16}, false}, true},
        {"meegetrokken", BronSelectieOpdracht{{}, {10, 11}, true}, true},
        {"mappen zonder filter", BronSelectieOpdracht{{3}, {14}, false}, false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        auto plan = Plan(geval.opdracht, geval.metSlot);
        const auto volgensSql = index->Host().Voer([&](SqliteVerbinding& verbinding) {
            std::vector<quint8> staten;
            auto q = verbinding.Bereid(QStringLiteral("SELECT %1 FROM %2 ORDER BY p.plaats")
                                           .arg(plan->StaatSql(QStringLiteral("p"), QStringLiteral("k")),
                                                plan->PersoonVan(QStringLiteral("p"), QStringLiteral("k"))));
            while (q.Stap())
                staten.push_back(static_cast<quint8>(q.Geheel(0)));
            return staten;
        });
        EXPECT_EQ(Staten(*plan), volgensSql);
        plan.reset(); // a plan goes before its index
        index.reset();
    }
}

// Read together, nearby ids share one pass over the index: each still gets the
// state it gets alone, unknown ids and ids between known ones included.
TEST_F(SelectiePlanTest, StatenSamenGelijkAanStatenApart)
{
    // Person 100 lies far beyond the others, so the ids form more than one pass.
    inhoud.PersonenLijst.push_back(Persoon({.id = 100, .naam = "Ver", .mapId = 3}));
    struct Geval {
        const char* naam;
        std::optional<BronSelectieOpdracht> opdracht;
        std::vector<qint32> ids;
    };
    const std::vector<Geval> gevallen{
        {"geen ids", std::nullopt, {}},
        {"alles, een pass", std::nullopt, {10, 11, 12, 13, 14, 15, 16}},
        {"alles, verre en onbekende", std::nullopt, {-5, 9, 12, 15, 17, 99, 100, 101, 5000}},
        {"gekozen en meegetrokken", BronSelectieOpdracht{{}, {10, 11}, true}, {10, 11, 12, 14, 15, 16, 100}},
        {"mappen en personen", BronSelectieOpdracht{{1, 3, 5}, {14}, false}, {10, 13, 14, 16, 99, 100}},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        auto plan = Plan(geval.opdracht);
        std::vector<std::optional<PersoonStaat>> apart;
        for (qint32 id : geval.ids)
            apart.push_back(plan->ProbeerStaat(id));
        EXPECT_EQ(plan->ProbeerStaten(geval.ids), apart);
        plan.reset(); // a plan goes before its index
        index.reset();
    }
}

TEST_F(SelectiePlanTest, DuizendMeldingenBewarenEnAllesTellen)
{
    for (qint32 i = 0; i < 1500; ++i)
        inhoud.HoroscopenLijst.push_back(Horoscoop(10, 100 + i, Synastrie, 10, 13));
    auto plan = Plan(std::nullopt);
    ASSERT_EQ(plan->Meldingen().size(), 1000u);
    EXPECT_EQ(plan->Meldingen().front().Soort, MeldingSoort::MapNietOntgrendeldOvergeslagen);
    EXPECT_EQ(plan->Meldingen()[1].Onderwerp, "Bob #1");
    EXPECT_EQ(plan->Meldingen()[2].Onderwerp, "Ann #100");
    EXPECT_EQ(plan->AantalMeldingen(), 1 + 1 + 1500);
    EXPECT_EQ(plan->AantalHoroscopen(), 6);
}

TEST_F(SelectiePlanTest, OnbekendeEigenaarInOnderwerpIsVraagteken)
{
    inhoud.HoroscopenLijst.push_back(Horoscoop(98, 4, Composiet, 12, 10));
    auto plan = Plan(std::nullopt);
    EXPECT_EQ(plan->Meldingen().back().Onderwerp, "? #4");
    EXPECT_EQ(plan->Meldingen().back().BronPersoonId, 98);
    EXPECT_EQ(plan->AantalHoroscopen(), 6); // counted without owner, then dropped
}

TEST_F(SelectiePlanTest, DisposeTweeKeerEnOntbrekendeArgumenten)
{
    auto plan = Plan(BronSelectieOpdracht{{1}, {}, true});
    plan->Plaatsen(0, 1);
    EXPECT_EQ(index->PlanTabellen().size(), 3);
    plan->Dispose();
    EXPECT_TRUE(index->PlanTabellen().isEmpty());
    EXPECT_NO_THROW(plan->Dispose());
    EXPECT_THROW(BronSelecteerder::Plan(nullptr, index.get(), nullptr, std::nullopt), ArgumentNullFout);
    EXPECT_THROW(BronSelecteerder::Plan(&inhoud, nullptr, nullptr, std::nullopt), ArgumentNullFout);
}

} // namespace

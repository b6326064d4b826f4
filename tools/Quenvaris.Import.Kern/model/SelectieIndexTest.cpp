/*
 * Builds indexes over small contents made by hand and reads their tables back with plain SQL,
 * comparing them with rows worked out beforehand. Rijen turns a query into nested vectors, so that
 * one comparison covers values, order and NULLs. AantalTabellen asks the schema of the host
 * instead, which still answers when the index is gone. The cancel and clean-up tests rely on that,
 * and therefore use a content that is itself a host: a leftover table would stay visible on its
 * connection.
 */
#include "model/BronSelecteerder.h"
#include "model/SelectieIndex.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TestBronInhoud.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::Horoscoop;
using Kern::Test::HostendeTestBronInhoud;
using Kern::Test::LijstInhoud;
using Kern::Test::Map;
using Kern::Test::Persoon;

namespace {

using Rij = std::vector<std::optional<qint64>>;

// Every row of a query, NULL as none.
std::vector<Rij> Rijen(SelectieIndex& index, const QString& sql)
{
    // The rows are copied out inside the host call, because the statement and its column values
    // last no longer than that call.
    return index.Host().Voer([&](SqliteVerbinding& verbinding) {
        std::vector<Rij> rijen;
        auto q = verbinding.Bereid(sql);
        while (q.Stap()) {
            Rij rij;
            for (int i = 0; i < q.AantalKolommen(); ++i)
                rij.push_back(q.IsNull(i) ? std::nullopt : std::optional<qint64>(q.Geheel(i)));
            rijen.push_back(rij);
        }
        return rijen;
    });
}

// Matching on the start of the name also counts the tables of plans, whose prefix begins with that
// of their index. Plain "sel" matches whatever the number of the index was.
qint64 AantalTabellen(ISelectieHost& host, const QString& voorvoegsel)
{
    return host.Voer([&](SqliteVerbinding& verbinding) {
        auto q = verbinding.Bereid("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE $v");
        q.Bind("$v", voorvoegsel + QStringLiteral("%"));
        q.Stap();
        const qint64 n = q.Geheel(0);
        q.Reset();
        return n;
    });
}

constexpr auto Synastrie = BronHoroscoopSoort::Synastrie;
constexpr auto Transit = BronHoroscoopSoort::Transit;
constexpr auto Solaar = BronHoroscoopSoort::Solaar;

TEST(SelectieIndex, SoortBitIsEenVerschovenMetDeSoortModulo32)
{
    for (int soort = 0; soort < AantalBronHoroscoopSoorten; ++soort)
        EXPECT_EQ(SelectieIndex::SoortBit(static_cast<BronHoroscoopSoort>(soort)), quint32(1) << soort);
    // 33 modulo 32 is 1, so the result is 1 << 1 = 2; -1 wraps round to bit 31.
    EXPECT_EQ(SelectieIndex::SoortBit(static_cast<BronHoroscoopSoort>(33)), 2u);
    EXPECT_EQ(SelectieIndex::SoortBit(static_cast<BronHoroscoopSoort>(-1)), quint32(1) << 31);
    EXPECT_EQ(SelectieIndex::SoortBits().back(), quint32(1) << 17);
}

TEST(SelectieIndex, LegeInhoudGeeftLegeTabellenEnNullen)
{
    LijstInhoud inhoud;
    auto index = SelectieIndex::Bouw(&inhoud);
    for (const QString& tabel : {index->PersoonTabel(), index->PlaatsTabel(), index->KaartTabel(), index->MapTabel()})
        EXPECT_TRUE(Rijen(*index, "SELECT * FROM " + tabel).empty()) << tabel.toStdString();
    EXPECT_TRUE(index->PersonenPerMap().isEmpty());
    EXPECT_EQ(index->PersonenZonderMap(), 0);
    EXPECT_EQ(index->AantalHoroscopenZonderPersoon(), 0);
    EXPECT_EQ(index->SoortenZonderPersoon(), 0u);
}

TEST(SelectieIndex, VultPersonenKaartenEnMaptotalen)
{
    LijstInhoud inhoud;
    inhoud.MaxPagina = 3; // short pages must not lose records
    for (qint32 i = 0; i < 10; ++i) {
        // Positions 4 and 9 share id 104.
        const qint32 id = i == 9 ? 104 : 100 + i;
        // Positions 0 to 4 go into folder 1 and the rest start without one; position 2 is the one
        // person that is not usable, which its flag column must show as 0.
        inhoud.PersonenLijst.push_back(Persoon({.id = id,
                                                   .naam = QStringLiteral("P%1").arg(i),
                                                   .bruikbaar = i != 2,
                                                   .mapId = i < 5 ? std::optional<qint32>(1) : std::nullopt}));
    }
    // Leaves positions 5, 6, 8 and 9 without a folder, hence the total of four below.
    inhoud.PersonenLijst[7].MapId = 2;
    inhoud.HoroscopenLijst = {
        Horoscoop(104, 1, Transit),                // counts on the first position with the id
        Horoscoop(101, 1, Synastrie, 100, 107),    // a _kaart row; no kind bit
        Horoscoop(555, 2, Solaar),                 // owner not indexed
        Horoscoop(556, 3, Synastrie, std::nullopt, 777), // owner and parent not indexed
    };

    auto index = SelectieIndex::Bouw(&inhoud);

    EXPECT_EQ(index->ProbeerPlaats(104), 4);
    EXPECT_EQ(index->ProbeerPlaats(107), 7);
    EXPECT_EQ(index->ProbeerPlaats(999), std::nullopt);
    // plaats, id, map_id, horoscopen, soorten, vlaggen
    const auto personen = Rijen(*index, "SELECT * FROM " + index->PersoonTabel() + " ORDER BY plaats");
    ASSERT_EQ(personen.size(), 10u);
    // The synastry counts as a chart of person 101 but leaves the kinds at 0: a chart with parents
    // keeps its kind in the _kaart table.
    EXPECT_EQ(personen[1], (Rij{1, 101, 1, 1, 0, 1}));
    EXPECT_EQ(personen[2], (Rij{2, 102, 1, 0, 0, 0}));
    EXPECT_EQ(personen[4], (Rij{4, 104, 1, 1, 1 << 7, 1}));
    // Same id as position 4, yet no chart and no kind bit, so the transit is not counted twice.
    EXPECT_EQ(personen[9], (Rij{9, 104, std::nullopt, 0, 0, 1}));
    // i, persoon, volgnummer, soort, ouder1, ouder2, eigenaar_plaats, eigenaar_map, ouder1_map, ouder2_map
    EXPECT_EQ(Rijen(*index, "SELECT * FROM " + index->KaartTabel() + " ORDER BY i"),
              (std::vector<Rij>{{0, 101, 1, 8, 100, 107, 1, 1, 1, 2},
                                {1, 556, 3, 8, std::nullopt, 777, std::nullopt, std::nullopt, std::nullopt,
                                 std::nullopt}}));
    // map_id, soorten, aantal, horoscopen, bruikbaar
    EXPECT_EQ(Rijen(*index, "SELECT * FROM " + index->MapTabel() + " ORDER BY map_id, soorten"),
              (std::vector<Rij>{{std::nullopt, 0, 4, 0, 1}, {1, 0, 4, 1, 1}, {1, 128, 1, 1, 1}, {2, 0, 1, 0, 1}}));
    // The totals table splits folder 1 by kind bits, 4 persons with none and 1 with 128; here they
    // add up to 5 again.
    EXPECT_EQ(index->PersonenPerMap(), (QHash<qint32, qint32>{{1, 5}, {2, 1}}));
    EXPECT_EQ(index->PersonenZonderMap(), 4);
    EXPECT_EQ(index->AantalHoroscopenZonderPersoon(), 2);
    EXPECT_EQ(index->SoortenZonderPersoon(), 1u); // the solar return only
}

TEST(SelectieIndex, AnnulerenLaatGeenTabellenAchter)
{
    HostendeTestBronInhoud inhoud;
    for (qint32 i = 0; i < 50; ++i)
        inhoud.PersonenLijst.push_back(Persoon(i, QStringLiteral("P%1").arg(i)));
    // Cancelled before the build starts, so Bouw throws and gives no index to ask for its prefix;
    // the check therefore looks for "sel".
    AnnuleringsBron bron;
    bron.Annuleer();
    EXPECT_THROW(SelectieIndex::Bouw(&inhoud, bron.Token()), GeannuleerdFout);
    EXPECT_EQ(AantalTabellen(inhoud, "sel"), 0);
}

TEST(SelectieIndex, GebruiktDeVerbindingVanEenHostendeInhoudEnRuimtAlleTabellenOp)
{
    HostendeTestBronInhoud inhoud;
    inhoud.MappenLijst = {Map(1, std::nullopt)};
    inhoud.PersonenLijst = {Persoon({.id = 1, .naam = "P1", .mapId = 1}), Persoon({.id = 2, .naam = "P2", .mapId = 1})};
    auto index = SelectieIndex::Bouw(&inhoud);
    auto plan = BronSelecteerder::Plan(&inhoud, index.get(), nullptr, BronSelectieOpdracht{{1}, {2}, true});
    plan->Plaatsen(0, 10); // makes the rank table
    // Four tables of the index, and three of the plan: the choices, the pulled-in parents and the
    // ranks.
    EXPECT_EQ(AantalTabellen(inhoud, index->Voorvoegsel()), 4 + 3);

    // The working file's own reads can be in the middle of a pass on the same
    // connection; dropping must wait for them instead of failing.
    inhoud.host.Voer([&](SqliteVerbinding& verbinding) {
        auto lezer = verbinding.Bereid("SELECT id FROM " + index->PersoonTabel());
        // One step without a reset keeps this statement mid-pass, so the drops requested below
        // have to be put off until it is gone.
        ASSERT_TRUE(lezer.Stap());
        plan->Dispose();
        index->Dispose();
        EXPECT_GT(verbinding.AantalUitgesteld(), 0u);
    });
    EXPECT_EQ(AantalTabellen(inhoud, "sel"), 0);
    // A second disposal does nothing, also for a plan whose index has been disposed since.
    EXPECT_NO_THROW(plan->Dispose());
    EXPECT_NO_THROW(index->Dispose());
}

TEST(SelectieIndex, PlanVoorvoegselsZijnUniek)
{
    LijstInhoud inhoud;
    auto a = SelectieIndex::Bouw(&inhoud);
    auto b = SelectieIndex::Bouw(&inhoud);
    const QSet<QString> voorvoegsels{a->NieuwPlanVoorvoegsel(), a->NieuwPlanVoorvoegsel(), b->NieuwPlanVoorvoegsel()};
    EXPECT_EQ(voorvoegsels.size(), 3);
    EXPECT_NE(a->Voorvoegsel(), b->Voorvoegsel());
    // Because of this shared start, a search on the prefix of the index finds the tables of its
    // plans too.
    EXPECT_TRUE(a->NieuwPlanVoorvoegsel().startsWith(a->Voorvoegsel() + "p"));
}

} // namespace

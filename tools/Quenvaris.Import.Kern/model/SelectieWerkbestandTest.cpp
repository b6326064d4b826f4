#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectieIndex.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Persons 1 to 4 in folder 10, two loose horary carriers; person 1 owns a
// synastry with person 3.
std::unique_ptr<WerkbestandInhoud> Inhoud()
{
    auto bestand = std::make_unique<Werkbestand>(std::nullopt, 1000, nullptr, 1024);
    for (qint32 id = 1; id <= 4; ++id)
        bestand->VoegPersoonToe(Kern::Test::Persoon(id, QStringLiteral("Persoon %1").arg(id), true, false, 10));
    bestand->VoegPersoonToe(Kern::Test::Persoon(5, QString(), false, true));
    bestand->VoegPersoonToe(Kern::Test::Persoon(6, QString(), false, true));
    BronHoroscoop synastrie = Kern::Test::Horoscoop(1, 1);
    synastrie.Soort = BronHoroscoopSoort::Synastrie;
    synastrie.Ouder1 = BronKaartVerwijzing{1, 0};
    synastrie.Ouder2 = BronKaartVerwijzing{3, 0};
    bestand->VoegHoroscoopToe(synastrie);
    bestand->VoegHoroscoopToe(Kern::Test::Horoscoop(2, 1));
    bestand->MaakIndexen();
    BronMap map;
    map.Id = 10;
    map.Naam = QStringLiteral("Familie");
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{map}, false);
}

qint64 AantalSelectieTabellen(WerkbestandInhoud& inhoud)
{
    return inhoud.Bestand().MetVerbinding([](SqliteVerbinding& verbinding) {
        return verbinding.GeheelVan("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'sel%'")
            .value_or(-1);
    });
}

TEST(SelectieOpWerkbestand, IndexEnPlanStaanInHetWerkbestand)
{
    auto inhoud = Inhoud();
    auto index = SelectieIndex::Bouw(inhoud.get());
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 4);

    auto plan = BronSelecteerder::Plan(inhoud.get(), index.get(), nullptr, BronSelectieOpdracht{{}, {1}, true});
    EXPECT_EQ(plan->Meegetrokken(), (std::vector<MeegetrokkenRegel>{{3, 1, std::nullopt}}));
    EXPECT_EQ(plan->AantalPersonen(), 2);
    EXPECT_EQ(plan->AantalHoroscopen(), 1);

    GeselecteerdeBronInhoud selectie(inhoud.get(), index.get(), plan.get(), true);
    const auto personen = selectie.Personen(0, 10);
    ASSERT_EQ(personen.size(), 2u);
    EXPECT_EQ(personen[0].Id, 1);
    EXPECT_EQ(personen[1].VolledigeNaam(), "Persoon 2");
    EXPECT_EQ(personen[1].Id, 3);
    EXPECT_EQ(selectie.Horoscopen(0, 10).size(), 1u);

    plan->Dispose();
    index->Dispose();
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 0);
}

TEST(SelectieOpWerkbestand, OpruimenWachtOpEenOpenDoorgangVanHetWerkbestand)
{
    auto inhoud = Inhoud();
    auto index = SelectieIndex::Bouw(inhoud.get());
    auto plan = BronSelecteerder::Plan(inhoud.get(), index.get(), nullptr, BronSelectieOpdracht{{10}, {}, false});
    plan->Plaatsen(0, 1);
    ASSERT_EQ(AantalSelectieTabellen(*inhoud), 4 + 2);

    // A pass over the working file's loose horary carriers holds a statement open.
    const Reeks<BronPersoon> losse = inhoud->LosseUurhoeken();
    auto teller = losse.MaakTeller();
    ASSERT_TRUE(teller->Volgende());
    plan->Dispose();
    index->Dispose();
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 4 + 2); // a drop now would fail: it waits
    // Once the pass ends, the tables go.
    while (teller->Volgende()) {
    }
    teller.reset();
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 0);
}

TEST(SelectieOpWerkbestand, IndexOpruimenNaHetWerkbestandFaalt)
{
    auto inhoud = Inhoud();
    auto index = SelectieIndex::Bouw(inhoud.get());
    inhoud->Bestand().Dispose();
    EXPECT_THROW(index->Dispose(), ObjectVerwijderdFout);
}

} // namespace

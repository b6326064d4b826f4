/*
 * Checks the selection index and the plan on a working file, which keeps their tables in its own
 * database. The tests fill a small Werkbestand, wrap it in WerkbestandInhoud, build a
 * SelectieIndex on it and, in two cases, a plan on that index. Counting the tables whose names
 * start with "sel" shows what was made and what is left. The first test compares two indexes row
 * by row; the others follow the tables through cancelling, normal disposal, disposal during an
 * open read and disposal after the file itself.
 */
#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/SelectieIndex.h"
#include "model/WerkbestandInhoud.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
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
    // Parent 3 is what links the two persons: the plan test selects only person 1 and expects
    // person 3 to be pulled in through this chart.
    BronHoroscoop synastrie = Kern::Test::Horoscoop(1, 1);
    synastrie.Soort = BronHoroscoopSoort::Synastrie;
    synastrie.Ouder1 = BronKaartVerwijzing{1, 0};
    synastrie.Ouder2 = BronKaartVerwijzing{3, 0};
    bestand->VoegHoroscoopToe(synastrie);
    // A chart of person 2, so that a selection of person 1 has something to leave out.
    bestand->VoegHoroscoopToe(Kern::Test::Horoscoop(2, 1));
    bestand->MaakIndexen();
    BronMap map;
    map.Id = 10;
    map.Naam = QStringLiteral("Familie");
    // Ownership of the file moves into the content; from here on the tests reach it through
    // Bestand().
    return std::make_unique<WerkbestandInhoud>(std::move(bestand), std::vector<BronMap>{map}, false);
}

// Counts on the working file's own connection. sqlite_master lists the main database only, so a
// temporary table would not be counted. A query without a value gives -1, which cannot pass for
// the expected 0.
qint64 AantalSelectieTabellen(WerkbestandInhoud& inhoud)
{
    return inhoud.Bestand().MetVerbinding([](SqliteVerbinding& verbinding) {
        return verbinding.GeheelVan("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name LIKE 'sel%'")
            .value_or(-1);
    });
}

using Rij = std::vector<std::optional<qint64>>;

// Reads a whole table as integers. Sorting on the first two columns keeps the comparison
// independent of the order of insertion, and NULL becomes nullopt so that it stays distinct from
// 0. The table name is joined into the text because SQL cannot bind an identifier.
std::vector<Rij> Rijen(SelectieIndex& index, const QString& tabel)
{
    return index.Host().Voer([&](SqliteVerbinding& verbinding) {
        std::vector<Rij> rijen;
        auto q = verbinding.Bereid(QStringLiteral("SELECT * FROM ") + tabel + QStringLiteral(" ORDER BY 1, 2"));
        while (q.Stap()) {
            Rij rij;
            for (int i = 0; i < q.AantalKolommen(); ++i)
                rij.push_back(q.IsNull(i) ? std::nullopt : std::optional<qint64>(q.Geheel(i)));
            rijen.push_back(rij);
        }
        return rijen;
    });
}

// The working file builds its index from its own columns, every other content
// from its records: both must give the same tables and totals. The cases that
// can tell them apart are here: a shared id, persons with and without folder or
// usable birth data, loose carriers, charts whose owner is unknown, and parents
// that were set after the chart was stored, or replaced with the chart.
TEST(SelectieOpWerkbestand, IndexUitDeKolommenGelijkAanIndexUitDeRecords)
{
    using enum BronHoroscoopSoort;
    Kern::Test::LijstInhoud lijst;
    for (qint32 i = 0; i < 10; ++i) {
        // Id 104 is given twice, at places 4 and 9. Only the first of the two has a folder: for i
        // = 4 that is 4 % 2 + 1 = 1.
        const qint32 id = i == 9 ? 104 : 100 + i;
        lijst.PersonenLijst.push_back(Kern::Test::Persoon({.id = id,
                                                           .naam = QStringLiteral("P%1").arg(i),
                                                           .bruikbaar = i != 2,
                                                           .losse = i == 8,
                                                           .mapId = i < 5 ? std::optional<qint32>(i % 2 + 1)
                                                                          : std::nullopt}));
    }
    lijst.HoroscopenLijst = {
        Kern::Test::Horoscoop(104, 1, Transit),
        Kern::Test::Horoscoop(104, 2, Solaar),
        Kern::Test::Horoscoop(101, 1, Synastrie, 100, 107),
        Kern::Test::Horoscoop(555, 2, Solaar),
        Kern::Test::Horoscoop(556, 3, Synastrie, std::nullopt, 777),
        Kern::Test::Horoscoop(102, 1, Solaar),                 // parents set afterwards
        Kern::Test::Horoscoop(103, 1, Synastrie, 100, 101),    // parents cleared afterwards
        Kern::Test::Horoscoop(105, 1, Composiet, 106, 101),    // replaced by a chart without parents
        Kern::Test::Horoscoop(104, 3, Transit),                // a kind the owner has already
    };

    auto bestand = std::make_unique<Werkbestand>(std::nullopt, 1000, nullptr, 1024);
    for (const BronPersoon& persoon : lijst.PersonenLijst)
        bestand->VoegPersoonToe(persoon);
    for (const BronHoroscoop& horoscoop : lijst.HoroscopenLijst)
        bestand->VoegHoroscoopToe(horoscoop);
    // Charts are addressed by their zero-based place in the order of storing: 5 is the chart of
    // 102, 6 the one of 103 and 7 the one of 105.
    bestand->ZetOuders(5, BronKaartVerwijzing{106, 1}, std::nullopt);
    bestand->ZetOuders(6, std::nullopt, std::nullopt);
    BronHoroscoop vervangen = lijst.HoroscopenLijst[7];
    vervangen.Ouder1.reset();
    vervangen.Ouder2.reset();
    bestand->VervangHoroscoop(7, vervangen);
    bestand->MaakIndexen();
    // The same three changes are made to the records, so that both sources describe the same
    // charts; a change made on one side only would make the tables differ.
    lijst.HoroscopenLijst[5].Ouder1 = BronKaartVerwijzing{106, 1};
    lijst.HoroscopenLijst[6].Ouder1.reset();
    lijst.HoroscopenLijst[6].Ouder2.reset();
    lijst.HoroscopenLijst[7] = vervangen;
    WerkbestandInhoud werkbestand(std::move(bestand), {}, false);

    auto uitRecords = SelectieIndex::Bouw(&lijst);
    auto uitKolommen = SelectieIndex::Bouw(&werkbestand);
    // Pointers to the name methods let each index supply its own table name while both are read in
    // the same way.
    for (const auto tabel : {&SelectieIndex::PersoonTabel, &SelectieIndex::PlaatsTabel, &SelectieIndex::KaartTabel,
                             &SelectieIndex::MapTabel}) {
        const auto verwacht = Rijen(*uitRecords, ((*uitRecords).*tabel)());
        // Without this check two empty tables would count as equal and the comparison would prove
        // nothing.
        EXPECT_FALSE(verwacht.empty());
        EXPECT_EQ(Rijen(*uitKolommen, ((*uitKolommen).*tabel)()), verwacht) << ((*uitKolommen).*tabel)().toStdString();
    }
    EXPECT_EQ(uitKolommen->PersonenPerMap(), uitRecords->PersonenPerMap());
    EXPECT_EQ(uitKolommen->PersonenZonderMap(), uitRecords->PersonenZonderMap());
    EXPECT_EQ(uitKolommen->AantalHoroscopenZonderPersoon(), uitRecords->AantalHoroscopenZonderPersoon());
    EXPECT_EQ(uitKolommen->SoortenZonderPersoon(), uitRecords->SoortenZonderPersoon());
    // Of the two places that share id 104, the first one is found: 4, not 9.
    EXPECT_EQ(uitKolommen->ProbeerPlaats(104), 4);
}

TEST(SelectieOpWerkbestand, AnnulerenLaatGeenTabellenAchter)
{
    auto inhoud = Inhoud();
    AnnuleringsBron bron;
    // The token is already cancelled when the build starts, so the build has to end with the
    // exception and leave the file without index tables.
    bron.Annuleer();
    EXPECT_THROW(SelectieIndex::Bouw(inhoud.get(), bron.Token()), GeannuleerdFout);
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 0);
}

TEST(SelectieOpWerkbestand, IndexEnPlanStaanInHetWerkbestand)
{
    auto inhoud = Inhoud();
    auto index = SelectieIndex::Bouw(inhoud.get());
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 4);

    // The order names no folders and one person, 1. The synastry brings in person 3, which makes
    // two persons; only the chart of person 1 is counted, as the other belongs to person 2, who is
    // not selected.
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

    // Disposal runs in reverse order of building, the plan before the index it was made on, while
    // the working file is still open.
    plan->Dispose();
    index->Dispose();
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 0);
}

TEST(SelectieOpWerkbestand, OpruimenWachtOpEenOpenDoorgangVanHetWerkbestand)
{
    auto inhoud = Inhoud();
    auto index = SelectieIndex::Bouw(inhoud.get());
    auto plan = BronSelecteerder::Plan(inhoud.get(), index.get(), nullptr, BronSelectieOpdracht{{10}, {}, false});
    // The plan is read once before the count, which then finds its two tables beside the four of
    // the index.
    plan->Plaatsen(0, 1);
    ASSERT_EQ(AantalSelectieTabellen(*inhoud), 4 + 2);

    // A pass over the working file's loose horary carriers holds a statement open.
    const Reeks<BronPersoon> losse = inhoud->LosseUurhoeken();
    auto teller = losse.MaakTeller();
    // The content has two loose carriers, 5 and 6, so after one step a row is still to come and
    // the statement stays open.
    ASSERT_TRUE(teller->Volgende());
    plan->Dispose();
    index->Dispose();
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 4 + 2); // a drop now would fail: it waits
    // Once the pass ends, the tables go.
    while (teller->Volgende()) {
    }
    // The counter is released before the count, so that nothing of the pass is left when the
    // tables are looked for.
    teller.reset();
    EXPECT_EQ(AantalSelectieTabellen(*inhoud), 0);
}

TEST(SelectieOpWerkbestand, IndexOpruimenNaHetWerkbestandFaalt)
{
    auto inhoud = Inhoud();
    auto index = SelectieIndex::Bouw(inhoud.get());
    // The file goes first here, the reverse of the normal order. The index can then no longer
    // reach its tables and reports that with an exception, so an index must be disposed before its
    // working file.
    inhoud->Bestand().Dispose();
    EXPECT_THROW(index->Dispose(), ObjectVerwijderdFout);
}

} // namespace

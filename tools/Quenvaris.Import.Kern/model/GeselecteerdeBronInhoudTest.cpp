/*
 * Runs the selection content against a small in-memory source with an open and a locked folder,
 * parents that do and do not go along, a chart without a person and a loose horary carrier. The
 * fixture fills the source, builds the index over it and makes a plan per test; each test then
 * wraps these in a selection and compares names, chart keys or errors. Expected ranks and keys
 * depend on the order of the fixture's lists, so adding a record there shifts numbers in several
 * tests.
 */
#include "model/BronSelecteerder.h"
#include "model/GeselecteerdeBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::Horoscoop;
using Kern::Test::LijstInhoud;
using Kern::Test::Map;
using Kern::Test::Persoon;

namespace {

std::vector<QString> Namen(const std::vector<BronPersoon>& personen)
{
    std::vector<QString> namen;
    for (const BronPersoon& persoon : personen)
        namen.push_back(persoon.VolledigeNaam());
    return namen;
}

// Writes a chart as person id and sequence number, such as 4#2, so that one comparison covers both
// the choice and the order.
std::vector<QString> Sleutels(const std::vector<BronHoroscoop>& horoscopen)
{
    std::vector<QString> sleutels;
    for (const BronHoroscoop& h : horoscopen)
        sleutels.push_back(QStringLiteral("%1#%2").arg(h.PersoonId).arg(h.Volgnummer));
    return sleutels;
}

// Folder 1 is open, folder 3 locked. Four fillers come first, so Ann is fifth in
// export order, Anna Smith sixth, Dirk seventh (Cor is left out), Eva eighth
// and the loose horary carrier ninth.
class GeselecteerdeBronInhoudTest : public testing::Test {
protected:
    GeselecteerdeBronInhoudTest()
    {
        inhoud.MappenLijst = {Map(1, std::nullopt, "Open"), Map(3, std::nullopt, "Slot")};
        // The fillers keep id, position and rank apart: Ann has id 1, stands at position 4 and
        // gets rank 5. A mix-up of these numbers then shows.
        for (qint32 i = 1; i <= 4; ++i)
            inhoud.PersonenLijst.push_back(
                Persoon({.id = 100 + i, .naam = QStringLiteral("Vul%1").arg(i), .mapId = 1}));
        // Has no folder and is no real person, yet counts among the exported persons.
        BronPersoon losseUurhoek = Persoon({.id = 7, .naam = "Vrager"});
        losseUurhoek.IsLosseUurhoek = true;
        inhoud.PersonenLijst.insert(inhoud.PersonenLijst.end(),
                                    {Persoon({.id = 1, .naam = "Ann", .mapId = 1}),
                                     Persoon({.id = 2, .naam = "Anna Smith", .mapId = 1}),
                                     Persoon({.id = 3, .naam = "Cor", .mapId = 3}),
                                     Persoon({.id = 4, .naam = "Dirk", .mapId = 1}), Persoon({.id = 5, .naam = "Eva"}),
                                     losseUurhoek});
        // The question is filled in so that the anonymising test can see it disappear.
        BronHoroscoop uurhoek = Horoscoop(4, 1, BronHoroscoopSoort::Uurhoek, {}, {}, "Vraag van Dirk");
        uurhoek.Details = KaartDetails{};
        uurhoek.Details->Vraag = QStringLiteral("Waar is de ring?");
        // Seven charts, of which six go along with a full plan. Person 99 does not exist, and
        // person 7 is only the loose carrier.
        inhoud.HoroscopenLijst = {
            Horoscoop(1, 1, BronHoroscoopSoort::Synastrie, 1, 2, "Ann en Anna Smith"),
            Horoscoop(2, 1, BronHoroscoopSoort::Composiet, 2, 3, "Anna Smith en Cor"),
            Horoscoop(2, 2, BronHoroscoopSoort::Transit, {}, {}, "Anna alleen"),
            uurhoek,
            Horoscoop(4, 2, BronHoroscoopSoort::Transit, {}, {}, "Transit Cor, ANN en Anna Smith"),
            Horoscoop(99, 1, BronHoroscoopSoort::Solaar, {}, {}, "Zonder persoon"),
            Horoscoop(7, 1, BronHoroscoopSoort::Uurhoek, {}, {}, "Losse vraag"),
        };
        inhoud.MaxPagina = 2; // the inner content cuts its pages short
        // Built last, when the lists it is to cover are complete.
        index = SelectieIndex::Bouw(&inhoud);
    }

    // Without an opdracht the plan takes everything that is not locked away.
    std::unique_ptr<SelectiePlan> Plan(const std::optional<BronSelectieOpdracht>& opdracht)
    {
        return BronSelecteerder::Plan(&inhoud, index.get(), &slot, opdracht);
    }

    // Pages by what was received rather than by what was asked, and stops only at an empty page,
    // since a short page does not mean the end.
    std::vector<BronHoroscoop> AlleHoroscopen(const GeselecteerdeBronInhoud& selectie, qint32 aantal)
    {
        std::vector<BronHoroscoop> alle;
        while (true) {
            const auto pagina = selectie.Horoscopen(static_cast<qint64>(alle.size()), aantal);
            if (pagina.empty())
                return alle;
            alle.insert(alle.end(), pagina.begin(), pagina.end());
        }
    }

    LijstInhoud inhoud;
    // Only the row of folder 3 carries a pin, which is what keeps Cor out of the export.
    MapToegankelijkheid slot{{BeveiligingsMapRij{1, "Open", std::nullopt, std::nullopt, 0, std::nullopt},
                              BeveiligingsMapRij{3, "Slot", std::nullopt, QStringLiteral("pin"), 0, std::nullopt}},
                             {}};
    // Declared after inhoud and therefore destroyed before the content it was built from.
    std::unique_ptr<SelectieIndex> index;
};

TEST_F(GeselecteerdeBronInhoudTest, PersonenInExportvolgordeMetGrenzen)
{
    auto plan = Plan(std::nullopt);
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), false);
    // Ten persons in the source, less Cor.
    ASSERT_EQ(selectie.AantalPersonen(), 9);
    std::vector<BronPersoon> alle;
    while (true) {
        // Pages may come back shorter than four: the inner content gives at most two at a time,
        // and a short run ends the page.
        const auto pagina = selectie.Personen(static_cast<qint64>(alle.size()), 4);
        if (pagina.empty())
            break;
        alle.insert(alle.end(), pagina.begin(), pagina.end());
    }
    EXPECT_EQ(Namen(alle), (std::vector<QString>{"Vul1", "Vul2", "Vul3", "Vul4", "Ann", "Anna Smith", "Dirk", "Eva",
                                                 "Vrager"}));
    // A begin equal to the count is the normal end of paging, whereas a negative begin or a count
    // of zero is an error.
    EXPECT_TRUE(selectie.Personen(9, 10).empty());
    EXPECT_THROW(selectie.Personen(-1, 1), ArgumentBuitenBereikFout);
    EXPECT_THAT([&] { selectie.Personen(0, 0); }, FaaltOpArgument<ArgumentBuitenBereikFout>("aantal"));
    EXPECT_THROW(selectie.Horoscopen(-1, 1), ArgumentBuitenBereikFout);
}

// A person must get the same number whichever page brings it: the page starting at 2 gives its
// first person rank 3, as the single large page does.
TEST_F(GeselecteerdeBronInhoudTest, GeanonimiseerdeRangIsGelijkPerPaginaOfPerPersoon)
{
    // Asked as 5, 2, 1, but exported as 1, 2, 5, so Eva becomes number 3.
    auto plan = Plan(BronSelectieOpdracht{{}, {5, 2, 1}, false});
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), true);
    const auto inEen = selectie.Personen(0, 10);
    EXPECT_EQ(Namen(inEen), (std::vector<QString>{"Persoon 1", "Persoon 2", "Persoon 3"}));
    for (qint64 i = 0; i < 3; ++i) {
        const auto los = selectie.Personen(i, 1);
        ASSERT_EQ(los.size(), 1u);
        EXPECT_EQ(los[0], inEen[static_cast<std::size_t>(i)]);
        EXPECT_EQ(los[0].Achternaam, QString::number(i + 1));
    }
    EXPECT_EQ(inEen[2].Id, 5); // source order, not request order
}

TEST_F(GeselecteerdeBronInhoudTest, AnoniemeLabelsEnMappen)
{
    auto plan = Plan(std::nullopt);
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), true);

    const auto dirk = selectie.HoroscopenVan(4);
    ASSERT_EQ(dirk.size(), 2u);
    // The number is Dirk's rank 7, not his id 4.
    EXPECT_EQ(dirk[0].Label, "Uurhoek 7");
    EXPECT_FALSE(dirk[0].Details->Vraag.has_value());
    // Cor is not exported and other letter case is no match; the longer name
    // goes first, so nothing of "Anna Smith" survives.
    EXPECT_EQ(dirk[1].Label, "Transit Cor, ANN en Persoon 6");
    // Ann and Anna Smith are fifth and sixth in the export, so the labels carry the same numbers
    // as the person records.
    EXPECT_EQ(selectie.HoroscopenVan(1).at(0).Label, "Persoon 5 en Persoon 6");

    const auto mappen = selectie.Mappen();
    // The locked folder is not among the plan's folders, so numbering starts and ends with the
    // open one.
    ASSERT_EQ(mappen.size(), 1u);
    EXPECT_EQ(mappen[0], (BronMap{1, QStringLiteral("Map 1"), std::nullopt, false}));

    const auto losse = selectie.LosseUurhoeken().NaarLijst();
    // The only loose carrier still gets 9, its rank among all exported persons, and not 1.
    ASSERT_EQ(losse.size(), 1u);
    EXPECT_EQ(losse[0].VolledigeNaam(), "Persoon 9");
}

TEST_F(GeselecteerdeBronInhoudTest, WelkeHoroscopenMeegaan)
{
    auto alles = Plan(std::nullopt);
    GeselecteerdeBronInhoud heel(&inhoud, index.get(), alles.get(), false);
    // Anna's composite with Cor stays out; the chart without person goes along.
    EXPECT_EQ(Sleutels(AlleHoroscopen(heel, 1000)),
              (std::vector<QString>{"1#1", "2#2", "4#1", "4#2", "99#1", "7#1"}));
    EXPECT_EQ(heel.AantalHoroscopen(), 6);
    EXPECT_EQ(Sleutels(heel.HoroscopenVan(2)), (std::vector<QString>{"2#2"}));
    // Both qualify for different reasons: 99 is unknown to the plan, which takes everything, while
    // 7 is itself exported.
    EXPECT_EQ(Sleutels(heel.HoroscopenZonderPersoon().NaarLijst()), (std::vector<QString>{"99#1", "7#1"}));

    // Ann is chosen and pulls in Anna, whose own charts stay home.
    auto opdracht = Plan(BronSelectieOpdracht{{}, {1}, true});
    GeselecteerdeBronInhoud deel(&inhoud, index.get(), opdracht.get(), false);
    EXPECT_EQ(Sleutels(AlleHoroscopen(deel, 1000)), (std::vector<QString>{"1#1"}));
    EXPECT_EQ(deel.AantalHoroscopen(), 1);
    EXPECT_TRUE(deel.HoroscopenVan(2).empty());
    // This plan is no longer the whole source, so the unknown owner 99 is refused, and carrier 7
    // was not chosen.
    EXPECT_TRUE(deel.HoroscopenZonderPersoon().NaarLijst().empty());
    // Anna is exported as a parent and so is real here; Dirk exists in the source but was not
    // chosen.
    EXPECT_TRUE(deel.IsEchtePersoon(2));
    EXPECT_FALSE(deel.IsEchtePersoon(4));
}

TEST_F(GeselecteerdeBronInhoudTest, HoroscopenBladerenVooruitEnTerug)
{
    auto plan = Plan(std::nullopt);
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), false);
    // Each call takes up the walk where the last one stopped, so all pages of one together must
    // equal one large read.
    const auto perEen = AlleHoroscopen(selectie, 1);
    EXPECT_EQ(perEen, AlleHoroscopen(selectie, 1000)); // going back to 0 starts again
    // The walk before this ended after six charts, so begin 3 starts over and counts three charts
    // without returning them.
    EXPECT_EQ(Sleutels(selectie.Horoscopen(3, 10)), (std::vector<QString>{"4#2", "99#1", "7#1"})); // jumping ahead
    // Passes over 1#1, rejects 2#1 and stops at 4#1, with four charts examined and three gone
    // along.
    EXPECT_EQ(Sleutels(selectie.Horoscopen(1, 2)), (std::vector<QString>{"2#2", "4#1"}));
}

TEST_F(GeselecteerdeBronInhoudTest, EchtePersonenEnNaamgroepen)
{
    auto plan = Plan(std::nullopt);
    GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), false);
    EXPECT_TRUE(selectie.IsEchtePersoon(1));
    EXPECT_FALSE(selectie.IsEchtePersoon(3)); // locked away
    EXPECT_FALSE(selectie.IsEchtePersoon(7)); // loose horary carrier
    EXPECT_FALSE(selectie.IsEchtePersoon(99));
    EXPECT_TRUE(selectie.StaatOpSchijf());
    EXPECT_TRUE(selectie.Meldingen().NaarLijst().empty());
    // Caught by hand because the text of the message is compared too; ADD_FAILURE covers the case
    // where nothing is thrown.
    try {
        selectie.MogelijkeDubbelen();
        ADD_FAILURE();
    } catch (const NietOndersteundFout& fout) {
        EXPECT_EQ(fout.Bericht(), "Een selectie voor een export kent geen naamgroepen; die zijn er alleen voor de "
                                  "planner van een import.");
    }
}

TEST_F(GeselecteerdeBronInhoudTest, ArgumentenEnOpruimen)
{
    auto plan = Plan(std::nullopt);
    // With all three null the first one is named; each following call supplies one more argument
    // to reach the next check.
    EXPECT_THAT([&] { GeselecteerdeBronInhoud(nullptr, nullptr, nullptr, false); },
                FaaltOpArgument<ArgumentNullFout>("inner"));
    EXPECT_THAT([&] { GeselecteerdeBronInhoud(&inhoud, nullptr, nullptr, false); },
                FaaltOpArgument<ArgumentNullFout>("index"));
    EXPECT_THAT([&] { GeselecteerdeBronInhoud(&inhoud, index.get(), nullptr, false); },
                FaaltOpArgument<ArgumentNullFout>("plan"));

    {
        // The block destroys the selection first. The plan and the source must still answer
        // afterwards, since the selection owns neither.
        GeselecteerdeBronInhoud selectie(&inhoud, index.get(), plan.get(), true);
        selectie.Personen(0, 3);
    }
    EXPECT_EQ(plan->Plaatsen(0, 2).size(), 2u);
    EXPECT_EQ(inhoud.Personen(0, 1).size(), 1u);
}

} // namespace

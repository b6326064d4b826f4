/*
 * Plans small hand-made sources and checks what the dry run decides about folders, birth moments,
 * time zones, notes and derived charts, and which notices it raises. Most tests fill a content,
 * call Plan, and then look at the folders, the counts, the notices or the persons read back
 * through the writer's pass. The later ones cover the choice of store, progress, cancellation and
 * the totals. Sources and options start from helper defaults, and a test changes just the fields
 * its case depends on.
 */
#include "planning/ImportPlanner.h"

#include "basis/Fouten.h"
#include "model/BronLeesFoutException.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/SqlitePlanOpslag.h"
#include "testsupport/PlannerHulp.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/VerzamelVoortgang.h"
#include "testsupport/WerkRoot.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Kern;
using namespace Kern::Test;

namespace {

// The day handed to the dry runs; it returns in the default folder name, Import-import 2026-12-15.
const DatumTijd Vandaag(2026, 12, 15);

// Runs a dry run without progress or cancellation. The content is passed by reference and stays
// with the caller.
std::unique_ptr<PlanDroogloop> Plan(const std::shared_ptr<ImportPlanner>& planner, const IBronInhoud& inhoud,
                                    const ImportOpties& opties = {}, const std::vector<BestaandeMap>& bestaand = {})
{
    return planner->Droogloop(&inhoud, bestaand, opties, Vandaag, nullptr, {});
}

// The planner has no owner here after the call, while tests still read pages from the result, so
// the dry run itself has to keep its planner alive.
std::unique_ptr<PlanDroogloop> Plan(const IBronInhoud& inhoud, const ImportOpties& opties = {},
                                    const std::vector<BestaandeMap>& bestaand = {})
{
    return Plan(VastePlanner(), inhoud, opties, bestaand);
}

// Builds an expected notice with its last field left absent, so that a whole list of notices can
// be compared at once.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail = std::nullopt,
          std::optional<qint32> id = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), id, std::nullopt};
}

ImportOpties MetAfgeleide()
{
    ImportOpties opties;
    opties.NeemAfgeleideHoroscopenMee = true;
    return opties;
}

} // namespace

// ---- arguments -------------------------------------------------------------

TEST(ImportPlannerTest, ArgumentenWordenVoorafGecontroleerd)
{
    auto planner = VastePlanner();
    try {
        // A try block instead of EXPECT_THROW, because the name of the argument inside the
        // exception is checked as well.
        planner->Droogloop(nullptr, {}, {}, Vandaag, nullptr, {});
        ADD_FAILURE() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("inhoud"));
    }
    LijstInhoud inhoud;
    // The page size is checked even though the content is empty and no page would ever be filled.
    planner->Paginagrootte = 0;
    try {
        Plan(planner, inhoud);
        ADD_FAILURE() << "geen fout";
    } catch (const ArgumentBuitenBereikFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("Paginagrootte"));
    }
    planner->Paginagrootte = 1000;
    auto droogloop = Plan(planner, inhoud);
    try {
        // The returned sequence is not read, so the check has to happen in the call itself and not
        // at the first page.
        planner->SchrijfPas(nullptr, {});
        ADD_FAILURE() << "geen fout";
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("droogloop"));
    }
    // A dry run belongs to the planner that made it; another planner refuses it even when it is
    // set up the same way.
    EXPECT_THROW(VastePlanner()->SchrijfPas(droogloop.get(), {}), OngeldigeBewerkingFout);
}

// ---- folders ---------------------------------------------------------------

TEST(ImportPlannerMappen, DerdeNiveauWordtOnderDeGrootouderGehangen)
{
    LijstInhoud inhoud;
    // The deepest folder comes first in the source, so the planner cannot rely on parents being
    // listed before their children.
    inhoud.MappenLijst = {Map(3, 2, QStringLiteral("C")), Map(1, std::nullopt, QStringLiteral("A")),
                          Map(2, 1, QStringLiteral("B"))};
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan"), 3)};
    const auto d = Plan(inhoud);

    // Parents first: A, B, C; the catch-all folder is left out (nobody uses it).
    ASSERT_EQ(d->Mappen().size(), 3u);
    EXPECT_EQ(d->Mappen()[0].Naam, QStringLiteral("A"));
    EXPECT_EQ(d->Mappen()[1].Naam, QStringLiteral("B"));
    EXPECT_EQ(d->Mappen()[1].OuderIndex, 0);
    EXPECT_EQ(d->Mappen()[2].Naam, QStringLiteral("C"));
    // C was a child of B, but the plan goes no deeper than a folder with sub-folders, so C hangs
    // under A, which has index 0. The notice names the moved folder and its new parent.
    EXPECT_EQ(d->Mappen()[2].OuderIndex, 0);
    EXPECT_EQ(d->MapMeldingen(), (std::vector<Melding>{M(MeldingSoort::MapPlatgeslagen, QStringLiteral("C"),
                                                         QStringLiteral("A"))}));
    // Source ids and plan indexes are different numbers: folder 3 of the source is index 2 in the
    // plan. The counts per folder below are keyed by the index.
    EXPECT_EQ(d->BronMapIndex().value(3), 2);
    EXPECT_EQ(d->Telling().PersonenPerMap.value(2), 1);
    EXPECT_EQ(d->Telling().AantalNieuweMappen, 3);
}

TEST(ImportPlannerMappen, DubbeleIdEnKringloopWordenHersteld)
{
    LijstInhoud inhoud;
    // Folders 10 and 11 are each other's parent, and two folders share id 5.
    inhoud.MappenLijst = {Map(10, 11, QStringLiteral("A")), Map(11, 10, QStringLiteral("B")),
                          Map(5, std::nullopt, QStringLiteral("Eerste")), Map(5, std::nullopt, QStringLiteral("Tweede"))};
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan"), 5)};
    const auto d = Plan(inhoud);

    ASSERT_GE(d->Mappen().size(), 3u);
    // B is placed first, as a top-level folder with OnbekendeMap, and A below it.
    EXPECT_EQ(d->Mappen()[0].Naam, QStringLiteral("B"));
    EXPECT_FALSE(d->Mappen()[0].OuderIndex);
    EXPECT_EQ(d->Mappen()[1].Naam, QStringLiteral("A"));
    EXPECT_EQ(d->Mappen()[1].OuderIndex, 0);
    EXPECT_EQ(d->Mappen()[2].Naam, QStringLiteral("Eerste"));
    // The later of the two folders with the same id is the one reported, with that id as detail.
    // This notice comes before the one about the cycle, although B is the first folder placed.
    EXPECT_EQ(d->MapMeldingen(),
              (std::vector<Melding>{M(MeldingSoort::DubbeleMapId, QStringLiteral("Tweede"), QStringLiteral("5")),
                                    M(MeldingSoort::OnbekendeMap, QStringLiteral("B"))}));
    // A person in folder 5 ends up in the first folder with that id, Eerste, at index 2.
    EXPECT_EQ(d->Telling().PersonenPerMap.value(2), 1);
}

TEST(ImportPlannerMappen, LangeKetenWordtAfgebrokenMetEenMelding)
{
    LijstInhoud inhoud;
    // 1500 folders, each the child of the next one.
    for (qint32 id = 0; id < 1500; ++id)
        inhoud.MappenLijst.push_back(Map(id, id + 1 < 1500 ? std::optional<qint32>(id + 1) : std::nullopt));
    const auto d = Plan(inhoud);
    const auto keten = MeldingenVan(*d, MeldingSoort::MapKetenTeLang);
    ASSERT_EQ(keten.size(), 1u);
    // Going up from folder 0, a thousand steps lead to folder 1000, where the walk is cut off.
    // From there to the top folder 1499 just 500 folders remain, which is short enough, so no
    // second notice follows.
    EXPECT_EQ(keten[0].Onderwerp, QStringLiteral("Map 1000"));
    // Cutting the chain loses no folder; it merely changes what hangs under what.
    EXPECT_EQ(d->Mappen().size(), 1500u);
}

TEST(ImportPlannerMappen, BestaandeMapWordtZonderHoofdlettersHergebruikt)
{
    LijstInhoud inhoud;
    inhoud.MappenLijst = {Map(1, std::nullopt, QStringLiteral("Klanten")), Map(2, 1, QStringLiteral("VIP")),
                          Map(3, std::nullopt, QStringLiteral("Nieuw")), Map(4, 3, QStringLiteral("VIP"))};
    // The top-level folder 9 is there to be wrongly matched: a search by name alone could choose
    // it for either folder called VIP. Names are compared within one parent, so the first VIP must
    // give 8 and the second none.
    const std::vector<BestaandeMap> bestaand{{7, QStringLiteral("klanten"), std::nullopt, true},
                                             {8, QStringLiteral("vip"), 7, true},
                                             {9, QStringLiteral("VIP"), std::nullopt, true}};
    const auto d = Plan(inhoud, {}, bestaand);
    ASSERT_EQ(d->Mappen().size(), 4u);
    EXPECT_EQ(d->Mappen()[0].BestaandeId, 7);
    // Matched among the existing folder's children.
    EXPECT_EQ(d->Mappen()[1].BestaandeId, 8);
    EXPECT_TRUE(d->Mappen()[2].IsNieuw());
    // A sub-folder of a new folder is always new, even when a top-level folder has its name.
    EXPECT_TRUE(d->Mappen()[3].IsNieuw());
    // Klanten and its VIP are reused; Nieuw and the VIP below it are new.
    EXPECT_EQ(d->Telling().AantalHergebruikteMappen, 2);
    EXPECT_EQ(d->Telling().AantalNieuweMappen, 2);
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::BestaandeMapHergebruikt).size(), 2u);
}

TEST(ImportPlannerMappen, BeveiligdeBestaandeMapGeeftEenNieuweEnEenMelding)
{
    LijstInhoud inhoud;
    BronMap geheim = Map(1, std::nullopt, QStringLiteral("Geheim"));
    // The protection in the source and that of the existing folder are separate matters: this one
    // marks the planned folder, while the false in the list below makes the existing folder
    // unusable.
    geheim.Beveiligd = true;
    inhoud.MappenLijst = {geheim, Map(2, std::nullopt, QStringLiteral("Prive"))};
    const std::vector<BestaandeMap> bestaand{{7, QStringLiteral("geheim"), std::nullopt, false},
                                             {8, QStringLiteral("PRIVE"), std::nullopt, false}};
    const auto d = Plan(inhoud, {}, bestaand);
    // Both names match an existing folder apart from case, but that folder may not be used, so a
    // new one is planned next to it.
    EXPECT_TRUE(d->Mappen()[0].IsNieuw());
    EXPECT_TRUE(d->Mappen()[0].WasBeveiligd);
    EXPECT_TRUE(d->Mappen()[1].IsNieuw());
    // Once per dry run, whatever the number of such folders.
    EXPECT_EQ(d->MapMeldingen(), (std::vector<Melding>{M(MeldingSoort::MapWasBeveiligd, QStringLiteral("Geheim")),
                                                         M(MeldingSoort::BestaandeMapOntoegankelijk, std::nullopt)}));
}

TEST(ImportPlannerMappen, StructurenEnVangnet)
{
    LijstInhoud inhoud;
    inhoud.MappenLijst = {Map(1, std::nullopt, QStringLiteral("A")), Map(2, 1, QStringLiteral("B"))};
    // The first person names no folder and the second one names folder 99, which is not in the
    // source; both belong in the catch-all folder.
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Zonder map")), NlPersoon(2, QStringLiteral("Weg"), 99)};

    ImportOpties plat;
    plat.Structuur = MapStructuur::Plat;
    plat.VangnetMapNaam = QStringLiteral("  Overig  ");
    const auto p = Plan(inhoud, plat);
    ASSERT_EQ(p->Mappen().size(), 3u);
    // In the flat structure B loses its parent A and becomes a top-level folder.
    EXPECT_FALSE(p->Mappen()[1].OuderIndex);
    // The spaces around the given name are removed.
    EXPECT_EQ(p->Mappen()[2].Naam, QStringLiteral("Overig"));
    EXPECT_EQ(p->VangnetIndex(), 2);
    EXPECT_EQ(p->Telling().PersonenPerMap.value(2), 2);
    // Having no folder at all is normal and gives no notice; naming one that does not exist does.
    EXPECT_EQ(MeldingenVan(*p, MeldingSoort::OnbekendeMap),
              (std::vector<Melding>{M(MeldingSoort::OnbekendeMap, QStringLiteral("Weg"), QStringLiteral("99"), 2)}));

    ImportOpties onder;
    onder.Structuur = MapStructuur::OnderEenNieuweMap;
    // A blank name counts as none, so the default name with the date of the dry run is used.
    onder.OmhullendeMapNaam = QStringLiteral(" ");
    const auto o = Plan(inhoud, onder);
    ASSERT_EQ(o->Mappen().size(), 4u);
    EXPECT_EQ(o->Mappen()[0].Naam, QStringLiteral("Import-import 2026-12-15"));
    // The enclosing folder does not come from the source and so has no source id.
    EXPECT_FALSE(o->Mappen()[0].BronMapId);
    // B would be on the third level below the enclosing folder and A, so it goes directly under
    // the enclosing folder at index 0.
    EXPECT_EQ(o->Mappen()[2].OuderIndex, 0);
    // The catch-all folder uses the same default name when none is given, but it is a folder of
    // its own inside the enclosing one.
    EXPECT_EQ(o->Mappen()[3].Naam, QStringLiteral("Import-import 2026-12-15"));
    EXPECT_EQ(o->Mappen()[3].OuderIndex, 0);

    // Nobody without a folder: no catch-all folder, the other indexes stay.
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan"), 1)};
    const auto z = Plan(inhoud, plat);
    EXPECT_EQ(z->Mappen().size(), 2u);
    // The index of the catch-all folder stays 2 while the list holds indexes 0 and 1. Code that
    // uses this index must therefore not assume that the folder is in the list.
    EXPECT_EQ(z->VangnetIndex(), 2);
}

// ---- persons ---------------------------------------------------------------

TEST(ImportPlannerPersonen, ZonderGeboortegegevensGaanAfgeleideVerloren)
{
    LijstInhoud inhoud;
    BronPersoon zonder = NlPersoon(1, QStringLiteral("Zonder"));
    // Either coordinate missing is enough: the first person lacks the longitude and the second the
    // latitude.
    zonder.Lengtegraad.reset();
    BronPersoon stil = NlPersoon(2, QStringLiteral("Stil"));
    stil.Breedtegraad.reset();
    inhoud.PersonenLijst = {zonder, stil};
    BronHoroscoop transit = Horoscoop(1, 2, BronHoroscoopSoort::Transit);
    transit.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1, 1));
    // Not importable: a transit without a moment.
    const BronHoroscoop zonderMoment = Horoscoop(1, 3, BronHoroscoopSoort::Transit);
    inhoud.HoroscopenLijst = {Horoscoop(1, 1), transit, zonderMoment};

    const auto d = Plan(inhoud, MetAfgeleide());
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::PersoonZonderGeboortegegevens).size(), 2u);
    // The detail is the number of charts lost with the person. Of his three charts the transit
    // without a moment could not have been imported anyway, which leaves 2. The second person has
    // no charts and gets no such notice.
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix),
              (std::vector<Melding>{M(MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix, QStringLiteral("Zonder"),
                                      QStringLiteral("2"), 1)}));
    EXPECT_EQ(d->Telling().AantalPersonen, 0);
    EXPECT_EQ(d->Telling().AantalHoroscopen, 0);
}

TEST(ImportPlannerPersonen, TijdOnbekendWordtTwaalfUur)
{
    LijstInhoud inhoud;
    // Half past eight is a real clock time that gives way to noon, so this person gets the extra
    // notice with the old time in it.
    BronPersoon half9 = NlPersoon(1, QStringLiteral("Half negen"));
    half9.LokaleGeboorteTijd = DatumTijd(1980, 5, 17, 8, 30, 0);
    half9.Afwijking = Duur::VanUren(2);
    half9.TijdOnbekend = true;
    // This person is marked as unknown too but gets no replacement notice, since nothing about the
    // moment changes.
    BronPersoon twaalf = NlPersoon(2, QStringLiteral("Twaalf"));
    twaalf.TijdOnbekend = true;
    inhoud.PersonenLijst = {half9, twaalf};
    const auto d = Plan(inhoud);

    const auto persoon = MeldingenVan(*d, MeldingSoort::TijdOnbekend);
    EXPECT_EQ(persoon.size(), 2u);
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::TijdOnbekendMomentVervangen),
              (std::vector<Melding>{M(MeldingSoort::TijdOnbekendMomentVervangen, QStringLiteral("Half negen"),
                                      QStringLiteral("08:30:00"), 1)}));
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 2u);
    // Noon at the person's own offset of two hours, thus 10:00 UTC. The exact comparison also
    // looks at the offset, which a comparison of instants would pass over.
    EXPECT_TRUE(personen[0].Radix.MomentUtc.IsExactGelijk(Moment(DatumTijd(1980, 5, 17, 12), Duur::VanUren(2))));
    EXPECT_TRUE(personen[0].IsTijdOnbekend);
    EXPECT_EQ(personen[0].Radix.TijdzoneId, QStringLiteral("Europe/Amsterdam"));
}

// One offset with the text expected in the notice when that offset cannot be kept.
struct AfwijkingGeval {
    const char* naam;
    Duur afwijking;
    // Absent: the moment keeps the offset.
    const char* melding;
};

class ImportPlannerAfwijking : public testing::TestWithParam<AfwijkingGeval> {};

// Whatever happens to the offset, the instant must stay the same: noon at +00:19:32 is 11:40:28
// UTC, with or without the offset kept. Just the stored offset becomes zero, and the notice
// preserves the original one.
TEST_P(ImportPlannerAfwijking, OnhoudbareAfwijkingGaatNaarUtc)
{
    const AfwijkingGeval& g = GetParam();
    LijstInhoud inhoud;
    BronPersoon p = NlPersoon(1, QStringLiteral("Jan"));
    p.LokaleGeboorteTijd = DatumTijd(1900, 6, 1, 12, 0, 0);
    p.Afwijking = g.afwijking;
    inhoud.PersonenLijst = {p};
    const auto d = Plan(inhoud);
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    const Moment& moment = personen[0].Radix.MomentUtc;
    EXPECT_EQ(moment.UtcTicks(), (DatumTijd(1900, 6, 1, 12) - g.afwijking).Ticks());
    const auto genormaliseerd = MeldingenVan(*d, MeldingSoort::AfwijkingGenormaliseerd);
    if (g.melding) {
        EXPECT_EQ(moment.Afwijking(), Duur());
        EXPECT_EQ(genormaliseerd, (std::vector<Melding>{M(MeldingSoort::AfwijkingGenormaliseerd, QStringLiteral("Jan"),
                                                          QString::fromLatin1(g.melding), 1)}));
    } else {
        EXPECT_EQ(moment.Afwijking(), g.afwijking);
        EXPECT_TRUE(genormaliseerd.empty());
    }
}

// A moment keeps its offset when it is in whole minutes and at most fourteen hours. Fourteen hours
// passes and fifteen does not; twenty minutes passes and 19 minutes 32 seconds does not. The text
// in the notice always has a sign and seconds.
INSTANTIATE_TEST_SUITE_P(
    Geval, ImportPlannerAfwijking,
    testing::Values(AfwijkingGeval{"Seconden", Duur(0, 19, 32), "+00:19:32"},
                    AfwijkingGeval{"NegatiefMetSeconden", -Duur(4, 51, 40), "-04:51:40"},
                    AfwijkingGeval{"VoorbijVeertienUur", Duur::VanUren(15), "+15:00:00"},
                    AfwijkingGeval{"VeertienUur", Duur::VanUren(14), nullptr},
                    AfwijkingGeval{"HeleMinuten", Duur(0, 20, 0), nullptr}),
    [](const auto& info) { return std::string(info.param.naam); });

// Local mean time: no zone, and the clock time with the longitude's offset
// where a stored moment can carry it.
struct LmtGeval {
    const char* naam;
    // Degrees, east positive and west negative, matching the sign of the offset.
    double lengte;
    Duur afwijking;
    // Whether the planned moment keeps the offset; if not, the same instant is kept at offset
    // zero.
    bool houdtKloktijd;
};

// GoogleTest finds this overload by the type of its argument and prints the name of the case
// instead of its raw bytes.
inline void PrintTo(const LmtGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class ImportPlannerLmt : public testing::TestWithParam<LmtGeval> {};

TEST_P(ImportPlannerLmt, HoudtDeKloktijdAlsDeAfwijkingPast)
{
    const LmtGeval& g = GetParam();
    LijstInhoud inhoud;
    BronPersoon p = NlPersoon(1, QStringLiteral("Florentijn"));
    p.LokaleGeboorteTijd = DatumTijd(1550, 3, 15, 10, 0, 0);
    p.Breedtegraad = 43.77;
    p.Lengtegraad = g.lengte;
    p.Afwijking = g.afwijking;
    KaartDetails details;
    // The mark in the chart details, and not the odd offset, makes the planner treat this as local
    // mean time.
    details.IsLmt = true;
    p.RadixDetails = details;
    inhoud.PersonenLijst = {p};
    const auto d = Plan(inhoud);
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    const Moment& moment = personen[0].Radix.MomentUtc;
    // The instant follows from the given offset in all three cases, so a lost offset costs the
    // clock time as shown but not the moment itself.
    EXPECT_EQ(moment.UtcTicks(), (DatumTijd(1550, 3, 15, 10) - g.afwijking).Ticks());
    EXPECT_EQ(moment.Afwijking(), g.houdtKloktijd ? g.afwijking : Duur());
    EXPECT_EQ(personen[0].Radix.TijdzoneId, QString());
    // Even the case whose offset is dropped raises no notice, unlike an offset with seconds on a
    // chart that is not in local mean time.
    EXPECT_TRUE(MeldingenVan(*d, MeldingSoort::AfwijkingGenormaliseerd).empty());
}

// One degree of longitude is four minutes of time: 11.25 degrees gives 45 minutes, -74 gives -296
// minutes or -4:56, and 4.9 gives 19.6 minutes or 19:36. That last one has seconds and cannot be
// kept in a moment.
INSTANTIATE_TEST_SUITE_P(
    Geval, ImportPlannerLmt,
    testing::Values(LmtGeval{"HeleMinuten", 11.25, Duur::VanMinuten(45), true},
                    LmtGeval{"West", -74.0, -Duur(4, 56, 0), true},
                    LmtGeval{"Seconden", 4.9, Duur(0, 19, 36), false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ImportPlannerPersonen, ZoneNietGevondenEnAfwijkendeZone)
{
    LijstInhoud inhoud;
    BronPersoon zee = NlPersoon(1, QStringLiteral("Zee"));
    // The South Pacific, far from any land zone, is still covered by sea zones;
    // coordinates outside the globe find nothing.
    zee.Breedtegraad = 95.0;
    // His offset of two hours does not fit the one hour that the zone of his birth place has at
    // that moment.
    BronPersoon zomer = NlPersoon(2, QStringLiteral("Zomer"));
    zomer.Afwijking = Duur::VanUren(2);
    inhoud.PersonenLijst = {zee, zomer};
    const auto d = Plan(inhoud);
    // The detail names the zone used instead, and the person is still planned.
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::TijdzoneNietGevonden),
              (std::vector<Melding>{M(MeldingSoort::TijdzoneNietGevonden, QStringLiteral("Zee"), QStringLiteral("UTC"), 1)}));
    // The zone's own offset stands before the sign and the source's offset after it.
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::TijdzoneWijktAf),
              (std::vector<Melding>{M(MeldingSoort::TijdzoneWijktAf, QStringLiteral("Zomer"),
                                      QStringLiteral("Europe/Amsterdam: UTC+01:00 ≠ UTC+02:00"), 2)}));
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 2u);
    EXPECT_EQ(personen[0].Radix.TijdzoneId, QStringLiteral("UTC"));
}

// A source that gives no offset: the zone of the birth place, or the zone the
// details name, gives the offset at that local time.
struct ZonderAfwijkingGeval {
    const char* naam;
    // A latitude of 95 lies off the globe and stands for a place where no zone can be found.
    double breedte;
    // When present it goes before the zone found from the coordinates.
    std::optional<QString> detailsZone;
    DatumTijd lokaal;
    QString zone;
    DatumTijd utc;
    // The offset the planned moment carries.
    Duur afwijking;
    // Whether a notice about a missing zone is expected; it is about the coordinates and not about
    // a zone name that the details give.
    bool nietGevonden;
};

inline void PrintTo(const ZonderAfwijkingGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class ImportPlannerZonderAfwijking : public testing::TestWithParam<ZonderAfwijkingGeval> {};

TEST_P(ImportPlannerZonderAfwijking, NeemtDeAfwijkingVanDeZone)
{
    const ZonderAfwijkingGeval& g = GetParam();
    LijstInhoud inhoud;
    BronPersoon p = NlPersoon(1, QStringLiteral("Jan"));
    // Absent is something else than zero: a zero offset is a statement by the source, an absent
    // one makes the planner ask the zone.
    p.Afwijking.reset();
    p.LokaleGeboorteTijd = g.lokaal;
    p.Breedtegraad = g.breedte;
    if (g.detailsZone) {
        KaartDetails details;
        details.TijdzoneId = g.detailsZone;
        p.RadixDetails = details;
    }
    inhoud.PersonenLijst = {p};
    const auto d = Plan(inhoud);

    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    const Moment& moment = personen[0].Radix.MomentUtc;
    EXPECT_EQ(personen[0].Radix.TijdzoneId, g.zone);
    EXPECT_EQ(moment.UtcTijd(), g.utc);
    EXPECT_EQ(moment.Afwijking(), g.afwijking);
    // The offset came from the zone itself, so there is nothing it could differ from.
    EXPECT_TRUE(MeldingenVan(*d, MeldingSoort::TijdzoneWijktAf).empty());
    // Giving up an offset that the source never stated is no news, not even for the local mean
    // time in the case of 1800.
    EXPECT_TRUE(MeldingenVan(*d, MeldingSoort::AfwijkingGenormaliseerd).empty());
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::TijdzoneNietGevonden).size(), g.nietGevonden ? 1u : 0u);
}

// Noon in July is 10:00 UTC with Amsterdam's two hours and 03:00 UTC with Tokyo's nine. In 1800,
// noon less 17 minutes 30 seconds is 11:42:30 UTC. The unknown zone name is kept as the source
// gave it, with the clock time taken at offset zero and no notice.
INSTANTIATE_TEST_SUITE_P(
    Geval, ImportPlannerZonderAfwijking,
    testing::Values(
        ZonderAfwijkingGeval{"ZoneVanDeGeboorteplaats", 52.1, std::nullopt, DatumTijd(2024, 7, 1, 12),
                             QStringLiteral("Europe/Amsterdam"), DatumTijd(2024, 7, 1, 10), Duur::VanUren(2), false},
        ZonderAfwijkingGeval{"ZoneUitDeDetails", 52.1, QStringLiteral("Asia/Tokyo"), DatumTijd(2024, 7, 1, 12),
                             QStringLiteral("Asia/Tokyo"), DatumTijd(2024, 7, 1, 3), Duur::VanUren(9), false},
        // Before standard time the zone keeps local mean time, +00:17:30 here:
        // the instant is right and the moment is kept in UTC.
        ZonderAfwijkingGeval{"PlaatselijkeMiddelbareTijdVoorDeStandaardtijd", 52.1, std::nullopt,
                             DatumTijd(1800, 1, 1, 12), QStringLiteral("Europe/Amsterdam"),
                             DatumTijd(1800, 1, 1, 11, 42, 30), Duur(), false},
        // Without a zone the clock time is taken at offset zero.
        ZonderAfwijkingGeval{"GeenZoneOpDeCoordinaten", 95.0, std::nullopt, DatumTijd(2024, 7, 1, 12),
                             QStringLiteral("UTC"), DatumTijd(2024, 7, 1, 12), Duur(), true},
        ZonderAfwijkingGeval{"OnbekendeZoneInDeDetails", 52.1, QStringLiteral("Mars/Olympus"),
                             DatumTijd(2024, 7, 1, 12), QStringLiteral("Mars/Olympus"), DatumTijd(2024, 7, 1, 12),
                             Duur(), false}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ImportPlannerPersonen, NotitiesKrijgenDeEneKlokstand)
{
    LijstInhoud inhoud;
    BronPersoon p = NlPersoon(1, QStringLiteral("Jan"));
    // Holds a backslash and an opening bracket, the two characters that get a backslash in front
    // of them in the planned note; the closing bracket stays as it is.
    p.Notities = QStringLiteral("pad C:\\map [let op]");
    // The spaces around the city go, and the empty country adds nothing, so the place name is just
    // Utrecht.
    p.GeboorteStad = QStringLiteral(" Utrecht ");
    p.GeboorteLand = QStringLiteral("");
    inhoud.PersonenLijst = {p};
    int lezingen = 0;
    // Counts its own calls and gives 11:30 at an offset of one hour, which the note must store as
    // 10:30 UTC at offset zero.
    auto planner = ImportPlanner::Maak({}, {}, [&] {
        ++lezingen;
        return Moment(DatumTijd(2026, 12, 15, 11, 30), Duur::VanUren(1));
    });
    const auto d = Plan(planner, inhoud);
    const auto eerste = AllePersonen(*d);
    const auto tweede = AllePersonen(*d);
    // One reading for the dry run and both passes together. A fresh reading per pass would give
    // the notes another creation time than the one in the plan.
    EXPECT_EQ(lezingen, 1);
    ASSERT_EQ(eerste.size(), 1u);
    const GeplandeHoroscoop& radix = eerste[0].Radix;
    EXPECT_EQ(radix.Plaatsnaam, QStringLiteral("Utrecht"));
    ASSERT_TRUE(radix.Notities);
    ASSERT_EQ(radix.Notities->size(), 1u);
    const BronNotitie& notitie = radix.Notities->front();
    EXPECT_EQ(notitie.Titel, QStringLiteral("Uit de import overgenomen"));
    EXPECT_EQ(notitie.Tekst, QStringLiteral("pad C:\\\\map \\[let op]"));
    EXPECT_TRUE(notitie.AangemaaktOp.IsExactGelijk(Moment::VanUtc(DatumTijd(2026, 12, 15, 10, 30))));
    EXPECT_FALSE(notitie.LaatstGewijzigdOp);
    // The second pass must give the same note again, creation time included.
    EXPECT_EQ(tweede[0].Radix.Notities->front(), notitie);
    EXPECT_TRUE(d->Tijdstip().IsExactGelijk(notitie.AangemaaktOp));
}

// ---- derived charts --------------------------------------------------------

TEST(ImportPlannerAfgeleide, ZonnereturnWordtBerekendEnJaar4000Overgeslagen)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan"))};
    BronHoroscoop ver = Horoscoop(1, 2, BronHoroscoopSoort::Solaar, std::nullopt, std::nullopt, QStringLiteral("Ver"));
    // No return can be computed for this year, so the chart is skipped with a notice while the
    // person and his other charts stay.
    ver.Jaar = 4000;
    BronHoroscoop transit = Horoscoop(1, 3, BronHoroscoopSoort::Transit);
    transit.MomentUtc = Moment::VanUtc(DatumTijd(2021, 3, 1));
    BronHoroscoop zr = Horoscoop(1, 1, BronHoroscoopSoort::Solaar, std::nullopt, std::nullopt, QStringLiteral("ZR 2020"));
    zr.Jaar = 2020;
    // The source gives numbers 2, 3 and 1; the planned charts come out ordered by number, as 1 and
    // 3, once number 2 is skipped.
    inhoud.HoroscopenLijst = {ver, transit, zr};

    const auto d = Plan(inhoud, MetAfgeleide());
    EXPECT_EQ(d->Telling().AantalPersonen, 1);
    // The natal chart, the computed return and the transit.
    EXPECT_EQ(d->Telling().AantalHoroscopen, 3);
    EXPECT_EQ(d->Telling().AantalZelfBerekendeMomenten, 1);
    const auto berekend = MeldingenVan(*d, MeldingSoort::MomentZelfBerekend);
    ASSERT_EQ(berekend.size(), 1u);
    EXPECT_EQ(berekend[0].Onderwerp, QStringLiteral("ZR 2020"));
    // Checks just the year and month of the computed instant, because a solar return falls around
    // the birthday.
    EXPECT_TRUE(berekend[0].Detail->startsWith(QStringLiteral("2020-01-")));
    EXPECT_TRUE(berekend[0].Detail->endsWith(QStringLiteral(" UTC")));
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::HoroscoopOvergeslagen),
              (std::vector<Melding>{M(MeldingSoort::HoroscoopOvergeslagen, QStringLiteral("Ver"), QStringLiteral("Jan"), 1)}));

    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    ASSERT_EQ(personen[0].Afgeleid.size(), 2u);
    const GeplandeHoroscoop& return2020 = personen[0].Afgeleid[0];
    EXPECT_EQ(return2020.Volgnummer, 1);
    EXPECT_TRUE(return2020.MomentZelfBerekend);
    EXPECT_EQ(return2020.Soort, QStringLiteral("ZonneReturn"));
    EXPECT_EQ(return2020.MomentUtc.UtcTijd().Jaar(), 2020);
    EXPECT_EQ(personen[0].Afgeleid[1].Volgnummer, 3);
    // The transit took its kind's name as label.
    EXPECT_EQ(personen[0].Afgeleid[1].Label, QStringLiteral("Transit"));
}

TEST(ImportPlannerAfgeleide, DirectiewaardeIsDeLeeftijd)
{
    LijstInhoud inhoud;
    BronPersoon p = NlPersoon(1, QStringLiteral("Jan"));
    p.LokaleGeboorteTijd = DatumTijd(1970, 1, 1, 0, 0, 0);
    // Midnight at offset zero puts the birth exactly on the start of 1970 in UTC, so that the ages
    // below need no correction.
    p.Afwijking = Duur();
    inhoud.PersonenLijst = {p};
    BronHoroscoop later = Horoscoop(1, 1, BronHoroscoopSoort::SecundaireDirecties);
    // The age is counted in years of 365.2422 days, so 30.5 years is 11139.8871 days after the
    // birth.
    later.MomentUtc = Moment::VanUtc(DatumTijd(1970, 1, 1) + Duur(static_cast<qint64>(30.5 * 365.2422 * Duur::TicksPerDag)));
    BronHoroscoop eerder = Horoscoop(1, 2, BronHoroscoopSoort::PrimaireDirecties);
    // Ten years before the birth: the age would be negative, and the planned value is held at zero
    // instead.
    eerder.LokaalMoment = DatumTijd(1960, 1, 1);
    BronHoroscoop eigen = Horoscoop(1, 3, BronHoroscoopSoort::ZonneboogDirecties);
    eigen.MomentUtc = Moment::VanUtc(DatumTijd(2000, 1, 1));
    KaartDetails details;
    // A value given by the source goes before the computed age, which would be about 30 here.
    details.DirectieWaarde = 7.25;
    details.DirectieMethode = QStringLiteral("Naibod");
    eigen.Details = details;
    BronHoroscoop harmonisch = Horoscoop(1, 4, BronHoroscoopSoort::Harmonisch);
    // For a harmonic chart the number of the harmonic is stored as the value, and no age is
    // involved.
    harmonisch.Harmonische = 5;
    inhoud.HoroscopenLijst = {later, eerder, eigen, harmonisch};

    const auto personen = AllePersonen(*Plan(inhoud, MetAfgeleide()));
    ASSERT_EQ(personen.size(), 1u);
    ASSERT_EQ(personen[0].Afgeleid.size(), 4u);
    // Compared with a margin, because the moment is cut to whole ticks and the age comes from a
    // division.
    EXPECT_NEAR(personen[0].Afgeleid[0].DirectieWaarde, 30.5, 1e-9);
    EXPECT_EQ(personen[0].Afgeleid[0].DirectieMethode, QString());
    EXPECT_EQ(personen[0].Afgeleid[1].DirectieWaarde, 0.0);
    EXPECT_EQ(personen[0].Afgeleid[2].DirectieWaarde, 7.25);
    EXPECT_EQ(personen[0].Afgeleid[2].DirectieMethode, QStringLiteral("Naibod"));
    EXPECT_EQ(personen[0].Afgeleid[3].DirectieWaarde, 5.0);
    // A harmonic chart without a moment of its own takes the radix moment.
    EXPECT_TRUE(personen[0].Afgeleid[3].MomentUtc.IsExactGelijk(personen[0].Radix.MomentUtc));
}

TEST(ImportPlannerAfgeleide, OuderZonderGeboortegegevensMaaktDeKaartOngeldig)
{
    LijstInhoud inhoud;
    BronPersoon zonder = NlPersoon(2, QStringLiteral("Zonder"));
    zonder.Lengtegraad.reset();
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan")), zonder};
    BronHoroscoop synastrie = Horoscoop(1, 1, BronHoroscoopSoort::Synastrie, std::nullopt, std::nullopt,
                                        QStringLiteral("Met Zonder"));
    synastrie.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1, 1));
    synastrie.Ouder1 = BronKaartVerwijzing{1, 0};
    // Refers to a chart of person 2, who is not planned for want of a longitude, so this chart has
    // lost a parent.
    synastrie.Ouder2 = BronKaartVerwijzing{2, 3};
    BronHoroscoop transit = Horoscoop(1, 2, BronHoroscoopSoort::Transit, 1);
    transit.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1, 1));
    // A parent that is planned, here Jan's own natal chart, leaves the transit valid.
    transit.Ouder1 = BronKaartVerwijzing{1, 0};
    inhoud.HoroscopenLijst = {synastrie, transit};

    const auto d = Plan(inhoud, MetAfgeleide());
    // Parents are checked after the persons are planned, since a parent can come later in the
    // source than the chart that names it, as here. Notices from that step have a stream of their
    // own.
    EXPECT_EQ(d->Opslag().Meldingen(PlanStroom::Valideer).NaarLijst(),
              (std::vector<Melding>{M(MeldingSoort::HoroscoopOvergeslagen, QStringLiteral("Met Zonder"),
                                      QStringLiteral("Jan"), 1)}));
    // Jan's natal chart and the transit; the synastry is taken out of the count again.
    EXPECT_EQ(d->Telling().AantalHoroscopen, 2);
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    ASSERT_EQ(personen[0].Afgeleid.size(), 1u);
    EXPECT_EQ(personen[0].Afgeleid[0].Volgnummer, 2);
}

TEST(ImportPlannerAfgeleide, PlaatsEnZoneVanEenAfgeleideKaart)
{
    LijstInhoud inhoud;
    BronPersoon jan = NlPersoon(1, QStringLiteral("Jan"));
    jan.GeboorteStad = QStringLiteral("Utrecht");
    inhoud.PersonenLijst = {jan};
    // Noon in UTC, which is 13:00 on the clock in the zones used here; that difference is what the
    // notices are about.
    const Moment nieuwjaar = Moment::VanUtc(DatumTijd(2020, 1, 1, 12));
    // Makes a chart of Jan without a year or place of its own, so that each case below adds just
    // what it is about.
    const auto kaart = [&](qint32 nummer, BronHoroscoopSoort soort, const QString& label) {
        BronHoroscoop h = Horoscoop(1, nummer, soort, std::nullopt, std::nullopt, label);
        h.Jaar.reset();
        h.MomentUtc = nieuwjaar;
        return h;
    };
    // Its own place, its zone found there, and the source's offset (0) differs.
    BronHoroscoop parijs = kaart(1, BronHoroscoopSoort::Transit, QStringLiteral("Parijs"));
    parijs.Breedtegraad = 48.85;
    parijs.Lengtegraad = 2.35;
    parijs.Stad = QStringLiteral("Parijs");
    // The same place without a name takes the radix's name; a zone of its own wins.
    BronHoroscoop eigenZone = parijs;
    eigenZone.Volgnummer = 2;
    eigenZone.Label = QStringLiteral("Eigen zone");
    eigenZone.Stad.reset();
    eigenZone.Details = KaartDetails{};
    eigenZone.Details->TijdzoneId = QStringLiteral("Europe/Brussels");
    // Made from a local moment: the zone differs, but that is no news.
    BronHoroscoop lokaal = kaart(3, BronHoroscoopSoort::Lunaar, QStringLiteral("Lokaal"));
    lokaal.MomentUtc.reset();
    lokaal.LokaalMoment = DatumTijd(2020, 1, 1, 12);
    lokaal.Breedtegraad = 48.85;
    lokaal.Lengtegraad = 2.35;
    // Local mean time with a latitude only: the radix's longitude and name, no zone.
    BronHoroscoop lmt = kaart(4, BronHoroscoopSoort::Transit, QStringLiteral("LMT"));
    lmt.Breedtegraad = 40.0;
    lmt.Details = KaartDetails{};
    lmt.Details->IsLmt = true;
    // No place of its own: the radix's.
    const BronHoroscoop thuis = kaart(5, BronHoroscoopSoort::Transit, QStringLiteral("Thuis"));
    inhoud.HoroscopenLijst = {parijs, eigenZone, lokaal, lmt, thuis};

    const auto d = Plan(inhoud, MetAfgeleide());
    // Just the zone looked up from a chart's own place is compared with the source's offset.
    // Brussels and Amsterdam are an hour off as well, but the first was named by the source and
    // the second comes from the natal chart, so neither gives a notice.
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::TijdzoneWijktAf),
              (std::vector<Melding>{M(MeldingSoort::TijdzoneWijktAf, QStringLiteral("Parijs"),
                                      QStringLiteral("Europe/Paris: UTC+01:00 ≠ UTC+00:00"), 1)}));
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    const auto& a = personen[0].Afgeleid;
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0].TijdzoneId, QStringLiteral("Europe/Paris"));
    EXPECT_EQ(a[0].Plaatsnaam, QStringLiteral("Parijs"));
    EXPECT_EQ(a[0].Breedtegraad, 48.85);
    EXPECT_EQ(a[1].TijdzoneId, QStringLiteral("Europe/Brussels"));
    EXPECT_EQ(a[1].Plaatsnaam, QStringLiteral("Utrecht"));
    EXPECT_EQ(a[2].TijdzoneId, QStringLiteral("Europe/Paris"));
    // Noon on the clock in Paris with the one hour of that zone, thus 11:00 UTC.
    EXPECT_TRUE(a[2].MomentUtc.IsExactGelijk(Moment(DatumTijd(2020, 1, 1, 12), Duur::VanUren(1))));
    EXPECT_EQ(a[3].TijdzoneId, QString());
    EXPECT_EQ(a[3].Breedtegraad, 40.0);
    // Latitude and longitude are filled in separately: the chart keeps its own 40.0 and takes 5.1
    // from the natal chart.
    EXPECT_EQ(a[3].Lengtegraad, 5.1);
    EXPECT_EQ(a[3].Plaatsnaam, QStringLiteral("Utrecht"));
    EXPECT_EQ(a[4].TijdzoneId, QStringLiteral("Europe/Amsterdam"));
    EXPECT_EQ(a[4].Breedtegraad, 52.1);
    EXPECT_EQ(a[4].Plaatsnaam, QStringLiteral("Utrecht"));
}

TEST(ImportPlannerAfgeleide, IngresVanHetSeizoenspunt)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan"))};
    BronHoroscoop herfst = Horoscoop(1, 1, BronHoroscoopSoort::Ingres, std::nullopt, std::nullopt, QStringLiteral("Herfst"));
    herfst.Jaar = 2024;
    // Point 2 is the autumn equinox; the second chart names no point and gets the vernal equinox.
    herfst.Seizoenspunt = 2;
    BronHoroscoop lente = Horoscoop(1, 2, BronHoroscoopSoort::Ingres);
    lente.Jaar = 2024;
    inhoud.HoroscopenLijst = {herfst, lente};
    const auto d = Plan(inhoud, MetAfgeleide());
    const auto berekend = MeldingenVan(*d, MeldingSoort::MomentZelfBerekend);
    ASSERT_EQ(berekend.size(), 2u);
    // The autumn equinox of 2024 fell on 22 September at 12:43 UTC, the vernal one on 20 March at 03:06.
    EXPECT_EQ(berekend[0], M(MeldingSoort::MomentZelfBerekend, QStringLiteral("Herfst"),
                             QStringLiteral("2024-09-22 12:43 UTC"), 1));
    // A chart without a label is named after its kind in the notice.
    EXPECT_EQ(berekend[1].Onderwerp, QStringLiteral("Ingres"));
    EXPECT_EQ(berekend[1].Detail, QStringLiteral("2024-03-20 03:06 UTC"));
    EXPECT_EQ(d->Telling().AantalZelfBerekendeMomenten, 2);
}

// ---- stores, progress, cancellation ---------------------------------------

TEST(ImportPlannerTest, GroteInhoudOpSchijfGaatInHetPlanbestand)
{
    // Declared before the dry run and thus destroyed after it, because the plan file lives inside
    // this folder.
    WerkRoot root;
    // A content on disk is needed here, since the threshold does not apply to one held in memory.
    SchijfLijstInhoud inhoud;
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan")), NlPersoon(2, QStringLiteral("Piet"))};
    auto planner = VastePlanner();
    planner->PlanbestandRoot = root.Pad();
    // Two persons are more than one, so the plan file is used. With a threshold of 2 below, the
    // number has to be exceeded and not just reached, and the plan stays in memory.
    planner->PlanbestandDrempel = 1;
    auto d = Plan(planner, inhoud);
    EXPECT_NE(dynamic_cast<SqlitePlanOpslag*>(&d->Opslag()), nullptr);

    planner->PlanbestandDrempel = 2;
    EXPECT_NE(dynamic_cast<GeheugenPlanOpslag*>(&Plan(planner, inhoud)->Opslag()), nullptr);

    // A root that is a file: the plan file cannot be made.
    const QString bestand = root.Pad() + QStringLiteral("/geen-map");
    QFile vast(bestand);
    ASSERT_TRUE(vast.open(QIODevice::WriteOnly));
    vast.close();
    planner->PlanbestandDrempel = 1;
    planner->PlanbestandRoot = bestand;
    try {
        Plan(planner, inhoud);
        ADD_FAILURE() << "geen fout";
    } catch (const BronLeesFoutException& fout) {
        // The message says which step failed, and the original cause stays attached as the inner
        // exception.
        EXPECT_TRUE(fout.Bericht().startsWith(QStringLiteral("Kon het tijdelijke planbestand niet maken: ")))
            << fout.Bericht().toStdString();
        EXPECT_TRUE(fout.Binnen());
    }
}

TEST(ImportPlannerTest, VoortgangPerPaginaEnAnnuleren)
{
    LijstInhoud inhoud;
    for (qint32 id = 1; id <= 5; ++id)
        inhoud.PersonenLijst.push_back(NlPersoon(id, QStringLiteral("P%1").arg(id)));
    // A loose horary chart without a choice: it counts in the progress but does not become a
    // planned person.
    inhoud.PersonenLijst.push_back(Persoon(6, QStringLiteral("Los"), true, true));
    auto planner = VastePlanner();
    planner->Paginagrootte = 2;
    VerzamelVoortgang voortgang;
    const auto d = planner->Droogloop(&inhoud, {}, {}, Vandaag, &voortgang, {});
    std::vector<qint64> gedaan;
    for (const ImportVoortgang& v : voortgang.Meldingen) {
        EXPECT_EQ(v.Fase, ImportFase::Droogloop);
        EXPECT_EQ(v.Eenheid, VoortgangEenheid::Personen);
        // The total counts the persons in the source, the loose one included, and not the five
        // that end up in the plan.
        EXPECT_EQ(v.Totaal, 6);
        gedaan.push_back(v.Gedaan);
    }
    // One report before the first page and one after every page of two.
    EXPECT_EQ(gedaan, (std::vector<qint64>{0, 2, 4, 6}));
    EXPECT_EQ(d->Telling().AantalPersonen, 5);

    AnnuleringsBron bron;
    // Cancelled before the start, so the dry run must stop by itself although the source is small.
    bron.Annuleer();
    EXPECT_THROW(planner->Droogloop(&inhoud, {}, {}, Vandaag, nullptr, bron.Token()), GeannuleerdFout);
    // The pages have their own token: the dry run made earlier is complete, and still the reading
    // of it can be cancelled.
    EXPECT_THROW(d->Paginas(bron.Token()).NaarLijst(), GeannuleerdFout);
}

TEST(ImportPlannerTest, MogelijkeDubbelenEnTelling)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan")), NlPersoon(2, QStringLiteral("Piet")),
                            NlPersoon(3, QStringLiteral("jan"))};
    // Belongs to person 9, who is not in the source. It gives a notice and counts in no total, so
    // the three charts below are the three natal charts.
    inhoud.HoroscopenLijst = {Horoscoop(9, 1)};
    const auto d = Plan(inhoud);
    const auto dubbel = MeldingenVan(*d, MeldingSoort::MogelijkDubbelePersoon);
    ASSERT_EQ(dubbel.size(), 1u);
    // Jan and jan are taken as the same name; the detail lists the source ids, so that the user
    // can find both persons.
    EXPECT_EQ(dubbel[0].Detail, QStringLiteral("1, 3"));
    EXPECT_FALSE(dubbel[0].Aanvulling);
    EXPECT_EQ(d->Telling().AantalMeldingen, static_cast<qint64>(d->Meldingen().NaarLijst().size()));
    EXPECT_EQ(MeldingenVan(*d, MeldingSoort::VerweesdeHoroscoop).size(), 1u);
    EXPECT_EQ(d->Telling().AantalPersonen, 3);
    EXPECT_EQ(d->Telling().AantalHoroscopen, 3);
}

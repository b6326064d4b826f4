/*
 * Checks how the import planner gives loose horary charts, which arrive as source persons of their
 * own, to a querent chosen per source person id. Each test fills an in-memory source, wraps a
 * table of choices in import options, makes a dry run and inspects the plan that comes back:
 * persons, charts, messages and totals. The kind of choice sets the path: a person from the same
 * import, a new person made from a name, an existing person, or a skip. The last test also reads
 * the plan page by page.
 */
#include "planning/ImportPlanner.h"

#include "model/FictieveVragensteller.h"
#include "testsupport/PlannerHulp.h"
#include "testsupport/QtPrinters.h"
#include "texts/TekstenEn.h"
#include "texts/TekstenNl.h"

#include <gtest/gtest.h>

using namespace Kern;
using namespace Kern::Test;

namespace {

// Handed to each dry run as the current date, so that this input does not vary with the day the
// tests run.
const DatumTijd Vandaag(2026, 12, 15);

// A loose horary carrier with usable birth data and the given radix label.
BronPersoon Losse(qint32 id, const std::optional<QString>& label = std::nullopt, std::optional<qint32> mapId = {})
{
    // The name starts out empty; a test that needs one sets it afterwards, as is done for Karel.
    BronPersoon p = Persoon(id, QString(), true, true, mapId);
    p.Afwijking = Duur::VanUren(1);
    // RadixDetails exists only when a label was passed, even an empty one. Tests that write
    // through RadixDetails must therefore pass a label.
    if (label) {
        KaartDetails details;
        details.RadixLabel = label;
        p.RadixDetails = details;
    }
    return p;
}

ImportOpties MetKeuzes(QHash<qint32, VragenstellerKeuze> keuzes)
{
    ImportOpties opties;
    // Needed for tests that also plan derived charts from the source, such as the two transits of
    // person 7.
    opties.NeemAfgeleideHoroscopenMee = true;
    // Keyed by the source id of the horary carrier. The table is moved into a shared const object,
    // so one set of options can serve several dry runs unchanged.
    opties.Vragenstellers = std::make_shared<const QHash<qint32, VragenstellerKeuze>>(std::move(keuzes));
    return opties;
}

// The source goes in by address, so the tests declare it before the plan and it is destroyed after
// it. The default planner is obtained anew on each call; pass one explicitly to change its
// settings first.
std::unique_ptr<PlanDroogloop> Plan(const IBronInhoud& inhoud, const ImportOpties& opties,
                                    const std::shared_ptr<ImportPlanner>& planner = VastePlanner())
{
    return planner->Droogloop(&inhoud, {}, opties, Vandaag, nullptr, {});
}

// The last field of the message is always left unset, so comparing with this value also requires
// it to be unset in the plan.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail = std::nullopt,
          std::optional<qint32> id = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), id, std::nullopt};
}

// Keeps the planned order, so a comparison checks the order of the charts as well as their
// numbers.
std::vector<qint32> Volgnummers(const std::vector<GeplandeHoroscoop>& kaarten)
{
    std::vector<qint32> nummers;
    for (const auto& k : kaarten)
        nummers.push_back(k.Volgnummer);
    return nummers;
}

BronNotitieLijst Notities(std::vector<BronNotitie> lijst)
{
    return std::make_shared<const std::vector<BronNotitie>>(std::move(lijst));
}

} // namespace

TEST(ImportPlannerUurhoek, KaartenVoorEenBronpersoonKomenNaDiensHoogsteNummer)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {NlPersoon(7, QStringLiteral("Zeven")), Losse(100, QStringLiteral("Eerste vraag")),
                            Losse(101, QStringLiteral("Tweede vraag"))};
    // Chart 4 is put in ahead of chart 2, while both number and moment place 2 first. The plan
    // must come out sorted, with the horaries following: 2, 4, then 5 and 6.
    BronHoroscoop vier = Horoscoop(7, 4, BronHoroscoopSoort::Transit);
    vier.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1, 1));
    BronHoroscoop twee = Horoscoop(7, 2, BronHoroscoopSoort::Transit);
    twee.MomentUtc = Moment::VanUtc(DatumTijd(2019, 1, 1));
    inhoud.HoroscopenLijst = {vier, twee};
    const auto d = Plan(inhoud, MetKeuzes({{100, VragenstellerUitImport{7}}, {101, VragenstellerUitImport{7}}}));

    EXPECT_TRUE(d->VragenstellersUitImport().contains(7));
    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    EXPECT_EQ(Volgnummers(personen[0].Afgeleid), (std::vector<qint32>{2, 4, 5, 6}));
    // Index 2 is the first chart after the two transits, hence the first horary.
    const GeplandeHoroscoop& eerste = personen[0].Afgeleid[2];
    EXPECT_EQ(eerste.Soort, QStringLiteral("Horary"));
    EXPECT_EQ(eerste.Label, QStringLiteral("Eerste vraag"));
    EXPECT_TRUE(eerste.OudersExpliciet);
    EXPECT_EQ(personen[0].Afgeleid[3].Label, QStringLiteral("Tweede vraag"));
    // The horary carriers do not count as persons. The five charts are the radix of person 7, two
    // transits and two horaries.
    EXPECT_EQ(d->Telling().AantalPersonen, 1);
    EXPECT_EQ(d->Telling().AantalHoroscopen, 5);
}

TEST(ImportPlannerUurhoek, OngeplandeVragenstellerIsNietBeschikbaar)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {Persoon(8, QStringLiteral("Acht"), false), Losse(100, QStringLiteral("Vraag"))};
    const auto d = Plan(inhoud, MetKeuzes({{100, VragenstellerUitImport{8}}}));
    // The subject is the horary's label, the detail is the id of the refused querent as text, and
    // the id is that of the horary itself. The chart is not moved to another querent, so nothing
    // is planned.
    EXPECT_EQ(d->Opslag().Meldingen(PlanStroom::Uurhoek).NaarLijst(),
              (std::vector<Melding>{M(MeldingSoort::VragenstellerNietBeschikbaar, QStringLiteral("Vraag"),
                                      QStringLiteral("8"), 100)}));
    EXPECT_TRUE(AllePersonen(*d).empty());
    EXPECT_EQ(d->Telling().AantalHoroscopen, 0);
}

TEST(ImportPlannerUurhoek, EenNieuweVragenstellerPerNaamPerMap)
{
    LijstInhoud inhoud;
    inhoud.MappenLijst = {Map(1), Map(2)};
    inhoud.PersonenLijst = {Losse(100, QStringLiteral("a"), 1), Losse(101, QStringLiteral("b"), 1),
                            Losse(102, QStringLiteral("c"), 2)};
    // The first two names differ only in outer space, inner space and case, so within one folder
    // they yield one person, spelled as the first but trimmed. The same name in the other folder
    // yields a second person.
    const auto opties = MetKeuzes({{100, NieuweVragensteller{QStringLiteral(" Anna de Vries")}},
                                   {101, NieuweVragensteller{QStringLiteral("anna  de vries")}},
                                   {102, NieuweVragensteller{QStringLiteral("Anna de Vries")}}});
    const auto d = Plan(inhoud, opties);
    // New persons get negative ids counting down from -1, in order of creation.
    EXPECT_EQ(d->NieuwePersonen(),
              (std::vector<NieuwePersoonPlan>{{-1, QStringLiteral("Anna de Vries"), 0, 0},
                                              {-2, QStringLiteral("Anna de Vries"), 1, 1}}));
    // Numbering starts at 1 for each new querent.
    EXPECT_EQ(Volgnummers(d->Opslag().NieuweKaarten(0)), (std::vector<qint32>{1, 2}));
    EXPECT_EQ(Volgnummers(d->Opslag().NieuweKaarten(1)), (std::vector<qint32>{1}));
    // The warning about one name in several folders comes first, with the folder count as detail.
    // Then each created person is reported with its number of horaries, here 2 and 1.
    EXPECT_EQ(d->Opslag().Meldingen(PlanStroom::Uurhoek).NaarLijst(),
              (std::vector<Melding>{
                  M(MeldingSoort::VragenstellerInMeerdereMappen, QStringLiteral("Anna de Vries"), QStringLiteral("2")),
                  M(MeldingSoort::FictieveVragenstellerAangemaakt, QStringLiteral("Anna de Vries"), QStringLiteral("2")),
                  M(MeldingSoort::FictieveVragenstellerAangemaakt, QStringLiteral("Anna de Vries"), QStringLiteral("1")),
              }));
    EXPECT_EQ(d->Telling().AantalPersonen, 2);
    // Two radix charts for the new persons plus three horaries.
    EXPECT_EQ(d->Telling().AantalHoroscopen, 5);
    // The key is the folder's index in the plan, not its source id, which is 1 or 2 here.
    EXPECT_EQ(d->Telling().PersonenPerMap.value(0), 1);
    EXPECT_EQ(d->Telling().PersonenPerMap.value(1), 1);

    // Ids taken by real persons are skipped.
    inhoud.PersonenLijst.push_back(NlPersoon(-1, QStringLiteral("Min een")));
    // The changed source needs a dry run of its own; the first plan is not read again. With -1
    // taken, the new ids move on to -2 and -3.
    const auto metEchte = Plan(inhoud, opties);
    ASSERT_EQ(metEchte->NieuwePersonen().size(), 2u);
    EXPECT_EQ(metEchte->NieuwePersonen()[0].BronId, -2);
    EXPECT_EQ(metEchte->NieuwePersonen()[1].BronId, -3);
}

TEST(ImportPlannerUurhoek, DeFictieveVragenstellerInDeSchrijfpas)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {Losse(100, QStringLiteral("Vraag"))};
    ImportOpties opties = MetKeuzes({{100, NieuweVragensteller{QStringLiteral("Anna  de Vries")}}});
    // Using the English texts lets the note and its title be compared with the same text class
    // below.
    opties.Teksten = std::make_shared<const TekstenEn>();
    const auto d = Plan(inhoud, opties);
    // The catch-all folder is used by the querent.
    ASSERT_EQ(d->Mappen().size(), 1u);

    const auto personen = AllePersonen(*d);
    ASSERT_EQ(personen.size(), 1u);
    const GeplandePersoon& anna = personen[0];
    const TekstenEn en;
    EXPECT_EQ(anna.BronId, -1);
    // The doubled space is gone after the split. The prefix "de" stays in the surname and the
    // separate prefix field remains unset.
    EXPECT_EQ(anna.Voornaam, QStringLiteral("Anna"));
    EXPECT_FALSE(anna.Tussenvoegsels);
    EXPECT_EQ(anna.Achternaam, QStringLiteral("de Vries"));
    EXPECT_EQ(anna.Notities, en.FictieveVragenstellerNotitie());
    EXPECT_TRUE(anna.IsTijdOnbekend);
    EXPECT_EQ(anna.MapIndex, d->VangnetIndex());
    ASSERT_TRUE(anna.Radix.Notities);
    ASSERT_EQ(anna.Radix.Notities->size(), 1u);
    EXPECT_EQ(anna.Radix.Notities->front().Titel, en.FictieveVragenstellerNotitieTitel());
    EXPECT_TRUE(anna.Radix.Notities->front().AangemaaktOp.IsExactGelijk(PlannerTijdstip()));
    EXPECT_EQ(anna.Radix.MomentUtc, FictieveVragensteller::MomentUtc());
    ASSERT_EQ(anna.Afgeleid.size(), 1u);
    EXPECT_EQ(anna.Afgeleid[0].Label, QStringLiteral("Vraag"));
    EXPECT_EQ(anna.Afgeleid[0].Volgnummer, 1);
}

TEST(ImportPlannerUurhoek, KeuzesZonderVragensteller)
{
    LijstInhoud inhoud;
    BronPersoon naamloos = Losse(100, QStringLiteral("  "));
    BronPersoon benoemd = Losse(101);
    benoemd.Voornaam = QStringLiteral("Karel");
    inhoud.PersonenLijst = {naamloos, benoemd, Losse(102), Losse(103, QStringLiteral("Overslaan"))};
    // Id 101 has no entry at all. That gives the same message as a name of only white space or a
    // missing name, whereas an explicit skip has its own message.
    const auto d = Plan(inhoud, MetKeuzes({{100, NieuweVragensteller{QStringLiteral(" \t")}},
                                           {102, NieuweVragensteller{std::nullopt}},
                                           {103, UurhoekOverslaan{}}}));
    // The subject falls back from the label to the person's name and then to "Uurhoek". A label of
    // only spaces counts as missing here.
    EXPECT_EQ(d->Opslag().Meldingen(PlanStroom::Uurhoek).NaarLijst(),
              (std::vector<Melding>{
                  M(MeldingSoort::UurhoekZonderVragensteller, QStringLiteral("Uurhoek"), std::nullopt, 100),
                  M(MeldingSoort::UurhoekZonderVragensteller, QStringLiteral("Karel"), std::nullopt, 101),
                  M(MeldingSoort::UurhoekZonderVragensteller, QStringLiteral("Uurhoek"), std::nullopt, 102),
                  M(MeldingSoort::UurhoekOvergeslagen, QStringLiteral("Overslaan"), std::nullopt, 103),
              }));
    EXPECT_TRUE(d->NieuwePersonen().empty());
    EXPECT_EQ(d->Telling().AantalHoroscopen, 0);
}

TEST(ImportPlannerUurhoek, BestaandeVragenstellerEnLabels)
{
    LijstInhoud inhoud;
    BronPersoon zonderGegevens = Losse(102, QStringLiteral("Kapot"));
    // Without a latitude the birth data is incomplete, so this carrier is reported and not
    // attached: two of the three charts remain.
    zonderGegevens.Breedtegraad.reset();
    inhoud.PersonenLijst = {Losse(100, QStringLiteral("")), Losse(101), zonderGegevens};
    const auto d = Plan(inhoud, MetKeuzes({{100, BestaandeVragensteller{55, QStringLiteral("Bea")}},
                                           {101, BestaandeVragensteller{55, QStringLiteral("Bea")}},
                                           {102, BestaandeVragensteller{55, QStringLiteral("Bea")}}}));
    const auto bij = d->Opslag().BijBestaande().NaarLijst();
    ASSERT_EQ(bij.size(), 2u);
    EXPECT_EQ(bij[0].PersoonId, 55);
    EXPECT_EQ(bij[0].PersoonNaam, QStringLiteral("Bea"));
    // A blank radix label is still the label; none at all gives "Uurhoek".
    EXPECT_EQ(bij[0].Kaart->Label, QString(""));
    EXPECT_EQ(bij[1].Kaart->Label, QStringLiteral("Uurhoek"));
    // Both charts belong to person 55 yet carry number 1, so unlike with imported or new querents
    // this number does not tell them apart.
    EXPECT_EQ(bij[0].Kaart->Volgnummer, 1);
    EXPECT_EQ(bij[1].Kaart->Volgnummer, 1);
    EXPECT_EQ(d->Telling().AantalHoroscopen, 2);
    // An existing querent adds neither a person nor a radix to the totals.
    EXPECT_EQ(d->Telling().AantalPersonen, 0);
    EXPECT_EQ(d->Opslag().Meldingen(PlanStroom::Uurhoek).NaarLijst(),
              (std::vector<Melding>{M(MeldingSoort::PersoonZonderGeboortegegevens, QString(), std::nullopt, 102)}));
}

TEST(ImportPlannerUurhoek, HerhaaldeNotitiesBlijvenBijDeEersteKaart)
{
    LijstInhoud inhoud;
    const Moment gemaakt = Moment::VanUtc(DatumTijd(2020, 5, 5, 5, 5));
    const BronNotitie gedeeld{QStringLiteral("Les"), QStringLiteral("Zelfde"), gemaakt, std::nullopt};
    // Same title and text as the shared note but created a minute later, which is enough to make
    // it a different note.
    const BronNotitie eigen{QStringLiteral("Les"), QStringLiteral("Zelfde"), gemaakt + Duur::VanMinuten(1),
                            std::nullopt};
    std::vector<BronPersoon> losse;
    for (qint32 id = 100; id < 103; ++id) {
        BronPersoon p = Losse(id, QStringLiteral("V%1").arg(id));
        p.RadixDetails->Notities = Notities(id == 101 ? std::vector<BronNotitie>{gedeeld, eigen}
                                                      : std::vector<BronNotitie>{gedeeld});
        // Plain text on the carrier becomes an extra note on its chart. It is identical on all
        // three carriers, so it too may appear only once for this querent.
        p.Notities = QStringLiteral("vaste tekst");
        losse.push_back(p);
    }
    // Another querent keeps its own copy.
    BronPersoon ander = Losse(103, QStringLiteral("V103"));
    ander.RadixDetails->Notities = Notities({gedeeld});
    losse.push_back(ander);
    inhoud.PersonenLijst = losse;
    const NieuweVragensteller anna{QStringLiteral("Anna")};
    const auto d = Plan(inhoud, MetKeuzes({{100, anna}, {101, anna}, {102, anna},
                                           {103, NieuweVragensteller{QStringLiteral("Bert")}}}));

    const auto kaarten = d->Opslag().NieuweKaarten(0);
    ASSERT_EQ(kaarten.size(), 3u);
    ASSERT_TRUE(kaarten[0].Notities);
    ASSERT_EQ(kaarten[0].Notities->size(), 2u);
    EXPECT_EQ(kaarten[0].Notities->at(0), gedeeld);
    EXPECT_EQ(kaarten[0].Notities->at(1).Titel, QStringLiteral("Uit de import overgenomen"));
    EXPECT_EQ(kaarten[0].Notities->at(1).Tekst, QStringLiteral("vaste tekst"));
    // Only the note with another creation time is new on the second chart.
    ASSERT_TRUE(kaarten[1].Notities);
    EXPECT_EQ(*kaarten[1].Notities, std::vector<BronNotitie>{eigen});
    // When every note was already placed on an earlier chart, the list is left unset instead of
    // empty.
    EXPECT_FALSE(kaarten[2].Notities);
    const auto bert = d->Opslag().NieuweKaarten(1);
    ASSERT_EQ(bert.size(), 1u);
    ASSERT_TRUE(bert[0].Notities);
    EXPECT_EQ(*bert[0].Notities, std::vector<BronNotitie>{gedeeld});
}

TEST(ImportPlannerUurhoek, NieuweVragenstellersInPaginasVanDePaginagrootte)
{
    LijstInhoud inhoud;
    QHash<qint32, VragenstellerKeuze> keuzes;
    inhoud.PersonenLijst.push_back(NlPersoon(1, QStringLiteral("Echt")));
    for (qint32 i = 0; i < 25; ++i) {
        inhoud.PersonenLijst.push_back(Losse(100 + i, QStringLiteral("V")));
        // The names are all different, so each horary creates its own querent.
        keuzes.emplace(100 + i, NieuweVragensteller{QStringLiteral("Persoon %1").arg(i)});
    }
    auto planner = VastePlanner();
    // Must be set before the dry run, which receives this same planner.
    planner->Paginagrootte = 10;
    const auto d = Plan(inhoud, MetKeuzes(keuzes), planner);
    std::vector<std::size_t> groottes;
    std::vector<qint32> ids;
    for (const auto& pagina : d->Paginas({})) {
        groottes.push_back(pagina.size());
        for (const auto& p : pagina)
            ids.push_back(p.BronId);
    }
    // The person from the source fills a page of its own, and the 25 new querents start on a fresh
    // one: 10, 10 and 5.
    EXPECT_EQ(groottes, (std::vector<std::size_t>{1, 10, 10, 5}));
    ASSERT_EQ(ids.size(), 26u);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(ids[25], -25);
}

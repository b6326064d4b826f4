/*
 * Checks that the pages a dry run hands out afterwards can be read again and again with the same
 * result. A fixed or generated source goes through Droogloop, the pages of the resulting
 * PlanDroogloop are turned into text, and those texts are compared between passes and between the
 * memory store and the plan file. The counts of the dry run are also recomputed from the pages, so
 * that what was shown and what would be written cannot drift apart. The store is chosen through
 * PlanbestandDrempel, which must be set before the dry run, as must the page size and the root.
 */
#include "planning/ImportPlanner.h"

#include "basis/TijdTekst.h"
#include "planning/SqlitePlanOpslag.h"
#include "testsupport/PlannerHulp.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace Kern;
using namespace Kern::Test;

namespace {

// A fixed date for the dry runs, so that no outcome depends on the day the tests run.
const DatumTijd Vandaag(2026, 12, 15);

// Everything a planned person carries, notes and offsets included: equality of
// planned charts compares note lists by identity and moments by instant only.
QString Tekst(const GeplandeHoroscoop& kaart)
{
    QString tekst = kaart.NaarTekst() + u'@' + TijdTekst::FormatteerRondreis(kaart.MomentUtc);
    // An absent list and an empty one both add nothing, so this text does not tell them apart.
    if (kaart.Notities)
        for (const BronNotitie& notitie : *kaart.Notities)
            tekst += u'|' + notitie.NaarTekst();
    return tekst;
}

// Builds one comparable text from the person's fields, the natal chart and then the derived charts
// in their planned order, so a changed order shows up as a difference. An absent name part or note
// becomes a dash, which keeps it apart from an empty one.
QString Tekst(const GeplandePersoon& p)
{
    QStringList delen{QString::number(p.BronId), p.Voornaam.value_or(QStringLiteral("-")),
                      p.Tussenvoegsels.value_or(QStringLiteral("-")), p.Achternaam.value_or(QStringLiteral("-")),
                      p.Notities.value_or(QStringLiteral("-")), QString::number(p.MapIndex),
                      p.IsTijdOnbekend ? QStringLiteral("onbekend") : QStringLiteral("bekend"), Tekst(p.Radix)};
    for (const GeplandeHoroscoop& kaart : p.Afgeleid)
        delen.append(Tekst(kaart));
    return delen.join(u'\n');
}

// Every page of one pass as text, with the page breaks.
std::vector<QString> Pas(const PlanDroogloop& droogloop)
{
    std::vector<QString> paginas;
    for (const auto& pagina : droogloop.Paginas({})) {
        QString tekst;
        for (const GeplandePersoon& p : pagina)
            tekst += Tekst(p) + QStringLiteral("\n--\n");
        // One entry per page, even for a page without persons, so that comparing two passes also
        // compares where the pages were cut.
        paginas.push_back(tekst);
    }
    return paginas;
}

// A small source with something of everything the replay must repeat: computed
// moments, an invalid chart, notes, loose horary charts of every choice.
SchijfLijstInhoud Voorbeeld()
{
    SchijfLijstInhoud inhoud;
    inhoud.MappenLijst = {Map(1), Map(2, 1), Map(3, 2)};
    BronPersoon zonder = NlPersoon(3, QStringLiteral("Zonder"), 1);
    // Without a longitude this person cannot be planned, and the synastry below, which names
    // person 3, falls away with him.
    zonder.Lengtegraad.reset();
    BronPersoon jan = NlPersoon(1, QStringLiteral("Jan"), 3);
    jan.Notities = QStringLiteral("notitie");
    jan.TijdOnbekend = true;
    // Persons 10 to 12 are the loose horary charts; their ids are the keys of the choices in
    // VoorbeeldOpties and must stay in step with them.
    inhoud.PersonenLijst = {jan, NlPersoon(2, QStringLiteral("Piet"), 2), zonder, Persoon(10, {}, true, true),
                            Persoon(11, {}, true, true), Persoon(12, {}, true, true)};
    // Neither this return nor the ingress gets a moment, so the planner has to compute both; these
    // are the two computed moments the first test counts.
    BronHoroscoop zr = Horoscoop(1, 1, BronHoroscoopSoort::Solaar);
    BronHoroscoop ingres = Horoscoop(2, 1, BronHoroscoopSoort::Ingres);
    ingres.Seizoenspunt = 2;
    BronHoroscoop synastrie = Horoscoop(1, 2, BronHoroscoopSoort::Synastrie, 1, 3);
    synastrie.MomentUtc = Moment::VanUtc(DatumTijd(2020, 1, 1));
    BronHoroscoop composiet = Horoscoop(2, 2, BronHoroscoopSoort::Composiet, 1, 2);
    // Noon at an offset of one hour, which is 11:00 UTC. A store that kept just the instant would
    // give back a different text here.
    composiet.MomentUtc = Moment(DatumTijd(2020, 1, 1, 12), Duur::VanUren(1));
    inhoud.HoroscopenLijst = {zr, ingres, synastrie, composiet};
    return inhoud;
}

ImportOpties VoorbeeldOpties()
{
    ImportOpties opties;
    opties.NeemAfgeleideHoroscopenMee = true;
    // One choice of each kind that leads to a chart: 10 goes to person 2 of this source, 11 to a
    // person still to be created, and 12 to person 5 who is already in the database.
    opties.Vragenstellers = std::make_shared<const QHash<qint32, VragenstellerKeuze>>(QHash<qint32, VragenstellerKeuze>{
        {10, VragenstellerUitImport{2}},
        {11, NieuweVragensteller{QStringLiteral("Nieuw Mens")}},
        {12, BestaandeVragensteller{5, QStringLiteral("Oud")}}});
    return opties;
}

} // namespace

TEST(ImportPlannerSchrijfPas, TweePassenGevenDezelfdePaginasInGeheugenEnPlanbestand)
{
    WerkRoot root;
    const SchijfLijstInhoud inhoud = Voorbeeld();
    std::vector<QString> vorige;
    // A count of persons plus charts is never below zero, so a threshold of -1 forces the plan
    // file, while a million keeps this small source in memory. Memory goes first and sets the
    // pages the plan file must match.
    for (const qint64 drempel : {qint64{1'000'000}, qint64{-1}}) {
        auto planner = VastePlanner();
        planner->PlanbestandDrempel = drempel;
        planner->PlanbestandRoot = root.Pad();
        // Three persons come out of this source, so pages of at most two make the pass cross a
        // page break.
        planner->Paginagrootte = 2;
        const auto d = planner->Droogloop(&inhoud, {}, VoorbeeldOpties(), Vandaag, nullptr, {});
        // Makes sure the two rounds really use different stores; otherwise the comparison between
        // them would prove nothing.
        EXPECT_EQ(dynamic_cast<SqlitePlanOpslag*>(&d->Opslag()) != nullptr, drempel < 0);

        const std::vector<QString> eerste = Pas(*d);
        // Another dry run on another planner in between changes nothing for this one.
        VastePlanner()->Droogloop(&inhoud, {}, {}, Vandaag, nullptr, {});
        const std::vector<QString> tweede = Pas(*d);
        EXPECT_EQ(eerste, tweede);
        EXPECT_FALSE(eerste.empty());
        if (!vorige.empty()) {
            EXPECT_EQ(eerste, vorige) << "planbestand wijkt af van het geheugen";
        }
        vorige = eerste;

        const auto personen = AllePersonen(*d);
        // The synastry names person 3, who has no birth data: dropped in the pass.
        const GeplandePersoon* jan = PersoonMetId(personen, 1);
        ASSERT_NE(jan, nullptr);
        ASSERT_EQ(jan->Afgeleid.size(), 1u);
        EXPECT_TRUE(jan->Afgeleid[0].MomentZelfBerekend);
        const GeplandePersoon* piet = PersoonMetId(personen, 2);
        ASSERT_NE(piet, nullptr);
        // His own ingress and composite chart, followed by horary chart 10, which takes number 3
        // after his own 1 and 2.
        ASSERT_EQ(piet->Afgeleid.size(), 3u);
        EXPECT_EQ(piet->Afgeleid[2].Soort, QStringLiteral("Horary"));
        EXPECT_EQ(piet->Afgeleid[2].Volgnummer, 3);
        // The person made for the new querent has no id in the source and is found under a
        // negative one, which cannot clash with the positive ids used here.
        EXPECT_NE(PersoonMetId(personen, -1), nullptr);
        // Jan, Piet and the new querent. The person without a longitude is not planned, and the
        // existing person 5 is not created again.
        EXPECT_EQ(d->Telling().AantalPersonen, 3);
        // Three natal charts, Jan's return, Piet's two and the horary chart, the
        // new querent's chart and the one for the existing person.
        EXPECT_EQ(d->Telling().AantalHoroscopen, 3 + 1 + 2 + 1 + 1 + 1);
        EXPECT_EQ(d->Telling().AantalZelfBerekendeMomenten, 2);
    }
}

TEST(ImportPlannerSchrijfPas, EenAfgebrokenPasLaatDeVolgendeOngemoeid)
{
    const SchijfLijstInhoud inhoud = Voorbeeld();
    auto planner = VastePlanner();
    planner->Paginagrootte = 1;
    const auto d = planner->Droogloop(&inhoud, {}, VoorbeeldOpties(), Vandaag, nullptr, {});
    const std::vector<QString> heel = Pas(*d);
    {
        // Takes one page and drops the iterator at the end of the block. The next pass must start
        // at the first page again and not where this one stopped.
        auto teller = d->Paginas({}).MaakTeller();
        ASSERT_TRUE(teller->Volgende());
    }
    EXPECT_EQ(Pas(*d), heel);
}

// Generated sources with a fixed seed: folders with cycles and unknown parents,
// persons with and without birth data, charts of every kind with parents that
// may or may not be planned, loose horary charts with every choice. Whatever
// the source, the dry run's counts are what the writer's pass yields, and the
// plan file replays exactly as the memory store.
TEST(ImportPlannerSchrijfPas, TellingIsWatDeSchrijfpasOplevert)
{
    WerkRoot root;
    // The fixed seed makes a failing round come back on the next run. The standard fixes the
    // numbers of the engine but not those of the distribution, so another standard library may
    // generate other sources.
    std::mt19937 toeval(20261217);
    // Both ends are included, so kans(20) is true for 1 to 20 out of 1 to 100.
    const auto getal = [&](int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(toeval); };
    const auto kans = [&](int procent) { return getal(1, 100) <= procent; };
    const QStringList namen{QStringLiteral("Anna de Vries"), QStringLiteral("anna  de vries"), QStringLiteral("Bert"),
                            QStringLiteral("  "), QStringLiteral("Carla")};

    for (int ronde = 0; ronde < 40; ++ronde) {
        SCOPED_TRACE(ronde);
        SchijfLijstInhoud inhoud;
        inhoud.Expliciet = kans(50);
        const int aantalMappen = getal(0, 6);
        for (int m = 1; m <= aantalMappen; ++m) {
            // The parent may be the folder itself, a folder that leads back to it, or one number
            // past the last folder, which does not exist.
            BronMap map = Map(m, kans(60) ? std::optional<qint32>(getal(1, aantalMappen + 1)) : std::nullopt);
            map.Beveiligd = kans(20);
            inhoud.MappenLijst.push_back(map);
        }
        const int aantalPersonen = getal(0, 14);
        QHash<qint32, VragenstellerKeuze> keuzes;
        for (int id = 1; id <= aantalPersonen; ++id) {
            const bool losse = kans(25);
            BronPersoon p = Persoon(id, namen[getal(0, namen.size() - 1)], kans(80), losse,
                                    kans(80) ? std::optional<qint32>(getal(1, aantalMappen + 1)) : std::nullopt);
            // An offset with seconds cannot be kept in a planned moment, so about a fifth of the
            // persons take the path that goes to UTC.
            p.Afwijking = kans(20) ? Duur(0, 19, 32) : Duur::VanUren(getal(-2, 3));
            p.TijdOnbekend = kans(20);
            if (kans(30))
                p.Notities = QStringLiteral("Notitie %1").arg(getal(1, 2));
            inhoud.PersonenLijst.push_back(p);
            if (losse) {
                switch (getal(0, 5)) {
                case 0:
                    // May name the loose chart itself, another loose chart or a person without
                    // birth data, so the chosen querent need not be a planned person.
                    keuzes.emplace(id, VragenstellerUitImport{getal(1, aantalPersonen)});
                    break;
                case 1:
                    keuzes.emplace(id, BestaandeVragensteller{getal(1, 3), QStringLiteral("Oud")});
                    break;
                case 2:
                case 3:
                    keuzes.emplace(id, NieuweVragensteller{namen[getal(0, namen.size() - 1)]});
                    break;
                case 4:
                    keuzes.emplace(id, UurhoekOverslaan{});
                    break;
                default:
                    break; // no choice
                }
                continue;
            }
            for (int nummer = 1, aantal = getal(0, 4); nummer <= aantal; ++nummer) {
                const auto soort = static_cast<BronHoroscoopSoort>(getal(0, AantalBronHoroscoopSoorten - 1));
                // The sequence number is drawn at random, so one person can have the same number
                // twice and numbers out of order.
                BronHoroscoop kaart = Horoscoop(id, getal(1, 6), soort);
                kaart.Jaar = kans(10) ? std::optional<qint32>(getal(1990, 2030)) : std::nullopt;
                // Roughly 60 in 100 charts get an instant, 20 a local time and 20 neither. Days
                // stop at 28 so that the date exists in every month.
                if (kans(60))
                    kaart.MomentUtc = Moment::VanUtc(DatumTijd(2000 + getal(0, 20), getal(1, 12), getal(1, 28)));
                else if (kans(50))
                    kaart.LokaalMoment = DatumTijd(1960 + getal(0, 60), getal(1, 12), getal(1, 28), getal(0, 23));
                if (kans(30))
                    kaart.Ouder1 = BronKaartVerwijzing{getal(1, aantalPersonen + 1), getal(0, 3)};
                if (kans(15))
                    kaart.Ouder2 = BronKaartVerwijzing{getal(1, aantalPersonen + 1), getal(0, 3)};
                inhoud.HoroscopenLijst.push_back(kaart);
            }
        }
        ImportOpties opties;
        opties.Structuur = static_cast<MapStructuur>(getal(0, 2));
        opties.NeemAfgeleideHoroscopenMee = kans(80);
        opties.Vragenstellers = std::make_shared<const QHash<qint32, VragenstellerKeuze>>(keuzes);
        // Drawn once per round, outside the loop over the stores, because both must cut their
        // pages alike to be comparable.
        const qint32 paginagrootte = getal(1, 5);

        std::vector<QString> geheugen;
        for (const bool planbestand : {false, true}) {
            auto planner = VastePlanner();
            planner->Paginagrootte = paginagrootte;
            planner->PlanbestandRoot = root.Pad();
            planner->PlanbestandDrempel = planbestand ? -1 : 1'000'000;
            const auto d = planner->Droogloop(&inhoud, {}, opties, Vandaag, nullptr, {});

            qint64 personen = 0;
            qint64 horoscopen = 0;
            qint64 berekend = 0;
            QHash<qint32, qint64> perMap;
            for (const auto& pagina : d->Paginas({})) {
                EXPECT_FALSE(pagina.empty());
                EXPECT_LE(pagina.size(), static_cast<std::size_t>(paginagrootte));
                for (const GeplandePersoon& p : pagina) {
                    ++personen;
                    ++perMap[p.MapIndex];
                    // The natal chart is not part of Afgeleid and counts as one more.
                    horoscopen += 1 + static_cast<qint64>(p.Afgeleid.size());
                    for (const GeplandeHoroscoop& kaart : p.Afgeleid)
                        berekend += kaart.MomentZelfBerekend ? 1 : 0;
                    // Looks the folder up by its Index and not by its position, because an unused
                    // catch-all folder is left out of the list.
                    EXPECT_TRUE(std::any_of(d->Mappen().begin(), d->Mappen().end(),
                                            [&](const GeplandeMap& map) { return map.Index == p.MapIndex; }))
                        << "map " << p.MapIndex;
                }
            }
            // Charts for persons already in the database belong to no planned person and so appear
            // on no page, yet the count includes them.
            horoscopen += static_cast<qint64>(d->Opslag().BijBestaande().NaarLijst().size());
            const PlanTelling& telling = d->Telling();
            EXPECT_EQ(telling.AantalPersonen, personen);
            EXPECT_EQ(telling.AantalHoroscopen, horoscopen);
            EXPECT_EQ(telling.AantalZelfBerekendeMomenten, berekend);
            EXPECT_EQ(telling.PersonenPerMap, perMap);
            EXPECT_EQ(telling.AantalMeldingen, static_cast<qint64>(d->Meldingen().NaarLijst().size()));

            const std::vector<QString> pas = Pas(*d);
            EXPECT_EQ(pas, Pas(*d));
            if (planbestand) {
                EXPECT_EQ(pas, geheugen);
            } else {
                geheugen = pas;
            }
        }
    }
}

// The writer's pass reads the persons the dry run kept, not the source: its
// pages are the dry run's pages of the source, less the persons not planned,
// also where the source cut a page short.
TEST(ImportPlannerSchrijfPas, GeeftDePaginasVanDeDroogloopZonderDeBronTeLezen)
{
    WerkRoot root;
    struct Geval {
        qint32 maxPagina;
        std::vector<std::vector<qint32>> paginas;
    };
    // With pages of two the source gives 1 2, 3 4 and 5. Persons 2 and 5 drop out, which leaves 1
    // and 3 4, and the last page disappears instead of coming out empty. When the source gives one
    // person at a time, the pages of 2 and 5 both disappear and 1, 3 and 4 each stand alone.
    for (const Geval& geval : {Geval{1000, {{1}, {3, 4}}}, Geval{1, {{1}, {3}, {4}}}}) {
        for (const qint64 drempel : {qint64{1'000'000}, qint64{-1}}) {
            SCOPED_TRACE(testing::Message() << geval.maxPagina << " " << drempel);
            SchijfLijstInhoud inhoud;
            BronPersoon zonder = NlPersoon(2, QStringLiteral("Zonder"));
            zonder.Lengtegraad.reset();
            BronPersoon ook = NlPersoon(5, QStringLiteral("Ook zonder"));
            ook.LokaleGeboorteTijd.reset();
            inhoud.PersonenLijst = {NlPersoon(1, QStringLiteral("Jan")), zonder, NlPersoon(3, QStringLiteral("Piet")),
                                    NlPersoon(4, QStringLiteral("Kees")), ook};
            inhoud.MaxPagina = geval.maxPagina;
            auto planner = VastePlanner();
            planner->PlanbestandDrempel = drempel;
            planner->PlanbestandRoot = root.Pad();
            planner->Paginagrootte = 2;
            const auto d = planner->Droogloop(&inhoud, {}, {}, Vandaag, nullptr, {});
            // Forgets what the dry run fetched, so that anything recorded from here on comes from
            // the writer's pass.
            inhoud.PersonenOpgehaald.clear();

            std::vector<std::vector<qint32>> paginas;
            for (const auto& pagina : d->Paginas({})) {
                paginas.emplace_back();
                for (const GeplandePersoon& p : pagina)
                    paginas.back().push_back(p.BronId);
            }
            EXPECT_EQ(paginas, geval.paginas);
            EXPECT_TRUE(inhoud.PersonenOpgehaald.empty());
        }
    }
}

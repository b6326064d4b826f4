// Both plan stores behind one table: the same calls must give the same results,
// in the same order, with the same tie-breaks. Every test runs against each store.

#include "planning/GeheugenPlanOpslag.h"
#include "planning/SqlitePlanOpslag.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace Kern;

namespace {

[[maybe_unused]] inline void PrintTo(const Melding& m, std::ostream* os) { *os << m.DiagnostischeTekst().toStdString(); }

// One row of the table of stores. The tests reach a store through the factory and branch on the
// flag in the one place where the two are meant to differ.
struct Winkel {
    const char* naam;
    // Receives the test's own working directory. The memory store ignores it, the plan file is
    // made under it.
    std::function<std::unique_ptr<IPlanOpslag>(const QString& root)> maak;
    // The plan file refuses use after disposal; the memory store ignores disposal.
    bool weigertNaDispose;
};

// Found by argument-dependent lookup, so GoogleTest shows the store's name as the parameter
// instead of a dump of its bytes.
void PrintTo(const Winkel& winkel, std::ostream* os) { *os << winkel.naam; }

Winkel Geheugen()
{
    return {"Geheugen", [](const QString&) { return std::make_unique<GeheugenPlanOpslag>(); }, false};
}

Winkel PlanBestand()
{
    return {"PlanBestand", [](const QString& root) { return SqlitePlanOpslag::Maak(root); }, true};
}

// Shortest useful notice: a kind and a subject, with the other three members absent.
Melding M(MeldingSoort soort, const char* onderwerp)
{
    return Melding{soort, QString::fromUtf8(onderwerp), std::nullopt, std::nullopt, std::nullopt};
}

// Walks the sequence once, in the store's order. A notice without a subject becomes "<geen>"
// instead of being skipped, so the result keeps one entry per notice.
std::vector<QString> Onderwerpen(const Reeks<Melding>& reeks)
{
    std::vector<QString> uit;
    for (const Melding& m : reeks)
        uit.push_back(m.Onderwerp.value_or(QStringLiteral("<geen>")));
    return uit;
}

std::vector<QString> Teksten(std::initializer_list<const char*> lijst)
{
    std::vector<QString> uit;
    for (const char* t : lijst)
        uit.push_back(QString::fromUtf8(t));
    return uit;
}

// The index is the chart's place within its planning and the volgnummer is the chart's own number;
// they need not match. The label follows the number: Ouder(2, 5) gives index 2 and label "kaart
// 5".
OuderKaartInvoer Ouder(qint32 index, qint32 volgnummer, std::optional<BronKaartVerwijzing> ouder1 = std::nullopt,
                       std::optional<BronKaartVerwijzing> ouder2 = std::nullopt, bool zelf = false)
{
    return OuderKaartInvoer{index, volgnummer, QStringLiteral("kaart %1").arg(volgnummer), ouder1, ouder2, zelf};
}

// Two calls with the same arguments give equal charts, so a test can compare a stored chart with a
// freshly built one.
GeplandeHoroscoop Kaart(qint32 volgnummer, const char* label)
{
    GeplandeHoroscoop kaart;
    kaart.Soort = QStringLiteral("Horary");
    kaart.Label = QString::fromUtf8(label);
    kaart.MomentUtc = Moment(DatumTijd(2026, 3, 20, 14, 30, 15), Duur::VanMinuten(90));
    kaart.Volgnummer = volgnummer;
    // Present but empty, so a store that reads empty text back as absent is caught in each
    // comparison that uses this chart.
    kaart.DirectieMethode = QString(QLatin1String(""));
    return kaart;
}

// Equal as values: the notes by content, moments with their offsets.
void VerwachtGelijk(const GeplandeHoroscoop& a, const GeplandeHoroscoop& b)
{
    EXPECT_EQ(a.NaarTekst(), b.NaarTekst());
    EXPECT_TRUE(a.MomentUtc.IsExactGelijk(b.MomentUtc));
    // Stops here when just one side has notes, before the dereference below. The assertion leaves
    // this helper, not the calling test, which simply goes on.
    ASSERT_EQ(a.Notities == nullptr, b.Notities == nullptr);
    if (a.Notities) {
        EXPECT_EQ(*a.Notities, *b.Notities);
    }
    // The copy borrows a's notes, so the notes can no longer decide the outcome of ==. They were
    // compared by content above, and what remains is a judgement on the other members.
    GeplandeHoroscoop zonder = b;
    zonder.Notities = a.Notities;
    EXPECT_TRUE(a == zonder) << a.NaarTekst().toStdString();
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty store whose
// counters and planning order begin at 0. The exact numbers expected below rely on that.
class PlanOpslagConformiteitTest : public ::testing::TestWithParam<Winkel> {
protected:
    void SetUp() override { m_opslag = GetParam().maak(m_root.Pad()); }

    // Hands out the interface, so a test can call only what both stores offer.
    IPlanOpslag& O() { return *m_opslag; }

    // Must stay declared before m_opslag: members are destroyed in reverse order, so the store
    // lets go of its file while the working directory object still exists.
    Kern::Test::WerkRoot m_root;
    std::unique_ptr<IPlanOpslag> m_opslag;
};

} // namespace

TEST_P(PlanOpslagConformiteitTest, AutomatischeEnGegevenVolgnummersSorterenSamen)
{
    // A negative number, whichever it is, asks for the stream's next automatic number. An explicit
    // number does not move that counter, so "auto0" gets 0 although 5 is already taken, and
    // "auto1" gets 1.
    O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "vijf"), 5);
    O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "auto0"), -1);
    O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "auto1"), -7);
    O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "nul"), 0);

    // Sorted by number and then by order of adding: auto0 (0), nul (0, added later), auto1 (1),
    // vijf (5).
    EXPECT_EQ(Onderwerpen(O().Meldingen(PlanStroom::Persoon)), Teksten({"auto0", "nul", "auto1", "vijf"}));
}

TEST_P(PlanOpslagConformiteitTest, GelijkeVolgnummersVolgenDeToevoegingOverAlleStromen)
{
    // The added number runs over all streams, so ties keep the order of adding
    // even when other streams are written in between.
    for (int i = 0; i < 30; ++i) {
        const QString naam = QString::number(i);
        // The numbers run 7, 6, 5, 7, 6, 5 and so on, against the order of adding, with ten
        // notices on each number.
        O().VoegMelding(PlanStroom::Dubbel, Melding{MeldingSoort::MogelijkDubbelePersoon, naam, {}, {}, {}}, 7 - i % 3);
        O().VoegMelding(PlanStroom::Valideer, Melding{MeldingSoort::OuderKaartOnvindbaar, naam, {}, {}, {}}, -1);
    }
    // Builds the stable sort by hand: number 5 gives 2, 5, 8 up to 29, then 6 gives 1, 4 up to 28,
    // then 7 gives 0, 3 up to 27.
    std::vector<QString> verwacht;
    for (int volg : {5, 6, 7})
        for (int i = 0; i < 30; ++i)
            if (7 - i % 3 == volg)
                verwacht.push_back(QString::number(i));
    EXPECT_EQ(Onderwerpen(O().Meldingen(PlanStroom::Dubbel)), verwacht);
    EXPECT_EQ(Onderwerpen(O().Meldingen(PlanStroom::Valideer)).size(), 30u);
}

TEST_P(PlanOpslagConformiteitTest, EenMeldingKomtMetAlleVeldenTerug)
{
    // Between them the rows hold non-ASCII text, a negative and the largest 32-bit number, quotes,
    // a backslash and a newline, and both empty and absent members.
    const std::vector<Melding> meldingen{
        Melding{MeldingSoort::VragenstellerInMeerdereMappen, QStringLiteral("Zoë Ångström"), QStringLiteral("d"), -4,
                QStringLiteral("extra")},
        Melding{MeldingSoort::SpookrecordOvergeslagen, QString(QLatin1String("")), std::nullopt, std::nullopt,
                QString(QLatin1String(""))},
        Melding{MeldingSoort::MogelijkDubbelePersoon, std::nullopt, QStringLiteral("\"'\\\n"), 2147483647, std::nullopt},
    };
    for (const Melding& m : meldingen)
        O().VoegMelding(PlanStroom::Uurhoek, m, -1);

    const std::vector<Melding> terug = O().Meldingen(PlanStroom::Uurhoek).NaarLijst();
    // The list order matches because the automatic numbers 0, 1 and 2 follow the order of adding.
    EXPECT_EQ(terug, meldingen);
    ASSERT_EQ(terug.size(), 3u);
    // An empty text stays apart from an absent one.
    EXPECT_TRUE(terug[1].Onderwerp.has_value());
    EXPECT_FALSE(terug[1].Detail.has_value());
}

TEST_P(PlanOpslagConformiteitTest, WissenLeegtEenStroomEnZetAlleenDiensTellerTerug)
{
    for (const char* t : {"a", "b", "c"})
        O().VoegMelding(PlanStroom::Schrijf, M(MeldingSoort::PersoonAlAanwezigOvergeslagen, t), -1);
    O().VoegMelding(PlanStroom::Dubbel, M(MeldingSoort::MogelijkDubbelePersoon, "x0"), -1);
    O().VoegMelding(PlanStroom::Dubbel, M(MeldingSoort::MogelijkDubbelePersoon, "x1"), -1);

    // Three automatic notices have moved this stream's counter to 3. Without a reset, "auto" below
    // would get 3 and land after "een".
    O().WisMeldingen(PlanStroom::Schrijf);
    EXPECT_TRUE(Onderwerpen(O().Meldingen(PlanStroom::Schrijf)).empty());

    // A counter back at 0 puts the automatic one before the explicit 1.
    O().VoegMelding(PlanStroom::Schrijf, M(MeldingSoort::PersoonAlAanwezigOvergeslagen, "een"), 1);
    O().VoegMelding(PlanStroom::Schrijf, M(MeldingSoort::PersoonAlAanwezigOvergeslagen, "auto"), -1);
    EXPECT_EQ(Onderwerpen(O().Meldingen(PlanStroom::Schrijf)), Teksten({"auto", "een"}));

    // The other stream kept its counter (2) and its notices.
    O().VoegMelding(PlanStroom::Dubbel, M(MeldingSoort::MogelijkDubbelePersoon, "y"), 1);
    O().VoegMelding(PlanStroom::Dubbel, M(MeldingSoort::MogelijkDubbelePersoon, "z"), -1);
    // x1 and y share number 1, so the order of adding decides between them. z takes the kept
    // counter value 2; after a wrong reset it would get 0 and move up to second place.
    EXPECT_EQ(Onderwerpen(O().Meldingen(PlanStroom::Dubbel)), Teksten({"x0", "x1", "y", "z"}));
}

TEST_P(PlanOpslagConformiteitTest, EenStroomZonderMeldingenGeeftNiets)
{
    // One filled stream makes the check meaningful: a store that ignored the stream argument would
    // return this notice for the others too.
    O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "elders"), -1);
    for (PlanStroom s : {PlanStroom::Dubbel, PlanStroom::Valideer, PlanStroom::Schrijf, PlanStroom::Uurhoek})
        EXPECT_TRUE(O().Meldingen(s).NaarLijst().empty());
}

TEST_P(PlanOpslagConformiteitTest, EenOnbekendeStroomWordtGeweigerd)
{
    // The streams run from 0 to 4, so 5 is the first value above the range and -1 the first below
    // it. Both adding and clearing have to check the range.
    EXPECT_THROW(O().VoegMelding(static_cast<PlanStroom>(5), M(MeldingSoort::TijdOnbekend, "x"), -1),
                 ArgumentBuitenBereikFout);
    EXPECT_THROW(O().WisMeldingen(static_cast<PlanStroom>(-1)), ArgumentBuitenBereikFout);
}

TEST_P(PlanOpslagConformiteitTest, EenPassageLeestWatErVoorHaarBeginWasToegevoegd)
{
    // Making the sequence reads nothing yet. The read starts when Onderwerpen begins its walk, by
    // which time the notice has been added.
    Reeks<Melding> reeks = O().Meldingen(PlanStroom::Persoon);
    O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "later"), -1);
    EXPECT_EQ(Onderwerpen(reeks), Teksten({"later"}));
}

TEST_P(PlanOpslagConformiteitTest, TweeKeerGeplandHoudtDeEersteVolgordeEnDeLaatsteSleutels)
{
    const std::vector<qint32> eerste{0, 1, 2};
    const std::vector<OuderKaartInvoer> oudersEerste{Ouder(2, 2, BronKaartVerwijzing{7, 0})};
    // The repeated 5 is accepted: these numbers form a set, unlike the chart indexes, where a
    // repeat is refused.
    const std::vector<qint32> tweede{0, 5, 5};
    const std::vector<OuderKaartInvoer> oudersTweede{Ouder(1, 5, std::nullopt, BronKaartVerwijzing{3, 1}, true)};

    // The return value is the planning's place in the overall order, starting at 0. Planning the
    // same person again takes a new place instead of reusing the old one.
    EXPECT_EQ(O().VoegGeplandePersoonToe(7, QStringLiteral("Jan"), eerste, 1, oudersEerste), 0);
    EXPECT_EQ(O().VoegGeplandePersoonToe(7, QStringLiteral("Jan B"), tweede, 0, oudersTweede), 1);

    EXPECT_EQ(O().EerstGeplandeVolgorde(7), 0);
    EXPECT_EQ(O().EerstGeplandeVolgorde(8), std::nullopt);
    EXPECT_TRUE(O().IsGepland(7, 5));
    EXPECT_TRUE(O().IsGepland(7, 0));
    // The second planning replaced the number set {0, 1, 2} by {0, 5}, so 1 is no longer planned
    // while 0 remains because it is in both.
    EXPECT_FALSE(O().IsGepland(7, 1));
    EXPECT_FALSE(O().IsGepland(8, 0));

    // The parent charts are not replaced: each planning keeps its own, under the name given at
    // that time.
    const std::vector<OuderKaart> verwacht{
        OuderKaart{0, 7, QStringLiteral("Jan"), oudersEerste[0]},
        OuderKaart{1, 7, QStringLiteral("Jan B"), oudersTweede[0]},
    };
    EXPECT_EQ(O().OuderKaarten().NaarLijst(), verwacht);
}

TEST_P(PlanOpslagConformiteitTest, OuderKaartenVolgenVolgordeEnDanIndex)
{
    // Given as 4, 0, 2 on purpose, so that returning the charts in order of adding would fail.
    const std::vector<OuderKaartInvoer> a{Ouder(4, 9), Ouder(0, 3), Ouder(2, 8)};
    const std::vector<OuderKaartInvoer> b{Ouder(1, 1)};
    O().VoegGeplandePersoonToe(1, QStringLiteral("A"), {}, std::nullopt, a);
    // B has no parent charts but still takes place 1, which is why C's chart appears under 2 and
    // the expected list skips 1.
    O().VoegGeplandePersoonToe(2, QStringLiteral("B"), {}, std::nullopt, {});
    O().VoegGeplandePersoonToe(3, QStringLiteral("C"), {}, std::nullopt, b);

    std::vector<std::pair<qint64, qint32>> volgorde;
    for (const OuderKaart& k : O().OuderKaarten())
        volgorde.emplace_back(k.Volgorde, k.Kaart.Index);
    EXPECT_EQ(volgorde, (std::vector<std::pair<qint64, qint32>>{{0, 0}, {0, 2}, {0, 4}, {2, 1}}));
}

TEST_P(PlanOpslagConformiteitTest, DubbeleIndexenInEenPlanningWordenGeweigerdZonderSpoor)
{
    // Both rows have index 1 and differ only in chart number. The pair of planning order and index
    // identifies a parent chart, as in MarkeerOngeldig, so it must be unique.
    const std::vector<OuderKaartInvoer> dubbel{Ouder(1, 4), Ouder(1, 5)};
    const std::vector<qint32> nummers{4, 5};
    EXPECT_THROW(O().VoegGeplandePersoonToe(1, QStringLiteral("A"), nummers, 3, dubbel), ArgumentFout);
    // The refusal must undo or precede every write: no order, no numbers and no used-up place
    // remain, so the next planning still gets 0.
    EXPECT_EQ(O().EerstGeplandeVolgorde(1), std::nullopt);
    EXPECT_FALSE(O().IsGepland(1, 4));
    EXPECT_EQ(O().VoegGeplandePersoonToe(1, QStringLiteral("A"), nummers, 3, {}), 0);
}

// One case for GrootsteVolgnummerVanEerste: the start value passed with the planning, the parent
// charts with their marks, and the expected answer.
struct GrootsteGeval {
    const char* naam;
    std::optional<qint32> grootsteZonder;
    std::vector<std::pair<qint32, bool>> ouders; // chart number, marked invalid
    std::optional<qint32> verwacht;
};

TEST_P(PlanOpslagConformiteitTest, GrootsteVolgnummerVanDeEerstePlanning)
{
    // The answer is the largest of the start value and the charts not marked invalid. In the first
    // case 9 is marked, leaving max(3, 7) = 7. With nothing left to choose from the answer is 0,
    // but 0 is no lower bound: a start of -3 without charts stays -3.
    const std::vector<GrootsteGeval> gevallen{
        {"startEnGeldigeOuder", 3, {{7, false}, {9, true}}, 7},
        {"alleenOngeldige", std::nullopt, {{4, true}, {6, true}}, 0},
        {"geenStartWelOuder", std::nullopt, {{2, false}, {5, false}}, 5},
        {"startBovenOuders", 12, {{2, false}}, 12},
        {"niets", std::nullopt, {}, 0},
        {"negatieveStart", -3, {}, -3},
    };
    // All cases share one store, so each takes a new person id. Counting from 100 also leaves id 1
    // unplanned for the last check.
    qint32 id = 100;
    for (const GrootsteGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<OuderKaartInvoer> ouders;
        for (std::size_t i = 0; i < g.ouders.size(); ++i)
            ouders.push_back(Ouder(static_cast<qint32>(i), g.ouders[i].first));
        const qint64 volgorde = O().VoegGeplandePersoonToe(id, QStringLiteral("P"), {}, g.grootsteZonder, ouders);
        // The marks come after the planning, so a maximum fixed at the moment of planning would
        // still include the invalid charts.
        for (std::size_t i = 0; i < g.ouders.size(); ++i)
            if (g.ouders[i].second)
                O().MarkeerOngeldig(volgorde, static_cast<qint32>(i));
        // A later planning of the same person does not count.
        const std::vector<OuderKaartInvoer> later{Ouder(0, 99)};
        // If this planning counted, its 50 and 99 would beat the expected value in every case.
        O().VoegGeplandePersoonToe(id, QStringLiteral("P"), {}, 50, later);
        EXPECT_EQ(O().GrootsteVolgnummerVanEerste(id), g.verwacht);
        ++id;
    }
    // A person who was never planned gives no value, which differs from the 0 of a planned person
    // without usable charts.
    EXPECT_EQ(O().GrootsteVolgnummerVanEerste(1), std::nullopt);
}

TEST_P(PlanOpslagConformiteitTest, OngeldigMarkerenAlleenVoorOpgeslagenKaarten)
{
    const std::vector<OuderKaartInvoer> ouders{Ouder(3, 4)};
    const qint64 volgorde = O().VoegGeplandePersoonToe(1, QStringLiteral("A"), {}, std::nullopt, ouders);
    EXPECT_FALSE(O().IsOngeldig(volgorde, 3));
    O().MarkeerOngeldig(volgorde, 3);
    // Marking twice is allowed and leaves the chart marked.
    O().MarkeerOngeldig(volgorde, 3);
    EXPECT_TRUE(O().IsOngeldig(volgorde, 3));
    // A pair that was never stored stays unknown, also after marking it.
    O().MarkeerOngeldig(volgorde, 4);
    O().MarkeerOngeldig(volgorde + 1, 3);
    EXPECT_FALSE(O().IsOngeldig(volgorde, 4));
    EXPECT_FALSE(O().IsOngeldig(volgorde + 1, 3));
    // An order that can never be handed out is answered with false, not with an error.
    EXPECT_FALSE(O().IsOngeldig(-1, 0));
}

TEST_P(PlanOpslagConformiteitTest, ToewijzingenEnNieuweKaartenPerSleutelInVolgordeVanToevoegen)
{
    // Keys 5 and 6 are written in turn, so a list must be gathered per key and still keep its
    // order of adding. Assigned and new charts are separate collections, each with its own keys.
    O().VoegToewijzingToe(5, Kaart(3, "a"));
    O().VoegToewijzingToe(6, Kaart(1, "x"));
    O().VoegToewijzingToe(5, Kaart(4, "b"));
    O().VoegNieuweKaartToe(0, Kaart(1, "n0"));
    O().VoegNieuweKaartToe(1, Kaart(1, "m0"));
    O().VoegNieuweKaartToe(0, Kaart(2, "n1"));

    const auto labels = [](const std::vector<GeplandeHoroscoop>& kaarten) {
        std::vector<QString> uit;
        for (const auto& k : kaarten)
            uit.push_back(k.Label.value_or(QString()));
        return uit;
    };
    EXPECT_EQ(labels(O().Toewijzingen(5)), Teksten({"a", "b"}));
    EXPECT_EQ(labels(O().Toewijzingen(6)), Teksten({"x"}));
    EXPECT_TRUE(O().Toewijzingen(7).empty());
    EXPECT_EQ(labels(O().NieuweKaarten(0)), Teksten({"n0", "n1"}));
    EXPECT_EQ(labels(O().NieuweKaarten(1)), Teksten({"m0"}));
    EXPECT_TRUE(O().NieuweKaarten(2).empty());
}

TEST_P(PlanOpslagConformiteitTest, BewaardePaginasKomenPerNummerTerug)
{
    const auto persoon = [](qint32 id) {
        GeplandePersoon p;
        p.BronId = id;
        p.Achternaam = QStringLiteral("P%1").arg(id);
        p.Radix = Kaart(0, "radix");
        p.Afgeleid = {Kaart(1, "een"), Kaart(2, "twee")};
        return p;
    };
    // Before anything is saved even page 0 is absent.
    EXPECT_FALSE(O().Pagina(0));
    O().BewaarPagina({persoon(10), persoon(12)});
    O().BewaarPagina({persoon(15)});
    // An empty page still uses up number 2. It comes back as a present, empty list, while page 3
    // is absent.
    O().BewaarPagina({});

    const auto ids = [](const std::optional<std::vector<GeplandePersoon>>& pagina) {
        std::vector<qint32> uit;
        // value() throws on an absent page, so a missing page fails the test instead of being read
        // as an empty one.
        for (const GeplandePersoon& p : pagina.value())
            uit.push_back(p.BronId);
        return uit;
    };
    EXPECT_EQ(ids(O().Pagina(0)), (std::vector<qint32>{10, 12}));
    EXPECT_EQ(ids(O().Pagina(1)), (std::vector<qint32>{15}));
    EXPECT_EQ(ids(O().Pagina(2)), (std::vector<qint32>{}));
    EXPECT_FALSE(O().Pagina(3));
    EXPECT_FALSE(O().Pagina(-1));

    const auto gelezen = O().Pagina(0).value();
    EXPECT_EQ(gelezen[1].Achternaam, QStringLiteral("P12"));
    // Goes into the nested charts too, as a page has to bring back whole persons and not just
    // their ids.
    VerwachtGelijk(gelezen[1].Radix, Kaart(0, "radix"));
    ASSERT_EQ(gelezen[1].Afgeleid.size(), 2u);
    VerwachtGelijk(gelezen[1].Afgeleid[1], Kaart(2, "twee"));
}

TEST_P(PlanOpslagConformiteitTest, EenKaartKomtMetAlleLedenTerug)
{
    // Fills the chart with values that easily change on the way through a file: text outside the
    // basic plane, extreme integers, special doubles and line ends.
    GeplandeHoroscoop vol;
    vol.Soort = QStringLiteral("SecundaireProgressie");
    vol.Label = QStringLiteral("Ünïcode ✓ 𝄞 \"quote\" \\ <&>");
    // The extra ticks are lost in a store with a coarser unit of time, and the negative offset is
    // lost in one that keeps only the UTC instant.
    vol.MomentUtc = Moment(DatumTijd::VanTicks(DatumTijd(1899, 12, 31, 23, 59, 59).Ticks() + 1234567), Duur::VanMinuten(-345));
    vol.TijdzoneId = QStringLiteral("America/St_Johns");
    vol.Breedtegraad = -0.0;
    // Needs 17 significant digits; written with 15 it would come back as 180.
    vol.Lengtegraad = 179.99999999999997;
    vol.Plaatsnaam = QStringLiteral("");
    // NaN is unequal to itself in a plain double comparison, so this test also requires
    // GeplandeHoroscoop's == to accept two NaNs as equal. SQLite stores a bound NaN as NULL, so
    // the plan file needs another way to keep it apart from an absent value.
    vol.DirectieWaarde = std::numeric_limits<double>::quiet_NaN();
    vol.DirectieMethode = QStringLiteral("Naibod");
    vol.MomentZelfBerekend = true;
    vol.Hoogte = -std::numeric_limits<double>::infinity();
    vol.Vraag = QStringLiteral("Komt het?\r\n");
    vol.HeersersOverrideJson = QStringLiteral("{\"a\":[1,2]}");
    vol.HeersersOverrideVersie = -2;
    // The two notes leave out different members, so a mix-up of absent text, title or moment shows
    // in the comparison by content.
    vol.Notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{
        BronNotitie{QStringLiteral("t"), std::nullopt, Moment(DatumTijd(2020, 1, 2, 3, 4, 5), Duur::VanMinuten(60)),
                    Moment(DatumTijd(2021, 6, 7, 8, 9, 10), Duur::VanMinuten(-120))},
        BronNotitie{std::nullopt, QStringLiteral("alleen tekst"), Moment(), std::nullopt},
    });
    // The smallest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // literal.
    vol.Volgnummer = -2147483647 - 1;
    vol.Ouder1 = BronKaartVerwijzing{-5, 2147483647};
    vol.OudersExpliciet = true;
    vol.ZodiacSysteem = 1;
    vol.Ayanamsa = 5;

    // The counterpart of the full chart: nearly everything stays at its default, to show that
    // absent members do not come back as 0 or as empty text.
    GeplandeHoroscoop leeg;
    leeg.DirectieMethode = QString(QLatin1String(""));
    leeg.Hoogte = std::numeric_limits<double>::infinity();

    O().VoegToewijzingToe(1, vol);
    O().VoegToewijzingToe(1, leeg);
    // The same full chart goes through all three routes that store a chart, as each route could
    // lose members of its own.
    O().VoegNieuweKaartToe(3, vol);
    O().VoegBijBestaandeToe(GeplandeUurhoekBijBestaande{42, QStringLiteral("Bestaand"), vol});
    O().VoegBijBestaandeToe(GeplandeUurhoekBijBestaande{43, std::nullopt, std::nullopt});

    const auto toegewezen = O().Toewijzingen(1);
    ASSERT_EQ(toegewezen.size(), 2u);
    VerwachtGelijk(toegewezen[0], vol);
    VerwachtGelijk(toegewezen[1], leeg);
    EXPECT_FALSE(toegewezen[1].Notities);
    EXPECT_FALSE(toegewezen[1].Ouder1);
    EXPECT_FALSE(toegewezen[1].HeersersOverrideVersie);
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(toegewezen[1].DirectieMethode);
    EXPECT_TRUE(toegewezen[1].DirectieMethode->isEmpty());
    const auto nieuw = O().NieuweKaarten(3);
    ASSERT_EQ(nieuw.size(), 1u);
    VerwachtGelijk(nieuw[0], vol);

    const auto bij = O().BijBestaande().NaarLijst();
    ASSERT_EQ(bij.size(), 2u);
    EXPECT_EQ(bij[0].PersoonId, 42);
    EXPECT_EQ(bij[0].PersoonNaam, QStringLiteral("Bestaand"));
    ASSERT_TRUE(bij[0].Kaart);
    VerwachtGelijk(*bij[0].Kaart, vol);
    EXPECT_EQ(bij[1], (GeplandeUurhoekBijBestaande{43, std::nullopt, std::nullopt}));
}

TEST_P(PlanOpslagConformiteitTest, EenLuiePassageMetSchrijfwerkTussenDeStappen)
{
    // The planner's walk: pages of 1000 parent charts, lookups and notices in
    // between, marks only after the walk; persons planned during the walk follow
    // at its end.
    const int personen = 2500;
    for (qint32 id = 0; id < personen; ++id) {
        const std::vector<qint32> nummers{0, 1};
        // Each person gets one parent that exists, since chart 1 is in nummers, and one that does
        // not, since 9 never is. Index and chart number run in opposite directions, so a walk
        // sorted by chart number would break the order check below.
        const std::vector<OuderKaartInvoer> ouders{Ouder(1, 2, BronKaartVerwijzing{id, 1}),
                                                   Ouder(0, 3, BronKaartVerwijzing{id + 1, 9})};
        O().VoegGeplandePersoonToe(id, QStringLiteral("P%1").arg(id), nummers, 1, ouders);
    }
    std::vector<std::pair<qint64, qint32>> ongeldig;
    qint64 gelezen = 0;
    qint64 vorige = -1;
    qint32 vorigeIndex = -1;
    auto teller = O().OuderKaarten().MaakTeller();
    while (teller->Volgende()) {
        const OuderKaart& k = teller->Huidig();
        // Strictly rising by order and then index, so this also catches a chart that is returned
        // twice when the walk moves from one page to the next.
        EXPECT_TRUE(k.Volgorde > vorige || (k.Volgorde == vorige && k.Kaart.Index > vorigeIndex));
        vorige = k.Volgorde;
        vorigeIndex = k.Kaart.Index;
        const BronKaartVerwijzing ouder = *k.Kaart.Ouder1;
        if (!O().IsGepland(ouder.PersoonId, ouder.Volgnummer)) {
            O().VoegMelding(PlanStroom::Valideer, Melding{MeldingSoort::OuderKaartOnvindbaar, k.Kaart.Label, {}, k.BronId, {}},
                            -1);
            ongeldig.emplace_back(k.Volgorde, k.Kaart.Index);
        }
        // There are 5000 charts at the start, so this fires at 1000, 2000, 3000, 4000 and 5000.
        // The last one is added before the walk asks for its next step, so it is still reached.
        // The five extra charts bring the count to 5005, short of another round.
        if (++gelezen % 1000 == 0) {
            // Between pages: another person, which the walk reaches at its end.
            const std::vector<OuderKaartInvoer> extra{Ouder(0, 4, BronKaartVerwijzing{-1, 0})};
            // Ids from 101000 up stay clear of the 2500 persons planned before the walk.
            O().VoegGeplandePersoonToe(100000 + static_cast<qint32>(gelezen), QStringLiteral("X"), {}, std::nullopt,
                                       extra);
        }
    }
    // Ends the walk before the marks are written.
    teller.reset();
    EXPECT_EQ(gelezen, 2 * personen + 5);
    // Every chart with index 0 names chart 9, which nobody planned; the extra ones name a stranger.
    EXPECT_EQ(ongeldig.size(), static_cast<std::size_t>(personen + 5));
    for (const auto& [volgorde, index] : ongeldig)
        O().MarkeerOngeldig(volgorde, index);
    // Person 0 has place 0: index 0 named a chart nobody planned and was marked, index 1 named
    // chart 1 and was not.
    EXPECT_TRUE(O().IsOngeldig(0, 0));
    EXPECT_FALSE(O().IsOngeldig(0, 1));
    EXPECT_EQ(O().Meldingen(PlanStroom::Valideer).NaarLijst().size(), ongeldig.size());
    // Person 10 started at 1 and has chart 2 valid and chart 3 marked, so the answer is max(1, 2)
    // = 2.
    EXPECT_EQ(O().GrootsteVolgnummerVanEerste(10), 2);
}

TEST_P(PlanOpslagConformiteitTest, DisposeMiddenInEenPassage)
{
    // Three rows per collection, so each pass still has rows left after its first step and cannot
    // simply be at its end.
    for (int i = 0; i < 3; ++i) {
        O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "m"), -1);
        O().VoegBijBestaandeToe(GeplandeUurhoekBijBestaande{i, std::nullopt, Kaart(1, "b")});
        const std::vector<OuderKaartInvoer> ouders{Ouder(0, 1)};
        O().VoegGeplandePersoonToe(i, QStringLiteral("P"), {}, std::nullopt, ouders);
    }
    auto meldingen = O().Meldingen(PlanStroom::Persoon).MaakTeller();
    auto ouders = O().OuderKaarten().MaakTeller();
    auto bij = O().BijBestaande().MaakTeller();
    // Takes one step in each pass, so disposal hits passes that are under way and not merely made.
    ASSERT_TRUE(meldingen->Volgende());
    ASSERT_TRUE(ouders->Volgende());
    ASSERT_TRUE(bij->Volgende());

    O().Dispose();
    // A second disposal must be accepted without an error.
    O().Dispose();

    if (GetParam().weigertNaDispose) {
        for (Teller<Melding>* t : {meldingen.get()}) {
            // Written as try and catch because the name inside the error is checked too. An open
            // pass reports "PlanSqlite", whereas a direct call on the store further down reports
            // "SqlitePlanOpslag".
            try {
                t->Volgende();
                ADD_FAILURE() << "geen fout na Dispose";
            } catch (const ObjectVerwijderdFout& fout) {
                EXPECT_EQ(fout.ObjectNaam(), QStringLiteral("PlanSqlite"));
            }
        }
        EXPECT_THROW(ouders->Volgende(), ObjectVerwijderdFout);
        EXPECT_THROW(bij->Volgende(), ObjectVerwijderdFout);
        // A new pass fails at its first step, not when it is made.
        Reeks<GeplandeUurhoekBijBestaande> nieuw = O().BijBestaande();
        EXPECT_THROW(nieuw.NaarLijst(), ObjectVerwijderdFout);
        try {
            O().IsGepland(0, 0);
            ADD_FAILURE() << "geen fout na Dispose";
        } catch (const ObjectVerwijderdFout& fout) {
            EXPECT_EQ(fout.ObjectNaam(), QStringLiteral("SqlitePlanOpslag"));
        }
        EXPECT_THROW(O().WisMeldingen(PlanStroom::Persoon), ObjectVerwijderdFout);
        EXPECT_THROW(O().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, "x"), -1),
                     ObjectVerwijderdFout);
        EXPECT_THROW(O().Toewijzingen(1), ObjectVerwijderdFout);
    } else {
        // Disposal has no effect on the memory store.
        EXPECT_TRUE(meldingen->Volgende());
        EXPECT_TRUE(ouders->Volgende());
        EXPECT_TRUE(bij->Volgende());
        // False because the persons were planned without chart numbers; the point is that the call
        // still answers.
        EXPECT_TRUE(O().IsGepland(0, 0) == false);
        EXPECT_EQ(O().BijBestaande().NaarLijst().size(), 3u);
    }
    // Ending the passes after disposal is safe.
    meldingen.reset();
    ouders.reset();
    bij.reset();
}

// Runs every test above once per store and puts the store's name in the test name. GoogleTest
// requires these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Winkels, PlanOpslagConformiteitTest, ::testing::Values(Geheugen(), PlanBestand()),
                         [](const ::testing::TestParamInfo<Winkel>& info) { return std::string(info.param.naam); });

// The same script of calls, with many ties, re-planned persons and marks, gives
// the same transcript in both stores.
TEST(PlanOpslagGelijkheidTest, EenWillekeurigScriptGeeftInBeideWinkelsHetzelfde)
{
    Kern::Test::WerkRoot root;
    GeheugenPlanOpslag geheugen;
    std::unique_ptr<SqlitePlanOpslag> bestand = SqlitePlanOpslag::Maak(root.Pad());

    // Plays the script on one store and returns a transcript of its answers, followed by a full
    // read of its contents. Both stores go through this same code, so any difference in the
    // transcript comes from the store.
    const auto draai = [](IPlanOpslag& o) {
        // Made anew with a fixed seed in each call, so both stores get the same draws. Adding,
        // removing or moving a draw changes all steps after it.
        std::mt19937 toeval(20261217);
        const auto getal = [&toeval](int van, int tot) {
            return std::uniform_int_distribution<int>(van, tot)(toeval);
        };
        QStringList verslag;
        // Only the number of entries affects the draws, never the values. Two stores that disagree
        // on an order therefore still follow the same script.
        std::vector<qint64> volgordes;
        for (int stap = 0; stap < 4000; ++stap) {
            switch (getal(0, 9)) {
            case 0:
            case 1: {
                // About 800 plannings over 306 possible ids, so many persons are planned more than
                // once.
                const qint32 id = getal(-5, 300);
                std::vector<qint32> nummers;
                for (int i = getal(0, 4); i > 0; --i)
                    nummers.push_back(getal(0, 8));
                std::vector<OuderKaartInvoer> ouders;
                // The index is 2i or 2i - 1: 6 or 5, then 4 or 3, then 2 or 1. They never collide,
                // so the refusal of duplicate indexes cannot end the script, and they arrive in
                // falling order, which leaves the sorting to the store.
                for (int i = getal(0, 3); i > 0; --i)
                    ouders.push_back(Ouder(i * 2 - getal(0, 1), getal(0, 12),
                                           getal(0, 1) ? std::optional(BronKaartVerwijzing{getal(-5, 300), getal(0, 8)})
                                                       : std::nullopt,
                                           getal(0, 3) ? std::nullopt : std::optional(BronKaartVerwijzing{1, 2}),
                                           getal(0, 1) == 1));
                const std::optional<qint32> grootste = getal(0, 2) ? std::optional(getal(-2, 9)) : std::nullopt;
                const qint64 volgorde = o.VoegGeplandePersoonToe(id, QStringLiteral("N%1").arg(id), nummers, grootste, ouders);
                volgordes.push_back(volgorde);
                verslag << QStringLiteral("plan %1").arg(volgorde);
                break;
            }
            case 2:
                verslag << QStringLiteral("gepland %1").arg(o.IsGepland(getal(-5, 300), getal(0, 8)));
                break;
            case 3:
                // Needs at least one planning to pick from. The index runs from 0 to 6 while
                // stored ones lie between 1 and 6 and are often missing, so many marks hit a pair
                // that does not exist and must have no effect.
                if (!volgordes.empty())
                    o.MarkeerOngeldig(volgordes[static_cast<std::size_t>(getal(0, static_cast<int>(volgordes.size()) - 1))],
                                      getal(0, 6));
                verslag << QStringLiteral("ongeldig %1").arg(o.IsOngeldig(getal(0, 400), getal(0, 6)));
                break;
            case 4: {
                const qint32 id = getal(-5, 300);
                const auto eerste = o.EerstGeplandeVolgorde(id);
                const auto grootste = o.GrootsteVolgnummerVanEerste(id);
                verslag << QStringLiteral("eerste %1 %2").arg(eerste ? QString::number(*eerste) : QStringLiteral("-"),
                                                             grootste ? QString::number(*grootste) : QStringLiteral("-"));
                break;
            }
            case 5:
            case 6:
                // Half the notices ask for an automatic number and half give one from 0 to 20,
                // which makes ties common. The step number as subject shows in the transcript
                // which notice came where.
                o.VoegMelding(static_cast<PlanStroom>(getal(0, 4)),
                              Melding{static_cast<MeldingSoort>(getal(0, 114)), QString::number(stap),
                                      getal(0, 1) ? std::optional(QStringLiteral("d")) : std::nullopt,
                                      getal(0, 1) ? std::optional(getal(-9, 9)) : std::nullopt, std::nullopt},
                              getal(0, 1) ? -1 : getal(0, 20));
                break;
            case 7:
                // One chance in 41, so clearing is rare enough for the streams to fill up again
                // and for the counters to matter.
                if (getal(0, 40) == 0)
                    o.WisMeldingen(static_cast<PlanStroom>(getal(0, 4)));
                break;
            case 8:
                // The step number serves as chart number, so the transcript shows the order of
                // adding within each key.
                o.VoegToewijzingToe(getal(0, 20), Kaart(stap, "t"));
                o.VoegNieuweKaartToe(getal(0, 5), Kaart(stap, "n"));
                break;
            case 9:
                o.VoegBijBestaandeToe(GeplandeUurhoekBijBestaande{stap, QStringLiteral("b"), Kaart(stap, "b")});
                break;
            }
        }
        // Reads back everything in the store's own order. The transcripts are compared line by
        // line, so a wrong tie-break counts as much as a missing row.
        for (int s = 0; s < AantalPlanStromen; ++s)
            for (const Melding& m : o.Meldingen(static_cast<PlanStroom>(s)))
                verslag << m.DiagnostischeTekst();
        // Asks IsOngeldig while the walk is still open, so the store has to answer other queries
        // in the middle of a pass.
        for (const OuderKaart& k : o.OuderKaarten())
            verslag << QStringLiteral("ouder %1 %2 %3 %4 %5 %6")
                           .arg(k.Volgorde)
                           .arg(k.Kaart.Index)
                           .arg(k.BronId)
                           .arg(k.Kaart.Volgnummer)
                           .arg(o.IsOngeldig(k.Volgorde, k.Kaart.Index))
                           .arg(k.Kaart.Ouder1 ? k.Kaart.Ouder1->NaarTekst() : QStringLiteral("-"));
        // Covers the whole range of keys the script draws from, including any that received
        // nothing.
        for (qint32 d = 0; d <= 20; ++d)
            for (const auto& k : o.Toewijzingen(d))
                verslag << QStringLiteral("toe %1 %2").arg(d).arg(k.Volgnummer);
        for (qint32 s = 0; s <= 5; ++s)
            for (const auto& k : o.NieuweKaarten(s))
                verslag << QStringLiteral("nieuw %1 %2").arg(s).arg(k.Volgnummer);
        for (const auto& b : o.BijBestaande())
            verslag << QStringLiteral("bij %1").arg(b.PersoonId);
        return verslag;
    };

    const QStringList uitGeheugen = draai(geheugen);
    const QStringList uitBestand = draai(*bestand);
    // Two nearly empty transcripts would be equal as well, so this makes sure the script really
    // recorded something.
    EXPECT_GT(uitGeheugen.size(), 4000);
    // Has to hold before the loop, which uses one length to index both lists.
    ASSERT_EQ(uitGeheugen.size(), uitBestand.size());
    // Stops at the first difference, as the lines after it often differ merely as a result.
    for (qsizetype i = 0; i < uitGeheugen.size(); ++i)
        ASSERT_EQ(uitGeheugen[i], uitBestand[i]) << "regel " << i;
}

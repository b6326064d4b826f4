/*
 * Checks the dry run's result without a planner, over an in-memory plan store or, for disposal, a
 * real plan file. The helpers build a small fixed result with three folders and two folder
 * notices, and the expected notice counts below build on those two. Together the tests pin the
 * order of the notice sources, the lazy reading, the PIN assignment and the clean-up.
 */
#include "planning/PlanDroogloop.h"

#include "basis/Fouten.h"
#include "model/WerkbestandInhoud.h"
#include "planning/GeheugenPlanOpslag.h"
#include "planning/SqlitePlanOpslag.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Fills only the kind and the subject, so whole notices can be compared with one equality check.
Melding M(MeldingSoort soort, const QString& onderwerp)
{
    return Melding{soort, onderwerp, std::nullopt, std::nullopt, std::nullopt};
}

// A value for bestaand marks the folder as one that already exists in the target; without it the
// folder is new.
GeplandeMap Map(qint32 index, std::optional<qint32> bestaand = std::nullopt)
{
    GeplandeMap map;
    map.Index = index;
    map.Naam = QStringLiteral("map %1").arg(index);
    map.BestaandeId = bestaand;
    return map;
}

// Planner stays empty, which is enough as long as a test does not call Paginas. The store moves
// into the result, so a test must fill it beforehand or reach it later through Opslag().
PlanDroogloop::Gegevens Gegevens(const IBronInhoud* inhoud, std::unique_ptr<IPlanOpslag> opslag)
{
    PlanDroogloop::Gegevens g;
    g.Inhoud = inhoud;
    g.Opslag = std::move(opslag);
    // Position and index coincide here, so Mappen()[1] is the folder with index 1, the one that
    // reuses folder 17.
    g.Mappen = {Map(0), Map(1, 17), Map(2)};
    g.MapMeldingen = {M(MeldingSoort::MapPlatgeslagen, QStringLiteral("map1")),
                      M(MeldingSoort::OnbekendeMap, QStringLiteral("map2"))};
    return g;
}

std::vector<Melding> Lijst(const Reeks<Melding>& reeks)
{
    return reeks.NaarLijst();
}

} // namespace

TEST(PlanDroogloopTest, DeTellingIsEerstNaHetZettenTeLezen)
{
    PlanDroogloop droogloop(Gegevens(nullptr, std::make_unique<GeheugenPlanOpslag>()));
    // Caught by hand because the message is checked as well as the type; ADD_FAILURE reports the
    // case in which nothing is raised.
    try {
        droogloop.Telling();
        ADD_FAILURE() << "geen fout";
    } catch (const OngeldigeBewerkingFout& fout) {
        EXPECT_EQ(fout.Bericht(), QStringLiteral("De droogloop is nog niet klaar."));
    }
    PlanTelling telling;
    telling.AantalPersonen = 12;
    telling.PersonenPerMap.insert(2, 12);
    droogloop.ZetTelling(telling);
    EXPECT_EQ(droogloop.Telling(), telling);
}

TEST(PlanDroogloopTest, MeldingenZonderWerkbestandBeginnenBijDeMappen)
{
    Kern::Test::LijstInhoud inhoud;
    inhoud.PersonenLijst = {Kern::Test::Persoon(1, QStringLiteral("Echt"))};
    // Person 1 exists and person 9 does not, so exactly one chart, "wees", must yield a
    // VerweesdeHoroscoop notice, carrying person id 9.
    inhoud.HoroscopenLijst = {
        Kern::Test::Horoscoop(1, 1, BronHoroscoopSoort::Transit, std::nullopt, std::nullopt, QStringLiteral("eigen")),
        Kern::Test::Horoscoop(9, 2, BronHoroscoopSoort::Solaar, std::nullopt, std::nullopt, QStringLiteral("wees")),
    };
    // Notices of a content that is no working file are not the dry run's.
    inhoud.MeldingenLijst = {M(MeldingSoort::AafSubrecordOvergeslagen, QStringLiteral("bron"))};

    auto opslag = std::make_unique<GeheugenPlanOpslag>();
    // The streams are filled in the reverse of the expected order, so the order of the result can
    // only come from Meldingen and not from the order of adding.
    opslag->VoegMelding(PlanStroom::Uurhoek, M(MeldingSoort::UurhoekOvergeslagen, QStringLiteral("u")), -1);
    // Must not turn up in the result: the stream Schrijf belongs to the writer.
    opslag->VoegMelding(PlanStroom::Schrijf, M(MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("s")), -1);
    opslag->VoegMelding(PlanStroom::Valideer, M(MeldingSoort::OuderKaartOnvindbaar, QStringLiteral("v")), -1);
    opslag->VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, QStringLiteral("p")), -1);
    opslag->VoegMelding(PlanStroom::Dubbel, M(MeldingSoort::MogelijkDubbelePersoon, QStringLiteral("d")), 3);

    PlanDroogloop droogloop(Gegevens(&inhoud, std::move(opslag)));
    const std::vector<Melding> verwacht{
        M(MeldingSoort::MapPlatgeslagen, QStringLiteral("map1")),
        M(MeldingSoort::OnbekendeMap, QStringLiteral("map2")),
        Melding{MeldingSoort::VerweesdeHoroscoop, QStringLiteral("wees"), std::nullopt, 9, std::nullopt},
        M(MeldingSoort::MogelijkDubbelePersoon, QStringLiteral("d")),
        M(MeldingSoort::TijdOnbekend, QStringLiteral("p")),
        M(MeldingSoort::OuderKaartOnvindbaar, QStringLiteral("v")),
        M(MeldingSoort::UurhoekOvergeslagen, QStringLiteral("u")),
    };
    EXPECT_EQ(Lijst(droogloop.Meldingen()), verwacht);
}

TEST(PlanDroogloopTest, MeldingenVanEenWerkbestandKomenVoorop)
{
    auto bestand = std::make_unique<Werkbestand>(std::nullopt, 1000, nullptr, 1024);
    // A named object, because the span below points at it while the notice is added.
    const Melding lees = M(MeldingSoort::AafSubrecordOvergeslagen, QStringLiteral("gelezen"));
    bestand->Voeg(MeldingStroom::Bron, std::span<const Melding>(&lees, 1));
    bestand->MaakIndexen();
    WerkbestandInhoud inhoud(std::move(bestand), {}, false);

    PlanDroogloop droogloop(Gegevens(&inhoud, std::make_unique<GeheugenPlanOpslag>()));
    const std::vector<Melding> alle = Lijst(droogloop.Meldingen());
    // One notice of the read plus the two folder notices. ASSERT stops the test here, so the
    // indexing below cannot run past the end.
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[0], lees);
    EXPECT_EQ(alle[1].Soort, MeldingSoort::MapPlatgeslagen);
    // Lazy: a notice added later is part of a later pass.
    droogloop.Opslag().VoegMelding(PlanStroom::Persoon, M(MeldingSoort::TijdOnbekend, QStringLiteral("p")), -1);
    // A second call starts a new pass over the same store: 1 read, 2 folder and 1 Persoon notice
    // make 4.
    EXPECT_EQ(Lijst(droogloop.Meldingen()).size(), 4u);
}

TEST(PlanDroogloopTest, NieuwePincodesAlleenVoorGenoemdeMappen)
{
    PlanDroogloop droogloop(Gegevens(nullptr, std::make_unique<GeheugenPlanOpslag>()));
    // A copy and not a reference, since the dry run's own list is what changes below.
    const std::vector<GeplandeMap> voor = droogloop.Mappen();

    droogloop.ZetNieuwePincodes({});
    EXPECT_EQ(droogloop.Mappen(), voor);

    // Index 1 reuses an existing folder and still gets the PIN in its record;
    // index 7 names no folder.
    droogloop.ZetNieuwePincodes({{1, QStringLiteral("1234")}, {7, QStringLiteral("9999")}, {2, QStringLiteral("")}});
    // The unknown index 7 must not add a folder.
    ASSERT_EQ(droogloop.Mappen().size(), 3u);
    EXPECT_EQ(droogloop.Mappen()[0], voor[0]);
    EXPECT_EQ(droogloop.Mappen()[1].NieuwePincode, QStringLiteral("1234"));
    EXPECT_EQ(droogloop.Mappen()[1].BestaandeId, 17);
    // The presence of the index in the map decides, not the text: an empty PIN is assigned like
    // any other.
    EXPECT_EQ(droogloop.Mappen()[2].NieuwePincode, QStringLiteral(""));
}

TEST(PlanDroogloopTest, DeOverloopWistEnVultDeSchrijfstroom)
{
    PlanDroogloop droogloop(Gegevens(nullptr, std::make_unique<GeheugenPlanOpslag>()));
    // Keeps a reference to the store, so it has to be declared after the dry run that owns it.
    PlanDroogloop::PlanOverloop overloop(droogloop.Opslag());
    overloop.VoegMelding(M(MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("oud")));
    // Removes "oud", which is why two notices and not three remain at the end.
    overloop.WisMeldingen();
    overloop.VoegMelding(M(MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("a")));
    overloop.VoegMelding(M(MeldingSoort::PersoonAlAanwezigOvergeslagen, QStringLiteral("b")));
    const auto schrijf = droogloop.Opslag().Meldingen(PlanStroom::Schrijf).NaarLijst();
    ASSERT_EQ(schrijf.size(), 2u);
    EXPECT_EQ(schrijf[0].Onderwerp, QStringLiteral("a"));
    EXPECT_EQ(schrijf[1].Onderwerp, QStringLiteral("b"));
    // The write's notices are not part of the dry run's list.
    EXPECT_EQ(Lijst(droogloop.Meldingen()).size(), 2u);
}

TEST(PlanDroogloopTest, DisposeVerwijdertHetPlanbestandMetZijnMap)
{
    Kern::Test::WerkRoot root;
    auto opslag = SqlitePlanOpslag::Maak(root.Pad());
    // Read before the store is moved into the dry run, after which opslag is empty.
    const QString map = opslag->MapPad();
    ASSERT_TRUE(QFileInfo(map).isDir());
    {
        PlanDroogloop droogloop(Gegevens(nullptr, std::move(opslag)));
        droogloop.Dispose();
        // Checked while the dry run still exists, so the folder went through the explicit Dispose
        // and not through the destructor.
        EXPECT_FALSE(QFileInfo::exists(map));
        // The store object itself lives on until the dry run is destroyed, so the reference is
        // valid, but it refuses further use.
        EXPECT_THROW(droogloop.Opslag().IsGepland(1, 1), ObjectVerwijderdFout);
    }
    // By now the destructor has disposed a second time, and the lock file beside the folder must
    // be gone too.
    EXPECT_FALSE(QFileInfo::exists(map + QStringLiteral(".lock")));
}

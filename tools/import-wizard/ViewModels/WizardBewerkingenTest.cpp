/*
 * Checks the wizard's rules for background work: which operation may replace another, what a late
 * end or late progress may still change, which texts show, and when and on which thread replaced
 * data is released. Each test makes its own wizard and mostly drives it through StartBewerking,
 * ZetInhoud or Dispose. The clean-up tests hold a background task at a Poort, look that nothing
 * has been released, then open it and wait for the release.
 */
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include "texts/Taal.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace Wizard;
using Wizard::Test::MaakWizard;
using Wizard::Test::NepInhoud;
using Wizard::Test::Opruiming;
using Wizard::Test::Poort;

namespace {

// The order has to match the columns of VervangTabel, with Geen in front: the table test reads
// column 0 as element 1, Lezen.
constexpr std::array<WizardBezigheid, 7> AlleSoorten {
    WizardBezigheid::Geen,    WizardBezigheid::Lezen,     WizardBezigheid::Verkennen, WizardBezigheid::Voorvertonen,
    WizardBezigheid::Plannen, WizardBezigheid::Schrijven, WizardBezigheid::Opslaan,
};

// Per running kind (rows, in the order above), whether an operation of each
// kind from Lezen to Opslaan (columns) may start: 'j' yes, 'n' refused.
struct VervangRij {
    WizardBezigheid lopend;
    // Six characters, one per column; the test indexes them directly, so a shorter string would be
    // read past its end.
    const char* nieuw;
};

// The rows follow from Rang. With Plannen (2) running, Lezen (3) may start, Verkennen and
// Voorvertonen (1) are refused, Plannen itself is equal and may start, and Schrijven and Opslaan
// (4) may too, which gives jnnjjj.
const VervangRij VervangTabel[] = {
    {WizardBezigheid::Geen, "jjjjjj"},         {WizardBezigheid::Lezen, "jnnnjj"},
    {WizardBezigheid::Verkennen, "jjjjjj"},    {WizardBezigheid::Voorvertonen, "jjjjjj"},
    {WizardBezigheid::Plannen, "jnnjjj"},      {WizardBezigheid::Schrijven, "nnnnnn"},
    {WizardBezigheid::Opslaan, "nnnnnn"},
};

} // namespace

TEST(WizardBewerkingen, StartBewerkingVervangtAlleenBijGelijkeOfHogereRang)
{
    for (const auto& rij : VervangTabel) {
        for (int kolom = 0; kolom < 6; ++kolom) {
            const auto nieuw = AlleSoorten[static_cast<std::size_t>(kolom) + 1];
            SCOPED_TRACE(testing::Message() << "lopend " << static_cast<int>(rij.lopend) << ", nieuw "
                                            << static_cast<int>(nieuw));
            // A new wizard for each cell, so no running operation or generation carries over from
            // the one before.
            auto wizard = MaakWizard();
            std::unique_ptr<WizardViewModel::Bewerking> lopend;
            if (rij.lopend != WizardBezigheid::Geen)
                lopend = wizard->StartBewerking(rij.lopend);
            // Copied before the second start, to see afterwards whether that start cancelled it.
            // The idle row has no operation and gets a default token.
            const auto oudToken = lopend ? lopend->Token() : Kern::AnnuleringsToken();

            auto gestart = wizard->StartBewerking(nieuw);

            if (rij.nieuw[kolom] == 'j') {
                // Has to stop the test on null, since the checks below go through the pointer.
                ASSERT_NE(gestart, nullptr);
                EXPECT_EQ(wizard->Bezigheid(), nieuw);
                EXPECT_TRUE(wizard->IsHuidig(gestart->Generatie()));
                EXPECT_FALSE(gestart->Token().IsAangevraagd());
                if (lopend) {
                    EXPECT_TRUE(oudToken.IsAangevraagd());
                    EXPECT_FALSE(wizard->IsHuidig(lopend->Generatie()));
                }
            } else {
                EXPECT_EQ(gestart, nullptr);
                EXPECT_EQ(wizard->Bezigheid(), rij.lopend);
                EXPECT_FALSE(oudToken.IsAangevraagd());
                // The handle is not null here: the idle row has no refused column, and the other
                // rows all started an operation.
                EXPECT_TRUE(wizard->IsHuidig(lopend->Generatie()));
            }
        }
    }
}

TEST(WizardBewerkingen, NaDisposeStartNietsMeer)
{
    // Geen is included as well. Nothing runs here, so rank would admit each kind; the refusal
    // comes from the flag that Dispose sets.
    for (const auto soort : AlleSoorten) {
        auto wizard = MaakWizard();
        wizard->Dispose();
        EXPECT_EQ(wizard->StartBewerking(soort), nullptr) << static_cast<int>(soort);
        wizard->Dispose();
        EXPECT_EQ(wizard->StartBewerking(soort), nullptr) << static_cast<int>(soort);
    }
}

TEST(WizardBewerkingen, EindeVanEenVervangenBewerkingLaatDeNieuwereStaan)
{
    auto wizard = MaakWizard();
    auto plannen = wizard->StartBewerking(WizardBezigheid::Plannen);
    auto lezen = wizard->StartBewerking(WizardBezigheid::Lezen);
    const auto voortgang = Kern::ImportVoortgang {Kern::ImportFase::Lezen, Kern::VoortgangEenheid::Bytes, 5, 10};
    wizard->ZetVoortgang(voortgang);

    // Its generation is one behind, so this end must leave the kind, the cancel source and the
    // progress of the read alone.
    plannen->Dispose();
    EXPECT_EQ(wizard->Bezigheid(), WizardBezigheid::Lezen);
    EXPECT_TRUE(wizard->kanAnnuleren());
    EXPECT_EQ(wizard->Voortgang(), voortgang);

    // Made after both starts, so it counts just the signal for the return to idle.
    QSignalSpy werk(wizard.get(), &IWizardWerk::isWerkBezigChanged);
    lezen->Dispose();
    EXPECT_EQ(wizard->Bezigheid(), WizardBezigheid::Geen);
    EXPECT_FALSE(wizard->Voortgang().has_value());
    EXPECT_FALSE(wizard->kanAnnuleren());
    EXPECT_EQ(werk.count(), 1);
    // The handle remembers that it has ended; a second signal here would mean it reached the
    // wizard again.
    lezen->Dispose();
    EXPECT_EQ(werk.count(), 1);
}

TEST(WizardBewerkingen, LichtWerkAnnulerenLaatSchrijvenEnOpslaanDoorgaan)
{
    for (const auto soort : AlleSoorten) {
        if (soort == WizardBezigheid::Geen)
            continue;
        const bool licht = soort != WizardBezigheid::Schrijven && soort != WizardBezigheid::Opslaan;
        auto wizard = MaakWizard();
        auto bewerking = wizard->StartBewerking(soort);
        wizard->AnnuleerLichtWerk();
        EXPECT_EQ(bewerking->Token().IsAangevraagd(), licht) << static_cast<int>(soort);
        // Shows that the tokens of writing and saving can be cancelled, so their pass above was a
        // choice of AnnuleerLichtWerk.
        wizard->AnnuleerWerk();
        EXPECT_TRUE(bewerking->Token().IsAangevraagd()) << static_cast<int>(soort);
    }
}

TEST(WizardBewerkingen, VoortgangVanEenVervangenBewerkingWordtNietGetoond)
{
    auto wizard = MaakWizard();
    auto oud = wizard->StartBewerking(WizardBezigheid::Plannen);
    auto oudeSink = wizard->MaakVoortgang(oud->Generatie());
    auto nieuw = wizard->StartBewerking(WizardBezigheid::Lezen);
    auto nieuweSink = wizard->MaakVoortgang(nieuw->Generatie());

    const auto laat = Kern::ImportVoortgang {Kern::ImportFase::Droogloop, Kern::VoortgangEenheid::Personen, 9, 10};
    const auto eigen = Kern::ImportVoortgang {Kern::ImportFase::Lezen, Kern::VoortgangEenheid::Bytes, 1, 4};
    std::thread([&] {
        nieuweSink->Meld(eigen);
        // The outdated report is sent last on purpose: if it were let through, it would overwrite
        // the read's 1 of 4 and the share would be 0.9 instead of 0.25.
        oudeSink->Meld(laat);
    }).join();
    // Meld only queues a call to the application, so nothing has reached the wizard until the
    // events are handled.
    QCoreApplication::processEvents();

    EXPECT_EQ(wizard->Voortgang(), eigen);
    EXPECT_DOUBLE_EQ(wizard->voortgangAandeel(), 0.25);
}

TEST(WizardBewerkingen, BezigTekstEnOnbepaaldeVoortgang)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto wizard = MaakWizard();
    const auto& t = wizard->Teksten();
    EXPECT_EQ(wizard->bezigTekst(), QString());
    EXPECT_FALSE(wizard->voortgangIsOnbepaald());

    // No progress has come in yet, so the wizard is busy without a fraction and the text carries
    // no count.
    auto schrijven = wizard->StartBewerking(WizardBezigheid::Schrijven);
    EXPECT_TRUE(wizard->voortgangIsOnbepaald());
    EXPECT_EQ(wizard->bezigTekst(), t.BezigSchrijven());

    // The phase alone switches the text to assigning; the total of 0 keeps both the fraction and
    // the count of people away.
    wizard->ZetVoortgang(Kern::ImportVoortgang {Kern::ImportFase::Toekennen, Kern::VoortgangEenheid::Personen, 0, 0});
    EXPECT_TRUE(wizard->voortgangIsOnbepaald()) << "a total of 0 is no fraction";
    EXPECT_EQ(wizard->bezigTekst(), t.BezigToekennen());

    wizard->ZetVoortgang(
        Kern::ImportVoortgang {Kern::ImportFase::Schrijven, Kern::VoortgangEenheid::Personen, 1500, 2000});
    EXPECT_FALSE(wizard->voortgangIsOnbepaald());
    EXPECT_TRUE(wizard->heeftVoortgangAandeel());
    EXPECT_EQ(wizard->bezigTekst(), t.BezigSchrijven() + QLatin1Char(' ') + t.VoortgangPersonen(1500, 2000));

    // More done than the total: 30 of 20 would be 1.5, but the share stops at 1.
    wizard->ZetVoortgang(Kern::ImportVoortgang {Kern::ImportFase::Schrijven, Kern::VoortgangEenheid::Bytes, 30, 20});
    EXPECT_DOUBLE_EQ(wizard->voortgangAandeel(), 1.0) << "clamped";
    EXPECT_EQ(wizard->bezigTekst(), t.BezigSchrijven()) << "bytes are not counted as people";
}

TEST(WizardBewerkingen, SluitWachtTekstVolgtDeBezigheid)
{
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto wizard = MaakWizard();
    const auto& t = wizard->Teksten();
    QSignalSpy tekst(wizard.get(), &WizardViewModel::sluitWachtTekstChanged);
    wizard->setSluitenTegengehouden(true);
    EXPECT_EQ(tekst.count(), 1);
    // Nothing is running, and the idle state shares the import text with writing.
    EXPECT_EQ(wizard->sluitWachtTekst(), t.SluitWachtOpImport());
    {
        // The block ends the operation through the handle's destructor, so the wizard is idle
        // again before the next one starts.
        auto plannen = wizard->StartBewerking(WizardBezigheid::Plannen);
        EXPECT_EQ(wizard->sluitWachtTekst(), t.SluitWachtOpWerk());
    }
    {
        auto opslaan = wizard->StartBewerking(WizardBezigheid::Opslaan);
        EXPECT_EQ(wizard->sluitWachtTekst(), t.SluitWachtOpRapport());
    }
    wizard->setSluitenTegengehouden(true);
    // One signal from the first hold, two from the start and end of planning and two from those of
    // saving make 5; the repeated hold adds none.
    EXPECT_EQ(tekst.count(), 5) << "an equal value raises nothing";
    wizard->setSluitenTegengehouden(false);
    EXPECT_EQ(wizard->sluitWachtTekst(), QString());
}

TEST(WizardBewerkingen, DezelfdeInhoudTweeKeerRuimtNietsOp)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto wizard = MaakWizard();
    std::shared_ptr<Kern::IBronInhoud> inhoud = std::make_shared<NepInhoud>(opruiming);
    wizard->ZetInhoud(inhoud);
    wizard->ZetInhoud(inhoud);
    // Leaves the wizard as the holder, so a wrong release by the second ZetInhoud would show in
    // the count.
    inhoud.reset();
    // Gives a clean-up wrongly put on the pool time to run before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(opruiming->aantal, 0);
    EXPECT_NE(wizard->Inhoud(), nullptr);
}

TEST(WizardBewerkingen, VorigeInhoudGaatPasNaDeLopendeTakenEnNietOpDeUiDraad)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto werkLoopt = std::make_shared<std::atomic<bool>>(true);
    auto wizard = MaakWizard();
    bool wisGeroepen = false;
    // Replaces the analysis step's callback, so the test sees that clearing the content also asks
    // for the derived state to be wiped.
    wizard->analyse()->WisAfgeleideToestand = [&] { wisGeroepen = true; };
    wizard->ZetInhoud(std::make_shared<NepInhoud>(opruiming, werkLoopt));
    auto plan = Wizard::Test::NepPlan(wizard->Inhoud(), 3);
    wizard->ZetPlan(std::move(plan));

    auto poort = std::make_shared<Poort>();
    auto taak = wizard->OpAchtergrond(
        [poort, werkLoopt] {
            // Holds the task until the gate opens. The flag is cleared only after that, so a
            // release that comes too early would still find it set.
            poort->Wacht();
            *werkLoopt = false;
            return 7;
        },
        {});

    // Takes the plan along with the content, since the dry run refers to it.
    wizard->ZetInhoud(nullptr);
    EXPECT_TRUE(wisGeroepen);
    EXPECT_EQ(wizard->Plan(), nullptr);
    QTest::qWait(50);
    EXPECT_EQ(opruiming->aantal, 0) << "a recorded task still runs";

    poort->Open();
    // The release runs on a pool thread at a moment the test cannot fix, so it polls for at most
    // five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opruiming->aantal == 1; }, 5000));
    EXPECT_FALSE(opruiming->werkLiepNog);
    EXPECT_FALSE(opruiming->opUiDraad);
    // Replacing the content does not touch the result of the task that was still running.
    EXPECT_EQ(taak.Neem(), 7);
}

TEST(WizardBewerkingen, DisposeRuimtInhoudOpNaDeTakenEnHerhaaltZichOnschadelijk)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto werkLoopt = std::make_shared<std::atomic<bool>>(true);
    auto wizard = MaakWizard();
    wizard->ZetInhoud(std::make_shared<NepInhoud>(opruiming, werkLoopt));
    auto poort = std::make_shared<Poort>();
    auto bewerking = wizard->StartBewerking(WizardBezigheid::Lezen);
    const auto token = bewerking->Token();
    wizard->OpAchtergrond(
        [poort, werkLoopt] {
            poort->Wacht();
            *werkLoopt = false;
        },
        {});

    wizard->Dispose();
    EXPECT_TRUE(token.IsAangevraagd());
    EXPECT_FALSE(wizard->IsHuidig(bewerking->Generatie()));
    // The first call already took the content out, so this one must not schedule a second release;
    // the wait below looks for a count of exactly 1.
    wizard->Dispose();
    QTest::qWait(20);
    EXPECT_EQ(opruiming->aantal, 0);

    poort->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return opruiming->aantal == 1; }, 5000));
    EXPECT_FALSE(opruiming->werkLiepNog);
    EXPECT_FALSE(opruiming->opUiDraad);
}

TEST(WizardBewerkingen, OpruimenSlikAlleenInOutToegangEnOngeldigeBewerking)
{
    auto wizard = MaakWizard();
    auto inout = wizard->OpruimenNaLopendeBewerkingen([] { throw Kern::InOutFout(QStringLiteral("vast")); });
    auto toegang
        = wizard->OpruimenNaLopendeBewerkingen([] { throw Kern::ToegangGeweigerdFout(QStringLiteral("nee")); });
    auto ongeldig
        = wizard->OpruimenNaLopendeBewerkingen([] { throw Kern::OngeldigeBewerkingFout(QStringLiteral("nu niet")); });
    auto anders = wizard->OpruimenNaLopendeBewerkingen([] { throw Kern::FormaatFout(QStringLiteral("stuk")); });
    // The clean-ups run on the pool, so each has to end before its error can be read.
    for (const auto* taak : {&inout, &toegang, &ongeldig, &anders})
        taak->Wacht();
    EXPECT_EQ(inout.Fout(), nullptr);
    EXPECT_EQ(toegang.Fout(), nullptr);
    EXPECT_EQ(ongeldig.Fout(), nullptr);
    // A format error is none of the three kinds that are swallowed and must stay readable in the
    // task.
    EXPECT_NE(anders.Fout(), nullptr);
}

TEST(WizardBewerkingen, LaatResultaatVanEenVerdwenenWizardWordtOpgeruimd)
{
    auto opruiming = std::make_shared<Opruiming>();
    auto poort = std::make_shared<Poort>();
    auto wizard = MaakWizard();
    auto taak = wizard->OpAchtergrond(
        [poort, opruiming]() -> std::unique_ptr<Kern::IBronInhoud> {
            poort->Wacht();
            return std::make_unique<NepInhoud>(opruiming);
        },
        {});
    bool toegepast = false;
    taak.Dan(wizard.get(), [&](const auto&) { toegepast = true; });
    // The wizard goes while the task is still held, so the content is made only after there is
    // nobody left to receive it.
    wizard.reset();
    poort->Open();
    taak.Wacht();
    // Lets go of the test's own hold on the task, which could otherwise keep the result alive and
    // the count at 0.
    taak = {};
    ASSERT_TRUE(QTest::qWaitFor([&] { return opruiming->aantal == 1; }, 5000));
    EXPECT_FALSE(toegepast);
    EXPECT_FALSE(opruiming->opUiDraad);
}

/*
 * Loads the wizard's view on prepared view models and checks what its items show and do, from PIN
 * boxes and radios to column cards and empty sections. A test takes a wizard from NieuweWizard, or
 * from MetVragenstellers when it needs querents, fills it, picks a page and calls Laad; after that
 * Zoek and ZoekAlle find items by name. Input goes in as keys, clicks or property writes, and
 * results are read from the items, the view model or both. After a change in the view model the
 * tests run the event loop or grab the window before they read visibility or layout.
 */
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/BoomRegel.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/TekstDatumVolgordeWeergave.h"
#include "ViewModels/Stappen/TekstKolomWeergave.h"
#include "ViewModels/Stappen/VeldSoortKeuze.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/VragenstellerRij.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "testhulp/DoelControle.h"
#include "testhulp/WeergaveVoorTests.h"

#include "basis/Fouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/SpoorOpvanger.h"
#include "texts/Taal.h"

#include <QPointer>
#include <QStringListModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Wizard;
using Wizard::Test::WizardWeergaveTest;

namespace {

// Loose charts, each a querent row.
std::shared_ptr<Kern::Test::LijstInhoud> LosseUurhoeken(qint64 aantal)
{
    // The numbers count up from 10001 and the names from "Vrager 0": three charts give 10001 to
    // 10003, a count of zero gives an empty list. The largest count used here, 100,000, ends at
    // 110000, well within qint32.
    auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
    for (qint64 i = 0; i < aantal; ++i)
        inhoud->PersonenLijst.push_back(Kern::Test::Persoon(10001 + static_cast<qint32>(i),
                                                            QStringLiteral("Vrager %1").arg(i), true, true));
    return inhoud;
}

// Adds a wizard with querents to the view fixture; tests that need none call NieuweWizard
// directly.
class WizardSjablonen : public WizardWeergaveTest {
protected:
    // Fills the wizard and sets the querent page but does not load the view, so a caller can still
    // change rows or the page before it calls Laad.
    WizardViewModel& MetVragenstellers(qint64 aantal)
    {
        auto& wizard = NieuweWizard();
        // Recalculating the plan becomes a task that is already finished. It is replaced before
        // the content goes in, so a recalculation asked for by any later step does no real work.
        wizard.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
        wizard.ZetInhoud(LosseUurhoeken(aantal));
        // Brings the rows in line with the new content before the page is chosen, so RijOp can be
        // used as soon as this method returns.
        wizard.vragensteller()->VerversVragenstellerRijenIndienNodig();
        wizard.ZetStap(WizardStap::Vragensteller);
        return wizard;
    }
};

// Five keys go in, 1 to 5. The row must hold "1234" and the box must draw four dots, so the fifth
// key is dropped and does not push out an earlier digit.
TEST_F(WizardSjablonen, APinBoxHidesTheDigitsAndRefusesAFifth)
{
    auto& wizard = NieuweWizard();
    std::vector<std::unique_ptr<QObject>> rijen;
    rijen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Klanten"), 0));
    // The list takes over the rows, leaving the local vector moved from; that is why the row is
    // fetched again through Rij(0) further down.
    wizard.pincodes()->beveiligdeMappen()->Vervang(std::move(rijen));
    wizard.ZetStap(WizardStap::Pincodes);
    ASSERT_NE(Laad(wizard), nullptr);

    const auto velden = ZoekAlle("PincodeVeld");
    ASSERT_EQ(velden.size(), 1u);
    auto* veld = velden.front();
    Klik(veld);
    // Without focus the keys would go elsewhere, and the PIN comparison would fail for a reason
    // that has nothing to do with the box.
    ASSERT_TRUE(veld->hasActiveFocus());
    for (const char toets : {'1', '2', '3', '4', '5'})
        QTest::keyClick(&m_venster, toets);

    auto* rij = qobject_cast<BeveiligdeMapRij*>(wizard.pincodes()->beveiligdeMappen()->Rij(0));
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->pincode(), QStringLiteral("1234"));
    // displayText is what the box draws, while its text property holds the real digits; U+25CF is
    // the filled circle drawn for each of them.
    EXPECT_EQ(veld->property("displayText").toString(), QString(4, QChar(0x25CF)));
}

// The first key of a PIN must not move the rows: the note on an incomplete PIN
// has its room from the start, so the next click lands where the user aimed.
// Letters never reach the row.
TEST_F(WizardSjablonen, APinBoxTakesDigitsOnlyAndItsNoteMovesNoRow)
{
    auto& wizard = NieuweWizard();
    std::vector<std::unique_ptr<QObject>> rijen;
    rijen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Klanten"), 0));
    rijen.push_back(std::make_unique<BeveiligdeMapRij>(QStringLiteral("Familie"), 1));
    wizard.pincodes()->beveiligdeMappen()->Vervang(std::move(rijen));
    wizard.ZetStap(WizardStap::Pincodes);
    ASSERT_NE(Laad(wizard), nullptr);

    const auto velden = ZoekAlle("PincodeVeld");
    ASSERT_EQ(velden.size(), 2u);
    // Scene coordinates take in the offset of every parent, so a shift anywhere above the box
    // shows up as well.
    const auto plek = [](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)); };
    const QPointF tweedeVoor = plek(velden[1]);
    const auto regels = ZoekAlle("PincodeOnvolledig");
    ASSERT_EQ(regels.size(), 2u);
    // The item for the note exists but is hidden while the PIN is empty, so its place can be
    // compared before and after typing.
    EXPECT_FALSE(regels[0]->isVisible());

    Klik(velden[0]);
    ASSERT_TRUE(velden[0]->hasActiveFocus());
    // Of these six keys only '1' and '2' are digits, which leaves "12" in the row. The position is
    // compared after each key, so a failure names the key that moved the rows.
    for (const char toets : {'a', '1', 'X', '-', '2', ' '}) {
        QTest::keyClick(&m_venster, toets);
        // Grabbing renders the window, and with it any pending layout is carried out. Without it
        // the old position could be read and a shift would go unseen.
        m_venster.grabWindow();
        EXPECT_EQ(plek(velden[1]), tweedeVoor) << "the rows moved after the key " << toets;
    }
    auto* rij = qobject_cast<BeveiligdeMapRij*>(wizard.pincodes()->beveiligdeMappen()->Rij(0));
    ASSERT_NE(rij, nullptr);
    EXPECT_EQ(rij->pincode(), QStringLiteral("12"));
    EXPECT_EQ(velden[0]->property("text").toString(), QStringLiteral("12"));
    // Two digits make a PIN that is started but not finished, which is when the note becomes
    // visible.
    EXPECT_TRUE(rij->isOnvolledig());
    EXPECT_TRUE(regels[0]->isVisible());
    EXPECT_GT(regels[0]->height(), 0);

    // The next click lands on the second row's box.
    Klik(velden[1]);
    EXPECT_TRUE(velden[1]->hasActiveFocus());
    QTest::keyClick(&m_venster, '7');
    auto* tweede = qobject_cast<BeveiligdeMapRij*>(wizard.pincodes()->beveiligdeMappen()->Rij(1));
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->pincode(), QStringLiteral("7"));
    // The 7 must reach the second row only; the first row keeps what was typed before.
    EXPECT_EQ(rij->pincode(), QStringLiteral("12"));
}

// The day-first option starts as chosen, the month-first one does not. Turning on the second must
// turn off the first, though each option is a list entry of its own.
TEST_F(WizardSjablonen, DateOrderRadiosExcludeEachOtherAcrossTheList)
{
    auto& wizard = NieuweWizard();
    auto* stap = wizard.toewijzing();
    std::vector<std::unique_ptr<QObject>> opties;
    opties.push_back(std::make_unique<TekstDatumVolgordeWeergave>(Kern::TekstDatumVolgorde::DagMaandJaar,
                                                                  QStringLiteral("DMJ"), QStringLiteral("31-12-2000"), true));
    opties.push_back(std::make_unique<TekstDatumVolgordeWeergave>(Kern::TekstDatumVolgorde::MaandDagJaar,
                                                                  QStringLiteral("MDJ"), QStringLiteral("12-31-2000"), false));
    stap->DatumOpties()->Vervang(std::move(opties));
    wizard.ZetStap(WizardStap::Toewijzing);
    ASSERT_NE(Laad(wizard), nullptr);

    // The options are hidden until a preview asks for them, so the second one
    // is turned on as the radio itself would.
    const auto radios = ZoekAlle("DatumOptie");
    ASSERT_EQ(radios.size(), 2u);
    EXPECT_TRUE(radios[0]->property("checked").toBool());
    radios[1]->setProperty("checked", true);
    EXPECT_TRUE(radios[1]->property("checked").toBool());
    EXPECT_FALSE(radios[0]->property("checked").toBool());
}

// Row 1 is set to skip first and row 0 to new afterwards. If the radios excluded each other across
// rows, the second click would clear the choice in row 1, so the order of the clicks is what makes
// this test tell.
TEST_F(WizardSjablonen, QuerentRadiosExcludeEachOtherWithinTheirRowOnly)
{
    auto& wizard = MetVragenstellers(3);
    ASSERT_NE(Laad(wizard), nullptr);

    const auto nieuwe = ZoekAlle("NieuweKeuze");
    const auto overslaan = ZoekAlle("OverslaanKeuze");
    // At least two and not exactly three, since the view makes rows as it needs them and only the
    // first two are used.
    ASSERT_GE(nieuwe.size(), 2u);
    Klik(overslaan[1]);
    Klik(nieuwe[0]);

    EXPECT_TRUE(nieuwe[0]->property("checked").toBool());
    EXPECT_FALSE(overslaan[0]->property("checked").toBool());
    EXPECT_TRUE(overslaan[1]->property("checked").toBool());
    // The clicks must also have reached the view model, not just the look of the radios.
    EXPECT_TRUE(wizard.vragensteller()->RijOp(0)->isNieuwe());
    EXPECT_TRUE(wizard.vragensteller()->RijOp(1)->isOverslaan());
}

TEST_F(WizardSjablonen, ALanguageSwitchRelabelsRowsInPlace)
{
    // The current language is shared static state, so the test sets it instead of relying on what
    // an earlier test left behind.
    Kern::Taal::ZetHuidig(Kern::Taal::Engels());
    auto& wizard = MetVragenstellers(2);
    wizard.ZetTeksten(Kern::Taal::Engels());
    ASSERT_NE(Laad(wizard), nullptr);
    const auto voor = ZoekAlle("NieuweKeuze");
    ASSERT_FALSE(voor.empty());
    // A QPointer becomes null when its item is destroyed. Rows rebuilt on a language switch
    // therefore show up as a failed check, not as a dangling pointer.
    const QPointer<QQuickItem> radio = voor.front();

    for (const auto* taal : Kern::Taal::Alle()) {
        wizard.ZetTeksten(*taal);
        QCoreApplication::processEvents();
        SCOPED_TRACE(taal->TaalCode().toStdString());
        ASSERT_FALSE(radio.isNull());
        EXPECT_EQ(radio->property("text").toString(), taal->VragenstellerNieuwe());
    }
    wizard.ZetTeksten(Kern::Taal::Engels());
}

// Two counts are guarded: the items made by the view and the row objects made by the view model.
// With 100,000 querents they must stay under 50 and 1000, so neither may grow with the list. The
// bounds are wide enough to allow for some rows kept ready outside the window.
TEST_F(WizardSjablonen, AHugeQuerentListMakesOnlyTheVisibleRows)
{
    auto& wizard = MetVragenstellers(100'000);
    ASSERT_NE(Laad(wizard), nullptr);

    const auto rijen = ZoekAlle("VragenstellerRij");
    EXPECT_GT(rijen.size(), 0u);
    EXPECT_LT(rijen.size(), 50u);
    EXPECT_LT(wizard.vragensteller()->AantalGemaakteRijen(), 1000);
}

TEST_F(WizardSjablonen, SwitchingPagesMakesNoPageAnew)
{
    auto& wizard = NieuweWizard();
    ASSERT_NE(Laad(wizard), nullptr);
    const char* namen[] = {"ProgrammaPagina", "BronPagina",          "ToewijzingPagina", "AnalysePagina",
                           "PincodesPagina",  "VragenstellerPagina", "DoelPagina",       "UitvoerenPagina"};
    // Weak pointers, so a page destroyed during the switching is noticed and never read.
    std::vector<QPointer<QQuickItem>> paginas;
    for (const char* naam : namen)
        paginas.emplace_back(Zoek(naam));

    // Goes through all eight steps, so every page in the list of names above is shown once.
    for (auto stap : {WizardStap::Bron, WizardStap::Toewijzing, WizardStap::Analyse, WizardStap::Pincodes,
                      WizardStap::Vragensteller, WizardStap::Doel, WizardStap::Uitvoeren, WizardStap::Programma}) {
        wizard.ZetStap(stap);
        QCoreApplication::processEvents();
    }
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE(namen[i]);
        // Comes before the comparison because two null pointers would be equal: a page never found
        // would otherwise pass. The comparison then catches a page made anew while the old one
        // still lives.
        ASSERT_FALSE(paginas[i].isNull());
        EXPECT_EQ(Zoek(namen[i]), paginas[i].data());
    }
}

} // namespace

namespace {

TEST_F(WizardSjablonen, TheTargetPageSaysWhyThereIsNoPlan)
{
    auto& wizard = NieuweWizard();
    // With an empty recalculation no real plan or fault arrives in between, so the page shows only
    // what the test puts in.
    wizard.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    wizard.ZetStap(WizardStap::Doel);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* tekst = Zoek("DoelPlanFout");
    ASSERT_NE(tekst, nullptr);
    EXPECT_FALSE(tekst->isVisible());

    // The fault is handed over as an exception pointer. Its own message, "schijf vol", must come
    // through in the text on the page, not just a general sentence.
    wizard.analyse()->ToonPlanFout(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("schijf vol"))));
    QCoreApplication::processEvents();
    EXPECT_TRUE(tekst->isVisible());
    EXPECT_EQ(tekst->property("text").toString(), wizard.analyse()->planSamenvatting());
    EXPECT_TRUE(tekst->property("text").toString().contains(QStringLiteral("schijf vol")));

    // A plan that arrives afterwards must clear the fault again.
    wizard.ZetPlan(Wizard::Test::NepPlan(nullptr, 3));
    QCoreApplication::processEvents();
    EXPECT_FALSE(tekst->isVisible());
}

// Typing a target path whose check fails shows the failure on the target page,
// and a new path clears it; the figures of the write stand above Import.
TEST_F(WizardSjablonen, TheTargetPageShowsItsFailureAndWhatTheWriteWillDo)
{
    auto& wizard = NieuweWizard();
    wizard.analyse()->HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    wizard.ZetPlan(Wizard::Test::NepPlan(nullptr, 3));
    wizard.ZetStap(WizardStap::Doel);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* pad = Zoek("DoelPad");
    auto* fout = Zoek("DoelFoutTekst");
    auto* overzicht = Zoek("DoelOverzicht");
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(fout, nullptr);
    ASSERT_NE(overzicht, nullptr);
    EXPECT_FALSE(fout->isVisible());
    EXPECT_FALSE(overzicht->isVisible());

    // The original check is kept, since the second half of the test needs it for a path that does
    // not throw.
    const auto controle = wizard.doel()->ControleerDoel;
    wizard.doel()->ControleerDoel = [] { throw std::runtime_error("controle stuk"); };
    {
        // The thrown message also ends up in the trace, which makes the trace the sign that the
        // delayed check has run. The catcher lives only in this block, so it covers just the
        // failing path.
        Kern::Test::SpoorOpvanger spoor;
        pad->setProperty("text", QStringLiteral("/nergens/a.db"));
        // Setting the text from code does not emit textEdited, which Qt keeps for edits by the
        // user, so the signal is raised by hand.
        QMetaObject::invokeMethod(pad, "textEdited");
        // The path is checked once typing pauses.
        EXPECT_TRUE(QTest::qWaitFor([&] { return spoor.Bevat(QStringLiteral("controle stuk")); }, 2000));
    }
    EXPECT_TRUE(fout->isVisible());
    EXPECT_EQ(fout->property("text").toString(), QStringLiteral("controle stuk"));

    // Put back before the new path is entered; otherwise the next check would throw as well and
    // the fault would return.
    wizard.doel()->ControleerDoel = controle;
    pad->setProperty("text", QStringLiteral("/nergens/b.db"));
    QMetaObject::invokeMethod(pad, "textEdited");
    QCoreApplication::processEvents();
    // The old fault must be gone at once, before the check of the new path has finished.
    EXPECT_FALSE(fout->isVisible());
    // Until the path typed is checked, the page says so in place of its findings.
    auto* controleert = Zoek("DoelControle");
    ASSERT_NE(controleert, nullptr);
    EXPECT_TRUE(controleert->isVisible());
    EXPECT_EQ(controleert->property("text").toString(), wizard.Teksten().DoelWordtGecontroleerd());
    // Waits for the delayed check to end; only then may the line that says the path is being
    // checked disappear.
    ASSERT_TRUE(Wizard::Test::WachtOpDoelControle(*wizard.doel()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(controleert->isVisible());

    // Small made-up figures: one new person, two existing ones and one chart. Until they are set
    // the summary is hidden, as checked right after loading.
    Kern::SchrijfVooruitblik vooruitblik;
    vooruitblik.NieuwePersonen = 1;
    vooruitblik.BestaandePersonen = 2;
    vooruitblik.Horoscopen = 1;
    wizard.doel()->ZetVooruitblik(vooruitblik, std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_TRUE(overzicht->isVisible());
    EXPECT_EQ(overzicht->property("text").toString(), wizard.doel()->overzichtTekst());
    EXPECT_TRUE(overzicht->property("text").toString().contains(QStringLiteral("1")));
}

// The querent page and the target page both tell how many querents are still
// to choose, and only while there are any.
struct NogTeKiezenGeval {
    const char* naam;
    WizardStap stap;
    // The name by which the item is looked up, not the text it shows.
    const char* tekst;
};

// Takes MetVragenstellers from the base and the page to check from the parameter, so one test body
// serves both pages.
class NogTeKiezenTekst : public WizardSjablonen, public ::testing::WithParamInterface<NogTeKiezenGeval> {};

TEST_P(NogTeKiezenTekst, ShowsTheQuerentsStillToChooseOnlyWhileThereAreAny)
{
    const auto& geval = GetParam();
    auto& wizard = MetVragenstellers(3);
    auto* rij = wizard.vragensteller()->RijOp(0);
    // A row set to new with an empty name is not finished, so it counts as still to choose. The
    // other two rows do not count: once this one is skipped, the number drops to 0.
    rij->setIsNieuwe(true);
    rij->setNieuweNaam(QString());
    wizard.ZetStap(geval.stap);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* tekst = Zoek(geval.tekst);
    ASSERT_NE(tekst, nullptr);

    ASSERT_GT(wizard.vragensteller()->vragenstellerNogTeKiezen(), 0);
    EXPECT_TRUE(tekst->isVisible());
    EXPECT_EQ(tekst->property("text").toString(), wizard.vragensteller()->vragenstellerNogTeKiezenTekst());

    rij->setIsOverslaan(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(wizard.vragensteller()->vragenstellerNogTeKiezen(), 0);
    EXPECT_FALSE(tekst->isVisible());

    // The name is still empty, so going back to new makes the row count again and the text must
    // return.
    rij->setIsNieuwe(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tekst->isVisible());
}

// The last argument names each case after naam, so a failure reads as "Vragensteller" or "Doel"
// and not as an index. Such names must be unique and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BeidePaginas, NogTeKiezenTekst,
                         ::testing::Values(NogTeKiezenGeval {"Vragensteller", WizardStap::Vragensteller,
                                                             "VragenstellerNogTeKiezen"},
                                           NogTeKiezenGeval {"Doel", WizardStap::Doel, "DoelNogTeKiezen"}),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace

namespace {

TEST_F(WizardSjablonen, AColumnCardStaysBetweenItsWidthsAndElidesLongSamples)
{
    auto& wizard = NieuweWizard();
    auto* stap = wizard.toewijzing();
    auto* opties = qobject_cast<VeldSoortOpties*>(stap->veldSoortOpties());
    ASSERT_NE(opties, nullptr);
    // Twenty-two characters repeated ten times give 220, far more than fits on a card. The text
    // serves as both heading and sample, so either could stretch the card.
    const QString lang = QStringLiteral("Een heel lange waarde ").repeated(10);
    std::vector<std::unique_ptr<QObject>> kolommen;
    kolommen.push_back(std::make_unique<TekstKolomWeergave>(0, QStringLiteral("A"), QStringList {QStringLiteral("x")},
                                                            opties, Kern::TekstVeldSoort::Naam, false));
    kolommen.push_back(std::make_unique<TekstKolomWeergave>(1, lang, QStringList {lang}, opties,
                                                            Kern::TekstVeldSoort::Negeren, false));
    // Its sign box has a long label.
    kolommen.push_back(std::make_unique<TekstKolomWeergave>(2, QStringLiteral("L"), QStringList {QStringLiteral("4.89")},
                                                            opties, Kern::TekstVeldSoort::Lengtegraad, false));
    stap->Kolommen()->Vervang(std::move(kolommen));
    wizard.ZetStap(WizardStap::Toewijzing);
    ASSERT_NE(Laad(wizard), nullptr);

    const auto kaarten = ZoekAlle("KolomKaart");
    ASSERT_EQ(kaarten.size(), 3u);
    // The one-letter column must not fall below 170 and the long one must not exceed 220.
    for (auto* kaart : kaarten) {
        EXPECT_GE(kaart->width(), 170);
        EXPECT_LE(kaart->width(), 220);
    }
    const auto tekens = ZoekAlle("OmkerenTeken");
    ASSERT_EQ(tekens.size(), 3u);
    // The third column is the longitude, for which the sign box is shown.
    ASSERT_TRUE(tekens[2]->isVisible());
    // Maps the right edge of the sign box into the card's own coordinates: if it lies beyond the
    // card's width, the label sticks out.
    EXPECT_LE(tekens[2]->mapToItem(kaarten[2], QPointF(tekens[2]->width(), 0)).x(), kaarten[2]->width());
    for (auto* keuze : ZoekAlle("VeldSoortKeuze"))
        EXPECT_LE(keuze->width(), 220);
    // The kind is found in options that arrive after the card.
    opties->Vervang({{Kern::TekstVeldSoort::Negeren, QStringLiteral("Negeren")},
                     {Kern::TekstVeldSoort::Naam, QStringLiteral("Naam")}});
    QCoreApplication::processEvents();
    const auto keuzes = ZoekAlle("VeldSoortKeuze");
    ASSERT_EQ(keuzes.size(), 3u);
    // The cards were made before these options came in, so the index has to be looked up again.
    // Naam is second in the new list and gives 1, Negeren is first and gives 0. The longitude of
    // the third card is not in the list, so its index is not checked.
    EXPECT_EQ(keuzes[0]->property("currentIndex").toInt(), 1);
    EXPECT_EQ(keuzes[1]->property("currentIndex").toInt(), 0);

    const auto waarden = ZoekAlle("Voorbeeldwaarde");
    ASSERT_EQ(waarden.size(), 3u);
    // The sample "x" fits and stays whole, while the 220 characters must be cut short.
    EXPECT_FALSE(waarden[0]->property("truncated").toBool());
    EXPECT_TRUE(waarden[1]->property("truncated").toBool());
}

} // namespace

namespace {

// Depth 0 must give no padding and depth 1 a padding of 20, so the depth in the row decides the
// indent and not its place in the list.
TEST_F(WizardSjablonen, ATreeLineIsIndentedByItsDepth)
{
    auto& wizard = NieuweWizard();
    std::vector<std::unique_ptr<QObject>> regels;
    regels.push_back(std::make_unique<BoomRegel>(QStringLiteral("Werk"), 0));
    regels.push_back(std::make_unique<BoomRegel>(QStringLiteral("Klanten"), 1));
    wizard.analyse()->voorbeeld()->Vervang(std::move(regels));
    wizard.ZetStap(WizardStap::Analyse);
    ASSERT_NE(Laad(wizard), nullptr);

    const auto lijnen = ZoekAlle("BoomRegel");
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(lijnen[0]->property("leftPadding").toDouble(), 0.0);
    EXPECT_EQ(lijnen[1]->property("leftPadding").toDouble(), 20.0);
}

} // namespace

namespace {

struct SectieGeval {
    const char* naam;
    WizardStap stap;
    const char* sectie;
    // Finds the list behind the section in the given wizard, so the test can fill and empty it
    // without knowing which step owns it.
    std::function<QStringListModel*(WizardViewModel&)> lijst;
};

// Derives from the plain view fixture, as these sections need no querents.
class LegeSectie : public WizardWeergaveTest, public ::testing::WithParamInterface<SectieGeval> {};

// A section of warnings or messages with nothing in it is no header that opens
// onto nothing: it is not shown, and it is as soon as an entry comes.
TEST_P(LegeSectie, EenLegeSectieWordtNietGetoond)
{
    const auto& geval = GetParam();
    auto& wizard = NieuweWizard();
    wizard.ZetStap(geval.stap);
    ASSERT_NE(Laad(wizard), nullptr);
    auto* sectie = Zoek(geval.sectie);
    ASSERT_NE(sectie, nullptr);
    EXPECT_FALSE(sectie->isVisible());

    geval.lijst(wizard)->setStringList({QStringLiteral("Een melding")});
    // Rendering carries out the pending layout, so the height read below is that of the section
    // with its entry in it.
    m_venster.grabWindow();
    EXPECT_TRUE(sectie->isVisible());
    EXPECT_GT(sectie->height(), 0);

    // Emptying the list must hide the section again, so its visibility has to follow the list and
    // not just the first entry.
    geval.lijst(wizard)->setStringList({});
    m_venster.grabWindow();
    EXPECT_FALSE(sectie->isVisible());
}

// Covers the warnings of the analysis page and the messages of the assignment page, with each case
// named after the section it tests.
INSTANTIATE_TEST_SUITE_P(
    Secties, LegeSectie,
    ::testing::Values(SectieGeval {"Waarschuwingen", WizardStap::Analyse, "WaarschuwingenSectie",
                                   [](WizardViewModel& w) { return w.analyse()->waarschuwingen(); }},
                      SectieGeval {"Meldingen", WizardStap::Toewijzing, "MeldingenSectie",
                                   [](WizardViewModel& w) {
                                       // Cast because the test calls setStringList, which belongs
                                       // to QStringListModel; qobject_cast gives null for a model
                                       // of another class.
                                       return qobject_cast<QStringListModel*>(w.toewijzing()->tekstMeldingen());
                                   }}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

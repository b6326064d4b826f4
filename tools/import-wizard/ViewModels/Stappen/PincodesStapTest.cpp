/*
 * Tests how the PIN step moves data: a plan's protected folders become editable rows, and valid
 * typed PINs go back into the plan. Most tests build a wizard over a hand-made plan with
 * WizardMet, type into rows through Rij and swap the plan with HerPlan. Order matters: the rows
 * are refreshed after a plan is set, and NeemPincodesOpInPlan runs before a PIN is read from the
 * plan. The last test uses the real planner and executor instead and checks the PIN in the written
 * database.
 */
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Stappen/BeveiligdeMapRij.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/WizardViewModel.h"
#include "testhulp/WizardVoorTests.h"

#include "database/PincodeToegangService.h"
#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "planning/GeheugenPlanOpslag.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/HoofdprogrammaSlotNamen.h"
#include "testsupport/PlannerHulp.h"
#include "testsupport/SpoorOpvanger.h"
#include "texts/Taal.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Wizard;
using namespace Qt::StringLiterals;

namespace {

struct MapVoorbeeld {
    QString naam;
    bool beveiligd;
};

std::unique_ptr<Kern::PlanDroogloop> PlanMetMappen(const Kern::IBronInhoud* inhoud,
                                                   const std::vector<MapVoorbeeld>& mappen)
{
    Kern::PlanDroogloop::Gegevens gegevens;
    // The plan gets a bare pointer and does not keep the content alive. WizardMet therefore gives
    // the content to the wizard first and passes wizard->Inhoud() here.
    gegevens.Inhoud = inhoud;
    gegevens.Opslag = std::make_unique<Kern::GeheugenPlanOpslag>();
    for (const auto& map : mappen) {
        Kern::GeplandeMap gepland;
        // The size is read before the push, so the index is the folder's position in the whole
        // plan, open folders included. For Open, B, C, A the protected B and A get 1 and 3, not 0
        // and 1.
        gepland.Index = static_cast<qint32>(gegevens.Mappen.size());
        gepland.Naam = map.naam;
        gepland.WasBeveiligd = map.beveiligd;
        gegevens.Mappen.push_back(gepland);
    }
    auto plan = std::make_unique<Kern::PlanDroogloop>(std::move(gegevens));
    Kern::PlanTelling telling;
    telling.AantalPersonen = 1;
    plan->ZetTelling(telling);
    return plan;
}

// A wizard with content whose dry run holds these folders, the step's rows
// rebuilt from it as after a re-plan.
std::unique_ptr<WizardViewModel> WizardMet(const std::vector<MapVoorbeeld>& mappen)
{
    auto wizard = Wizard::Test::MaakWizard();
    wizard->ZetInhoud(std::make_shared<Kern::Test::LijstInhoud>());
    wizard->ZetPlan(PlanMetMappen(wizard->Inhoud(), mappen));
    wizard->pincodes()->VerversBeveiligdeMappen();
    return wizard;
}

// The index counts rows, so protected folders only, not folders of the plan. The row must exist:
// callers use the result directly, and the cast gives null for an object of another type.
BeveiligdeMapRij* Rij(WizardViewModel& wizard, int index)
{
    return qobject_cast<BeveiligdeMapRij*>(wizard.pincodes()->beveiligdeMappen()->Rij(index));
}

// Swaps the plan inside the same wizard, so the refresh runs while the step still has the earlier
// rows with their typed PINs. A new wizard would have nothing to carry over.
void HerPlan(WizardViewModel& wizard, const std::vector<MapVoorbeeld>& mappen)
{
    wizard.ZetPlan(PlanMetMappen(wizard.Inhoud(), mappen));
    wizard.pincodes()->VerversBeveiligdeMappen();
}

// Gives one entry for each folder of the plan, open ones too, so positions match the plan and not
// the rows. A folder without a new PIN gives an empty optional, which differs from an empty
// string.
std::vector<std::optional<QString>> NieuwePincodes(const WizardViewModel& wizard)
{
    std::vector<std::optional<QString>> pincodes;
    for (const auto& map : wizard.Plan()->Mappen())
        pincodes.push_back(map.NieuwePincode);
    return pincodes;
}

// Usable and valid are separate answers. Usable means the step may be left with this text; valid
// means the text is a PIN that can go into the plan.
struct PincodeGeval {
    const char* naam;
    QString pincode;
    bool bruikbaar;
    bool geldig;
};

class PincodeRegel : public testing::TestWithParam<PincodeGeval> {};

} // namespace

// The row's incomplete flag has no column of its own, because it must be the exact opposite of
// usable for each input.
TEST_P(PincodeRegel, BruikbaarOnvolledigEnGeldig)
{
    BeveiligdeMapRij rij(u"Klanten"_s, 3);
    rij.setPincode(GetParam().pincode);
    EXPECT_EQ(rij.isBruikbaar(), GetParam().bruikbaar);
    EXPECT_EQ(rij.isOnvolledig(), !GetParam().bruikbaar);
    EXPECT_EQ(rij.IsGeldig(), GetParam().geldig);
}

// Only the empty text separates the two answers: it is usable, since a PIN may be left out, but
// not valid. Length alone is not enough either: a space with 123 and the full-width digits are
// both four characters long and must be refused, so only 0 to 9 count as digits.
INSTANTIATE_TEST_SUITE_P(
    Pincodes, PincodeRegel,
    testing::Values(PincodeGeval {"leeg", u""_s, true, false}, PincodeGeval {"vierNullen", u"0000"_s, true, true},
                    PincodeGeval {"vierCijfers", u"1234"_s, true, true},
                    PincodeGeval {"drieCijfers", u"123"_s, false, false},
                    PincodeGeval {"vijfCijfers", u"12345"_s, false, false},
                    PincodeGeval {"spatieVoorDrie", u" 123"_s, false, false},
                    PincodeGeval {"volbreedteCijfers", u"\uFF11\uFF12\uFF13\uFF14"_s, false, false},
                    PincodeGeval {"letter", u"12a4"_s, false, false}),
    [](const testing::TestParamInfo<PincodeGeval>& info) { return info.param.naam; });

// The first call goes from empty, which is usable, to 12, which is incomplete, so all three
// properties change at once. The second call sets the same text and must stay silent, which leaves
// each count at 1.
TEST(PincodesStap, RijMeldtAlleenEenEchteWijziging)
{
    BeveiligdeMapRij rij(u"Klanten"_s, 0);
    QSignalSpy pincode(&rij, &BeveiligdeMapRij::pincodeChanged);
    QSignalSpy bruikbaar(&rij, &BeveiligdeMapRij::isBruikbaarChanged);
    QSignalSpy onvolledig(&rij, &BeveiligdeMapRij::isOnvolledigChanged);
    rij.setPincode(u"12"_s);
    rij.setPincode(u"12"_s);
    EXPECT_EQ(pincode.count(), 1);
    EXPECT_EQ(bruikbaar.count(), 1);
    EXPECT_EQ(onvolledig.count(), 1);
}

TEST(PincodesStap, AlleenBeveiligdeMappenInPlanvolgorde)
{
    auto wizard = WizardMet({{u"Open"_s, false}, {u"B"_s, true}, {u"C"_s, false}, {u"A"_s, true}});
    // In fatal mode a breach of the item model contract aborts the test program instead of being
    // logged as a warning.
    QAbstractItemModelTester tester(wizard->pincodes()->beveiligdeMappen(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(wizard->pincodes()->beveiligdeMappen()->aantal(), 2);
    EXPECT_EQ(Rij(*wizard, 0)->naam(), u"B"_s);
    EXPECT_EQ(Rij(*wizard, 0)->mapIndex(), 1);
    EXPECT_EQ(Rij(*wizard, 1)->naam(), u"A"_s);
    EXPECT_EQ(Rij(*wizard, 1)->mapIndex(), 3);
    EXPECT_TRUE(wizard->heeftBeveiligdeMappen());
    EXPECT_EQ(wizard->ActieveStappen().at(3), WizardStap::Pincodes);
}

TEST(PincodesStap, ZonderBeveiligdeMappenWordtDeStapOvergeslagen)
{
    auto wizard = WizardMet({{u"Open"_s, false}});
    EXPECT_FALSE(wizard->heeftBeveiligdeMappen());
    wizard->ZetStap(WizardStap::Analyse);
    wizard->vooruitCommand()->voerUit();
    // qWaitFor keeps the event loop running, so the step may also change after the command has
    // returned. Going forward from the analysis has to end at the target step without stopping at
    // the PIN step.
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->Stap() == WizardStap::Doel; }, 2000));
}

TEST(PincodesStap, OnvolledigePincodeHoudtVooruitTegen)
{
    auto wizard = WizardMet({{u"A"_s, true}});
    wizard->ZetStap(WizardStap::Pincodes);
    QSignalSpy kanVooruit(wizard.get(), &WizardViewModel::kanVooruitChanged);
    Rij(*wizard, 0)->setPincode(u"12"_s);
    EXPECT_FALSE(wizard->kanVooruit());
    EXPECT_FALSE(wizard->vooruitCommand()->kanUitvoeren());
    Rij(*wizard, 0)->setPincode(u"1234"_s);
    EXPECT_TRUE(wizard->kanVooruit());
    Rij(*wizard, 0)->setPincode(u""_s);
    EXPECT_TRUE(wizard->kanVooruit());
    // One signal for each edit, also for the last one: going from 1234 to empty leaves kanVooruit
    // true, yet it is announced again.
    EXPECT_EQ(kanVooruit.count(), 3);
}

TEST(PincodesStap, GetyptePincodeBlijftBijDezelfdeNaamNaEenHerplanning)
{
    auto wizard = WizardMet({{u"Klanten"_s, true}, {u"Familie"_s, true}});
    Rij(*wizard, 0)->setPincode(u"4821"_s);
    Rij(*wizard, 1)->setPincode(u"9999"_s);
    // Klanten moves from row 0 to row 1 and a new folder takes its old place. Carrying PINs over
    // by position would give Vrienden the 4821 that was typed for Klanten.
    HerPlan(*wizard, {{u"Vrienden"_s, true}, {u"Klanten"_s, true}, {u"familie"_s, true}});
    ASSERT_EQ(wizard->pincodes()->beveiligdeMappen()->aantal(), 3);
    EXPECT_EQ(Rij(*wizard, 0)->pincode(), u""_s);
    EXPECT_EQ(Rij(*wizard, 1)->pincode(), u"4821"_s);
    // Names are compared exactly: another case is another folder.
    EXPECT_EQ(Rij(*wizard, 2)->pincode(), u""_s);
    // The handler follows the new rows, not the old ones.
    Rij(*wizard, 1)->setPincode(u"48"_s);
    EXPECT_FALSE(wizard->pincodes()->AlleMappenBruikbaar);
}

// Equal names make a lookup by name ambiguous. The test asks that the rebuild succeeds and that
// both rows end with a valid PIN, but not which of the two PINs each one gets.
TEST(PincodesStap, TweeMappenMetDezelfdeNaamLatenDeHerbouwSlagen)
{
    auto wizard = WizardMet({{u"Klanten"_s, true}, {u"Klanten"_s, true}});
    Rij(*wizard, 0)->setPincode(u"1111"_s);
    Rij(*wizard, 1)->setPincode(u"2222"_s);
    HerPlan(*wizard, {{u"Klanten"_s, true}, {u"Klanten"_s, true}});
    ASSERT_EQ(wizard->pincodes()->beveiligdeMappen()->aantal(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Rij(*wizard, i)->IsGeldig()) << i;
}

TEST(PincodesStap, AlleenGeldigePincodesGaanInHetPlan)
{
    auto wizard = WizardMet({{u"A"_s, true}, {u"B"_s, true}, {u"C"_s, true}, {u"Open"_s, false}});
    Rij(*wizard, 0)->setPincode(u"1234"_s);
    Rij(*wizard, 2)->setPincode(u"12"_s);
    EXPECT_FALSE(wizard->pincodes()->AlleMappenBruikbaar);
    wizard->pincodes()->NeemPincodesOpInPlan();
    // Row 1 was left empty and row 2 holds only two digits, so neither reaches the plan; the last
    // entry is the open folder, which has no row. Taking the PINs must filter by itself, since it
    // is called here while the step is not ready.
    EXPECT_EQ(NieuwePincodes(*wizard), (std::vector<std::optional<QString>> {u"1234"_s, {}, {}, {}}));
}

// Both calls must cope with a wizard that has no plan yet: the refresh leaves an empty list and
// taking the PINs does nothing.
TEST(PincodesStap, ZonderPlanGeenRijenEnGeenFout)
{
    auto wizard = Wizard::Test::MaakWizard();
    wizard->pincodes()->VerversBeveiligdeMappen();
    wizard->pincodes()->NeemPincodesOpInPlan();
    EXPECT_EQ(wizard->pincodes()->beveiligdeMappen()->aantal(), 0);
}

TEST(PincodesStap, WissenVergeetDeRijen)
{
    auto wizard = WizardMet({{u"A"_s, true}});
    // The spy starts after WizardMet, so the signals from building the rows are not counted and
    // the single one comes from the clearing.
    QSignalSpy heeft(wizard.get(), &WizardViewModel::heeftBeveiligdeMappenChanged);
    wizard->pincodes()->WisBeveiligdeMappen();
    EXPECT_FALSE(wizard->heeftBeveiligdeMappen());
    EXPECT_EQ(heeft.count(), 1);
}

TEST(PincodesStap, PincodeKomtNooitInHetSpoor)
{
    // Made before the wizard, so that trace lines from building, typing, taking the PIN and
    // planning again are all caught.
    Kern::Test::SpoorOpvanger spoor;
    auto wizard = WizardMet({{u"A"_s, true}});
    Rij(*wizard, 0)->setPincode(u"8642"_s);
    wizard->pincodes()->NeemPincodesOpInPlan();
    HerPlan(*wizard, {{u"A"_s, true}});
    for (const auto& regel : spoor.Regels())
        EXPECT_FALSE(regel.contains(u"8642"_s)) << regel.toStdString();
}

// The whole way: a protected source folder, the PIN typed on the step, the
// executor's write, and the main program's check of that PIN.
TEST(PincodesStap, PincodeWerktNaEenEchteImportInHetDoel)
{
    // Guards and processes of this test only: other test programs may import
    // at the same time.
    Kern::Test::EigenSlotNamen namen(QUuid::createUuid().toString(QUuid::Id128));
    // Locals are destroyed in reverse order, so each replacement goes before the object it refers
    // to. Keep namen and geen declared ahead of them.
    Kern::IEnkeleInstantieSloten::Vervanging sloten(namen);
    Kern::Test::VasteProcessen geen;
    Kern::IProcesLijst::Vervanging processen(geen);
    Kern::Test::DoelDatabaseBouwer db;
    db.Sluit();
    auto inhoud = std::make_shared<Kern::Test::LijstInhoud>();
    Kern::BronMap map = Kern::Test::Map(7, std::nullopt, u"Klanten"_s);
    map.Beveiligd = true;
    inhoud->MappenLijst.push_back(map);
    inhoud->PersonenLijst.push_back(Kern::Test::NlPersoon(1, u"Anna"_s, 7));

    auto wizard = Wizard::Test::MaakWizard();
    wizard->ZetInhoud(inhoud);
    Kern::ImportOpties opties;
    // The real planner is used here and not PlanMetMappen, so the protected flag has to travel
    // from the source folder through the dry run before the step can show a row.
    wizard->ZetPlan(Kern::Test::VastePlanner()->Droogloop(wizard->Inhoud(), {}, opties,
                                                          Kern::DatumTijd(2026, 12, 15), nullptr, {}));
    wizard->pincodes()->VerversBeveiligdeMappen();
    ASSERT_EQ(wizard->pincodes()->beveiligdeMappen()->aantal(), 1);
    Rij(*wizard, 0)->setPincode(u"4821"_s);
    // The executor receives only the plan, so a PIN still waiting in a row at this point would not
    // be written.
    wizard->pincodes()->NeemPincodesOpInPlan();

    const Kern::ImportUitvoerder uitvoerder(Kern::DatabaseSchrijver({}, db.Pad()), db.Map() + u"/backups"_s);
    const auto verslag = uitvoerder.Voer(wizard->Plan(), Kern::DatumTijd(2026, 12, 15, 10, 0, 0), {},
                                         &Kern::Taal::Huidig(), nullptr, 1000);
    ASSERT_EQ(verslag.Uitkomst, Kern::ImportUitkomst::Voltooid) << verslag.Toelichting.toStdString();

    const Kern::PincodeToegangService toegang(db.Pad());
    // The folder's number in the target is looked up by name; the source number 7 is not assumed
    // to survive the import.
    std::optional<qint32> mapId;
    for (const auto& rij : toegang.LeesMappen())
        if (rij.Naam == u"Klanten"_s)
            mapId = rij.Id;
    ASSERT_TRUE(mapId.has_value());
    EXPECT_EQ(toegang.ControleerPincode(*mapId, u"4821"_s).Status, Kern::PincodeControleStatus::Juist);
    // A PIN one digit off must fail, otherwise a check that accepts everything would pass this
    // test.
    EXPECT_EQ(toegang.ControleerPincode(*mapId, u"4822"_s).Status, Kern::PincodeControleStatus::Onjuist);
}

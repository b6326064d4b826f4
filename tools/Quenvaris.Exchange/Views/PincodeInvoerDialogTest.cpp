/*
 * Drives the dialog through its real QML window with keys and clicks, and judges it by what the
 * window shows, by the dialog's answers and by the model's count of failed attempts. Open builds
 * and shows a dialog for one folder of the scene and hangs a spy on Gesloten; the tests then type
 * and wait for the outcome. Where the moment a check ends matters, HoudControleVast must replace
 * Controleer before the first entry, and the test ends the check by hand with Zet or ZetFout.
 * Lock-outs are passed by replacing the model's clock, not by waiting them out.
 */
#include "Views/PincodeInvoerDialog.h"
#include "Views/testhulp/DialoogVoorTests.h"

#include "basis/Sqlite.h"
#include "testsupport/SpoorOpvanger.h"

#include <QFile>
#include <QFont>
#include <QSignalSpy>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::PincodeControleResultaat;
using Kern::PincodeControleStatus;

namespace {

using PincodeTaak = Wizard::Taak<PincodeControleResultaat>;

// The shared setup for these tests. The spy and the counter belong to the fixture while the dialog
// belongs to the test, so the dialog goes first and the spy can still be read after it has closed.
class PincodeDialoog : public DialoogTest {
protected:
    // The dialog for a folder of the scene, shown over the stand-in window.
    std::unique_ptr<PincodeInvoerDialog> Open(qint32 mapId)
    {
        const auto map = hoofd->ZoekBeveiligingsMap(mapId);
        EXPECT_TRUE(map.has_value());
        auto dialoog = std::make_unique<PincodeInvoerDialog>(engine, *hoofd, *map, hoofd->heeftMasterwachtwoord());
        gesloten = std::make_unique<QSignalSpy>(dialoog.get(), &PincodeInvoerDialog::Gesloten);
        dialoog->Toon(&eigenaar);
        Toon(*dialoog->Venster());
        return dialoog;
    }

    // A check that ends when the test says so.
    PincodeTaak HoudControleVast(PincodeInvoerDialog& dialoog)
    {
        // Copies of a task share one outcome: the lambda hands one to the dialog, and the test
        // settles it through the one returned.
        PincodeTaak taak;
        dialoog.Controleer = [this, taak](qint32, std::optional<QString>) {
            ++controles;
            return taak;
        };
        return taak;
    }

    bool WachtOpSluiten() { return QTest::qWaitFor([this] { return gesloten->count() > 0; }, 10000); }

    // Replaced by each Open, so the count is that of the dialog opened last.
    std::unique_ptr<QSignalSpy> gesloten;
    int controles = 0;
};

TEST_F(PincodeDialoog, LaadtZonderWaarschuwingenMetDeRijenVanHetOntwerp)
{
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    EXPECT_EQ(venster.title(), Engels().VensterTitel());
    EXPECT_EQ(venster.size(), QSize(320, 250));
    EXPECT_EQ(venster.minimumSize(), venster.maximumSize()) << "not resizable";
    EXPECT_EQ(venster.modality(), Qt::WindowModal);
    EXPECT_EQ(venster.transientParent(), &eigenaar);
    // Half of 320 by 250 is (160, 125), so the left side is the middle of the dialog; (430, 380)
    // leads to the middle of the owner in the same way.
    EXPECT_EQ(venster.position() + QPoint(160, 125), eigenaar.position() + QPoint(430, 380)) << "centred on its owner";

    EXPECT_EQ(Tekst(venster, "TitelText"), Engels().VensterTitel());
    EXPECT_EQ(Zoek(venster, "TitelText")->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_EQ(Tekst(venster, "InstructieText"), Engels().PincodeInstructie(QStringLiteral("Prive")));
    auto* box = Zoek(venster, "PincodeBox");
    EXPECT_EQ(box->property("maximumLength").toInt(), 4);
    EXPECT_EQ(box->property("passwordCharacter").toString(), QString(QChar(0x25CF)));
    EXPECT_TRUE(box->hasActiveFocus()) << "the box has the keyboard as soon as it is shown";
    // Both lines are hidden because their texts are still empty; the dialog keeps no separate
    // flags for that.
    EXPECT_FALSE(Zichtbaar(venster, "FoutText"));
    EXPECT_FALSE(Zichtbaar(venster, "VergrendeldText"));
    EXPECT_TRUE(Zichtbaar(venster, "VergetenKnop")) << "the scene has a master password";
    EXPECT_EQ(Tekst(venster, "VergetenKnop"), Engels().PincodeVergetenLink());
    EXPECT_EQ(Tekst(venster, "AnnuleerKnop"), Engels().Annuleren());
    EXPECT_EQ(Tekst(venster, "OkKnop"), Engels().Ok());
    const auto* ok = Zoek(venster, "OkKnop");
    const auto* annuleer = Zoek(venster, "AnnuleerKnop");
    EXPECT_LT(annuleer->mapToScene({}).x(), ok->mapToScene({}).x()) << "Cancel, then OK";
    // Rows keep the height of their content: hidden lines leave no gap.
    const auto* link = Zoek(venster, "VergetenKnop");
    // The link must start 4 pixels below the bottom of the box, give or take half a pixel; a
    // hidden line that kept its height would push it further down.
    EXPECT_NEAR(link->mapToScene({}).y(), box->mapToScene({0, box->height()}).y() + 4, 0.5);
}

TEST_F(PincodeDialoog, DeJuistePincodeOntgrendeltEnSluit)
{
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("1234"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_TRUE(dialoog->Ontgrendeld());
    EXPECT_FALSE(dialoog->VergetenGekozen());
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk()) << "the model unlocked it before the dialog heard";
    EXPECT_FALSE(venster.isVisible());
    // The box can still be read, as the hidden window lives as long as the dialog object;
    // wisInvoer emptied it before Gesloten was raised.
    EXPECT_EQ(Tekst(venster, "PincodeBox"), QString()) << "the PIN goes with the dialog";
}

// A first wrong entry brings no lock-out, so it takes the branch that shows the field error and
// gives the input back.
TEST_F(PincodeDialoog, EenVerkeerdePincodeToontDeVeldfoutEnMaaktHetVakLeeg)
{
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("0000"));
    Klik(venster, "OkKnop");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "FoutText"); }, 10000));
    EXPECT_EQ(Tekst(venster, "FoutText"), Engels().PincodeVeldFout());
    EXPECT_EQ(Tekst(venster, "PincodeBox"), QString());
    EXPECT_TRUE(Ingeschakeld(venster, "PincodeBox"));
    EXPECT_TRUE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_TRUE(HeeftFocus(venster, "PincodeBox"));
    EXPECT_FALSE(Zichtbaar(venster, "VergrendeldText"));
    EXPECT_EQ(gesloten->count(), 0);
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
}

TEST_F(PincodeDialoog, EenVijfdeTekenWordtGeweigerd)
{
    const auto dialoog = Open(v.Beveiligd);
    Typ(*dialoog->Venster(), QStringLiteral("12345"));
    EXPECT_EQ(Tekst(*dialoog->Venster(), "PincodeBox"), QStringLiteral("1234"));
}

TEST_F(PincodeDialoog, EenLegeInvoerWordtGecontroleerdAlsElkeAndere)
{
    const auto dialoog = Open(v.Beveiligd);
    // Key_Enter is the keypad's key, where the other tests press Key_Return; with nothing typed
    // the dialog hands an empty string to the check.
    Toets(*dialoog->Venster(), Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(*dialoog->Venster(), "FoutText"); }, 10000));
    EXPECT_EQ(hoofd->ZoekBeveiligingsMap(v.Beveiligd)->PincodeMislukt, 1) << "a failed attempt like any other";
}

// The lock-out is stored in UTC and shown in the user's own time.
TEST_F(PincodeDialoog, DeFoutDieDeVergrendelingStartToontDeLokaleTijdEnHoudtDeInvoerUit)
{
    // Fixes local time at one hour ahead of UTC for this test, so the expected time does not
    // depend on the machine.
    const MiddenEuropeseTijd cet;
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("0000"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "FoutText"); }, 10000));
    Typ(venster, QStringLiteral("9999"));
    Toets(venster, Qt::Key_Return);
    // The error line is already visible from the first attempt and says nothing about the second,
    // so the wait is for OK: it goes off when the check starts and comes back when the entry is
    // judged wrong.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ingeschakeld(venster, "OkKnop"); }, 10000));
    Typ(venster, QStringLiteral("8888"));
    Toets(venster, Qt::Key_Return);

    // The third failure locks for 30 seconds from 12:00:00 UTC.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "VergrendeldText"); }, 10000));
    // The lock-out ends at 12:00:30 UTC, which is 13:00:30 in the local time set above.
    EXPECT_EQ(Tekst(venster, "VergrendeldText"),
              Engels().PincodeVergrendeldTekst(QDateTime(QDate(2026, 3, 1), QTime(13, 0, 30))));
    EXPECT_TRUE(Zichtbaar(venster, "FoutText")) << "the earlier error line stays";
    EXPECT_FALSE(Ingeschakeld(venster, "PincodeBox"));
    EXPECT_FALSE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_FALSE(dialoog->controleLoopt());
    Toets(venster, Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(hoofd->ZoekBeveiligingsMap(v.Beveiligd)->PincodeMislukt, 3) << "Enter checks nothing more";
    EXPECT_EQ(gesloten->count(), 0) << "it stays open until the user closes it";
}

// Each case gives the button to click and whether VergetenGekozen must then be true.
class PincodeDialoogAlVergrendeld : public PincodeDialoog,
                                    public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(PincodeDialoogAlVergrendeld, ToontDeVergrendelingEnLaatAlleenVergetenEnAnnulerenToe)
{
    const auto& [knop, vergeten] = GetParam();
    const MiddenEuropeseTijd cet;
    const auto dialoog = Open(v.Vergrendeld);
    auto& venster = *dialoog->Venster();
    ASSERT_TRUE(dialoog->IsAlVergrendeld());
    EXPECT_TRUE(Zichtbaar(venster, "VergrendeldText"));
    EXPECT_EQ(Tekst(venster, "VergrendeldText"),
              Engels().PincodeVergrendeldTekst(QDateTime(QDate(2026, 3, 1), QTime(13, 0, 30))));
    EXPECT_FALSE(Ingeschakeld(venster, "PincodeBox"));
    EXPECT_FALSE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_FALSE(HeeftFocus(venster, "PincodeBox"));
    EXPECT_FALSE(HeeftFocus(venster, "OkKnop"));
    // bevestig ignores Enter while the input is off, so the count stays at the 3 the folder came
    // with.
    Toets(venster, Qt::Key_Return);
    EXPECT_EQ(hoofd->ZoekBeveiligingsMap(v.Vergrendeld)->PincodeMislukt, 3) << "nothing is checked";

    Klik(venster, knop);
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_EQ(dialoog->VergetenGekozen(), vergeten);
    EXPECT_FALSE(dialoog->Ontgrendeld());
}

INSTANTIATE_TEST_SUITE_P(Knoppen, PincodeDialoogAlVergrendeld,
                         ::testing::Values(std::make_tuple("VergetenKnop", true),
                                           std::make_tuple("AnnuleerKnop", false)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)); });

// One way to reach a lock-out. The function takes the base fixture because the derived one is
// declared further down and uses this struct as its parameter.
struct VergrendelingGeval {
    const char* naam;
    // Opens the dialog and brings it to the lock-out view; gives the folder's PIN.
    std::function<QString(PincodeDialoog&, std::unique_ptr<PincodeInvoerDialog>&)> vergrendel;
};

// Open is protected in the fixture, and the lambdas of the cases stand outside the class; the
// public members give them access to it and to the scene.
class PincodeDialoogNaVergrendeling : public PincodeDialoog, public ::testing::WithParamInterface<VergrendelingGeval> {
public:
    std::unique_ptr<PincodeInvoerDialog> OpenVoorGeval(qint32 mapId) { return Open(mapId); }
    const Kern::Test::DoelDatabaseBouwer::Voorbeelden& Scene() const { return v; }
};

// Once the lock-out time has passed on the model's clock, the open dialog
// takes input again, and the right PIN unlocks.
TEST_P(PincodeDialoogNaVergrendeling, NeemtWeerInvoerAanZodraDeTijdVoorbijIs)
{
    std::unique_ptr<PincodeInvoerDialog> dialoog;
    const auto pincode = GetParam().vergrendel(*this, dialoog);
    ASSERT_NE(dialoog, nullptr);
    auto& venster = *dialoog->Venster();
    ASSERT_TRUE(Zichtbaar(venster, "VergrendeldText"));
    ASSERT_FALSE(Ingeschakeld(venster, "PincodeBox"));
    // Longer than the longest poll of 1000 ms, so at least one poll has found the clock still
    // before the end and left the input off.
    QTest::qWait(1200);
    EXPECT_FALSE(Ingeschakeld(venster, "PincodeBox")) << "still locked while the clock stands before its end";

    // One second past the end of 12:00:30. Nothing tells the dialog: its next poll reads the new
    // clock, at most about a second later.
    hoofd->Klok = [] { return Kern::Moment::VanUtc(Kern::DatumTijd(2026, 3, 1, 12, 0, 31)); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ingeschakeld(venster, "PincodeBox"); }, 5000));
    EXPECT_TRUE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_FALSE(Zichtbaar(venster, "VergrendeldText"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return HeeftFocus(venster, "PincodeBox"); }, 5000));

    Typ(venster, pincode);
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_TRUE(dialoog->Ontgrendeld());
}

// The two cases start the polling from its two starting places, the constructor and
// VerwerkUitslag.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, PincodeDialoogNaVergrendeling,
    ::testing::Values(
        VergrendelingGeval {"AlVergrendeldBijOpenen",
                            [](PincodeDialoog& t, std::unique_ptr<PincodeInvoerDialog>& dialoog) {
                                // Holds because the test that calls this passes itself, and it is
                                // of the derived class.
                                auto& test = static_cast<PincodeDialoogNaVergrendeling&>(t);
                                dialoog = test.OpenVoorGeval(test.Scene().Vergrendeld);
                                return QStringLiteral("1111");
                            }},
        VergrendelingGeval {"VergrendeldDoorDeDerdeFout",
                            [](PincodeDialoog& t, std::unique_ptr<PincodeInvoerDialog>& dialoog) {
                                auto& test = static_cast<PincodeDialoogNaVergrendeling&>(t);
                                dialoog = test.OpenVoorGeval(test.Scene().Beveiligd);
                                auto& venster = *dialoog->Venster();
                                // Three wrong entries in a row. Each wait lets the previous check
                                // end, as the box must be emptied first: it takes four characters,
                                // so new ones would be refused.
                                for (const auto* fout : {"0000", "9999", "8888"}) {
                                    EXPECT_TRUE(QTest::qWaitFor([&] { return Ingeschakeld(venster, "OkKnop"); },
                                                                10000));
                                    Typ(venster, QString::fromLatin1(fout));
                                    Toets(venster, Qt::Key_Return);
                                }
                                EXPECT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "VergrendeldText"); },
                                                            10000));
                                return QStringLiteral("1234");
                            }}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(PincodeDialoog, EenVergrendelingDieVoorbijIsOpentGewoon)
{
    // Set before Open, because the constructor decides from this clock whether the folder is
    // locked: 12:00:31 lies after the stored end of 12:00:30.
    hoofd->Klok = [] { return Kern::Moment::VanUtc(Kern::DatumTijd(2026, 3, 1, 12, 0, 31)); };
    const auto dialoog = Open(v.Vergrendeld);
    EXPECT_FALSE(dialoog->IsAlVergrendeld());
    EXPECT_TRUE(Ingeschakeld(*dialoog->Venster(), "PincodeBox"));
    EXPECT_FALSE(Zichtbaar(*dialoog->Venster(), "VergrendeldText"));
}

// Builds its own database instead of using the fixture, whose scene has a master password.
TEST(PincodeDialoogZonderMaster, ToontGeenVergetenLink)
{
    // Installed first, so it also catches warnings from opening the model and loading the window.
    Wizard::Test::WaarschuwingenOpvanger opvanger;
    Kern::Test::DoelDatabaseBouwer bouwer;
    const qint32 map = bouwer.VoegMapToe(QStringLiteral("Prive"));
    // The hash is made from the folder's id and the PIN, so the folder has to be added first.
    bouwer.ZetPincode(map, Kern::Test::DoelDatabaseBouwer::PincodeHashHuidig(map, QStringLiteral("1234")));
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"));
    bouwer.Sluit();
    const auto hoofd = MaakHoofd(bouwer.Pad());
    ASSERT_FALSE(hoofd->heeftMasterwachtwoord());
    QQmlEngine engine;
    PincodeInvoerDialog dialoog(engine, *hoofd, *hoofd->ZoekBeveiligingsMap(map), hoofd->heeftMasterwachtwoord());
    dialoog.Toon(nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialoog.Venster()));
    auto* link = Zoek(*dialoog.Venster(), "VergetenKnop");
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->isVisible());
    EXPECT_TRUE(opvanger.Waarschuwingen().isEmpty()) << opvanger.Waarschuwingen().join(u'\n').toStdString();
}

struct AfloopGeval {
    const char* naam;
    PincodeControleStatus status;
    bool ontgrendeld;
};

// Googletest uses this to print the case in its messages; without it the struct would appear as
// raw bytes.
inline void PrintTo(const AfloopGeval& geval, std::ostream* os) { *os << geval.naam; }

class PincodeDialoogEscapeTijdensControle : public PincodeDialoog,
                                           public ::testing::WithParamInterface<AfloopGeval> {};

// A check cannot be called back: Escape waits for it, and a check that
// succeeded meanwhile still counts.
TEST_P(PincodeDialoogEscapeTijdensControle, SluitPasAlsDeControleKlaarIs)
{
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    const auto taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("1234"));
    Toets(venster, Qt::Key_Return);
    // The key press runs bevestig and VerifieerAsync in the same call, so this is true without
    // waiting.
    ASSERT_TRUE(dialoog->controleLoopt());
    EXPECT_FALSE(Ingeschakeld(venster, "PincodeBox"));
    EXPECT_FALSE(Ingeschakeld(venster, "OkKnop"));

    // Escape records the wish to cancel and leaves the window open; the click on the disabled OK
    // must not start a second check.
    Toets(venster, Qt::Key_Escape);
    Klik(venster, "OkKnop");
    QTest::qWait(20);
    EXPECT_TRUE(venster.isVisible()) << "the check still runs";
    EXPECT_EQ(controles, 1) << "no second check while one runs";

    // Both outcomes close the window, for different reasons: Juist because it unlocks, Onjuist
    // because the cancel was recorded. Without that record Onjuist would show an error and stay
    // open.
    taak.Zet({GetParam().status, std::nullopt});
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_EQ(dialoog->Ontgrendeld(), GetParam().ontgrendeld);
    EXPECT_FALSE(dialoog->VergetenGekozen());
}

INSTANTIATE_TEST_SUITE_P(Uitslagen, PincodeDialoogEscapeTijdensControle,
                         ::testing::Values(AfloopGeval {"Juist", PincodeControleStatus::Juist, true},
                                           AfloopGeval {"Onjuist", PincodeControleStatus::Onjuist, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

// The window's own close button is Cancel too.
TEST_F(PincodeDialoog, DeSluitknopVanHetVensterWachtOokOpDeControle)
{
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    const auto taak = HoudControleVast(*dialoog);
    Toets(venster, Qt::Key_Return);
    venster.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(venster.isVisible());
    taak.Zet({PincodeControleStatus::Onjuist, std::nullopt});
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_FALSE(dialoog->Ontgrendeld());

    // Open hangs a new spy on the second dialog, so the count of 1 below is its own, not that of
    // the first.
    const auto tweede = Open(v.Beveiligd);
    tweede->Venster()->close();
    EXPECT_EQ(gesloten->count(), 1) << "without a check it closes at once";
}

// Unlike Cancel, the forgot link does not wait for the check.
TEST_F(PincodeDialoog, DeVergetenLinkSluitOokTijdensEenControle)
{
    const auto dialoog = Open(v.Beveiligd);
    const auto taak = HoudControleVast(*dialoog);
    Toets(*dialoog->Venster(), Qt::Key_Return);
    ASSERT_TRUE(dialoog->controleLoopt());
    Klik(*dialoog->Venster(), "VergetenKnop");
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_TRUE(dialoog->VergetenGekozen());
    // The late outcome is Juist on purpose: VerwerkUitslag must throw it away because the window
    // is closed, or Ontgrendeld would become true.
    taak.Zet({PincodeControleStatus::Juist, std::nullopt});
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialoog->Ontgrendeld()) << "the closed dialog heard nothing more";
}

TEST_F(PincodeDialoog, EscapeZonderControleSluitMeteen)
{
    const auto dialoog = Open(v.Beveiligd);
    Typ(*dialoog->Venster(), QStringLiteral("12"));
    Toets(*dialoog->Venster(), Qt::Key_Escape);
    // No wait is needed: without a check, annuleer closes the window and raises Gesloten within
    // the key press.
    ASSERT_EQ(gesloten->count(), 1);
    EXPECT_FALSE(dialoog->Ontgrendeld());
    EXPECT_FALSE(dialoog->VergetenGekozen());
    EXPECT_EQ(Tekst(*dialoog->Venster(), "PincodeBox"), QString());
    EXPECT_EQ(hoofd->ZoekBeveiligingsMap(v.Beveiligd)->PincodeMislukt, 0) << "nothing was checked";
}

// Tab goes through the controls in reading order; Enter presses the button
// that has the keyboard, and OK, the default, from anywhere else.
TEST_F(PincodeDialoog, TabVolgtDeLeesvolgordeEnEnterDruktDeKnopMetDeFocus)
{
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    QStringList volgorde;
    // Each round notes the item with the focus and then tabs on, so after the fourth Tab the focus
    // is back at the start.
    for (int i = 0; i < 4; ++i) {
        volgorde.append(venster.activeFocusItem()->objectName());
        Toets(venster, Qt::Key_Tab);
    }
    EXPECT_EQ(volgorde, (QStringList {QStringLiteral("PincodeBox"), QStringLiteral("VergetenKnop"),
                                      QStringLiteral("AnnuleerKnop"), QStringLiteral("OkKnop")}));
    EXPECT_EQ(venster.activeFocusItem()->objectName(), QStringLiteral("PincodeBox")) << "and round again";

    // Two Tabs from the box: past the forgot link, onto Cancel. Had Enter pressed OK, a check
    // would have started and Gesloten would not have come at once.
    Toets(venster, Qt::Key_Tab);
    Toets(venster, Qt::Key_Tab);
    Toets(venster, Qt::Key_Return);
    ASSERT_EQ(gesloten->count(), 1);
    EXPECT_FALSE(dialoog->VergetenGekozen()) << "Enter on Cancel cancels";
}

TEST_F(PincodeDialoog, SpatieDruktDeKnopMetDeFocus)
{
    const auto dialoog = Open(v.Beveiligd);
    Toets(*dialoog->Venster(), Qt::Key_Tab);
    Toets(*dialoog->Venster(), Qt::Key_Space);
    ASSERT_EQ(gesloten->count(), 1);
    EXPECT_TRUE(dialoog->VergetenGekozen());
}

// A failure and the error line it must give. The function makes the exception when the test runs,
// not when the cases are listed.
struct MislukkingGeval {
    const char* naam;
    std::function<std::exception_ptr()> fout;
    QString tekst;
};

inline void PrintTo(const MislukkingGeval& geval, std::ostream* os) { *os << geval.naam; }

// A message as long as a deep path makes it.
QString LangBericht()
{
    return QStringLiteral("Database openen mislukt (/home/gebruiker/Documenten/Astrologie/Quenvaris/Gegevens/"
                          "Archief van de praktijk/2026/maart/kopie van de kopie van de reservekopie/"
                          "astrologie.db): unable to open database file");
}

class PincodeDialoogMislukteControle : public PincodeDialoog,
                                       public ::testing::WithParamInterface<MislukkingGeval> {};

// The check itself can fail (the database is in use or cannot be read): the
// entry was not judged, so it stays, and the user can try again.
TEST_P(PincodeDialoogMislukteControle, SchakeltDeInvoerWeerInMetDeJuisteTekst)
{
    // Listens from before the dialog exists until the end of the test, so the trace of the failure
    // cannot be missed.
    Kern::Test::SpoorOpvanger spoor;
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    const auto taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("1234"));
    Toets(venster, Qt::Key_Return);
    // Neem throws this inside VerwerkUitslag, whose catch picks the text and gives the input back
    // without wisInvoer.
    taak.ZetFout(GetParam().fout());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));

    EXPECT_TRUE(Zichtbaar(venster, "FoutText"));
    EXPECT_EQ(Tekst(venster, "FoutText"), GetParam().tekst);
    EXPECT_TRUE(Ingeschakeld(venster, "PincodeBox"));
    EXPECT_TRUE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_TRUE(HeeftFocus(venster, "PincodeBox"));
    EXPECT_EQ(Tekst(venster, "PincodeBox"), QStringLiteral("1234"));
    EXPECT_FALSE(Zichtbaar(venster, "VergrendeldText"));
    EXPECT_EQ(gesloten->count(), 0);
    EXPECT_FALSE(dialoog->Ontgrendeld());
    EXPECT_TRUE(spoor.Bevat(QStringLiteral("[Toegang] "))) << "the failure is traced";
    EXPECT_TRUE(BinnenHetVenster(venster, "OkKnop")) << "a long reason leaves the buttons in view";
}

// SQLite's codes 5 and 6 mean busy and locked and give the text for a database in use. Codes 11
// and 14, and the input or output failure that does not come from SQLite, give the text for an
// unreadable database with the failure's own message in it.
INSTANTIATE_TEST_SUITE_P(
    Fouten, PincodeDialoogMislukteControle,
    ::testing::Values(
        MislukkingGeval {"Bezet",
                         [] { return std::make_exception_ptr(Kern::SqliteFout(5, 5, QStringLiteral("database is locked"))); },
                         Engels().DatabaseBezet()},
        MislukkingGeval {"InGebruik",
                         [] { return std::make_exception_ptr(Kern::SqliteFout(6, 6, QStringLiteral("table is locked"))); },
                         Engels().DatabaseBezet()},
        MislukkingGeval {"Beschadigd",
                         [] {
                             return std::make_exception_ptr(
                                 Kern::SqliteFout(11, 11, QStringLiteral("database disk image is malformed")));
                         },
                         Engels().OnleesbareDatabase(QStringLiteral("database disk image is malformed"))},
        MislukkingGeval {"LangBericht",
                         [] {
                             return std::make_exception_ptr(Kern::SqliteFout(14, 14, LangBericht()));
                         },
                         Engels().OnleesbareDatabase(LangBericht())},
        MislukkingGeval {"InOut",
                         [] { return std::make_exception_ptr(Kern::InOutFout(QStringLiteral("The disk is gone."))); },
                         Engels().OnleesbareDatabase(QStringLiteral("The disk is gone."))}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST_F(PincodeDialoog, EenVerdwenenDatabaseOntgrendeltNietsEnLaatDeInvoerBruikbaar)
{
    // The model already holds the folders, so the dialog still opens; the failure comes when the
    // check goes to the file.
    ASSERT_TRUE(QFile::remove(bouwer.Pad()));
    Kern::Test::SpoorOpvanger spoor;
    const auto dialoog = Open(v.Beveiligd);
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("7391"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "FoutText"); }, 10000));
    // The failure's own message, whatever it says, names the file.
    const QStringList omlijsting = Engels().OnleesbareDatabase(QStringLiteral("\u0001")).split(QChar(1));
    const QString tekst = Tekst(venster, "FoutText");
    // Splitting at the placeholder character leaves the fixed words before and after the message.
    // The line must begin with the first part and end with the second, whatever the failure says
    // in between.
    EXPECT_TRUE(tekst.startsWith(omlijsting[0]) && tekst.endsWith(omlijsting[1])) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(bouwer.Pad())) << tekst.toStdString();
    EXPECT_TRUE(Ingeschakeld(venster, "PincodeBox"));
    EXPECT_FALSE(dialoog->Ontgrendeld());
    EXPECT_FALSE(hoofd->OntgrendeldeMappen().contains(v.Beveiligd));
    for (const auto& regel : spoor.Regels())
        EXPECT_FALSE(regel.contains(QStringLiteral("7391"))) << "a PIN is never traced";
}

} // namespace

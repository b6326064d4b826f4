/*
 * Tests the master password dialog through its real window: keys and clicks go in, and texts,
 * focus, the Gesloten signal and the model's folders are read back. Some tests let the model check
 * the password against the test database; others put a held task in Controleer, so that they
 * choose when a check ends and with what outcome. Outcomes may arrive later through the event
 * loop, so the tests wait on a condition with a limit of ten seconds, while closing by Escape or
 * Cancel is expected at once.
 */
#include "Views/MasterWachtwoordDialog.h"
#include "Views/testhulp/DialoogVoorTests.h"

#include "basis/Sqlite.h"
#include "testsupport/SpoorOpvanger.h"

#include <QFont>
#include <QSignalSpy>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::MasterControleResultaat;
using Kern::MasterControleStatus;

namespace {

using MasterTaak = Wizard::Taak<MasterControleResultaat>;

// Adds to the general dialog fixture a way to open this dialog, a spy on its closing and a check
// that can be held. The spy and the counter belong to the fixture, so they start afresh in each
// test.
class MasterDialoog : public DialoogTest {
protected:
    std::unique_ptr<MasterWachtwoordDialog> Open(qint32 mapId, const QString& naam)
    {
        // The spy is attached before the window is shown, so no Gesloten can be missed. Opening a
        // second dialog in one test would replace the spy of the first.
        auto dialoog = std::make_unique<MasterWachtwoordDialog>(engine, *hoofd, mapId, naam);
        gesloten = std::make_unique<QSignalSpy>(dialoog.get(), &MasterWachtwoordDialog::Gesloten);
        dialoog->Toon(&eigenaar);
        Toon(*dialoog->Venster());
        return dialoog;
    }

    // A check that ends when the test says so.
    MasterTaak HoudControleVast(MasterWachtwoordDialog& dialoog)
    {
        // Copies of a task share one outcome: Zet or ZetFout on the returned copy also ends the
        // one the dialog waits for. A task ends once, so a second check in the same test needs a
        // new call.
        MasterTaak taak;
        dialoog.Controleer = [this, taak](qint32, std::optional<QString>) {
            ++controles;
            return taak;
        };
        return taak;
    }

    // Gives false when the ten seconds run out, and returns at once if the dialog has already
    // closed.
    bool WachtOpSluiten() { return QTest::qWaitFor([this] { return gesloten->count() > 0; }, 10000); }

    std::unique_ptr<QSignalSpy> gesloten;
    // Counts only calls of a held check; the model's own check does not touch it.
    int controles = 0;
};

TEST_F(MasterDialoog, LaadtZonderWaarschuwingenMetDeRijenVanHetOntwerp)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    EXPECT_EQ(venster.title(), Engels().VensterTitel());
    EXPECT_EQ(venster.size(), QSize(340, 220));
    EXPECT_EQ(venster.minimumSize(), venster.maximumSize()) << "not resizable";
    EXPECT_EQ(venster.modality(), Qt::WindowModal);
    EXPECT_EQ(venster.transientParent(), &eigenaar);
    // Half of 340 by 220 is (170, 110), so the left side is the dialog's middle; (430, 380) is the
    // middle of an owner of 860 by 760.
    EXPECT_EQ(venster.position() + QPoint(170, 110), eigenaar.position() + QPoint(430, 380)) << "centred on its owner";

    EXPECT_EQ(Tekst(venster, "TitelText"), Engels().VensterTitel());
    EXPECT_EQ(Zoek(venster, "TitelText")->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_EQ(Tekst(venster, "InstructieText"), Engels().MasterInstructie(QStringLiteral("Prive")));
    auto* box = Zoek(venster, "MasterBox");
    EXPECT_EQ(box->property("passwordCharacter").toString(), QString(QChar(0x25CF)));
    EXPECT_TRUE(box->hasActiveFocus()) << "the box has the keyboard as soon as it is shown";
    EXPECT_FALSE(Zichtbaar(venster, "FoutText"));
    EXPECT_EQ(Tekst(venster, "AnnuleerKnop"), Engels().Annuleren());
    EXPECT_EQ(Tekst(venster, "OkKnop"), Engels().Ok());
}

TEST_F(MasterDialoog, EenLangWachtwoordPastInHetVak)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    // This is exactly 40 characters, so a shorter limit on the box would cut it and fail the
    // comparison.
    const QString lang = QStringLiteral("een-heel-lang-wachtwoord-van-veertig-tek");
    Typ(*dialoog->Venster(), lang);
    EXPECT_EQ(Tekst(*dialoog->Venster(), "MasterBox"), lang) << "no length limit";
}

TEST_F(MasterDialoog, HetJuisteWachtwoordOntgrendeltAlleenDieMapEnSluit)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("geheim"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(WachtOpSluiten());
    EXPECT_TRUE(dialoog->Ontgrendeld());
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    EXPECT_FALSE(Map(*hoofd, v.Oud)->isToegankelijk());
    // The dialog object outlives its closed window's visibility, so the box can still be read
    // here.
    EXPECT_EQ(Tekst(venster, "MasterBox"), QString()) << "the password goes with the dialog";
}

TEST_F(MasterDialoog, EenVerkeerdWachtwoordMaaktHetVakLeegEnGeeftOkTerug)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("fout"));
    Klik(venster, "OkKnop");
    // The error text is set before the box is emptied, but both happen in one call of
    // VerwerkUitslag. Once this wait sees the text, the box is already empty and focused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Zichtbaar(venster, "FoutText"); }, 10000));
    EXPECT_EQ(Tekst(venster, "FoutText"), Engels().MasterVeldFout());
    EXPECT_EQ(Tekst(venster, "MasterBox"), QString());
    EXPECT_TRUE(HeeftFocus(venster, "MasterBox"));
    EXPECT_TRUE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_EQ(gesloten->count(), 0);
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
}

// The third wrong password locks for 30 seconds; the database answers
// "locked" until then, and the box keeps what was typed for a later try.
TEST_F(MasterDialoog, EenVergrendelingHoudtHetVakEnToontDeLokaleTijd)
{
    const MiddenEuropeseTijd cet;
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    // Each round must wait for the check to end, as bevestig ignores Enter while one runs. The
    // wait cannot pass too early: Enter sets controleLoopt before Toets returns. Both wrong tries
    // empty the box, so the next text starts clean.
    for (int poging = 0; poging < 2; ++poging) {
        Typ(venster, QStringLiteral("fout"));
        Toets(venster, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));
    }
    Typ(venster, QStringLiteral("nogmaals"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));
    // On 1 March Central European time is one hour ahead of UTC, so 13:00:30 on the user's clock
    // is 12:00:30 UTC. A text that showed the UTC time would fail here.
    const QString vergrendeld = Engels().MasterVergrendeldTekst(QDateTime(QDate(2026, 3, 1), QTime(13, 0, 30)));
    EXPECT_EQ(Tekst(venster, "FoutText"), vergrendeld);
    EXPECT_EQ(Tekst(venster, "MasterBox"), QStringLiteral("nogmaals"));
    EXPECT_TRUE(Ingeschakeld(venster, "OkKnop")) << "it may be tried again";

    // The right password meanwhile is still refused.
    Zoek(venster, "MasterBox")->setProperty("text", QStringLiteral("geheim"));
    // The text was set rather than typed because the box still held "nogmaals", and typing would
    // have added to it.
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));
    EXPECT_EQ(Tekst(venster, "FoutText"), vergrendeld);
    EXPECT_EQ(Tekst(venster, "MasterBox"), QStringLiteral("geheim"));
    EXPECT_FALSE(dialoog->Ontgrendeld());
    EXPECT_EQ(gesloten->count(), 0);
}

TEST_F(MasterDialoog, OkEnEnterDoenNietsZolangEenControleLoopt)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    const auto taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("geheim"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(dialoog->controleLoopt());
    EXPECT_FALSE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_TRUE(Ingeschakeld(venster, "MasterBox")) << "only OK waits";
    // The box is still enabled, so this Enter does reach bevestig, which drops it because
    // m_controleLoopt is set; the click meets a disabled button. The count therefore stays at 1.
    Toets(venster, Qt::Key_Return);
    Klik(venster, "OkKnop");
    EXPECT_EQ(controles, 1);

    taak.Zet({MasterControleStatus::Onjuist, std::nullopt});
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ingeschakeld(venster, "OkKnop"); }, 10000));
}

// Escape and Cancel never wait: the check goes on in the model, which still
// unlocks the folder, but the closed dialog reports no unlock.
class MasterDialoogSluitTijdensControle : public MasterDialoog, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(MasterDialoogSluitTijdensControle, SluitMeteenEnMeldtGeenOntgrendeling)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    const auto taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("geheim"));
    Toets(venster, Qt::Key_Return);
    ASSERT_TRUE(dialoog->controleLoopt());
    // Key_Cancel is only a marker for the second case: that key is never sent, the button is
    // clicked instead.
    if (GetParam() == Qt::Key_Escape)
        Toets(venster, Qt::Key_Escape);
    else
        Klik(venster, "AnnuleerKnop");
    // No wait here: annuleer closes the window within the call, even though the check has not
    // ended.
    ASSERT_EQ(gesloten->count(), 1);
    EXPECT_EQ(Tekst(venster, "MasterBox"), QString());

    // A success that comes too late. Nothing visible will change, so there is no condition to wait
    // for; processing the pending events gives VerwerkUitslag its chance to run and to drop the
    // outcome.
    taak.Zet({MasterControleStatus::Juist, std::nullopt});
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialoog->Ontgrendeld());
}

INSTANTIATE_TEST_SUITE_P(Toetsen, MasterDialoogSluitTijdensControle, ::testing::Values(Qt::Key_Escape, Qt::Key_Cancel),
                         [](const auto& info) {
                             // Gives the two cases readable names in the test output, in place of
                             // an index.
                             return std::string(info.param == Qt::Key_Escape ? "Escape" : "Annuleren");
                         });

TEST_F(MasterDialoog, EenControleDieDeGeslotenDialoogOverleeftOntgrendeltTochInHetModel)
{
    // The check waits for this lock, and ends after the dialog has closed.
    bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    Typ(venster, QStringLiteral("geheim"));
    Toets(venster, Qt::Key_Return);
    Toets(venster, Qt::Key_Escape);
    ASSERT_EQ(gesloten->count(), 1);
    // The lock is still held, so the check cannot have finished: the dialog is gone while the
    // model remains busy.
    EXPECT_TRUE(hoofd->isWerkBezig()) << "the main window waits for it before it closes";
    bouwer.VoerUit(QStringLiteral("COMMIT"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hoofd->isWerkBezig(); }, 10000));
    EXPECT_TRUE(Map(*hoofd, v.Beveiligd)->isToegankelijk());
    EXPECT_FALSE(dialoog->Ontgrendeld());
    bouwer.Sluit();
}

// A lock-out without a time: the earlier "wrong password" no longer holds.
TEST_F(MasterDialoog, EenVergrendelingZonderTijdWistDeOudeFoutTekst)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    auto taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("fout"));
    Toets(venster, Qt::Key_Return);
    taak.Zet({MasterControleStatus::Onjuist, std::nullopt});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));
    ASSERT_EQ(Tekst(venster, "FoutText"), Engels().MasterVeldFout());

    // The first task has already ended, so the second check gets its own. Controleer is read at
    // each bevestig, so the replacement counts from the next Enter.
    taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("nogmaals"));
    Toets(venster, Qt::Key_Return);
    taak.Zet({MasterControleStatus::Vergrendeld, std::nullopt});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));
    EXPECT_NE(Tekst(venster, "FoutText"), Engels().MasterVeldFout());
    // Passes when the error line is hidden or when it is empty; only a visible text fails.
    EXPECT_FALSE(Zichtbaar(venster, "FoutText") && !Tekst(venster, "FoutText").isEmpty());
    EXPECT_FALSE(dialoog->Ontgrendeld());
}

TEST_F(MasterDialoog, EenMislukteControleHoudtHetVakEnZegtWaarom)
{
    // Created before the dialog, so that it also catches what is traced while the dialog opens and
    // the password is typed.
    Kern::Test::SpoorOpvanger spoor;
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    const auto taak = HoudControleVast(*dialoog);
    Typ(venster, QStringLiteral("geheim"));
    Toets(venster, Qt::Key_Return);
    // Code 5 is SQLITE_BUSY, for which the user must see the "database busy" text and not the raw
    // message given here.
    taak.ZetFout(std::make_exception_ptr(Kern::SqliteFout(5, 5, QStringLiteral("database is locked"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialoog->controleLoopt(); }, 10000));
    EXPECT_EQ(Tekst(venster, "FoutText"), Engels().DatabaseBezet());
    EXPECT_EQ(Tekst(venster, "MasterBox"), QStringLiteral("geheim"));
    EXPECT_TRUE(Ingeschakeld(venster, "OkKnop"));
    EXPECT_TRUE(HeeftFocus(venster, "MasterBox"));
    EXPECT_FALSE(dialoog->Ontgrendeld());
    EXPECT_TRUE(BinnenHetVenster(venster, "OkKnop")) << "a long reason leaves the buttons in view";
    for (const auto& regel : spoor.Regels())
        EXPECT_FALSE(regel.contains(QStringLiteral("geheim"))) << "a password is never traced";
}

TEST_F(MasterDialoog, TabVolgtDeLeesvolgorde)
{
    const auto dialoog = Open(v.Beveiligd, QStringLiteral("Prive"));
    auto& venster = *dialoog->Venster();
    QStringList volgorde;
    for (int i = 0; i < 3; ++i) {
        // The name is noted before Tab is pressed, so the first entry is the item focused at
        // opening, and where the third Tab leads is not checked.
        volgorde.append(venster.activeFocusItem()->objectName());
        Toets(venster, Qt::Key_Tab);
    }
    EXPECT_EQ(volgorde, (QStringList {QStringLiteral("MasterBox"), QStringLiteral("AnnuleerKnop"),
                                      QStringLiteral("OkKnop")}));
}

} // namespace

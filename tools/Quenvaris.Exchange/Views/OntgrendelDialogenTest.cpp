/*
 * Drives the dialogs from the real factory in shown windows and checks the tasks they return. A
 * test opens a dialog through the interface, finds its window by object name among the
 * application's top-level windows, sends it keys or a click, and then reads the task. Beside the
 * answers, the tests look at the owner and modality of the window, its deletion after closing, the
 * colours it takes, and a call made after the QML engine was destroyed.
 */
#include "Views/OntgrendelDialogen.h"
#include "Views/testhulp/DialoogVoorTests.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;

namespace {

// The dialogs as the main window's unlock loop gets them: each one shown
// modal over the window, and its task ended with what the user did once it
// has closed.
class OntgrendelDialogen : public DialoogTest {
protected:
    void SetUp() override
    {
        // The base goes first, since the factory takes references to the fixture's engine and
        // owner window.
        DialoogTest::SetUp();
        dialogen = MaakOntgrendelDialogen(engine, eigenaar);
    }

    // The one shown window of that name.
    static QQuickWindow* Getoond(const char* naam)
    {
        // Stays null when no visible window has the name, and also when the one found is no
        // QQuickWindow; callers assert on that.
        QQuickWindow* gevonden = nullptr;
        for (auto* venster : QGuiApplication::topLevelWindows())
            if (venster->isVisible() && venster->objectName() == QLatin1String(naam)) {
                EXPECT_EQ(gevonden, nullptr) << "one at a time";
                gevonden = qobject_cast<QQuickWindow*>(venster);
            }
        EXPECT_NE(gevonden, nullptr) << naam;
        return gevonden;
    }

    std::unique_ptr<IOntgrendelDialogen> dialogen;
};

TEST_F(OntgrendelDialogen, DePincodeDialoogEindigtMetZijnUitslagEnGaatDaarna)
{
    auto taak = dialogen->ToonPincodeDialoog(*hoofd, *hoofd->ZoekBeveiligingsMap(v.Beveiligd), true);
    // A QPointer, because the test looks at it again after the window has been destroyed.
    QPointer<QQuickWindow> venster = Getoond("PincodeInvoerDialog");
    ASSERT_NE(venster, nullptr);
    Toon(*venster);
    EXPECT_EQ(venster->transientParent(), &eigenaar);
    EXPECT_EQ(venster->modality(), Qt::WindowModal);
    EXPECT_FALSE(taak.IsKlaar());

    Typ(*venster, QStringLiteral("1234"));
    Toets(*venster, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000));
    const auto uitslag = taak.Neem();
    EXPECT_TRUE(uitslag.ontgrendeld);
    EXPECT_FALSE(uitslag.vergetenGekozen);
    // The slot only posted the deletion with deleteLater; this carries it out now, without a
    // return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(venster.isNull()) << "a closed dialog goes";
}

TEST_F(OntgrendelDialogen, DeVergetenLinkKomtInDeUitslag)
{
    auto taak = dialogen->ToonPincodeDialoog(*hoofd, *hoofd->ZoekBeveiligingsMap(v.Beveiligd), true);
    auto* venster = Getoond("PincodeInvoerDialog");
    ASSERT_NE(venster, nullptr);
    Toon(*venster);
    Klik(*venster, "VergetenKnop");
    // No wait is needed here: the link closes the dialog within the click, and the slot ends the
    // task in the same call.
    ASSERT_TRUE(taak.IsKlaar());
    const auto uitslag = taak.Neem();
    EXPECT_FALSE(uitslag.ontgrendeld);
    EXPECT_TRUE(uitslag.vergetenGekozen);
}

TEST_F(OntgrendelDialogen, DeMasterDialoogEindigtMetZijnUitslag)
{
    auto taak = dialogen->ToonMasterDialoog(*hoofd, v.Beveiligd, QStringLiteral("Prive"));
    auto* venster = Getoond("MasterWachtwoordDialog");
    ASSERT_NE(venster, nullptr);
    Toon(*venster);
    EXPECT_EQ(venster->transientParent(), &eigenaar);
    EXPECT_EQ(Tekst(*venster, "InstructieText"), Engels().MasterInstructie(QStringLiteral("Prive")));
    Typ(*venster, QStringLiteral("geheim"));
    Toets(*venster, Qt::Key_Enter);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taak.IsKlaar(); }, 10000));
    EXPECT_TRUE(taak.Neem());

    // Escape closes without a check, so the task has ended at once with false, where the password
    // above had to be waited for.
    auto tweede = dialogen->ToonMasterDialoog(*hoofd, v.Oud, QStringLiteral("Archief"));
    venster = Getoond("MasterWachtwoordDialog");
    ASSERT_NE(venster, nullptr);
    Toon(*venster);
    Toets(*venster, Qt::Key_Escape);
    ASSERT_TRUE(tweede.IsKlaar());
    EXPECT_FALSE(tweede.Neem());
}

// The system may switch between light and dark while the program runs; a
// dialog opened after the switch is dark.
TEST_F(OntgrendelDialogen, EenDialoogVolgtHetPaletVanNu)
{
    const QPalette licht = QGuiApplication::palette();
    QPalette donker = licht;
    // This colour's lightness is (0x2F + 0x2B) / 2 = 45 and white's is 255, on either side of the
    // 128 used below.
    donker.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2F));
    donker.setColor(QPalette::WindowText, Qt::white);
    QGuiApplication::setPalette(donker);
    auto taak = dialogen->ToonMasterDialoog(*hoofd, v.Beveiligd, QStringLiteral("Prive"));
    auto* venster = Getoond("MasterWachtwoordDialog");
    ASSERT_NE(venster, nullptr);
    const auto* palet = venster->property("palette").value<QObject*>();
    ASSERT_NE(palet, nullptr);
    // The dialog takes the theme's dark set, as the main window does.
    EXPECT_LT(palet->property("window").value<QColor>().lightness(), 128);
    EXPECT_GT(palet->property("windowText").value<QColor>().lightness(), 128);
    // The palette belongs to the whole application, so the light one goes back for the tests that
    // follow.
    QGuiApplication::setPalette(licht);
    venster->close();
    EXPECT_TRUE(taak.IsKlaar());
}

TEST_F(OntgrendelDialogen, ZonderQmlMotorMisluktDeTaakInPlaatsVanHetProgramma)
{
    auto motor = std::make_unique<QQmlEngine>();
    const auto zonder = MaakOntgrendelDialogen(*motor, eigenaar);
    // The engine goes after the factory took it, so the stored QPointer is null. VereisEngine then
    // throws before a dialog is made, and the returned task has already ended; the exception comes
    // out only at Neem.
    motor.reset();
    auto taak = zonder->ToonPincodeDialoog(*hoofd, *hoofd->ZoekBeveiligingsMap(v.Beveiligd), true);
    ASSERT_TRUE(taak.IsKlaar());
    EXPECT_THROW(taak.Neem(), Kern::Fout);
}

} // namespace

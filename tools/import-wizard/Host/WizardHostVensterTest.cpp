#include "Host/WizardHostVenster.h"

#include "testhulp/NepWizardWerk.h"
#include "testhulp/ProgrammaSessieVoorTests.h"

#include "testsupport/ArgumentFouten.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using namespace Wizard;
using Kern::Test::FaaltOpArgument;
using Wizard::Test::NepWizardWerk;

namespace {

class WizardHostVensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_venster = std::make_unique<WizardHostVenster>(&m_werk, m_sessie.get());
        m_venster->resize(200, 100);
        m_venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_venster.get()));
    }

    bool SluitEnWacht() { return QTest::qWaitFor([&] { return !m_venster->isVisible(); }, 2000); }

    std::unique_ptr<ProgrammaSessie> m_sessie = ProgrammaSessieVoorTests::Maak();
    NepWizardWerk m_werk;
    std::unique_ptr<WizardHostVenster> m_venster;
};

TEST(WizardHostVenster, WeigertEenVensterZonderSessieOfWerk)
{
    NepWizardWerk werk;
    const auto sessie = ProgrammaSessieVoorTests::Maak();
    EXPECT_THAT([&] { WizardHostVenster venster(&werk, nullptr); }, FaaltOpArgument<Kern::ArgumentNullFout>("sessie"));
    EXPECT_THAT([&] { WizardHostVenster venster(nullptr, sessie.get()); },
                FaaltOpArgument<Kern::ArgumentNullFout>("werk"));
}

TEST_F(WizardHostVensterTest, SluitMeteenZonderWerkEnRuimtHetViewModelNaDeBewakerOp)
{
    bool bewakerWasGesloten = false;
    m_werk.bijDispose = [&] { bewakerWasGesloten = m_venster->Bewaker().IsGesloten(); };

    EXPECT_TRUE(m_venster->close());

    EXPECT_FALSE(m_venster->isVisible());
    EXPECT_EQ(m_werk.Log(), QStringList{QStringLiteral("dispose")});
    EXPECT_TRUE(bewakerWasGesloten);
}

TEST_F(WizardHostVensterTest, HoudtHetSluitenTegenTotHetWerkKlaarIsEnSluitDanZelf)
{
    m_werk.ZetBezig(true);

    m_venster->close();
    QTest::qWait(50);
    EXPECT_TRUE(m_venster->isVisible());
    EXPECT_EQ(m_werk.Log(), (QStringList{QStringLiteral("tegengehouden"), QStringLiteral("licht")}));

    // Other notifications of the view model never close the window.
    m_werk.setObjectName(QStringLiteral("ander"));
    QTest::qWait(50);
    EXPECT_TRUE(m_venster->isVisible());

    m_werk.ZetBezig(false);
    // The close follows from the event loop, not inside the notification.
    EXPECT_TRUE(m_venster->isVisible());
    EXPECT_TRUE(SluitEnWacht());
    EXPECT_EQ(m_werk.Log(), (QStringList{QStringLiteral("tegengehouden"), QStringLiteral("licht"),
                                         QStringLiteral("vrij"), QStringLiteral("dispose")}));
}

TEST_F(WizardHostVensterTest, HetEindeVanDeSessieAnnuleertOokHetSchrijven)
{
    m_werk.ZetBezig(true);

    m_venster->SluitVoorAfsluiten();

    EXPECT_TRUE(m_venster->isVisible());
    EXPECT_EQ(m_werk.Log(), (QStringList{QStringLiteral("tegengehouden"), QStringLiteral("licht"),
                                         QStringLiteral("alles")}));
    // A later ordinary close is ordinary again.
    m_venster->close();
    EXPECT_EQ(m_werk.Log().count(QStringLiteral("alles")), 1);

    m_werk.ZetBezig(false);
    EXPECT_TRUE(SluitEnWacht());
}

TEST_F(WizardHostVensterTest, DeToepassingStoptPasNaHetWerkEnAnnuleertDanAlles)
{
    // Quitting asks every window to close first, so busy work holds the quit
    // back like any close; when the work has ended the window closes, the
    // loop ends, and whatever still runs is cancelled in full.
    m_werk.ZetBezig(true);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QTimer::singleShot(100, &m_werk, [this] { m_werk.ZetBezig(false); });

    // A fuse, should some other window keep the loop running; it goes with
    // the test's view model.
    QTimer::singleShot(5000, &m_werk, [] { QCoreApplication::exit(1); });

    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(m_venster->isVisible());
    EXPECT_EQ(m_werk.Log(), (QStringList{QStringLiteral("tegengehouden"), QStringLiteral("licht"),
                                         QStringLiteral("vrij"), QStringLiteral("dispose"), QStringLiteral("alles")}));
}

} // namespace

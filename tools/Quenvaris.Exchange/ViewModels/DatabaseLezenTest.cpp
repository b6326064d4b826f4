// The database is read on a worker: the UI thread goes on answering while a
// large database is read at start, on Reload and after an import, and the
// outcome of a read that a newer one replaced never shows.

#include "ViewModels/testhulp/HoofdVoorTests.h"

#include "database/DoelVerbinding.h"
#include "model/SelectiePlan.h"
#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/StilstandPeiler.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <cstdio>
#include <functional>

using namespace Quenvaris::Exchange;
using namespace Quenvaris::Exchange::Test;
using Kern::Test::DoelDatabaseBouwer;
using namespace std::chrono_literals;

namespace {

// Persons enough that reading them holds a thread for several hundred
// milliseconds (0.3-0.4 s on the UI thread before the read moved).
constexpr int VeelPersonen = 20000;
constexpr int VeelMappen = 20;
// The longest the UI thread may stand still meanwhile; the goal is 100 ms, the
// rest is room for a loaded test machine.
constexpr auto Grens = 200ms;

void VulMetVeelPersonen(DoelDatabaseBouwer& bouwer)
{
    bouwer.VoerUit(QStringLiteral("BEGIN"));
    std::vector<qint32> mappen;
    for (int m = 0; m < VeelMappen; ++m)
        mappen.push_back(bouwer.VoegMapToe(QStringLiteral("Map %1").arg(m)));
    for (int i = 0; i < VeelPersonen; ++i)
        bouwer.VoegPersoonMetRadixToe(QStringLiteral("Voornaam%1").arg(i), QStringLiteral("Achternaam%1").arg(i % 97),
                                      i % 10 == 0 ? std::nullopt : std::optional<qint32>(mappen[i % VeelMappen]));
    bouwer.VoerUit(QStringLiteral("COMMIT"));
    bouwer.Sluit();
}

struct LeesGeval {
    const char* naam;
    // Starts the read of the database as the user's action does; gives the view model.
    std::function<void(std::unique_ptr<HoofdViewModel>& hoofd, const QString& pad)> start;
};

class DatabaseLezen : public ::testing::TestWithParam<LeesGeval> {
protected:
    static void SetUpTestSuite()
    {
        s_bouwer = new DoelDatabaseBouwer();
        VulMetVeelPersonen(*s_bouwer);
    }
    static void TearDownTestSuite()
    {
        delete s_bouwer;
        s_bouwer = nullptr;
    }
    static DoelDatabaseBouwer* s_bouwer;
};

DoelDatabaseBouwer* DatabaseLezen::s_bouwer = nullptr;

TEST_P(DatabaseLezen, DeDraadVanHetVensterBlijftAntwoorden)
{
    std::unique_ptr<HoofdViewModel> hoofd;
    if (QByteArray(GetParam().naam) != "Start")
        hoofd = MaakHoofd(s_bouwer->Pad());
    Kern::Test::StilstandPeiler peiler;
    QElapsedTimer klok;
    klok.start();
    peiler.Begin();
    GetParam().start(hoofd, s_bouwer->Pad());
    EXPECT_TRUE(hoofd->isDatabaseLezen()) << "the read runs on its worker";
    WachtOpLezen(*hoofd);
    peiler.Stop();
    const auto duur = klok.elapsed();

    ASSERT_EQ(hoofd->DatabaseToestandSoort(), HoofdViewModel::DatabaseSoort::Geladen) << hoofd->databaseToestand().toStdString();
    EXPECT_EQ(hoofd->ExportBron()->AantalPersonen(), VeelPersonen);
    ASSERT_NE(hoofd->Selectie(), nullptr);
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), VeelPersonen);
    EXPECT_EQ(hoofd->selectieMappen()->aantal(), VeelMappen);
    std::printf("    read %lld ms, longest stall %lld ms\n", static_cast<long long>(duur),
                static_cast<long long>(peiler.Langste().count()));
    EXPECT_LT(peiler.Langste(), Grens) << "the read took " << duur << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Acties, DatabaseLezen,
    ::testing::Values(LeesGeval {"Start",
                                 [](std::unique_ptr<HoofdViewModel>& hoofd, const QString& pad) {
                                     hoofd = MaakHoofdTijdensLezen(pad);
                                 }},
                      LeesGeval {"Herladen",
                                 [](std::unique_ptr<HoofdViewModel>& hoofd, const QString&) {
                                     hoofd->herlaadBronCommand()->voerUit();
                                 }},
                      LeesGeval {"NaImport", [](std::unique_ptr<HoofdViewModel>& hoofd,
                                                const QString&) { hoofd->HerleesNaImport(); }}),
    [](const ::testing::TestParamInfo<LeesGeval>& info) { return std::string(info.param.naam); });

// A read whose worker has ended but whose outcome has not reached the UI
// thread yet when a newer read starts: its outcome is dropped, and who waits
// for it learns that none comes.
TEST(DatabaseLezenLaat, DeUitkomstVanEenOudereLezingWordtNietGetoond)
{
    DoelDatabaseBouwer klein;
    const auto werk = klein.VoegMapToe(QStringLiteral("Werk"));
    klein.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"), werk);
    klein.Sluit();
    DoelDatabaseBouwer groot;
    for (int i = 0; i < 3; ++i)
        groot.VoegMapToe(QStringLiteral("Oud %1").arg(i));
    for (int i = 0; i < 7; ++i)
        groot.VoegPersoonMetRadixToe(QStringLiteral("Oud%1").arg(i), QStringLiteral("Ander"));
    groot.Sluit();

    const auto hoofd = MaakHoofd(klein.Pad());
    ASSERT_EQ(hoofd->ExportBron()->AantalPersonen(), 1);
    QStringList getoond;
    QObject::connect(hoofd.get(), &HoofdViewModel::databaseToestandChanged, hoofd.get(), [&] {
        if (hoofd->ExportBron())
            getoond << QString::number(hoofd->ExportBron()->AantalPersonen());
    });

    hoofd->setDatabasePad(groot.Pad());
    const auto oud = hoofd->HerlaadDatabase();
    // The old read's worker ends; its outcome waits in the event queue.
    QThreadPool::globalInstance()->waitForDone();
    hoofd->setDatabasePad(klein.Pad());
    hoofd->HerlaadDatabase();
    EXPECT_TRUE(oud.IsKlaar()) << "who waits for the old read is not left waiting";
    WachtOpLezen(*hoofd);

    EXPECT_FALSE(getoond.contains(QStringLiteral("7"))) << getoond.join(u',').toStdString();
    ASSERT_NE(hoofd->ExportBron(), nullptr);
    EXPECT_EQ(hoofd->ExportBron()->AantalPersonen(), 1);
    EXPECT_EQ(hoofd->selectieMappen()->aantal(), 1);
    EXPECT_EQ(Map(*hoofd, werk)->naam(), QStringLiteral("Werk"));
}

// Closing while the database is read: the read is dropped with the view model,
// and its working file goes on the worker's side.
TEST(DatabaseLezenLaat, EenLezingDieNogLooptGaatMetHetViewModelMee)
{
    DoelDatabaseBouwer bouwer;
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"));
    bouwer.Sluit();
    auto hoofd = MaakHoofdTijdensLezen(bouwer.Pad());
    const auto lezing = hoofd->HerlaadDatabase();
    hoofd->Dispose();
    EXPECT_TRUE(lezing.IsKlaar());
    EXPECT_FALSE(hoofd->isDatabaseLezen());
    hoofd.reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// Another program takes the database between the read and its display: the
// folders' protection was read with the rest on the worker, so showing the
// read does not wait for the other program, and the tree is open as read.
TEST(DatabaseLezenBezet, HetTonenWachtNietOpEenBezetteDatabase)
{
    const Kern::DoelVerbinding::WachttijdVervanging wachttijd(1000);
    DoelDatabaseBouwer bouwer;
    const auto voorbeelden = bouwer.VulMetVoorbeelden();
    bouwer.Sluit();
    const auto hoofd = MaakHoofd(bouwer.Pad());
    ASSERT_EQ(hoofd->DatabaseToestandSoort(), HoofdViewModel::DatabaseSoort::Geladen);
    const auto verwacht = hoofd->Selectie()->AantalPersonen();

    hoofd->herlaadBronCommand()->voerUit();
    // The worker has read; its outcome waits in the event queue.
    QThreadPool::globalInstance()->waitForDone();
    bouwer.VoerUit(QStringLiteral("BEGIN EXCLUSIVE"));
    Kern::Test::StilstandPeiler peiler;
    peiler.Begin();
    WachtOpLezen(*hoofd);
    peiler.Stop();
    bouwer.VoerUit(QStringLiteral("COMMIT"));

    EXPECT_LT(peiler.Langste(), Grens);
    EXPECT_FALSE(hoofd->ToegangscontroleMislukt());
    EXPECT_EQ(hoofd->DatabaseToestandSoort(), HoofdViewModel::DatabaseSoort::Geladen);
    ASSERT_NE(hoofd->Selectie(), nullptr);
    EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), verwacht);
    (void)voorbeelden;
}

// The first plan is made on the worker for the choice the read started with;
// a choice changed while it reads is the one the shown plan follows.
TEST(DatabaseLezenKeuze, EenKeuzeTijdensHetLezenGeldtVoorHetPlan)
{
    DoelDatabaseBouwer bouwer;
    const auto werk = bouwer.VoegMapToe(QStringLiteral("Werk"));
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Anna"), QStringLiteral("Jansen"), werk);
    bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bert"), QStringLiteral("Jansen"));
    bouwer.Sluit();
    for (const bool alles : {false, true}) {
        SCOPED_TRACE(alles ? "everything" : "a selection");
        const auto hoofd = MaakHoofd(bouwer.Pad());
        hoofd->setAllesExporteren(!alles);
        hoofd->herlaadBronCommand()->voerUit();
        QThreadPool::globalInstance()->waitForDone();
        // Before the worker's outcome is shown.
        hoofd->setAllesExporteren(alles);
        WachtOpLezen(*hoofd);
        ASSERT_NE(hoofd->Selectie(), nullptr);
        EXPECT_EQ(hoofd->Selectie()->AantalPersonen(), alles ? 2 : 0);
    }
}

} // namespace

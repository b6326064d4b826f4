/*
 * Exercises the in-memory selection host through Voer, which runs a lambda on the host's SQLite
 * connection under one lock and hands its value back. The tests go from nested work and the open
 * transaction to failing work, disposal and shared hosts. Each test builds its own host, and with
 * it an empty private database.
 */
#include "model/GeheugenSelectieHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace Kern;

namespace {

TEST(GeheugenSelectieHost, GeeftDeWaardeVanHetWerkEnLaatHetZichzelfWeerBinnen)
{
    GeheugenSelectieHost host;
    // The outer call still holds the lock when the inner one asks for it, so this needs a
    // recursive lock; the inner sum 4 + 5 = 9 travels out through both calls.
    const qint64 uit = host.Voer([&](SqliteVerbinding& verbinding) {
        verbinding.VoerUit("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (4), (5);");
        // Work that calls back into the same host on the same thread.
        return host.Voer([](SqliteVerbinding& binnen) { return binnen.GeheelVan("SELECT SUM(x) FROM t").value(); });
    });
    EXPECT_EQ(uit, 9);
}

TEST(GeheugenSelectieHost, WerktBinnenEenOpenTransactieZonderJournaal)
{
    GeheugenSelectieHost host;
    host.Voer([](SqliteVerbinding& verbinding) {
        // A transaction is open already, so another cannot start.
        EXPECT_THROW(verbinding.VoerUit("BEGIN;"), SqliteFout);
        auto modus = verbinding.Bereid("PRAGMA journal_mode");
        ASSERT_TRUE(modus.Stap());
        EXPECT_EQ(modus.Tekst(0), QStringLiteral("off"));
        modus.Reset();
    });
}

TEST(GeheugenSelectieHost, GeeftHetSlotOokNaEenFoutVrij)
{
    GeheugenSelectieHost host;
    EXPECT_THROW(host.Voer([](SqliteVerbinding&) -> int { throw std::runtime_error("mislukt"); }), std::runtime_error);

    // A second thread is needed: the lock is recursive, so the throwing thread could enter again
    // even if it still held it.
    auto andereDraad = std::async(std::launch::async, [&] { return host.Voer([](SqliteVerbinding&) { return 1; }); });
    ASSERT_EQ(andereDraad.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(andereDraad.get(), 1);
}

TEST(GeheugenSelectieHost, NaDisposeWeigertHijWerk)
{
    GeheugenSelectieHost host;
    host.Dispose();
    EXPECT_THROW(host.Voer([](SqliteVerbinding&) { return 1; }), ObjectVerwijderdFout);
    EXPECT_NO_THROW(host.Dispose());
}

TEST(GeheugenSelectieHost, GedeeldeHostWerktOpDezelfdeVerbindingEnOverleeftHem)
{
    auto host = std::make_unique<GeheugenSelectieHost>();
    const std::shared_ptr<ISelectieHost> gedeeld = host->Gedeeld();
    host->Voer([](SqliteVerbinding& verbinding) {
        verbinding.VoerUit("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (7)");
    });
    const auto lees = [](SqliteVerbinding& verbinding) { return verbinding.GeheelVan("SELECT x FROM t").value_or(-1); };
    EXPECT_EQ(gedeeld->Voer(lees), 7);
    // Work on the host may call the shared host on the same thread.
    EXPECT_EQ(host->Voer([&](SqliteVerbinding&) { return gedeeld->Voer([](SqliteVerbinding&) { return 1; }); }), 1);

    // Destroying the host closes the connection, while the shared host keeps the common state
    // alive and finds it marked as disposed.
    host.reset();
    EXPECT_THROW(gedeeld->ControleerOpen(), ObjectVerwijderdFout);
    EXPECT_THROW(gedeeld->Gedeeld()->Voer([](SqliteVerbinding&) { return 1; }), ObjectVerwijderdFout);
}

} // namespace

/*
 * Drives the task type with a real event loop: a result or error is set on one copy of a task, and
 * the continuations are seen through what they leave behind. A continuation waits for the
 * context's thread to process events, so the tests pump the loop before they look.
 */
#include "ViewModels/Kit/Taak.h"

#include "basis/Fouten.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace Wizard;

TEST(Taak, VervolgLooptOpDeUiDraadNaEenEindeOpEenWerker)
{
    QObject context;
    Taak<int> taak;
    QThread* draad = nullptr;
    int waarde = 0;
    taak.Dan(&context, [&](const Taak<int>& klaar) {
        draad = QThread::currentThread();
        waarde = klaar.Neem();
    });
    // join returns before this thread has pumped an event, so a value still at 0 shows that Zet
    // only queued the continuation.
    std::thread([taak] { taak.Zet(41); }).join();
    EXPECT_EQ(waarde, 0) << "never inside the worker";
    ASSERT_TRUE(QTest::qWaitFor([&] { return waarde == 41; }, 2000));
    EXPECT_EQ(draad, QCoreApplication::instance()->thread());
}

TEST(Taak, DaarnaEnDaarnaTaakGevenResultaatEnFoutDoor)
{
    QObject context;
    Taak<int> bron;
    auto plusEen = bron.Daarna(&context, [](const Taak<int>& t) { return t.Neem() + 1; });
    Taak<QString> binnen;
    auto keten = plusEen.DaarnaTaak(&context, [binnen](const Taak<int>&) { return binnen; });
    bron.Zet(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plusEen.IsKlaar(); }, 2000));
    EXPECT_EQ(plusEen.Neem(), 2);
    QTest::qWait(10);
    EXPECT_FALSE(keten.IsKlaar()) << "waits for the inner task";
    binnen.ZetFout(std::make_exception_ptr(Kern::InOutFout(QStringLiteral("weg"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return keten.IsKlaar(); }, 2000));
    EXPECT_THROW(keten.Neem(), Kern::InOutFout);
}

TEST(Taak, EenNooitBeeindigdeTaakGaatMetZijnHouders)
{
    std::weak_ptr<TaakKern> zwak;
    std::weak_ptr<TaakKern> zwakBinnen;
    {
        QObject context;
        Taak<int> taak;
        Taak<int> binnen;
        taak.Dan(&context, [](const Taak<int>&) {});
        auto keten = taak.DaarnaTaak(&context, [binnen](const Taak<int>&) { return binnen; });
        zwak = taak.Kern();
        // Weak pointers watch the cores without holding them; a cycle through the stored
        // continuations would keep them alive past the block.
        zwakBinnen = binnen.Kern();
    }
    EXPECT_TRUE(zwak.expired());
    EXPECT_TRUE(zwakBinnen.expired());
}

TEST(Taak, VervolgVanEenVerdwenenContextValtWeg)
{
    auto context = std::make_unique<QObject>();
    Taak<int> taak;
    bool gelopen = false;
    taak.Dan(context.get(), [&](const Taak<int>&) { gelopen = true; });
    context.reset();
    taak.Zet(1);
    // Pumps events so that a continuation still queued would get its chance to run and set the
    // flag.
    QTest::qWait(20);
    EXPECT_FALSE(gelopen);
}

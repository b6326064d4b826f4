#include "testsupport/StilstandPeiler.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using Kern::Test::StilstandPeiler;
using namespace std::chrono_literals;

// The probe that the window's tests and benchmarks read: what blocks its
// thread shows as the timer's lateness, also when the block is the last thing
// before it is read.
TEST(StilstandPeiler, MeetWatDeDraadVasthoudt)
{
    StilstandPeiler peiler;
    peiler.Begin();
    QTest::qWait(30);
    QThread::msleep(150);
    QTest::qWait(30);
    EXPECT_GE(peiler.Langste(), 140ms);

    peiler.Begin();
    QTest::qWait(60);
    EXPECT_LT(peiler.Langste(), 140ms) << "Begin forgets what was measured before";
}

TEST(StilstandPeiler, EenBlokAanHetEindeTeltMee)
{
    StilstandPeiler peiler;
    peiler.Begin();
    QTest::qWait(20);
    QThread::msleep(120);
    EXPECT_GE(peiler.Langste(), 110ms);
    peiler.Stop();
    EXPECT_GE(peiler.Langste(), 110ms) << "stopping keeps the figure";
}

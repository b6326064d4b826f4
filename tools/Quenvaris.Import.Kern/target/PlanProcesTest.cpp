// A plan file held by another process: what a killed process leaves behind is
// removed by the next start's clean-up of work folders.

#include "model/WerkmapOpruiming.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Runs the holder program as a child process with its own work root, so that its plan folder can
// be looked at from outside.
class PlanProcesTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a holder that is still alive does not outlast its test.
    void TearDown() override
    {
        if (m_houder.state() != QProcess::NotRunning) {
            m_houder.kill();
            m_houder.waitForFinished();
        }
    }

    // Waits up to ten seconds for the holder's first line, which is the path of its plan folder.
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    QString StartHouder()
    {
        m_houder.start(QStringLiteral(QV_PLAN_HOUDER), {m_root.Pad()});
        EXPECT_TRUE(m_houder.waitForStarted());
        EXPECT_TRUE(m_houder.waitForReadyRead(10000)) << m_houder.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(m_houder.readLine()).trimmed();
    }

    Kern::Test::WerkRoot m_root;
    QProcess m_houder;
};

} // namespace

TEST_F(PlanProcesTest, DePlanmapVanEenGedodeProcesGaatBijDeVolgendeStart)
{
    const QString map = StartHouder();
    ASSERT_TRUE(QFileInfo(QDir(map).filePath(QStringLiteral("plan.db"))).isFile()) << map.toStdString();

    // While the process lives, its plan file stays.
    EXPECT_EQ(WerkmapOpruiming::RuimOpBijStart(m_root.Pad()), 0);
    EXPECT_TRUE(QFileInfo(map).isDir());

    // On Unix this sends SIGKILL, which a process cannot catch, so the holder gets no chance to
    // tidy up.
    m_houder.kill();
    ASSERT_TRUE(m_houder.waitForFinished());
    ASSERT_EQ(m_houder.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(QFileInfo(map).isDir());

    // The result counts the one folder removed; the lock file beside it must be gone too.
    EXPECT_EQ(WerkmapOpruiming::RuimOpBijStart(m_root.Pad()), 1);
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_FALSE(QFileInfo::exists(map + QStringLiteral(".lock")));
}

TEST_F(PlanProcesTest, EenProcesDatNetjesStoptLaatGeenPlanmapAchter)
{
    const QString map = StartHouder();
    // No clean-up is called in this test, so the holder itself must have removed both folder and
    // lock.
    m_houder.write("stop\n");
    ASSERT_TRUE(m_houder.waitForFinished());
    EXPECT_EQ(m_houder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_houder.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_FALSE(QFileInfo::exists(map + QStringLiteral(".lock")));
}

// A plan file held by another process: what a killed process leaves behind is
// removed by the next start's clean-up of work folders.

#include "model/WerkmapOpruiming.h"
#include "testsupport/HulpProces.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

class PlanProcesTest : public ::testing::Test {
protected:
    Kern::Test::WerkRoot m_root;
    Kern::Test::HulpProces m_houder{QStringLiteral(QV_PLAN_HOUDER)};
};

} // namespace

TEST_F(PlanProcesTest, DePlanmapVanEenGedodeProcesGaatBijDeVolgendeStart)
{
    const QString map = m_houder.Start({m_root.Pad()});
    ASSERT_TRUE(QFileInfo(QDir(map).filePath(QStringLiteral("plan.db"))).isFile()) << map.toStdString();

    // While the process lives, its plan file stays.
    EXPECT_EQ(WerkmapOpruiming::RuimOpBijStart(m_root.Pad()), 0);
    EXPECT_TRUE(QFileInfo(map).isDir());

    m_houder.Dood();
    EXPECT_TRUE(QFileInfo(map).isDir());

    EXPECT_EQ(WerkmapOpruiming::RuimOpBijStart(m_root.Pad()), 1);
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_FALSE(QFileInfo::exists(map + QStringLiteral(".lock")));
}

TEST_F(PlanProcesTest, EenProcesDatNetjesStoptLaatGeenPlanmapAchter)
{
    const QString map = m_houder.Start({m_root.Pad()});
    m_houder.Stop();
    EXPECT_FALSE(QFileInfo::exists(map));
    EXPECT_FALSE(QFileInfo::exists(map + QStringLiteral(".lock")));
}

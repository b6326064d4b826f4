// Work folders held by another process: the lock files are the only thing the
// processes share, so these tests run a real second process.

#include "model/Werkmap.h"

#include "testsupport/MapInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::MapInhoud;

namespace {

class WerkmapProcesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (m_houder.state() != QProcess::NotRunning) {
            m_houder.kill();
            m_houder.waitForFinished();
        }
    }

    // Starts the helper and gives the path it holds.
    QString StartHouder(const QString& soort, const QString& pad)
    {
        m_houder.start(QStringLiteral(QV_WERKMAP_HOUDER), {soort, pad});
        EXPECT_TRUE(m_houder.waitForStarted());
        EXPECT_TRUE(m_houder.waitForReadyRead(10000)) << m_houder.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(m_houder.readLine()).trimmed();
    }

    void DoodHouder()
    {
        m_houder.kill();
        ASSERT_TRUE(m_houder.waitForFinished());
        ASSERT_EQ(m_houder.exitStatus(), QProcess::CrashExit);
    }

    Kern::Test::WerkRoot m_root;
    QProcess m_houder;
};

} // namespace

TEST_F(WerkmapProcesTest, DeMapVanEenLevendProcesOverleeftEnNaSigkillGaatHij)
{
    const QString mapVanKind = StartHouder(QStringLiteral("werkmap"), m_root.Pad());
    ASSERT_TRUE(QFileInfo(mapVanKind).isDir()) << mapVanKind.toStdString();

    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 0);
    std::unique_ptr<Werkmap> eigen = Werkmap::Maak(m_root.Pad());
    EXPECT_TRUE(QFileInfo(mapVanKind).isDir());
    EXPECT_TRUE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));

    DoodHouder();
    // The killed process could not delete anything; its lock is free now.
    EXPECT_TRUE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));

    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 1);
    EXPECT_FALSE(QFileInfo::exists(mapVanKind));
    EXPECT_FALSE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));
    EXPECT_TRUE(QFileInfo(eigen->Pad()).isDir());
}

TEST_F(WerkmapProcesTest, EenProcesDatNetjesStoptLaatNietsAchter)
{
    const QString mapVanKind = StartHouder(QStringLiteral("werkmap"), m_root.Pad());
    m_houder.write("stop\n");
    ASSERT_TRUE(m_houder.waitForFinished());
    EXPECT_EQ(m_houder.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_houder.exitCode(), 0);

    EXPECT_FALSE(QFileInfo::exists(mapVanKind));
    EXPECT_FALSE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));
}

TEST_F(WerkmapProcesTest, EenLosSlotVanEenLevendProcesBlijftTotHetSterft)
{
    const QString slot = m_root.In(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".lock"));
    m_root.MaakMap(QStringLiteral("sorteer"));
    EXPECT_EQ(StartHouder(QStringLiteral("slot"), slot), slot);

    Werkmap::RuimOp(m_root.Pad());
    EXPECT_TRUE(QFileInfo::exists(slot));

    DoodHouder();
    Werkmap::RuimOp(m_root.Pad());
    EXPECT_FALSE(QFileInfo::exists(slot));
}

TEST_F(WerkmapProcesTest, EenKindprocesErftHetSlotNiet)
{
    std::unique_ptr<Werkmap> eigen = Werkmap::Maak(m_root.Pad());
    const QString eigenSlot = QFileInfo(eigen->Pad() + QStringLiteral(".lock")).canonicalFilePath();
    StartHouder(QStringLiteral("slot"),
                m_root.In(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".lock")));

    // An inherited description would keep the lock alive after this process ended.
    const QDir beschrijvingen(QStringLiteral("/proc/%1/fd").arg(m_houder.processId()));
    const QStringList nummers = MapInhoud(beschrijvingen.path());
    ASSERT_FALSE(nummers.isEmpty());
    for (const QString& nummer : nummers)
        EXPECT_NE(QFile::symLinkTarget(beschrijvingen.filePath(nummer)), eigenSlot);
}

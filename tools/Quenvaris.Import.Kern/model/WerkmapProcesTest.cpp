// Work folders held by another process: the lock files are the only thing the
// processes share, so these tests run a real second process.

#include "model/Werkmap.h"

#include "testsupport/HulpProces.h"
#include "testsupport/MapInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::MapInhoud;

namespace {

// m_houder is declared after m_root and so is destroyed first, while the root object still exists.
class WerkmapProcesTest : public ::testing::Test {
protected:
    Kern::Test::WerkRoot m_root;
    Kern::Test::HulpProces m_houder{QStringLiteral(QV_WERKMAP_HOUDER)};
};

} // namespace

TEST_F(WerkmapProcesTest, DeMapVanEenLevendProcesOverleeftEnNaSigkillGaatHij)
{
    const QString mapVanKind = m_houder.Start({QStringLiteral("werkmap"), m_root.Pad()});
    ASSERT_TRUE(QFileInfo(mapVanKind).isDir()) << mapVanKind.toStdString();

    // Zero, because the other process still holds its lock. The folder made next is this process's
    // own and must outlast both sweeps.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 0);
    std::unique_ptr<Werkmap> eigen = Werkmap::Maak(m_root.Pad());
    EXPECT_TRUE(QFileInfo(mapVanKind).isDir());
    EXPECT_TRUE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));

    m_houder.Dood();
    // The killed process could not delete anything; its lock is free now.
    EXPECT_TRUE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));

    // One is the killed process's folder alone; the sweep takes its lock file along without
    // counting it.
    EXPECT_EQ(Werkmap::RuimOp(m_root.Pad()), 1);
    EXPECT_FALSE(QFileInfo::exists(mapVanKind));
    EXPECT_FALSE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));
    EXPECT_TRUE(QFileInfo(eigen->Pad()).isDir());
}

TEST_F(WerkmapProcesTest, EenProcesDatNetjesStoptLaatNietsAchter)
{
    const QString mapVanKind = m_houder.Start({QStringLiteral("werkmap"), m_root.Pad()});
    m_houder.Stop();

    EXPECT_FALSE(QFileInfo::exists(mapVanKind));
    EXPECT_FALSE(QFileInfo::exists(mapVanKind + QStringLiteral(".lock")));
}

TEST_F(WerkmapProcesTest, EenLosSlotVanEenLevendProcesBlijftTotHetSterft)
{
    // Id128 gives 32 hex digits without braces or dashes, the form of name that a sweep
    // recognises.
    const QString slot = m_root.In(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".lock"));
    // The root has to exist before the helper can create a lock file in it.
    m_root.MaakMap(QStringLiteral("sorteer"));
    EXPECT_EQ(m_houder.Start({QStringLiteral("slot"), slot}), slot);

    Werkmap::RuimOp(m_root.Pad());
    EXPECT_TRUE(QFileInfo::exists(slot));

    m_houder.Dood();
    Werkmap::RuimOp(m_root.Pad());
    EXPECT_FALSE(QFileInfo::exists(slot));
}

TEST_F(WerkmapProcesTest, EenKindprocesErftHetSlotNiet)
{
    // Made before the helper starts, so that the lock's descriptor is already open here when the
    // child is launched.
    std::unique_ptr<Werkmap> eigen = Werkmap::Maak(m_root.Pad());
    // The links under /proc show resolved paths, so the comparison needs the canonical one.
    const QString eigenSlot = QFileInfo(eigen->Pad() + QStringLiteral(".lock")).canonicalFilePath();
    m_houder.Start({QStringLiteral("slot"), m_root.In(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".lock"))});

    // An inherited description would keep the lock alive after this process ended.
    const QDir beschrijvingen(QStringLiteral("/proc/%1/fd").arg(m_houder.Proces().processId()));
    const QStringList nummers = MapInhoud(beschrijvingen.path());
    // An empty listing would let the loop below pass without checking anything.
    ASSERT_FALSE(nummers.isEmpty());
    for (const QString& nummer : nummers)
        EXPECT_NE(QFile::symLinkTarget(beschrijvingen.filePath(nummer)), eigenSlot);
}

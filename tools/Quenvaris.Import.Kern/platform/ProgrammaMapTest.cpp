/*
 * Compares the program folder with Qt's own answer and checks that another current folder does not
 * change it.
 */
#include "platform/ProgrammaMap.h"
#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(ProgrammaMap, IsDeMapVanHetLopendeProgramma)
{
    const QString map = ProgrammaMap::Pad();
    ASSERT_FALSE(map.isEmpty());
    EXPECT_TRUE(QFileInfo(map).isAbsolute());
    // Both sides are made canonical, so a symbolic link in either path cannot make the same folder
    // look different.
    EXPECT_EQ(QFileInfo(map).canonicalFilePath(), QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(QDir(map).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName())));
}

TEST(ProgrammaMap, HangtNietAfVanDeHuidigeMap)
{
    const QString voor = ProgrammaMap::Pad();
    const QString huidig = QDir::currentPath();
    QTemporaryDir elders;
    ASSERT_TRUE(elders.isValid());
    ASSERT_TRUE(QDir::setCurrent(elders.path()));
    const QString na = ProgrammaMap::Pad();
    // The current folder belongs to the whole process, so it is put back before the check and
    // before the temporary folder is removed.
    QDir::setCurrent(huidig);
    EXPECT_EQ(na, voor);
}

} // namespace

/*
 * Resolves paths under two folders fixed at compile time by macros; it only joins, without
 * checking existence.
 */
#include "testsupport/TestData.h"

#include <QDir>

namespace Kern::Test {

QString ProjectData(const QString& relatiefPad)
{
    return QDir(QStringLiteral(QV_PROJECT_DATA)).filePath(relatiefPad);
}

QString KernBron(const QString& relatiefPad)
{
    return QDir(QStringLiteral(QV_KERN_BRON)).filePath(relatiefPad);
}

} // namespace Kern::Test

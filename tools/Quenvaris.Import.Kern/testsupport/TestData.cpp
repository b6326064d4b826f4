#include "testsupport/TestData.h"

#include <QDir>

namespace Kern::Test {

QString ProjectData(const QString& relatiefPad)
{
    return QDir(QStringLiteral(QV_PROJECT_DATA)).filePath(relatiefPad);
}

} // namespace Kern::Test

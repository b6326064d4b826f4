#include "testsupport/TestData.h"

#include <QDir>

namespace Kern::Test {

QString GedeeldeData(const QString& relatiefPad)
{
    QString map = qEnvironmentVariable("QV_SHARED_DATA");
    if (map.isEmpty())
        map = QStringLiteral(QV_SHARED_DATA_DEFAULT);
    return QDir(map).filePath(relatiefPad);
}

} // namespace Kern::Test

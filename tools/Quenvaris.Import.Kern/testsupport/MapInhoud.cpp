/*
 * Lists a folder through QDir, sorted by name so that two listings can be compared directly.
 */
#include "testsupport/MapInhoud.h"

#include <QDir>

namespace Kern::Test {

QStringList MapInhoud(const QString& map, const QStringList& patronen)
{
    return QDir(map).entryList(patronen, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                               QDir::Name);
}

} // namespace Kern::Test

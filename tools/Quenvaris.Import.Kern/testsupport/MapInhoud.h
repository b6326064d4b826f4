#pragma once

#include <QString>
#include <QStringList>

namespace Kern::Test {

// The names in a folder, hidden and special entries (sockets, dangling links)
// included, so that a check that nothing was left behind misses nothing. With
// patterns (such as "*.lock") only the names that match one of them.
QStringList MapInhoud(const QString& map, const QStringList& patronen = {});

} // namespace Kern::Test

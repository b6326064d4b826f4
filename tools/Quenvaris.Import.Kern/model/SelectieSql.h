#pragma once

#include <QSet>
#include <QString>

#include <vector>

namespace Kern {

// Helpers for the selection's SQL. Id sets enter that SQL only as lists of
// decimal integers; every other value is a bound parameter.
class SelectieSql {
public:
    // "9,12,8" for the ids 9, 12 and 8: the inside of an IN list.
    static QString Lijst(const std::vector<qint32>& ids);
    // The same for a set, in ascending order so that equal sets give equal SQL.
    static QString Lijst(const QSet<qint32>& ids);
};

} // namespace Kern

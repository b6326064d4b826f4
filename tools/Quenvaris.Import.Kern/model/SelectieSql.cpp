/*
 * Turns ids into the comma-separated text of an IN list; the set overload sorts a copy and passes
 * it to the vector overload. Without ids the text is empty.
 */
#include "model/SelectieSql.h"

#include <algorithm>

namespace Kern {

QString SelectieSql::Lijst(const std::vector<qint32>& ids)
{
    QString tekst;
    tekst.reserve(static_cast<qsizetype>(ids.size()) * 8);
    for (qint32 id : ids) {
        if (!tekst.isEmpty())
            tekst += u',';
        tekst += QString::number(id);
    }
    return tekst;
}

QString SelectieSql::Lijst(const QSet<qint32>& ids)
{
    std::vector<qint32> geordend(ids.cbegin(), ids.cend());
    std::sort(geordend.begin(), geordend.end());
    return Lijst(geordend);
}

} // namespace Kern

/*
 * Builds path texts with "/" as separator; neither function requires that the path exists.
 */
#include "platform/Pad.h"

#include <QDir>

namespace Kern::Pad {

QString Combineer(const QString& eerste, const QString& tweede)
{
    if (eerste.isEmpty() || QDir::isAbsolutePath(tweede))
        return tweede;
    // An empty second part adds no trailing separator: "/a" and "" give "/a".
    if (tweede.isEmpty() || eerste.endsWith(QLatin1Char('/')))
        return eerste + tweede;
    return eerste + QLatin1Char('/') + tweede;
}

QString Volledig(const QString& pad)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(pad));
}

} // namespace Kern::Pad

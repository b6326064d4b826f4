/*
 * Gives tests a work root below a temporary folder and puts entries in it on request; a failed
 * setup throws, so a test stops there.
 */
#include "testsupport/WerkRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace Kern::Test {

WerkRoot::WerkRoot()
    : m_root(QDir(m_map.path()).filePath(QStringLiteral("Quenvaris/Import/werk")))
{
    // The initialisers have already run by now; m_root can use m_map because that member is
    // declared first.
    if (!m_map.isValid())
        throw std::runtime_error("geen tijdelijke map");
}

QString WerkRoot::In(const QString& naam) const
{
    return QDir(m_root).filePath(naam);
}

QString WerkRoot::MaakMap(const QString& naam) const
{
    const QString pad = In(naam);
    if (!QDir().mkpath(pad))
        throw std::runtime_error("map niet gemaakt");
    QFile inhoud(QDir(pad).filePath(QStringLiteral("werk.db")));
    if (!inhoud.open(QIODevice::WriteOnly))
        throw std::runtime_error("bestand niet gemaakt");
    inhoud.write("SQLite format 3");
    return pad;
}

QString WerkRoot::MaakBestand(const QString& naam) const
{
    const QString pad = In(naam);
    // The result is not checked here; if the folder is missing, the open below fails and throws.
    QDir().mkpath(QFileInfo(pad).path());
    QFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly))
        throw std::runtime_error("bestand niet gemaakt");
    return pad;
}

bool WerkRoot::Bestaat(const QString& naam) const
{
    const QFileInfo info(In(naam));
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to count
    // that as present.
    return info.exists() || info.isSymLink();
}

} // namespace Kern::Test

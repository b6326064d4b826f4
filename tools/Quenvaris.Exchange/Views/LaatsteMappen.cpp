/*
 * Keeps one folder per chooser key in a QSettings store that is opened anew for each call. Onthoud
 * writes the parent folder of a chosen file and StartMap reads it back under the same key, testing
 * it against the disk because the folder may have gone since.
 */
#include "Views/LaatsteMappen.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace Quenvaris::Exchange {

namespace {

const QString Groep = QStringLiteral("LaatsteMappen/");

std::unique_ptr<QSettings> Instellingen(const QString& bestand)
{
    if (!bestand.isEmpty())
        return std::make_unique<QSettings>(bestand, QSettings::IniFormat);
    // Under the program's own name, apart from the main program's settings.
    return std::make_unique<QSettings>(QStringLiteral("quenvaris-exchange"), QStringLiteral("quenvaris-exchange"));
}

} // namespace

LaatsteMappen::LaatsteMappen(QString instellingenBestand)
    : m_instellingenBestand(std::move(instellingenBestand))
{
}

QString LaatsteMappen::StartMap(const QString& kiezer) const
{
    const QString map = Instellingen(m_instellingenBestand)->value(Groep + kiezer).toString();
    if (!map.isEmpty() && QFileInfo(map).isAbsolute() && QFileInfo(map).isDir())
        return QDir::cleanPath(map);
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documenten.isEmpty() && QFileInfo(documenten).isDir())
        return documenten;
    return QDir::homePath();
}

void LaatsteMappen::Onthoud(const QString& kiezer, const QString& gekozenPad) const
{
    const QFileInfo info(gekozenPad);
    // A relative path, an empty one included, depends on the working directory, so it leaves the
    // stored folder as it was. For `/a/b/c.txt` the value kept is `/a/b`.
    if (!info.isAbsolute())
        return;
    Instellingen(m_instellingenBestand)->setValue(Groep + kiezer, QDir::cleanPath(info.path()));
}

} // namespace Quenvaris::Exchange

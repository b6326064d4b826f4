/*
 * Works out the backup folder from the target's path as text, without touching the disk.
 */
#include "ViewModels/ImportUitvoerAanvraag.h"

#include <QDir>
#include <QFileInfo>

namespace Wizard {

QString ImportUitvoerAanvraag::BackupMapVoor(const QString& doelDatabase)
{
    const QString naam = QFileInfo(doelDatabase).fileName();
    // Keeps the closing slash: "/data/a.db" gives "/data/", while a bare "a.db" leaves nothing.
    const QString map = doelDatabase.left(doelDatabase.size() - naam.size());
    if (map.isEmpty())
        return QStringLiteral("backups");
    return QDir(map).filePath(QStringLiteral("backups"));
}

} // namespace Wizard

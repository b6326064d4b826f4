#include "platform/ProgrammaMap.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace Kern::ProgrammaMap {

QString Pad()
{
    // The link's length is not known beforehand; a full buffer may be cut off.
    QByteArray doel(256, '\0');
    for (;;) {
        const ssize_t lengte = ::readlink("/proc/self/exe", doel.data(), static_cast<size_t>(doel.size()));
        if (lengte < 0)
            return {};
        if (lengte < doel.size()) {
            doel.truncate(lengte);
            break;
        }
        doel.resize(doel.size() * 2);
    }
    return QFileInfo(QFile::decodeName(doel)).absolutePath();
}

} // namespace Kern::ProgrammaMap

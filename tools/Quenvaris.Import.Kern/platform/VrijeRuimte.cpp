#include "platform/VrijeRuimte.h"

#include "basis/Fouten.h"
#include "platform/Pad.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace Kern {

namespace {

class SchijfRuimte final : public IVrijeRuimte {
public:
    qint64 BeschikbareBytes(const QString& pad) const override
    {
        // The folders a caller is about to create do not exist yet; their drive is
        // that of the nearest parent that does.
        QString bestaand = Pad::Volledig(pad);
        while (!QFileInfo::exists(bestaand)) {
            const QString ouder = QFileInfo(bestaand).path();
            if (ouder == bestaand)
                break;
            bestaand = ouder;
        }
        const QStorageInfo opslag(bestaand);
        if (!opslag.isValid() || !opslag.isReady() || opslag.bytesAvailable() < 0)
            throw InOutFout(QStringLiteral("De vrije ruimte bij %1 kon niet worden bepaald.").arg(pad));
        return opslag.bytesAvailable();
    }
};

} // namespace

IVrijeRuimte& IVrijeRuimte::Standaard()
{
    static SchijfRuimte ruimte;
    return ruimte;
}

} // namespace Kern

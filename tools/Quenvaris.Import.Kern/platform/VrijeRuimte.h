#pragma once

#include "platform/Vervangbaar.h"

#include <QString>
#include <QtGlobal>

namespace Kern {

// Free space on the drive (file system) that holds a path.
class IVrijeRuimte : public Vervangbaar<IVrijeRuimte> {
public:
    virtual ~IVrijeRuimte() = default;

    // The bytes the current user may still write on the file system of `pad`. A
    // path that does not exist yet counts for the file system of its nearest
    // existing parent. InOutFout when it cannot be determined.
    virtual qint64 BeschikbareBytes(const QString& pad) const = 0;

    static IVrijeRuimte& Standaard();
};

} // namespace Kern

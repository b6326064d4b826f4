#pragma once

#include "platform/Vervangbaar.h"

#include <QList>
#include <QString>

namespace Kern {

// The processes that run on this machine, as far as this user may see them.
class IProcesLijst : public Vervangbaar<IProcesLijst> {
public:
    virtual ~IProcesLijst() = default;

    // The ids of the running processes called `naam` (this process included): by
    // the name the system keeps for the process (at most 15 bytes), or by the base
    // name of its program file without a trailing ".exe". A process that ends
    // while the list is read is left out. InOutFout or ToegangGeweigerdFout when
    // the list itself cannot be read.
    virtual QList<qint64> MetNaam(const QString& naam) const = 0;

    static IProcesLijst& Standaard();
};

} // namespace Kern

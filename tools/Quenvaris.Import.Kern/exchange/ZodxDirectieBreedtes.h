#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a primary direction's "latitude": whose latitude is taken
// into account.
// Built once on first use and never changed; keys compare exactly.
class ZodxDirectieBreedtes {
public:
    ZodxDirectieBreedtes() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("none"),
            QStringLiteral("promissor"),
            QStringLiteral("significator"),
            QStringLiteral("both"),
        };
        return waarden;
    }
};

} // namespace Kern

#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of "houseAnchor", for a composite with cusp-midpoint houses.
// Built once on first use and never changed; keys compare exactly.
class ZodxComposietAnkers {
public:
    ZodxComposietAnkers() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("none"),
            QStringLiteral("auto"),
            QStringLiteral("ascendant"),
            QStringLiteral("midheaven"),
        };
        return waarden;
    }
};

} // namespace Kern

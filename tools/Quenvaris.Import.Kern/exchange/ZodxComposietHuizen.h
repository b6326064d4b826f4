#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a composite's "houses".
// Built once on first use and never changed; keys compare exactly.
class ZodxComposietHuizen {
public:
    ZodxComposietHuizen() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("cusp-midpoints"),
            QStringLiteral("derived-from-mc"),
        };
        return waarden;
    }
};

} // namespace Kern

#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a primary direction's "angles": how the directed MC is found.
// Built once on first use and never changed; keys compare exactly.
class ZodxGedirigeerdMc {
public:
    ZodxGedirigeerdMc() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("method-mc"),
            QStringLiteral("ramc-arc"),
        };
        return waarden;
    }
};

} // namespace Kern

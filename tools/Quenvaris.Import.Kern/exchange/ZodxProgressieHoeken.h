#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a progression's "angles": how the progressed angles are found.
// Built once on first use and never changed; keys compare exactly.
class ZodxProgressieHoeken {
public:
    ZodxProgressieHoeken() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("quotidian"),
            QStringLiteral("solar-arc-longitude"),
            QStringLiteral("solar-arc-ra"),
            QStringLiteral("naibod-longitude"),
            QStringLiteral("naibod-ra"),
        };
        return waarden;
    }
};

} // namespace Kern

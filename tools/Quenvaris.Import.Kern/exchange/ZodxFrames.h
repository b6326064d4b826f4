#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The reference frames of a chart; geocentric when a chart names none.
// Built once on first use and never changed; keys compare exactly.
class ZodxFrames {
public:
    ZodxFrames() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("geocentric"),
            QStringLiteral("heliocentric"),
            QStringLiteral("barycentric"),
            QStringLiteral("selenocentric"),
        };
        return waarden;
    }
};

} // namespace Kern

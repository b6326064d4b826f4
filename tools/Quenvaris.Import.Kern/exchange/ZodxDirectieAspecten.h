#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a primary direction's "aspects": taken in the zodiac or in
// mundo.
// Built once on first use and never changed; keys compare exactly.
class ZodxDirectieAspecten {
public:
    ZodxDirectieAspecten() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("zodiacal"),
            QStringLiteral("mundane"),
        };
        return waarden;
    }
};

} // namespace Kern

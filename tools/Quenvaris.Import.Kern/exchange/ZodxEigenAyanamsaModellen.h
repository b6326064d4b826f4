#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// How a custom ayanamsa changes with time.
// Built once on first use and never changed; keys compare exactly.
class ZodxEigenAyanamsaModellen {
public:
    ZodxEigenAyanamsaModellen() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("constant"),
            QStringLiteral("linear"),
            QStringLiteral("precession"),
        };
        return waarden;
    }
};

} // namespace Kern

#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The reliability ratings of birth data, from the most to the least reliable.
// These keys are upper case.
// Built once on first use and never changed; keys compare exactly.
class ZodxBronBeoordelingen {
public:
    ZodxBronBeoordelingen() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("AA"),
            QStringLiteral("A"),
            QStringLiteral("B"),
            QStringLiteral("C"),
            QStringLiteral("DD"),
            QStringLiteral("X"),
            QStringLiteral("XX"),
        };
        return waarden;
    }
};

} // namespace Kern

#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The sexes a subject may carry; the main program keeps none.
// Built once on first use and never changed; keys compare exactly.
class ZodxGeslachten {
public:
    ZodxGeslachten() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("male"),
            QStringLiteral("female"),
        };
        return waarden;
    }
};

} // namespace Kern

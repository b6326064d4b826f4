#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a primary direction's "key": the time key that turns the
// arc into years.
// Built once on first use and never changed; keys compare exactly.
class ZodxDirectieSleutels {
public:
    ZodxDirectieSleutels() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("ptolemy"),
            QStringLiteral("naibod"),
            QStringLiteral("cardan"),
            QStringLiteral("true-solar-ra"),
        };
        return waarden;
    }
};

} // namespace Kern

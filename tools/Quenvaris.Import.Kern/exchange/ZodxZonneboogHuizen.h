#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of a solar-arc chart's "houses".
// Built once on first use and never changed; keys compare exactly.
class ZodxZonneboogHuizen {
public:
    ZodxZonneboogHuizen() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("arc-shifted"),
            QStringLiteral("from-directed-mc"),
        };
        return waarden;
    }
};

} // namespace Kern

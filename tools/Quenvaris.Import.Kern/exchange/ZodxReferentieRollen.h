#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The roles of a chart reference: a parent of the chart (the partners of a
// synastry, composite or davison chart), or the chart that a relocation moves.
// Built once on first use and never changed; keys compare exactly.
class ZodxReferentieRollen {
public:
    ZodxReferentieRollen() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("parent"),
            QStringLiteral("source"),
        };
        return waarden;
    }
};

} // namespace Kern

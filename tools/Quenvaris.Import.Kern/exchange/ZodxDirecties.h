#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The allowed values of "direction" of a directed or progressed chart; a converse
// chart carries the sign its age leaves out.
// Built once on first use and never changed; keys compare exactly.
class ZodxDirecties {
public:
    ZodxDirecties() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("direct"),
            QStringLiteral("converse"),
        };
        return waarden;
    }
};

} // namespace Kern

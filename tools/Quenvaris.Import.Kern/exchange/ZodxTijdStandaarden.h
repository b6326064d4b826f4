#pragma once

#include <QString>
#include <QStringList>

namespace Kern {

// The time standards of a chart's local time (zone time, local mean time, local
// apparent time) and the calendars a source may have used.
// Built once on first use and never changed; keys compare exactly.
class ZodxTijdStandaarden {
public:
    ZodxTijdStandaarden() = delete;

    static const QStringList& Waarden()
    {
        static const QStringList waarden{
            QStringLiteral("zone"),
            QStringLiteral("lmt"),
            QStringLiteral("lat"),
        };
        return waarden;
    }

    static const QStringList& Kalenders()
    {
        static const QStringList kalenders{
            QStringLiteral("gregorian"),
            QStringLiteral("julian"),
        };
        return kalenders;
    }
};

} // namespace Kern

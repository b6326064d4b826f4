#pragma once

#include <QSet>
#include <QString>

namespace Kern {

// The bodies a planet return may name in its parameter "body".
// Built once on first use and never changed; keys compare exactly.
class ZodxLichamen {
public:
    ZodxLichamen() = delete;

    static const QSet<QString>& Waarden()
    {
        static const QSet<QString> waarden{
            QStringLiteral("sun"),
            QStringLiteral("moon"),
            QStringLiteral("mercury"),
            QStringLiteral("venus"),
            QStringLiteral("mars"),
            QStringLiteral("jupiter"),
            QStringLiteral("saturn"),
            QStringLiteral("uranus"),
            QStringLiteral("neptune"),
            QStringLiteral("pluto"),
            QStringLiteral("chiron"),
            QStringLiteral("mean-north-node"),
            QStringLiteral("true-north-node"),
        };
        return waarden;
    }
};

} // namespace Kern

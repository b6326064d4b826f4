#pragma once

#include "model/BronHoroscoopSoort.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace Kern {

// The chart-type keys of a derived chart and how they map onto the main program's
// chart kinds. Seven types have no kind there. Built once on first use and never
// changed; keys compare exactly.
class ZodxChartType {
public:
    ZodxChartType() = delete;

    // Every type key the format knows, in the format's order.
    static const QStringList& Waarden();

    // The key to write for each of the main program's chart kinds.
    static const std::map<BronHoroscoopSoort, QString>& SleutelPerSoort();

    // The chart kind of each key that has one.
    static const QHash<QString, BronHoroscoopSoort>& SoortPerSleutel();

    // The chart kind of a type key; none for an absent or unknown key and for the
    // types the main program does not have.
    static std::optional<BronHoroscoopSoort> SoortVoor(const std::optional<QString>& sleutel);

    // The parameters that say which chart of a type is meant ("point" of an
    // ingress, "number" of a harmonic, "direction" and "age" of a direction or
    // progression, "age" of a profection, "body" of a planet return), in that
    // order; the empty list for an absent or unknown key and the other types.
    static const QStringList& BepalendeParameters(const std::optional<QString>& type);
};

} // namespace Kern

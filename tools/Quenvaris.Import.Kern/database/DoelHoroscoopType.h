#pragma once

#include "model/BronHoroscoopSoort.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Kern {

// The chart kinds by name as Horoscopen.Type stores them. Names compare exactly
// (case counts); a Type that is none of them is no chart this tool can carry.
class DoelHoroscoopType {
public:
    // The Type of a natal chart; every other row is a derived chart.
    static inline const QString Geboortekaart = QStringLiteral("Geboortekaart");

    static QString NaamVoor(BronHoroscoopSoort soort);
    // None for the natal chart's name and for every unknown name.
    static std::optional<BronHoroscoopSoort> SoortVoor(QStringView naam) noexcept;
};

} // namespace Kern

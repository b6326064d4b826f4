#pragma once

#include "model/BronKaartVerwijzing.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Kern {

// The house system an export for another program writes on each chart: one
// system for every chart, and per chart (by person id and sequence, the natal
// chart by sequence 0) the charts whose system deviates from it.
struct HuizenSysteemKeuze {
    using PerKaartMap = QHash<BronKaartVerwijzing, QString>;

    // The house-system key of every chart without an entry of its own.
    QString Standaard = QStringLiteral("placidus");
    // Shared and never changed once built; null when no chart has its own system.
    std::shared_ptr<const PerKaartMap> PerKaart{};

    // The map's system for the chart when it holds one, else Standaard.
    QString VoorKaart(const BronKaartVerwijzing& kaart) const;

    // Map entries compare by content.
    bool operator==(const HuizenSysteemKeuze& ander) const;
};

} // namespace Kern

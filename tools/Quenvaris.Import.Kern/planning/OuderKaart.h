#pragma once

#include "model/BronKaartVerwijzing.h"

#include <QString>

#include <optional>

namespace Kern {

// A planned derived chart that refers to a parent chart, as the planner hands it
// to the plan store.
struct OuderKaartInvoer {
    // The chart's position in the person's list of planned charts; distinct within
    // one planning, so (planning order, Index) names the chart.
    qint32 Index = 0;
    qint32 Volgnummer = 0;
    QString Label;
    std::optional<BronKaartVerwijzing> Ouder1;
    std::optional<BronKaartVerwijzing> Ouder2;
    // The chart's moment was computed by the tool.
    bool ZelfBerekend = false;

    bool operator==(const OuderKaartInvoer&) const = default;
};

// Such a chart together with its person, as the plan store gives it back.
struct OuderKaart {
    // The planning order of the person's planning that stored it.
    qint64 Volgorde = 0;
    qint32 BronId = 0;
    QString PersoonNaam;
    OuderKaartInvoer Kaart;

    bool operator==(const OuderKaart&) const = default;
};

} // namespace Kern

#pragma once

#include "exchange/ZodxGeordendeMap.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Kern {

// Which calculation parameters a chart type carries in "parameters", the values each
// may take, and whether one matters at all given the chart's other parameters. A
// parameter that does not matter need not be present. Built once on first use and
// never changed; keys and values compare exactly.
class ZodxRekenparameters {
public:
    ZodxRekenparameters() = delete;

    struct Parameter {
        QString Sleutel;
        // The allowed values, in the vocabulary's order.
        QStringList Register;

        bool operator==(const Parameter&) const = default;
    };

    // The calculation parameters of a chart type, in the order they are checked; the
    // empty list for an absent key and for every type that has none.
    static const QList<Parameter>& VoorType(const std::optional<QString>& type);

    // "houseAnchor", which only a composite with cusp-midpoint houses carries.
    static const Parameter& Anker();

    // Whether the parameter matters for this chart; an absent map reads as a chart
    // without parameters.
    static bool Gebruikt(const std::optional<QString>& type, const ZodxTekstMap* parameters,
                         QStringView sleutel);

    // Whether "houseAnchor" matters: only for a composite whose houses are the
    // midpoints of the cusps.
    static bool GebruiktAnker(const std::optional<QString>& type, const ZodxTekstMap* parameters);
};

} // namespace Kern

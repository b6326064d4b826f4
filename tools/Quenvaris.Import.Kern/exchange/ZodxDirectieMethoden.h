#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace Kern {

// The allowed values of a primary direction's "method". The first three rotate the
// sky; the other five are the classical methods. Which group a method belongs to
// decides whether "aspects" and "latitude" matter for the chart.
// Built once on first use and never changed; keys compare exactly.
class ZodxDirectieMethoden {
public:
    ZodxDirectieMethoden() = delete;

    static const QStringList& Waarden();

    // True for "ra-rotation", "semi-arc-scaled-rotation" and "position-circle-rotation".
    static bool IsRotatie(const std::optional<QString>& sleutel);

    // True for the five classical methods.
    static bool IsKlassiek(const std::optional<QString>& sleutel);
};

} // namespace Kern

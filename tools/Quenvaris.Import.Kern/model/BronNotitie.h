#pragma once

#include "basis/Moment.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {

// A timestamped note on a chart.
struct BronNotitie {
    std::optional<QString> Titel;
    std::optional<QString> Tekst;
    Moment AangemaaktOp;
    // Absent when the note was never changed.
    std::optional<Moment> LaatstGewijzigdOp;

    // Moments compare by the instant they denote, whatever their offsets.
    bool operator==(const BronNotitie&) const = default;
    QString NaarTekst() const;
};

size_t qHash(const BronNotitie& notitie, size_t seed = 0) noexcept;

// The notes of one chart, shared read-only between copies of its details. Details
// compare such lists by identity, not by content; null means no list at all.
using BronNotitieLijst = std::shared_ptr<const std::vector<BronNotitie>>;

} // namespace Kern

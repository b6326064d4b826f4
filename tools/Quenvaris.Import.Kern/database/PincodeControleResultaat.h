#pragma once

#include "basis/DatumTijd.h"

#include <optional>

namespace Kern {

enum class PincodeControleStatus : qint32 {
    Juist = 0,
    Onjuist = 1,
    Vergrendeld = 2,
    GeenPincodeIngesteld = 3,
};

// The outcome of one counted PIN check; VergrendeldTot (UTC) is set when entry is
// locked: the stored time for Vergrendeld, the new one for an Onjuist that locks.
struct PincodeControleResultaat {
    PincodeControleStatus Status = PincodeControleStatus::Onjuist;
    std::optional<DatumTijd> VergrendeldTot;

    bool operator==(const PincodeControleResultaat&) const = default;
};

} // namespace Kern

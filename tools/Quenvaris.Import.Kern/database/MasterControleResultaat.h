#pragma once

#include "basis/DatumTijd.h"

#include <optional>

namespace Kern {

enum class MasterControleStatus : qint32 {
    Juist = 0,
    Onjuist = 1,
    Vergrendeld = 2,
    GeenMasterIngesteld = 3,
};

// The outcome of one counted master-password check, as PincodeControleResultaat.
struct MasterControleResultaat {
    MasterControleStatus Status = MasterControleStatus::Onjuist;
    std::optional<DatumTijd> VergrendeldTot;

    bool operator==(const MasterControleResultaat&) const = default;
};

} // namespace Kern

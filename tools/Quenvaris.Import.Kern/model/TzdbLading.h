#pragma once

#include "model/TijdzoneProvider.h"
#include "model/TzdbStatus.h"

#include <memory>

namespace Kern {

// The outcome of loading the time-zone data: the zones to use and where they came from.
struct TzdbLading {
    std::shared_ptr<const TijdzoneProvider> Provider;
    TzdbStatus Status = TzdbStatus::Ontbreekt;

    // The provider compares by identity.
    bool operator==(const TzdbLading&) const = default;
};

} // namespace Kern

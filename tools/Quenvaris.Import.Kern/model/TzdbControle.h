#pragma once

#include "model/TzdbStatus.h"

namespace Kern {

// Tells the user interface and the reports whether the newer time-zone data is in use.
class TzdbControle {
public:
    // Loads the time-zone data if that has not happened yet.
    static TzdbStatus Status();
};

} // namespace Kern

#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace Kern {

// The clean-up of work folders around the life of the program: before the user
// interface starts, what earlier processes left behind is removed; after the last
// window has closed, the program waits a bounded time for its own folders to go.
class WerkmapOpruiming {
public:
    WerkmapOpruiming() = delete;

    // Removes SQLite's leftover temporary files and the stale work folders under
    // the root (the default work root when absent). Gives the number of work
    // folders removed; 0, with a trace warning, after any failure.
    static int RuimOpBijStart(const std::optional<QString>& root = std::nullopt);

    // Waits at most the limit (5 seconds when absent) until no work folder of this
    // process lies under the root. False, with a trace warning, when some remain;
    // the next start removes them.
    static bool WachtOpOpruimenBijEinde(const std::optional<QString>& root = std::nullopt,
                                        std::optional<std::chrono::milliseconds> limiet = std::nullopt);
};

} // namespace Kern

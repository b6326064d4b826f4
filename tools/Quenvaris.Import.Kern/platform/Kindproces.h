#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace Kern {

// Runs a piece of work that may crash (a library reading a file it trusts) in a
// copy of this process, so that a crash ends only the copy.
class Kindproces {
public:
    // The work's result (0 to 255) as the copy's exit code; none when the copy
    // could not start, crashed, or ran past the time limit and was stopped. The
    // work must not touch state shared with other threads of this process.
    static std::optional<int> Voer(const std::function<int()>& werk, std::chrono::milliseconds limiet);
};

} // namespace Kern

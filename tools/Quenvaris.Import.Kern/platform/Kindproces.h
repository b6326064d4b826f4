#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace Kern {

// Runs a program of ours in a process of its own, so that a crash or a hang there
// ends only that process: for work that may crash, such as a library reading a
// file it trusts. The program is started afresh (posix_spawn, no shell), which is
// safe in a process with several threads, unlike a copy of this process.
class Kindproces {
public:
    // The program's exit code (0 to 255), given the arguments as they stand and
    // an empty standard input. None when it could not be started, ended by a
    // signal, or ran past the time limit; then it is killed.
    static std::optional<int> Voer(const QString& programma, const QStringList& argumenten,
                                   std::chrono::milliseconds limiet);
};

} // namespace Kern

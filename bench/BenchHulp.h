#pragma once

// What the benchmark programs share: wall-clock seconds and the process's peak memory.

#include <sys/resource.h>

#include <chrono>

namespace Kern::Bench {

inline double Seconden(std::chrono::steady_clock::time_point van)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - van).count();
}

inline double PiekMiB()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return static_cast<double>(gebruik.ru_maxrss) / 1024.0;
}

} // namespace Kern::Bench

#include "model/JuliaanseDag.h"

#include "basis/Duur.h"

#include <cmath>

namespace Kern {

namespace {

    // Ticks of 1858-11-17 00:00:00 counted from 0001-01-01.
    constexpr qint64 EpocheTicks = 586'288'800'000'000'000;
    constexpr double SecondenPerDag = 86'400.0;

    // Whole seconds from the epoch to the first and to the last second a date-time holds.
    constexpr qint64 KleinsteSeconden = -EpocheTicks / Duur::TicksPerSeconde;
    constexpr qint64 GrootsteSeconden = (DatumTijd::GrootsteTicks - EpocheTicks) / Duur::TicksPerSeconde;

    static_assert(KleinsteSeconden == -58'628'880'000);
    static_assert(GrootsteSeconden == 256'909'017'599);

} // namespace

double JuliaanseDag::Van(const DatumTijd& tijd) noexcept
{
    return static_cast<double>(tijd.Ticks() - EpocheTicks) / static_cast<double>(Duur::TicksPerDag)
        + JuliaanseDagVanEpoche;
}

std::optional<DatumTijd> JuliaanseDag::ProbeerNaarMoment(double juliaanseDag) noexcept
{
    if (!std::isfinite(juliaanseDag))
        return std::nullopt;
    // std::round rounds halves away from zero.
    const double seconden = std::round((juliaanseDag - JuliaanseDagVanEpoche) * SecondenPerDag);
    // Compared as doubles first, so that no value outside the 64-bit range is converted.
    if (seconden < static_cast<double>(KleinsteSeconden) || seconden > static_cast<double>(GrootsteSeconden))
        return std::nullopt;
    return DatumTijd::VanTicks(EpocheTicks + static_cast<qint64>(seconden) * Duur::TicksPerSeconde);
}

} // namespace Kern

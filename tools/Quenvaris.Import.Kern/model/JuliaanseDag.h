#pragma once

#include "basis/DatumTijd.h"

#include <optional>

namespace Kern {

// Converts between date-times in universal time and Julian day numbers, the time
// scale the ephemeris works in and that some chart files carry.
class JuliaanseDag {
public:
    // Julian day of 1858-11-17 00:00:00, the epoch the conversion counts from.
    static constexpr double JuliaanseDagVanEpoche = 2'400'000.5;

    // The date-time is taken as universal time whatever its kind says.
    static double Van(const DatumTijd& tijd) noexcept;

    // The whole second nearest to the Julian day (halves away from zero), meant as
    // universal time but of unspecified kind. None for a value that is not a
    // finite number or names a second outside the date-time range.
    static std::optional<DatumTijd> ProbeerNaarMoment(double juliaanseDag) noexcept;
};

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"

#include <optional>

namespace Kern {

// Birth dates as the older chart programs write them: in the Julian calendar
// before the calendar reform of 15 October 1582, in the Gregorian one from then
// on. A date becomes the same day of the proleptic Gregorian calendar in which
// every moment is kept; what that calendar cannot hold (before year 1 or after
// 9999) gives none rather than a failure.
class KalenderDatum {
public:
    // A year before 1582; 1582 with a month before 10; 1582-10 with a day before 15.
    static bool IsVoorDeKalenderhervorming(int jaar, int maand, int dag) noexcept;
    // The date in the calendar its position in history implies.
    static std::optional<DatumTijd> Probeer(int jaar, int maand, int dag) noexcept;
    static std::optional<DatumTijd> ProbeerJuliaans(int jaar, int maand, int dag) noexcept;
    static std::optional<DatumTijd> ProbeerGregoriaans(int jaar, int maand, int dag) noexcept;
    // The date plus a time of day (24:00 reaches the next midnight); none when the
    // sum leaves the date-time range, as 24:00 on 31 December 9999 does.
    static std::optional<DatumTijd> MetTijd(const DatumTijd& datum, Duur tijd) noexcept;
};

} // namespace Kern

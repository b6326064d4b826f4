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
    // A date as it is written: year, month and day of one calendar.
    struct Delen {
        int jaar = 0;
        int maand = 0;
        int dag = 0;
        bool operator==(const Delen&) const = default;
    };

    // A year before 1582; 1582 with a month before 10; 1582-10 with a day before 15.
    static bool IsVoorDeKalenderhervorming(int jaar, int maand, int dag) noexcept;
    // The date in the calendar its position in history implies.
    static std::optional<DatumTijd> Probeer(int jaar, int maand, int dag) noexcept;
    static std::optional<DatumTijd> ProbeerJuliaans(int jaar, int maand, int dag) noexcept;
    static std::optional<DatumTijd> ProbeerGregoriaans(int jaar, int maand, int dag) noexcept;
    // The date plus a time of day (24:00 reaches the next midnight); none when the
    // sum leaves the date-time range, as 24:00 on 31 December 9999 does.
    static std::optional<DatumTijd> MetTijd(const DatumTijd& datum, Duur tijd) noexcept;
    // The reverse of Probeer: the date of a moment in the Julian calendar before
    // 15 October 1582 (Gregorian reckoning), in the Gregorian one from then on.
    static Delen DelenVan(const DatumTijd& moment) noexcept;
    static Delen JuliaanseDelen(const DatumTijd& moment) noexcept;
};

} // namespace Kern

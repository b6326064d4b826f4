#pragma once

#include "basis/Moment.h"

#include <functional>

namespace Kern {

// The clock of the whole library: gives the current moment. An empty clock means
// the system clock; tests pass a fixed one.
using Klok = std::function<Moment()>;

// The clock's reading in UTC, or the system clock's when no clock is given.
inline Moment KlokNuUtc(const Klok& klok)
{
    return klok ? klok().NaarUtc() : Moment::UtcNu();
}

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"
#include "basis/Klok.h"

#include <optional>

namespace Kern {

// How long PIN or master-password entry stays locked after a failed attempt,
// by the number of failures so far (this one included): none up to 2, 30 seconds
// from 3, 5 minutes from 6, an hour from 10, counted from the clock's now.
class VergrendelingsLadder {
public:
    // A UTC date-time of UTC kind, or none. An empty clock is an ArgumentNullFout
    // for "tijd".
    static std::optional<DatumTijd> BerekenVergrendeldTot(qint32 mislukt, const Klok& tijd);
};

} // namespace Kern

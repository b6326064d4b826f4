#pragma once

#include "basis/Duur.h"

#include <QString>

namespace Kern {

// The zone found at a place and the offset it gives a local time, beside the
// offset the source gave for that time.
struct TijdzoneUitkomst {
    QString TijdzoneId;
    Duur OffsetVolgensZone;
    Duur OffsetVolgensBron;

    bool WijktAf() const noexcept { return OffsetVolgensZone != OffsetVolgensBron; }

    bool operator==(const TijdzoneUitkomst&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

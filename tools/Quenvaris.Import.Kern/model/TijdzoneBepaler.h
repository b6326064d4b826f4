#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "model/TijdzoneUitkomst.h"

#include <QString>

#include <optional>

namespace Kern {

// Finds the time zone of a place and the offset it gives a local time there, for
// charts that carry coordinates but no zone. Holds no state.
class TijdzoneBepaler {
public:
    TijdzoneBepaler() = default;

    // Latitude and longitude in degrees, north and east positive; the kind of the
    // local time is ignored. None when no zone is found or the time-zone data does
    // not know the zone found.
    std::optional<TijdzoneUitkomst> Bepaal(double breedte, double lengte, const DatumTijd& lokaal,
                                           Duur offsetVolgensBron) const;

    // The IANA id of the zone at the coordinates; none for coordinates the lookup refuses.
    std::optional<QString> ZoekZoneId(double breedte, double lengte) const;
};

} // namespace Kern

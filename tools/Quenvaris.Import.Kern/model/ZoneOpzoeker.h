#pragma once

#include <QString>

#include <optional>

namespace Kern {

// Finds the IANA zone id of a place from its coordinates, over the built-in map of
// zone borders (timezone-boundary-builder data, see NOTICE). The map is unpacked
// once, on the first lookup of the process; later lookups only read it.
class ZoneOpzoeker {
public:
    // Latitude first, in degrees, north and east positive. Coordinates that are
    // not a number or lie outside -90..90 or -180..180 are refused with an
    // ArgumentBuitenBereikFout for "breedte" or "lengte". Open sea has an
    // "Etc/GMT" zone of its own, so every accepted place has an id.
    static std::optional<QString> ZoekZoneId(double breedte, double lengte);
};

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"
#include "model/Tijdzone.h"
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

    // A local time placed in the zone at the coordinates, for a source that gives
    // no offset of its own.
    struct Plaatsing {
        QString TijdzoneId;
        // The instant, of UTC kind.
        DatumTijd Utc;
        // The zone's offset at that instant, in whole seconds.
        Duur Afwijking;
    };
    // Leniently, as Bepaal reads the offset: a local time that occurs twice
    // takes the earlier instant, one that never occurs moves forward by the
    // length of the gap. None as for Bepaal; ArgumentBuitenBereikFout when the
    // instant leaves the date-time range.
    std::optional<Plaatsing> Plaats(double breedte, double lengte, const DatumTijd& lokaal) const;
    // The same in the zone of that IANA id; none when the time-zone data does not know it.
    std::optional<Plaatsing> Plaats(const QString& tijdzoneId, const DatumTijd& lokaal) const;

private:
    std::optional<Tijdzone> ZoneOp(double breedte, double lengte) const;
    static std::optional<Plaatsing> PlaatsIn(const std::optional<Tijdzone>& zone, const DatumTijd& lokaal);
};

} // namespace Kern

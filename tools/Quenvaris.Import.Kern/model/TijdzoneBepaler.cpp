/*
 * Turns coordinates or a zone id into a zone and reads a local time in it. Coordinates go through
 * ZoneOp, which finds an id and asks the provider of the process-wide time-zone data for that
 * zone; PlaatsIn then does the placing for both Plaats overloads. A zone missing at either step
 * travels on as an empty optional.
 */
#include "model/TijdzoneBepaler.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "model/UitgebreideTzdbBron.h"
#include "model/ZoneOpzoeker.h"

namespace Kern {

namespace {

    // Whole seconds, as sources write offsets.
    Duur InSeconden(Duur offset)
    {
        // Integer division drops the fraction towards zero, so an offset of -3:00:15.5 becomes
        // -3:00:15.
        return Duur((offset.Ticks() / Duur::TicksPerSeconde) * Duur::TicksPerSeconde);
    }

} // namespace

std::optional<TijdzoneUitkomst> TijdzoneBepaler::Bepaal(double breedte, double lengte, const DatumTijd& lokaal,
                                                        Duur offsetVolgensBron) const
{
    const auto zone = ZoneOp(breedte, lengte);
    if (!zone)
        return std::nullopt;
    // AfwijkingLenient needs no UTC date-time, so a local time at either end of the calendar gets
    // an offset here, where Plaats would throw.
    return TijdzoneUitkomst{zone->Id(), InSeconden(zone->AfwijkingLenient(lokaal)), offsetVolgensBron};
}

std::optional<TijdzoneBepaler::Plaatsing> TijdzoneBepaler::Plaats(double breedte, double lengte,
                                                                  const DatumTijd& lokaal) const
{
    return PlaatsIn(ZoneOp(breedte, lengte), lokaal);
}

std::optional<TijdzoneBepaler::Plaatsing> TijdzoneBepaler::Plaats(const QString& tijdzoneId,
                                                                  const DatumTijd& lokaal) const
{
    return PlaatsIn(UitgebreideTzdbBron::Lading().Provider->Zone(tijdzoneId), lokaal);
}

std::optional<TijdzoneBepaler::Plaatsing> TijdzoneBepaler::PlaatsIn(const std::optional<Tijdzone>& zone,
                                                                    const DatumTijd& lokaal)
{
    if (!zone)
        return std::nullopt;
    const DatumTijd utc = zone->NaarUtcLenient(lokaal);
    // Read at the instant, not from the clock reading: 02:30 skipped in Amsterdam on 31 March 2024
    // lies at 01:30 UTC, where +2:00 holds.
    return Plaatsing{zone->Id(), utc, InSeconden(zone->AfwijkingOp(utc))};
}

std::optional<Tijdzone> TijdzoneBepaler::ZoneOp(double breedte, double lengte) const
{
    const auto id = ZoekZoneId(breedte, lengte);
    if (!id)
        return std::nullopt;
    return UitgebreideTzdbBron::Lading().Provider->Zone(*id);
}

std::optional<QString> TijdzoneBepaler::ZoekZoneId(double breedte, double lengte) const
{
    std::optional<QString> id;
    try {
        // Refused coordinates become an empty result; exceptions of other types pass on to the
        // caller.
        id = ZoneOpzoeker::ZoekZoneId(breedte, lengte);
    } catch (const ArgumentFout&) {
        return std::nullopt;
    }
    if (TekstRegels::IsLeegOfWit(id))
        return std::nullopt;
    return id;
}

} // namespace Kern

#include "model/TijdzoneBepaler.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"
#include "model/UitgebreideTzdbBron.h"
#include "model/ZoneOpzoeker.h"

namespace Kern {

std::optional<TijdzoneUitkomst> TijdzoneBepaler::Bepaal(double breedte, double lengte, const DatumTijd& lokaal,
                                                        Duur offsetVolgensBron) const
{
    const auto id = ZoekZoneId(breedte, lengte);
    if (!id)
        return std::nullopt;
    const auto zone = UitgebreideTzdbBron::Lading().Provider->Zone(*id);
    if (!zone)
        return std::nullopt;
    const Duur offset = zone->AfwijkingLenient(lokaal);
    // Whole seconds, as sources write offsets.
    const Duur offsetInSeconden((offset.Ticks() / Duur::TicksPerSeconde) * Duur::TicksPerSeconde);
    return TijdzoneUitkomst{*id, offsetInSeconden, offsetVolgensBron};
}

std::optional<QString> TijdzoneBepaler::ZoekZoneId(double breedte, double lengte) const
{
    std::optional<QString> id;
    try {
        id = ZoneOpzoeker::ZoekZoneId(breedte, lengte);
    } catch (const ArgumentFout&) {
        return std::nullopt;
    }
    if (TekstRegels::IsLeegOfWit(id))
        return std::nullopt;
    return id;
}

} // namespace Kern

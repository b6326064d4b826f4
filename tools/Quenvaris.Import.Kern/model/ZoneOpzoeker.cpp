#include "model/ZoneOpzoeker.h"

#include "model/ZoneKaart.h"

#include <cstddef>

namespace Kern {

// The gzipped map, built into the library from model/data/zonekaart.gz.
extern const unsigned char zonekaartGz[];
extern const std::size_t zonekaartGzGrootte;

namespace {

const ZoneKaart& IngebouwdeKaart()
{
    static const ZoneKaart kaart = ZoneKaart::UitGzip(
        QByteArrayView(reinterpret_cast<const char*>(zonekaartGz), static_cast<qsizetype>(zonekaartGzGrootte)));
    return kaart;
}

} // namespace

std::optional<QString> ZoneOpzoeker::ZoekZoneId(double breedte, double lengte)
{
    return IngebouwdeKaart().ZoekZoneId(breedte, lengte);
}

} // namespace Kern

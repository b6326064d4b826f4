/*
 * Finds a chart's house system in an optional shared map with one fallback, and compares two such
 * choices by value.
 */
#include "exchange/HuizenSysteemKeuze.h"

namespace Kern {

QString HuizenSysteemKeuze::VoorKaart(const BronKaartVerwijzing& kaart) const
{
    if (PerKaart) {
        if (const auto gevonden = PerKaart->constFind(kaart); gevonden != PerKaart->cend())
            return *gevonden;
    }
    return Standaard;
}

bool HuizenSysteemKeuze::operator==(const HuizenSysteemKeuze& ander) const
{
    if (Standaard != ander.Standaard)
        return false;
    // A null map equals only another null map, not an empty one.
    if (!PerKaart || !ander.PerKaart)
        return !PerKaart && !ander.PerKaart;
    return *PerKaart == *ander.PerKaart;
}

} // namespace Kern

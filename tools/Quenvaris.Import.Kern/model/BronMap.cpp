/*
 * Gives a folder its diagnostic text and its hash; the hash takes the four fields that equality
 * compares, so a new field belongs in both functions.
 */
#include "model/BronMap.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

QString BronMap::NaarTekst() const
{
    return DiagnoseTekst(u"BronMap")
        .Lid(u"Id", Id)
        .Lid(u"Naam", Naam)
        .Lid(u"OuderId", OuderId)
        .Lid(u"Beveiligd", Beveiligd)
        .Klaar();
}

size_t qHash(const BronMap& map, size_t seed) noexcept
{
    return RecordRegels::HashVan(seed, map.Id, map.Naam, map.OuderId, map.Beveiligd);
}

} // namespace Kern

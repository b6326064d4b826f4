/*
 * Gives a group of possible duplicates its diagnostic text and its hash.
 */
#include "model/MogelijkeDubbele.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

QString MogelijkeDubbele::NaarTekst() const
{
    return DiagnoseTekst(u"MogelijkeDubbele")
        .Lid(u"EerstePlaats", EerstePlaats)
        .Lid(u"Naam", Naam)
        .Lid(u"Ids", Ids)
        .Lid(u"Meer", Meer)
        .Klaar();
}

// Takes in the same four members that operator== compares, so equal groups hash alike under one
// seed.
size_t qHash(const MogelijkeDubbele& d, size_t seed) noexcept
{
    return RecordRegels::HashVan(seed, d.EerstePlaats, d.Naam, d.Ids, d.Meer);
}

} // namespace Kern

/*
 * Builds the diagnostic text and the hash of a person row from the same three fields, Id, Naam and
 * MapId.
 */
#include "model/PersoonKop.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

QString PersoonKop::NaarTekst() const
{
    return DiagnoseTekst(u"PersoonKop").Lid(u"Id", Id).Lid(u"Naam", Naam).Lid(u"MapId", MapId).Klaar();
}

size_t qHash(const PersoonKop& kop, size_t seed) noexcept
{
    return RecordRegels::HashVan(seed, kop.Id, kop.Naam, kop.MapId);
}

} // namespace Kern

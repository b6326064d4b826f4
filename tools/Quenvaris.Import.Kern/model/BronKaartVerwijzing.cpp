/*
 * Gives a chart reference its diagnostic text and its hash; the hash takes the same two fields
 * that equality compares, so a new field belongs in both.
 */
#include "model/BronKaartVerwijzing.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

QString BronKaartVerwijzing::NaarTekst() const
{
    return DiagnoseTekst(u"BronKaartVerwijzing").Lid(u"PersoonId", PersoonId).Lid(u"Volgnummer", Volgnummer).Klaar();
}

size_t qHash(const BronKaartVerwijzing& verwijzing, size_t seed) noexcept
{
    return RecordRegels::HashVan(seed, verwijzing.PersoonId, verwijzing.Volgnummer);
}

} // namespace Kern

/*
 * Gives a note its diagnostic text and its hash. Both go through the same four members that
 * equality compares, so a member added to the struct has to be added to both.
 */
#include "model/BronNotitie.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

QString BronNotitie::NaarTekst() const
{
    return DiagnoseTekst(u"BronNotitie")
        .Lid(u"Titel", Titel)
        .Lid(u"Tekst", Tekst)
        .Lid(u"AangemaaktOp", AangemaaktOp)
        .Lid(u"LaatstGewijzigdOp", LaatstGewijzigdOp)
        .Klaar();
}

size_t qHash(const BronNotitie& notitie, size_t seed) noexcept
{
    return RecordRegels::HashVan(seed, notitie.Titel, notitie.Tekst, notitie.AangemaaktOp,
                                 notitie.LaatstGewijzigdOp);
}

} // namespace Kern

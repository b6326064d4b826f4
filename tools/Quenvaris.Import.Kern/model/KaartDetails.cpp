/*
 * Decides emptiness, equality, hash and text form of a chart's details, with equality and hash
 * drawn from the same member tuple so that equal details hash alike.
 */
#include "model/KaartDetails.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

// A zone, height, question, ruler settings or radix label counts by being present, even when empty
// or 0; an empty method or note list does not.
bool KaartDetails::IsLeeg() const noexcept
{
    // A NaN direction value is a value, so only an exact zero counts as none.
    return !TijdzoneId && !Hoogte && !Vraag && DirectieWaarde == 0.0 && (!DirectieMethode || DirectieMethode->isEmpty())
        && !HeersersOverrideJson && (!Notities || Notities->empty()) && !RadixLabel && ZodiacSysteem == 0 && !IsLmt;
}

bool KaartDetails::operator==(const KaartDetails& ander) const noexcept
{
    return RecordRegels::GelijkeLeden(Leden(), ander.Leden());
}

// IsLeeg is worked out for the text and takes no part in equality.
QString KaartDetails::NaarTekst() const
{
    return DiagnoseTekst(u"KaartDetails")
        .Lid(u"TijdzoneId", TijdzoneId)
        .Lid(u"Hoogte", Hoogte)
        .Lid(u"Vraag", Vraag)
        .Lid(u"DirectieWaarde", DirectieWaarde)
        .Lid(u"DirectieMethode", DirectieMethode)
        .Lid(u"HeersersOverrideJson", HeersersOverrideJson)
        .Lid(u"HeersersOverrideVersie", HeersersOverrideVersie)
        .Lid(u"Notities", Notities, u"BronNotitie")
        .Lid(u"RadixLabel", RadixLabel)
        .Lid(u"ZodiacSysteem", ZodiacSysteem)
        .Lid(u"Ayanamsa", Ayanamsa)
        .Lid(u"IsLmt", IsLmt)
        .Lid(u"IsLeeg", IsLeeg())
        .Klaar();
}

size_t qHash(const KaartDetails& d, size_t seed) noexcept
{
    return RecordRegels::HashLeden(d.Leden(), seed);
}

} // namespace Kern

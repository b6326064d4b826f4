/*
 * Gives a chart record its equality, hash and diagnostic text. Equality and the hash both work
 * from Leden(), so they cover the same members, as a hash container needs.
 */
#include "model/BronHoroscoop.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

bool BronHoroscoop::operator==(const BronHoroscoop& ander) const noexcept
{
    return RecordRegels::GelijkeLeden(Leden(), ander.Leden());
}

QString BronHoroscoop::NaarTekst() const
{
    // This list is kept by hand apart from Leden(), so a new member must be added in both places
    // to be compared and also shown.
    return DiagnoseTekst(u"BronHoroscoop")
        .Lid(u"PersoonId", PersoonId)
        .Lid(u"Volgnummer", Volgnummer)
        .Lid(u"Label", Label)
        .Lid(u"Soort", Soort)
        .Lid(u"LokaalMoment", LokaalMoment)
        .Lid(u"Jaar", Jaar)
        .Lid(u"Seizoenspunt", Seizoenspunt)
        .Lid(u"Harmonische", Harmonische)
        .Lid(u"Breedtegraad", Breedtegraad)
        .Lid(u"Lengtegraad", Lengtegraad)
        .Lid(u"Stad", Stad)
        .Lid(u"Land", Land)
        .Lid(u"MomentUtc", MomentUtc)
        .Lid(u"Details", Details)
        .Lid(u"Ouder1", Ouder1)
        .Lid(u"Ouder2", Ouder2)
        .Lid(u"Ouder1OnvindbaarAlGemeld", Ouder1OnvindbaarAlGemeld)
        .Lid(u"Ouder2OnvindbaarAlGemeld", Ouder2OnvindbaarAlGemeld)
        .Klaar();
}

size_t qHash(const BronHoroscoop& h, size_t seed) noexcept
{
    return RecordRegels::HashLeden(h.Leden(), seed);
}

} // namespace Kern

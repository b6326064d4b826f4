#include "model/BronHoroscoop.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"

namespace Kern {

bool BronHoroscoop::operator==(const BronHoroscoop& ander) const noexcept
{
    return PersoonId == ander.PersoonId && Volgnummer == ander.Volgnummer && Label == ander.Label
        && Soort == ander.Soort && LokaalMoment == ander.LokaalMoment && Jaar == ander.Jaar
        && Seizoenspunt == ander.Seizoenspunt && Harmonische == ander.Harmonische
        && RecordRegels::Gelijk(Breedtegraad, ander.Breedtegraad) && RecordRegels::Gelijk(Lengtegraad, ander.Lengtegraad)
        && Stad == ander.Stad && Land == ander.Land && MomentUtc == ander.MomentUtc && Details == ander.Details
        && Ouder1 == ander.Ouder1 && Ouder2 == ander.Ouder2 && Ouder1OnvindbaarAlGemeld == ander.Ouder1OnvindbaarAlGemeld
        && Ouder2OnvindbaarAlGemeld == ander.Ouder2OnvindbaarAlGemeld;
}

QString BronHoroscoop::NaarTekst() const
{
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
    return RecordRegels::HashVan(seed, h.PersoonId, h.Volgnummer, h.Label, h.Soort, h.LokaalMoment, h.Jaar,
                                 h.Seizoenspunt, h.Harmonische, h.Breedtegraad, h.Lengtegraad, h.Stad, h.Land,
                                 h.MomentUtc, h.Details, h.Ouder1, h.Ouder2, h.Ouder1OnvindbaarAlGemeld,
                                 h.Ouder2OnvindbaarAlGemeld);
}

} // namespace Kern

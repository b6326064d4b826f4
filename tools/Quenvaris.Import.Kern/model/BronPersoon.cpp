/*
 * Supplies the derived values, equality, hash and diagnostic text of a person record. Equality and
 * hash both read the tuple from Leden(), while NaarTekst lists the members by hand and adds two
 * computed values. A new member therefore has to be entered in Leden() and in NaarTekst
 * separately.
 */
#include "model/BronPersoon.h"

#include "basis/DiagnoseTekst.h"
#include "basis/RecordRegels.h"
#include "model/PersoonsNaam.h"

#include <cmath>

namespace Kern {

QString BronPersoon::VolledigeNaam() const
{
    return PersoonsNaam::Volledig(Voornaam, Tussenvoegsels, Achternaam);
}

bool BronPersoon::HeeftBruikbareGeboortegegevens() const noexcept
{
    // Tests presence only: a NaN or out-of-range coordinate still counts here, unlike in
    // IsOpAarde.
    return LokaleGeboorteTijd && Breedtegraad && Lengtegraad;
}

bool BronPersoon::IsOpAarde(std::optional<double> breedte, std::optional<double> lengte) noexcept
{
    // NaN fails both comparisons.
    return breedte && lengte && std::abs(*breedte) <= 90.0 && std::abs(*lengte) <= 180.0;
}

bool BronPersoon::operator==(const BronPersoon& ander) const noexcept
{
    return RecordRegels::GelijkeLeden(Leden(), ander.Leden());
}

QString BronPersoon::NaarTekst() const
{
    // The tests compare the opening and the closing part of this text literally, so the order of
    // the Lid calls matters.
    return DiagnoseTekst(u"BronPersoon")
        .Lid(u"Id", Id)
        .Lid(u"Voornaam", Voornaam)
        .Lid(u"Tussenvoegsels", Tussenvoegsels)
        .Lid(u"Achternaam", Achternaam)
        .Lid(u"MapId", MapId)
        .Lid(u"LokaleGeboorteTijd", LokaleGeboorteTijd)
        .Lid(u"Afwijking", Afwijking)
        .Lid(u"Breedtegraad", Breedtegraad)
        .Lid(u"Lengtegraad", Lengtegraad)
        .Lid(u"GeboorteStad", GeboorteStad)
        .Lid(u"GeboorteLand", GeboorteLand)
        .Lid(u"Notities", Notities)
        .Lid(u"TijdOnbekend", TijdOnbekend)
        .Lid(u"RadixDetails", RadixDetails)
        .Lid(u"IsLosseUurhoek", IsLosseUurhoek)
        .Lid(u"VolledigeNaam", VolledigeNaam())
        .Lid(u"HeeftBruikbareGeboortegegevens", HeeftBruikbareGeboortegegevens())
        .Klaar();
}

size_t qHash(const BronPersoon& p, size_t seed) noexcept
{
    return RecordRegels::HashLeden(p.Leden(), seed);
}

} // namespace Kern

/*
 * Hands the three optional name parts to PersoonsNaam to be joined.
 */
#include "planning/GeplandePersoon.h"

#include "model/PersoonsNaam.h"

namespace Kern {

QString GeplandePersoon::VolledigeNaam() const
{
    return PersoonsNaam::Volledig(Voornaam, Tussenvoegsels, Achternaam);
}

} // namespace Kern

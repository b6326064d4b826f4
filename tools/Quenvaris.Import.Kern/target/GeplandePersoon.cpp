/*
 * Joins the name parts in order with single spaces; a blank middle part between "Jan" and "Smit"
 * gives "Jan Smit".
 */
#include "target/GeplandePersoon.h"

#include "basis/TekstRegels.h"

namespace Kern {

QString GeplandePersoon::VolledigeNaam() const
{
    QString naam;
    for (const auto* deel : {&Voornaam, &Tussenvoegsels, &Achternaam}) {
        if (TekstRegels::IsLeegOfWit(*deel))
            continue;
        if (!naam.isEmpty())
            naam += u' ';
        naam += **deel;
    }
    return naam;
}

} // namespace Kern

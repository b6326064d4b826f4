/*
 * Builds the diagnostic text of a pulled-in person from its members, in the order they are
 * declared.
 */
#include "model/MeegetrokkenPersoon.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString MeegetrokkenPersoon::NaarTekst() const
{
    return DiagnoseTekst(u"MeegetrokkenPersoon")
        .Lid(u"PersoonId", PersoonId)
        .Lid(u"DoorPersoonId", DoorPersoonId)
        .Lid(u"DoorHoroscoop", DoorHoroscoop)
        .Klaar();
}

} // namespace Kern

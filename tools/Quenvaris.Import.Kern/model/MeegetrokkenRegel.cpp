/*
 * Builds the diagnostic text of a display row; an absent label is passed on as an empty optional.
 */
#include "model/MeegetrokkenRegel.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString MeegetrokkenRegel::NaarTekst() const
{
    return DiagnoseTekst(u"MeegetrokkenRegel")
        .Lid(u"PersoonId", PersoonId)
        .Lid(u"DoorPersoonId", DoorPersoonId)
        .Lid(u"DoorLabel", DoorLabel)
        .Klaar();
}

} // namespace Kern

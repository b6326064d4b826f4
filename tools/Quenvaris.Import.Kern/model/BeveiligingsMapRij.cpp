/*
 * Writes a folder row as diagnostic text, in declaration order; EigenId and EigenParentMapId take
 * part in equality but are not in this text.
 */
#include "model/BeveiligingsMapRij.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString BeveiligingsMapRij::NaarTekst() const
{
    return DiagnoseTekst(u"BeveiligingsMapRij")
        .Lid(u"Id", Id)
        .Lid(u"Naam", Naam)
        .Lid(u"ParentMapId", ParentMapId)
        .Lid(u"PincodeHash", PincodeHash)
        .Lid(u"PincodeMislukt", PincodeMislukt)
        .Lid(u"PincodeVergrendeldTot", PincodeVergrendeldTot)
        .Lid(u"VergrendelingOnleesbaar", VergrendelingOnleesbaar)
        .Klaar();
}

} // namespace Kern

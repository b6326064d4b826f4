/*
 * Renders the record's three fields as one diagnostic text, with the state code widened to a plain
 * number.
 */
#include "model/PersoonStaat.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString PersoonStaat::NaarTekst() const
{
    return DiagnoseTekst(u"PersoonStaat")
        .Lid(u"Plaats", Plaats)
        .Lid(u"MapId", MapId)
        .Lid(u"Staat", static_cast<qint32>(Staat))
        .Klaar();
}

} // namespace Kern

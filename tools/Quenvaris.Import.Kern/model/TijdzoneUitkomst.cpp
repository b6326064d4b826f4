/*
 * Writes a result as diagnostic text, with the computed WijktAf after the stored fields so that a
 * difference shows at once.
 */
#include "model/TijdzoneUitkomst.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString TijdzoneUitkomst::NaarTekst() const
{
    return DiagnoseTekst(u"TijdzoneUitkomst")
        .Lid(u"TijdzoneId", TijdzoneId)
        .Lid(u"OffsetVolgensZone", OffsetVolgensZone)
        .Lid(u"OffsetVolgensBron", OffsetVolgensBron)
        .Lid(u"WijktAf", WijktAf())
        .Klaar();
}

} // namespace Kern

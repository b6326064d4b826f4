/*
 * Renders an export selection as diagnostic text, with both id lists written through
 * SelectieSql::Lijst and the flag as it stands.
 */
#include "model/BronSelectieOpdracht.h"

#include "basis/DiagnoseTekst.h"
#include "model/SelectieSql.h"

namespace Kern {

QString BronSelectieOpdracht::NaarTekst() const
{
    return DiagnoseTekst(u"BronSelectieOpdracht")
        .Lid(u"MapIds", SelectieSql::Lijst(MapIds))
        .Lid(u"PersoonIds", SelectieSql::Lijst(PersoonIds))
        .Lid(u"TrekOudersMee", TrekOudersMee)
        .Klaar();
}

} // namespace Kern

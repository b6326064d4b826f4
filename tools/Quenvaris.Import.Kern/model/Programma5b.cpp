/*
 * Renders the record as one diagnostic text in which both reference lists appear by length only,
 * so three sources read as VerwijzingRegel[3].
 */
#include "model/Programma5b.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString Programma5b::NaarTekst() const
{
    return DiagnoseTekst(u"Programma5b")
        .Lid(u"HoroscoopIndex", HoroscoopIndex)
        .Lid(u"Label", Label)
        .Lid(u"PersoonId", PersoonId)
        .Lid(u"Bronnen", QStringLiteral("VerwijzingRegel[%1]").arg(Bronnen.size()))
        .Lid(u"Ouders", QStringLiteral("VerwijzingRegel[%1]").arg(Ouders.size()))
        .Klaar();
}

} // namespace Kern

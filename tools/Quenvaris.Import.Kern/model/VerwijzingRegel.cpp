/*
 * Gives a reference row as diagnostic text, with its members in the order of their declaration.
 */
#include "model/VerwijzingRegel.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString VerwijzingRegel::NaarTekst() const
{
    return DiagnoseTekst(u"VerwijzingRegel")
        .Lid(u"Leeg", Leeg)
        .Lid(u"Rol", Rol)
        .Lid(u"Subject", Subject)
        .Lid(u"Sequence", Sequence)
        .Klaar();
}

} // namespace Kern

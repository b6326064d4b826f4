/*
 * Turns each kind of choice into diagnostic text, made of the name of the kind and its members.
 * The free function lets the variant pick the text of the kind it holds.
 */
#include "model/VragenstellerKeuze.h"

#include "basis/DiagnoseTekst.h"

namespace Kern {

QString BestaandeVragensteller::NaarTekst() const
{
    return DiagnoseTekst(u"BestaandeVragensteller").Lid(u"PersoonId", PersoonId).Lid(u"Naam", Naam).Klaar();
}

QString VragenstellerUitImport::NaarTekst() const
{
    return DiagnoseTekst(u"VragenstellerUitImport").Lid(u"BronId", BronId).Klaar();
}

QString NieuweVragensteller::NaarTekst() const
{
    return DiagnoseTekst(u"NieuweVragensteller").Lid(u"Naam", Naam).Klaar();
}

QString UurhoekOverslaan::NaarTekst() const
{
    return DiagnoseTekst(u"UurhoekOverslaan").Klaar();
}

QString NaarTekst(const VragenstellerKeuze& keuze)
{
    // The lambda is compiled for each kind in the variant, so a new kind needs its own NaarTekst.
    return std::visit([](const auto& variant) { return variant.NaarTekst(); }, keuze);
}

} // namespace Kern

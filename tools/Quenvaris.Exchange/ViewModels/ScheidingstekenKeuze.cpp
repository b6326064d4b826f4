/*
 * Turns the advice on one delimiter into fixed values, asking the text source for each wording
 * once, during construction. A later change of language does not reach an object that exists.
 */
#include "ViewModels/ScheidingstekenKeuze.h"

#include "Teksten/IExchangeTeksten.h"

namespace Quenvaris::Exchange {

// Neither advies nor teksten is kept, so both need to live only for this call.
ScheidingstekenKeuze::ScheidingstekenKeuze(const Kern::TekstScheidingstekenAdvies& advies, bool isAanbevolen,
                                           const Teksten::IExchangeTeksten& teksten, QObject* ouder)
    : QObject(ouder)
    , m_teken(advies.Teken)
    , m_isAanbevolen(isAanbevolen)
    , m_naam(teksten.ScheidingstekenNaam(advies.Teken))
    , m_gevolg(teksten.ScheidingstekenGevolg(static_cast<qint32>(advies.Botsingen), advies.Voorbeeld))
    , m_aanbevolenLabel(teksten.Aanbevolen())
{
}

} // namespace Quenvaris::Exchange

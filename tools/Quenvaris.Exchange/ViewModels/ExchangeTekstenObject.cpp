/*
 * Moves the view from one text table to another by changing a single pointer and then raising one
 * shared signal.
 */
#include "ViewModels/ExchangeTekstenObject.h"

namespace Quenvaris::Exchange {

ExchangeTekstenObject::ExchangeTekstenObject(const Teksten::IExchangeTeksten& teksten, QObject* ouder)
    : QObject(ouder)
    , m_teksten(&teksten)
{
}

void ExchangeTekstenObject::ZetTeksten(const Teksten::IExchangeTeksten& teksten)
{
    // Compares addresses, not texts: two separate tables with equal texts still count as a change.
    if (&teksten == m_teksten)
        return;
    // The pointer moves before the signal, because bindings woken by it call the getters at once
    // and must find the new table.
    m_teksten = &teksten;
    Q_EMIT gewijzigd();
}

} // namespace Quenvaris::Exchange

/*
 * Thins a read's progress calls by dropping unforced counts less than a step past the last report.
 */
#include "model/LeesVoortgangMelder.h"

#include <algorithm>

namespace Kern {

LeesVoortgangMelder::LeesVoortgangMelder(IVoortgang* sink, VoortgangEenheid eenheid, qint64 totaal) noexcept
    : m_sink(sink)
    , m_eenheid(eenheid)
    , m_totaal(totaal)
    , m_stap(std::max<qint64>(1, totaal / 200))
{
}

void LeesVoortgangMelder::Meld(qint64 gedaan, bool forceer)
{
    if (!m_sink)
        return;
    gedaan = std::max<qint64>(0, gedaan);
    if (!forceer && m_laatstGemeld >= 0 && gedaan - m_laatstGemeld < m_stap)
        return;
    // Forced reports move this mark too, so the next step counts from them, even after a lower
    // count.
    m_laatstGemeld = gedaan;
    m_sink->Meld(ImportVoortgang{ImportFase::Lezen, m_eenheid, gedaan, m_totaal});
}

} // namespace Kern

/*
 * Splits a write's notices between a capped head in memory and an optional overflow, both in order
 * of arrival.
 */
#include "importing/SchrijfMeldingen.h"

#include "importing/SchijfFout.h"

namespace Kern {

SchrijfMeldingen::SchrijfMeldingen(ISchrijfMeldingOverloop* overloop)
    : m_overloop(overloop)
{
    if (m_overloop)
        SchijfFout::MetRol(SchijfRol::Werkbestand, [this] { m_overloop->WisMeldingen(); });
}

void SchrijfMeldingen::Add(const Melding& melding)
{
    if (m_kop.size() < KopGrootte || !m_overloop) {
        m_kop.push_back(melding);
        return;
    }
    SchijfFout::MetRol(SchijfRol::Werkbestand, [this, &melding] { m_overloop->VoegMelding(melding); });
    // Counted only after VoegMelding returns, so a notice whose write threw is left out.
    ++m_inOverloop;
}

std::optional<std::vector<Melding>> SchrijfMeldingen::Kop() const
{
    if (m_kop.empty())
        return std::nullopt;
    return m_kop;
}

} // namespace Kern

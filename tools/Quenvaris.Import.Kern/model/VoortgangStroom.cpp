/*
 * Reads pass straight to the inner stream, and their sizes add up to a running total that goes to
 * the reporter, also when a read gives 0 bytes at the end.
 */
#include "model/VoortgangStroom.h"

#include "basis/Fouten.h"

#include <utility>

namespace Kern {

VoortgangStroom::VoortgangStroom(std::shared_ptr<Stroom> binnen, LeesVoortgangMelder& melder, bool openLaten)
    : m_binnen(std::move(binnen))
    , m_melder(melder)
    , m_openLaten(openLaten)
{
    if (!m_binnen)
        throw ArgumentNullFout(QStringLiteral("binnen"));
}

VoortgangStroom::~VoortgangStroom()
{
    Sluit();
}

qint64 VoortgangStroom::Lees(char* doel, qint64 aantal)
{
    const qint64 gelezen = m_binnen->Lees(doel, aantal);
    m_gelezen += gelezen;
    m_melder.Meld(m_gelezen, false);
    return gelezen;
}

void VoortgangStroom::Schrijf(const char*, qint64)
{
    throw NietOndersteundFout(QStringLiteral("Een voortgangsstroom kan alleen lezen."));
}

void VoortgangStroom::Sluit()
{
    if (m_gesloten)
        return;
    // Set before the inner stream closes, so the destructor does not try again if that fails.
    m_gesloten = true;
    if (!m_openLaten)
        m_binnen->Sluit();
}

} // namespace Kern

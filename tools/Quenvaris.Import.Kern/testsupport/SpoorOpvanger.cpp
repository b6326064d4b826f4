/*
 * Redirects Qt's process-wide message handler into a list while an object lives; the static
 * handler finds that object through actief and shares its list with readers under m_slot.
 */
#include "testsupport/SpoorOpvanger.h"

#include <atomic>

namespace Kern::Test {

namespace {
std::atomic<SpoorOpvanger*> actief{nullptr};
}

SpoorOpvanger::SpoorOpvanger()
{
    // Set before the handler is installed, so that the first message already finds an object to
    // store it.
    actief.store(this);
    m_vorige = qInstallMessageHandler(&SpoorOpvanger::handler);
}

SpoorOpvanger::~SpoorOpvanger()
{
    // The previous handler returns first, so new messages go there before actief is cleared.
    qInstallMessageHandler(m_vorige);
    actief.store(nullptr);
}

void SpoorOpvanger::handler(QtMsgType, const QMessageLogContext&, const QString& bericht)
{
    if (SpoorOpvanger* opvanger = actief.load()) {
        std::lock_guard lock(opvanger->m_slot);
        opvanger->m_regels.append(bericht);
    }
}

QStringList SpoorOpvanger::Regels() const
{
    std::lock_guard lock(m_slot);
    return m_regels;
}

bool SpoorOpvanger::Bevat(const QString& deel) const
{
    std::lock_guard lock(m_slot);
    for (const QString& regel : m_regels) {
        if (regel.contains(deel))
            return true;
    }
    return false;
}

} // namespace Kern::Test

/*
 * Opens connections to the target database with the wait and foreign keys set before the caller
 * gets them; the wait is one process-wide value.
 */
#include "database/DoelVerbinding.h"

#include <atomic>

namespace Kern {

namespace {
    std::atomic<int> wachttijd {DoelVerbinding::WachttijdMs};
}

std::unique_ptr<SqliteVerbinding> DoelVerbinding::Open(const QString& pad)
{
    auto verbinding = std::make_unique<SqliteVerbinding>(pad, SqliteVerbinding::Modus::LezenSchrijven);
    verbinding->ZetWachttijd(Wachttijd());
    verbinding->VoerUit(QStringLiteral("PRAGMA foreign_keys=ON;"));
    return verbinding;
}

int DoelVerbinding::Wachttijd()
{
    return wachttijd.load(std::memory_order_relaxed);
}

// The exchange stores the new wait and fetches the old in one step; nested replacements must end
// in reverse order.
DoelVerbinding::WachttijdVervanging::WachttijdVervanging(int milliseconden)
    : m_vorige(wachttijd.exchange(milliseconden))
{
}

DoelVerbinding::WachttijdVervanging::~WachttijdVervanging()
{
    wachttijd.store(m_vorige);
}

} // namespace Kern

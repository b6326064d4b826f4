#include "database/DoelVerbinding.h"

#include <atomic>

namespace Kern {

namespace {
    std::atomic<int> wachttijd {DoelVerbinding::WachttijdMs};
    std::atomic<qint64> geopend {0};
}

std::unique_ptr<SqliteVerbinding> DoelVerbinding::Open(const QString& pad)
{
    geopend.fetch_add(1, std::memory_order_relaxed);
    auto verbinding = std::make_unique<SqliteVerbinding>(pad, SqliteVerbinding::Modus::LezenSchrijven);
    verbinding->ZetWachttijd(Wachttijd());
    verbinding->VoerUit(QStringLiteral("PRAGMA foreign_keys=ON;"));
    return verbinding;
}

qint64 DoelVerbinding::AantalGeopend()
{
    return geopend.load(std::memory_order_relaxed);
}

int DoelVerbinding::Wachttijd()
{
    return wachttijd.load(std::memory_order_relaxed);
}

DoelVerbinding::WachttijdVervanging::WachttijdVervanging(int milliseconden)
    : m_vorige(wachttijd.exchange(milliseconden))
{
}

DoelVerbinding::WachttijdVervanging::~WachttijdVervanging()
{
    wachttijd.store(m_vorige);
}

} // namespace Kern

#include "model/GeheugenSelectieHost.h"

#include "basis/Fouten.h"

namespace Kern {

GeheugenSelectieHost::GeheugenSelectieHost()
{
    auto verbinding = std::make_unique<SqliteVerbinding>(QStringLiteral(":memory:"));
    try {
        // No journal and no syncing: nothing here outlives the process. Sorts that
        // spill go to files, not memory, so a large selection does not exhaust it.
        verbinding->VoerUit(QStringLiteral(
            "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA temp_store=FILE; BEGIN;"));
    } catch (...) {
        verbinding->Sluit();
        throw;
    }
    m_verbinding = std::move(verbinding);
}

GeheugenSelectieHost::~GeheugenSelectieHost() { Dispose(); }

void GeheugenSelectieHost::Dispose()
{
    std::lock_guard slot(m_slot);
    if (m_verwijderd)
        return;
    m_verwijderd = true;
    m_verbinding->Sluit();
    m_verbinding.reset();
}

void GeheugenSelectieHost::VoerWerk(const std::function<void(SqliteVerbinding&)>& werk)
{
    std::lock_guard slot(m_slot);
    if (m_verwijderd)
        throw ObjectVerwijderdFout(QStringLiteral("GeheugenSelectieHost"));
    werk(*m_verbinding);
}

} // namespace Kern

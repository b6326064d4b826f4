#include "model/GeheugenSelectieHost.h"

#include "basis/Fouten.h"

#include <mutex>

namespace Kern {

// The lock and the connection, shared by the host and the hosts it hands out.
struct GeheugenSelectieHost::Staat {
    std::recursive_mutex slot;
    std::unique_ptr<SqliteVerbinding> verbinding;
    bool verwijderd = false;

    void Voer(const std::function<void(SqliteVerbinding&)>& werk)
    {
        std::lock_guard vast(slot);
        if (verwijderd)
            throw ObjectVerwijderdFout(QStringLiteral("GeheugenSelectieHost"));
        werk(*verbinding);
    }
};

class GeheugenSelectieHost::Handvat final : public ISelectieHost {
public:
    explicit Handvat(std::shared_ptr<Staat> staat)
        : m_staat(std::move(staat))
    {
    }

    std::shared_ptr<ISelectieHost> Gedeeld() override { return std::make_shared<Handvat>(m_staat); }

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override { m_staat->Voer(werk); }

private:
    std::shared_ptr<Staat> m_staat;
};

GeheugenSelectieHost::GeheugenSelectieHost()
    : m_staat(std::make_shared<Staat>())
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
    m_staat->verbinding = std::move(verbinding);
}

GeheugenSelectieHost::~GeheugenSelectieHost() { Dispose(); }

void GeheugenSelectieHost::Dispose()
{
    std::lock_guard vast(m_staat->slot);
    if (m_staat->verwijderd)
        return;
    m_staat->verwijderd = true;
    m_staat->verbinding->Sluit();
    m_staat->verbinding.reset();
}

std::shared_ptr<ISelectieHost> GeheugenSelectieHost::Gedeeld() { return std::make_shared<Handvat>(m_staat); }

void GeheugenSelectieHost::VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) { m_staat->Voer(werk); }

} // namespace Kern

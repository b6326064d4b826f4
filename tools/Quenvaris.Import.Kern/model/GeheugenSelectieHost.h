#pragma once

#include "model/ISelectieHost.h"

#include <memory>
#include <mutex>

namespace Kern {

// A selection host over a private in-memory SQLite database, for content that
// brings no connection of its own. Everything written to it lives inside one
// transaction that is never committed and goes when the connection closes.
class GeheugenSelectieHost final : public ISelectieHost {
public:
    GeheugenSelectieHost();
    ~GeheugenSelectieHost() override;
    GeheugenSelectieHost(const GeheugenSelectieHost&) = delete;
    GeheugenSelectieHost& operator=(const GeheugenSelectieHost&) = delete;

    // Closes the connection; later calls do nothing, later host calls fail.
    void Dispose();

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override;

private:
    std::recursive_mutex m_slot;
    std::unique_ptr<SqliteVerbinding> m_verbinding;
    bool m_verwijderd = false;
};

} // namespace Kern

#pragma once

#include "model/ISelectieHost.h"

#include <memory>

namespace Kern {

// A selection host over a private in-memory SQLite database, for content that
// brings no connection of its own. Everything written to it lives inside one
// transaction that is never committed and goes when the connection closes.
// Destroying it disposes it.
class GeheugenSelectieHost final : public ISelectieHost {
public:
    GeheugenSelectieHost();
    ~GeheugenSelectieHost() override;
    GeheugenSelectieHost(const GeheugenSelectieHost&) = delete;
    GeheugenSelectieHost& operator=(const GeheugenSelectieHost&) = delete;

    // Closes the connection; later calls do nothing, later host calls fail, also
    // those through a shared host.
    void Dispose();

    std::shared_ptr<ISelectieHost> Gedeeld() override;

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override;

private:
    struct Staat;
    class Handvat;

    std::shared_ptr<Staat> m_staat;
};

} // namespace Kern

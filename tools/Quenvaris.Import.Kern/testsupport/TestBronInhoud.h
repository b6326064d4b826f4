#pragma once

#include "model/GeheugenSelectieHost.h"
#include "testsupport/LijstInhoud.h"

namespace Kern::Test {

// A content over lists in memory that also hosts selection work on a connection
// of its own, as the working file's content does.
class HostendeTestBronInhoud : public LijstInhoud, public ISelectieHost {
public:
    GeheugenSelectieHost host;

    std::shared_ptr<ISelectieHost> Gedeeld() override { return host.Gedeeld(); }

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override
    {
        host.Voer([&](SqliteVerbinding& verbinding) { werk(verbinding); });
    }
};

} // namespace Kern::Test

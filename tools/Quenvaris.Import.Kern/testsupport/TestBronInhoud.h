#pragma once

#include "model/GeheugenSelectieHost.h"
#include "testsupport/LijstInhoud.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern::Test {

// A content in memory with short-hand for the records the selection's tests need.
class TestBronInhoud : public LijstInhoud {
public:
    static BronMap Map(qint32 id, std::optional<qint32> ouder, const QString& naam = {});
    static BronPersoon Persoon(qint32 id, std::optional<qint32> map, const QString& naam = {}, bool bruikbaar = true);
    static BronHoroscoop Kaart(qint32 eigenaar, qint32 volgnummer, BronHoroscoopSoort soort,
                               std::optional<qint32> ouder1 = std::nullopt, std::optional<qint32> ouder2 = std::nullopt,
                               const std::optional<QString>& label = std::nullopt);
};

// The same content, which also hosts selection work on a connection of its own,
// as the working file's content does.
class HostendeTestBronInhoud : public TestBronInhoud, public ISelectieHost {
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

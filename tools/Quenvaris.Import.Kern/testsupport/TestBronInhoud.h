#pragma once

#include "model/GeheugenSelectieHost.h"
#include "model/IBronInhoud.h"

#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace Kern::Test {

// A small content held in memory for the selection's tests. Pages can be cut
// short to show that callers page on by what they received.
class TestBronInhoud : public IBronInhoud {
public:
    std::vector<BronMap> mappen;
    std::vector<BronPersoon> personen;
    std::vector<BronHoroscoop> horoscopen;
    qint32 paginaMax = std::numeric_limits<qint32>::max();

    static BronMap Map(qint32 id, std::optional<qint32> ouder, const QString& naam = {});
    static BronPersoon Persoon(qint32 id, std::optional<qint32> map, const QString& naam = {}, bool bruikbaar = true);
    static BronHoroscoop Kaart(qint32 eigenaar, qint32 volgnummer, BronHoroscoopSoort soort,
                               std::optional<qint32> ouder1 = std::nullopt, std::optional<qint32> ouder2 = std::nullopt,
                               const std::optional<QString>& label = std::nullopt);

    std::vector<BronMap> Mappen() const override { return mappen; }
    qint64 AantalPersonen() const override { return static_cast<qint64>(personen.size()); }
    qint64 AantalHoroscopen() const override { return static_cast<qint64>(horoscopen.size()); }
    bool OudersExpliciet() const override { return true; }
    bool StaatOpSchijf() const override { return false; }
    std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> Horoscopen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const override;
    Reeks<BronHoroscoop> HoroscopenZonderPersoon() const override;
    bool IsEchtePersoon(qint32 id) const override;
    Reeks<MogelijkeDubbele> MogelijkeDubbelen() const override { return Reeks<MogelijkeDubbele>::Leeg(); }
    Reeks<BronPersoon> LosseUurhoeken() const override;
    Reeks<Melding> Meldingen() const override { return Reeks<Melding>::Leeg(); }
};

// The same content, which also hosts selection work on a connection of its own,
// as the working file's content does.
class HostendeTestBronInhoud : public TestBronInhoud, public ISelectieHost {
public:
    GeheugenSelectieHost host;

protected:
    void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) override
    {
        host.Voer([&](SqliteVerbinding& verbinding) { werk(verbinding); });
    }
};

} // namespace Kern::Test

#pragma once

#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern::Test {

// Small source records for tests of what stores and reads them.
struct PersoonVoorbeeld {
    qint32 id = 0;
    QString naam;
    bool bruikbaar = true;
    bool losse = false;
    std::optional<qint32> mapId;
};

// The name goes into Voornaam as it is; usable persons get a birth moment and
// both coordinates.
inline BronPersoon Persoon(const PersoonVoorbeeld& v);

inline BronPersoon Persoon(qint32 id, const QString& naam, bool bruikbaar = true, bool losse = false,
                           std::optional<qint32> mapId = std::nullopt)
{
    return Persoon(PersoonVoorbeeld{id, naam, bruikbaar, losse, mapId});
}

inline BronPersoon Persoon(const PersoonVoorbeeld& v)
{
    BronPersoon p;
    p.Id = v.id;
    if (!v.naam.isEmpty())
        p.Voornaam = v.naam;
    p.MapId = v.mapId;
    p.IsLosseUurhoek = v.losse;
    if (v.bruikbaar) {
        p.LokaleGeboorteTijd = DatumTijd(1970, 1, 1 + v.id % 28, 12, 0, 0);
        p.Breedtegraad = 52.1;
        p.Lengtegraad = 5.1;
    }
    return p;
}

inline BronHoroscoop Horoscoop(qint32 persoonId, qint32 volgnummer)
{
    BronHoroscoop h;
    h.PersoonId = persoonId;
    h.Volgnummer = volgnummer;
    h.Soort = BronHoroscoopSoort::Solaar;
    h.Jaar = 2000 + volgnummer;
    return h;
}

// The Id of every record of a list, in list order.
template <class T>
std::vector<qint32> Ids(const std::vector<T>& lijst)
{
    std::vector<qint32> ids;
    for (const T& r : lijst)
        ids.push_back(r.Id);
    return ids;
}

} // namespace Kern::Test

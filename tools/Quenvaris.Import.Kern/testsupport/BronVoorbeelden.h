#pragma once

#include "model/BronHoroscoop.h"
#include "model/BronMap.h"
#include "model/BronPersoon.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern::Test {

// The one set of small source records for tests: folders, persons and charts.

// A folder; without a name it is called "Map <id>".
BronMap Map(qint32 id, std::optional<qint32> ouder = std::nullopt, const QString& naam = {});

struct PersoonVoorbeeld {
    qint32 id = 0;
    // Goes into Voornaam as it is; an empty name stays absent.
    QString naam{};
    // A birth moment and both coordinates.
    bool bruikbaar = true;
    // The carrier of a loose horary chart.
    bool losse = false;
    std::optional<qint32> mapId{};
};

BronPersoon Persoon(const PersoonVoorbeeld& v);
BronPersoon Persoon(qint32 id, const QString& naam, bool bruikbaar = true, bool losse = false,
                    std::optional<qint32> mapId = std::nullopt);

// A chart of the owner; its year is 2000 plus the sequence number. A parent is
// the parent person's first chart.
BronHoroscoop Horoscoop(qint32 eigenaar, qint32 volgnummer, BronHoroscoopSoort soort = BronHoroscoopSoort::Solaar,
                        std::optional<qint32> ouder1 = std::nullopt, std::optional<qint32> ouder2 = std::nullopt,
                        const std::optional<QString>& label = std::nullopt);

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

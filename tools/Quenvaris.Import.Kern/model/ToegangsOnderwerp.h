#pragma once

#include <QString>

namespace Kern {

class IBronInhoud;
class SelectieIndex;

// The subject of an access notice about a chart.
class ToegangsOnderwerp {
public:
    // The owner's full name, or "?" when the owner is not indexed, then " #" and
    // the chart's sequence number.
    static QString VanKaart(IBronInhoud& inhoud, SelectieIndex& index, qint32 eigenaarId, qint32 volgnummer);
};

} // namespace Kern

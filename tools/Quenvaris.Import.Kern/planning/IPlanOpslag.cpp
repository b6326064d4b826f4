/*
 * Refuses parent charts of one planning that share an index.
 */
#include "planning/IPlanOpslag.h"

#include "basis/Fouten.h"

#include <algorithm>

namespace Kern {

void IPlanOpslag::ControleerIndexen(std::span<const OuderKaartInvoer> ouderKaarten)
{
    if (ouderKaarten.size() < 2)
        return;
    std::vector<qint32> indexen;
    indexen.reserve(ouderKaarten.size());
    for (const auto& kaart : ouderKaarten)
        indexen.push_back(kaart.Index);
    // Sorting puts equal values side by side: 4, 1, 4 becomes 1, 4, 4, and the neighbouring fours
    // are found.
    std::sort(indexen.begin(), indexen.end());
    if (std::adjacent_find(indexen.begin(), indexen.end()) != indexen.end())
        throw ArgumentFout(QStringLiteral("ouderKaarten"), QStringLiteral("Twee ouderkaarten hebben dezelfde index."));
}

} // namespace Kern

/*
 * Reports each blocked sub-tree once by testing every folder and its parent against the set of
 * blocked ids.
 */
#include "model/ExportToegangsFilter.h"

#include "model/ToegangsMelding.h"

namespace Kern {

void ExportToegangsFilter::MeldRootsVanVerwijderdeDeelbomen(const std::vector<BronMap>& mappen,
                                                            const QSet<qint32>& ontoegankelijk,
                                                            std::vector<Melding>& meldingen)
{
    if (ontoegankelijk.isEmpty())
        return;
    for (const BronMap& map : mappen) {
        if (!ontoegankelijk.contains(map.Id))
            continue;
        // With 1, 3 and 6 nested and all blocked, 3 and 6 stop here and only 1 is reported.
        if (map.OuderId && ontoegankelijk.contains(*map.OuderId))
            continue;
        meldingen.push_back(ToegangsMelding::MapNietOntgrendeld(map.Naam));
    }
}

} // namespace Kern

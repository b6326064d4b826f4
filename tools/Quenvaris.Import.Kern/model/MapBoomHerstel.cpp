/*
 * Finds the folders whose parent link must be cut to leave a proper tree: those naming an unknown
 * parent, and one folder in each cycle. It follows parent links from each unseen folder and marks
 * the walked path as done. The breaks come out in input order.
 */
#include "model/MapBoomHerstel.h"

#include <QHash>

#include <algorithm>

namespace Kern {

std::vector<MapBoomHerstel::Breuk> MapBoomHerstel::Breuken(const std::vector<Map>& mappen)
{
    QHash<qint32, std::size_t> perId;
    perId.reserve(static_cast<qsizetype>(mappen.size()));
    for (std::size_t i = 0; i < mappen.size(); ++i) {
        // With a duplicate id the first folder wins, so a later one is never reached as a parent.
        if (!perId.contains(mappen[i].Id))
            perId.insert(mappen[i].Id, i);
    }

    std::vector<char> breekt(mappen.size(), 0);
    std::vector<char> kring(mappen.size(), 0);
    // 0: not yet seen; 1: on the path being followed; 2: done.
    std::vector<char> stand(mappen.size(), 0);
    std::vector<std::size_t> pad;
    for (std::size_t start = 0; start < mappen.size(); ++start) {
        if (stand[start] != 0)
            continue;
        pad.clear();
        std::size_t huidig = start;
        while (true) {
            stand[huidig] = 1;
            pad.push_back(huidig);
            const auto& ouder = mappen[huidig].OuderId;
            if (!ouder)
                break;
            const auto gevonden = perId.constFind(*ouder);
            if (gevonden == perId.cend()) {
                breekt[huidig] = 1;
                break;
            }
            const std::size_t volgende = *gevonden;
            // The rest of this path was judged on an earlier walk, with any break already marked.
            if (stand[volgende] == 2)
                break;
            if (stand[volgende] == 1) {
                // The path came back to itself: from there on it is a cycle.
                const auto begin = std::find(pad.begin(), pad.end(), volgende);
                const auto beter = [&mappen](std::size_t a, std::size_t b) {
                    if (mappen[a].Beveiligd != mappen[b].Beveiligd)
                        return mappen[a].Beveiligd;
                    return mappen[a].Id < mappen[b].Id;
                };
                // Only the cycle itself competes, not the folders leading into it. With links 5 to
                // 1, 1 to 2 and 2 to 1, folder 1 is cut, or 2 if it alone is Beveiligd.
                const std::size_t punt = *std::min_element(begin, pad.end(), beter);
                breekt[punt] = 1;
                kring[punt] = 1;
                break;
            }
            huidig = volgende;
        }
        for (const std::size_t i : pad)
            stand[i] = 2;
    }

    std::vector<Breuk> uit;
    for (std::size_t i = 0; i < mappen.size(); ++i) {
        // Only folders with a parent id get marked, so OuderId holds a value here.
        if (breekt[i])
            uit.push_back(Breuk{i, *mappen[i].OuderId, kring[i] != 0});
    }
    return uit;
}

} // namespace Kern

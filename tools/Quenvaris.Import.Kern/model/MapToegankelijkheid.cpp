#include "model/MapToegankelijkheid.h"

#include "model/MapBoomHerstel.h"

#include <utility>

namespace Kern {

namespace {

    // A row whose lock-out time cannot be read is locked like a protected one:
    // nothing shows what state the main program left it in.
    bool IsBeveiligd(const BeveiligingsMapRij& rij)
    {
        return (rij.PincodeHash && !rij.PincodeHash->isEmpty()) || rij.VergrendelingOnleesbaar;
    }

} // namespace

MapToegankelijkheid::MapToegankelijkheid(const std::vector<BeveiligingsMapRij>& mappen,
                                         const QSet<qint32>& ontgrendeldeMapIds, Kringen kringen)
{
    // Children per parent id, as row numbers in input order.
    Kinderen kinderen;
    for (std::size_t i = 0; i < mappen.size(); ++i) {
        if (mappen[i].ParentMapId)
            kinderen[*mappen[i].ParentMapId].push_back(i);
    }

    QSet<qint32> bezocht;
    for (std::size_t i = 0; i < mappen.size(); ++i) {
        if (!mappen[i].ParentMapId)
            Walk(mappen, i, false, kinderen, ontgrendeldeMapIds, bezocht);
    }
    // A cycle of parents is mended as the database reader mends it: from the
    // member where the cycle is broken (its first protected member, if any) the
    // rest lies below it, so a protected member still closes the others off.
    if (kringen == Kringen::Breken) {
        std::vector<MapBoomHerstel::Map> boom;
        boom.reserve(mappen.size());
        for (const BeveiligingsMapRij& rij : mappen)
            boom.push_back(MapBoomHerstel::Map{rij.Id, rij.ParentMapId, IsBeveiligd(rij)});
        for (const MapBoomHerstel::Breuk& breuk : MapBoomHerstel::Breuken(boom)) {
            if (breuk.Kring && !bezocht.contains(mappen[breuk.Plaats].Id))
                Walk(mappen, breuk.Plaats, false, kinderen, ontgrendeldeMapIds, bezocht);
        }
    }
    // What the walks did not reach hangs below a missing folder (or, closed
    // off, in a cycle): nothing proves that it is not inside a protected folder.
    for (std::size_t i = 0; i < mappen.size(); ++i) {
        if (!bezocht.contains(mappen[i].Id))
            Walk(mappen, i, true, kinderen, ontgrendeldeMapIds, bezocht);
    }
}

void MapToegankelijkheid::Walk(const std::vector<BeveiligingsMapRij>& mappen, std::size_t start, bool geerfd,
                               const Kinderen& kinderen, const QSet<qint32>& ontgrendeld, QSet<qint32>& bezocht)
{
    // An explicit stack instead of recursion: parent chains in the main
    // database can be as deep as it likes. Children go on in reverse so that
    // they come off in input order, as a recursive walk would visit them.
    std::vector<std::pair<std::size_t, bool>> stapel{{start, geerfd}};
    while (!stapel.empty()) {
        const auto [rijNr, geblokkeerd] = stapel.back();
        stapel.pop_back();
        const BeveiligingsMapRij& rij = mappen[rijNr];
        // Guards against cycles, and lets the first of two rows with one id decide.
        if (bezocht.contains(rij.Id))
            continue;
        bezocht.insert(rij.Id);
        const bool vergrendeld = IsBeveiligd(rij) && !ontgrendeld.contains(rij.Id);
        const bool doorgeven = geblokkeerd || vergrendeld;
        if (doorgeven)
            m_ontoegankelijk.insert(rij.Id);
        const auto gevonden = kinderen.constFind(rij.Id);
        if (gevonden == kinderen.cend())
            continue;
        for (auto it = gevonden->crbegin(); it != gevonden->crend(); ++it)
            stapel.emplace_back(*it, doorgeven);
    }
}

} // namespace Kern

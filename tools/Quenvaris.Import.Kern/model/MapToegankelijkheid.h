#pragma once

#include "model/BeveiligingsMapRij.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace Kern {

// Which folders an export may not read: every protected folder that is not
// unlocked (and every folder whose lock-out time could not be read), with
// everything below it, and every folder whose parent names no folder, with
// everything below it. A cycle of parents is broken where MapBoomHerstel breaks
// it, and read as the tree that leaves, or closed off whole (Kringen). Fixed once built, so it may be read from
// several threads; a changed unlocked set means a new object.
class MapToegankelijkheid {
public:
    // What becomes of a cycle of parents: broken as the database reader breaks
    // it (what an export reads), or closed off whole, with what lies below it
    // (the folders an import may reuse, where nothing needs to reach them).
    enum class Kringen { Breken, Dicht };

    // mappen: all folder rows in the order they were read; ontgrendeldeMapIds:
    // the folders the user has unlocked. Neither is kept.
    MapToegankelijkheid(const std::vector<BeveiligingsMapRij>& mappen, const QSet<qint32>& ontgrendeldeMapIds,
                        Kringen kringen = Kringen::Breken);

    const QSet<qint32>& OntoegankelijkeMapIds() const noexcept { return m_ontoegankelijk; }
    bool IsToegankelijk(qint32 mapId) const noexcept { return !m_ontoegankelijk.contains(mapId); }

private:
    using Kinderen = QHash<qint32, std::vector<std::size_t>>;

    // Walks the tree below row start depth-first, marking every folder whose
    // path passes through a locked folder (or starts blocked, geerfd).
    void Walk(const std::vector<BeveiligingsMapRij>& mappen, std::size_t start, bool geerfd, const Kinderen& kinderen,
              const QSet<qint32>& ontgrendeld, QSet<qint32>& bezocht);

    QSet<qint32> m_ontoegankelijk;
};

} // namespace Kern

#pragma once

#include "model/BeveiligingsMapRij.h"

#include <QSet>

#include <vector>

namespace Kern {

// Which folders an export may not read: every protected folder that is not
// unlocked, with everything below it, and every folder that cannot be reached
// from a top-level folder (its parent names no folder, or it lies in a cycle of
// parents), with everything below it. Fixed once built, so it may be read from
// several threads; a changed unlocked set means a new object.
class MapToegankelijkheid {
public:
    // mappen: all folder rows in the order they were read; ontgrendeldeMapIds:
    // the folders the user has unlocked. Neither is kept.
    MapToegankelijkheid(const std::vector<BeveiligingsMapRij>& mappen, const QSet<qint32>& ontgrendeldeMapIds);

    const QSet<qint32>& OntoegankelijkeMapIds() const noexcept { return m_ontoegankelijk; }
    bool IsToegankelijk(qint32 mapId) const noexcept { return !m_ontoegankelijk.contains(mapId); }

private:
    QSet<qint32> m_ontoegankelijk;
};

} // namespace Kern

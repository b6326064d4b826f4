#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace Kern {

// Where the folders of a database stop forming a tree, and where that tree is
// mended: a folder whose parent is not among the folders, or whose parent link
// closes a cycle, becomes a top-level folder. Of a cycle the link of one member
// is dropped: of its protected members the one with the lowest id, else its
// member with the lowest id. So every member of a cycle that holds a protected
// folder lies below a protected folder in the mended tree, as it did in the
// cycle. The reader of the database and the folder access both mend the same way.
class MapBoomHerstel {
public:
    struct Map {
        qint32 Id = 0;
        std::optional<qint32> OuderId;
        bool Beveiligd = false;
    };

    struct Breuk {
        // The index of the folder in the list given.
        std::size_t Plaats = 0;
        // The parent id whose link was dropped.
        qint32 OuderId = 0;
        // True for a link that closed a cycle; false for a parent that is not there.
        bool Kring = false;

        bool operator==(const Breuk&) const = default;
    };

    MapBoomHerstel() = delete;

    // The links to drop, in the order of the folders. Of two folders with one
    // id the first is the one found by id; the second keeps its link.
    static std::vector<Breuk> Breuken(const std::vector<Map>& mappen);
};

} // namespace Kern

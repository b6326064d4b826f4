#pragma once

#include "basis/Reeks.h"
#include "model/MogelijkeDubbele.h"

#include <QString>

#include <vector>

namespace Kern {

// Groups persons with the same full name (ordinal, ignoring letter case) into
// possible-duplicate rows.
class NaamDubbelen {
public:
    // One person as the grouping sees it.
    struct Lid {
        qint64 Plaats = 0; // reading position
        qint32 Id = 0;
        QString Naam; // full name
    };

    // Ids kept in a group's text; further members are only counted.
    static constexpr qint32 MaxIds = 50;

    // The members in reading order give one row per name shared by two or more of
    // them, in order of the name's first appearance, spelled as its first member
    // spells it. An absent sequence raises ArgumentNullFout("leden").
    static std::vector<MogelijkeDubbele> UitGroep(const Reeks<Lid>& leden);
};

} // namespace Kern

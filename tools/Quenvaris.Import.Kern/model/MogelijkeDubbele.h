#pragma once

#include <QString>

#include <cstddef>

namespace Kern {

// A group of persons who share a full name and may be one and the same.
struct MogelijkeDubbele {
    // Reading position of the group's first member.
    qint64 EerstePlaats = 0;
    // The full name as the first member spells it.
    QString Naam;
    // The ids of the first 50 members in reading order, joined by ", ".
    QString Ids;
    // Members beyond those 50.
    qint32 Meer = 0;

    bool operator==(const MogelijkeDubbele&) const = default;
    QString NaarTekst() const;
};

size_t qHash(const MogelijkeDubbele& dubbele, size_t seed = 0) noexcept;

} // namespace Kern

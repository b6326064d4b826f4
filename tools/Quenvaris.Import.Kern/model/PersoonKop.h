#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace Kern {

// A person row for lists and searches.
struct PersoonKop {
    qint32 Id = 0;
    // The person's full name, never absent.
    QString Naam;
    std::optional<qint32> MapId;

    bool operator==(const PersoonKop&) const = default;
    QString NaarTekst() const;
};

// A page of a folder's persons and the key to go on after it: the reading
// position of the page's last person. The next page holds the folder's persons
// after that position, so a walk through a folder costs the same for every
// page, however far in it lies. An empty page ends the walk and keeps the key
// it was given.
struct MapPersonenPagina {
    std::vector<PersoonKop> Koppen;
    qint64 Na = -1;
};

size_t qHash(const PersoonKop& kop, size_t seed = 0) noexcept;

} // namespace Kern

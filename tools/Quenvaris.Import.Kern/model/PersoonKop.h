#pragma once

#include <QString>

#include <cstddef>
#include <optional>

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

size_t qHash(const PersoonKop& kop, size_t seed = 0) noexcept;

} // namespace Kern

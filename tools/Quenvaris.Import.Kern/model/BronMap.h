#pragma once

#include <QString>

#include <cstddef>
#include <optional>

namespace Kern {

// A folder of a source.
struct BronMap {
    qint32 Id = 0;
    std::optional<QString> Naam;
    // Absent for a top-level folder.
    std::optional<qint32> OuderId;
    // Protected by a PIN in the source.
    bool Beveiligd = false;

    bool operator==(const BronMap&) const = default;
    QString NaarTekst() const;
};

size_t qHash(const BronMap& map, size_t seed = 0) noexcept;

} // namespace Kern

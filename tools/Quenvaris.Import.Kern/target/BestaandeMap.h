#pragma once

#include <QString>

#include <optional>

namespace Kern {

// A folder that already exists in the target database.
struct BestaandeMap {
    qint32 Id = 0;
    QString Naam;
    // Absent for a top-level folder.
    std::optional<qint32> OuderId;
    // False when the folder, or a folder above it, is protected.
    bool Toegankelijk = false;

    bool operator==(const BestaandeMap&) const = default;
};

} // namespace Kern

#pragma once

#include <QString>

#include <optional>

namespace Kern {

// A folder of the main program's database as the import sees it: Toegankelijk is
// false for a protected folder, everything below one, and every folder whose
// chain of parents does not reach a top-level folder.
struct BestaandeMap {
    qint32 Id = 0;
    QString Naam;
    std::optional<qint32> OuderId;
    bool Toegankelijk = true;

    bool operator==(const BestaandeMap&) const = default;
};

} // namespace Kern

#pragma once

#include "model/GeplandeHoroscoop.h"

#include <QString>

#include <optional>

namespace Kern {

// A horary chart for a person that already exists in the target database. The
// plan file keeps it as text, so a name or chart that was absent there reads
// back absent.
struct GeplandeUurhoekBijBestaande {
    // The target person id.
    qint32 PersoonId = 0;
    std::optional<QString> PersoonNaam;
    std::optional<GeplandeHoroscoop> Kaart;

    bool operator==(const GeplandeUurhoekBijBestaande&) const = default;
};

} // namespace Kern

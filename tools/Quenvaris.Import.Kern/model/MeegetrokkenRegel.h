#pragma once

#include <QString>

#include <optional>

namespace Kern {

// The display row of a pulled-in person: who, by whom, through which chart.
struct MeegetrokkenRegel {
    qint32 PersoonId = 0;
    qint32 DoorPersoonId = 0;
    // The referring chart's label; may be absent.
    std::optional<QString> DoorLabel;

    bool operator==(const MeegetrokkenRegel&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

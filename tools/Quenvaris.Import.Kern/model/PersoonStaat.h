#pragma once

#include <QString>

#include <optional>

namespace Kern {

// One indexed person as a selection plan sees it.
struct PersoonStaat {
    // The person's position in the selection index.
    qint32 Plaats = 0;
    std::optional<qint32> MapId;
    // 0 not exported, 1 chosen, 2 pulled in by a chosen person's chart.
    quint8 Staat = 0;

    bool operator==(const PersoonStaat&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

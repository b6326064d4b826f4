#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace Kern {

// How one candidate delimiter of a text export fares on the user's own data:
// how many text values contain it, and the first of them for display.
struct TekstScheidingstekenAdvies {
    QChar Teken;
    // The number of values that contain the character at least once.
    qint64 Botsingen = 0;
    // The first such value, shortened for display; none when no value has it.
    std::optional<QString> Voorbeeld;

    // No value would change.
    bool IsSchoon() const noexcept { return Botsingen == 0; }

    bool operator==(const TekstScheidingstekenAdvies&) const = default;
};

} // namespace Kern

#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace Kern {

// A count that travels inside a notice as plain invariant digits, re-formatted
// for display with a table's group separators.
class AantalTekst {
public:
    // Digits only (no sign, no spaces) that fit 64 bits come back grouped in the
    // culture's form; any other text comes back unchanged, absent stays absent.
    static std::optional<QString> Formatteer(const std::optional<QString>& tekst, const QLocale& cultuur);
};

} // namespace Kern

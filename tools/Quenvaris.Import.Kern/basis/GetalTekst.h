#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Kern {

// Numbers written the same in every locale: ASCII digits 0 to 9, an optional
// leading sign, a point as the decimal mark. Spaces, TAB, LF, VT, FF and CR may
// stand before and after the number; other white space, group separators and
// digits of other scripts make the text no number.
class GetalTekst {
public:
    // A whole number that fits in 64 bits.
    static std::optional<qint64> ProbeerGeheel(QStringView tekst) noexcept;
    // A finite decimal number: digits with at most one point (".5" and "5." too)
    // and an optional exponent ("1e3", "2.5E-2"). "NaN", infinities and
    // magnitudes a double cannot hold are refused.
    static std::optional<double> ProbeerDecimaal(QStringView tekst) noexcept;

    // A finite number rounded to at most `decimalen` decimals (0 to 17), trailing
    // zeros and a bare point dropped: 52.3676, -33.92487, 4. A value that rounds
    // to zero is "0", never "-0". None for NaN and infinities.
    static std::optional<QString> FormatteerDecimaal(double waarde, int decimalen);
};

} // namespace Kern

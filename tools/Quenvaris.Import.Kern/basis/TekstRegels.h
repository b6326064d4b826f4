#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

namespace Kern {

// How texts are compared everywhere: ordinal (UTF-16 code-unit order, no culture)
// and, where letter case does not count, ordinal after simple case folding of
// every code point. Folding keeps lengths (ß stays ß) and makes no accent or
// white-space equal to another, so equality and hash always agree.
class TekstRegels {
public:
    // <0, 0 or >0 in code-unit order.
    static int VergelijkOrdinaal(QStringView a, QStringView b) noexcept;
    static int VergelijkNegeerHoofdletters(QStringView a, QStringView b) noexcept;
    static bool GelijkNegeerHoofdletters(QStringView a, QStringView b) noexcept;
    // True when `deel` stands somewhere in `tekst` ignoring case; the empty text stands everywhere.
    static bool BevatNegeerHoofdletters(QStringView tekst, QStringView deel) noexcept;

    // A hash under the ignore-case comparison. It is seeded per process, so it is
    // valid only within the running process and must never be stored.
    static quint64 HashNegeerHoofdletters(QStringView tekst) noexcept;
    // The same hash folded to 32 bits, for stores that keep a 32-bit column.
    static qint32 Hash32NegeerHoofdletters(QStringView tekst) noexcept;

    // The one white-space rule of the program, a fixed list so that no Unicode
    // table update changes what counts as blank: U+0009 to U+000D, U+0020,
    // U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F
    // and U+3000.
    static bool IsWitruimte(QChar teken) noexcept;

    // Absent, empty or only white space (IsWitruimte).
    static bool IsLeegOfWit(const std::optional<QString>& tekst) noexcept;
    static bool IsLeegOfWit(QStringView tekst) noexcept;
    static bool IsLeegOfWit(const QString& tekst) noexcept { return IsLeegOfWit(QStringView(tekst)); }
};

// For hashed containers whose keys compare ignoring case.
struct NegeerHoofdlettersHash {
    size_t operator()(QStringView tekst) const noexcept
    {
        return static_cast<size_t>(TekstRegels::HashNegeerHoofdletters(tekst));
    }
};

struct NegeerHoofdlettersGelijk {
    bool operator()(QStringView a, QStringView b) const noexcept { return TekstRegels::GelijkNegeerHoofdletters(a, b); }
};

} // namespace Kern

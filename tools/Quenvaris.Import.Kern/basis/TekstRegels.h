#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstring>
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

    // Exact equality, code unit for code unit. For the short texts that
    // member names are, compared by the thousand: QString's == runs the
    // general ordering comparison, and memcmp costs a call per candidate.
    static bool GelijkOrdinaal(QStringView a, QStringView b) noexcept
    {
        return a.size() == b.size()
            && GelijkeBytes(a.data(), b.data(), static_cast<std::size_t>(a.size()) * sizeof(QChar));
    }
    // The same as memcmp(a, b, n) == 0, by loads of a fixed width (overlapping
    // at the end) in place.
    static bool GelijkeBytes(const void* a, const void* b, std::size_t n) noexcept
    {
        const auto* x = static_cast<const unsigned char*>(a);
        const auto* y = static_cast<const unsigned char*>(b);
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) {
                if (Laad<quint64>(x + i) != Laad<quint64>(y + i))
                    return false;
            }
            return Laad<quint64>(x + n - 8) == Laad<quint64>(y + n - 8);
        }
        if (n >= 4)
            return Laad<quint32>(x) == Laad<quint32>(y) && Laad<quint32>(x + n - 4) == Laad<quint32>(y + n - 4);
        if (n == 0)
            return true;
        return x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1];
    }

    // The one white-space rule of the program, a fixed list so that no Unicode
    // table update changes what counts as blank: U+0009 to U+000D, U+0020,
    // U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F
    // and U+3000.
    static bool IsWitruimte(QChar teken) noexcept;

    // Absent, empty or only white space (IsWitruimte).
    static bool IsLeegOfWit(const std::optional<QString>& tekst) noexcept;
    static bool IsLeegOfWit(QStringView tekst) noexcept;
    static bool IsLeegOfWit(const QString& tekst) noexcept { return IsLeegOfWit(QStringView(tekst)); }

    // For display: the text itself when it has at most `tekens` UTF-16 code units,
    // else its first `tekens` (one fewer where that would split a surrogate pair)
    // followed by "…" (U+2026).
    static QString Ingekort(const QString& tekst, qsizetype tekens);

private:
    template <class T>
    static T Laad(const unsigned char* p) noexcept
    {
        T waarde;
        std::memcpy(&waarde, p, sizeof waarde);
        return waarde;
    }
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

#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace Kern {

// White space as Unicode defines it: the space separators (U+0020, U+00A0,
// U+2000 to U+200A, U+3000 and the like), the line and paragraph separators, and
// the controls TAB, LF, VT, FF, CR and NEL (U+0085). Zero-width characters are no
// white space. Every such character lies in the basic plane.
class TekstWit {
public:
    static bool IsWit(QChar teken) noexcept { return teken.isSpace(); }
    static bool IsWit(char32_t teken) noexcept { return QChar::isSpace(teken); }

    // The text without white space at its start and end.
    static QStringView Bijsnijden(QStringView tekst) noexcept;
    static QString Bijsnijden(const QString& tekst) { return tekst.trimmed(); }
};

} // namespace Kern

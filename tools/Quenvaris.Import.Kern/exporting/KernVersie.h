#pragma once

#include <QString>
#include <QStringView>

namespace Kern {

// The version of this library as three numbers, major.minor.build, as files it
// writes name it. The build gives it from the project's version; this is the one
// place the code reads it.
class KernVersie {
public:
    KernVersie() = delete;

    // Used when no usable version is known.
    static inline const QString Onbekend = QStringLiteral("1.0.0");

    // This build's version, or Onbekend.
    static QString Tekst();

    // The first three components of a dotted version ("2.4.1.7" gives "2.4.1"),
    // or Onbekend when it has fewer than three or one of them is no number.
    static QString DrieDelen(QStringView versie);
};

} // namespace Kern

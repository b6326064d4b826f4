#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace Kern {

// A byte size for people: the largest unit (of 1024) that keeps the number at
// least 1, with at most one decimal.
class Groottetekst {
public:
    // "B", "KiB", "MiB", "GiB", "TiB": the units of the Dutch, English and German tables.
    static const QStringList& Eenheden();
    // "o", "Kio", "Mio", "Gio", "Tio": the French table passes these.
    static const QStringList& FranseEenheden();

    // Whole bytes are written as an integer; larger sizes with the culture's
    // decimal separator and no group separators. Sizes beyond the last unit stay
    // in that unit. Absent units mean Eenheden(); an empty list is an argument failure.
    static QString Formatteer(qint64 bytes, const QLocale& cultuur,
                              const std::optional<QStringList>& eenheden = std::nullopt);
};

} // namespace Kern

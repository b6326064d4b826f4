#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace Kern {

// Small pieces the language tables compose their sentences from.
class TekstOpbouw {
public:
    // A count in plain decimal digits, the form every text uses unless it says otherwise.
    static QString Getal(qint64 aantal) { return QString::number(aantal); }

    // The same for a value that may be absent, which then writes nothing.
    static QString Getal(std::optional<qint32> aantal) { return aantal ? Getal(*aantal) : QString(); }

    // A count with the culture's group separators and no decimals.
    static QString N0(const QLocale& cultuur, qint64 aantal);

    // A value outside the enum that a renderer takes is a programming error; the
    // failure names the parameter and carries the value.
    [[noreturn]] static void OnbekendeWaarde(const QString& paramNaam, const QString& typeNaam, qint32 waarde);
};

} // namespace Kern

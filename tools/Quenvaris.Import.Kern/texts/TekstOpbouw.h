#pragma once

#include <QLocale>
#include <QString>

namespace Kern {

// Small pieces the language tables compose their sentences from.
class TekstOpbouw {
public:
    // A count with the culture's group separators and no decimals.
    static QString N0(const QLocale& cultuur, qint64 aantal);

    // A value outside the enum that a renderer takes is a programming error; the
    // failure names the parameter and carries the value.
    [[noreturn]] static void OnbekendeWaarde(const QString& paramNaam, const QString& typeNaam, qint32 waarde);
};

} // namespace Kern

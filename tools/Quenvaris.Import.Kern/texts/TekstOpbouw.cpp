/*
 * Formats counts with group separators and throws the failure for unknown enum values.
 */
#include "texts/TekstOpbouw.h"

#include "basis/Fouten.h"

namespace Kern {

QString TekstOpbouw::N0(const QLocale& cultuur, qint64 aantal)
{
    QLocale metGroepen = cultuur;
    // Clears one option on the copy, so a culture that omits separators still groups, and leaves
    // its other options alone.
    metGroepen.setNumberOptions(metGroepen.numberOptions() & ~QLocale::OmitGroupSeparator);
    return metGroepen.toString(aantal);
}

void TekstOpbouw::OnbekendeWaarde(const QString& paramNaam, const QString& typeNaam, qint32 waarde)
{
    throw ArgumentBuitenBereikFout(paramNaam, QStringLiteral("Onbekende waarde van %1: %2").arg(typeNaam).arg(waarde));
}

} // namespace Kern

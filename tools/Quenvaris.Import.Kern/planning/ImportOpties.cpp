#include "planning/ImportOpties.h"

namespace Kern {

QString ImportOpties::StandaardMapNaam(const QString& naam, const DatumTijd& datum)
{
    // Digits only, the same in every locale.
    return naam + QStringLiteral("-import ")
        + QStringLiteral("%1-%2-%3")
              .arg(datum.Jaar(), 4, 10, QLatin1Char('0'))
              .arg(datum.Maand(), 2, 10, QLatin1Char('0'))
              .arg(datum.Dag(), 2, 10, QLatin1Char('0'));
}

} // namespace Kern

/*
 * Writes a layout as text; each accessor gives null for another kind, so a default layout falls
 * through to the last line.
 */
#include "textformats/TekstIndeling.h"

#include <QStringList>

namespace Kern {

QString TekstIndeling::NaarTekst() const
{
    // A semicolon layout gives "Gescheiden(U+003b, U+0022)".
    if (const auto* g = AlsGescheiden())
        return QStringLiteral("Gescheiden(U+%1, U+%2)")
            .arg(g->Scheidingsteken.unicode(), 4, 16, QLatin1Char('0'))
            .arg(g->Aanhalingsteken.unicode(), 4, 16, QLatin1Char('0'));
    if (const auto* v = AlsVasteBreedte()) {
        QStringList breedtes;
        for (int b : v->KolomBreedtes)
            breedtes << QString::number(b);
        return QStringLiteral("VasteBreedte(") + breedtes.join(u',') + u')';
    }
    return QStringLiteral("Onbekend");
}

} // namespace Kern

/*
 * Turns a failure count into a lock end time by testing the thresholds from high to low: 7 misses
 * the first test and gives five minutes.
 */
#include "database/VergrendelingsLadder.h"

#include "basis/Fouten.h"

namespace Kern {

std::optional<DatumTijd> VergrendelingsLadder::BerekenVergrendeldTot(qint32 mislukt, const Klok& tijd)
{
    if (!tijd)
        throw ArgumentNullFout(QStringLiteral("tijd"));
    Duur duur;
    if (mislukt >= 10)
        duur = Duur(1, 0, 0);
    else if (mislukt >= 6)
        duur = Duur(0, 5, 0);
    else if (mislukt >= 3)
        duur = Duur(0, 0, 30);
    else
        return std::nullopt;
    return (tijd().UtcTijd() + duur).MetSoort(DatumTijdSoort::Utc);
}

} // namespace Kern

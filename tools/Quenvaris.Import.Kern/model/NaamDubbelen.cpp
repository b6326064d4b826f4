/*
 * Groups members by name in one pass: a hash map sends each name to its index in a vector of
 * counters, and a second pass turns the counters that reached two into rows. The vector, not the
 * map, fixes the order of the rows.
 */
#include "model/NaamDubbelen.h"

#include "basis/Fouten.h"
#include "basis/TekstRegels.h"

#include <unordered_map>

namespace Kern {

std::vector<MogelijkeDubbele> NaamDubbelen::UitGroep(const Reeks<Lid>& leden)
{
    if (leden.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("leden"));

    struct Teller {
        MogelijkeDubbele rij;
        qint64 aantal = 0;
    };
    std::vector<Teller> tellers; // in order of first appearance
    std::unordered_map<QString, std::size_t, NegeerHoofdlettersHash, NegeerHoofdlettersGelijk> perNaam;

    for (const Lid& lid : leden) {
        // Stores an index rather than a pointer, because tellers may reallocate as it grows.
        const auto [plek, nieuw] = perNaam.try_emplace(lid.Naam, tellers.size());
        if (nieuw) {
            tellers.push_back(Teller{MogelijkeDubbele{lid.Plaats, lid.Naam, QString::number(lid.Id), 0}, 1});
            continue;
        }
        Teller& teller = tellers[plek->second];
        ++teller.aantal;
        if (teller.aantal <= MaxIds)
            teller.rij.Ids += QStringLiteral(", ") + QString::number(lid.Id);
    }

    std::vector<MogelijkeDubbele> rijen;
    for (Teller& teller : tellers) {
        if (teller.aantal < 2)
            continue;
        // With 53 members Meer becomes 3; with 50 it stays 0.
        teller.rij.Meer = teller.aantal > MaxIds ? static_cast<qint32>(teller.aantal - MaxIds) : 0;
        rijen.push_back(std::move(teller.rij));
    }
    return rijen;
}

} // namespace Kern

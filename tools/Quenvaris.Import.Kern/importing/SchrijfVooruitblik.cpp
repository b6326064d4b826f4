#include "importing/SchrijfVooruitblik.h"

#include "database/PincodeHasher.h"

#include <QHash>

namespace Kern {

SchrijfVooruitblik::Mappen SchrijfVooruitblik::TelMappen(const std::vector<GeplandeMap>& mappen) const
{
    // Children come after their parents in the plan: walking backwards settles
    // every child before its parent is looked at.
    QSet<qint32> gevuld = MappenMetPersonen;
    Mappen telling;
    for (auto it = mappen.rbegin(); it != mappen.rend(); ++it) {
        const bool blijft = gevuld.contains(it->Index) || (it->IsNieuw() && PincodeHasher::IsGeldigePincode(it->NieuwePincode));
        if (!blijft)
            continue;
        if (it->OuderIndex)
            gevuld.insert(*it->OuderIndex);
        if (!it->IsNieuw()) {
            ++telling.Hergebruikt;
            continue;
        }
        ++telling.Nieuw;
        if (NaastBeveiligdeNaamgenoot.contains(it->Index))
            ++telling.NaastBeveiligd;
    }
    return telling;
}

} // namespace Kern

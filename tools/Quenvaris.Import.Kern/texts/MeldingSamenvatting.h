#pragma once

#include "basis/Annulering.h"
#include "basis/Reeks.h"
#include "texts/Melding.h"

#include <utility>
#include <vector>

namespace Kern {

// The two operations the user interface applies to long notice lists. Both pass
// over their input exactly once, so a lazy input read from a store works.
class MeldingSamenvatting {
public:
    // One group per kind that occurs, largest first; equal counts keep the order
    // in which their kinds first appeared.
    static std::vector<MeldingGroep> Groepeer(const Reeks<Melding>& meldingen,
                                              const AnnuleringsToken& token = {});

    // The first `max` notices in input order, and how many notices there were in all.
    static std::pair<std::vector<Melding>, qint64> EersteEnTotaal(const Reeks<Melding>& meldingen, qint32 max,
                                                                  const AnnuleringsToken& token = {});
};

} // namespace Kern

#pragma once

#include <QtGlobal>

namespace Kern {

// The notice streams of a plan store. The dry run's notice list reads Dubbel,
// Persoon, Valideer and Uurhoek in that order; the import report reads Schrijf.
// The numbers are stored in the plan file.
enum class PlanStroom : qint32 {
    // Groups of persons that may be the same person; ordered by the source
    // position of the group's first person.
    Dubbel = 0,
    // Raised while planning one person.
    Persoon = 1,
    // Planned charts whose parent chart was not planned.
    Valideer = 2,
    // The writer's notices beyond the first 1000 it keeps itself.
    Schrijf = 3,
    // Loose horary charts.
    Uurhoek = 4,
};

inline constexpr int AantalPlanStromen = 5;

} // namespace Kern

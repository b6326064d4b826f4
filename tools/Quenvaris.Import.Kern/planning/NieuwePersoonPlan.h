#pragma once

#include <QString>

namespace Kern {

// A querent that the import creates for loose horary charts.
struct NieuwePersoonPlan {
    // Negative, and used by no source person.
    qint32 BronId = 0;
    // The chosen name with its white space normalised.
    QString Naam;
    qint32 MapIndex = 0;
    // The key under which the plan store keeps the querent's horary charts: its
    // position in the planner's list of querents to create, from 0.
    qint32 SleutelNummer = 0;

    bool operator==(const NieuwePersoonPlan&) const = default;
};

} // namespace Kern

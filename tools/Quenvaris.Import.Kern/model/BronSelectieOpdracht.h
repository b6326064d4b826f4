#pragma once

#include <QString>

#include <vector>

namespace Kern {

// What the user picked for an export.
struct BronSelectieOpdracht {
    // Folders chosen whole, each with all its accessible sub-folders.
    std::vector<qint32> MapIds;
    // Persons chosen one by one; their order is the order in which their charts
    // pull in the persons they refer to.
    std::vector<qint32> PersoonIds;
    // Pull in the persons that the chosen persons' composite, combine and
    // synastry charts refer to.
    bool TrekOudersMee = false;

    bool operator==(const BronSelectieOpdracht&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

#pragma once

#include <QString>

namespace Kern {

// An accessible person of the main program's database as the wizard lists it.
struct BestaandePersoonRegel {
    qint32 Id = 0;
    // The full name (PersoonsNaam::Volledig).
    QString Naam;

    bool operator==(const BestaandePersoonRegel&) const = default;
};

} // namespace Kern

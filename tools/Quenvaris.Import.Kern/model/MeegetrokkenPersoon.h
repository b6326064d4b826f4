#pragma once

#include "model/BronHoroscoop.h"

#include <QString>

namespace Kern {

// A person who goes with an export only because a chosen person's chart refers to them.
struct MeegetrokkenPersoon {
    qint32 PersoonId = 0;
    // The owner of the chart that refers to the person.
    qint32 DoorPersoonId = 0;
    BronHoroscoop DoorHoroscoop;

    bool operator==(const MeegetrokkenPersoon&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

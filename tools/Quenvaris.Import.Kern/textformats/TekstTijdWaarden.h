#pragma once

#include "basis/Duur.h"

#include <QStringView>

namespace Kern {

// A time of day in a cell of a text source, as a duration from midnight; 24:00
// is a whole day. Try-operation: bad input gives false and the zero duration.
class TekstTijdWaarden {
public:
    // "14:30", "2:30 P.M.", "14:30:15", "ca. 14:30 uur" (found inside the text),
    // or hours and minutes written together ("1430", "230p").
    static bool Probeer(QStringView tekst, Duur& tijd);
};

} // namespace Kern

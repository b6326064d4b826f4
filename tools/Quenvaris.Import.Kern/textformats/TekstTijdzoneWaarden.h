#pragma once

#include "basis/Duur.h"

#include <QStringView>

namespace Kern {

// A UTC offset in a cell of a text source, east of Greenwich positive unless
// omkeren is asked. Try-operation: bad input gives false and the zero duration.
class TekstTijdzoneWaarden {
public:
    static bool Probeer(QStringView tekst, bool omkeren, Duur& afwijking);
    // [+-]h, [+-]hh:mm or [+-]hh:mm:ss, at most 14 hours.
    static bool ProbeerUurMinuut(QStringView tekst, Duur& afwijking);
    // Decimal hours with a point or a comma ("5,5", "-3.25"), at most 14 in size;
    // ticks below 100 nanoseconds are dropped.
    static bool ProbeerDecimaalUur(QStringView tekst, Duur& afwijking);
};

} // namespace Kern

#pragma once

#include <QChar>
#include <QStringView>

namespace Kern {

// Latitude and longitude in a cell of a text source, in decimal degrees, north
// and east positive. Try-operations: bad input gives false and 0, never a failure.
class TekstCoordinaatWaarden {
public:
    // The degree-minute-letter form, then the packed form, then a plain decimal
    // number, which alone is negated when omkeren is asked. The reader passes
    // 'N', 'S', 90 for latitude and 'E', 'W', 180 for longitude.
    static bool Probeer(QStringView tekst, QChar positief, QChar negatief, double grootste, bool omkeren,
                        double& waarde);

    static bool ProbeerDecimaleGraden(QStringView tekst, double grootste, double& waarde);
    // Such as 52°22'N, N52 22, 52N22 or 52 22 30 N: exactly one hemisphere letter.
    static bool ProbeerGraadMinuutLetter(QStringView tekst, QChar positief, QChar negatief, double grootste,
                                         double& waarde);
    // DDMMSS or DDDMMSS with a sign or a hemisphere letter. A minus sign together
    // with a letter is contradictory or redundant at best, so it is unreadable.
    static bool ProbeerDdmmss(QStringView tekst, QChar positief, QChar negatief, double grootste, double& waarde);
};

} // namespace Kern

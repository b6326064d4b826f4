#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"

#include <QStringView>

#include <optional>

namespace Kern {

// The value forms of the Quick*Chart record's columns as the reader accepts
// them. None of these raises: a column that does not read gives none.
class QuickchartWaarden {
public:
    // The first three characters of an English month name, in any case.
    static std::optional<int> ProbeerMaand(QStringView tekst);
    // Julian before 15 October 1582, Gregorian from then on.
    static std::optional<DatumTijd> ProbeerDatum(int dag, int maand, int jaar);
    // h, h:mm or h:mm:ss, optionally followed by AM or PM; up to 24:00.
    static std::optional<Duur> ProbeerTijd(QStringView tekst);
    // Degrees, a direction letter, then minutes and seconds separated by ":" or
    // an apostrophe (52N22'03); the letters are given in capitals.
    static std::optional<double> ProbeerCoordinaat(QStringView tekst, QChar positief, QChar negatief,
                                                   double grens);
    // [sign]h[:mm], positive west of Greenwich; gives the offset east of UTC.
    static std::optional<Duur> ProbeerAfwijking(QStringView tekst);
    // "LMT" or "LAT" in any case.
    static bool IsGemiddeldePlaatselijkeTijd(QStringView zone);
    // A zone abbreviation with a "D" or "W" second, as summer zones are written.
    static bool DuidtOpZomertijd(QStringView zone);
};

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"

#include <QStringView>

#include <optional>

namespace Kern {

// The value forms of AAF fields as the reader accepts them. None of these
// raises: a field that does not read gives none.
class AafWaarden {
public:
    // d.m.y, optionally with a calendar letter "j" or "g" after the year; without
    // one, Julian before 15 October 1582.
    static std::optional<DatumTijd> ProbeerDatum(QStringView tekst);
    static bool IsVoorDeKalenderhervorming(int jaar, int maand, int dag) noexcept;
    // h, h:mm or h:mm:ss; "h" counts as ":" (14h30); up to 24:00.
    static std::optional<Duur> ProbeerTijd(QStringView tekst);
    // Degrees, a direction letter, minutes, optionally ":" seconds (52n22:30);
    // the letters are given in lower case and match either case.
    static std::optional<double> ProbeerCoordinaat(QStringView tekst, QChar positief, QChar negatief, double grens);
    // Hours, "h", optionally "e" or "w", then minutes and ":" seconds (5hw30);
    // or hours, optionally ":" minutes, then "e" or "w" (5:30E, 0W).
    static std::optional<Duur> ProbeerOffset(QStringView tekst);
    // What a daylight field adds to the zone: "0" nothing, "1" or "w" an hour,
    // "2" or "d" (double summer time) two, "h" half an hour, letters in either
    // case; none for any other text, local mean time's "L" included.
    static std::optional<Duur> ProbeerZomertijd(QStringView zomertijd);
    // The offset of a record from its zone and daylight fields; local mean time
    // of the longitude for the daylight field "L". None when the zone does not
    // read or the daylight field is not known.
    static std::optional<Duur> Afwijking(QStringView zone, QStringView zomertijd, std::optional<double> lengtegraad);
    // The daylight field that stands for local mean time.
    static bool IsGemiddeldePlaatselijkeTijd(QStringView zomertijd) noexcept;
};

} // namespace Kern

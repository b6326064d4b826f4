#pragma once

#include "basis/DatumTijd.h"
#include "texts/DoelDatabaseFout.h"

#include <QStringView>

#include <optional>

namespace Kern {

// Calendar dates in a cell of a text source: with an English or Dutch month name,
// in ISO form, or as three numbers in a given order. Try-operations: bad input
// gives false and the empty date (0001-01-01), never a failure. A date is a
// DatumTijd at midnight.
class TekstDatumWaarden {
public:
    // Month name, then ISO, then (only with an order) the numeric form.
    static bool Probeer(QStringView tekst, std::optional<TekstDatumVolgorde> volgorde, DatumTijd& datum);

    // "12 maart 1980", "12 Mar. 1980", "March 12, 1980"; a month word that is no
    // known name fails without trying the other order.
    static bool ProbeerMetMaandnaam(QStringView tekst, DatumTijd& datum);
    static bool ProbeerIso(QStringView tekst, DatumTijd& datum);
    // Three numbers separated by / - or ., or 6 or 8 digits written together; a
    // year below 100 gets a century (below 70: 20xx, else 19xx). An order that is
    // no member is a programming error (ArgumentBuitenBereikFout, "volgorde").
    static bool ProbeerNumeriekMetVolgorde(QStringView tekst, TekstDatumVolgorde volgorde, DatumTijd& datum);

    // The month of an English or Dutch name or abbreviation, ignoring case.
    static std::optional<int> Maand(QStringView naam);
    static int MetEeuwgrens(int jaar) noexcept;
    static bool ProbeerBouwen(int jaar, int maand, int dag, DatumTijd& datum);
};

} // namespace Kern

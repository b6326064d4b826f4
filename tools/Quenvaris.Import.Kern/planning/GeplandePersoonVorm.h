#pragma once

#include "planning/GeplandePersoon.h"

#include <QByteArray>
#include <QByteArrayView>

#include <span>
#include <vector>

namespace Kern {

// The binary form in which a dry run keeps its pages of planned persons for the
// writer's passes: the number of persons, then each person: fixed-width
// little-endian numbers, texts as UTF-16 with their length, an absent value
// marked as such, doubles bit for bit and moments with their offset. Reading it
// back gives persons equal in every member to the ones written, with fresh note
// lists. Only the plan store reads what it wrote, in the same process; the form
// is no exchange format. Charts are not kept in the plan file's JSON form
// (PlanJsonContext) here: every planned chart passes through this form three
// times, and writing and reading doubles and moments as text made the whole
// import about a third slower. Stateless.
class GeplandePersoonVorm {
public:
    static QByteArray Schrijf(std::span<const GeplandePersoon> personen);
    // Raises FormaatFout for bytes that end early or go on after the last person.
    static std::vector<GeplandePersoon> Lees(QByteArrayView bytes);
};

} // namespace Kern

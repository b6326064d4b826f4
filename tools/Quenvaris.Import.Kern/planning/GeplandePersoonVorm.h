#pragma once

#include "planning/GeplandePersoon.h"

#include <QByteArray>
#include <QByteArrayView>

namespace Kern {

// The binary form in which a dry run keeps its planned persons for the writer's
// passes: fixed-width little-endian numbers, texts as UTF-16 with their length,
// an absent value marked as such, doubles bit for bit and moments with their
// offset. Reading it back gives a person equal in every member to the one
// written, with fresh note lists. Only the plan store reads what it wrote, in
// the same process; the form is no exchange format. Stateless.
class GeplandePersoonVorm {
public:
    static QByteArray Schrijf(const GeplandePersoon& persoon);
    // Raises FormaatFout for bytes that end early or hold more than one person.
    static GeplandePersoon Lees(QByteArrayView bytes);
};

} // namespace Kern

#pragma once

#include "model/GeplandeHoroscoop.h"
#include "planning/GeplandeUurhoekBijBestaande.h"

#include <QByteArray>
#include <QByteArrayView>

namespace Kern {

// The JSON form in which the plan file keeps planned charts and horary charts for
// existing persons: compact UTF-8, the record's member names in declaration
// order, absent values left out, non-finite doubles as the strings "NaN",
// "Infinity" and "-Infinity". Reading matches names exactly, skips unknown
// members, and lets a missing member keep its empty value (absent, 0, false, the
// zero moment), except DirectieMethode, which becomes the empty text. Every value
// reads back exactly as written, the offset of a moment included. Only the plan
// file reads what it wrote. Stateless; usable from any thread.
class PlanJsonContext {
public:
    static QByteArray Schrijf(const GeplandeHoroscoop& kaart);
    static QByteArray Schrijf(const GeplandeUurhoekBijBestaande& uurhoek);

    // Raise FormaatFout for text that is not a JSON object of this form.
    static GeplandeHoroscoop LeesHoroscoop(QByteArrayView utf8);
    static GeplandeUurhoekBijBestaande LeesUurhoekBijBestaande(QByteArrayView utf8);
};

} // namespace Kern

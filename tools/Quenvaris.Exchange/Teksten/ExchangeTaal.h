#pragma once

#include "Teksten/IExchangeTeksten.h"

#include <QString>

#include <vector>

namespace Quenvaris::Exchange::Teksten {

// The executable's four text tables and the choice between them. The
// executable keeps no table of its own: it asks for the one of the current
// import texts' language code whenever it needs a text, so its texts follow a
// language switch at once.
class ExchangeTaal {
public:
    ExchangeTaal() = delete;

    // Dutch, English, German and French, one instance each, built on first use
    // and kept for the life of the process.
    static const std::vector<const IExchangeTeksten*>& Alle();

    // The first table whose TaalCode equals `code` exactly (case, blanks and
    // region count: "NL", "nl-NL", "" and a null text give English); English
    // when none does.
    static const IExchangeTeksten& VoorCode(const QString& code);
};

} // namespace Quenvaris::Exchange::Teksten

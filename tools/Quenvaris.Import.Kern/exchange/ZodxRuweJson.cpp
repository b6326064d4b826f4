#include "exchange/ZodxRuweJson.h"

#include "basis/Fouten.h"

#include <nlohmann/json.hpp>

namespace Kern {

ZodxRuweJson ZodxRuweJson::Van(const QString& tekst)
{
    // Only validated, never built: no document is made, however deep it nests.
    const auto utf8 = tekst.toUtf8();
    if (!nlohmann::json::accept(utf8.cbegin(), utf8.cend()))
        throw FormaatFout(QStringLiteral("De tekst is geen geldige JSON-waarde."));
    return ZodxRuweJson(tekst);
}

} // namespace Kern

#include "exchange/ZodxRuweJson.h"

#include "basis/Fouten.h"

#include <nlohmann/json.hpp>

namespace Kern {

ZodxRuweJson ZodxRuweJson::Van(const QString& tekst)
{
    // The parser takes a NUL character for the end of its input and skips a leading
    // byte-order mark, so both would let text that is not JSON pass; neither is
    // valid in a JSON text.
    const bool tekenBuitenJson = tekst.contains(QChar(u'\0')) || tekst.startsWith(QChar(0xFEFF));
    // Only validated, never built: no document is made, however deep it nests.
    const auto utf8 = tekst.toUtf8();
    if (tekenBuitenJson || !nlohmann::json::accept(utf8.cbegin(), utf8.cend()))
        throw FormaatFout(QStringLiteral("De tekst is geen geldige JSON-waarde."));
    return ZodxRuweJson(tekst);
}

} // namespace Kern

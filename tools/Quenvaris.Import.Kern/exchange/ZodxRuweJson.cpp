#include "exchange/ZodxRuweJson.h"

#include "basis/JsonSchrijver.h"
#include "basis/JsonTokenizer.h"
#include "basis/JsonWaarde.h"

namespace Kern {

namespace {

// A raw value may carry what the reader's own grammar lets through: a lone
// surrogate escape is kept as written, not refused.
JsonTokenizer::Opties RuweOpties()
{
    JsonTokenizer::Opties opties;
    opties.weigerLosseSurrogaten = false;
    return opties;
}

} // namespace

ZodxRuweJson ZodxRuweJson::Van(QByteArrayView utf8)
{
    // Only checked, never built into a tree: a long string or a wide array costs
    // no more than one pass over its bytes.
    JsonTokenizer tokenizer(RuweOpties());
    JsonToken token;
    qsizetype positie = 0;
    while (tokenizer.Volgende(utf8.data(), utf8.size(), positie, true, 0, token) == JsonTokenizer::Stap::Token) {
    }
    return ZodxRuweJson(utf8.toByteArray());
}

ZodxRuweJson ZodxRuweJson::UitBron(const JsonWaarde& waarde, QByteArrayView bron)
{
    const QByteArrayView eigen = waarde.BronTekst(bron);
    if (!eigen.isEmpty())
        return ZodxRuweJson(eigen.toByteArray());
    JsonSchrijver schrijver;
    schrijver.Waarde(waarde);
    return ZodxRuweJson(schrijver.Uitvoer());
}

} // namespace Kern

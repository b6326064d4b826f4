#include "exchange/ZodxFormaat.h"

#include "basis/Fouten.h"
#include "basis/JsonWaarde.h"

#include <limits>
#include <string>

namespace Kern {

std::optional<qint64> ZodxFormaat::LeesVersie(QByteArrayView tekst)
{
    try {
        JsonWaarde::MaakGetal(tekst.toByteArray());
    } catch (const ArgumentFout&) {
        return std::nullopt;
    }

    // Exact decimal arithmetic on the digits: a double would call 1.0000000000000001 an integer.
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    if (i < n && tekst[i] == '-')
        return std::nullopt; // never at least 1 (and "-0" is no exception)
    std::string cijfers;
    qint64 schaal = 0; // digits after the point
    bool punt = false;
    for (; i < n && ((tekst[i] >= '0' && tekst[i] <= '9') || (tekst[i] == '.' && !punt)); ++i) {
        if (tekst[i] == '.') {
            punt = true;
            continue;
        }
        cijfers += tekst[i];
        if (punt)
            ++schaal;
    }
    qint64 exponent = 0;
    if (i < n) {
        ++i; // the grammar leaves only an exponent here
        bool negatief = false;
        if (i < n && (tekst[i] == '+' || tekst[i] == '-'))
            negatief = tekst[i++] == '-';
        for (; i < n; ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (tekst[i] - '0');
        }
        if (negatief)
            exponent = -exponent;
    }

    // value = digits × 10^(exponent − scale)
    const auto eersteNietNul = cijfers.find_first_not_of('0');
    if (eersteNietNul == std::string::npos)
        return std::nullopt; // zero
    cijfers.erase(0, eersteNietNul);
    qint64 macht = exponent - schaal;
    while (macht < 0) {
        if (cijfers.empty() || cijfers.back() != '0')
            return std::nullopt; // a fraction remains
        cijfers.pop_back();
        ++macht;
    }
    if (static_cast<qint64>(cijfers.size()) + macht > 19)
        return std::nullopt;
    cijfers.append(static_cast<size_t>(macht), '0');
    const unsigned long long waarde = std::stoull(cijfers);
    if (waarde > static_cast<unsigned long long>(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return static_cast<qint64>(waarde);
}

} // namespace Kern

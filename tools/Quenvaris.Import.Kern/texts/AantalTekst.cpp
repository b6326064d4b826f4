/*
 * Reads a text digit by digit into a 64-bit number and has the locale write that back; a text that
 * fails a check is returned as it came.
 */
#include "texts/AantalTekst.h"

#include <limits>

namespace Kern {

std::optional<QString> AantalTekst::Formatteer(const std::optional<QString>& tekst, const QLocale& cultuur)
{
    if (!tekst)
        return std::nullopt;
    if (tekst->isEmpty())
        return tekst;

    qint64 waarde = 0;
    constexpr qint64 grens = std::numeric_limits<qint64>::max();
    for (const QChar teken : *tekst) {
        const char16_t c = teken.unicode();
        if (c < u'0' || c > u'9')
            return tekst;
        const int cijfer = c - u'0';
        // Tests before multiplying, because signed overflow is undefined: after 922337203685477580
        // a 7 still fits and an 8 does not.
        if (waarde > (grens - cijfer) / 10)
            return tekst; // does not fit 64 bits
        waarde = waarde * 10 + cijfer;
    }
    return cultuur.toString(waarde);
}

} // namespace Kern

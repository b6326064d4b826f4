/*
 * Turns text into numbers and numbers into text without regard to the locale. Both parsers trim
 * ASCII white space, take off the sign and walk the characters themselves, so that the library
 * conversion for decimals sees only text already checked. An empty optional is the answer to any
 * text or value that is refused; nothing is thrown for it.
 */
#include "basis/GetalTekst.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Kern {

namespace {

bool IsAsciiWit(QChar teken) noexcept
{
    const char16_t c = teken.unicode();
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QStringView ZonderAsciiWit(QStringView tekst) noexcept
{
    qsizetype begin = 0;
    qsizetype eind = tekst.size();
    while (begin < eind && IsAsciiWit(tekst[begin]))
        ++begin;
    while (eind > begin && IsAsciiWit(tekst[eind - 1]))
        --eind;
    return tekst.sliced(begin, eind - begin);
}

bool IsCijfer(QChar teken) noexcept
{
    return teken.unicode() >= u'0' && teken.unicode() <= u'9';
}

} // namespace

std::optional<qint64> GetalTekst::ProbeerGeheel(QStringView tekst) noexcept
{
    tekst = ZonderAsciiWit(tekst);
    bool negatief = false;
    if (!tekst.isEmpty() && (tekst[0] == u'+' || tekst[0] == u'-')) {
        negatief = tekst[0] == u'-';
        tekst = tekst.sliced(1);
    }
    if (tekst.isEmpty())
        return std::nullopt;
    // Counted towards the negative side, whose range is one larger.
    qint64 waarde = 0;
    for (const QChar teken : tekst) {
        if (!IsCijfer(teken))
            return std::nullopt;
        const int cijfer = teken.unicode() - u'0';
        // Tests before multiplying, because signed overflow is undefined. At -922337203685477580 a
        // digit 8 still passes and lands exactly on the minimum, while for a 9 the bound becomes
        // -922337203685477579 and the text is refused.
        if (waarde < (std::numeric_limits<qint64>::min() + cijfer) / 10)
            return std::nullopt;
        waarde = waarde * 10 - cijfer;
    }
    if (negatief)
        return waarde;
    // Reached without a minus by "9223372036854775808": the minimum has no positive counterpart in
    // 64 bits, so negating it would overflow.
    if (waarde == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -waarde;
}

std::optional<double> GetalTekst::ProbeerDecimaal(QStringView tekst) noexcept
{
    tekst = ZonderAsciiWit(tekst);
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(tekst.size()));
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    bool negatief = false;
    // The sign stays out of the buffer, since from_chars accepts no leading plus; a minus is
    // applied to the result at the end.
    if (i < n && (tekst[i] == u'+' || tekst[i] == u'-')) {
        negatief = tekst[i] == u'-';
        ++i;
    }
    qsizetype cijfers = 0;
    while (i < n && IsCijfer(tekst[i])) {
        ascii.push_back(static_cast<char>(tekst[i++].unicode()));
        ++cijfers;
    }
    if (i < n && tekst[i] == u'.') {
        ascii.push_back('.');
        ++i;
        while (i < n && IsCijfer(tekst[i])) {
            ascii.push_back(static_cast<char>(tekst[i++].unicode()));
            ++cijfers;
        }
    }
    // Digits on both sides of the point count together, so ".5" and "5." pass while ".", "-" and
    // an empty text fail.
    if (cijfers == 0)
        return std::nullopt;
    if (i < n && (tekst[i] == u'e' || tekst[i] == u'E')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (tekst[i] == u'+' || tekst[i] == u'-'))
            ascii.push_back(static_cast<char>(tekst[i++].unicode()));
        qsizetype exponentCijfers = 0;
        while (i < n && IsCijfer(tekst[i])) {
            ascii.push_back(static_cast<char>(tekst[i++].unicode()));
            ++exponentCijfers;
        }
        if (exponentCijfers == 0)
            return std::nullopt;
    }
    // Whatever the grammar did not consume refuses the whole text: "1.2.3" stops at its second
    // point, "0x10" at the x.
    if (i != n)
        return std::nullopt;
    double waarde = 0;
    const auto [eind, fout] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), waarde);
    // A magnitude beyond what a double holds, large or small, is no number here.
    if (fout != std::errc() || eind != ascii.data() + ascii.size() || !std::isfinite(waarde))
        return std::nullopt;
    return negatief ? -waarde : waarde;
}

std::optional<QString> GetalTekst::FormatteerDecimaal(double waarde, int decimalen)
{
    if (!std::isfinite(waarde))
        return std::nullopt;
    // The clamp also keeps the output within the buffer: a sign, 309 digits, a point and 17
    // decimals make 328 characters.
    decimalen = std::clamp(decimalen, 0, 17);
    // to_chars writes the C locale's form whatever the process's locale is; the
    // largest double takes 309 digits before the point.
    char tekens[400];
    const auto [eind, fout] =
        std::to_chars(tekens, tekens + sizeof tekens, waarde, std::chars_format::fixed, decimalen);
    if (fout != std::errc())
        return std::nullopt;
    const char* begin = tekens;
    const char* laatste = eind;
    // Without decimals there is no point to stop at, and trimming would turn "10" into "1". With
    // them the loop halts at the point at the latest: "4.000000" becomes "4." and then "4".
    if (decimalen > 0) {
        while (laatste[-1] == '0')
            --laatste;
        if (laatste[-1] == '.')
            --laatste;
    }
    // Works only after the trimming, which has cut "-0.000000" down to "-0"; "-0.000001" is longer
    // and keeps its sign.
    if (laatste - begin == 2 && begin[0] == '-' && begin[1] == '0')
        ++begin;
    return QString::fromLatin1(begin, laatste - begin);
}

} // namespace Kern

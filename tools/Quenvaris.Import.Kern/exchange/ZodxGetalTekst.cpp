#include "exchange/ZodxGetalTekst.h"

#include "basis/JsonWaarde.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Kern {

namespace {

bool IsGetalWit(char c) noexcept
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

QByteArrayView ZonderWit(QByteArrayView tekst) noexcept
{
    while (!tekst.isEmpty() && IsGetalWit(tekst.front()))
        tekst = tekst.sliced(1);
    while (!tekst.isEmpty() && IsGetalWit(tekst.back()))
        tekst.chop(1);
    return tekst;
}

bool IsCijfer(char c) noexcept
{
    return c >= '0' && c <= '9';
}

// For a text that overflowed or underflowed a double: whether its magnitude is
// below one, judged from where the first significant digit stands and the
// exponent. Only called on text that from_chars read to its end.
bool IsKleinerDanEen(QByteArrayView tekst) noexcept
{
    qint64 macht = 0; // power of ten of the first significant digit
    bool gevonden = false;
    bool punt = false;
    qint64 voorPunt = 0;
    qint64 nullenNaPunt = 0;
    qsizetype i = 0;
    for (; i < tekst.size() && (IsCijfer(tekst[i]) || tekst[i] == '.'); ++i) {
        const char c = tekst[i];
        if (c == '.') {
            punt = true;
        } else if (!gevonden) {
            if (c != '0')
                gevonden = true;
            else if (punt)
                ++nullenNaPunt;
            if (gevonden && !punt)
                voorPunt = 1;
        } else if (!punt) {
            ++voorPunt;
        }
    }
    macht = voorPunt > 0 ? voorPunt - 1 : -(nullenNaPunt + 1);
    qint64 exponent = 0;
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        bool negatief = false;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
            negatief = tekst[i++] == '-';
        for (; i < tekst.size(); ++i)
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (tekst[i] - '0');
        if (negatief)
            exponent = -exponent;
    }
    return macht + exponent < 0;
}

} // namespace

std::optional<double> ZodxGetalTekst::ProbeerBinary64Geheel(std::optional<QByteArrayView> invoer)
{
    if (!invoer)
        return std::nullopt;
    QByteArrayView tekst = ZonderWit(*invoer);
    bool negatief = false;
    if (!tekst.isEmpty() && (tekst.front() == '+' || tekst.front() == '-')) {
        negatief = tekst.front() == '-';
        tekst = tekst.sliced(1);
    }
    // from_chars takes no sign of its own here, and no "inf" or "nan": only
    // digits, a point and an exponent make a number.
    if (tekst.isEmpty() || !(IsCijfer(tekst.front()) || tekst.front() == '.'))
        return std::nullopt;
    for (const char c : tekst)
        if (!(IsCijfer(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::nullopt;
    double waarde = 0;
    const auto [einde, fout] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde,
                                               std::chars_format::general);
    if (einde != tekst.data() + tekst.size())
        return std::nullopt;
    if (fout == std::errc::result_out_of_range) {
        // Too large is infinite and so no integer; too small rounds to zero.
        if (!IsKleinerDanEen(tekst))
            return std::nullopt;
        waarde = 0;
    } else if (fout != std::errc()) {
        return std::nullopt;
    }
    if (!std::isfinite(waarde) || waarde != std::trunc(waarde))
        return std::nullopt;
    return negatief ? -waarde : waarde;
}

std::optional<qint32> ZodxGetalTekst::ProbeerGeheelTekst(std::optional<QByteArrayView> invoer)
{
    if (!invoer)
        return std::nullopt;
    QByteArrayView tekst = ZonderWit(*invoer);
    // from_chars refuses a leading "+", which plain integer syntax allows.
    QByteArrayView cijfers = tekst;
    const bool plus = cijfers.startsWith('+');
    if (plus)
        cijfers = cijfers.sliced(1);
    if (!cijfers.isEmpty() && (!plus || IsCijfer(cijfers.front()))) {
        qint32 geheel = 0;
        const auto [einde, fout] = std::from_chars(cijfers.data(), cijfers.data() + cijfers.size(), geheel);
        if (fout == std::errc() && einde == cijfers.data() + cijfers.size())
            return geheel;
    }
    const auto dubbel = ProbeerBinary64Geheel(tekst);
    if (!dubbel || *dubbel < std::numeric_limits<qint32>::min() || *dubbel > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(*dubbel);
}

std::optional<qint64> ZodxGetalTekst::ProbeerGeheel64Tekst(std::optional<QByteArrayView> invoer)
{
    if (!invoer)
        return std::nullopt;
    QByteArrayView cijfers = ZonderWit(*invoer);
    // from_chars refuses a leading "+", which plain integer syntax allows.
    const bool plus = cijfers.startsWith('+');
    if (plus)
        cijfers = cijfers.sliced(1);
    if (cijfers.isEmpty() || !(IsCijfer(cijfers.front()) || (!plus && cijfers.front() == '-')))
        return std::nullopt;
    qint64 geheel = 0;
    const auto [einde, fout] = std::from_chars(cijfers.data(), cijfers.data() + cijfers.size(), geheel);
    if (fout != std::errc() || einde != cijfers.data() + cijfers.size())
        return std::nullopt;
    return geheel;
}

std::optional<qint64> ZodxGetalTekst::ProbeerVeiligGeheel(std::optional<QByteArrayView> tekst)
{
    if (const auto geheel = ProbeerGeheel64Tekst(tekst))
        return geheel;
    constexpr double grootsteVeilig = 9'007'199'254'740'991.0;
    const auto dubbel = ProbeerBinary64Geheel(tekst);
    if (!dubbel || std::fabs(*dubbel) > grootsteVeilig)
        return std::nullopt;
    return static_cast<qint64>(*dubbel);
}

std::optional<qint32> ZodxGetalTekst::ProbeerGeheel(const JsonWaarde* waarde)
{
    if (!waarde || waarde->Type() != JsonWaarde::Soort::Getal)
        return std::nullopt;
    return ProbeerGeheelTekst(QByteArrayView(waarde->GetalTekst()));
}

bool ZodxGetalTekst::NormaliseerGeheel(JsonWaarde& object, QStringView naam)
{
    // Looked up without the changing accessor, which would forget where the
    // object stood in its text even when nothing changes.
    const JsonWaarde* lid = std::as_const(object).Lid(naam);
    if (!lid || lid->Type() != JsonWaarde::Soort::Getal)
        return false;
    const QByteArray& tekst = lid->GetalTekst();
    qint32 geheel = 0;
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), geheel);
    if (fout == std::errc() && einde == tekst.constData() + tekst.size())
        return false;
    const auto waarde = ProbeerGeheelTekst(QByteArrayView(tekst));
    if (!waarde)
        return false;
    object.ZetLid(naam.toString(), JsonWaarde::MaakGetal(*waarde));
    return true;
}

} // namespace Kern

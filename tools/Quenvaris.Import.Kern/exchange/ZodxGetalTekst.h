#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Kern {

class JsonWaarde;

// How the exchange reader takes an integer from the text of a JSON number:
// other programs write 5.0 or 5e0 for five, and these count as that integer.
// Culture-invariant; never raises.
class ZodxGetalTekst {
public:
    ZodxGetalTekst() = delete;

    // The text as a double (white space U+0009 to U+000D and U+0020 around it, a
    // leading sign, a decimal point and an exponent allowed) when that double is
    // finite and has no fraction. A value too small for a double reads as zero,
    // one too large is not finite. None for an absent or empty text.
    static std::optional<double> ProbeerBinary64Geheel(std::optional<QByteArrayView> tekst);

    // A 32-bit integer: first plain integer syntax (white space around it, an
    // optional "+" or "-", digits), otherwise ProbeerBinary64Geheel with a value
    // from -2147483648 to 2147483647.
    static std::optional<qint32> ProbeerGeheelTekst(std::optional<QByteArrayView> tekst);

    // A 64-bit integer in plain integer syntax: white space around it, an
    // optional "+" or "-", digits. Nothing else, and no value beyond 64 bits.
    static std::optional<qint64> ProbeerGeheel64Tekst(std::optional<QByteArrayView> tekst);

    // An integer as ids and sequence numbers count it: plain 64-bit syntax,
    // otherwise ProbeerBinary64Geheel with a magnitude of at most 2^53 - 1,
    // where a double still holds every integer ("3e9", "3000000000.0").
    static std::optional<qint64> ProbeerVeiligGeheel(std::optional<QByteArrayView> tekst);

    // ProbeerGeheelTekst of a JSON number's text; none for any other value.
    static std::optional<qint32> ProbeerGeheel(const JsonWaarde* waarde);

    // Rewrites the member `naam` of an object as a plain integer when it is a
    // JSON number that ProbeerGeheelTekst accepts but that is not written as a
    // plain 32-bit integer (5.0, 5e0); true when it did. Fractions, numbers
    // beyond 32 bits, other values and other nodes stay as they are.
    static bool NormaliseerGeheel(JsonWaarde& object, QStringView naam);
};

} // namespace Kern

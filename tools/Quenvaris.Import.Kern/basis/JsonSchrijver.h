#pragma once

#include <QByteArray>
#include <QStringView>

namespace Kern {

// Writes compact JSON (no white space) as UTF-8, member by member. The caller
// keeps the structure balanced; the writer only places the separators.
//
// Strings are escaped the conservative way: only printable ASCII other than
// " & ' + < > \ and ` stands as itself; backspace, tab, line feed, form feed,
// carriage return and the backslash get their short escapes, everything else
// \uXXXX with upper-case hex digits (a supplementary character as its two
// surrogates, a lone surrogate as U+FFFD). The output is pure ASCII.
class JsonSchrijver {
public:
    void BeginObject();
    void EindObject();
    void BeginLijst();
    void EindLijst();
    // The name of the next member; its value follows.
    void Naam(QStringView naam);

    void Tekst(QStringView tekst);
    // A text this system formatted itself from digits and separators (a
    // date-time, an offset, a duration): written as it stands, unescaped, so an
    // offset keeps its plain "+". It must hold only printable ASCII other than
    // the quote and the backslash.
    void OnbewerkteTekst(QStringView tekst);
    void Getal(qint64 getal);
    // A finite double in its shortest round-trip form (see KortsteVorm).
    void Getal(double getal);
    void Waarheid(bool waarde);
    void Null();

    const QByteArray& Uitvoer() const noexcept { return m_uit; }

    // The fewest significant digits that read back to the same double. Plain
    // notation from 0.0001 on while the integer part has no more digits than
    // fifteen or the number of significant digits, whichever is more; otherwise
    // scientific with an upper-case E, a sign and at least two exponent digits:
    // 0.0001, 1E-05, 100000000000000, 1E+15, 12345678901234568, -0. A value that
    // is not finite raises ArgumentFout.
    static QByteArray KortsteVorm(double getal);

private:
    void VoorWaarde();
    void SchrijfTekst(QStringView tekst);

    QByteArray m_uit;
    // A value was completed at this level, so the next one needs a comma.
    bool m_naWaarde = false;
};

} // namespace Kern

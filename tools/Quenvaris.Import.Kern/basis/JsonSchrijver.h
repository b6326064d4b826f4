#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace Kern {

class JsonWaarde;
class Stroom;

enum class JsonOpmaak {
    // No white space at all.
    Compact,
    // One member or element per line, indented by two spaces per level, lines
    // ending in CR LF on every platform, ": " after a name, "[]" and "{}" for
    // empty containers, and no line end after the last closing bracket.
    Ingesprongen,
};

// Writes JSON as UTF-8, member by member, into memory or into a stream as it
// goes. The caller keeps the structure balanced; the writer only places the
// separators and the layout.
//
// Strings are escaped the conservative way: only printable ASCII other than
// " & ' + < > \ and ` stands as itself; backspace, tab, line feed, form feed,
// carriage return and the backslash get their short escapes, everything else
// \uXXXX with upper-case hex digits (a supplementary character as its two
// surrogates, a lone surrogate as U+FFFD). The output is pure ASCII.
class JsonSchrijver {
public:
    explicit JsonSchrijver(JsonOpmaak opmaak = JsonOpmaak::Compact) : m_opmaak(opmaak) {}
    // Writes into `doel` as it goes, in pieces of some kilobytes; Spoel hands
    // over the rest. `doel` must outlive the writer.
    JsonSchrijver(Stroom& doel, JsonOpmaak opmaak);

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
    // A JSON value's own bytes, inserted unchanged (not re-indented, not
    // checked): raw values read from a file pass through byte for byte. Only
    // text that a JSON reader accepted may come here. Nothing at all is not a
    // value and raises OngeldigeBewerkingFout.
    void RuweWaarde(QByteArrayView json);
    // A whole value tree.
    void Waarde(const JsonWaarde& waarde);

    // Hands what is gathered to the stream; it does not flush the stream itself.
    void Spoel();

    // What was written so far; with a stream, what it has not been handed yet.
    const QByteArray& Uitvoer() const noexcept { return m_uit; }

    // Starts a new document in memory, keeping the room the last one took, so a
    // writer reused for many small documents allocates only while they grow.
    // Not for a writer into a stream.
    void BeginOpnieuw();

    // The fewest significant digits that read back to the same double. Plain
    // notation from 0.0001 on while the integer part has no more digits than
    // fifteen or the number of significant digits, whichever is more; otherwise
    // scientific with an upper-case E, a sign and at least two exponent digits:
    // 0.0001, 1E-05, 100000000000000, 1E+15, 12345678901234568, -0. A value that
    // is not finite raises ArgumentFout.
    static QByteArray KortsteVorm(double getal);
    // The same form appended to `uit`.
    static void VoegKortsteVormToe(QByteArray& uit, double getal);

private:
    void VoorWaarde();
    void NaWaarde();
    void Eind(char sluiter);
    void SchrijfTekst(QStringView tekst);
    // The text in quotes with its escapes, written at uit, which has room for
    // six bytes per UTF-16 unit and the quotes; gives the end.
    static char* SchrijfTekstIn(char* uit, QStringView tekst);
    void NieuweRegel();

    JsonOpmaak m_opmaak;
    Stroom* m_doel = nullptr;
    QByteArray m_uit;
    int m_diepte = 0;
    // A value was completed at this level, so the next one needs a comma.
    bool m_naWaarde = false;
    // A name was written, so its value follows on the same line.
    bool m_naNaam = false;
};

} // namespace Kern

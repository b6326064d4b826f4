/*
 * Turns the bytes of a JSON text into tokens, one per call, and decodes the text of string tokens
 * afterwards. Volgende skips white space, checks the next byte against the state the previous
 * token left, and hands strings and numbers to LeesTekst and LeesGetal. These return the end of
 * the token, or NogNiet when the block stops too early, or throw. An unfinished token leaves the
 * state as it was, so the next call reads it again from its first byte. Decoding leans on that
 * earlier checking: DecodeerIn and Tekst read an escape without testing its length or its digits.
 */
#include "basis/JsonTokenizer.h"

#include "basis/JsonFout.h"
#include "basis/Utf8.h"

#include <array>
#include <cstring>

namespace Kern {

namespace {

// How a byte inside a string is treated: 0 stands for itself.
enum : unsigned char { Gewoon = 0, Aanhalingsteken, Backslash, Stuurteken, NietAscii };

constexpr std::array<unsigned char, 256> MaakTekstKlassen()
{
    // Starts as zeros, so a byte that no later line touches is Gewoon. 0x7F is one of them: JSON
    // bars only the control characters below 0x20 from strings.
    std::array<unsigned char, 256> klassen{};
    for (int c = 0; c < 0x20; ++c)
        klassen[c] = Stuurteken;
    for (int c = 0x80; c < 0x100; ++c)
        klassen[c] = NietAscii;
    klassen['"'] = Aanhalingsteken;
    klassen['\\'] = Backslash;
    return klassen;
}

constexpr std::array<unsigned char, 256> TekstKlassen = MaakTekstKlassen();

bool IsWit(unsigned char c) noexcept
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsCijfer(unsigned char c) noexcept
{
    return c >= '0' && c <= '9';
}

int HexWaarde(unsigned char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value of four hexadecimal digits, or -1.
int Hex4(const unsigned char* p) noexcept
{
    int waarde = 0;
    for (int i = 0; i < 4; ++i) {
        const int cijfer = HexWaarde(p[i]);
        if (cijfer < 0)
            return -1;
        // Each step moves the earlier digits up four bits: "00EB" goes 0, 0, 14, 14 * 16 + 11 =
        // 235, which is 0xEB.
        waarde = waarde * 16 + cijfer;
    }
    return waarde;
}

// As this does not return, a switch case or a lambda can end in it without a break or a result.
[[noreturn]] void Faal(qint64 positie, const char* wat)
{
    throw JsonFout(positie, QString::fromLatin1(wat));
}

// Stands in for an end position and cannot be mistaken for one, as a token ends at least one byte
// past its start.
constexpr qsizetype NogNiet = -1;

} // namespace

// `begin` lies on the opening quote, the result just past the closing one. No progress is kept: a
// string cut off by the block end is scanned again from its opening quote. Errors in an escape
// point at its backslash.
qsizetype JsonTokenizer::LeesTekst(const unsigned char* d, qsizetype begin, qsizetype lengte, bool laatste,
                                   qint64 basis, bool& escapes) const
{
    qsizetype j = begin + 1;
    while (true) {
        while (j < lengte && TekstKlassen[d[j]] == Gewoon)
            ++j;
        if (j == lengte) {
            if (laatste)
                Faal(basis + j, "tekst niet afgesloten");
            return NogNiet;
        }
        switch (TekstKlassen[d[j]]) {
        case Aanhalingsteken:
            return j + 1;
        case Stuurteken:
            Faal(basis + j, "stuurteken in tekst");
        case NietAscii: {
            // Without the check these bytes can be passed one by one: the quote and the backslash
            // are below 0x80, so neither is ever part of a multi-byte character.
            if (!m_opties.controleerUtf8) {
                ++j;
                break;
            }
            const Utf8::Sequentie s = Utf8::LeesSequentie(d + j, d + lengte);
            if (s.lengte > 0) {
                j += s.lengte;
                break;
            }
            if (s.lengte < 0 && !laatste)
                return NogNiet;
            Faal(basis + j, "ongeldige UTF-8");
        }
        default: { // the backslash
            escapes = true;
            if (j + 1 >= lengte) {
                if (laatste)
                    Faal(basis + j, "onvolledige escape");
                return NogNiet;
            }
            const unsigned char soort = d[j + 1];
            if (soort != 'u') {
                // strchr also finds the zero that ends its list, so a zero byte after the
                // backslash has to be refused separately.
                if (!std::strchr("\"\\/bfnrt", soort) || soort == 0)
                    Faal(basis + j, "ongeldige escape");
                j += 2;
                break;
            }
            if (j + 6 > lengte) {
                if (laatste)
                    Faal(basis + j, "onvolledige escape");
                return NogNiet;
            }
            const int eerste = Hex4(d + j + 2);
            if (eerste < 0)
                Faal(basis + j, "ongeldige escape");
            const bool hoog = eerste >= 0xD800 && eerste <= 0xDBFF;
            const bool laag = eerste >= 0xDC00 && eerste <= 0xDFFF;
            if (!m_opties.weigerLosseSurrogaten || (!hoog && !laag)) {
                j += 6;
                break;
            }
            if (laag)
                Faal(basis + j, "losse surrogaat");
            // Only a complete pair makes a character.
            if (j + 12 > lengte) {
                if (laatste)
                    Faal(basis + j, "losse surrogaat");
                return NogNiet;
            }
            const int tweede = d[j + 6] == '\\' && d[j + 7] == 'u' ? Hex4(d + j + 8) : -1;
            if (tweede < 0xDC00 || tweede > 0xDFFF)
                Faal(basis + j, "losse surrogaat");
            j += 12;
            break;
        }
        }
    }
}

// The result is the first byte that no longer fits the number. Whether it may follow one is left
// to the next call, so "01" gives the number 0 and then an error at offset 1.
qsizetype JsonTokenizer::LeesGetal(const unsigned char* d, qsizetype begin, qsizetype lengte, bool laatste,
                                   qint64 basis) const
{
    // Every part of a number can go on while digits come, so a number that
    // touches the end of a block that is not the last is never complete yet.
    qsizetype j = begin;
    // Reads one or more digits and says whether a byte follows them. False means the block ended,
    // with or without a digit read; a different byte where the first digit must stand throws.
    auto cijfers = [&]() -> bool {
        if (j == lengte)
            return false;
        if (!IsCijfer(d[j]))
            Faal(basis + j, "cijfer verwacht");
        while (j < lengte && IsCijfer(d[j]))
            ++j;
        return j < lengte;
    };
    auto einde = [&]() -> qsizetype {
        if (!laatste)
            return NogNiet;
        Faal(basis + j, "cijfer verwacht");
    };

    if (d[j] == '-')
        ++j;
    if (j == lengte)
        return einde();
    if (d[j] == '0') {
        ++j; // no leading zeros
    } else if (!cijfers()) {
        return laatste ? j : NogNiet;
    }
    if (j == lengte)
        return laatste ? j : NogNiet;
    if (d[j] == '.') {
        ++j;
        // The byte before j tells two endings of the last block apart: "1.5" stops after a digit
        // and returns 3, while "1." stops after the point and fails at offset 2.
        if (!cijfers())
            return j == lengte && IsCijfer(d[j - 1]) && laatste ? j : einde();
    }
    if (j < lengte && (d[j] == 'e' || d[j] == 'E')) {
        ++j;
        if (j < lengte && (d[j] == '+' || d[j] == '-'))
            ++j;
        if (!cijfers())
            return j == lengte && IsCijfer(d[j - 1]) && laatste ? j : einde();
    }
    return j;
}

// Commas and colons change the state but give no token, so the loop goes round again after them.
// `token` is filled before it is known to be complete; its content counts only when Stap::Token
// comes back.
JsonTokenizer::Stap JsonTokenizer::Volgende(const char* data, qsizetype lengte, qsizetype& positie, bool laatste,
                                            qint64 basis, JsonToken& token)
{
    const auto* d = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = positie;
    while (true) {
        while (i < lengte) {
            // An indented text spends most of its white space in runs of
            // spaces: those are passed eight at a time.
            if (lengte - i >= 8) {
                quint64 acht;
                std::memcpy(&acht, d + i, 8);
                if (acht == 0x2020202020202020ull) {
                    i += 8;
                    continue;
                }
            }
            if (!IsWit(d[i]))
                break;
            ++i;
        }
        if (i == lengte) {
            positie = i;
            if (!laatste)
                return Stap::MeerNodig;
            // Only a finished top-level value lets the text end here. A value expected with no
            // container open means that nothing but white space was read, which gets its own
            // message.
            if (m_verwacht == Verwachting::Niets)
                return Stap::Einde;
            Faal(basis + i, m_verwacht == Verwachting::Waarde && m_diepte == 0 ? "waarde ontbreekt"
                                                                               : "onverwacht einde");
        }

        const unsigned char c = d[i];
        bool sluiten = false;
        bool naam = false;
        switch (m_verwacht) {
        case Verwachting::Niets:
            Faal(basis + i, "tekst na de waarde");
        case Verwachting::DubbelePunt:
            if (c != ':')
                Faal(basis + i, "dubbele punt verwacht");
            positie = ++i;
            m_verwacht = Verwachting::Waarde;
            continue;
        // NaWaarde sets this state only with a container open, so the shift by m_diepte - 1 in
        // TopIsObject is never negative. After a comma the state is one that allows no closing
        // bracket, which is why "[1,]" fails at offset 3.
        case Verwachting::KommaOfEinde:
            if (c == ',') {
                positie = ++i;
                m_verwacht = TopIsObject() ? Verwachting::Naam : Verwachting::Waarde;
                continue;
            }
            if (c != (TopIsObject() ? '}' : ']'))
                Faal(basis + i, "komma of einde verwacht");
            sluiten = true;
            break;
        case Verwachting::NaamOfEinde:
            if (c == '}') {
                sluiten = true;
                break;
            }
            [[fallthrough]];
        case Verwachting::Naam:
            if (c != '"')
                Faal(basis + i, "naam verwacht");
            naam = true;
            break;
        case Verwachting::WaardeOfEinde:
            if (c == ']') {
                sluiten = true;
                break;
            }
            [[fallthrough]];
        case Verwachting::Waarde:
            break;
        }

        token.escapes = false;
        qsizetype einde;
        if (sluiten) {
            // The depth goes down first: the bracket then carries the same depth as its opening
            // one, and NaWaarde judges by the container around it, or sets Niets when none is
            // left.
            --m_diepte;
            token.soort = c == '}' ? JsonTokenSoort::EindObject : JsonTokenSoort::EindLijst;
            token.diepte = m_diepte;
            einde = i + 1;
            NaWaarde();
        } else if (naam) {
            einde = LeesTekst(d, i, lengte, laatste, basis, token.escapes);
            if (einde == NogNiet) {
                positie = i;
                return Stap::MeerNodig;
            }
            token.soort = JsonTokenSoort::Naam;
            token.diepte = m_diepte;
            m_verwacht = Verwachting::DubbelePunt;
        } else {
            token.diepte = m_diepte;
            switch (c) {
            case '{':
            case '[':
                // Levels 0 to 63 each have a bit in m_objecten; one more would shift a 64-bit
                // value by 64, which is undefined.
                if (m_diepte == MaximaleDiepte)
                    Faal(basis + i, "te diep genest");
                // Closing a container leaves its bit in place, so a list must clear it: in
                // [{},[1]] the inner list takes level 1, where the object before it set the bit.
                if (c == '{')
                    m_objecten |= quint64{1} << m_diepte;
                else
                    m_objecten &= ~(quint64{1} << m_diepte);
                ++m_diepte;
                token.soort = c == '{' ? JsonTokenSoort::BeginObject : JsonTokenSoort::BeginLijst;
                m_verwacht = c == '{' ? Verwachting::NaamOfEinde : Verwachting::WaardeOfEinde;
                einde = i + 1;
                break;
            case '"':
                einde = LeesTekst(d, i, lengte, laatste, basis, token.escapes);
                token.soort = JsonTokenSoort::Tekst;
                break;
            case 't':
            case 'f':
            case 'n': {
                const char* woord = c == 't' ? "true" : c == 'f' ? "false" : "null";
                const qsizetype woordLengte = static_cast<qsizetype>(std::strlen(woord));
                // Compares as much of the word as the block holds: "tru" at a block end waits for
                // more, while "trx" fails at once. What follows the word is left to the next call,
                // so "truex" gives true and then an error at offset 4.
                const qsizetype aanwezig = std::min(woordLengte, lengte - i);
                if (std::memcmp(d + i, woord, static_cast<size_t>(aanwezig)) != 0)
                    Faal(basis + i, "onbekend woord");
                if (aanwezig < woordLengte) {
                    if (laatste)
                        Faal(basis + i, "onbekend woord");
                    einde = NogNiet;
                } else {
                    einde = i + woordLengte;
                }
                token.soort = c == 't' ? JsonTokenSoort::Waar : c == 'f' ? JsonTokenSoort::Onwaar : JsonTokenSoort::Null;
                break;
            }
            default:
                if (c != '-' && !IsCijfer(c))
                    Faal(basis + i, "waarde verwacht");
                einde = LeesGetal(d, i, lengte, laatste, basis);
                token.soort = JsonTokenSoort::Getal;
                break;
            }
            if (einde == NogNiet) {
                positie = i;
                return Stap::MeerNodig;
            }
            // The opening brackets have set their own state above, which NaWaarde would overwrite
            // with KommaOfEinde.
            if (token.soort != JsonTokenSoort::BeginObject && token.soort != JsonTokenSoort::BeginLijst)
                NaWaarde();
        }
        token.ruw = QByteArrayView(data + i, einde - i);
        positie = einde;
        return Stap::Token;
    }
}

namespace {

bool IsBytevolgordeteken(const unsigned char* p, const unsigned char* einde) noexcept
{
    return einde - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF;
}

} // namespace

// Has to match Tekst() unit for unit or give up with -1. It therefore looks for a byte-order mark
// where Tekst() begins a new fromUtf8 call: at the start and after an escape. On -1 part of `doel`
// may already be written.
qsizetype JsonToken::DecodeerIn(char16_t* doel) const noexcept
{
    const QByteArrayView inhoud = Inhoud();
    const auto* p = reinterpret_cast<const unsigned char*>(inhoud.data());
    const unsigned char* const einde = p + inhoud.size();
    if (IsBytevolgordeteken(p, einde))
        return -1;
    char16_t* const eerste = doel;
    while (p != einde) {
        // Eight ASCII bytes without a backslash at a time where they come in runs.
        if (einde - p >= 8) {
            quint64 acht;
            std::memcpy(&acht, p, sizeof acht);
            const quint64 backslash = acht ^ 0x5C5C5C5C5C5C5C5Cull;
            // Nonzero exactly when a byte of `backslash` is zero, so when one of the eight is
            // 0x5C: taking 1 from 0x00 sets its top bit, and ~backslash drops the bytes that
            // already had theirs set.
            const bool heeftBackslash = ((backslash - 0x0101010101010101ull) & ~backslash & 0x8080808080808080ull) != 0;
            if ((acht & 0x8080808080808080ull) == 0 && !heeftBackslash) {
                for (int i = 0; i < 8; ++i)
                    doel[i] = p[i];
                p += 8;
                doel += 8;
                continue;
            }
        }
        if (*p == '\\') {
            const unsigned char soort = p[1];
            p += 2;
            if (soort == 'u') {
                const int punt = Hex4(p);
                p += 4;
                const bool hoog = punt >= 0xD800 && punt <= 0xDBFF;
                const int tweede = hoog && einde - p >= 6 && p[0] == '\\' && p[1] == 'u' ? Hex4(p + 2) : -1;
                if (tweede >= 0xDC00 && tweede <= 0xDFFF) {
                    *doel++ = static_cast<char16_t>(punt);
                    *doel++ = static_cast<char16_t>(tweede);
                    p += 6;
                } else if (punt >= 0xD800 && punt <= 0xDFFF) {
                    *doel++ = u'\uFFFD';
                } else {
                    *doel++ = static_cast<char16_t>(punt);
                }
            } else {
                switch (soort) {
                case 'b':
                    *doel++ = u'\b';
                    break;
                case 'f':
                    *doel++ = u'\f';
                    break;
                case 'n':
                    *doel++ = u'\n';
                    break;
                case 'r':
                    *doel++ = u'\r';
                    break;
                case 't':
                    *doel++ = u'\t';
                    break;
                default: // " \ and /
                    *doel++ = soort;
                    break;
                }
            }
            if (IsBytevolgordeteken(p, einde))
                return -1;
            continue;
        }
        if (*p < 0x80) {
            *doel++ = *p++;
            continue;
        }
        const Utf8::Sequentie sequentie = Utf8::LeesSequentie(p, einde);
        if (sequentie.lengte <= 0)
            return -1;
        p += sequentie.lengte;
        // Code points from 0x10000 on take two UTF-16 units for their four bytes of UTF-8, so the
        // output never outgrows the input.
        if (sequentie.punt >= 0x10000) {
            *doel++ = QChar::highSurrogate(sequentie.punt);
            *doel++ = QChar::lowSurrogate(sequentie.punt);
        } else {
            *doel++ = static_cast<char16_t>(sequentie.punt);
        }
    }
    return doel - eerste;
}

QString JsonToken::Tekst() const
{
    const QByteArrayView inhoud = Inhoud();
    if (!escapes)
        return QString::fromUtf8(inhoud);

    QString tekst;
    tekst.reserve(inhoud.size());
    const auto* d = reinterpret_cast<const unsigned char*>(inhoud.data());
    const qsizetype n = inhoud.size();
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i;
        while (j < n && d[j] != '\\')
            ++j;
        if (j > i)
            tekst += QString::fromUtf8(inhoud.sliced(i, j - i));
        if (j == n)
            break;
        const unsigned char soort = d[j + 1];
        i = j + 2;
        switch (soort) {
        case 'b':
            tekst += u'\b';
            continue;
        case 'f':
            tekst += u'\f';
            continue;
        case 'n':
            tekst += u'\n';
            continue;
        case 'r':
            tekst += u'\r';
            continue;
        case 't':
            tekst += u'\t';
            continue;
        case 'u':
            break;
        default: // " \ and /
            tekst += QChar(soort);
            continue;
        }
        const int eerste = Hex4(d + j + 2);
        i = j + 6;
        if (eerste >= 0xD800 && eerste <= 0xDBFF && i + 6 <= n && d[i] == '\\' && d[i + 1] == 'u') {
            const int tweede = Hex4(d + i + 2);
            if (tweede >= 0xDC00 && tweede <= 0xDFFF) {
                tekst += QChar(static_cast<char16_t>(eerste));
                tekst += QChar(static_cast<char16_t>(tweede));
                i += 6;
                continue;
            }
        }
        if (eerste >= 0xD800 && eerste <= 0xDFFF)
            tekst += QChar(0xFFFD);
        else
            tekst += QChar(static_cast<char16_t>(eerste));
    }
    return tekst;
}

} // namespace Kern

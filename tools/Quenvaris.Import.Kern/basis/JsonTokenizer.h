#pragma once

#include <QByteArrayView>
#include <QString>

namespace Kern {

enum class JsonTokenSoort : quint8 {
    BeginObject,
    EindObject,
    BeginLijst,
    EindLijst,
    Naam,
    Tekst,
    Getal,
    Waar,
    Onwaar,
    Null,
};

// One token as the tokenizer found it. Its bytes stay in the caller's buffer, so
// the view holds only until that buffer changes.
struct JsonToken {
    JsonTokenSoort soort = JsonTokenSoort::Null;
    // Containers open around the token: 0 for the top-level value and for the
    // brackets of the top-level container, 1 for its members, and so on.
    int diepte = 0;
    // The token's bytes from its first to its last: a string with its quotes, a
    // number as written.
    QByteArrayView ruw;
    // A string holds at least one backslash escape.
    bool escapes = false;

    // For Naam and Tekst: the bytes between the quotes.
    QByteArrayView Inhoud() const noexcept { return ruw.sliced(1, ruw.size() - 2); }
    // For Naam and Tekst: the decoded text. Bytes that are not UTF-8 and escapes
    // of lone surrogates (only present when the grammar lets them through)
    // become U+FFFD.
    QString Tekst() const;
    // For Naam and Tekst: decodes into `doel`, which has room for
    // Inhoud().size() units, what Tekst() gives, and returns its length; -1
    // where only Tekst() itself can give it (bytes that are not sound UTF-8,
    // and a byte-order mark at the start or right after an escape, which
    // QString's decoder drops there). Most texts are plain ASCII, decoded
    // eight bytes at a time.
    qsizetype DecodeerIn(char16_t* doel) const noexcept;
};

// The one JSON grammar of the program (RFC 8259, strictly: no comments, no
// trailing commas, exactly one top-level value, at most 64 containers open with
// the top-level one counted), as a tokenizer that can stop at any byte and go on
// when more bytes have come. Between calls it keeps only what a token boundary
// needs: which containers are open and what may come next, so a copy of it is a
// saved state to return to.
class JsonTokenizer {
public:
    static constexpr int MaximaleDiepte = 64;

    struct Opties {
        // Strings must be valid UTF-8. A reader whose bytes were checked already
        // (and whose caller decides what invalid bytes mean) turns it off.
        bool controleerUtf8 = true;
        // A \u escape of half a surrogate pair is an error; without it the
        // escape is let through and decodes as U+FFFD.
        bool weigerLosseSurrogaten = true;
    };

    enum class Stap : quint8 {
        // `token` holds the next token; `positie` lies just after it.
        Token,
        // The bytes end inside a token (or in white space) and more may come:
        // `positie` lies at the start of the unfinished token, everything before
        // it is consumed. Call again with the same bytes from there on and more.
        MeerNodig,
        // The last block ended after the top-level value.
        Einde,
    };

    JsonTokenizer() = default;
    explicit JsonTokenizer(Opties opties) : m_opties(opties) {}

    // Reads from data[positie] on. `laatste` says no bytes follow `lengte`;
    // `basis` is the offset of data[0] in the whole text, for error messages.
    // Raises JsonFout on a fault.
    Stap Volgende(const char* data, qsizetype lengte, qsizetype& positie, bool laatste, qint64 basis,
                  JsonToken& token);

    // Containers open now.
    int Diepte() const noexcept { return m_diepte; }
    // The top-level value is complete.
    bool WaardeKlaar() const noexcept { return m_verwacht == Verwachting::Niets; }

private:
    enum class Verwachting : quint8 {
        Waarde,
        WaardeOfEinde,
        NaamOfEinde,
        Naam,
        DubbelePunt,
        KommaOfEinde,
        Niets,
    };

    qsizetype LeesTekst(const unsigned char* d, qsizetype begin, qsizetype lengte, bool laatste, qint64 basis,
                        bool& escapes) const;
    qsizetype LeesGetal(const unsigned char* d, qsizetype begin, qsizetype lengte, bool laatste,
                        qint64 basis) const;
    bool TopIsObject() const noexcept { return (m_objecten >> (m_diepte - 1)) & 1u; }
    void NaWaarde() noexcept { m_verwacht = m_diepte == 0 ? Verwachting::Niets : Verwachting::KommaOfEinde; }

    Opties m_opties;
    // Bit n is set when the container at level n (0 the outermost) is an object.
    quint64 m_objecten = 0;
    int m_diepte = 0;
    Verwachting m_verwacht = Verwachting::Waarde;
};

} // namespace Kern

#pragma once

#include "basis/JsonTokenizer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace Kern {

// One value of a strictly read JSON text (RFC 8259: no comments, no trailing
// commas, no byte-order mark, valid UTF-8, one value with only white space around
// it), as an editable tree. Objects keep their members in written order, repeated
// names included. Numbers keep their text, so the caller decides how to read them
// and "-0" stays apart from "0". Every value read from a text knows where it
// stood in it, so its bytes can be passed on unchanged.
class JsonWaarde {
public:
    enum class Soort {
        Null,
        Waarheid,
        Getal,
        Tekst,
        Object,
        Lijst,
    };

    // Deeper nesting than this is refused rather than followed.
    static constexpr int MaximaleDiepte = JsonTokenizer::MaximaleDiepte;

    // Raises FormaatFout (a JsonFout) for anything but exactly one JSON value.
    // The default grammar refuses escapes of lone surrogates and invalid UTF-8.
    static JsonWaarde Lees(QByteArrayView utf8, JsonTokenizer::Opties opties = {});

    // New values, not read from any text.
    // Written out rather than defaulted: a defaulted one lets a vector that
    // grows clear each whole new value before the members set themselves.
    JsonWaarde() noexcept {}
    static JsonWaarde MaakWaarheid(bool waar);
    // `tekst` must be a JSON number, else ArgumentFout.
    static JsonWaarde MaakGetal(QByteArray tekst);
    static JsonWaarde MaakGetal(qint64 getal);
    static JsonWaarde MaakTekst(QString tekst);
    static JsonWaarde MaakObject();
    static JsonWaarde MaakLijst();

    Soort Type() const noexcept { return m_soort; }
    bool IsNull() const noexcept { return m_soort == Soort::Null; }
    // For Waarheid.
    bool Waar() const noexcept { return m_waar; }
    // The number as written, for Getal.
    const QByteArray& GetalTekst() const noexcept { return m_getal; }
    // The decoded text, for Tekst.
    const QString& Tekst() const noexcept { return m_tekst; }
    // The members of an Object in written order (names may repeat).
    const std::vector<QString>& Namen() const noexcept { return m_namen; }
    // The member values of an Object (parallel to Namen) or the elements of a Lijst.
    const std::vector<JsonWaarde>& Elementen() const noexcept { return m_elementen; }

    // Where the value stood in the text it was read from: the offsets of its
    // first byte and of the byte after its last. A value that was made or
    // changed, and a container reached through a changing accessor, has none.
    bool HeeftBron() const noexcept { return m_bronBegin >= 0; }
    qsizetype BronBegin() const noexcept { return m_bronBegin; }
    qsizetype BronEinde() const noexcept { return m_bronEinde; }
    // The value's own bytes in `bron`, the text it was read from; empty when it
    // has no place there.
    QByteArrayView BronTekst(QByteArrayView bron) const noexcept;

    // ---- objects: the last member of a name counts, as when a record is read ----

    // The value of the last member named `naam`, or null.
    const JsonWaarde* Lid(QStringView naam) const noexcept;
    JsonWaarde* Lid(QStringView naam);
    // Replaces the value of the last member named `naam` where it stands, or
    // adds the member at the end.
    void ZetLid(const QString& naam, JsonWaarde waarde);
    // Removes every member named `naam`; gives how many there were.
    int VerwijderLid(QStringView naam);
    // Adds a member at the end, also when the name is there already.
    void VoegLidToe(QString naam, JsonWaarde waarde);

    // ---- lists and objects ----

    // The element (or member value) at `index`, to change.
    JsonWaarde& Element(size_t index);
    // Adds an element at the end of a Lijst.
    void VoegToe(JsonWaarde element);
    // Removes the element at `index` of a Lijst; the ones after it move up.
    void VerwijderElement(size_t index);

    // Builds a value from the tokens of a reader that tokenizes it anyway.
    class Bouwer;

private:
    class Lezer;

    void Gewijzigd() noexcept { m_bronBegin = m_bronEinde = -1; }
    void ControleerSoort(Soort soort, const char* bewerking) const;

    Soort m_soort = Soort::Null;
    bool m_waar = false;
    QByteArray m_getal;
    QString m_tekst;
    std::vector<QString> m_namen;
    std::vector<JsonWaarde> m_elementen;
    qsizetype m_bronBegin = -1;
    qsizetype m_bronEinde = -1;
};

// Makes the tree that JsonWaarde::Lees would make from a value's own bytes, out
// of the tokens a tokenizer found in them, so that a reader that has to
// tokenize the value anyway (to find where it ends) need not read it twice.
// The tokens must be those of one well-formed value in order; the grammar is
// the tokenizer's. Keeps its room from one value to the next.
//
// Each token leaves a small note; the tree is made only once the value is
// complete, when every container's size is known, so each value is made where
// it will stay instead of being moved there from a stack.
class JsonWaarde::Bouwer {
public:
    // Takes the next token of the value whose first byte is at `begin` (the
    // offsets of the tree count from there); the value's first token starts
    // afresh, also when the last value was left unfinished.
    void Token(const JsonToken& token, const char* begin);
    // The value, once its last token was taken.
    JsonWaarde Neem();

private:
    // One value as its tokens described it, in the order they came. Its
    // text, number or member names wait in the lists below, in that order too.
    struct Knoop {
        qsizetype bronBegin;
        qsizetype bronEinde;
        // For a container: its members or elements.
        size_t aantal = 0;
        Soort soort = Soort::Null;
        bool waar = false;
    };

    // Where one text or number lies in its block.
    struct Stuk {
        qsizetype begin;
        qsizetype lengte;
    };

    void Vul(JsonWaarde& waarde);
    void VoegTekstToe(const JsonToken& token);

    std::vector<Knoop> m_knopen;
    std::vector<QString> m_namen;
    // The texts and numbers of the value, each followed by a terminating zero,
    // until the value is complete and they move into one block each.
    std::vector<char16_t> m_tekens;
    std::vector<Stuk> m_teksten;
    std::vector<char> m_cijfers;
    std::vector<Stuk> m_getallen;
    QString m_tekstBlok;
    QByteArray m_getalBlok;
    // The containers whose closing token has not come yet, by their place in m_knopen.
    std::vector<size_t> m_open;
    // Where Vul reads next.
    size_t m_volgendeKnoop = 0;
    size_t m_volgendeNaam = 0;
    size_t m_volgendeTekst = 0;
    size_t m_volgendGetal = 0;
};

} // namespace Kern

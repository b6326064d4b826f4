#pragma once

#include "basis/Fouten.h"
#include "basis/JsonTokenizer.h"
#include "basis/Stroom.h"

#include <QByteArrayView>

#include <limits>
#include <memory>
#include <utility>

namespace Kern {

// A token (or an array element that must be taken whole) needs more buffer than
// the reader's cap allows.
class TokenTeGrootException : public Fout {
public:
    TokenTeGrootException();
};

// Reads JSON from a stream token by token through a buffer that grows only as
// far as a cap: the given limit plus 64 KiB, so the largest record a caller
// accepts fits and one that is larger fails with TokenTeGrootException instead
// of taking memory without bound. Offsets count from the stream's first byte,
// a skipped byte-order mark included.
class JsonStroomLezer {
public:
    // No limit: the cap is the largest buffer the platform allows.
    static constexpr qint64 GeenGrens = std::numeric_limits<qint64>::max();
    // From this limit on the cap is the largest buffer.
    static constexpr qint64 GrootsteGrens = 0x7FFEFFC7;
    static constexpr qsizetype GrootsteBuffer = 0x7FFFFFC7;

    JsonStroomLezer(Stroom& stroom, qsizetype beginGrootte, bool slaBomOver, qint64 grens = GeenGrens,
                    JsonTokenizer::Opties opties = {});

    // Calls `terugroep(const JsonToken&, qint64 offset)` once per token in
    // document order, with the offset of the token's first byte; a false result
    // stops the loop after that token and nothing more is read. Raises JsonFout
    // on a fault and TokenTeGrootException past the cap.
    template <class F>
    void Loop(F&& terugroep);

    // The stream must hold a JSON array (white space before it allowed):
    // `terugroep(QByteArrayView)` receives each element's bytes from its first
    // to its last, for containers and scalars alike. The view holds only during
    // the call. Stops after the array's closing bracket.
    template <class F>
    void ElementenVanArray(F&& terugroep);
    // As above; before an element reaches `terugroep`, `perToken(const
    // JsonToken&, const char* elementBegin)` has seen each of its tokens in
    // order, the first starting at elementBegin. An element that is not whole
    // in the buffer yet is seen again from its first token once more bytes came.
    template <class F, class T>
    void ElementenVanArray(F&& terugroep, T&& perToken);

    // A UTF-8 byte-order mark was found and skipped.
    bool HadBom() const noexcept { return m_hadBom; }
    qsizetype Plafond() const noexcept { return m_plafond; }
    qsizetype BufferGrootte() const noexcept { return m_grootte; }

private:
    void Begin();
    void Lees();
    void Groei();
    qsizetype Onverbruikt() const noexcept { return m_gevuld - m_positie; }
    qsizetype HalveBuffer() const noexcept { return BufferGrootte() / 2; }
    [[noreturn]] static void GeenArray();
    [[noreturn]] static void ArrayNietAf();

    Stroom& m_stroom;
    // Left uninitialised: only filled bytes are ever read, and a large buffer
    // costs no time before it is used.
    std::unique_ptr<char[]> m_buffer;
    qsizetype m_grootte;
    // Offset in the stream of the buffer's first byte.
    qint64 m_basis = 0;
    qsizetype m_plafond;
    qsizetype m_gevuld = 0;
    // Bytes of the buffer consumed by the tokenizer.
    qsizetype m_positie = 0;
    bool m_slaBomOver;
    bool m_einde = false;
    bool m_begonnen = false;
    bool m_hadBom = false;
    JsonTokenizer m_tokenizer;
};

template <class F>
void JsonStroomLezer::Loop(F&& terugroep)
{
    Begin();
    JsonToken token;
    while (true) {
        if (!m_einde && Onverbruikt() < HalveBuffer())
            Lees();
        bool tokenGezien = false;
        qsizetype positie = m_positie;
        while (true) {
            const auto stap = m_tokenizer.Volgende(m_buffer.get(), m_gevuld, positie, m_einde, m_basis, token);
            if (stap != JsonTokenizer::Stap::Token) {
                m_positie = positie;
                if (stap == JsonTokenizer::Stap::Einde)
                    return;
                break;
            }
            tokenGezien = true;
            const qint64 offset = m_basis + (token.ruw.data() - m_buffer.get());
            if (!terugroep(std::as_const(token), offset)) {
                m_positie = positie;
                return;
            }
        }
        // The tokenizer wants more; at the end of the input it never does.
        if (!tokenGezien && Onverbruikt() >= HalveBuffer())
            Groei();
        Lees();
    }
}

template <class F>
void JsonStroomLezer::ElementenVanArray(F&& terugroep)
{
    ElementenVanArray(std::forward<F>(terugroep), [](const JsonToken&, const char*) {});
}

template <class F, class T>
void JsonStroomLezer::ElementenVanArray(F&& terugroep, T&& perToken)
{
    Begin();
    JsonToken token;
    bool inArray = false;
    while (true) {
        if (!m_einde && Onverbruikt() < HalveBuffer())
            Lees();
        const qsizetype cyclusBegin = m_positie;
        qsizetype positie = m_positie;
        // Incomplete input is never the last block here: whatever ends early is
        // the array's missing end.
        while (true) {
            const JsonTokenizer bewaard = m_tokenizer;
            const qsizetype bewaardePositie = positie;
            if (m_tokenizer.Volgende(m_buffer.get(), m_gevuld, positie, false, m_basis, token)
                != JsonTokenizer::Stap::Token)
                break;
            if (!inArray) {
                if (token.soort != JsonTokenSoort::BeginLijst)
                    GeenArray();
                inArray = true;
                continue;
            }
            if (token.soort == JsonTokenSoort::EindLijst && token.diepte == 0) {
                m_positie = positie;
                return;
            }
            const char* elementBegin = token.ruw.data();
            perToken(std::as_const(token), elementBegin);
            if (token.soort == JsonTokenSoort::BeginObject || token.soort == JsonTokenSoort::BeginLijst) {
                // Take the element only when it is whole in the bytes at hand;
                // otherwise go back to before it and read more.
                const int diepte = token.diepte;
                bool heel = false;
                while (m_tokenizer.Volgende(m_buffer.get(), m_gevuld, positie, false, m_basis, token)
                       == JsonTokenizer::Stap::Token) {
                    perToken(std::as_const(token), elementBegin);
                    if (token.diepte == diepte
                        && (token.soort == JsonTokenSoort::EindObject || token.soort == JsonTokenSoort::EindLijst)) {
                        heel = true;
                        break;
                    }
                }
                if (!heel) {
                    m_tokenizer = bewaard;
                    positie = bewaardePositie;
                    break;
                }
            }
            const char* elementEinde = token.ruw.data() + token.ruw.size();
            terugroep(QByteArrayView(elementBegin, elementEinde - elementBegin));
        }
        m_positie = positie;
        if (m_einde) {
            if (!inArray)
                GeenArray();
            ArrayNietAf();
        }
        if (m_positie == cyclusBegin && Onverbruikt() >= HalveBuffer())
            Groei();
        Lees();
    }
}

} // namespace Kern

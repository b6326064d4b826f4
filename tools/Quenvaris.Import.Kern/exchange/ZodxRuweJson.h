#pragma once

#include <QString>

namespace Kern {

// A JSON value kept exactly as it was read, to be written back unchanged. It can
// only be made from text that is valid JSON, so nothing but JSON ever reaches an
// export file through it.
class ZodxRuweJson {
public:
    // Fails with FormaatFout when the text is not exactly one JSON value (white
    // space around it allowed).
    static ZodxRuweJson Van(const QString& tekst);

    // The text as it was given.
    const QString& Tekst() const noexcept { return m_tekst; }

    // The same text, character for character.
    bool operator==(const ZodxRuweJson&) const = default;

private:
    explicit ZodxRuweJson(QString tekst) : m_tekst(std::move(tekst)) {}

    QString m_tekst;
};

} // namespace Kern

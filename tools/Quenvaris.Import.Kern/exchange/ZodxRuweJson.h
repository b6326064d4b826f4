#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Kern {

class JsonWaarde;

// A JSON value kept exactly as it was read (its UTF-8 bytes, white space and
// member order included), to be written back unchanged. It is only made from
// bytes the program's JSON grammar accepted, so nothing but JSON ever reaches an
// export file through it.
class ZodxRuweJson {
public:
    // Holds nothing: a value that was never read, which cannot be written.
    ZodxRuweJson() = default;

    // The bytes of exactly one JSON value (white space around it allowed).
    // Everything the grammar accepts is kept, numbers beyond a double and escapes
    // of lone surrogates included, up to its nesting limit of 64. Raises
    // FormaatFout (a JsonFout) for anything else.
    static ZodxRuweJson Van(QByteArrayView utf8);

    // The value's own bytes in `bron`, the text a successful read made it from.
    // A value that was made or changed since has no bytes there; its compact
    // JSON text is kept instead.
    static ZodxRuweJson UitBron(const JsonWaarde& waarde, QByteArrayView bron);

    bool IsLeeg() const noexcept { return m_utf8.isEmpty(); }
    // The bytes as they were read.
    const QByteArray& Utf8() const noexcept { return m_utf8; }
    // The same as text, for diagnostics.
    QString Tekst() const { return QString::fromUtf8(m_utf8); }

    // The same bytes, byte for byte.
    bool operator==(const ZodxRuweJson&) const = default;

private:
    explicit ZodxRuweJson(QByteArray utf8) : m_utf8(std::move(utf8)) {}

    QByteArray m_utf8;
};

} // namespace Kern

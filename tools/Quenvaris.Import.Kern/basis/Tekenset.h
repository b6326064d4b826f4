#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace Kern {

// The character sets the text formats read and write.
enum class Tekenset : qint32 {
    // Malformed input decodes to U+FFFD; a byte-order mark is never written.
    Utf8 = 0,
    // Code page 1252 by our own table (Windows1252).
    Windows1252 = 1,
    // ISO 8859-1; characters outside it are written as "?".
    Latijn1 = 2,
};

// The name for traces and test output.
QString TekensetNaam(Tekenset tekenset);

// Decodes a stream block by block: a character split over two blocks comes out
// whole. Malformed UTF-8 becomes U+FFFD and is remembered; an initial U+FEFF is
// passed on as a character, so the caller decides what a byte-order mark means.
class TekensetDecoder {
public:
    explicit TekensetDecoder(Tekenset tekenset);

    QString Decodeer(QByteArrayView blok);
    // The end of the input: an incomplete sequence still held becomes U+FFFD.
    QString Sluit();

    // Some input so far was not well-formed UTF-8 (never for the one-byte sets).
    bool HadFout() const noexcept { return m_fout; }

private:
    Tekenset m_tekenset;
    // The start of a multi-byte sequence at the end of the last block, held back
    // until the next block shows how it goes on.
    QByteArray m_rest;
    bool m_fout = false;
};

// Byte-order marks.
class Bom {
public:
    // EF BB BF.
    static QByteArrayView Utf8() noexcept { return QByteArrayView("\xEF\xBB\xBF", 3); }
    static bool BegintMetUtf8(QByteArrayView bytes) noexcept { return bytes.startsWith(Utf8()); }
};

} // namespace Kern

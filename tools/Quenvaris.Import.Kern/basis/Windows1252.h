#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace Kern {

// Code page 1252 from a table of our own, so that what it cannot write is known:
// general converters map every one of the 256 bytes and every character somewhere.
// The five bytes the code page leaves unassigned (81, 8D, 8F, 90, 9D) decode to the
// control characters of the same number and encode back to those bytes, so that a
// file read and written again keeps them.
class Windows1252 {
public:
    static QChar DecodeerByte(uchar byte) noexcept;
    // Every byte gives one character; decoding never fails.
    static QString Decodeer(QByteArrayView bytes);

    // The byte of a character, absent when the code page lacks it.
    static std::optional<char> ProbeerCodeerTeken(char32_t teken) noexcept;
    // Encodes the whole text, or gives the position (in UTF-16 units) of the first
    // character the code page lacks; a surrogate pair counts as one character.
    static bool ProbeerCodeer(QStringView tekst, QByteArray& uitvoer, qsizetype* foutPlek = nullptr);
};

} // namespace Kern

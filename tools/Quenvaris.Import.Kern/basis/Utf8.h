#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Kern::Utf8 {

// What one UTF-8 sequence at the start of some bytes turned out to be.
struct Sequentie {
    // Bytes the sequence takes (1 to 4); 0 when it is invalid, -1 when the bytes
    // end inside a sequence that is sound so far.
    int lengte;
    // The code point, when the sequence is whole and valid.
    char32_t punt;
};

// Reads one sequence strictly by the Unicode standard: no overlong forms, no
// encoded surrogates, nothing above U+10FFFF, no stray continuation bytes.
// `begin` must lie before `einde`.
Sequentie LeesSequentie(const unsigned char* begin, const unsigned char* einde) noexcept;

// Whether the bytes are well-formed UTF-8 from start to end.
bool IsGeldig(QByteArrayView bytes) noexcept;

// The end of `bytes` pulled back to the start of a sequence that would run past
// it, looking back over at most three continuation bytes: the part that a reader
// can check now, while the rest of the sequence has not arrived yet.
qsizetype ZonderOnvolledigeStaart(QByteArrayView bytes) noexcept;

// The text of well-formed UTF-8; none for anything else.
std::optional<QString> DecodeerStrikt(QByteArrayView bytes);

// The text with every invalid sequence replaced by U+FFFD.
QString DecodeerVervangend(QByteArrayView bytes);

// Appends a code point as UTF-16.
inline void VoegToe(QString& tekst, char32_t punt)
{
    if (punt >= 0x10000) {
        tekst += QChar(QChar::highSurrogate(punt));
        tekst += QChar(QChar::lowSurrogate(punt));
    } else {
        tekst += QChar(static_cast<char16_t>(punt));
    }
}

} // namespace Kern::Utf8

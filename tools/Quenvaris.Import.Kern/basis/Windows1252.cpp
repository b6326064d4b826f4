#include "basis/Windows1252.h"

#include <array>

namespace Kern {

namespace {

// 80 to 9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> Tabel80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar Windows1252::DecodeerByte(uchar byte) noexcept
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(Tabel80[byte - 0x80]);
    return QChar(byte);
}

QString Windows1252::Decodeer(QByteArrayView bytes)
{
    QString tekst(bytes.size(), Qt::Uninitialized);
    QChar* doel = tekst.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        doel[i] = DecodeerByte(static_cast<uchar>(bytes[i]));
    return tekst;
}

std::optional<char> Windows1252::ProbeerCodeerTeken(char32_t teken) noexcept
{
    if (teken < 0x80 || (teken >= 0xA0 && teken <= 0xFF))
        return static_cast<char>(teken);
    for (std::size_t i = 0; i < Tabel80.size(); ++i) {
        if (Tabel80[i] == teken)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

bool Windows1252::ProbeerCodeer(QStringView tekst, QByteArray& uitvoer, qsizetype* foutPlek)
{
    // One byte per character: sized once, so that a buffer reused from call to
    // call keeps its memory.
    uitvoer.resize(tekst.size());
    char* doel = uitvoer.data();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // Surrogates, paired or not, stand for characters outside the code page.
        const std::optional<char> byte = ProbeerCodeerTeken(tekst[i].unicode());
        if (!byte || tekst[i].isSurrogate()) {
            if (foutPlek)
                *foutPlek = i;
            uitvoer.clear();
            return false;
        }
        doel[i] = *byte;
    }
    return true;
}

} // namespace Kern

#include "basis/Tekenset.h"

#include "basis/Latijn1.h"
#include "basis/Windows1252.h"

#include <utility>

namespace Kern {

namespace {

// Where the bytes end in the start of a multi-byte sequence that the next block
// could still complete, the position of its lead byte; else the size.
qsizetype BeginVanOnvolledigeReeks(QByteArrayView bytes) noexcept
{
    const qsizetype n = bytes.size();
    for (qsizetype i = n - 1; i >= 0 && i >= n - 3; --i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0) == 0x80)
            continue;
        const qsizetype lengte = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return byte < 0xF8 && n - i < lengte ? i : n;
    }
    return n;
}

} // namespace

QString TekensetNaam(Tekenset tekenset)
{
    switch (tekenset) {
    case Tekenset::Utf8:
        return QStringLiteral("UTF-8");
    case Tekenset::Windows1252:
        return QStringLiteral("Windows-1252");
    case Tekenset::Latijn1:
        return QStringLiteral("ISO-8859-1");
    }
    return QStringLiteral("Tekenset ") + QString::number(static_cast<qint32>(tekenset));
}

TekensetDecoder::TekensetDecoder(Tekenset tekenset)
    : m_tekenset(tekenset)
{
    if (tekenset == Tekenset::Utf8)
        m_utf8.emplace(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
}

QString TekensetDecoder::Decodeer(QByteArrayView blok)
{
    switch (m_tekenset) {
    case Tekenset::Utf8: {
        // Qt's decoder would keep an incomplete sequence at the end of a block
        // itself, but when the next block does not go on with it, the byte that
        // follows is lost as well, even a line end. So it is only ever given
        // whole sequences, and the start of one waits here for the next block.
        if (!m_rest.isEmpty()) {
            m_rest.append(blok.data(), blok.size());
            const QByteArray alles = std::exchange(m_rest, QByteArray());
            return Decodeer(alles);
        }
        const qsizetype heel = BeginVanOnvolledigeReeks(blok);
        m_rest = blok.sliced(heel).toByteArray();
        return heel > 0 ? m_utf8->decode(blok.first(heel)) : QString();
    }
    case Tekenset::Windows1252:
        return Windows1252::Decodeer(blok);
    case Tekenset::Latijn1:
        return Latijn1::Decodeer(blok);
    }
    return {};
}

QString TekensetDecoder::Sluit()
{
    if (!m_utf8 || m_rest.isEmpty())
        return {};
    // A sequence cut off by the end of the input is malformed.
    m_afgebrokenEinde = true;
    return QString::fromUtf8(std::exchange(m_rest, QByteArray()));
}

} // namespace Kern

#include "basis/Tekenset.h"

#include "basis/Latijn1.h"
#include "basis/Windows1252.h"

namespace Kern {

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
    case Tekenset::Utf8:
        return m_utf8->decode(blok);
    case Tekenset::Windows1252:
        return Windows1252::Decodeer(blok);
    case Tekenset::Latijn1:
        return Latijn1::Decodeer(blok);
    }
    return {};
}

QString TekensetDecoder::Sluit()
{
    if (!m_utf8)
        return {};
    // Qt keeps an incomplete sequence for the next block and has no flush of its
    // own: a line feed after it ends the sequence, which then decodes as malformed.
    // Whether the line feed itself comes out differs, so it is dropped when it does.
    QString rest = m_utf8->decode(QByteArrayView("\n", 1));
    if (rest.endsWith(u'\n'))
        rest.chop(1);
    return rest;
}

} // namespace Kern

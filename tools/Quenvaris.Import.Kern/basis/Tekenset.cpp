#include "basis/Tekenset.h"

#include "basis/Latijn1.h"
#include "basis/Utf8.h"
#include "basis/Windows1252.h"

#include <utility>

namespace Kern {

namespace {

// Decodes the bytes up to a sequence cut off by their end, which is left in
// `rest`; every byte that starts no valid sequence becomes one U+FFFD. Each
// decision looks only at the sequence at hand, so blocks of any size give the
// same text as the whole input.
QString DecodeerTotStaart(QByteArrayView bytes, QByteArray& rest, bool& fout)
{
    QString tekst(bytes.size(), Qt::Uninitialized);
    QChar* uit = tekst.data();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* einde = p + bytes.size();
    while (p != einde) {
        if (*p < 0x80) {
            *uit++ = QChar(*p++);
            continue;
        }
        const Utf8::Sequentie s = Utf8::LeesSequentie(p, einde);
        if (s.lengte < 0)
            break;
        if (s.lengte == 0) {
            *uit++ = QChar(QChar::ReplacementCharacter);
            fout = true;
            ++p;
        } else if (s.punt > 0xFFFF) {
            *uit++ = QChar(QChar::highSurrogate(s.punt));
            *uit++ = QChar(QChar::lowSurrogate(s.punt));
            p += s.lengte;
        } else {
            *uit++ = QChar(static_cast<char16_t>(s.punt));
            p += s.lengte;
        }
    }
    rest = QByteArray(reinterpret_cast<const char*>(p), einde - p);
    tekst.truncate(uit - tekst.constData());
    return tekst;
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
}

QString TekensetDecoder::Decodeer(QByteArrayView blok)
{
    switch (m_tekenset) {
    case Tekenset::Utf8: {
        // Our own decoding: Qt's keeps an incomplete sequence at the end of a
        // block, but when the next block does not go on with it, the byte that
        // follows is lost as well, even a line end.
        if (m_rest.isEmpty())
            return DecodeerTotStaart(blok, m_rest, m_fout);
        QByteArray samen = std::exchange(m_rest, QByteArray());
        samen.append(blok.data(), blok.size());
        return DecodeerTotStaart(samen, m_rest, m_fout);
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
    if (m_rest.isEmpty())
        return {};
    // A sequence cut off by the end of the input is one malformed sequence.
    m_fout = true;
    m_rest.clear();
    return QString(QChar::ReplacementCharacter);
}

} // namespace Kern

/*
 * Converts between bytes and characters by number alone, replacing what does not fit in a byte.
 */
#include "basis/Latijn1.h"


namespace Kern {

QString Latijn1::Decodeer(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray Latijn1::Codeer(QStringView tekst)
{
    QByteArray uitvoer;
    uitvoer.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t teken = tekst[i].unicode();
        if (teken <= 0xFF) {
            uitvoer.append(static_cast<char>(teken));
            continue;
        }
        uitvoer.append('?');
        // Skips the low half, so a pair gives one "?"; a lone half gives its own.
        if (QChar::isHighSurrogate(teken) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate())
            ++i;
    }
    return uitvoer;
}

} // namespace Kern

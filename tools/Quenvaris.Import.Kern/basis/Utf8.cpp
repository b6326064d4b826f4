#include "basis/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Kern::Utf8 {

Sequentie LeesSequentie(const unsigned char* begin, const unsigned char* einde) noexcept
{
    const unsigned char eerste = *begin;
    if (eerste < 0x80)
        return {1, eerste};

    int volgbytes;
    char32_t punt;
    // The bounds of the second byte exclude overlong forms, surrogates and
    // values above U+10FFFF before the rest arrives, so a short sequence at the
    // end of a buffer is "need more" only while it can still become valid.
    unsigned char laag = 0x80;
    unsigned char hoog = 0xBF;
    if (eerste >= 0xC2 && eerste <= 0xDF) {
        volgbytes = 1;
        punt = eerste & 0x1F;
    } else if (eerste >= 0xE0 && eerste <= 0xEF) {
        volgbytes = 2;
        punt = eerste & 0x0F;
        if (eerste == 0xE0)
            laag = 0xA0;
        else if (eerste == 0xED)
            hoog = 0x9F;
    } else if (eerste >= 0xF0 && eerste <= 0xF4) {
        volgbytes = 3;
        punt = eerste & 0x07;
        if (eerste == 0xF0)
            laag = 0x90;
        else if (eerste == 0xF4)
            hoog = 0x8F;
    } else {
        return {0, 0};
    }

    const unsigned char* p = begin + 1;
    for (int i = 0; i < volgbytes; ++i, ++p) {
        if (p == einde)
            return {-1, 0};
        const unsigned char c = *p;
        if (i == 0 ? (c < laag || c > hoog) : (c & 0xC0) != 0x80)
            return {0, 0};
        punt = (punt << 6) | (c & 0x3F);
    }
    return {volgbytes + 1, punt};
}

bool IsGeldig(QByteArrayView bytes) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* einde = p + bytes.size();
    while (p != einde) {
        // Eight ASCII bytes at a time: most of a JSON text is ASCII.
        while (einde - p >= 8) {
            std::uint64_t acht;
            std::memcpy(&acht, p, 8);
            if (acht & 0x8080808080808080ull)
                break;
            p += 8;
        }
        if (p == einde)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const Sequentie s = LeesSequentie(p, einde);
        if (s.lengte <= 0)
            return false;
        p += s.lengte;
    }
    return true;
}

qsizetype ZonderOnvolledigeStaart(QByteArrayView bytes) noexcept
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype einde = bytes.size();
    qsizetype i = einde;
    int volg = 0;
    while (i > 0 && volg < 3 && (data[i - 1] & 0xC0) == 0x80) {
        --i;
        ++volg;
    }
    if (i == 0)
        return einde;
    const unsigned char leider = data[i - 1];
    int nodig;
    if (leider >= 0xF0)
        nodig = 4;
    else if (leider >= 0xE0)
        nodig = 3;
    else if (leider >= 0xC0)
        nodig = 2;
    else
        return einde;
    return (einde - (i - 1) < nodig) ? i - 1 : einde;
}

std::optional<QString> DecodeerStrikt(QByteArrayView bytes)
{
    if (!IsGeldig(bytes))
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

QString DecodeerVervangend(QByteArrayView bytes)
{
    QString tekst;
    tekst.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* einde = p + bytes.size();
    while (p != einde) {
        const Sequentie s = LeesSequentie(p, einde);
        if (s.lengte > 0) {
            VoegToe(tekst, s.punt);
            p += s.lengte;
        } else {
            // A bad byte becomes one replacement; a sequence cut off by the end
            // becomes one as a whole.
            tekst += QChar(0xFFFD);
            p = s.lengte < 0 ? einde : p + 1;
        }
    }
    return tekst;
}

} // namespace Kern::Utf8

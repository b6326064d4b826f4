/*
 * Loads a map of time zones from bytes and finds the zone for a coordinate. UitGzip inflates and
 * passes the result to UitBytes, which checks the header, every cell and the names before it
 * builds a map. ZoekZoneId leans on those checks: it follows cells from the grid into ever smaller
 * quarters without testing an index.
 */
#include "model/ZoneKaart.h"

#include "basis/Fouten.h"

#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

#include <cmath>
#include <utility>

namespace Kern {

namespace {

constexpr int kolommen = 48;
constexpr int rijen = 24;
constexpr qsizetype roosterCellen = kolommen * rijen;
// Tells a leaf from an offset; the low 15 bits carry the value in either case.
constexpr quint16 bladBit = 0x8000;
constexpr qsizetype kopGrootte = 10;

FormaatFout OngeldigeKaart(const QString& reden)
{
    return FormaatFout(QStringLiteral("De zonekaart is ongeldig: ") + reden);
}

// The unpacked size is not known beforehand, so the output grows by 64 KiB a round until zlib
// reports the end of the stream.
QByteArray Ontpak(QByteArrayView gzip)
{
    z_stream stroom{};
    // 16 + MAX_WBITS: a gzip header and trailer around the deflate data.
    if (inflateInit2(&stroom, 16 + MAX_WBITS) != Z_OK)
        throw OngeldigeKaart(QStringLiteral("zlib kon niet starten."));
    stroom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stroom.avail_in = static_cast<uInt>(gzip.size());

    QByteArray uit;
    int resultaat = Z_OK;
    while (resultaat == Z_OK) {
        const qsizetype al = uit.size();
        uit.resize(al + 64 * 1024);
        stroom.next_out = reinterpret_cast<Bytef*>(uit.data() + al);
        stroom.avail_out = 64 * 1024;
        resultaat = inflate(&stroom, Z_NO_FLUSH);
        // Drops the part of the block that zlib left unused, so the next round continues right
        // after the last byte written.
        uit.resize(uit.size() - stroom.avail_out);
        // With room to write, no progress means the input ran out before the end.
        if (resultaat == Z_BUF_ERROR)
            break;
    }
    inflateEnd(&stroom);
    if (resultaat != Z_STREAM_END)
        throw OngeldigeKaart(QStringLiteral("de gzip-stroom is onleesbaar of afgebroken."));
    return uit;
}

} // namespace

ZoneKaart::ZoneKaart(std::vector<quint16> cellen, QStringList namen)
    : m_cellen(std::move(cellen))
    , m_namen(std::move(namen))
{
}

ZoneKaart ZoneKaart::UitBytes(QByteArrayView bytes)
{
    if (bytes.size() < kopGrootte || bytes.first(4) != QByteArrayView("QVZK"))
        throw OngeldigeKaart(QStringLiteral("de kop ontbreekt."));
    const qsizetype aantalNamen = qFromLittleEndian<quint16>(bytes.data() + 4);
    const qsizetype aantalCellen = qFromLittleEndian<quint32>(bytes.data() + 6);
    // Beyond the 1152 grid cells they come in fours: 1156 is a grid with one node, 1155 is
    // refused.
    if (aantalCellen < roosterCellen || (aantalCellen - roosterCellen) % 4 != 0)
        throw OngeldigeKaart(QStringLiteral("het aantal cellen past niet bij rooster en knopen."));
    if (bytes.size() - kopGrootte < 2 * aantalCellen)
        throw OngeldigeKaart(QStringLiteral("de cellen zijn afgebroken."));

    const qsizetype aantalKnopen = (aantalCellen - roosterCellen) / 4;
    std::vector<quint16> cellen(static_cast<std::size_t>(aantalCellen));
    for (qsizetype i = 0; i < aantalCellen; ++i) {
        const quint16 cel = qFromLittleEndian<quint16>(bytes.data() + kopGrootte + 2 * i);
        // Cells 0 to 1151 belong to the grid, node -1; cells 1152 to 1155 form node 0, the next
        // four node 1.
        const qsizetype knoop = i < roosterCellen ? -1 : (i - roosterCellen) / 4;
        // The target is at least one past the cell's own node. Offsets therefore only lead
        // forward, and a lookup cannot go round in circles.
        const bool geldig = (cel & bladBit) ? (cel & ~bladBit) < aantalNamen : knoop + cel + 1 < aantalKnopen;
        if (!geldig)
            throw OngeldigeKaart(QStringLiteral("cel %1 wijst buiten de kaart.").arg(i));
        cellen[static_cast<std::size_t>(i)] = cel;
    }

    QByteArrayView rest = bytes.sliced(kopGrootte + 2 * aantalCellen);
    QStringList namen;
    namen.reserve(aantalNamen);
    // Reads on until the bytes are used up, so anything left after the last name is taken for a
    // name and refused here or by the count below.
    while (!rest.isEmpty()) {
        const qsizetype einde = rest.indexOf('\n');
        // Zero is an empty name; -1 means that the last name has no line end.
        if (einde <= 0)
            throw OngeldigeKaart(QStringLiteral("een zonenaam is leeg of afgebroken."));
        namen.append(QString::fromLatin1(rest.first(einde)));
        rest = rest.sliced(einde + 1);
    }
    if (namen.size() != aantalNamen)
        throw OngeldigeKaart(QStringLiteral("%1 zonenamen in plaats van %2.").arg(namen.size()).arg(aantalNamen));
    return ZoneKaart(std::move(cellen), std::move(namen));
}

ZoneKaart ZoneKaart::UitGzip(QByteArrayView gzip)
{
    return UitBytes(Ontpak(gzip));
}

const QString& ZoneKaart::ZoekZoneId(double breedte, double lengte) const
{
    // Written as "not inside" so that NaN is refused too.
    if (!(breedte >= -90.0 && breedte <= 90.0))
        throw ArgumentBuitenBereikFout(QStringLiteral("breedte"),
                                       QStringLiteral("De breedtegraad moet tussen -90 en 90 liggen."));
    if (!(lengte >= -180.0 && lengte <= 180.0))
        throw ArgumentBuitenBereikFout(QStringLiteral("lengte"),
                                       QStringLiteral("De lengtegraad moet tussen -180 en 180 liggen."));
    static const QString noordpool = QStringLiteral("Etc/GMT");
    if (breedte >= 90.0)
        return noordpool;

    // Dividing by the next double above 360 and 180 keeps longitude 180 and
    // latitude -90 inside the last column and row, as the map was drawn.
    static const double graden360 = std::nextafter(360.0, 400.0);
    static const double graden180 = std::nextafter(180.0, 200.0);
    // For 52 N, 5 E, x is 48 * 185 / 360 = 24.67 and y is 24 * 38 / 180 = 5.07: column 24, row 5,
    // cell 264. If that cell is split, the fractions .67 and .07 double to 1.33 and 0.13, which
    // picks column 1, row 0: the north-eastern quarter.
    double x = kolommen * (lengte + 180.0) / graden360;
    double y = rijen * (90.0 - breedte) / graden180;
    int kolom = static_cast<int>(x);
    int rij = static_cast<int>(y);
    qsizetype knoop = -1;
    quint16 cel = m_cellen[static_cast<std::size_t>(rij * kolommen + kolom)];
    // Ends at a leaf, because each offset leads to a later node and UitBytes has checked that it
    // exists.
    while (!(cel & bladBit)) {
        // Each step halves the cell: the fraction left, doubled, picks the quarter.
        knoop += cel + 1;
        x = 2.0 * (x - kolom);
        y = 2.0 * (y - rij);
        kolom = static_cast<int>(x);
        rij = static_cast<int>(y);
        cel = m_cellen[static_cast<std::size_t>(roosterCellen + 4 * knoop + 2 * rij + kolom)];
    }
    // A reference into this map's own names, so it is valid no longer than the map is.
    return m_namen[cel & ~bladBit];
}

} // namespace Kern

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace Kern {

// A map from coordinates to IANA zone ids: a grid of 48 x 24 cells of 7.5 degrees
// from the north-west, each cell a zone or a node of four quarter cells (north-west,
// north-east, south-west, south-east), down to the size the borders need.
//
// Uncompressed layout, little-endian:
//   "QVZK"             magic
//   u16                number of zone names N
//   u32                number of cells M: the 1152 grid cells row by row, then
//                      four per node
//   M x u16            cells: with the high bit set a leaf whose low 15 bits index
//                      the names; otherwise an offset v that leads from node k (the
//                      grid counts as k = -1) to node k + v + 1
//   N x (name "\n")    the zone names
class ZoneKaart {
public:
    // Reads the uncompressed layout. A map that is cut short, has bytes left over,
    // or has a cell that leads outside the map or its names is a FormaatFout, so a
    // lookup never has to check a step.
    static ZoneKaart UitBytes(QByteArrayView bytes);

    // The same from a gzip stream; a stream that does not inflate is a FormaatFout.
    static ZoneKaart UitGzip(QByteArrayView gzip);

    // The zone id at a latitude and longitude in degrees (north and east positive).
    // The north pole itself is "Etc/GMT". A coordinate that is not a number or lies
    // outside -90..90 or -180..180 is refused with an ArgumentBuitenBereikFout for
    // "breedte" or "lengte".
    const QString& ZoekZoneId(double breedte, double lengte) const;

private:
    ZoneKaart(std::vector<quint16> cellen, QStringList namen);

    std::vector<quint16> m_cellen;
    QStringList m_namen;
};

} // namespace Kern

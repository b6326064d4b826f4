/*
 * Checks the zone map's reader and lookup on a small map built in memory. KleineCellen gives the
 * cells, Kaart puts the header and names around them, and Gzip packs the result for the compressed
 * route. The malformed cases each start from such a map or an empty array and must end in a
 * FormaatFout.
 */
#include "model/ZoneKaart.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <vector>

using namespace Kern;

namespace {

constexpr quint16 blad = 0x8000;

// A small map: every grid cell is "Zone/A" except the north-western one, which is
// split once; of its quarters only the north-western is "Zone/B".
std::vector<quint16> KleineCellen()
{
    std::vector<quint16> cellen(1152, blad | 0);
    cellen[0] = 0; // to node -1 + 0 + 1 = 0
    cellen.insert(cellen.end(), {blad | 1, blad | 0, blad | 0, blad | 0});
    return cellen;
}

// The count in the header is a separate argument, so that a test can let it disagree with the
// names that follow.
QByteArray Kaart(const std::vector<quint16>& cellen, const QByteArray& namen = "Zone/A\nZone/B\n",
                 quint16 aantalNamen = 2)
{
    QByteArray bytes("QVZK");
    // Four bytes of magic, two for the number of names and four for the number of cells.
    bytes.resize(10);
    qToLittleEndian<quint16>(aantalNamen, bytes.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(cellen.size()), bytes.data() + 6);
    for (const quint16 cel : cellen) {
        char twee[2];
        qToLittleEndian<quint16>(cel, twee);
        bytes.append(twee, 2);
    }
    return bytes + namen;
}

QByteArray Gzip(const QByteArray& bytes)
{
    z_stream stroom{};
    deflateInit2(&stroom, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the output can take, so a single deflate with Z_FINISH
    // completes the stream.
    QByteArray uit(static_cast<qsizetype>(deflateBound(&stroom, static_cast<uLong>(bytes.size()))), '\0');
    stroom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stroom.avail_in = static_cast<uInt>(bytes.size());
    stroom.next_out = reinterpret_cast<Bytef*>(uit.data());
    stroom.avail_out = static_cast<uInt>(uit.size());
    deflate(&stroom, Z_FINISH);
    // Cuts the buffer back to the bytes that were really written.
    uit.resize(static_cast<qsizetype>(stroom.total_out));
    deflateEnd(&stroom);
    return uit;
}

} // namespace

TEST(ZoneKaart, DaaltAfInDeKwartenVanEenCel)
{
    const ZoneKaart kaart = ZoneKaart::UitBytes(Kaart(KleineCellen()));
    // The split cell spans 82.5..90 N and 180..172.5 W; its north-western quarter
    // ends at 86.25 N and 176.25 W.
    EXPECT_EQ(kaart.ZoekZoneId(89.0, -179.0), QString("Zone/B"));
    // Just inside the quarter: x is 48 * 3.74 / 360 = 0.499, which doubles to 0.997 and stays in
    // column 0. At 176.24 W, below, it doubles to 1.003 and falls in column 1.
    EXPECT_EQ(kaart.ZoekZoneId(86.26, -176.26), QString("Zone/B"));
    EXPECT_EQ(kaart.ZoekZoneId(86.24, -179.0), QString("Zone/A"));
    EXPECT_EQ(kaart.ZoekZoneId(89.0, -176.24), QString("Zone/A"));
    // One grid row further south, outside the split cell: y is 24 * 9 / 180 = 1.2.
    EXPECT_EQ(kaart.ZoekZoneId(81.0, -179.0), QString("Zone/A"));
    // The far corner, where x and y must stay just under 48 and 24 to remain in the last cell.
    EXPECT_EQ(kaart.ZoekZoneId(-90.0, 180.0), QString("Zone/A"));
    EXPECT_EQ(kaart.ZoekZoneId(90.0, -179.0), QString("Etc/GMT"));
}

TEST(ZoneKaart, LeestDezelfdeKaartUitGzip)
{
    const ZoneKaart kaart = ZoneKaart::UitGzip(Gzip(Kaart(KleineCellen())));
    EXPECT_EQ(kaart.ZoekZoneId(89.0, -179.0), QString("Zone/B"));
}

struct Misvorming {
    const char* naam;
    // A function, so the bytes are built when the test runs and not when the cases are registered.
    std::function<QByteArray()> bytes;
    bool gzip;
};

inline void PrintTo(const Misvorming& geval, std::ostream* os)
{
    *os << geval.naam;
}

class ZoneKaartWeigert : public ::testing::TestWithParam<Misvorming> {};

TEST_P(ZoneKaartWeigert, EenMisvormdeKaart)
{
    const Misvorming& geval = GetParam();
    const QByteArray bytes = geval.bytes();
    EXPECT_THROW(geval.gzip ? ZoneKaart::UitGzip(bytes) : ZoneKaart::UitBytes(bytes), FormaatFout);
}

// The small map with one cell replaced, which leaves the rest of the layout valid.
std::vector<quint16> Met(std::size_t index, quint16 waarde)
{
    std::vector<quint16> cellen = KleineCellen();
    cellen[index] = waarde;
    return cellen;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZoneKaartWeigert,
    ::testing::Values(
        Misvorming{"Leeg", [] { return QByteArray(); }, false},
        Misvorming{"AndereKop", [] { return Kaart(KleineCellen()).replace(0, 4, "QVZX"); }, false},
        Misvorming{"CellenAfgebroken", [] { return Kaart(KleineCellen()).first(10 + 2 * 1155); }, false},
        Misvorming{"GeenVolleKnoop",
                   [] {
                       std::vector<quint16> cellen = KleineCellen();
                       // With 1155 cells the last node has only three quarters.
                       cellen.pop_back();
                       return Kaart(cellen);
                   },
                   false},
        Misvorming{"RoosterTeKlein", [] { return Kaart(std::vector<quint16>(1148, blad)); }, false},
        Misvorming{"BladBuitenDeNamen", [] { return Kaart(Met(5, blad | 2)); }, false},
        Misvorming{"RoosterWijstBuitenDeKnopen", [] { return Kaart(Met(7, 1)); }, false},
        Misvorming{"KnoopWijstBuitenDeKnopen", [] { return Kaart(Met(1152, 0)); }, false},
        Misvorming{"NaamZonderRegeleinde", [] { return Kaart(KleineCellen(), "Zone/A\nZone/B"); }, false},
        Misvorming{"LegeNaam", [] { return Kaart(KleineCellen(), "Zone/A\n\n"); }, false},
        Misvorming{"EenNaamTeVeel", [] { return Kaart(KleineCellen(), "Zone/A\nZone/B\nZone/C\n"); }, false},
        Misvorming{"EenNaamTeWeinig", [] { return Kaart(Met(5, blad | 2), "Zone/A\nZone/B\n", 3); }, false},
        Misvorming{"GeenGzip", [] { return Kaart(KleineCellen()); }, true},
        Misvorming{"GzipAfgebroken", [] { return Gzip(Kaart(KleineCellen())).chopped(12); }, true}),
    [](const ::testing::TestParamInfo<Misvorming>& info) { return std::string(info.param.naam); });

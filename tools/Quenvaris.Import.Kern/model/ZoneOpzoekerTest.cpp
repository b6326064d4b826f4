/*
 * Compares the zone lookup with a recorded list of places and checks that coordinates off the
 * globe are refused under the right argument name. The recorded places are read from a text file
 * into a list, and one test walks that list and counts the differences. The refusals form a
 * parameterized suite in which each case carries its own test name, coordinates and expected
 * argument.
 */
#include "model/ZoneOpzoeker.h"

#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

struct Punt {
    double breedte;
    double lengte;
    QString zoneId;
};

// The package's own answers at poles, the antimeridian, grid and cell borders
// (and the doubles just beside them), one place in every zone, open sea and dense
// areas; written by scripts/make-zone-lookup-data.
QList<Punt> LeesPunten()
{
    // __FILE__ is relative when a compiler cache rewrites the paths; ctest runs
    // the tests in this folder, so the working folder is tried as well.
    const QString naam = QStringLiteral("testdata/zone-ids-per-punt.txt");
    QFile bestand(QDir(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath()).filePath(naam));
    if (!bestand.exists())
        bestand.setFileName(naam);
    // A file that cannot be opened gives an empty list, which the size check in the test turns
    // into a failure instead of a loop over nothing.
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    QList<Punt> punten;
    while (!bestand.atEnd()) {
        const QByteArray regel = bestand.readLine().trimmed();
        if (regel.isEmpty() || regel.startsWith('#'))
            continue;
        const QList<QByteArray> delen = regel.split(' ');
        bool breedteGoed = false;
        bool lengteGoed = false;
        const double breedte = delen.value(0).toDouble(&breedteGoed);
        const double lengte = delen.value(1).toDouble(&lengteGoed);
        // One malformed line discards the whole list, so a damaged file cannot pass as a shorter
        // one. A double space also counts as malformed, because split keeps the empty part and
        // gives four fields.
        if (delen.size() != 3 || !breedteGoed || !lengteGoed)
            return {};
        punten.append({breedte, lengte, QString::fromLatin1(delen[2])});
    }
    return punten;
}

} // namespace

TEST(ZoneOpzoeker, GeeftOpElkVastgelegdPuntDeZoneVanDeBron)
{
    const QList<Punt> punten = LeesPunten();
    ASSERT_GT(punten.size(), 5000) << "testdata/zone-ids-per-punt.txt is missing or unreadable";

    int verschillen = 0;
    for (const Punt& punt : punten) {
        const std::optional<QString> gevonden = ZoneOpzoeker::ZoekZoneId(punt.breedte, punt.lengte);
        // An absent id differs from every recorded id, so it counts as well. The counter rises on
        // each mismatch, but only the first 20 are printed; with 25 mismatches the final check
        // reports 25.
        if (gevonden != punt.zoneId && ++verschillen <= 20) {
            ADD_FAILURE() << "at " << punt.breedte << ' ' << punt.lengte << " expected "
                          << punt.zoneId.toStdString() << ", got " << gevonden.value_or("(none)").toStdString();
        }
    }
    EXPECT_EQ(verschillen, 0);
}

struct Weigering {
    const char* naam;
    double breedte;
    double lengte;
    const char* param;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Weigering.
inline void PrintTo(const Weigering& geval, std::ostream* os)
{
    *os << geval.naam;
}

class ZoneOpzoekerWeigert : public ::testing::TestWithParam<Weigering> {};

TEST_P(ZoneOpzoekerWeigert, CoordinatenBuitenDeWereld)
{
    const Weigering& geval = GetParam();
    EXPECT_THAT([&] { ZoneOpzoeker::ZoekZoneId(geval.breedte, geval.lengte); },
                FaaltOpArgument<ArgumentBuitenBereikFout>(QString::fromLatin1(geval.param)));
}

constexpr double geenGetal = std::numeric_limits<double>::quiet_NaN();
constexpr double oneindig = std::numeric_limits<double>::infinity();

// nextafter gives the closest double past a limit, so a check that is even slightly too wide fails
// here. With both values NaN the latitude must be the one named, which fixes the order of the
// checks. The names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ZoneOpzoekerWeigert,
    ::testing::Values(Weigering{"BreedteNaN", geenGetal, 0.0, "breedte"},
                      Weigering{"LengteNaN", 0.0, geenGetal, "lengte"},
                      Weigering{"BeideNaN", geenGetal, geenGetal, "breedte"},
                      Weigering{"BreedtePlusOneindig", oneindig, 0.0, "breedte"},
                      Weigering{"BreedteMinOneindig", -oneindig, 0.0, "breedte"},
                      Weigering{"LengtePlusOneindig", 0.0, oneindig, "lengte"},
                      Weigering{"LengteMinOneindig", 0.0, -oneindig, "lengte"},
                      Weigering{"NetBovenNoordpool", std::nextafter(90.0, 100.0), 0.0, "breedte"},
                      Weigering{"NetOnderZuidpool", std::nextafter(-90.0, -100.0), 0.0, "breedte"},
                      Weigering{"NetOostVanDatumgrens", 0.0, std::nextafter(180.0, 200.0), "lengte"},
                      Weigering{"NetWestVanDatumgrens", 0.0, std::nextafter(-180.0, -200.0), "lengte"},
                      Weigering{"LengteAlsBreedte", 120.0, 5.0, "breedte"},
                      Weigering{"RondGeteldeLengte", 52.0, 365.0, "lengte"}),
    [](const ::testing::TestParamInfo<Weigering>& info) { return std::string(info.param.naam); });

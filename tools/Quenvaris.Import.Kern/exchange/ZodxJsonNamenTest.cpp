/*
 * Pins the JSON member names of the zodx records to literal lists. Each case pairs the Alle array
 * of one record type, turned into a QStringList by Namen, with the names written out by hand, and
 * a single parameterized test compares the two. Order counts as much as spelling. A last test
 * looks up a few name constants directly.
 */
#include "exchange/ZodxDocument.h"
#include "exchange/ZodxQuenvarisRulerOverridesWaarde.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Both lists are filled when the cases are created, so the test body only has to compare them.
struct NamenGeval {
    const char* naam;
    QStringList namen;
    QStringList verwacht;
};

// Makes GoogleTest show the case by its name instead of its raw contents.
inline void PrintTo(const NamenGeval& g, std::ostream* os) { *os << g.naam; }

template <std::size_t N>
QStringList Namen(const std::array<std::string_view, N>& alle)
{
    QStringList namen;
    for (const auto naam : alle)
        namen.append(QString::fromLatin1(naam.data(), static_cast<qsizetype>(naam.size())));
    return namen;
}

class ZodxJsonNamen : public ::testing::TestWithParam<NamenGeval> {};

// The names as the format defines them, in the order the writer emits them.
TEST_P(ZodxJsonNamen, ZijnDeNamenVanHetFormaatInSchrijfvolgorde)
{
    EXPECT_EQ(GetParam().namen, GetParam().verwacht);
}

// The expected names are literals and not constants from the headers, otherwise a mistyped
// constant would be compared with itself. Reader-only members such as OnbekendeLeden are absent
// from these lists, so adding one to Alle makes a case fail.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxJsonNamen,
    ::testing::Values(
        NamenGeval{"Document", Namen(ZodxDocument::Json::Alle),
                   {"format", "version", "generatedAt", "generator", "folders", "subjects"}},
        NamenGeval{"Folder", Namen(ZodxFolder::Json::Alle), {"id", "name", "parentId", "protected"}},
        NamenGeval{"Subject", Namen(ZodxSubject::Json::Alle),
                   {"id", "displayName", "charts", "kind", "givenName", "namePrefix", "familyName", "folderId",
                    "notes", "sex", "extensions"}},
        NamenGeval{"Chart", Namen(ZodxChart::Json::Alle),
                   {"sequence", "time", "location", "type", "label", "parameters", "notes", "parents", "extensions",
                    "modifierExtensions", "zodiacSystem", "ayanamsa", "houseSystem", "source", "frame",
                    "customAyanamsa", "lunarNode", "blackMoon"}},
        NamenGeval{"Time", Namen(ZodxTime::Json::Alle),
                   {"utc", "timeZone", "localTime", "utcOffset", "unknown", "standard", "sourceCalendar",
                    "dstOffset"}},
        NamenGeval{"Location", Namen(ZodxLocation::Json::Alle),
                   {"latitude", "longitude", "altitude", "placeName", "country", "countryCode", "region"}},
        NamenGeval{"Note", Namen(ZodxNote::Json::Alle), {"title", "text", "createdAt", "updatedAt", "format"}},
        NamenGeval{"ChartReference", Namen(ZodxChartReference::Json::Alle), {"subject", "sequence", "role"}},
        NamenGeval{"Source", Namen(ZodxSource::Json::Alle), {"rating", "text", "kind"}},
        NamenGeval{"CustomAyanamsa", Namen(ZodxCustomAyanamsa::Json::Alle),
                   {"model", "epochJdTt", "valueDeg", "rateArcsecPerYear"}},
        NamenGeval{"RulerOverrides", Namen(ZodxQuenvarisRulerOverridesWaarde::Json::Alle),
                   {"schemaVersion", "data"}}),
    [](const auto& info) { return std::string(info.param.naam); });

// The lists above do not show which constant carries which name; this test checks that for a
// sample.
TEST(ZodxJsonNamen, EenNaamPerLid)
{
    EXPECT_EQ(ZodxChart::Json::Type, "type");
    EXPECT_EQ(ZodxChart::Json::ModifierExtensions, "modifierExtensions");
    EXPECT_EQ(ZodxSubject::Json::Notes, "notes");
    EXPECT_EQ(ZodxTime::Json::Utc, "utc");
}

} // namespace

/*
 * Checks the repair of parent links over whole folder lists and the preparation of single folder
 * records. Both have a table of cases that runs through one parameterised test, and separate tests
 * cover a long cycle, substituted ids and the choice of the folder that breaks a cycle. The record
 * test follows the full path of a record: sanitise, write and parse again if that changed it,
 * prepare, and read into a folder.
 */
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxInformatieveLeden.h"
#include "exchange/ZodxMapVoorbewerking.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// The name follows from the id, so Map(2, 1) is folder "m2" under folder 1.
BronMap Map(qint32 id, std::optional<qint32> ouder)
{
    return BronMap{id, QStringLiteral("m%1").arg(id), ouder, false};
}

// Builds the name in the same way as `Map`, so that an expected notice can be compared as a whole.
Melding Hersteld(qint32 id, const QString& ouder)
{
    return Melding{MeldingSoort::ZodxMapOuderHersteld, QStringLiteral("m%1").arg(id), ouder, {}, {}};
}

// The parent of each folder, in file order.
std::vector<std::optional<qint32>> Ouders(const std::vector<BronMap>& mappen)
{
    std::vector<std::optional<qint32>> ouders;
    for (const BronMap& map : mappen)
        ouders.push_back(map.OuderId);
    return ouders;
}

// One list of folders with the parents and the notices expected after the repair, both in file
// order.
struct HerstelGeval {
    const char* naam;
    std::vector<BronMap> mappen;
    // An empty value stands for a top-level folder.
    std::vector<std::optional<qint32>> ouders;
    std::vector<Melding> meldingen;
};

// GoogleTest finds this overload through the argument's namespace and shows the name of the case
// instead of its raw bytes.
inline void PrintTo(const HerstelGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxHerstelMapOuders : public ::testing::TestWithParam<HerstelGeval> {};

// The instantiation adds the prefix "Alle/", so the plain tests further down that use the same
// suite name form a suite of their own.
TEST_P(ZodxHerstelMapOuders, MaaktElkeWeesEnElkeCyclusEenWortelMap)
{
    const auto& g = GetParam();
    std::vector<Melding> meldingen;
    const std::vector<BronMap> hersteld = ZodxMapVoorbewerking::HerstelMapOuders(g.mappen, meldingen);
    // Must stop the test on a difference, because the loop indexes both lists with one counter.
    ASSERT_EQ(hersteld.size(), g.mappen.size());
    for (size_t i = 0; i < hersteld.size(); ++i) {
        EXPECT_EQ(hersteld[i].Id, g.mappen[i].Id) << "the file order stays";
        EXPECT_EQ(hersteld[i].Naam, g.mappen[i].Naam);
    }
    EXPECT_EQ(Ouders(hersteld), g.ouders);
    EXPECT_EQ(meldingen, g.meldingen);
}

// A generic lambda, since both tables use it with different case types. GoogleTest requires the
// names to be unique within a table and to consist of letters, digits and underscores.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// In the case of three, the walk from 9 runs 9, 2, 1, 3 and comes back to 2. The cycle is 2, 1, 3,
// of which folder 1 stands first in the file, so its link to 3 is cut and 9 keeps its parent 2.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxHerstelMapOuders,
    ::testing::Values(
        HerstelGeval{"Boom", {Map(1, {}), Map(2, 1), Map(3, 2), Map(4, 1)}, {{}, 1, 2, 1}, {}},
        // Children may come before their parents.
        HerstelGeval{"KindVoorOuder", {Map(3, 2), Map(2, 1), Map(1, {})}, {2, 1, {}}, {}},
        HerstelGeval{"EigenOuder", {Map(5, 5), Map(6, 5)}, {{}, 5}, {Hersteld(5, "5")}},
        HerstelGeval{"CyclusVanTwee", {Map(1, 2), Map(2, 1)}, {{}, 1}, {Hersteld(1, "2")}},
        // The first folder of the cycle in file order breaks it, wherever the walk began.
        HerstelGeval{"CyclusVanDrieLaterBegonnen", {Map(9, 2), Map(1, 3), Map(2, 1), Map(3, 2)},
                     {2, {}, 1, 2},
                     {Hersteld(1, "3")}},
        HerstelGeval{"OnbekendeOuder", {Map(1, 77), Map(2, 1)}, {{}, 1}, {Hersteld(1, "77")}},
        // Folders that lead into a cycle keep their parents.
        HerstelGeval{"KetenNaarCyclus", {Map(10, 11), Map(11, 12), Map(12, 13), Map(13, 12)},
                     {11, 12, {}, 12},
                     {Hersteld(12, "13")}},
        HerstelGeval{"TweeCycli", {Map(1, 2), Map(2, 1), Map(3, 4), Map(4, 3), Map(5, 5)},
                     {{}, 1, {}, 3, {}},
                     {Hersteld(1, "2"), Hersteld(3, "4"), Hersteld(5, "5")}},
        HerstelGeval{"Leeg", {}, {}, {}}),
    naamVan);

// The walk runs from 1000 to 1, 2 and on to 999, whose parent is 1000 again. It must cut one link,
// not one for each folder.
TEST(ZodxHerstelMapOuders, CyclusVanDuizendVerliestEenSchakel)
{
    // 1000 folders, each the child of the next and the last of the first; the
    // file lists them from id 1000 down, so the cycle's first folder in file
    // order is the one with id 1000.
    std::vector<BronMap> mappen;
    for (qint32 id = 1000; id >= 1; --id)
        mappen.push_back(Map(id, id == 1000 ? 1 : id + 1));
    std::vector<Melding> meldingen;
    const std::vector<BronMap> hersteld = ZodxMapVoorbewerking::HerstelMapOuders(mappen, meldingen);
    EXPECT_EQ(meldingen, std::vector<Melding>{Hersteld(1000, "1")});
    EXPECT_EQ(hersteld.front().OuderId, std::nullopt);
    // Starts at 1, as the folder at index 0 is the breaker and has no parent left.
    for (size_t i = 1; i < hersteld.size(); ++i)
        ASSERT_EQ(hersteld[i].OuderId, hersteld[i].Id + 1) << "the rest stays a chain under the breaker";
}

// Folder 1 names the parent -3, which no folder in the list has, so the link is cut. The notice
// gives the original 9007199254740000 from the id map and not the substitute.
TEST(ZodxHerstelMapOuders, ToontDeOuderZoalsHetBestandHemSchreef)
{
    const ZodxGroteIds ids{ZodxGedeeld(ZodxGroteIds::IdMap{}),
                           ZodxGedeeld(ZodxGroteIds::IdMap{{-3, 9007199254740000LL}}), nullptr, nullptr};
    std::vector<Melding> meldingen;
    ZodxMapVoorbewerking::HerstelMapOuders({Map(1, -3)}, meldingen, &ids);
    EXPECT_EQ(meldingen, std::vector<Melding>{Hersteld(1, "9007199254740000")});
}

// Folder 7 hangs below the cycle of 4, 5 and 6 without being part of it, so 4 remains the sole
// breakpoint.
TEST(ZodxEersteMapPerCyclus, EenBreekpuntPerCyclus)
{
    const std::vector<BronMap> mappen{Map(4, 5), Map(5, 6), Map(6, 4), Map(7, 4)};
    QHash<qint32, std::optional<qint32>> ouders;
    for (const BronMap& map : mappen)
        ouders.insert(map.Id, map.OuderId);
    EXPECT_EQ(ZodxMapVoorbewerking::EersteMapPerCyclus(mappen, ouders), QSet<qint32>{4});
}

// ---- one folder record ----

struct RecordGeval {
    const char* naam;
    const char* invoer;
    // Goes to `VoorbewerkMap` as `verzamelOnbekend`; without it an unknown member passes
    // unreported.
    bool verzamel;
    // What is read; the compact JSON when the record had to change.
    const char* document;
    // Its lists of names are not compared; those expected stand in the two fields below.
    ZodxFolder verwacht;
    QStringList onbekend;
    QStringList genegeerd;
};

inline void PrintTo(const RecordGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxVoorbewerkMap : public ::testing::TestWithParam<RecordGeval> {};

TEST_P(ZodxVoorbewerkMap, LeestDeMapMetWatDeLezerErvanWeet)
{
    const auto& g = GetParam();
    QByteArray bron(g.invoer);
    JsonWaarde map = JsonWaarde::Lees(bron);
    const ZodxSanering sanering = ZodxInformatieveLeden::SaneerMap(map);
    // A changed tree no longer knows where its containers stood in the text. Writing and parsing
    // it again makes `map` and `bron` agree before both go to `Lees`.
    if (sanering.Gewijzigd) {
        JsonSchrijver schrijver;
        schrijver.Waarde(map);
        bron = schrijver.Uitvoer();
        map = JsonWaarde::Lees(bron);
    }
    const auto resultaat = ZodxMapVoorbewerking::VoorbewerkMap(map, g.verzamel, sanering);
    // Concerns changes by the preparation alone: the case "Genegeerd" is rewritten by the
    // sanitising and still expects no document here.
    EXPECT_EQ(resultaat.Document, g.document ? std::optional<QByteArray>(g.document) : std::nullopt);
    const std::optional<ZodxFolder> folder = resultaat.Lees(map, bron);
    // The lines below dereference the folder, so the test must end here when none was read.
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->Id, g.verwacht.Id);
    EXPECT_EQ(folder->Name, g.verwacht.Name);
    EXPECT_EQ(folder->ParentId, g.verwacht.ParentId);
    EXPECT_EQ(folder->Protected, g.verwacht.Protected);
    EXPECT_EQ(folder->OnbekendeLeden ? *folder->OnbekendeLeden : QStringList(), g.onbekend);
    EXPECT_EQ(folder->OnbekendeLeden != nullptr, !g.onbekend.isEmpty()) << "an empty list is none";
    EXPECT_EQ(folder->GenegeerdeLeden ? *folder->GenegeerdeLeden : QStringList(), g.genegeerd);
    EXPECT_EQ(folder->GenegeerdeLeden != nullptr, !g.genegeerd.isEmpty());
}

// Member names are case-sensitive, so "Id" is reported as unknown beside "id". In the last case
// the blank name is read as "?" and the text "yes" for "protected" is dropped; both names come
// back as ignored.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxVoorbewerkMap,
    ::testing::Values(
        RecordGeval{"Schoon", R"({"id":1,"name":"a","parentId":2})", true, nullptr, ZodxFolder{1, "a", 2}, {}, {}},
        RecordGeval{"IdsMetFractieNul", R"({"id":1.0,"name":"a","parentId":2e0})", true,
                    R"({"id":1,"name":"a","parentId":2})", ZodxFolder{1, "a", 2}, {}, {}},
        RecordGeval{"OnbekendInVersie1", R"({"id":1,"name":"a","colour":"red","Id":3})", true, nullptr,
                    ZodxFolder{1, "a"}, {"colour", "Id"}, {}},
        RecordGeval{"OnbekendInNieuwereVersie", R"({"id":1,"name":"a","colour":"red"})", false, nullptr,
                    ZodxFolder{1, "a"}, {}, {}},
        RecordGeval{"Genegeerd", R"({"id":1,"name":" ","protected":"yes"})", true, nullptr,
                    ZodxFolder{1, "?"}, {}, {"name", "protected"}}),
    naamVan);

} // namespace

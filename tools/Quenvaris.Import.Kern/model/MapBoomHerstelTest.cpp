/*
 * Checks which parent links are dropped from a folder list so that what remains is a set of trees.
 * A table of small lists runs through one parameterized test, which compares the number of breaks
 * and then each break field by field, in folder order. A separate test feeds in one very long
 * cycle, on which a search that recursed per folder could exhaust the stack.
 */
#include "model/MapBoomHerstel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kern;

namespace {

using Map = MapBoomHerstel::Map;
using Breuk = MapBoomHerstel::Breuk;

Map M(qint32 id, std::optional<qint32> ouder, bool beveiligd = false)
{
    return Map{id, ouder, beveiligd};
}

struct Geval {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters and digits.
    std::string naam;
    std::vector<Map> mappen;
    std::vector<Breuk> breuken;
};

void PrintTo(const Geval& geval, std::ostream* uit)
{
    *uit << geval.naam;
}

class MapBoomHerstelGevallen : public ::testing::TestWithParam<Geval> {};

TEST_P(MapBoomHerstelGevallen, BreektWaarDeBoomGeenBoomIs)
{
    const auto breuken = MapBoomHerstel::Breuken(GetParam().mappen);
    // Stops the test on a difference in size, since the loop indexes both lists with the same i.
    ASSERT_EQ(breuken.size(), GetParam().breuken.size());
    for (std::size_t i = 0; i < breuken.size(); ++i) {
        EXPECT_EQ(breuken[i].Plaats, GetParam().breuken[i].Plaats) << i;
        EXPECT_EQ(breuken[i].OuderId, GetParam().breuken[i].OuderId) << i;
        EXPECT_EQ(breuken[i].Kring, GetParam().breuken[i].Kring) << i;
    }
}

// In KringBreektBijZijnBeveiligdeMap the links run 5 to 7 to 6 to 5. Folder 6 is protected, so its
// link to 5 goes, at index 1, although 5 is the lower id.
INSTANTIATE_TEST_SUITE_P(
    Tabel, MapBoomHerstelGevallen,
    ::testing::Values(
        Geval{"GeenMappen", {}, {}},
        Geval{"EenBoomBlijftHeel", {M(3, 2), M(2, 1), M(1, {}), M(4, 1)}, {}},
        Geval{"OuderBestaatNiet", {M(1, {}), M(2, 42), M(3, 2)}, {Breuk{1, 42, false}}},
        Geval{"TweeMappenElkaarsOuderBrekenBijDeLaagste", {M(11, 10), M(10, 11), M(12, 11)}, {Breuk{1, 11, true}}},
        Geval{"KringBreektBijZijnBeveiligdeMap", {M(5, 7), M(6, 5, true), M(7, 6)}, {Breuk{1, 5, true}}},
        Geval{"VanTweeBeveiligdeDeLaagste", {M(8, 6, true), M(6, 9), M(9, 8, true)}, {Breuk{0, 6, true}}},
        Geval{"EigenOuder", {M(4, 4)}, {Breuk{0, 4, true}}},
        // A chain that runs into a cycle from outside is not part of it.
        Geval{"StaartNaarEenKring", {M(1, 2), M(2, 3), M(3, 4), M(4, 3)}, {Breuk{2, 4, true}}},
        Geval{"TweeKringen", {M(1, 2), M(2, 1), M(3, 4), M(4, 3)}, {Breuk{0, 2, true}, Breuk{2, 4, true}}},
        // Of two rows with one id the first is the one found; the second keeps its link.
        Geval{"DubbelIdDeEersteTelt", {M(1, {}), M(2, 1), M(1, 2)}, {}}),
    [](const auto& info) { return info.param.naam; });

TEST(MapBoomHerstel, ZeerLangeKringPastOpDeStapel)
{
    constexpr qint32 lengte = 300'000;
    std::vector<Map> mappen;
    // Each folder has the next id as its parent and the last points back to 1. None is protected,
    // so folder 1, at index 0, loses its link to 2.
    for (qint32 id = 1; id <= lengte; ++id)
        mappen.push_back(M(id, id == lengte ? 1 : id + 1));
    const auto breuken = MapBoomHerstel::Breuken(mappen);
    ASSERT_EQ(breuken.size(), 1u);
    EXPECT_EQ(breuken[0].Plaats, 0u);
    EXPECT_EQ(breuken[0].OuderId, 2);
}

} // namespace

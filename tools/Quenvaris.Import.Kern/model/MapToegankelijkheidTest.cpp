#include "model/MapToegankelijkheid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Kern;

namespace {

BeveiligingsMapRij Rij(qint32 id, std::optional<qint32> ouder, std::optional<QString> pin = std::nullopt)
{
    BeveiligingsMapRij rij;
    rij.Id = id;
    rij.Naam = QStringLiteral("Map %1").arg(id);
    rij.ParentMapId = ouder;
    rij.PincodeHash = std::move(pin);
    return rij;
}

const QString Pin = QStringLiteral("hash");

// A folder whose stored lock-out time could not be read.
BeveiligingsMapRij Onleesbaar(qint32 id, std::optional<qint32> ouder)
{
    BeveiligingsMapRij rij = Rij(id, ouder);
    rij.VergrendelingOnleesbaar = true;
    return rij;
}

struct Geval {
    std::string naam;
    std::vector<BeveiligingsMapRij> rijen;
    QSet<qint32> ontgrendeld;
    std::vector<qint32> verwacht;
};

inline void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

class MapToegankelijkheidGevallen : public testing::TestWithParam<Geval> {};

TEST_P(MapToegankelijkheidGevallen, GeeftDeOntoegankelijkeMappen)
{
    const Geval& g = GetParam();
    const MapToegankelijkheid toegang(g.rijen, g.ontgrendeld);
    std::vector<qint32> gekregen(toegang.OntoegankelijkeMapIds().cbegin(), toegang.OntoegankelijkeMapIds().cend());
    std::sort(gekregen.begin(), gekregen.end());
    EXPECT_EQ(gekregen, g.verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, MapToegankelijkheidGevallen,
    testing::Values(
        Geval{"GeenRijen", {}, {7}, {}},
        Geval{"ZonderPincodeNietsGeblokkeerd", {Rij(1, {}), Rij(2, 1), Rij(3, 2)}, {2}, {}},
        Geval{"LegeHashIsOnbeveiligd", {Rij(1, {}, QString()), Rij(2, 1)}, {}, {}},
        // 1 locked; 2 is unlocked itself but lies below 1; 4 is a separate tree.
        Geval{"VergrendeldeTopBlokkeertOntgrendeldeSubmap",
              {Rij(1, {}, Pin), Rij(2, 1, Pin), Rij(3, 2), Rij(4, {})},
              {2},
              {1, 2, 3}},
        // Unlocking 1 opens 3 and 5, but 2 has a PIN of its own.
        Geval{"OntgrendelenOpentAlleenOnbeveiligdeSubmappen",
              {Rij(1, {}, Pin), Rij(2, 1, Pin), Rij(3, 1), Rij(4, 2), Rij(5, 3)},
              {1},
              {2, 4}},
        Geval{"OnbekendOntgrendeldIdVerandertNiets", {Rij(1, {}, Pin), Rij(2, 1)}, {99}, {1, 2}},
        Geval{"OuderBestaatNiet", {Rij(1, {}), Rij(2, 42), Rij(3, 2)}, {}, {2, 3}},
        // A cycle of parents is broken at its protected member with the lowest id,
        // else at its lowest id, and read as the tree that leaves: without a PIN
        // in it nothing shuts it off; with one, all of it lies below that one.
        Geval{"TweeMappenElkaarsOuderZonderPincode", {Rij(1, {}), Rij(2, 3), Rij(3, 2), Rij(4, 3)}, {}, {}},
        Geval{"LangereKringZonderPincode", {Rij(5, 7), Rij(6, 5), Rij(7, 6), Rij(8, {})}, {}, {}},
        Geval{"KringMetPincodeSluitDeHeleKring", {Rij(5, 7), Rij(6, 5, Pin), Rij(7, 6), Rij(8, {})}, {}, {5, 6, 7}},
        Geval{"OntgrendeldeKringGaatOpen", {Rij(5, 7), Rij(6, 5, Pin), Rij(7, 6), Rij(9, 7)}, {6}, {}},
        Geval{"KringMetTweePincodesBreektBijDeLaagste",
              {Rij(5, 7, Pin), Rij(6, 5, Pin), Rij(7, 6), Rij(9, 7)},
              {5},
              {6, 7, 9}},
        Geval{"EigenOuderMetPincode", {Rij(3, 3, Pin), Rij(4, 3)}, {}, {3, 4}},
        // Two rows with id 2: the first one reached (below the locked 1) decides.
        Geval{"DubbelIdEersteBereikteBeslist", {Rij(1, {}, Pin), Rij(2, 1), Rij(2, {})}, {}, {1, 2}},
        Geval{"DubbelIdOnbeveiligdeEersteBeslist", {Rij(2, {}), Rij(1, {}, Pin), Rij(2, 1)}, {}, {1}},
        // Without a PIN, an unreadable lock-out time still locks that folder and
        // what lies below it, and nothing else.
        Geval{"OnleesbareVergrendelingSluitAlleenDieTak",
              {Rij(1, {}), Onleesbaar(2, 1), Rij(3, 2), Rij(4, 1), Rij(5, {})},
              {},
              {2, 3}},
        Geval{"OnleesbareVergrendelingWijktVoorOntgrendelen", {Onleesbaar(1, {}), Rij(2, 1)}, {1}, {}}),
    [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

// Closed off, as the import reads the folders it may reuse, a cycle stays
// out of reach whole, with what lies below it.
TEST(MapToegankelijkheid, DichteKringenBlijvenOntoegankelijk)
{
    const MapToegankelijkheid toegang({Rij(1, {}), Rij(2, 3), Rij(3, 2), Rij(4, 3)}, {},
                                      MapToegankelijkheid::Kringen::Dicht);
    std::vector<qint32> gekregen(toegang.OntoegankelijkeMapIds().cbegin(), toegang.OntoegankelijkeMapIds().cend());
    std::sort(gekregen.begin(), gekregen.end());
    EXPECT_EQ(gekregen, (std::vector<qint32>{2, 3, 4}));
}

TEST(MapToegankelijkheid, ZeerDiepeKetenPastOpDeStapel)
{
    constexpr qint32 diepte = 300'000;
    std::vector<BeveiligingsMapRij> rijen;
    rijen.reserve(diepte);
    rijen.push_back(Rij(1, {}));
    for (qint32 id = 2; id <= diepte; ++id)
        rijen.push_back(Rij(id, id - 1, id == 1000 ? std::optional<QString>(Pin) : std::nullopt));

    const MapToegankelijkheid toegang(rijen, {});
    EXPECT_EQ(toegang.OntoegankelijkeMapIds().size(), diepte - 999);
    EXPECT_TRUE(toegang.IsToegankelijk(999));
    EXPECT_FALSE(toegang.IsToegankelijk(1000));
    EXPECT_FALSE(toegang.IsToegankelijk(diepte));
}

TEST(MapToegankelijkheid, DiepeKetenZonderTopIsGeheelGeblokkeerd)
{
    constexpr qint32 diepte = 300'000;
    std::vector<BeveiligingsMapRij> rijen;
    // Listed from the bottom up and hanging below a folder that does not exist.
    for (qint32 id = diepte; id >= 1; --id)
        rijen.push_back(Rij(id, id == 1 ? std::optional<qint32>(0) : std::optional<qint32>(id - 1)));

    const MapToegankelijkheid toegang(rijen, {});
    EXPECT_EQ(toegang.OntoegankelijkeMapIds().size(), diepte);
}

} // namespace

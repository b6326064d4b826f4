/*
 * Checks that blocked folders lead to one notice per sub-tree, and that the notices themselves are
 * filled as expected. Onderwerpen reduces a list of notices to their subjects, so a test can
 * compare names and order in one step.
 */
#include "model/ExportToegangsFilter.h"
#include "model/ToegangsMelding.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using Kern::Test::Map;

namespace {

// Checks the kind of each notice on the way; an absent subject shows up as a marker text instead
// of being dropped.
std::vector<QString> Onderwerpen(const std::vector<Melding>& meldingen)
{
    std::vector<QString> uit;
    for (const Melding& m : meldingen) {
        EXPECT_EQ(m.Soort, MeldingSoort::MapNietOntgrendeldOvergeslagen);
        uit.push_back(m.Onderwerp.value_or(QStringLiteral("<afwezig>")));
    }
    return uit;
}

TEST(ExportToegangsFilter, EenMeldingPerTopVanEenVerwijderdeDeelboom)
{
    // 1 with three blocked sub-folders; 5 blocked below the accessible 4; 8 blocked
    // while its parent 7 is not in the list at all.
    const std::vector<BronMap> mappen = {Map(2, 1), Map(1, {}), Map(3, 1), Map(6, 3), Map(4, {}),
                                         Map(5, 4), Map(8, 7)};
    // The notice already present must survive in front, since the filter appends.
    std::vector<Melding> meldingen{ToegangsMelding::MapNietOntgrendeld(QStringLiteral("al aanwezig"))};

    // Folder 2 stands before its parent 1 and still stays silent, because the parent is looked up
    // in the set and not among folders already visited. The notices follow the order of the list.
    ExportToegangsFilter::MeldRootsVanVerwijderdeDeelbomen(mappen, {1, 2, 3, 6, 5, 8}, meldingen);

    EXPECT_EQ(Onderwerpen(meldingen),
              (std::vector<QString>{"al aanwezig", "Map 1", "Map 5", "Map 8"}));
}

TEST(ExportToegangsFilter, ZonderOntoegankelijkeMappenGeenMelding)
{
    std::vector<Melding> meldingen;
    ExportToegangsFilter::MeldRootsVanVerwijderdeDeelbomen({Map(1, {}), Map(2, 1)}, {}, meldingen);
    EXPECT_TRUE(meldingen.empty());
}

TEST(ToegangsMelding, VultAlleenOnderwerpEnPersoon)
{
    const Melding map = ToegangsMelding::MapNietOntgrendeld(QStringLiteral("Familie"));
    EXPECT_EQ(map, (Melding{MeldingSoort::MapNietOntgrendeldOvergeslagen, QStringLiteral("Familie"), {}, {}, {}}));
    // Pins the numeric value too, so inserting an enum value ahead of it fails here.
    EXPECT_EQ(static_cast<int>(map.Soort), 59);

    const Melding ouder = ToegangsMelding::OuderInOntoegankelijkeMap(QStringLiteral("Ann Smit #3"), 12);
    const Melding verwacht{
        MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen, QStringLiteral("Ann Smit #3"), {}, 12, {}};
    EXPECT_EQ(ouder, verwacht);
    EXPECT_EQ(static_cast<int>(ouder.Soort), 60);
}

} // namespace

/*
 * Checks how the folder tree of the selection step turns its view-model rows into visible,
 * clickable items. The fixture loads the view, goes to that step and chooses a selection by
 * clicking, so the tests start with the tree in use. Rij finds a folder's item by the id of the
 * row bound to it, and Deel then finds a named part inside that item. The tests click those parts
 * and compare what is shown with the state of hoofd, on which they also unlock the protected
 * folder directly.
 */
#include "Views/testhulp/HoofdWeergaveVoorTests.h"

#include <QQuickItem>

#include <functional>

#include <gtest/gtest.h>

namespace Quenvaris::Exchange {
namespace {

using Test::HoofdWeergaveTest;
using Test::Map;

// The folder tree of the selection step, with a selection wanted.
class MapSjablonen : public HoofdWeergaveTest {
protected:
    // A person right in the protected folder, which also has a subfolder.
    void VulAan() override
    {
        Bea = bouwer.VoegPersoonMetRadixToe(QStringLiteral("Bea"), QStringLiteral("Beveiligd"), v.Beveiligd);
    }

    void SetUp() override
    {
        HoofdWeergaveTest::SetUp();
        // A fatal failure here or below keeps googletest from running the test body, so the tests
        // can rely on a loaded view at the selection step.
        ASSERT_NE(Laad(), nullptr);
        NaarExportStap(HoofdViewModel::ExportStap::Selectie);
        Klik(Zoek("SelectieKeuze"));
        ASSERT_TRUE(hoofd->eenSelectieGekozen());
    }

    // The shown row of the folder, top-level or subfolder.
    QQuickItem* Rij(qint32 mapId, const char* soort = "MapRij") const
    {
        // Items are matched by the id of their bound row, not by position. A `rij` property that
        // holds no SelectieMapRij reads as null and is skipped, and a folder without an item gives
        // nullptr.
        for (auto* rij : ZoekAlle(soort))
            if (auto* map = rij->property("rij").value<SelectieMapRij*>(); map && map->Id() == mapId)
                return rij;
        return nullptr;
    }

    // The named part of that row itself, not of a subfolder row below it.
    static QQuickItem* Deel(QQuickItem* rij, const char* naam)
    {
        // A std::function lets the lambda call itself. The search goes depth first and looks at
        // children only, never at `rij` itself, so it can also start from a SubmapRij. `rij` must
        // not be null, as its children are read at once.
        std::function<QQuickItem*(QQuickItem*)> zoek = [&](QQuickItem* item) -> QQuickItem* {
            for (auto* kind : item->childItems()) {
                if (kind->objectName() == QLatin1String(naam))
                    return kind;
                // Without this skip, asking for MapVink could return the tick box of a nested
                // subfolder when the folder's own part is absent or comes later.
                if (kind->objectName() == QLatin1String("SubmapRij"))
                    continue;
                if (auto* gevonden = zoek(kind))
                    return gevonden;
            }
            return nullptr;
        };
        return zoek(rij);
    }

    qint32 Bea = 0;
};

TEST_F(MapSjablonen, ALockedFolderShowsItsNameLabelAndUnlockButtonOnly)
{
    auto* rij = Rij(v.Beveiligd);
    ASSERT_NE(rij, nullptr);
    EXPECT_TRUE(Zichtbaar(Deel(rij, "VergrendeldeMap")));
    EXPECT_FALSE(Zichtbaar(Deel(rij, "OpenMap")));
    EXPECT_FALSE(Zichtbaar(Deel(rij, "MapVink")));
    EXPECT_FALSE(Zichtbaar(Deel(rij, "UitklapKnop")));

    // The button only asks: the request lands in venster.Gevraagd and the folder stays locked
    // until a PIN is tried on hoofd below.
    Klik(Deel(rij, "OntgrendelKnop"));
    ASSERT_EQ(venster.Gevraagd.size(), 1u);
    EXPECT_EQ(venster.Gevraagd.front(), Map(*hoofd, v.Beveiligd)) << "the window gets the folder's own row";

    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);
    Vernieuw();
    // The same item is read again after the unlock, so this also requires that the row changes in
    // place.
    EXPECT_FALSE(Zichtbaar(Deel(rij, "VergrendeldeMap")));
    EXPECT_TRUE(Zichtbaar(Deel(rij, "OpenMap")));
    EXPECT_TRUE(Zichtbaar(Deel(rij, "MapVink")));
    EXPECT_NE(Rij(v.OnderBeveiligd, "SubmapRij"), nullptr) << "its subfolders show once it is open";
}

TEST_F(MapSjablonen, ATopLevelFolderIsSemiBoldASubfolderIsNot)
{
    // The folder is unlocked first because the row of its subfolder is needed for the comparison.
    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);
    Vernieuw();
    auto* boven = Rij(v.Beveiligd);
    auto* onder = Rij(v.OnderBeveiligd, "SubmapRij");
    ASSERT_NE(boven, nullptr);
    ASSERT_NE(onder, nullptr);
    // Weight 600 is Qt's DemiBold, against 400 for Normal.
    EXPECT_EQ(Deel(boven, "MapVink")->property("font").value<QFont>().weight(), 600);
    EXPECT_EQ(Deel(onder, "MapVink")->property("font").value<QFont>().weight(), QFont::Normal);
}

TEST_F(MapSjablonen, APersonTickedThroughItsFolderCannotBeTickedOffAlone)
{
    auto* rij = Rij(v.Open);
    ASSERT_NE(rij, nullptr);
    // The persons are looked up after expanding, and are all free to be ticked while the folder
    // itself is not.
    Klik(Deel(rij, "UitklapKnop"));
    ASSERT_TRUE(Map(*hoofd, v.Open)->isUitgeklapt());
    const auto personen = ZoekAlle("PersoonRij", Deel(rij, "MapPersonen"));
    ASSERT_FALSE(personen.empty());
    for (auto* persoon : personen)
        EXPECT_TRUE(persoon->isEnabled());

    Klik(Deel(rij, "MapVink"));
    ASSERT_TRUE(Map(*hoofd, v.Open)->isGeselecteerd());
    // The rows are fetched again after the tick, so the check does not depend on items found
    // before it. Each must look ticked and be disabled, because its tick now follows from the
    // folder.
    for (auto* persoon : ZoekAlle("PersoonRij", Deel(rij, "MapPersonen"))) {
        EXPECT_FALSE(persoon->isEnabled());
        EXPECT_TRUE(persoon->property("checked").toBool());
    }
    for (auto* persoon : ZoekAlle("ZonderMapPersoonRij"))
        EXPECT_TRUE(persoon->isEnabled()) << "a person outside every folder is never locked";
}

TEST_F(MapSjablonen, CollapsingAFolderHidesItsPersonsButKeepsItsSubfolders)
{
    ASSERT_EQ(hoofd->ProbeerMapPincode(v.Beveiligd, QStringLiteral("1234")).Status,
              Kern::PincodeControleStatus::Juist);
    Vernieuw();
    auto* rij = Rij(v.Beveiligd);
    ASSERT_TRUE(Map(*hoofd, v.Beveiligd)->heeftPersonen());
    ASSERT_TRUE(Deel(rij, "UitklapKnop")->isEnabled());
    // The first click expands and the second collapses, so the hidden list at the end results from
    // the toggle and not from the starting state.
    Klik(Deel(rij, "UitklapKnop"));
    ASSERT_TRUE(Map(*hoofd, v.Beveiligd)->isUitgeklapt());
    EXPECT_TRUE(Zichtbaar(Deel(rij, "MapPersonen")));
    Klik(Deel(rij, "UitklapKnop"));
    EXPECT_FALSE(Map(*hoofd, v.Beveiligd)->isUitgeklapt());
    EXPECT_FALSE(Zichtbaar(Deel(rij, "MapPersonen")));
    // Persons and subfolders hide separately: only MapPersonen follows the toggle.
    EXPECT_TRUE(Zichtbaar(Rij(v.OnderBeveiligd, "SubmapRij")));
}

TEST_F(MapSjablonen, TheFolderlessPersonsOpenWithTheirToggle)
{
    ASSERT_TRUE(hoofd->heeftPersonenZonderMap());
    EXPECT_TRUE(Zichtbaar(Zoek("ZonderMapBlok")));
    // The block with its toggle shows from the start, while the list inside it waits for the
    // click.
    EXPECT_FALSE(Zichtbaar(Zoek("ZonderMapPersonen")));
    Klik(Zoek("ZonderMapUitklapKnop"));
    EXPECT_TRUE(hoofd->zonderMapUitgeklapt());
    EXPECT_TRUE(Zichtbaar(Zoek("ZonderMapPersonen")));
    const auto personen = ZoekAlle("ZonderMapPersoonRij");
    ASSERT_FALSE(personen.empty());
    Klik(personen.front());
    // The tick is read from the view-model row behind the item, which proves that the click got
    // through to the data.
    EXPECT_TRUE(personen.front()->property("rij").value<SelectiePersoonRij*>()->isGeselecteerd());
}

} // namespace
} // namespace Quenvaris::Exchange

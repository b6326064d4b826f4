/*
 * Checks the translation both ways against a table written out independently of the code's own
 * lists, so a key or name that slips to another position shows up. The table's size is tied to the
 * number of house systems. The other tests cover the edges: numbers outside the enum and texts
 * that resemble a name or number.
 */
#include "settings/QuenvarisHuisSysteemVertaling.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace Kern;

namespace {

// Every member with its own name and its exchange key.
const std::array<std::tuple<QuenvarisHuisSysteem, const char*, const char*>, AantalQuenvarisHuisSystemen> Leden{{
    {QuenvarisHuisSysteem::Placidus, "Placidus", "placidus"},
    {QuenvarisHuisSysteem::Koch, "Koch", "koch"},
    {QuenvarisHuisSysteem::WholeSign, "WholeSign", "whole-sign"},
    {QuenvarisHuisSysteem::Equal, "Equal", "equal"},
    {QuenvarisHuisSysteem::Campanus, "Campanus", "campanus"},
    {QuenvarisHuisSysteem::Regiomontanus, "Regiomontanus", "regiomontanus"},
    {QuenvarisHuisSysteem::Porphyry, "Porphyry", "porphyry"},
    {QuenvarisHuisSysteem::Alcabitius, "Alcabitius", "alcabitius"},
    {QuenvarisHuisSysteem::Morinus, "Morinus", "morinus"},
    {QuenvarisHuisSysteem::Meridian, "Meridian", "meridian"},
    {QuenvarisHuisSysteem::Azimuthal, "Azimuthal", "azimuthal"},
    {QuenvarisHuisSysteem::Polich_Page, "Polich_Page", "polich-page"},
    {QuenvarisHuisSysteem::Krusinski, "Krusinski", "krusinski"},
    {QuenvarisHuisSysteem::Pullen_SD, "Pullen_SD", "pullen-sd"},
    {QuenvarisHuisSysteem::Pullen_SR, "Pullen_SR", "pullen-sr"},
    {QuenvarisHuisSysteem::Sripati, "Sripati", "sripati"},
}};

} // namespace

TEST(QuenvarisHuisSysteemVertalingTest, ElkLidHeeftZijnSleutelEnWordtBijNaamEnNummerGelezen)
{
    for (const auto& [lid, naam, sleutel] : Leden) {
        SCOPED_TRACE(naam);
        EXPECT_EQ(QuenvarisHuisSysteemVertaling::SleutelVoor(lid), QString::fromUtf8(sleutel));
        EXPECT_EQ(QuenvarisHuisSysteemVertaling::Lees(QString::fromUtf8(naam)), lid);
        // Upper case, such as "WHOLESIGN", shows that letter case does not matter.
        EXPECT_EQ(QuenvarisHuisSysteemVertaling::Lees(QString::fromUtf8(naam).toUpper()), lid);
        EXPECT_EQ(QuenvarisHuisSysteemVertaling::Lees(QString::number(static_cast<int>(lid))), lid);
    }
}

TEST(QuenvarisHuisSysteemVertalingTest, EenWaardeBuitenDeLedenIsBuitenBereik)
{
    // The two numbers just outside the range: one below Placidus and one above Sripati, which is
    // 15.
    for (const int nummer : {-1, AantalQuenvarisHuisSystemen}) {
        try {
            QuenvarisHuisSysteemVertaling::SleutelVoor(static_cast<QuenvarisHuisSysteem>(nummer));
            // Reached only when nothing was thrown. An exception of another type passes the catch
            // below and fails the test too.
            ADD_FAILURE() << nummer;
        } catch (const ArgumentBuitenBereikFout& fout) {
            EXPECT_EQ(fout.ParamNaam(), QStringLiteral("systeem"));
        }
    }
}

TEST(QuenvarisHuisSysteemVertalingTest, LeestGeenSleutelsLegeTekstenOfOnbekendeNummers)
{
    // Near misses: keys with a hyphen where the name has none or an underscore, two names in one
    // text, the first number past the end, and numbers or names with something extra, such as
    // "Koch1".
    for (const char* tekst : {"", "  ", "whole-sign", "Polich-Page", "Koch,Equal", "16", "-1", "1.0", "0x1", "Koch1"}) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(QuenvarisHuisSysteemVertaling::Lees(QString::fromUtf8(tekst)), std::nullopt);
    }
    // Blanks are trimmed before the plus sign is looked at.
    EXPECT_EQ(QuenvarisHuisSysteemVertaling::Lees(u" +2 "), QuenvarisHuisSysteem::WholeSign);
}

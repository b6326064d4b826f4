/*
 * Checks the column readers of QuickchartWaarden one by one with literal cells, each expectation
 * pairing a cell with its value or with nullopt when the cell is refused. No state is shared
 * between the cases. The refused cells matter as much as the accepted ones, since a reader reports
 * an unreadable column by an empty result and not by an exception.
 */
#include "textformats/QuickchartWaarden.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(QuickchartWaarden, Maand)
{
    EXPECT_EQ(QuickchartWaarden::ProbeerMaand(u"MAR"), 3);
    EXPECT_EQ(QuickchartWaarden::ProbeerMaand(u"JANUARY"), 1);
    EXPECT_EQ(QuickchartWaarden::ProbeerMaand(u"dec"), 12);
    // The Dutch "Mei" is refused because only English names count, and "ja" below because it has
    // fewer than three characters.
    EXPECT_EQ(QuickchartWaarden::ProbeerMaand(u"Mei"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerMaand(u"ja"), std::nullopt);
}

TEST(QuickchartWaarden, Tijd)
{
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"02:30:00 PM"), Duur::VanMinuten(14 * 60 + 30));
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"2:30pm"), Duur::VanMinuten(14 * 60 + 30));
    // Twelve is the odd hour of the 12-hour clock: with AM it becomes 0, so 12:05:09 am is 309
    // seconds, while with PM it stays 12.
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"12:00 AM"), Duur());
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"12:00:00 PM"), Duur::VanUren(12));
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"12:05:09 am"), Duur::VanSeconden(5 * 60 + 9));
    // 24 is the highest hour accepted and gives a full day, not zero.
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"24"), Duur::VanUren(24));
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"25:00"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"12:60"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u"1:2:3:4"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerTijd(u""), std::nullopt);
}

TEST(QuickchartWaarden, Coordinaat)
{
    // 52 + 22/60 + 3/3600 = 52.3675; a leading zero in the degrees changes nothing.
    EXPECT_NEAR(*QuickchartWaarden::ProbeerCoordinaat(u"52N22'03", u'N', u'S', 90), 52.3675, 1e-9);
    EXPECT_NEAR(*QuickchartWaarden::ProbeerCoordinaat(u"052N22'03", u'N', u'S', 90), 52.3675, 1e-9);
    EXPECT_NEAR(*QuickchartWaarden::ProbeerCoordinaat(u"52n22", u'N', u'S', 90), 52 + 22 / 60.0, 1e-9);
    EXPECT_EQ(QuickchartWaarden::ProbeerCoordinaat(u"52N", u'N', u'S', 90), 52.0);
    // The negative letter turns the sign of the whole sum, minutes and seconds included.
    EXPECT_NEAR(*QuickchartWaarden::ProbeerCoordinaat(u"118W14'37", u'E', u'W', 180), -(118 + 14 / 60.0 + 37 / 3600.0),
                1e-9);
    EXPECT_NEAR(*QuickchartWaarden::ProbeerCoordinaat(u"33S55'29", u'N', u'S', 90), -(33 + 55 / 60.0 + 29 / 3600.0),
                1e-9);
    EXPECT_EQ(QuickchartWaarden::ProbeerCoordinaat(u"N52", u'N', u'S', 90), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerCoordinaat(u"91N", u'N', u'S', 90), std::nullopt);
    // Minutes stop at 59, so 60 is refused and not carried into the degrees.
    EXPECT_EQ(QuickchartWaarden::ProbeerCoordinaat(u"52N60", u'N', u'S', 90), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerCoordinaat(u"52", u'N', u'S', 90), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerCoordinaat(u"", u'N', u'S', 90), std::nullopt);
}

TEST(QuickchartWaarden, AfwijkingIsPositiefWest)
{
    // The sign flips: five hours west is written +05:00 and comes back as minus five hours.
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"+05:00"), -Duur::VanUren(5));
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"5"), -Duur::VanUren(5));
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"-01:00"), Duur::VanUren(1));
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"-05:30"), Duur::VanMinuten(330));
    // Fourteen hours is still accepted, fifteen is not.
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"+14:00"), -Duur::VanUren(14));
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"+15:00"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"+1:60"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u"--1"), std::nullopt);
    EXPECT_EQ(QuickchartWaarden::ProbeerAfwijking(u""), std::nullopt);
}

TEST(QuickchartWaarden, Zones)
{
    EXPECT_TRUE(QuickchartWaarden::IsGemiddeldePlaatselijkeTijd(u"lmt"));
    EXPECT_TRUE(QuickchartWaarden::IsGemiddeldePlaatselijkeTijd(u"LAT"));
    EXPECT_FALSE(QuickchartWaarden::IsGemiddeldePlaatselijkeTijd(u"EST"));
    EXPECT_TRUE(QuickchartWaarden::DuidtOpZomertijd(u"EDT"));
    EXPECT_TRUE(QuickchartWaarden::DuidtOpZomertijd(u"BWT"));
    // Unlike the LMT check, this one is case-sensitive: a small "d" does not mark summer time.
    EXPECT_FALSE(QuickchartWaarden::DuidtOpZomertijd(u"Edt"));
    EXPECT_FALSE(QuickchartWaarden::DuidtOpZomertijd(u"D"));
}

TEST(QuickchartWaarden, DatumJuliaansVoorDeHervorming)
{
    // 4 October 1582 is read as Julian, ten days behind, hence the Gregorian 14 October.
    EXPECT_EQ(QuickchartWaarden::ProbeerDatum(4, 10, 1582), DatumTijd(1582, 10, 14));
    EXPECT_EQ(QuickchartWaarden::ProbeerDatum(31, 2, 1990), std::nullopt);
}

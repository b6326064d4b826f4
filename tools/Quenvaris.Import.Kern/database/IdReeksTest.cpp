/*
 * Tests that ids count up from the start value and stop at the 32-bit limit.
 */
#include "database/IdReeks.h"

#include "basis/Fouten.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Kern;

namespace {

TEST(IdReeks, GeeftHetHuidigeIdEnTeltDoor)
{
    IdReeks reeks(151);
    EXPECT_EQ(reeks.Neem(), 151);
    EXPECT_EQ(reeks.Neem(), 152);
    EXPECT_EQ(reeks.Volgende(), 153);
}

TEST(IdReeks, WeigertEenIdBuitenHetBereikVanDeDatabase)
{
    IdReeks laatste(std::numeric_limits<qint32>::max());
    // The largest id, 2,147,483,647, is still given out; the counter then holds 2,147,483,648,
    // which the next call refuses.
    EXPECT_EQ(laatste.Neem(), std::numeric_limits<qint32>::max());
    EXPECT_THROW(laatste.Neem(), OverloopFout);
    // The failure does not move the sequence on.
    EXPECT_EQ(laatste.Volgende(), qint64(std::numeric_limits<qint32>::max()) + 1);

    IdReeks grootste(std::numeric_limits<qint64>::max());
    EXPECT_THROW(grootste.Neem(), OverloopFout);
}

} // namespace

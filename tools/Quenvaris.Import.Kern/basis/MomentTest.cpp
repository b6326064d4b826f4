/*
 * Checks that moments compare by instant, which offsets and instants are refused, and that the
 * kind of the clock reading has no influence. Readings are worked out by hand against UTC.
 */
#include "basis/Fouten.h"
#include "basis/Moment.h"
#include "testsupport/ArgumentFouten.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

TEST(Moment, GelijkOpHetOgenblikOngeachtDeAfwijking)
{
    // Both this and the next moment are 08:00 UTC; the third shows the same clock reading but is
    // 09:00 UTC, hence one hour later.
    const Moment amsterdam(DatumTijd(2024, 6, 1, 10, 0), Duur::VanUren(2));
    const Moment utc = Moment::VanUtc(DatumTijd(2024, 6, 1, 8, 0));
    const Moment later(DatumTijd(2024, 6, 1, 10, 0), Duur::VanUren(1));

    EXPECT_EQ(amsterdam, utc);
    EXPECT_EQ(qHash(amsterdam), qHash(utc));
    // Equal moments must hash alike, or the set would keep both.
    EXPECT_EQ(QSet<Moment>({amsterdam, utc}).size(), 1);
    EXPECT_FALSE(amsterdam.IsExactGelijk(utc));
    EXPECT_LT(amsterdam, later);
    EXPECT_EQ(later - amsterdam, Duur::VanUren(1));

    EXPECT_EQ(amsterdam.UtcTijd(), DatumTijd(2024, 6, 1, 8, 0));
    EXPECT_EQ(amsterdam.UtcTijd().Soort(), DatumTijdSoort::Utc);
    EXPECT_TRUE(amsterdam.NaarUtc().IsExactGelijk(utc));
    // 08:00 UTC less three and a half hours is 04:30; both parts of the offset carry the minus
    // sign.
    EXPECT_EQ(utc.NaarAfwijking(Duur(-3, -30, 0)).KlokTijd(), DatumTijd(2024, 6, 1, 4, 30));
    // Adding keeps the offset.
    EXPECT_EQ((amsterdam + Duur::VanMinuten(90)).Afwijking(), Duur::VanUren(2));
}

TEST(Moment, WeigertAfwijkingenEnOgenblikkenDieNietPassen)
{
    const DatumTijd middag(2024, 1, 1, 12);
    EXPECT_NO_THROW(Moment(middag, Duur::VanUren(14)));
    EXPECT_NO_THROW(Moment(middag, Duur::VanUren(-14)));
    EXPECT_THROW(Moment(middag, Duur(14, 1, 0)), ArgumentBuitenBereikFout);
    EXPECT_THROW(Moment(middag, Duur(-14, -1, 0)), ArgumentBuitenBereikFout);
    // Seconds in an offset are an argument failure of their own, not a range failure.
    EXPECT_THAT([&] { Moment(middag, Duur(0, 19, 37)); },
                FaaltOpArgument("afwijking", testing::Not(testing::WhenDynamicCastTo<const ArgumentBuitenBereikFout&>(
                                                 testing::_))));
    // One minute ahead of UTC, the smallest clock reading would lie a minute before the range; the
    // next line does the same at the other end.
    EXPECT_THROW(Moment(DatumTijd::Kleinste(), Duur::VanMinuten(1)), ArgumentBuitenBereikFout);
    EXPECT_THROW(Moment(DatumTijd::Grootste(), Duur::VanMinuten(-1)), ArgumentBuitenBereikFout);
    // The instant itself fits, but its clock reading one hour ahead would not.
    EXPECT_THROW(Moment::VanUtc(DatumTijd::Grootste()).NaarAfwijking(Duur::VanUren(1)), ArgumentBuitenBereikFout);
    EXPECT_THROW(Moment::VanUtc(DatumTijd::Grootste()) + Duur(1), ArgumentBuitenBereikFout);
}

TEST(Moment, DeSoortVanDeKloktijdTeltNiet)
{
    const Moment moment(DatumTijd(2024, 1, 1, 12, 0, 0, DatumTijdSoort::Utc), Duur::VanUren(1));
    EXPECT_EQ(moment.KlokTijd().Soort(), DatumTijdSoort::Ongespecificeerd);
    // 12:00 at +1 hour is 11:00 UTC; had the Utc kind counted, it would have stayed 12:00.
    EXPECT_EQ(moment.UtcTijd(), DatumTijd(2024, 1, 1, 11));
}

} // namespace

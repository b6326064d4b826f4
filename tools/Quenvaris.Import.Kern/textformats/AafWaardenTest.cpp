/*
 * Pins down which texts the AAF value readers accept and what they give, with each refusal
 * expected as an empty optional. The plain tests go through dates, times, coordinates, offsets
 * with "h" and daylight flags, and the last one checks how zone, flag and longitude combine.
 * Offsets without "h" run as a parameterized suite, so each text is reported under its own name.
 */
#include "textformats/AafWaarden.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(AafWaarden, Datum)
{
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"15.3.1990"), DatumTijd(1990, 3, 15));
    // Without a letter this is the last Julian day before the reform. Julian dates come back as
    // Gregorian ones, here ten days later, so the next day, 15 October, follows without a gap.
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"4.10.1582"), DatumTijd(1582, 10, 14));
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"15.10.1582"), DatumTijd(1582, 10, 15));
    // The reform skipped 5 to 14 October 1582, but the "g" takes the date as Gregorian and leaves
    // it unshifted.
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"10.10.1582g"), DatumTijd(1582, 10, 10));
    // The letter overrides the choice by date and is read in upper case too; the calendars are 12
    // days apart on this day.
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"1.1.1900J"), DatumTijd(1900, 1, 13));
    // 1500 is a leap year in the Julian calendar only, so the day exists and becomes 10 March.
    // 1900, read as Gregorian, has no 29 February.
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"29.2.1500"), DatumTijd(1500, 3, 10));
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"29.2.1900"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"1. 2.1990"), DatumTijd(1990, 2, 1));
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"1.2. 1990"), std::nullopt);
    // Julian 1 and 2 January of year 1 fall in the year before in the Gregorian count, which is
    // refused. 3 January is the first that lands on 1 January of year 1.
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"1.1.1"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"2.1.1"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"3.1.1"), DatumTijd(1, 1, 1));
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"1.1.0"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerDatum(u"15.3"), std::nullopt);
    EXPECT_TRUE(AafWaarden::IsVoorDeKalenderhervorming(1582, 10, 14));
    EXPECT_FALSE(AafWaarden::IsVoorDeKalenderhervorming(1582, 10, 15));
}

TEST(AafWaarden, Tijd)
{
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"14:30"), Duur::VanMinuten(14 * 60 + 30));
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"14:30:15"), Duur::VanSeconden(14 * 3600 + 30 * 60 + 15));
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"14h30"), Duur::VanMinuten(14 * 60 + 30));
    // The closing "h" is dropped before the split; otherwise an empty minutes part would make this
    // fail.
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"14h"), Duur::VanUren(14));
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"24"), Duur::VanUren(24));
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"25:00"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerTijd(u"12:60"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerTijd(u""), std::nullopt);
}

TEST(AafWaarden, Coordinaat)
{
    // Zero is the same on either side, so it may go without a letter, while a bare 5 could be
    // north or south.
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"0", u'n', u's', 90), 0.0);
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"0:00", u'n', u's', 90), 0.0);
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"5", u'n', u's', 90), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"52n", u'n', u's', 90), 52.0);
    // The expected value is built by another route than the code's seconds / 3600, so the
    // comparison allows for rounding.
    EXPECT_NEAR(*AafWaarden::ProbeerCoordinaat(u"52N22:30", u'n', u's', 90), 52 + 22.5 / 60, 1e-9);
    EXPECT_NEAR(*AafWaarden::ProbeerCoordinaat(u"33s55", u'n', u's', 90), -(33 + 55 / 60.0), 1e-9);
    EXPECT_NEAR(*AafWaarden::ProbeerCoordinaat(u"4w54", u'e', u'w', 180), -(4 + 54 / 60.0), 1e-9);
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"91n", u'n', u's', 90), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"181e", u'e', u'w', 180), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerCoordinaat(u"52n60", u'n', u's', 90), std::nullopt);
}

TEST(AafWaarden, Offset)
{
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"1hE00"), Duur::VanUren(1));
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"1he"), Duur::VanUren(1));
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"5h"), Duur::VanUren(5));
    // The letter after the "h" sets the sign of the whole offset, minutes included: 5hw30 is -(300
    // + 30) = -330 minutes.
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"5hw"), -Duur::VanUren(5));
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"5hw30"), -Duur::VanMinuten(330));
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"0he19:32"), Duur::VanSeconden(19 * 60 + 32));
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"15he"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"-1hw"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerOffset(u"5"), std::nullopt);
}

namespace {

// One text and the offset it should give, or nullopt for a refusal. The naam becomes the last part
// of the test name, so it has to be unique in the suite and hold only letters and digits.
struct OffsetGeval {
    const char* naam;
    const char16_t* tekst;
    std::optional<Duur> verwacht;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OffsetGeval. It makes the parameter show up by name in test output.
inline void PrintTo(const OffsetGeval& g, std::ostream* os) { *os << g.naam; }

class AafOffsetZonderH : public testing::TestWithParam<OffsetGeval> {};

} // namespace

TEST_P(AafOffsetZonderH, LeestAlsDeVormMetH)
{
    EXPECT_EQ(AafWaarden::ProbeerOffset(GetParam().tekst), GetParam().verwacht);
}

// The accepted cases cover both directions, either letter case and the upper limit of 14 hours.
// The refused ones each break one rule: hours or minutes out of range, a third part, a sign, an
// empty number, or a direction letter missing or in the wrong place.
INSTANTIATE_TEST_SUITE_P(
    Geval, AafOffsetZonderH,
    testing::Values(OffsetGeval{"Een", u"1E", Duur::VanUren(1)}, OffsetGeval{"Twaalf", u"12E", Duur::VanUren(12)},
                    OffsetGeval{"HalfUur", u"5:30E", Duur::VanMinuten(330)},
                    OffsetGeval{"KwartUur", u"5:45E", Duur::VanMinuten(345)},
                    OffsetGeval{"HalfUurWest", u"3:30W", -Duur::VanMinuten(210)},
                    OffsetGeval{"NulWest", u"0W", Duur()}, OffsetGeval{"VijfWest", u"5W", -Duur::VanUren(5)},
                    OffsetGeval{"KleineLetter", u"9:30e", Duur::VanMinuten(570)},
                    OffsetGeval{"Veertien", u"14E", Duur::VanUren(14)},
                    OffsetGeval{"Vijftien", u"15E", std::nullopt},
                    OffsetGeval{"MinutenTeGroot", u"5:60E", std::nullopt},
                    OffsetGeval{"MetSeconden", u"5:30:15E", std::nullopt},
                    OffsetGeval{"MetTeken", u"-5W", std::nullopt},
                    OffsetGeval{"ZonderGetal", u"E", std::nullopt},
                    OffsetGeval{"LeegeMinuten", u"5:E", std::nullopt},
                    OffsetGeval{"LetterVooraan", u"E5", std::nullopt},
                    OffsetGeval{"ZonderLetter", u"5:30", std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(AafWaarden, ZomertijdVlaggen)
{
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"0"), Duur());
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"1"), Duur::VanUren(1));
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"w"), Duur::VanUren(1));
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"2"), Duur::VanUren(2));
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"D"), Duur::VanUren(2));
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"d"), Duur::VanUren(2));
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"H"), Duur::VanMinuten(30));
    // "L" is no amount to add to the zone, so it gives none here; Afwijking deals with it before
    // it asks for the flag's value.
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"L"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"x"), std::nullopt);
    EXPECT_EQ(AafWaarden::ProbeerZomertijd(u"3"), std::nullopt);
}

TEST(AafWaarden, AfwijkingMetZomertijd)
{
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"0", 4.9), Duur::VanUren(1));
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"1", 4.9), Duur::VanUren(2));
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"W", 4.9), Duur::VanUren(2));
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"2", 4.9), Duur::VanUren(3));
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"h", 4.9), Duur::VanMinuten(90));
    // Double summer time, as British records of the war years have it.
    EXPECT_EQ(AafWaarden::Afwijking(u"0W", u"D", -0.1), Duur::VanUren(2));
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"x", 4.9), std::nullopt);
    // The zone's hour plays no part with "L". The sun takes 240 seconds per degree, so 4.9 * 240 =
    // 1176 seconds, or 19:36. Without a longitude the next case has nothing to work from.
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"L", 4.9), Duur::VanSeconden(19 * 60 + 36));
    EXPECT_EQ(AafWaarden::Afwijking(u"1he", u"l", std::nullopt), std::nullopt);
    // A known flag does not make up for a zone that fails to read, even when it adds nothing.
    EXPECT_EQ(AafWaarden::Afwijking(u"", u"0", 4.9), std::nullopt);
}

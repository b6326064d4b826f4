/*
 * Checks the time helper from both ends: texts it must read or refuse, and texts it must write for
 * known values. Most groups are tables of named cases run through a parameterised test, with
 * separate tests for absent input, exceptions and whole time records. The expected values sit on
 * the boundaries, such as the 18 hours of an offset, the single second of tolerance and the first
 * and last year of a date-time. The final test ties the two ways of checking a form together by
 * comparing the character checks with the regular expressions on a large set of slightly altered
 * texts.
 */
#include "exchange/ZodxTijdHelper.h"

#include "basis/Fouten.h"
#include "basis/Moment.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Kern;
using Kern::Test::FaaltOpArgument;

namespace {

// Gives each case its own readable test name. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ within one table.
template <typename Geval>
std::string NaamVan(const testing::TestParamInfo<Geval>& info)
{
    return info.param.naam;
}

// ---- local mean time ----

struct LmtGeval {
    const char* naam;
    // In degrees, east positive.
    double lengte;
    const char* offset;
};
// GoogleTest finds this overload by the argument's type and shows the name when a case fails;
// without it the output would be the raw bytes of the struct.
inline void PrintTo(const LmtGeval& g, std::ostream* os) { *os << g.naam; }

// Shares its name with the method under test, which is why the tests call that method through
// ZodxTijdHelper.
class LmtAfwijking : public testing::TestWithParam<LmtGeval> {};

TEST_P(LmtAfwijking, GeeftVierMinutenPerGraadOpDeSecondeAfgerond)
{
    const auto& g = GetParam();
    // Compared as text, so each case passes through the rounding and the formatting together.
    EXPECT_EQ(ZodxTijdHelper::FormatteerOffset(ZodxTijdHelper::LmtAfwijking(g.lengte)), QString::fromLatin1(g.offset));
}

// The western case is -73.9857 * 240 = -17756.568, rounded to -17757 seconds or -04:55:57. Both
// date line values keep their own sign, while 190 and -190 cross over to the other side. One 480th
// of a degree is exactly half a second and must round away from zero in both directions.
INSTANTIATE_TEST_SUITE_P(
    Geval, LmtAfwijking,
    testing::Values(LmtGeval{"VijfGraden", 5.0, "+00:20"},
                    // 1176.984 s
                    LmtGeval{"Amsterdam", 4.9041, "+00:19:37"},
                    LmtGeval{"Westelijk", -73.9857, "-04:55:57"},
                    LmtGeval{"VoorbijDeDatumgrens", 190.0, "-11:20"},
                    LmtGeval{"PrecisDatumgrensOost", 180.0, "+12:00"},
                    LmtGeval{"PrecisDatumgrensWest", -180.0, "-12:00"},
                    LmtGeval{"AnderhalveOmwenteling", 540.0, "+12:00"},
                    LmtGeval{"NegatiefVoorbijDeDatumgrens", -190.0, "+11:20"},
                    LmtGeval{"HalveSecondeOost", 1.0 / 480.0, "+00:00:01"},
                    LmtGeval{"HalveSecondeWest", -1.0 / 480.0, "-00:00:01"}),
    NaamVan<LmtGeval>);

// A plain test beside the parameterised ones of the same name. The table above registers its tests
// under the prefix Geval, so the two do not mix.
TEST(LmtAfwijking, WeigertEenLengteDieGeenGetalIs)
{
    // Neither value can be brought into -180..180, and converting a NaN to an integer is
    // undefined, so the check has to come before the arithmetic. The matcher is given the argument
    // name that the error must carry.
    for (const double lengte : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THAT([&] { ZodxTijdHelper::LmtAfwijking(lengte); }, FaaltOpArgument("lengtegraad")) << lengte;
}

TEST(LmtAfwijking, GeeftEenHeleSecondeDieNietAltijdInEenMomentPast)
{
    EXPECT_EQ(ZodxTijdHelper::LmtAfwijking(4.9041), Duur(0, 19, 37));
    // The same offset that the texts can carry, 19 minutes and 37 seconds, is refused by Moment,
    // while the 20 minutes of longitude 5 are accepted. Code that passes a local mean time on to a
    // Moment has to ask first.
    EXPECT_FALSE(Moment::IsGeldigeAfwijking(ZodxTijdHelper::LmtAfwijking(4.9041)));
    EXPECT_TRUE(Moment::IsGeldigeAfwijking(ZodxTijdHelper::LmtAfwijking(5.0)));
    EXPECT_TRUE(Moment::IsGeldigeAfwijking(-Duur(5, 30, 0)));
    // A single tick, the smallest duration there is.
    EXPECT_FALSE(Moment::IsGeldigeAfwijking(Duur(1)));
}

// ---- offset texts ----

struct FormatteerGeval {
    const char* naam;
    Duur offset;
    const char* tekst;
};
inline void PrintTo(const FormatteerGeval& g, std::ostream* os) { *os << g.naam; }

class FormatteerOffset : public testing::TestWithParam<FormatteerGeval> {};

TEST_P(FormatteerOffset, SchrijftSecondenAlleenAlsZeErZijn)
{
    EXPECT_EQ(ZodxTijdHelper::FormatteerOffset(GetParam().offset), QString::fromLatin1(GetParam().tekst));
}

// Minus thirty seconds has zero hours and zero minutes, so the sign must not be derived from
// either. The 1500 milliseconds lose their half second and are not rounded up to two.
INSTANTIATE_TEST_SUITE_P(
    Geval, FormatteerOffset,
    testing::Values(FormatteerGeval{"TweeUur", Duur::VanUren(2), "+02:00"},
                    FormatteerGeval{"MinVijfEnHalf", -Duur(5, 30, 0), "-05:30"},
                    FormatteerGeval{"Nul", Duur(), "+00:00"},
                    FormatteerGeval{"MetSeconden", Duur(0, 19, 37), "+00:19:37"},
                    FormatteerGeval{"MinDertigSeconden", -Duur::VanSeconden(30), "-00:00:30"},
                    FormatteerGeval{"FractieVervalt", Duur::VanMilliseconden(1500), "+00:00:01"},
                    FormatteerGeval{"Achttien", Duur::VanUren(18), "+18:00"},
                    FormatteerGeval{"MinMetAlles", -Duur(13, 45, 9), "-13:45:09"}),
    NaamVan<FormatteerGeval>);

struct OffsetGeval {
    const char* naam;
    const char* tekst;
    // Empty when the text must be refused.
    std::optional<Duur> offset;
};
inline void PrintTo(const OffsetGeval& g, std::ostream* os) { *os << g.naam; }

class ProbeerOffset : public testing::TestWithParam<OffsetGeval> {};

TEST_P(ProbeerOffset, LeestAlleenDeStrikteVorm)
{
    EXPECT_EQ(ZodxTijdHelper::ProbeerOffset(QString::fromLatin1(GetParam().tekst)), GetParam().offset);
}

// The limit of 18 hours holds in both directions and to the second: +18:00 passes and +18:00:01
// does not. Minus zero is read as plain zero. Zero seconds may be written out when reading,
// although FormatteerOffset leaves them off, so reading a text and writing it again can give a
// shorter one.
INSTANTIATE_TEST_SUITE_P(
    Geval, ProbeerOffset,
    testing::Values(OffsetGeval{"AchttienIsDeGrens", "+18:00", Duur::VanUren(18)},
                    OffsetGeval{"MinAchttien", "-18:00", -Duur::VanUren(18)},
                    OffsetGeval{"EenSecondeTeVeel", "+18:00:01", std::nullopt},
                    OffsetGeval{"Negentien", "+19:00", std::nullopt},
                    OffsetGeval{"MinNul", "-00:00", Duur()},
                    OffsetGeval{"MetNulSeconden", "+05:00:00", Duur::VanUren(5)},
                    OffsetGeval{"NegatiefMetSeconden", "-03:00:15", -Duur(3, 0, 15)},
                    OffsetGeval{"EenUurCijfer", "+5:00", std::nullopt},
                    OffsetGeval{"EenMinuutCijfer", "+05:0", std::nullopt},
                    OffsetGeval{"GeenTeken", "05:00", std::nullopt},
                    OffsetGeval{"ZestigMinuten", "+05:60", std::nullopt},
                    OffsetGeval{"ZestigSeconden", "+05:00:60", std::nullopt},
                    OffsetGeval{"DrieUurCijfers", "+005:00", std::nullopt},
                    OffsetGeval{"SpatieNa", "+05:00 ", std::nullopt},
                    OffsetGeval{"SpatieVoor", " +05:00", std::nullopt},
                    OffsetGeval{"TekenInDeel", "+-5:00", std::nullopt},
                    OffsetGeval{"PlusInDeel", "++5:00", std::nullopt},
                    OffsetGeval{"VierDelen", "+05:00:00:00", std::nullopt},
                    OffsetGeval{"LeegDeel", "+05::00", std::nullopt},
                    OffsetGeval{"ArabischeCijfers", "+\xd9\xa0\xd9\xa5:00", std::nullopt},
                    OffsetGeval{"Leeg", "", std::nullopt}),
    NaamVan<OffsetGeval>);

// An absent text is a case of its own, apart from the empty text in the table.
TEST(ProbeerOffset, GeeftNietsZonderTekst)
{
    EXPECT_FALSE(ZodxTijdHelper::ProbeerOffset(std::nullopt).has_value());
}

// ---- local times and UTC texts ----

struct LokaleTijdGeval {
    const char* naam;
    const char* tekst;
    std::optional<DatumTijd> tijd;
};
inline void PrintTo(const LokaleTijdGeval& g, std::ostream* os) { *os << g.naam; }

class ProbeerLokaleTijd : public testing::TestWithParam<LokaleTijdGeval> {};

TEST_P(ProbeerLokaleTijd, LeestAlleenEchteKalenderTijdenZonderAchtervoegsel)
{
    const auto gelezen = ZodxTijdHelper::ProbeerLokaleTijd(QString::fromLatin1(GetParam().tekst));
    EXPECT_EQ(gelezen, GetParam().tijd);
    // The kind is checked only when a time was read, because an empty optional may not be
    // dereferenced. It is unspecified since a local time text says nothing about its zone.
    if (gelezen) {
        EXPECT_EQ(gelezen->Soort(), DatumTijdSoort::Ongespecificeerd);
    }
}

// The digits after the point are a decimal fraction and not a number of ticks: .5 is 5,000,000
// ticks of the 10,000,000 in a second, and .1234567 is 1,234,567. The negative year has a valid
// form but lies outside the date-time range, so it gives nothing here; IsJuisteTijdBuitenBereik
// handles such years.
INSTANTIATE_TEST_SUITE_P(
    Geval, ProbeerLokaleTijd,
    testing::Values(
        LokaleTijdGeval{"HeleSeconde", "2024-01-01T10:00:00", DatumTijd(2024, 1, 1, 10)},
        LokaleTijdGeval{"ZevenCijfers", "2024-01-01T10:00:00.1234567",
                        DatumTijd(2024, 1, 1, 10) + Duur(1'234'567)},
        LokaleTijdGeval{"EenCijfer", "2024-01-01T10:00:00.5", DatumTijd(2024, 1, 1, 10) + Duur(5'000'000)},
        LokaleTijdGeval{"AchtCijfers", "2024-01-01T10:00:00.12345678", std::nullopt},
        LokaleTijdGeval{"Z", "2024-01-01T10:00:00Z", std::nullopt},
        LokaleTijdGeval{"Offset", "2024-01-01T10:00:00+01:00", std::nullopt},
        LokaleTijdGeval{"GeenSchrikkeljaar", "2023-02-29T10:00:00", std::nullopt},
        LokaleTijdGeval{"JaarNul", "0000-01-01T10:00:00", std::nullopt},
        LokaleTijdGeval{"NegatiefJaar", "-0044-03-15T10:00:00", std::nullopt},
        LokaleTijdGeval{"Spatie", "2024-01-01 10:00:00", std::nullopt},
        LokaleTijdGeval{"Uur24", "2024-01-01T24:00:00", std::nullopt}),
    NaamVan<LokaleTijdGeval>);

TEST(ProbeerLokaleTijd, GeeftNietsZonderTekst)
{
    EXPECT_FALSE(ZodxTijdHelper::ProbeerLokaleTijd(std::nullopt).has_value());
}

TEST(IsGeldigeKalenderTijd, KentAlleenZEnNulOffsetAlsAchtervoegsel)
{
    for (const char* goed : {"2024-06-01T08:00:00Z", "2024-06-01T08:00:00+00:00", "2024-06-01T08:00:00.25Z",
                             "2024-02-29T08:00:00Z"})
        EXPECT_TRUE(ZodxTijdHelper::IsGeldigeKalenderTijd(QString::fromLatin1(goed))) << goed;
    // Taking the suffix off "Z" or "+00:00" leaves an empty text, and "ZZ" keeps one letter. A
    // lowercase z and an offset of one hour are not suffixes at all, so they stay on and the parse
    // fails on them.
    for (const char* fout : {"2024-06-01T08:00:00z", "2024-06-01T08:00:00+01:00", "0000-06-01T08:00:00Z",
                             "2023-02-29T08:00:00Z", "2024-06-01T08:00:00ZZ", "+00:00", "Z", ""})
        EXPECT_FALSE(ZodxTijdHelper::IsGeldigeKalenderTijd(QString::fromLatin1(fout))) << fout;
}

// ---- years ----

TEST(JaarVan, LeestVierCijfersNaEenEventueelMinteken)
{
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u"-0044-03-15T10:00:00"), -44);
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u"1990-06-15T14:30:00"), 1990);
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u"0000-01-01"), 0);
    // Three digits are left after the sign, one too few.
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u"-044"), std::nullopt);
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u"19a0-01-01"), std::nullopt);
    // Only a minus counts as a sign, so the plus is taken as the first of the four characters and
    // is not a digit.
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u"+199-01-01"), std::nullopt);
    EXPECT_EQ(ZodxTijdHelper::JaarVan(u""), std::nullopt);
}

TEST(MetJaar, VervangtHetJaarMetMinstensVierCijfers)
{
    // The old sign goes together with the old digits. This is the shift by one cycle that
    // IsJuisteTijdBuitenBereik makes: -44 + 400 = 356.
    EXPECT_EQ(ZodxTijdHelper::MetJaar(u"-0044-03-15T10:00:00", 356), QStringLiteral("0356-03-15T10:00:00"));
    EXPECT_EQ(ZodxTijdHelper::MetJaar(u"1990-06-15T14:30:00", -7), QStringLiteral("-0007-06-15T14:30:00"));
    // Four digits is a minimum, so a longer year is written in full.
    EXPECT_EQ(ZodxTijdHelper::MetJaar(u"1990-06-15", 12345), QStringLiteral("12345-06-15"));
}

// ---- moments before year 1 ----

struct BuitenBereikGeval {
    const char* naam;
    const char* utc;
    const char* lokaal;
    const char* offset;
    // False covers texts that disagree as well as texts that cannot be read.
    bool juist;
};
inline void PrintTo(const BuitenBereikGeval& g, std::ostream* os) { *os << g.naam; }

class IsJuisteTijdBuitenBereik : public testing::TestWithParam<BuitenBereikGeval> {};

TEST_P(IsJuisteTijdBuitenBereik, VergelijktNaEenVerschuivingInHeleCycli)
{
    const auto& g = GetParam();
    EXPECT_EQ(ZodxTijdHelper::IsJuisteTijdBuitenBereik(QString::fromLatin1(g.utc), QString::fromLatin1(g.lokaal),
                                                       QString::fromLatin1(g.offset)),
              g.juist);
}

// For the first case 10:00:00 minus 00:19:37 is 09:40:23. A UTC text of 09:40:22 is a full second
// off and fails, while 09:40:22.0000001 is one tick less than that and passes. Across the year
// boundary the years -1 and 0 become 399 and 400, and 0400-01-01T01:00 minus two hours is
// 0399-12-31T23:00. From -9999 to 9999 no shift brings both years into range.
INSTANTIATE_TEST_SUITE_P(
    Geval, IsJuisteTijdBuitenBereik,
    testing::Values(
        BuitenBereikGeval{"Idus", "-0044-03-15T09:40:23Z", "-0044-03-15T10:00:00", "+00:19:37", true},
        BuitenBereikGeval{"IdusMetNulOffsetAchtervoegsel", "-0044-03-15T09:40:23+00:00", "-0044-03-15T10:00:00",
                          "+00:19:37", true},
        BuitenBereikGeval{"EenSecondeVerschil", "-0044-03-15T09:40:22Z", "-0044-03-15T10:00:00", "+00:19:37",
                          false},
        BuitenBereikGeval{"BijnaEenSeconde", "-0044-03-15T09:40:22.0000001Z", "-0044-03-15T10:00:00",
                          "+00:19:37", true},
        BuitenBereikGeval{"OverDeJaargrens", "-0001-12-31T23:00:00Z", "0000-01-01T01:00:00", "+02:00", true},
        // Year -4 is a leap year like 396 and 796.
        BuitenBereikGeval{"Schrikkeldag", "-0004-02-29T22:00:00Z", "-0004-03-01T00:00:00", "+02:00", true},
        BuitenBereikGeval{"GeenSchrikkeldag", "-0003-02-29T22:00:00Z", "-0003-03-01T00:00:00", "+02:00", false},
        BuitenBereikGeval{"VroegsteJaar", "-9999-01-01T00:00:00Z", "-9999-01-01T01:00:00", "+01:00", true},
        BuitenBereikGeval{"TeVerUiteen", "-9999-01-01T00:00:00Z", "9999-01-01T01:00:00", "+01:00", false},
        BuitenBereikGeval{"OngeldigeOffset", "-0044-03-15T09:00:00Z", "-0044-03-15T10:00:00", "+1:00", false},
        BuitenBereikGeval{"OngeldigJaar", "-00a4-03-15T09:00:00Z", "-0044-03-15T10:00:00", "+01:00", false},
        BuitenBereikGeval{"MaandDertien", "-0044-13-15T09:00:00Z", "-0044-03-15T10:00:00", "+01:00", false}),
    NaamVan<BuitenBereikGeval>);

// ---- the time record ----

TEST(Bouw, MaaktDeTekstenEnHetUtcMoment)
{
    // The local time is deliberately marked as UTC. If Bouw let that kind count, the moment would
    // stay at 14:30 and not become 12:30.
    const ZodxTime tijd = ZodxTijdHelper::Bouw(DatumTijd(1990, 6, 15, 14, 30, 0, DatumTijdSoort::Utc),
                                               Duur::VanUren(2), QStringLiteral("Europe/Amsterdam"), false,
                                               std::nullopt);
    EXPECT_TRUE(tijd.Utc.IsExactGelijk(Moment::VanUtc(DatumTijd(1990, 6, 15, 12, 30))));
    EXPECT_EQ(tijd.LocalTime, QStringLiteral("1990-06-15T14:30:00"));
    EXPECT_EQ(tijd.UtcOffset, QStringLiteral("+02:00"));
    EXPECT_EQ(tijd.TimeZone, QStringLiteral("Europe/Amsterdam"));
    EXPECT_FALSE(tijd.Unknown);
    EXPECT_EQ(tijd.Standard, std::nullopt);
    // Bouw does not fill these two members, so they must still be empty.
    EXPECT_EQ(tijd.SourceCalendar, std::nullopt);
    EXPECT_EQ(tijd.DstOffset, std::nullopt);
    EXPECT_TRUE(ZodxTijdHelper::IsConsistent(tijd));
}

TEST(Bouw, SchrijftEenFractieEnEenOffsetInSeconden)
{
    // Local mean time of Amsterdam: +00:19:37, not a whole number of minutes.
    const DatumTijd lokaal = DatumTijd(1800, 1, 1, 12) + Duur(2'500'000);
    // The offset comes straight from LmtAfwijking, the route on which seconds appear in an offset
    // text.
    const ZodxTime tijd =
        ZodxTijdHelper::Bouw(lokaal, ZodxTijdHelper::LmtAfwijking(4.9041), std::nullopt, true, QStringLiteral("lmt"));
    // 2,500,000 ticks are a quarter of a second, written without the trailing zeros.
    EXPECT_EQ(tijd.LocalTime, QStringLiteral("1800-01-01T12:00:00.25"));
    EXPECT_EQ(tijd.UtcOffset, QStringLiteral("+00:19:37"));
    // 12:00:00.25 minus 00:19:37 is 11:40:23.25, so the fraction moves to the UTC moment
    // unchanged.
    EXPECT_TRUE(tijd.Utc.IsExactGelijk(Moment::VanUtc(DatumTijd(1800, 1, 1, 11, 40, 23) + Duur(2'500'000))));
    EXPECT_TRUE(tijd.Unknown);
    EXPECT_EQ(tijd.Standard, QStringLiteral("lmt"));
    EXPECT_EQ(tijd.TimeZone, std::nullopt);
    EXPECT_TRUE(ZodxTijdHelper::IsConsistent(tijd));
}

TEST(Bouw, WeigertEenUtcMomentBuitenHetBereik)
{
    // Two hours before 01:00 on the first day of year 1 there is no date-time, and 23:00 on the
    // last day of 9999 plus two hours would be in year 10000. The local times themselves are
    // valid; it is the UTC moment that leaves the range.
    EXPECT_THROW(ZodxTijdHelper::Bouw(DatumTijd(1, 1, 1, 1), Duur::VanUren(2), std::nullopt, false, std::nullopt),
                 ArgumentBuitenBereikFout);
    EXPECT_THROW(ZodxTijdHelper::Bouw(DatumTijd(9999, 12, 31, 23), -Duur::VanUren(2), std::nullopt, false,
                                      std::nullopt),
                 ArgumentBuitenBereikFout);
}

struct ConsistentGeval {
    const char* naam;
    // Optional like the member of the record, so that a case can leave the text out.
    std::optional<QString> lokaal;
    std::optional<QString> offset;
    Duur utcVerschuiving; // added to the UTC moment that agrees with 1990-06-15T14:30:00+02:00
    bool consistent;
};
inline void PrintTo(const ConsistentGeval& g, std::ostream* os) { *os << g.naam; }

class IsConsistent : public testing::TestWithParam<ConsistentGeval> {};

TEST_P(IsConsistent, VergelijktLokaalMinOffsetMetUtcOpEenSeconde)
{
    const auto& g = GetParam();
    ZodxTime tijd;
    // The shift is put on the UTC side alone, so the texts stay the same and the difference is
    // exactly that shift with its sign reversed.
    tijd.Utc = Moment::VanUtc(DatumTijd(1990, 6, 15, 12, 30) + g.utcVerschuiving);
    tijd.LocalTime = g.lokaal;
    tijd.UtcOffset = g.offset;
    EXPECT_EQ(ZodxTijdHelper::IsConsistent(tijd), g.consistent);
}

// Together these give 12:30 UTC, the moment that the test starts from before it adds the shift.
const QString Lokaal = QStringLiteral("1990-06-15T14:30:00");
const QString Twee = QStringLiteral("+02:00");

// The tolerance ends just before one second on both sides: 9,999,999 ticks pass and 10,000,000 do
// not. An offset of +02:00:01 agrees with a UTC moment one second earlier, 12:29:59, so the
// seconds of the offset must take part in the sum. A missing or unreadable text makes the record
// inconsistent and does not raise.
INSTANTIATE_TEST_SUITE_P(
    Geval, IsConsistent,
    testing::Values(ConsistentGeval{"Gelijk", Lokaal, Twee, Duur(), true},
                    ConsistentGeval{"BijnaSecondeLater", Lokaal, Twee, Duur(9'999'999), true},
                    ConsistentGeval{"BijnaSecondeEerder", Lokaal, Twee, Duur(-9'999'999), true},
                    ConsistentGeval{"EenSecondeLater", Lokaal, Twee, Duur::VanSeconden(1), false},
                    ConsistentGeval{"EenSecondeEerder", Lokaal, Twee, Duur::VanSeconden(-1), false},
                    ConsistentGeval{"AndereOffset", Lokaal, QStringLiteral("+01:00"), Duur(), false},
                    ConsistentGeval{"OffsetMetSeconden", Lokaal, QStringLiteral("+02:00:01"),
                                    Duur::VanSeconden(-1), true},
                    ConsistentGeval{"GeenOffset", Lokaal, std::nullopt, Duur(), false},
                    ConsistentGeval{"GeenLokaleTijd", std::nullopt, Twee, Duur(), false},
                    ConsistentGeval{"LokaleTijdMetZ", Lokaal + u'Z', Twee, Duur(), false},
                    ConsistentGeval{"OngeldigeOffset", Lokaal, QStringLiteral("+2:00"), Duur(), false}),
    NaamVan<ConsistentGeval>);

// ---- patterns ----

struct PatroonGeval {
    const char* naam;
    // A pointer to the function and not a pattern, so the expression is only built when the test
    // asks for it.
    const QRegularExpression& (*patroon)();
    const char* tekst;
    bool past;
};
inline void PrintTo(const PatroonGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxTijdPatroon : public testing::TestWithParam<PatroonGeval> {};

TEST_P(ZodxTijdPatroon, PastAlleenOpDeHeleTekst)
{
    const auto& g = GetParam();
    // A match is accepted anywhere in the text, so it is the anchors inside the patterns that make
    // it cover the whole.
    EXPECT_EQ(g.patroon().match(QString::fromLatin1(g.tekst)).hasMatch(), g.past);
}

// The texts ending in a line break guard the \z at the end of the patterns. A moment may have a
// negative year but a stamp may not, and the stamp also refuses 0000. The suffix +00:00 is as good
// as Z, while +01:00 is not.
INSTANTIATE_TEST_SUITE_P(
    Geval, ZodxTijdPatroon,
    testing::Values(
        PatroonGeval{"UtcZ", &ZodxTijdHelper::UtcPatroon, "2024-06-01T08:00:00.1234567Z", true},
        PatroonGeval{"UtcNegatiefJaar", &ZodxTijdHelper::UtcPatroon, "-0044-03-15T09:40:23+00:00", true},
        PatroonGeval{"UtcMinNulJaar", &ZodxTijdHelper::UtcPatroon, "-0000-03-15T09:40:23Z", false},
        PatroonGeval{"UtcAndereOffset", &ZodxTijdHelper::UtcPatroon, "2024-06-01T08:00:00+01:00", false},
        PatroonGeval{"UtcRegeleinde", &ZodxTijdHelper::UtcPatroon, "2024-06-01T08:00:00Z\n", false},
        PatroonGeval{"LokaalNegatief", &ZodxTijdHelper::LokaleTijdPatroon, "-0044-03-15T10:00:00", true},
        PatroonGeval{"LokaalMetZ", &ZodxTijdHelper::LokaleTijdPatroon, "2024-03-15T10:00:00Z", false},
        PatroonGeval{"LokaalAchtCijfers", &ZodxTijdHelper::LokaleTijdPatroon, "2024-03-15T10:00:00.12345678",
                     false},
        PatroonGeval{"OffsetMetSeconden", &ZodxTijdHelper::OffsetPatroon, "-03:00:15", true},
        PatroonGeval{"OffsetRegeleinde", &ZodxTijdHelper::OffsetPatroon, "+02:00\n", false},
        PatroonGeval{"StempelNulJaar", &ZodxTijdHelper::UtcStempelPatroon, "0000-06-01T08:00:00Z", false},
        PatroonGeval{"StempelNegatief", &ZodxTijdHelper::UtcStempelPatroon, "-0044-06-01T08:00:00Z", false},
        PatroonGeval{"Stempel", &ZodxTijdHelper::UtcStempelPatroon, "0044-06-01T08:00:00+00:00", true}),
    NaamVan<PatroonGeval>);

// The form checks decide as the patterns do: for each example, and for every
// text that differs from one in a single character replaced, left out or added.
TEST(ZodxTijdVorm, BeslistZoalsHetPatroon)
{
    // Valid and invalid texts side by side, because an altered invalid text may become valid:
    // dropping one digit of the eight-digit fraction leaves seven, and dropping the minus of -0000
    // leaves a year that is allowed.
    const char16_t* const voorbeelden[] = {
        u"2024-06-01T08:00:00Z",   u"-0044-03-15T09:40:23+00:00", u"2024-06-01T08:00:00.1234567Z",
        u"2024-03-15T10:00:00",    u"-0044-03-15T10:00:00.5",     u"-0000-03-15T10:00:00Z",
        u"-0001-03-15T10:00:00",   u"0000-03-15T10:00:00",        u"2024-03-15T10:00:00.12345678Z",
        u"+01:00",                 u"-03:00:15",                  u"",
    };
    // Besides the characters that the forms use, these are near misses: the slash and the colon
    // stand directly before 0 and after 9 in ASCII, two values are digits of other scripts, and
    // the last is half of a surrogate pair.
    const char16_t tekens[] = {u'0', u'9', u'-', u'+', u':', u'.', u'T', u'Z', u't', u'z',
                               u'/', u'a', u'\n', u' ', u'\0', u'\u0660', u'\uff10', u'\xd800'};
    QStringList teksten;
    for (const char16_t* voorbeeld : voorbeelden) {
        const QString tekst = QString::fromUtf16(voorbeeld);
        teksten.append(tekst);
        // Runs one place past the last character, so that characters are also added at the end.
        // Removing and replacing need an existing character and are skipped there.
        for (qsizetype i = 0; i <= tekst.size(); ++i) {
            if (i < tekst.size())
                teksten.append(QString(tekst).remove(i, 1));
            for (const char16_t teken : tekens) {
                // Each change is made on a copy, because insert, remove and replace alter the
                // string they are called on.
                teksten.append(QString(tekst).insert(i, QChar(teken)));
                if (i < tekst.size())
                    teksten.append(QString(tekst).replace(i, 1, QChar(teken)));
            }
        }
    }
    int passend[3] = {0, 0, 0};
    for (const QString& tekst : std::as_const(teksten)) {
        // The pattern's answer is the expected value, and the character check is measured against
        // it.
        const bool utc = ZodxTijdHelper::UtcPatroon().match(tekst).hasMatch();
        const bool lokaal = ZodxTijdHelper::LokaleTijdPatroon().match(tekst).hasMatch();
        const bool offset = ZodxTijdHelper::OffsetPatroon().match(tekst).hasMatch();
        EXPECT_EQ(ZodxTijdHelper::HeeftUtcVorm(tekst), utc) << tekst.toStdString();
        EXPECT_EQ(ZodxTijdHelper::HeeftLokaleTijdVorm(tekst), lokaal) << tekst.toStdString();
        EXPECT_EQ(ZodxTijdHelper::HeeftOffsetVorm(tekst), offset) << tekst.toStdString();
        // Adds one for each text that fits the form.
        passend[0] += utc;
        passend[1] += lokaal;
        passend[2] += offset;
    }
    // Both answers occur for each form, so the comparison says something.
    for (const int aantal : passend)
        EXPECT_GT(aantal, 20);
}

} // namespace

/*
 * Checks the text forms of TijdTekst in both directions: date-times, moments, durations and
 * offsets are written and compared with literal texts, and texts are read back to ticks, kind and
 * offset. Most of the work is table-driven: a struct holds one case, a parameterised test states
 * the rule, and the instantiation below it lists the cases under readable names. Accepted and
 * refused texts have separate tables, and the refused ones share one struct across the strict and
 * the lenient readers. The strict readers come first; the last part covers the lenient readers for
 * stored times, which take several forms that the strict tables refuse.
 */
#include "basis/TijdTekst.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Kern;

namespace {

// ---- date-times ----

struct DatumTijdGeval {
    const char* naam;
    DatumTijd tijd;
    // Expected text with Fractie::Geen. The fraction is cut, not rounded: the last tick of 9999
    // still gives 23:59:59.
    const char* klokGeen;
    const char* rondreis;
    // Differs from rondreis only in the fraction: half a second is .5 here and .5000000 there, and
    // a whole second has no point at all.
    const char* compact;
};
// GoogleTest finds this overload through the namespace of the argument and prints the case name in
// a failure, instead of the raw bytes of the struct.
inline void PrintTo(const DatumTijdGeval& g, std::ostream* os) { *os << g.naam; }

// Adds a fraction in ticks of 100 ns, so 5'000'000 is half a second. The kind of the result comes
// from soort alone; whatever kind basis has is not carried over.
DatumTijd Met(DatumTijd basis, qint64 fractie, DatumTijdSoort soort = DatumTijdSoort::Ongespecificeerd)
{
    return DatumTijd::VanTicks(basis.Ticks() + fractie, soort);
}

class DatumTijdTekst : public testing::TestWithParam<DatumTijdGeval> {};

TEST_P(DatumTijdTekst, SchrijftEnLeestTerug)
{
    const auto& g = GetParam();
    EXPECT_EQ(TijdTekst::FormatteerKlokTijd(g.tijd, TijdTekst::Fractie::Geen), QString::fromLatin1(g.klokGeen));
    EXPECT_EQ(TijdTekst::FormatteerRondreis(g.tijd), QString::fromLatin1(g.rondreis));
    EXPECT_EQ(TijdTekst::FormatteerCompact(g.tijd), QString::fromLatin1(g.compact));

    // Both forms must lose nothing: the compact one drops only trailing zeros, so .5 has to come
    // back as the same 5'000'000 ticks as .5000000.
    for (const QString& tekst : {TijdTekst::FormatteerRondreis(g.tijd), TijdTekst::FormatteerCompact(g.tijd)}) {
        const auto terug = TijdTekst::ProbeerDatumTijd(tekst);
        // ASSERT leaves the test here when nothing was read, so the lines below never dereference
        // an empty optional.
        ASSERT_TRUE(terug.has_value()) << tekst.toStdString();
        EXPECT_EQ(terug->Ticks(), g.tijd.Ticks());
        // The kind survives only through the suffix: "Z" must come back as UTC, and its absence as
        // unspecified.
        EXPECT_EQ(terug->Soort(), g.tijd.Soort());
    }
}

const DatumTijd Begin = DatumTijd::Kleinste();
const DatumTijd Einde = DatumTijd(9999, 12, 31, 23, 59, 59);

// The cases sit on the edges of the format: first and last tick, a single tick that needs all
// seven digits, a leap day, and UTC with and without a fraction. The lambda turns naam into the
// test name, so each name must be unique within its table and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Geval, DatumTijdTekst,
    testing::Values(
        DatumTijdGeval{"EersteTick", Begin, "0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000",
                       "0001-01-01T00:00:00"},
        DatumTijdGeval{"LaatsteTick", DatumTijd::Grootste(), "9999-12-31T23:59:59",
                       "9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        DatumTijdGeval{"HalveSeconde", Met(DatumTijd(1980, 5, 17, 14, 30), 5'000'000),
                       "1980-05-17T14:30:00", "1980-05-17T14:30:00.5000000", "1980-05-17T14:30:00.5"},
        DatumTijdGeval{"EenTick", Met(DatumTijd(2024, 2, 29, 23, 0, 1), 1), "2024-02-29T23:00:01",
                       "2024-02-29T23:00:01.0000001", "2024-02-29T23:00:01.0000001"},
        DatumTijdGeval{"Utc", Met(DatumTijd(2026, 3, 1, 9, 15, 2), 1'234'567, DatumTijdSoort::Utc),
                       "2026-03-01T09:15:02", "2026-03-01T09:15:02.1234567Z", "2026-03-01T09:15:02.1234567Z"},
        DatumTijdGeval{"UtcHeel", DatumTijd(2024, 3, 20, 3, 6, 0, DatumTijdSoort::Utc), "2024-03-20T03:06:00",
                       "2024-03-20T03:06:00.0000000Z", "2024-03-20T03:06:00Z"}),
    [](const auto& info) { return std::string(info.param.naam); });

// One text that must be refused, with the reason as its name; what refuses it depends on the test
// that takes the table.
struct FouteTekst {
    const char* naam;
    const char* tekst;
};
inline void PrintTo(const FouteTekst& g, std::ostream* os) { *os << g.naam; }

class OngeldigeKlokTijd : public testing::TestWithParam<FouteTekst> {};

TEST_P(OngeldigeKlokTijd, WordtGeweigerd)
{
    // Read as UTF-8 rather than Latin-1 because one case starts with an Arabic-Indic digit, which
    // must reach the reader as a single character.
    const QString tekst = QString::fromUtf8(GetParam().tekst);
    EXPECT_FALSE(TijdTekst::ProbeerKlokTijd(tekst).has_value());
    EXPECT_FALSE(TijdTekst::ProbeerDatumTijd(tekst).has_value());
    // A moment needs an offset, so a valid one is appended; without it the text would be refused
    // for that reason and the bad clock time would go untested.
    EXPECT_FALSE(TijdTekst::ProbeerMoment(tekst + QStringLiteral("+00:00")).has_value());
}

// Each text breaks one rule of the strict form. 1900 is divisible by 4 but is no leap year, as a
// century year must be divisible by 400. Hour 24 and second 60 are refused, not carried into the
// next day or minute.
INSTANTIATE_TEST_SUITE_P(
    Geval, OngeldigeKlokTijd,
    testing::Values(FouteTekst{"Leeg", ""}, FouteTekst{"Jaar0000", "0000-01-01T00:00:00"},
                    FouteTekst{"GeenSchrikkeljaar", "2023-02-29T10:00:00"},
                    FouteTekst{"Eeuwjaar1900", "1900-02-29T10:00:00"}, FouteTekst{"Maand13", "2024-13-01T10:00:00"},
                    FouteTekst{"Dag32", "2024-01-32T10:00:00"}, FouteTekst{"Uur24", "2024-01-01T24:00:00"},
                    FouteTekst{"Minuut60", "2024-01-01T10:60:00"}, FouteTekst{"Seconde60", "2024-01-01T10:00:60"},
                    FouteTekst{"AchtCijfers", "2024-01-01T10:00:00.12345678"},
                    FouteTekst{"PuntZonderCijfers", "2024-01-01T10:00:00."},
                    FouteTekst{"SpatieIpvT", "2024-01-01 10:00:00"},
                    FouteTekst{"ZonderSeconden", "2024-01-01T10:00"},
                    FouteTekst{"KortJaar", "224-01-01T10:00:00"},
                    FouteTekst{"EenCijferMaand", "2024-1-01T10:00:00"},
                    FouteTekst{"SpatieErvoor", " 2024-01-01T10:00:00"},
                    FouteTekst{"ArabischIndischCijfer", "\u0662024-01-01T10:00:00"},
                    FouteTekst{"Jaar10000", "10000-01-01T10:00:00"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(KlokTijd, LeestTotZevenCijfersEnGeenAchtervoegsel)
{
    EXPECT_EQ(TijdTekst::ProbeerKlokTijd(u"2024-01-01T10:00:00")->Ticks(), DatumTijd(2024, 1, 1, 10).Ticks());
    EXPECT_EQ(TijdTekst::ProbeerKlokTijd(u"2024-01-01T10:00:00.1234567")->FractieTicks(), 1'234'567);
    // Fraction digits count from the left: .25 is filled up to 2500000 ticks, not read as 25.
    EXPECT_EQ(TijdTekst::ProbeerKlokTijd(u"2024-01-01T10:00:00.25")->FractieTicks(), 2'500'000);
    // The plain clock reader refuses even the "Z" that ProbeerDatumTijd accepts, because a suffix
    // would otherwise be lost without notice.
    EXPECT_FALSE(TijdTekst::ProbeerKlokTijd(u"2024-01-01T10:00:00Z"));
    EXPECT_FALSE(TijdTekst::ProbeerKlokTijd(u"2024-01-01T10:00:00+01:00"));
    // A date-time takes "Z" only; lower case and offsets are refused.
    EXPECT_FALSE(TijdTekst::ProbeerDatumTijd(u"2024-01-01T10:00:00z"));
    EXPECT_FALSE(TijdTekst::ProbeerDatumTijd(u"2024-01-01T10:00:00+01:00"));
    EXPECT_EQ(TijdTekst::ProbeerDatumTijd(u"2024-01-01T10:00:00")->Soort(), DatumTijdSoort::Ongespecificeerd);
    EXPECT_EQ(TijdTekst::FormatteerKlokTijd(DatumTijd(2024, 1, 1, 10), TijdTekst::Fractie::Vast),
              QStringLiteral("2024-01-01T10:00:00.0000000"));
}

// ---- moments ----

TEST(MomentTekst, SchrijftDeAfwijkingEnLeestHetzelfdeMomentTerug)
{
    // Hours and minutes both carry the minus sign to make -05:30. The clock time is the local one,
    // so this moment is 20:00:00.25 in UTC.
    const Moment moment(DatumTijd::VanTicks(DatumTijd(1990, 6, 15, 14, 30).Ticks() + 2'500'000), Duur(-5, -30, 0));
    EXPECT_EQ(TijdTekst::FormatteerRondreis(moment), QStringLiteral("1990-06-15T14:30:00.2500000-05:30"));
    EXPECT_EQ(TijdTekst::FormatteerCompact(moment), QStringLiteral("1990-06-15T14:30:00.25-05:30"));
    // A zero offset is written as +00:00, never as "Z", although the reader takes both.
    EXPECT_EQ(TijdTekst::FormatteerCompact(Moment::VanUtc(DatumTijd(2024, 3, 20, 3, 6))),
              QStringLiteral("2024-03-20T03:06:00+00:00"));

    for (const QString& tekst : {TijdTekst::FormatteerRondreis(moment), TijdTekst::FormatteerCompact(moment)}) {
        const auto terug = TijdTekst::ProbeerMoment(tekst);
        ASSERT_TRUE(terug.has_value());
        EXPECT_TRUE(terug->IsExactGelijk(moment)) << tekst.toStdString();
    }
    EXPECT_EQ(TijdTekst::ProbeerMoment(u"2024-06-01T08:00:00Z")->Afwijking(), Duur());
    // A negative offset moves UTC later, here to 14:00 on the first day, so it stays in range. It
    // is also the longest offset allowed; the table below refuses 14:01.
    EXPECT_TRUE(TijdTekst::ProbeerMoment(u"0001-01-01T00:00:00-14:00").has_value());
}

class OngeldigMoment : public testing::TestWithParam<FouteTekst> {};

TEST_P(OngeldigMoment, WordtGeweigerd)
{
    EXPECT_FALSE(TijdTekst::ProbeerMoment(QString::fromUtf8(GetParam().tekst)).has_value());
}

// The last cases before the trailing space have a valid clock time and a valid offset, but their
// UTC time falls outside the years 1 to 9999: one minute before the first day, and one minute past
// 9999-12-31T23:59:59. The offset with seconds is refused here although ProbeerTijdAfwijking takes
// that form.
INSTANTIATE_TEST_SUITE_P(
    Geval, OngeldigMoment,
    testing::Values(FouteTekst{"ZonderAfwijking", "2024-01-01T10:00:00"},
                    FouteTekst{"KleineZ", "2024-01-01T10:00:00z"},
                    FouteTekst{"AfwijkingZonderDubbelePunt", "2024-01-01T10:00:00+0100"},
                    FouteTekst{"AfwijkingMetSeconden", "2024-01-01T10:00:00+01:00:30"},
                    FouteTekst{"AfwijkingBoven14Uur", "2024-01-01T10:00:00+14:01"},
                    FouteTekst{"Minuten60", "2024-01-01T10:00:00+01:60"},
                    FouteTekst{"UtcVoorHetBegin", "0001-01-01T00:00:00+00:01"},
                    FouteTekst{"UtcNaHetEinde", "9999-12-31T23:59:59-00:01"},
                    FouteTekst{"Naspatie", "2024-01-01T10:00:00Z "}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- durations and offsets ----

struct DuurGeval {
    const char* naam;
    Duur duur;
    const char* tekst;
};
inline void PrintTo(const DuurGeval& g, std::ostream* os) { *os << g.naam; }

class DuurTekst : public testing::TestWithParam<DuurGeval> {};

TEST_P(DuurTekst, SchrijftEnLeestTerug)
{
    const auto& g = GetParam();
    EXPECT_EQ(TijdTekst::FormatteerDuur(g.duur), QString::fromLatin1(g.tekst));
    // Reads the literal from the table, not the text just written, so an error shared by writer
    // and reader cannot cancel itself out.
    const auto terug = TijdTekst::ProbeerDuur(QString::fromLatin1(g.tekst));
    ASSERT_TRUE(terug.has_value());
    EXPECT_EQ(terug->Ticks(), g.duur.Ticks());
}

// Grootste and Kleinste are the limits of a signed 64-bit tick count. The magnitude of the
// smallest is one tick more than the largest, so it does not fit in qint64: negating first and
// formatting after would overflow.
INSTANTIATE_TEST_SUITE_P(
    Geval, DuurTekst,
    testing::Values(DuurGeval{"Nul", Duur(), "00:00:00"}, DuurGeval{"TweeUur", Duur::VanUren(2), "02:00:00"},
                    DuurGeval{"MinVijfEnHalfUur", Duur(-5, -30, 0), "-05:30:00"},
                    DuurGeval{"LmtMetSeconden", Duur(0, 19, 37), "00:19:37"},
                    DuurGeval{"EenDag", Duur::VanUren(24), "1.00:00:00"},
                    DuurGeval{"AnderhalveSeconde", Duur(15'000'000), "00:00:01.5000000"},
                    DuurGeval{"MinEenTick", Duur(-1), "-00:00:00.0000001"},
                    DuurGeval{"Grootste", Duur::Grootste(), "10675199.02:48:05.4775807"},
                    DuurGeval{"Kleinste", Duur::Kleinste(), "-10675199.02:48:05.4775808"}),
    [](const auto& info) { return std::string(info.param.naam); });

class OngeldigeDuur : public testing::TestWithParam<FouteTekst> {};

TEST_P(OngeldigeDuur, WordtGeweigerd)
{
    EXPECT_FALSE(TijdTekst::ProbeerDuur(QString::fromUtf8(GetParam().tekst)).has_value());
}

// The text one tick past the largest duration is valid only with a minus sign. The 99999999 days
// exceed 64-bit ticks by far and must be refused, not wrapped around. 24 hours must be written as
// 1.00:00:00.
INSTANTIATE_TEST_SUITE_P(Geval, OngeldigeDuur,
                         testing::Values(FouteTekst{"Leeg", ""}, FouteTekst{"AlleenMin", "-"},
                                         FouteTekst{"Uur24", "24:00:00"}, FouteTekst{"Minuut60", "00:60:00"},
                                         FouteTekst{"EenCijferUur", "2:00:00"},
                                         FouteTekst{"ZonderSeconden", "02:00"},
                                         FouteTekst{"AchtFractieCijfers", "00:00:00.12345678"},
                                         FouteTekst{"PlusTeken", "+02:00:00"},
                                         FouteTekst{"VoorbijGrootste", "10675199.02:48:05.4775808"},
                                         FouteTekst{"VeelTeVeelDagen", "99999999.00:00:00"},
                                         FouteTekst{"Naspatie", "02:00:00 "}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(AfwijkingTekst, GeeftTekenUrenEnMinuten)
{
    EXPECT_EQ(TijdTekst::FormatteerAfwijking(Duur::VanUren(2)), QStringLiteral("+02:00"));
    EXPECT_EQ(TijdTekst::FormatteerAfwijking(Duur(-5, -30, 0)), QStringLiteral("-05:30"));
    // Zero takes the plus sign, so an offset text has a sign in every case.
    EXPECT_EQ(TijdTekst::FormatteerAfwijking(Duur()), QStringLiteral("+00:00"));
    EXPECT_EQ(TijdTekst::FormatteerAfwijking(Duur::VanUren(-14)), QStringLiteral("-14:00"));
    // The extremes have more hour digits than any clock offset: all of them are written.
    EXPECT_EQ(TijdTekst::FormatteerAfwijking(Duur(std::numeric_limits<qint64>::min())),
              QStringLiteral("-256204778:48"));
    // The largest count is 256204778 hours, 48 minutes and a little over 5 seconds; the seconds
    // are cut, so both extremes show the same digits.
    EXPECT_EQ(TijdTekst::FormatteerAfwijking(Duur(std::numeric_limits<qint64>::max())),
              QStringLiteral("+256204778:48"));
}

} // namespace

// ---- lenient stored times ----

struct SoepelGeval {
    const char* naam;
    const char* tekst;
    // The expected instant after the offset is taken off, not the clock time in the text: 14:30 at
    // +02:00 is listed as 12:30.
    DatumTijd utc;
    // Signed minutes, so -330 stands for -05:30; 0 also covers texts that have no offset.
    qint64 afwijkingMinuten;
};
inline void PrintTo(const SoepelGeval& g, std::ostream* os) { *os << g.naam; }

class SoepelMoment : public testing::TestWithParam<SoepelGeval> {};

TEST_P(SoepelMoment, LeestHetMomentEnZonderAfwijkingAlsUtc)
{
    const auto& g = GetParam();
    const auto moment = TijdTekst::ProbeerMomentSoepel(QString::fromUtf8(g.tekst));
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(moment->UtcTijd(), g.utc);
    // The original offset must be kept next to the UTC time; comparing the instant alone would not
    // notice its loss.
    EXPECT_EQ(moment->Afwijking(), Duur(0, g.afwijkingMinuten, 0));
    const auto utc = TijdTekst::ProbeerUtcSoepel(QString::fromUtf8(g.tekst));
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(*utc, g.utc);
    // The table names no kind for its expected times, so the kind is checked separately.
    EXPECT_EQ(utc->Soort(), DatumTijdSoort::Utc);
}

// Signs are easy to turn round here: 10:00 at -0530 is 15:30 UTC, later than the clock time, while
// 10:00 at +01 is 09:00. A date alone means midnight UTC, and missing seconds count as zero.
INSTANTIATE_TEST_SUITE_P(
    Geval, SoepelMoment,
    testing::Values(
        SoepelGeval{"SqliteDatetime", "2026-03-01 09:15:02", DatumTijd(2026, 3, 1, 9, 15, 2), 0},
        SoepelGeval{"RondreisZ", "2026-03-01T09:15:02.1234567Z",
                    Met(DatumTijd(2026, 3, 1, 9, 15, 2), 1'234'567), 0},
        SoepelGeval{"RondreisMetAfwijking", "1990-05-17T14:30:00.0000000+02:00", DatumTijd(1990, 5, 17, 12, 30), 120},
        SoepelGeval{"NegatieveAfwijkingZonderDubbelePunt", "2024-01-01T10:00:00-0530",
                    DatumTijd(2024, 1, 1, 15, 30), -330},
        SoepelGeval{"AfwijkingAlleenUren", "2024-01-01T10:00:00+01", DatumTijd(2024, 1, 1, 9, 0), 60},
        SoepelGeval{"SpatieVoorAfwijking", "2024-01-01 10:00:00 +01:00", DatumTijd(2024, 1, 1, 9, 0), 60},
        SoepelGeval{"ZonderSeconden", "2024-01-01T10:05", DatumTijd(2024, 1, 1, 10, 5), 0},
        SoepelGeval{"EenCijferMaandDagUur", "2024-1-2 3:04:05", DatumTijd(2024, 1, 2, 3, 4, 5), 0},
        SoepelGeval{"AlleenDatum", "2024-02-29", DatumTijd(2024, 2, 29), 0},
        SoepelGeval{"WitRondom", "  2024-01-01T10:00:00Z\t", DatumTijd(2024, 1, 1, 10, 0), 0},
        SoepelGeval{"KortereFractie", "2024-01-01T10:00:00.5", Met(DatumTijd(2024, 1, 1, 10, 0), 5'000'000), 0}),
    [](const auto& info) { return std::string(info.param.naam); });

class OngeldigSoepelMoment : public testing::TestWithParam<FouteTekst> {};

TEST_P(OngeldigSoepelMoment, WordtGeweigerd)
{
    // Both lenient readers get the same text, so they cannot drift apart in what they refuse.
    EXPECT_FALSE(TijdTekst::ProbeerMomentSoepel(QString::fromUtf8(GetParam().tekst)).has_value());
    EXPECT_FALSE(TijdTekst::ProbeerUtcSoepel(QString::fromUtf8(GetParam().tekst)).has_value());
}

// Lenient in form only: the calendar, the hour range, the seven-digit limit and the 14-hour offset
// limit still hold. A "T" promises a time, so it may not end the text, and anything but white
// space after the suffix is refused.
INSTANTIATE_TEST_SUITE_P(
    Geval, OngeldigSoepelMoment,
    testing::Values(FouteTekst{"Leeg", ""}, FouteTekst{"Wit", "   "}, FouteTekst{"Tekst", "morgen"},
                    FouteTekst{"GeenSchrikkeljaar", "2023-02-29 10:00:00"},
                    FouteTekst{"Uur24", "2024-01-01 24:00:00"}, FouteTekst{"TZonderTijd", "2024-01-01T"},
                    FouteTekst{"AchtFractieCijfers", "2024-01-01T10:00:00.12345678"},
                    FouteTekst{"AfwijkingBoven14Uur", "2024-01-01T10:00:00+15:00"},
                    FouteTekst{"RestNaAfloop", "2024-01-01T10:00:00Z x"},
                    FouteTekst{"DagEerst", "01-02-2024 10:00:00"},
                    FouteTekst{"UtcVoorHetBegin", "0001-01-01T00:00:00+01:00"}),
    [](const auto& info) { return std::string(info.param.naam); });

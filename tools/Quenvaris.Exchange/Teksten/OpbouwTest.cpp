/*
 * Pins down the Opbouw helpers that the language tables share for numbers and for the time of day.
 * The grouping, separator and locale tests are value-parameterised: a struct holds the input and
 * the expected text, TEST_P compares them, and the instantiation lists the cases. The expected
 * values are written out as literals, so a change in output shows as a failure and not as a
 * matching change on both sides.
 */
#include "Teksten/Opbouw.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Quenvaris::Exchange::Teksten;
using namespace Qt::StringLiterals;

namespace {

// One grouping case. GoogleTest uses naam as the suffix of the test name, so it has to be unique
// within the suite and hold only letters, digits and underscores.
struct GroepGeval {
    const char* naam;
    qint64 aantal;
    QChar scheiding;
    QString verwacht;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
inline void PrintTo(const GroepGeval& geval, std::ostream* os) { *os << geval.naam; }

class OpbouwGegroepeerd : public ::testing::TestWithParam<GroepGeval> {};

TEST_P(OpbouwGegroepeerd, ScheidtDuizendtallenMetHetGegevenTeken)
{
    EXPECT_EQ(Opbouw::Gegroepeerd(GetParam().aantal, GetParam().scheiding), GetParam().verwacht);
}

// The cases sit on the edges: 999 and 1000 straddle the first separator, and -999 shows that the
// minus sign does not count as a digit, which would give "-.999". The smallest qint64 has no
// positive counterpart, so dropping its sign by negation would overflow.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OpbouwGegroepeerd,
    ::testing::Values(GroepGeval{"Nul", 0, u',', u"0"_s}, GroepGeval{"DrieCijfers", 999, u',', u"999"_s},
                      GroepGeval{"Duizend", 1000, u',', u"1,000"_s},
                      GroepGeval{"Miljoenen", 1234567, u'.', u"1.234.567"_s},
                      GroepGeval{"SmalleVasteSpatie", 12345, QChar(0x202F), u"12\u202F345"_s},
                      GroepGeval{"Negatief", -1000, u'.', u"-1.000"_s},
                      GroepGeval{"NegatiefOnderDuizend", -999, u'.', u"-999"_s},
                      GroepGeval{"Kleinste64Bits", std::numeric_limits<qint64>::min(), u',',
                                 u"-9,223,372,036,854,775,808"_s},
                      GroepGeval{"Grootste64Bits", std::numeric_limits<qint64>::max(), u',',
                                 u"9,223,372,036,854,775,807"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// Getal takes no separator, so 1234567 stays one run of digits where Gegroepeerd with a full stop
// gives 1.234.567.
TEST(OpbouwGetal, SchrijftKaleCijfersZonderGroepen)
{
    EXPECT_EQ(Opbouw::Getal(1234567), u"1234567"_s);
    EXPECT_EQ(Opbouw::Getal(-1000), u"-1000"_s);
}

struct FormaatGeval {
    const char* naam;
    QString formaat;
    QString verwacht;
};

inline void PrintTo(const FormaatGeval& geval, std::ostream* os) { *os << geval.naam; }

class OpbouwTijdScheidingIn : public ::testing::TestWithParam<FormaatGeval> {};

// Works on the format text alone, so odd formats can be tried without a locale that uses them.
TEST_P(OpbouwTijdScheidingIn, NeemtWatTussenUrenEnMinutenStaat)
{
    EXPECT_EQ(Opbouw::TijdScheidingIn(GetParam().formaat), GetParam().verwacht);
}

// In Qt's notation quoted text is literal and a doubled quote stands for one quote. So HH 'h' mm
// yields the h with the blanks on both sides, and HH''mm yields a single quote. In 'kl'. HH.mm the
// first full stop comes before the hours and is skipped; the one after them counts.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OpbouwTijdScheidingIn,
    ::testing::Values(FormaatGeval{"Dubbelepunt", u"HH:mm"_s, u":"_s},
                      FormaatGeval{"Punt", u"H.mm"_s, u"."_s},
                      FormaatGeval{"TwaalfUurs", u"h:mm AP"_s, u":"_s},
                      FormaatGeval{"GeciteerdeTekst", u"HH 'h' mm"_s, u" h "_s},
                      FormaatGeval{"DubbelAanhalingstekenIsEen", u"HH''mm"_s, u"'"_s},
                      FormaatGeval{"TekstVoorDeUrenTeltNiet", u"'kl'. HH.mm"_s, u"."_s},
                      // A format that tells no separator leaves the usual one.
                      FormaatGeval{"GeenScheiding", u"HHmm"_s, u":"_s},
                      FormaatGeval{"GeenMinuten", u"HH"_s, u":"_s},
                      FormaatGeval{"GeenUren", u"mm:ss"_s, u":"_s},
                      FormaatGeval{"Leeg", u""_s, u":"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

struct LocaleGeval {
    const char* naam;
    QLocale locale;
    QString verwacht;
};

inline void PrintTo(const LocaleGeval& geval, std::ostream* os) { *os << geval.naam; }

class OpbouwTijd : public ::testing::TestWithParam<LocaleGeval> {};

// The locale decides only the separator: the fields keep their two digits and
// their 24-hour clock whatever its own time format does.
TEST_P(OpbouwTijd, SchrijftUrenMinutenEnSecondenMetDeScheidingVanDeLocale)
{
    const QLocale& locale = GetParam().locale;
    const QString s = GetParam().verwacht;
    EXPECT_EQ(Opbouw::TijdScheiding(locale), s);
    // The hour, minute and second are chosen so that 5 and 9 need a leading zero, and 14 would
    // turn into 02 on a 12-hour clock.
    EXPECT_EQ(Opbouw::Tijd(QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9)), locale), u"14"_s + s + u"05"_s + s + u"09"_s);
    EXPECT_EQ(Opbouw::Tijd(QDateTime(QDate(2026, 3, 4), QTime(0, 0, 0)), locale), u"00"_s + s + u"00"_s + s + u"00"_s);
    EXPECT_EQ(Opbouw::Tijd(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59)), locale),
              u"23"_s + s + u"59"_s + s + u"59"_s);
}

// The American locale has a 12-hour format, yet the text must keep 24 hours. Finnish is the case
// that proves the separator comes from the locale, as the others expect a colon. The expectations
// rest on the locale data that Qt carries.
INSTANTIATE_TEST_SUITE_P(
    Locales, OpbouwTijd,
    ::testing::Values(LocaleGeval{"Brits", QLocale(QLocale::English, QLocale::UnitedKingdom), u":"_s},
                      LocaleGeval{"Amerikaans", QLocale(QLocale::English, QLocale::UnitedStates), u":"_s},
                      LocaleGeval{"Nederlands", QLocale(QLocale::Dutch, QLocale::Netherlands), u":"_s},
                      LocaleGeval{"Duits", QLocale(QLocale::German, QLocale::Germany), u":"_s},
                      LocaleGeval{"Frans", QLocale(QLocale::French, QLocale::France), u":"_s},
                      LocaleGeval{"C", QLocale::c(), u":"_s},
                      LocaleGeval{"Fins", QLocale(QLocale::Finnish, QLocale::Finland), u"."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// Only the time of day is written: neither the date nor the zone shows.
TEST(OpbouwTijdDatum, DeDatumKomtNietInDeTekst)
{
    const QLocale c = QLocale::c();
    const QString verwacht = u"14:05:09"_s;
    EXPECT_EQ(Opbouw::Tijd(QDateTime(QDate(1999, 12, 31), QTime(14, 5, 9)), c), verwacht);
    // The same clock time marked as UTC must give the same text: Tijd writes the fields as they
    // stand and does not convert them.
    EXPECT_EQ(Opbouw::Tijd(QDateTime(QDate(2026, 3, 4), QTime(14, 5, 9), Qt::UTC), c), verwacht);
}

} // namespace

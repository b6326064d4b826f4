/*
 * Checks the zones a provider hands out: where they place local times, which abbreviations they
 * give, which ids are refused, and whether several threads can ask at once. Two parameterised
 * suites each run a table of named cases, and single tests cover the rest. Each test makes its own
 * provider, so its cache starts empty and no test leans on zones made by another. The expected
 * values follow the real zone rules and so depend on the zone data the library uses.
 */
#include "model/TijdzoneProvider.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <thread>
#include <vector>

using namespace Kern;

namespace {

const DatumTijd::TickDuur::rep Uur = Duur::TicksPerUur;

// Seconds are fixed at zero, so a case that needs them, such as the offset -03:00:15, calls the
// full constructor.
DatumTijd Utc(int jaar, int maand, int dag, int uur, int minuut = 0)
{
    return DatumTijd(jaar, maand, dag, uur, minuut, 0, DatumTijdSoort::Utc);
}

// One local time and where it must land; utc and afwijking together also tell which clock reading
// was chosen in a gap or an overlap.
struct PlaatsingGeval {
    const char* naam;
    const char* zone;
    DatumTijd lokaal;
    DatumTijd utc; // the instant the local time is placed at
    Duur afwijking; // the offset in force at that instant
};
inline void PrintTo(const PlaatsingGeval& g, std::ostream* os) { *os << g.naam; }

class LenientePlaatsing : public testing::TestWithParam<PlaatsingGeval> {};

TEST_P(LenientePlaatsing, KiestHetVroegsteMomentEnSchuiftOverEenGat)
{
    const auto& g = GetParam();
    TijdzoneProvider provider;
    const auto zone = provider.Zone(QString::fromLatin1(g.zone));
    ASSERT_TRUE(zone.has_value());
    const DatumTijd utc = zone->NaarUtcLenient(g.lokaal);
    EXPECT_EQ(utc, g.utc) << (utc - g.utc).TotaalMinuten() << " minutes off";
    EXPECT_EQ(utc.Soort(), DatumTijdSoort::Utc);
    EXPECT_EQ(zone->AfwijkingOp(utc), g.afwijking);
    // The direct route from the local time must give the same offset as the route through the
    // instant above.
    EXPECT_EQ(zone->AfwijkingLenient(g.lokaal), g.afwijking);
}

// A skipped time is placed with the offset from before the change: New York's 02:30 on 10 March
// plus 5 hours is 07:30 UTC, where -4:00 already holds, so clocks there show 03:30. A repeated
// time also takes the offset from before the change, which gives the earlier instant: Sydney's
// 02:30 on 7 April less 11 hours is 15:30 UTC on 6 April. With a fixed offset there is no choice:
// 02:30 less 5:30 is 21:00 the day before.
INSTANTIATE_TEST_SUITE_P(
    Geval, LenientePlaatsing,
    testing::Values(
        PlaatsingGeval{"Zomer", "Europe/Amsterdam", DatumTijd(2024, 7, 1, 12), Utc(2024, 7, 1, 10), Duur(2 * Uur)},
        PlaatsingGeval{"Winter", "Europe/Amsterdam", DatumTijd(2024, 1, 15, 12), Utc(2024, 1, 15, 11), Duur(Uur)},
        // 02:30 does not occur on 31 March 2024: it becomes 03:30 summer time.
        PlaatsingGeval{"Overgeslagen", "Europe/Amsterdam", DatumTijd(2024, 3, 31, 2, 30), Utc(2024, 3, 31, 1, 30),
                       Duur(2 * Uur)},
        // 02:30 occurs twice on 27 October 2024: the first time, still in summer time.
        PlaatsingGeval{"Dubbel", "Europe/Amsterdam", DatumTijd(2024, 10, 27, 2, 30), Utc(2024, 10, 27, 0, 30),
                       Duur(2 * Uur)},
        PlaatsingGeval{"DubbelZuidelijk", "Australia/Sydney", DatumTijd(2024, 4, 7, 2, 30),
                       Utc(2024, 4, 6, 15, 30), Duur(11 * Uur)},
        PlaatsingGeval{"OvergeslagenWest", "America/New_York", DatumTijd(2024, 3, 10, 2, 30),
                       Utc(2024, 3, 10, 7, 30), -Duur(4 * Uur)},
        PlaatsingGeval{"VasteAfwijking", "UTC+05:30", DatumTijd(2024, 3, 31, 2, 30), Utc(2024, 3, 30, 21, 0),
                       Duur(5, 30, 0)},
        PlaatsingGeval{"VasteAfwijkingMetSeconden", "UTC-03:00:15", DatumTijd(2024, 1, 1, 0, 0),
                       DatumTijd(2024, 1, 1, 3, 0, 15, DatumTijdSoort::Utc), -Duur(3, 0, 15)},
        PlaatsingGeval{"Utc", "UTC", DatumTijd(1800, 1, 1, 12), Utc(1800, 1, 1, 12), Duur()}),
    [](const auto& info) { return std::string(info.param.naam); });

// The abbreviation and the daylight flag are expected separately, since a zone can have summer
// time without a name for it.
struct AfkortingGeval {
    const char* naam;
    const char* zone;
    DatumTijd utc;
    const char* afkorting; // empty: the zone has none then
    bool zomertijd;
};
inline void PrintTo(const AfkortingGeval& g, std::ostream* os) { *os << g.naam; }

class ZoneAfkorting : public testing::TestWithParam<AfkortingGeval> {};

TEST_P(ZoneAfkorting, IsDeIanaAfkortingInElkeTaal)
{
    const auto& g = GetParam();
    TijdzoneProvider provider;
    const auto zone = provider.Zone(QString::fromLatin1(g.zone));
    ASSERT_TRUE(zone.has_value());
    EXPECT_EQ(zone->IsZomertijdOp(g.utc), g.zomertijd);
    // The display locale must not matter: American English would call
    // Amsterdam's zone "GMT+2", German "MEZ".
    const icu::Locale eerder = icu::Locale::getDefault();
    // The same zone object is asked under each locale in turn, so a name kept from an earlier
    // locale would not excuse a wrong one here.
    for (const char* taal : {"en_US", "de_DE", "nl_NL", "fr_FR"}) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(taal), status);
        EXPECT_EQ(zone->AfkortingOp(g.utc), QString::fromLatin1(g.afkorting)) << taal;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The default locale belongs to the whole process; left changed, it would reach the tests that
    // run afterwards. The loop uses EXPECT, which does not return on failure, so this line is
    // still reached.
    icu::Locale::setDefault(eerder, status);
}

// The pair at 00:59 and 01:00 UTC on 25 March 1990 pins the change to the minute. US/Eastern shows
// that an alias gets the same name as the zone it stands for, and Sydney that January can be
// summer.
INSTANTIATE_TEST_SUITE_P(
    Geval, ZoneAfkorting,
    testing::Values(AfkortingGeval{"Cet", "Europe/Amsterdam", Utc(1990, 3, 15, 13, 30), "CET", false},
                    AfkortingGeval{"Cest", "Europe/Amsterdam", Utc(1990, 7, 15, 12, 30), "CEST", true},
                    // The hour after clocks went forward on 25 March 1990.
                    AfkortingGeval{"CestNaOvergang", "Europe/Amsterdam", Utc(1990, 3, 25, 1, 0), "CEST", true},
                    AfkortingGeval{"CetVoorOvergang", "Europe/Amsterdam", Utc(1990, 3, 25, 0, 59), "CET", false},
                    AfkortingGeval{"Est", "America/New_York", Utc(2024, 1, 15, 12), "EST", false},
                    AfkortingGeval{"Edt", "America/New_York", Utc(2024, 7, 1, 12), "EDT", true},
                    AfkortingGeval{"Alias", "US/Eastern", Utc(2024, 7, 1, 12), "EDT", true},
                    AfkortingGeval{"Jst", "Asia/Tokyo", Utc(2024, 7, 1, 12), "JST", false},
                    AfkortingGeval{"ZuidelijkeZomer", "Australia/Sydney", Utc(2024, 1, 15, 12), "AEDT", true},
                    // No abbreviation: a fixed offset, UTC, local mean time of 1800.
                    AfkortingGeval{"VasteAfwijking", "UTC+05:30", Utc(2024, 7, 1, 12), "", false},
                    AfkortingGeval{"Utc", "UTC", Utc(2024, 7, 1, 12), "", false},
                    AfkortingGeval{"VoorStandaardtijd", "Europe/Amsterdam", Utc(1800, 1, 1, 12), "", false},
                    // Summer time without a name of its own.
                    AfkortingGeval{"BritseZomer", "Europe/London", Utc(2024, 7, 1, 12), "", true}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TijdzoneProvider, KentGeenOnbekendeOfAndersGespeldeIds)
{
    TijdzoneProvider provider;
    // Etc/Unknown is the library's own id for an unknown zone, so it must be refused although the
    // library returns a zone for it. The others fail on case, a trailing space, a one-digit hour,
    // an offset of 19 hours or a missing sign.
    for (const char* id : {"Nowhere/Atlantis", "Etc/Unknown", "europe/amsterdam", "", "UTC+5:00", "UTC+19:00",
                           "UTC 05:00", "Europe/Amsterdam "})
        EXPECT_FALSE(provider.Zone(QString::fromLatin1(id)).has_value()) << id;
}

TEST(TijdzoneProvider, GeeftDeZoneMetHetGevraagdeId)
{
    TijdzoneProvider provider;
    // UTC+05:30 takes the fallback that builds a constant offset; in each case Id must return the
    // text asked for.
    for (const char* id : {"Europe/Amsterdam", "UTC", "UTC+05:30", "Etc/GMT-3"}) {
        const auto zone = provider.Zone(QString::fromLatin1(id));
        ASSERT_TRUE(zone.has_value()) << id;
        EXPECT_EQ(zone->Id(), QString::fromLatin1(id));
    }
}

TEST(TijdzoneProvider, DientVeleDradenTegelijk)
{
    TijdzoneProvider provider;
    std::vector<std::thread> draden;
    // One counter for each thread, so no two threads write the same element and the counting needs
    // no lock.
    std::vector<int> fouten(8, 0);
    for (int d = 0; d < 8; ++d) {
        draden.emplace_back([&, d] {
            for (int i = 0; i < 200; ++i) {
                // Odd rounds ask for Amsterdam and even ones for Tokyo, so making a zone and
                // finding it in the cache can overlap between threads. Their offsets on 1 July, 2
                // and 9 hours, differ, so a mixed-up zone shows.
                const QString id = i % 2 ? QStringLiteral("Europe/Amsterdam") : QStringLiteral("Asia/Tokyo");
                const auto zone = provider.Zone(id);
                const Duur verwacht = i % 2 ? Duur(2 * Uur) : Duur(9 * Uur);
                if (!zone || zone->AfwijkingOp(Utc(2024, 7, 1, 12)) != verwacht)
                    ++fouten[d];
            }
        });
    }
    // The counters are read only after every thread has ended.
    for (auto& draad : draden)
        draad.join();
    for (const int aantal : fouten)
        EXPECT_EQ(aantal, 0);
}

} // namespace

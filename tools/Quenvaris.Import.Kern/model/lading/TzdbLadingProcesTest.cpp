// The time-zone data is loaded once per process, so this program has its own
// process. The build places beside it, as beside the program, the check of zone
// files and in resources/ the newer zone data (2026a).

#include "model/FictieveVragensteller.h"
#include "model/TzdbControle.h"
#include "model/UitgebreideTzdbBron.h"
#include "testsupport/QtPrinters.h"

#include <unicode/timezone.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Kern;

namespace {

TEST(TzdbLadingProces, LaadtDeNieuwereZonedataEenmaalVoorAlleDraden)
{
    // All threads ask at once, before anything else in the process used the zones.
    std::vector<const TzdbLading*> ladingen(8, nullptr);
    std::vector<std::thread> draden;
    for (std::size_t i = 0; i < ladingen.size(); ++i)
        draden.emplace_back([&ladingen, i] { ladingen[i] = &UitgebreideTzdbBron::Lading(); });
    for (auto& draad : draden)
        draad.join();
    for (const TzdbLading* lading : ladingen)
        EXPECT_EQ(lading, ladingen.front());

    const TzdbLading& lading = UitgebreideTzdbBron::Lading();
    ASSERT_NE(lading.Provider, nullptr);
    EXPECT_EQ(lading.Status, TzdbStatus::Uitgebreid);
    EXPECT_EQ(TzdbControle::Status(), TzdbStatus::Uitgebreid);

    UErrorCode fout = U_ZERO_ERROR;
    EXPECT_STREQ(icu::TimeZone::getTZDataVersion(fout), "2026a");

    // Noon of 1 January 1800 in Amsterdam: local mean time, which this data
    // takes from Brussels (+00:17:30) rather than Amsterdam's own +00:19:32.
    const auto amsterdam = lading.Provider->Zone(QStringLiteral("Europe/Amsterdam"));
    ASSERT_TRUE(amsterdam.has_value());
    const DatumTijd utc = amsterdam->NaarUtcLenient(DatumTijd(1800, 1, 1, 12));
    EXPECT_EQ(utc, DatumTijd(1800, 1, 1, 11, 42, 30));
    EXPECT_EQ(amsterdam->AfwijkingOp(utc), Duur(0, 17, 30));
    EXPECT_TRUE(FictieveVragensteller::MomentUtc().IsExactGelijk(Moment::VanUtc(DatumTijd(1800, 1, 1, 11, 42, 30))));
}

} // namespace

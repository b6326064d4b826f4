/*
 * Checks the chart names against a separately kept list and proves that each kind survives the
 * trip to its name and back.
 */
#include "database/DoelHoroscoopType.h"

#include "testsupport/DoelDatabaseBouwer.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(DoelHoroscoopType, ElkeSoortHeeftEenNaamDieTerugleest)
{
    const auto namen = Kern::Test::DoelDatabaseBouwer::AfgeleideTypes();
    // ASSERT stops here on a size mismatch, because the loop below indexes the list by kind
    // number.
    ASSERT_EQ(namen.size(), static_cast<std::size_t>(AantalBronHoroscoopSoorten));
    for (int i = 0; i < AantalBronHoroscoopSoorten; ++i) {
        const auto soort = static_cast<BronHoroscoopSoort>(i);
        EXPECT_EQ(DoelHoroscoopType::NaamVoor(soort), namen[static_cast<std::size_t>(i)]);
        EXPECT_EQ(DoelHoroscoopType::SoortVoor(namen[static_cast<std::size_t>(i)]), soort);
    }
    // Two fixed pairs whose enum names differ from the stored names.
    EXPECT_EQ(DoelHoroscoopType::NaamVoor(BronHoroscoopSoort::Uurhoek), QStringLiteral("Horary"));
    EXPECT_EQ(DoelHoroscoopType::NaamVoor(BronHoroscoopSoort::ZonneboogDirecties), QStringLiteral("SolaireArc"));
}

TEST(DoelHoroscoopType, NamenVergelijkenExact)
{
    // Near misses: wrong case, a trailing space, an inner space.
    for (const char16_t* naam : {u"Geboortekaart", u"transit", u"Transit ", u"", u"Prenatal Eclips"})
        EXPECT_FALSE(DoelHoroscoopType::SoortVoor(naam).has_value()) << QString::fromUtf16(naam).toStdString();
}

} // namespace

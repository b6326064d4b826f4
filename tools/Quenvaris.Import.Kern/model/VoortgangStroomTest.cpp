/*
 * Checks the counting and the closing of the progress stream over streams in memory. The count
 * follows the bytes read and not the position, and the reporter passes on only some of the reports
 * it gets.
 */
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "model/VoortgangStroom.h"
#include "testsupport/VerzamelVoortgang.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(VoortgangStroom, TeltGelezenBytesEnMeldtZeOpDeMelder)
{
    auto binnen = std::make_shared<GeheugenStroom>(QByteArray(1000, 'x'));
    Kern::Test::VerzamelVoortgang sink;
    LeesVoortgangMelder melder(&sink, VoortgangEenheid::Bytes, 1000); // step 5
    // Declared last and so destroyed first, which keeps the reporter and its sink alive as long as
    // the stream uses them.
    VoortgangStroom stroom(binnen, melder, true);

    char buffer[4];
    EXPECT_EQ(stroom.Lees(buffer, 4), 4); // first report
    EXPECT_EQ(stroom.Lees(std::span<char>(buffer, 3)), 3); // 7: 3 since the last, under the step
    EXPECT_EQ(stroom.Lees(buffer, 2), 2); // 9: a whole step
    // Jumping to the end moves the position to 1000 but leaves the count at 9.
    stroom.ZetPositie(1000);
    EXPECT_EQ(stroom.Lees(buffer, 4), 0); // the end reports too, with the count unchanged

    EXPECT_EQ(stroom.GelezenBytes(), 9);
    ASSERT_EQ(sink.Meldingen.size(), 2u);
    EXPECT_EQ(sink.Meldingen[0].Gedaan, 4);
    EXPECT_EQ(sink.Meldingen[1].Gedaan, 9);
    EXPECT_EQ(stroom.Lengte(), 1000);
    EXPECT_EQ(stroom.Positie(), 1000);
}

TEST(VoortgangStroom, KanNietSchrijvenEnSluitDeBinnensteAlleenAlsDatMag)
{
    // This reporter has no sink to report to.
    LeesVoortgangMelder melder(nullptr, VoortgangEenheid::Bytes, 0);
    auto openGelaten = std::make_shared<GeheugenStroom>(QByteArray("abc"));
    {
        // The inner block makes the destructor close the stream, while the test keeps its own
        // pointer to the inner stream and can ask afterwards whether that still reads.
        VoortgangStroom stroom(openGelaten, melder, true);
        EXPECT_FALSE(stroom.KanSchrijven());
        EXPECT_TRUE(stroom.KanZoeken());
        EXPECT_THROW(stroom.Schrijf("x", 1), NietOndersteundFout);
        EXPECT_NO_THROW(stroom.Spoel());
    }
    EXPECT_TRUE(openGelaten->KanLezen());

    auto meegesloten = std::make_shared<GeheugenStroom>(QByteArray("abc"));
    {
        VoortgangStroom stroom(meegesloten, melder, false);
    }
    EXPECT_FALSE(meegesloten->KanLezen());
}

} // namespace

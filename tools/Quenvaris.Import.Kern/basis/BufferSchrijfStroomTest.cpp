/*
 * Checks the buffered writer on top of a memory stream, whose contents show at each moment what
 * has been handed on. A buffer of 8 bytes makes the handovers easy to follow; the other tests
 * cover the refused operations and what closing does to the stream below.
 */
#include "basis/BufferSchrijfStroom.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(BufferSchrijfStroom, GeeftPasDoorAlsDeBufferVolIs)
{
    GeheugenStroom doel;
    BufferSchrijfStroom stroom(doel, true, 8);
    stroom.Schrijf("abcde", 5);
    EXPECT_TRUE(doel.Inhoud().isEmpty());
    stroom.Schrijf("fghij", 5);
    // 5 + 5 does not fit in 8, so the first five bytes went on and "fghij" now waits.
    EXPECT_EQ(doel.Inhoud(), "abcde");
    stroom.Schrijf("0123456789", 10); // larger than the buffer: straight through
    EXPECT_EQ(doel.Inhoud(), "abcdefghij0123456789");
    stroom.Schrijf("xy", 2);
    // The position includes the two bytes still waiting: 5 + 5 + 10 + 2 = 22.
    EXPECT_EQ(stroom.Positie(), 22);
    stroom.Spoel();
    EXPECT_EQ(doel.Inhoud(), "abcdefghij0123456789xy");
}

TEST(BufferSchrijfStroom, KanAlleenVooruitSchrijven)
{
    GeheugenStroom doel;
    BufferSchrijfStroom stroom(doel);
    EXPECT_FALSE(stroom.KanLezen());
    EXPECT_FALSE(stroom.KanZoeken());
    EXPECT_TRUE(stroom.KanSchrijven());
    char c;
    EXPECT_THROW(stroom.Lees(&c, 1), NietOndersteundFout);
    EXPECT_THROW(stroom.Lengte(), NietOndersteundFout);
    EXPECT_THROW(stroom.ZetPositie(0), NietOndersteundFout);
    EXPECT_THROW(stroom.Zoek(0, ZoekOorsprong::Einde), NietOndersteundFout);
}

TEST(BufferSchrijfStroom, SluitenGeeftDeRestDoorEnSluitAlleenZonderOpenLaten)
{
    GeheugenStroom openGelaten;
    {
        BufferSchrijfStroom stroom(openGelaten, true);
        stroom.Schrijf("abc", 3);
        stroom.Sluit();
        EXPECT_THROW(stroom.Schrijf("d", 1), ObjectVerwijderdFout);
    }
    EXPECT_EQ(openGelaten.Inhoud(), "abc");
    EXPECT_TRUE(openGelaten.KanSchrijven());

    GeheugenStroom meeGesloten;
    // With the default buffer size three bytes stay gathered, so they can only reach the stream
    // below through Sluit.
    BufferSchrijfStroom stroom(meeGesloten, false);
    stroom.Schrijf("abc", 3);
    stroom.Sluit();
    EXPECT_EQ(meeGesloten.Inhoud(), "abc");
    EXPECT_FALSE(meeGesloten.KanSchrijven());
}

} // namespace

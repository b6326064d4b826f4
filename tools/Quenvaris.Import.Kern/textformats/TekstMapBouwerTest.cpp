/*
 * Feeds one builder a series of cells and checks the ids, which depend on the calls before them.
 */
#include "textformats/TekstMapBouwer.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(TekstMapBouwer, GeeftDeDiepsteMapEnDeelt)
{
    TekstMapBouwer bouwer;
    std::vector<Melding> meldingen;
    EXPECT_EQ(bouwer.VoegToe(QStringLiteral(" \t"), QString(), &meldingen), std::nullopt);
    // The folder takes id 0 and the sub-folder 1; the deepest is returned.
    EXPECT_EQ(bouwer.VoegToe(QStringLiteral("Stra\u00dfe"), QStringLiteral("\u00c9t\u00e9"), &meldingen), 1);
    EXPECT_EQ(bouwer.VoegToe(QStringLiteral("STRA\u00dfE"), QStringLiteral("\u00e9T\u00c9"), &meldingen), 1);
    EXPECT_EQ(bouwer.VoegToe(QStringLiteral("strasse"), QString(), &meldingen), 2) << "no folding of \u00df";
    // A sub-folder of the same name under another parent is another folder.
    EXPECT_EQ(bouwer.VoegToe(QStringLiteral("strasse"), QStringLiteral("\u00e9t\u00e9"), &meldingen), 3);
    // Two top-level folders with one sub-folder each; the repeated and blank calls added none.
    EXPECT_EQ(bouwer.Mappen().size(), 4u);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_THROW(bouwer.VoegToe(QStringLiteral("a"), QString(), nullptr), ArgumentNullFout);
}

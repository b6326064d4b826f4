/*
 * Checks that choices compare by kind and members, and that their text form shows both. The text
 * is compared literally, so a change in spacing or member order fails here.
 */
#include "model/VragenstellerKeuze.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(VragenstellerKeuze, IsGelijkBijDezelfdeSoortMetGelijkeLeden)
{
    // Includes near misses: the same number 5 as a person and as a source id, the name Jan in two
    // kinds, and an absent name beside an empty one.
    const VragenstellerKeuze keuzes[] = {
        BestaandeVragensteller{5, QStringLiteral("Jan")},
        BestaandeVragensteller{5, QStringLiteral("Piet")},
        BestaandeVragensteller{6, QStringLiteral("Jan")},
        VragenstellerUitImport{5},
        VragenstellerUitImport{6},
        NieuweVragensteller{QStringLiteral("Jan")},
        NieuweVragensteller{std::nullopt},
        NieuweVragensteller{QStringLiteral("")},
        UurhoekOverslaan{},
    };
    // Every choice equals only its own copy.
    for (std::size_t i = 0; i < std::size(keuzes); ++i) {
        // Compares all 81 ordered pairs, so equality is tested in both directions.
        for (std::size_t j = 0; j < std::size(keuzes); ++j)
            EXPECT_EQ(keuzes[i] == keuzes[j], i == j) << i << ' ' << j;
    }
    // The loop compares an element with itself; these are separately built objects.
    EXPECT_EQ(VragenstellerKeuze(NieuweVragensteller{QStringLiteral("Jan")}),
              VragenstellerKeuze(NieuweVragensteller{QStringLiteral("Jan")}));
    EXPECT_EQ(VragenstellerKeuze(UurhoekOverslaan{}), VragenstellerKeuze(UurhoekOverslaan{}));
}

TEST(VragenstellerKeuze, TekstvormNoemtSoortEnLeden)
{
    EXPECT_EQ(NaarTekst(BestaandeVragensteller{5, QStringLiteral("Jan")}),
              QStringLiteral("BestaandeVragensteller { PersoonId = 5, Naam = Jan }"));
    EXPECT_EQ(NaarTekst(VragenstellerUitImport{-3}), QStringLiteral("VragenstellerUitImport { BronId = -3 }"));
    // An absent name leaves nothing between its two spaces, and a kind without members keeps only
    // the braces.
    EXPECT_EQ(NaarTekst(NieuweVragensteller{std::nullopt}), QStringLiteral("NieuweVragensteller { Naam =  }"));
    EXPECT_EQ(NaarTekst(UurhoekOverslaan{}), QStringLiteral("UurhoekOverslaan { }"));
}

} // namespace

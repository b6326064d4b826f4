/*
 * Checks the text form of id lists for SQL and a list that stops storing at its maximum but goes
 * on counting.
 */
#include "model/BegrensdeReeks.h"
#include "model/SelectieSql.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

TEST(SelectieSql, LijstIsKommaGescheidenDecimaal)
{
    EXPECT_EQ(SelectieSql::Lijst(std::vector<qint32>{9, 12, 8}), "9,12,8");
    EXPECT_EQ(SelectieSql::Lijst(std::vector<qint32>{-3}), "-3");
    EXPECT_EQ(SelectieSql::Lijst(std::vector<qint32>{}), "");
    // A vector keeps its order; a set has none, so its ids come out sorted.
    EXPECT_EQ(SelectieSql::Lijst(QSet<qint32>{12, 8, 9}), "8,9,12");
}

TEST(BegrensdeReeks, HoudtHetMaximumEnTeltAlles)
{
    BegrensdeReeks<int> reeks(2);
    reeks.Voeg(1);
    EXPECT_FALSE(reeks.IsVol());
    reeks.Voeg(2);
    reeks.Voeg(3);
    reeks.TelAlleen();
    EXPECT_TRUE(reeks.IsVol());
    EXPECT_EQ(reeks.Items(), (std::vector<int>{1, 2}));
    // Three added and one only counted.
    EXPECT_EQ(reeks.Totaal(), 4);
}

} // namespace

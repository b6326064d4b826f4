/*
 * Checks four small rules of the plan model: how GeplandePersoon joins its name parts, how
 * ImportOpties builds a default folder name from a name and a date, which outcome counts as
 * success, and when a planned folder is new. The name rule runs over a table of NaamGeval rows,
 * while the other tests build their object in place. The tests share no state, so they can run in
 * any order.
 */
#include "importing/ImportVerslag.h"
#include "planning/GeplandeMap.h"
#include "planning/GeplandePersoon.h"
#include "planning/ImportOpties.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct NaamGeval {
    const char* naam;
    std::optional<QString> voornaam;
    std::optional<QString> tussenvoegsels;
    std::optional<QString> achternaam;
    QString verwacht;
};
inline void PrintTo(const NaamGeval& g, std::ostream* os) { *os << g.naam; }

class GeplandePersoonNaamTest : public ::testing::TestWithParam<NaamGeval> {};

} // namespace

// A part that is absent, empty or only white space drops out together with its separator, while
// white space inside a part stays as given.
TEST_P(GeplandePersoonNaamTest, VolledigeNaamLaatLegeDelenWeg)
{
    GeplandePersoon persoon;
    persoon.Voornaam = GetParam().voornaam;
    persoon.Tussenvoegsels = GetParam().tussenvoegsels;
    persoon.Achternaam = GetParam().achternaam;
    EXPECT_EQ(persoon.VolledigeNaam(), GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, GeplandePersoonNaamTest,
    ::testing::Values(
        NaamGeval{"witAlsTussenvoegsel", QStringLiteral("Jan"), QStringLiteral("  "), QStringLiteral("Smit"),
                  QStringLiteral("Jan Smit")},
        NaamGeval{"zonderVoornaam", std::nullopt, QStringLiteral("van"), QStringLiteral("Dam"),
                  QStringLiteral("van Dam")},
        NaamGeval{"allesAfwezig", std::nullopt, std::nullopt, std::nullopt, QString()},
        NaamGeval{"legeTeksten", QStringLiteral(""), QStringLiteral("\t"), QStringLiteral("Ek"), QStringLiteral("Ek")},
        NaamGeval{"alleDrie", QStringLiteral("Anna"), QStringLiteral("de"), QStringLiteral("Vries"),
                  QStringLiteral("Anna de Vries")},
        NaamGeval{"binnenWitBlijft", QStringLiteral("Anna  Maria"), std::nullopt, QStringLiteral("Bos"),
                  QStringLiteral("Anna  Maria Bos")}),
    [](const ::testing::TestParamInfo<NaamGeval>& info) { return std::string(info.param.naam); });

TEST(ImportOptiesTest, StandaardMapNaamZetDeDatumAchterDeNaam)
{
    EXPECT_EQ(ImportOpties::StandaardMapNaam(QStringLiteral("AAF"), DatumTijd(2026, 12, 15)),
              QStringLiteral("AAF-import 2026-12-15"));
    // The year is padded to four digits, and a time one second before midnight does not push the
    // date on.
    EXPECT_EQ(ImportOpties::StandaardMapNaam(QStringLiteral("Import"), DatumTijd(987, 1, 2, 23, 59, 59)),
              QStringLiteral("Import-import 0987-01-02"));
}

TEST(ImportVerslagTest, AlleenVoltooidIsGeslaagd)
{
    for (qint32 waarde = 0; waarde <= 8; ++waarde) {
        ImportVerslag verslag;
        verslag.Uitkomst = static_cast<ImportUitkomst>(waarde);
        EXPECT_EQ(verslag.IsGeslaagd(), waarde == 0) << waarde;
    }
}

TEST(GeplandeMapTest, NieuwIsEenMapZonderBestaandeId)
{
    GeplandeMap map;
    EXPECT_TRUE(map.IsNieuw());
    // Newness depends on whether an id is set, not on its value: 0 still counts as an existing
    // folder.
    map.BestaandeId = 0;
    EXPECT_FALSE(map.IsNieuw());
}

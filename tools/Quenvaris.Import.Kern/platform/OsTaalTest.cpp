/*
 * Checks how a locale name is cut down to its language part, with one table row per kind of name.
 */
#include "platform/OsTaal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct NaamGeval {
    const char* naam;
    QString localeNaam;
    QString verwacht;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the struct's
// raw bytes.
inline void PrintTo(const NaamGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class OsTaalCodeVan : public ::testing::TestWithParam<NaamGeval> {};

TEST_P(OsTaalCodeVan, NeemtHetTaaldeel)
{
    EXPECT_EQ(OsTaal::TaalCodeVan(GetParam().localeNaam), GetParam().verwacht);
}

// The label becomes the last part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OsTaalCodeVan,
    ::testing::Values(NaamGeval{"Unix", "nl_BE.UTF-8", "nl"}, NaamGeval{"Windows", "fr-CA", "fr"},
                      NaamGeval{"Modifier", "de@euro", "de"}, NaamGeval{"Tekenset", "en.UTF-8", "en"},
                      NaamGeval{"HoofdlettersOmlaag", "NL_nl", "nl"}, NaamGeval{"ZonderScheiding", "nl", "nl"},
                      NaamGeval{"C", "C", "c"}, NaamGeval{"Leeg", "", ""},
                      NaamGeval{"BegintMetScheiding", "-NL", "-nl"}, NaamGeval{"EersteScheidingTelt", "pt-BR_x", "pt"}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

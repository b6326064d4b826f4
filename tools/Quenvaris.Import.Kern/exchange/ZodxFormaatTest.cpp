/*
 * Checks how a version is read from the text of a JSON number, with one table row per case. A row
 * pairs the text with the expected version, where nullopt means that the text is refused.
 */
#include "exchange/ZodxFormaat.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct VersieGeval {
    const char* naam;
    QByteArray tekst;
    std::optional<qint64> versie;
};
// Lets a failure report show the case name instead of the struct's raw bytes.
inline void PrintTo(const VersieGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxVersie : public testing::TestWithParam<VersieGeval> {};

TEST_P(ZodxVersie, NeemtElkGeheelVanaf1)
{
    EXPECT_EQ(ZodxFormaat::LeesVersie(GetParam().tekst), GetParam().versie);
}

// "10E-1" is accepted because its exponent only strips a trailing zero, leaving 1. Grootste and
// TeGroot both have 19 digits, so only the final comparison with the qint64 maximum separates
// them, while "1e19" needs 20 digits and already fails on length. The names become test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Geval, ZodxVersie,
    testing::Values(VersieGeval{"Een", "1", 1}, VersieGeval{"Twee", "2", 2}, VersieGeval{"EenPuntNul", "1.0", 1},
                    VersieGeval{"EenE0", "1e0", 1}, VersieGeval{"TienEMin1", "10E-1", 1},
                    VersieGeval{"NulPuntEenE1", "0.1e1", 1}, VersieGeval{"Honderd", "1E+2", 100},
                    VersieGeval{"Grootste", "9223372036854775807", std::numeric_limits<qint64>::max()},
                    VersieGeval{"TeGroot", "9223372036854775808", std::nullopt},
                    VersieGeval{"TeGrootExponent", "1e19", std::nullopt},
                    VersieGeval{"HeelKleineBreuk", "1.0000000000000000001", std::nullopt},
                    VersieGeval{"Breuk", "1.5", std::nullopt}, VersieGeval{"Nul", "0", std::nullopt},
                    VersieGeval{"NulPuntNul", "0.0", std::nullopt}, VersieGeval{"Negatief", "-1", std::nullopt},
                    VersieGeval{"GeenGetal", "\"1\"", std::nullopt}, VersieGeval{"PuntZonderCijfers", "1.", std::nullopt},
                    VersieGeval{"VoorloopNul", "01", std::nullopt}, VersieGeval{"Leeg", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

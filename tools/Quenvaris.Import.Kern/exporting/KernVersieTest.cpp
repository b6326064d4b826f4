/*
 * Holds the library's version text to the build's version macro, and runs its three-part form over
 * a table of inputs, where a text that does not qualify gives 1.0.0.
 */
#include "exporting/KernVersie.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

TEST(KernVersieTest, IsDeVersieVanHetProject)
{
    EXPECT_EQ(KernVersie::Tekst(), QStringLiteral(QV_PROJECT_VERSIE));
    EXPECT_NE(KernVersie::Tekst(), KernVersie::Onbekend);
}

struct VersieGeval {
    // Becomes the suffix of the test's name, so googletest needs it unique within the table.
    const char* naam;
    const char* versie;
    const char* verwacht;
};

class DrieDelen : public ::testing::TestWithParam<VersieGeval> {};

TEST_P(DrieDelen, GeeftDrieGetallenOfDeTerugval)
{
    EXPECT_EQ(KernVersie::DrieDelen(QString::fromUtf8(GetParam().versie)), QString::fromUtf8(GetParam().verwacht));
}

INSTANTIATE_TEST_SUITE_P(
    Versies, DrieDelen,
    ::testing::Values(VersieGeval{"Drie", "1.1.2", "1.1.2"}, VersieGeval{"Vier", "2.4.1.7", "2.4.1"},
                      VersieGeval{"VoorloopNul", "1.02.3", "1.2.3"}, VersieGeval{"Twee", "1.1", "1.0.0"},
                      VersieGeval{"Leeg", "", "1.0.0"}, VersieGeval{"LeegDeel", "1..2", "1.0.0"},
                      VersieGeval{"Letters", "1.1.2-beta", "1.0.0"}, VersieGeval{"Teken", "1.-1.2", "1.0.0"},
                      VersieGeval{"TeGroot", "1.1.99999999999999999999999", "1.0.0"}),
    [](const auto& info) { return std::string(info.param.naam); });

/*
 * Checks joining through a table of cases and the absolute form through direct calls. The joining
 * cases spell out the whole expected text, because joining does not depend on the current
 * directory.
 */
#include "platform/Pad.h"

#include "testsupport/QtPrinters.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct CombinatieGeval {
    const char* naam;
    const char* eerste;
    const char* tweede;
    const char* verwacht;
};

inline void PrintTo(const CombinatieGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class PadCombineer : public ::testing::TestWithParam<CombinatieGeval> {};

} // namespace

TEST_P(PadCombineer, VoegtAlleenWaarNodigEenScheidingIn)
{
    const CombinatieGeval& geval = GetParam();
    // The table holds plain char literals, so both inputs and the expected text are decoded as
    // UTF-8 in the same way.
    EXPECT_EQ(Pad::Combineer(QString::fromUtf8(geval.eerste), QString::fromUtf8(geval.tweede)),
              QString::fromUtf8(geval.verwacht));
}

INSTANTIATE_TEST_SUITE_P(Gevallen, PadCombineer,
                         ::testing::Values(CombinatieGeval{"Gewoon", "/a/b", "c", "/a/b/c"},
                                           CombinatieGeval{"EersteEindigtOpScheiding", "/a/b/", "c", "/a/b/c"},
                                           CombinatieGeval{"TweedeGeworteld", "/a/b", "/c", "/c"},
                                           CombinatieGeval{"EersteLeeg", "", "c", "c"},
                                           CombinatieGeval{"TweedeLeeg", "/a", "", "/a"}),
                         [](const auto& info) { return std::string(info.param.naam); });

TEST(Pad, VolledigMaaktAbsoluutZonderAfsluitendeScheiding)
{
    // The ".." takes away "b" in the text alone, so none of these folders has to exist.
    EXPECT_EQ(Pad::Volledig(QStringLiteral("/a/b/../c//")), QStringLiteral("/a/c"));
    EXPECT_EQ(Pad::Volledig(QStringLiteral("/")), QStringLiteral("/"));
    // A relative path starts at the current directory, which differs per run, so the expected text
    // is built here.
    EXPECT_EQ(Pad::Volledig(QStringLiteral("x/./y")), QDir::currentPath() + QStringLiteral("/x/y"));
}

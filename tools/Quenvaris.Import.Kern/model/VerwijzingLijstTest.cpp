/*
 * Pins the byte layout of a stored list of references, so that a change in coding or decoding
 * shows up as a changed byte. A list starts with its row count in four bytes, lowest byte first.
 * Each row then has a byte for Leeg, a byte telling whether a role is present, the role's length
 * and UTF-8 text if it is, and Subject and Sequence in four bytes each.
 */
#include "model/WerkbestandOpslag.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kern;

namespace {

struct CodeerGeval {
    const char* naam;
    std::vector<VerwijzingRegel> regels;
    QByteArray bytes;
};
inline void PrintTo(const CodeerGeval& g, std::ostream* os) { *os << g.naam; }

// Takes int values because 0xff and the like do not fit a signed char in a braced list.
QByteArray B(std::initializer_list<int> waarden)
{
    QByteArray uit;
    for (int w : waarden)
        uit.append(static_cast<char>(w));
    return uit;
}

// A length of 130 no longer fits in seven bits: it is written as 0x82 (2 plus the continuation
// bit) and 0x01, which stands for 128.
const QString rol130 = QString(130, u'r');

class VerwijzingLijst : public testing::TestWithParam<CodeerGeval> {};

TEST_P(VerwijzingLijst, HeeftDezeBytesEnLeestZeTerug)
{
    const auto& g = GetParam();
    EXPECT_EQ(WerkbestandOpslag::Codeer(g.regels), g.bytes);
    EXPECT_EQ(WerkbestandOpslag::Decodeer(g.bytes), g.regels);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, VerwijzingLijst,
    testing::Values(
        CodeerGeval{"Leeg", {}, B({0, 0, 0, 0})},
        CodeerGeval{"ZonderRol", {VerwijzingRegel{false, {}, 1, 258}}, B({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0})},
        CodeerGeval{"LegeVerwijzingMetNegatieveWaarden",
                    {VerwijzingRegel{true, {}, -1, -2}},
                    B({1, 0, 0, 0, 1, 0, 0xff, 0xff, 0xff, 0xff, 0xfe, 0xff, 0xff, 0xff})},
        CodeerGeval{"RolInUtf8",
                    {VerwijzingRegel{false, QStringLiteral("\u00e9a"), 0, 0}},
                    B({1, 0, 0, 0, 0, 1, 3, 0xc3, 0xa9, 'a', 0, 0, 0, 0, 0, 0, 0, 0})},
        CodeerGeval{"LegeRolIsAanwezig",
                    {VerwijzingRegel{false, QString(), 0, 0}},
                    B({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        CodeerGeval{"LangeRolKrijgtTweeLengteBytes",
                    {VerwijzingRegel{false, rol130, 3, 4}},
                    B({1, 0, 0, 0, 0, 1, 0x82, 0x01}) + rol130.toLatin1() + B({3, 0, 0, 0, 4, 0, 0, 0})}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(VerwijzingLijstLezen, NeemtElkeByteBehalveNulAlsWaar)
{
    const auto regels = WerkbestandOpslag::Decodeer(B({1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_TRUE(regels[0].Leeg);
}

TEST(VerwijzingLijstLezen, LeestPreciesHetAangekondigdeAantal)
{
    const QByteArray twee = WerkbestandOpslag::Codeer({VerwijzingRegel{false, {}, 1, 1}, VerwijzingRegel{}});
    QByteArray een = twee;
    // Lowers the count from 2 to 1 but leaves the second row in place, so 10 of the 24 bytes
    // remain unread.
    een[0] = 1;
    EXPECT_EQ(WerkbestandOpslag::Decodeer(een), (std::vector<VerwijzingRegel>{VerwijzingRegel{false, {}, 1, 1}}));
}

TEST(VerwijzingLijstLezen, EenTeKorteBlobFaalt)
{
    const QByteArray heel = WerkbestandOpslag::Codeer({VerwijzingRegel{false, QStringLiteral("rol"), 1, 1}});
    // The whole list is 18 bytes, so each cut from 0 to 17 bytes is tried, including cuts inside
    // the count and inside the role.
    for (qsizetype lengte = 0; lengte < heel.size(); ++lengte)
        EXPECT_THROW(WerkbestandOpslag::Decodeer(heel.left(lengte)), InOutFout) << lengte;
}

} // namespace

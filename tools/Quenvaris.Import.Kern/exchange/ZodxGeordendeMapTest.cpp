#include "exchange/ZodxGeordendeMap.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

QStringList Sleutels(const ZodxTekstMap& map)
{
    QStringList sleutels;
    for (const auto& [sleutel, waarde] : map)
        sleutels.append(sleutel);
    return sleutels;
}

TEST(ZodxGeordendeMap, HoudtDeVolgordeVanToevoegen)
{
    ZodxTekstMap map;
    for (const auto* sleutel : {"method", "age", "key", "direction", "aspects"})
        map.Zet(sleutel, QString(sleutel).toUpper());
    EXPECT_EQ(Sleutels(map), (QStringList{"method", "age", "key", "direction", "aspects"}));
    ASSERT_NE(map.Zoek(u"key"), nullptr);
    EXPECT_EQ(*map.Zoek(u"key"), "KEY");
}

TEST(ZodxGeordendeMap, EenTweedeWaardeVervangtDeEersteOpHaarPlaats)
{
    ZodxTekstMap map{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    map.Zet("b", "twee");
    EXPECT_EQ(Sleutels(map), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(map.Aantal(), 3);
    EXPECT_EQ(*map.Zoek(u"b"), "twee");
    EXPECT_EQ(*map.Zoek(u"c"), "3");
}

TEST(ZodxGeordendeMap, SleutelsVergelijkenExact)
{
    const ZodxTekstMap map{{"houses", "cusp-midpoints"}};
    EXPECT_TRUE(map.Bevat(u"houses"));
    EXPECT_FALSE(map.Bevat(u"Houses"));
    EXPECT_FALSE(map.Bevat(u"houses "));
    EXPECT_EQ(map.Zoek(u"house"), nullptr);
}

TEST(ZodxGeordendeMap, GelijkBijDezelfdeParenInDezelfdeVolgorde)
{
    const ZodxTekstMap ab{{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(ab, (ZodxTekstMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_NE(ab, (ZodxTekstMap{{"b", "2"}, {"a", "1"}}));
    EXPECT_NE(ab, (ZodxTekstMap{{"a", "1"}, {"b", "3"}}));
    EXPECT_NE(ab, (ZodxTekstMap{{"a", "1"}}));
}

} // namespace

/*
 * Checks that a text map keeps its keys in the order they were added, replaces values in place,
 * compares keys and whole maps exactly, and behaves the same on both sides of the size at which it
 * builds an index. Order is judged through Sleutels, which walks the map's own iterators; values
 * are read back through Zoek. Only the last test holds enough keys to reach the index.
 */
#include "exchange/ZodxGeordendeMap.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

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
    // The keys are not in alphabetical order, so a map that sorted them would fail here: "age"
    // would come first and "method" last.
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

// Small maps search their keys in order, larger ones through an index: growing
// past that point, and copies made on either side of it, find and replace every
// key and keep the order.
TEST(ZodxGeordendeMap, VindtEnVervangtElkeSleutelOokInGroteMappen)
{
    ZodxTekstMap map;
    QStringList verwacht;
    std::vector<ZodxTekstMap> kopieen;
    // Keys k0 to k15 are found by walking the list; adding k16, the seventeenth, builds the index
    // over all of them, and later keys join it one by one.
    for (int i = 0; i < 40; ++i) {
        const QString sleutel = QStringLiteral("k%1").arg(i);
        map.Zet(sleutel, QString::number(i));
        verwacht.append(sleutel);
        kopieen.push_back(map);
    }
    // One key for each way into the index: k3 was copied in when it was built, k30 joined it
    // afterwards, and k16 is the key that caused the build.
    map.Zet(QStringLiteral("k3"), QStringLiteral("drie"));
    map.Zet(QStringLiteral("k30"), QStringLiteral("dertig"));
    map.Zet(QStringLiteral("k16"), QStringLiteral("zestien"));
    EXPECT_EQ(map.Aantal(), 40);
    EXPECT_EQ(Sleutels(map), verwacht);
    EXPECT_EQ(*map.Zoek(u"k3"), "drie");
    EXPECT_EQ(*map.Zoek(u"k30"), "dertig");
    EXPECT_EQ(*map.Zoek(u"k16"), "zestien");
    EXPECT_EQ(map.Zoek(u"k40"), nullptr);
    for (size_t n = 0; n < kopieen.size(); ++n) {
        const ZodxTekstMap& kopie = kopieen[n];
        ASSERT_EQ(kopie.Aantal(), static_cast<qsizetype>(n + 1));
        for (size_t i = 0; i <= n; ++i) {
            const auto* waarde = kopie.Zoek(QStringLiteral("k%1").arg(i));
            ASSERT_NE(waarde, nullptr) << n << " " << i;
            EXPECT_EQ(*waarde, QString::number(static_cast<int>(i)));
        }
        // The key that follows was added to the source map after this copy was taken, if at all,
        // so the copy must not know it.
        EXPECT_EQ(kopie.Zoek(QStringLiteral("k%1").arg(n + 1)), nullptr);
    }
}

} // namespace

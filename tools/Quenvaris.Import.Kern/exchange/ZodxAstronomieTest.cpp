/*
 * Checks the key lists and the translations between keys and numbers, mostly through tables of
 * named cases. Each table has its own fixture class, while the case structs and the naming lambda
 * are shared where the shape allows. Separate tests cover what a table of single translations
 * cannot show: the round trip, the draconic zodiacs, and keys that the format knows but the main
 * program does not compute. The last part ties the house-system enum to the order of its keys.
 */
#include "exchange/ZodxAstronomie.h"
#include "settings/QuenvarisHuisSysteem.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// A key and the number expected for it, used for both zodiacs and ayanamsas. An empty optional
// means an absent key on the one side and no number on the other.
struct SleutelGeval {
    // Becomes part of the test's name, so it has to be unique within its table and made of letters
    // and digits; GoogleTest does not accept blanks or hyphens there.
    const char* naam;
    std::optional<QString> sleutel;
    std::optional<qint32> nummer;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure, instead of the raw bytes of the struct.
inline void PrintTo(const SleutelGeval& g, std::ostream* os) { *os << g.naam; }

// Generic, so it serves the three case structs alike; a new struct needs a `naam` member to use
// it.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// An empty class of its own, because a table is attached to a fixture by name: with one shared
// fixture, the zodiac cases would also run against the ayanamsa test.
class ZodxSysteemVoor : public ::testing::TestWithParam<SleutelGeval> {};

TEST_P(ZodxSysteemVoor, GeeftHetNummerVanHetHoofdprogramma)
{
    // Compares two optionals, so number 0 and no number count as different. That matters for
    // "tropical", whose number is 0.
    EXPECT_EQ(ZodxAstronomieVertaling::SysteemVoor(GetParam().sleutel), GetParam().nummer);
}

// The capital and the leading blank show that keys are compared exactly. The draconic cases are
// keys of the format that must still give no number.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxSysteemVoor,
    ::testing::Values(SleutelGeval{"Tropisch", QString("tropical"), 0},
                      SleutelGeval{"Siderisch", QString("sidereal"), 1},
                      SleutelGeval{"HoofdletterIsGeenSleutel", QString("Sidereal"), std::nullopt},
                      SleutelGeval{"SpatieIsGeenSleutel", QString(" sidereal"), std::nullopt},
                      SleutelGeval{"DraconischGemiddeld", QString("draconic-mean-node"), std::nullopt},
                      SleutelGeval{"DraconischWaar", QString("draconic-true-node"), std::nullopt},
                      SleutelGeval{"Onbekend", QString("heliocentric"), std::nullopt},
                      SleutelGeval{"Leeg", QString(""), std::nullopt},
                      SleutelGeval{"Afwezig", std::nullopt, std::nullopt}),
    naamVan);

class ZodxAyanamsaVoor : public ::testing::TestWithParam<SleutelGeval> {};

TEST_P(ZodxAyanamsaVoor, GeeftHetNummerVanHetHoofdprogramma)
{
    EXPECT_EQ(ZodxAstronomieVertaling::AyanamsaVoor(GetParam().sleutel), GetParam().nummer);
}

// The six numbered keys follow the order of Hoofdprogramma, so a key moved in that list fails
// here.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxAyanamsaVoor,
    ::testing::Values(SleutelGeval{"Lahiri", QString("lahiri"), 0},
                      SleutelGeval{"Raman", QString("raman"), 1},
                      SleutelGeval{"Krishnamurti", QString("krishnamurti"), 2},
                      SleutelGeval{"FaganBradley", QString("fagan-bradley"), 3},
                      SleutelGeval{"DeLuce", QString("de-luce"), 4},
                      SleutelGeval{"UshaShashi", QString("usha-shashi"), 5},
                      SleutelGeval{"BekendZonderNummer", QString("galcent-0sag"), std::nullopt},
                      SleutelGeval{"HoofdletterIsGeenSleutel", QString("Lahiri"), std::nullopt},
                      SleutelGeval{"Onbekend", QString("lahiri-2"), std::nullopt},
                      SleutelGeval{"Afwezig", std::nullopt, std::nullopt}),
    naamVan);

// Both halves are needed: without the first, a misspelt key would also give no number and the
// second check would pass for the wrong reason.
TEST(ZodxAstronomieVertaling, BekendeAyanamsaZonderNummer)
{
    EXPECT_TRUE(ZodxAyanamsas::Bekend().contains("galcent-0sag"));
    EXPECT_FALSE(ZodxAstronomieVertaling::AyanamsaVoor(QString("galcent-0sag")));
}

// The reverse direction: the number goes in and a key always comes out, so neither field is
// optional.
struct NummerGeval {
    const char* naam;
    qint32 nummer;
    const char* sleutel;
};

inline void PrintTo(const NummerGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxZodiacSleutelVoor : public ::testing::TestWithParam<NummerGeval> {};

TEST_P(ZodxZodiacSleutelVoor, GeeftDeSleutelOmTeSchrijven)
{
    // The wrapper type picks the overload. A bare qint32 would not say whether a zodiac or an
    // ayanamsa is meant.
    EXPECT_EQ(ZodxAstronomieVertaling::SleutelVoor(ZodiacNummer{GetParam().nummer}), GetParam().sleutel);
}

// The case for 2 guards against plain indexing: the list has a draconic key at that place, yet
// "tropical" must be written.
INSTANTIATE_TEST_SUITE_P(Alle, ZodxZodiacSleutelVoor,
                         ::testing::Values(NummerGeval{"Nul", 0, "tropical"}, NummerGeval{"Een", 1, "sidereal"},
                                           NummerGeval{"Twee", 2, "tropical"},
                                           NummerGeval{"Negatief", -1, "tropical"}),
                         naamVan);

class ZodxAyanamsaSleutelVoor : public ::testing::TestWithParam<NummerGeval> {};

TEST_P(ZodxAyanamsaSleutelVoor, GeeftDeSleutelOmTeSchrijven)
{
    EXPECT_EQ(ZodxAstronomieVertaling::SleutelVoor(AyanamsaNummer{GetParam().nummer}), GetParam().sleutel);
}

// 5 is the last number with a key and 6 the first without one. -1 and 2147483647, the largest
// qint32, test the range check far from that edge on either side.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxAyanamsaSleutelVoor,
    ::testing::Values(NummerGeval{"Nul", 0, "lahiri"}, NummerGeval{"Een", 1, "raman"},
                      NummerGeval{"Twee", 2, "krishnamurti"}, NummerGeval{"Drie", 3, "fagan-bradley"},
                      NummerGeval{"Vier", 4, "de-luce"}, NummerGeval{"Vijf", 5, "usha-shashi"},
                      NummerGeval{"Zes", 6, "lahiri"}, NummerGeval{"Negen", 9, "lahiri"},
                      NummerGeval{"Negatief", -1, "lahiri"}, NummerGeval{"Grootste", 2147483647, "lahiri"}),
    naamVan);

TEST(ZodxAstronomieVertaling, NummersOverlevenDeHeenEnTerugweg)
{
    // The loops stop at 1 and 5, the last numbers with a key of their own. Beyond that the trip
    // does not return its start: ayanamsa 6 is written as "lahiri" and read back as 0.
    for (qint32 nummer = 0; nummer <= 1; ++nummer)
        EXPECT_EQ(ZodxAstronomieVertaling::SysteemVoor(ZodxAstronomieVertaling::SleutelVoor(ZodiacNummer{nummer})),
                  nummer);
    for (qint32 nummer = 0; nummer <= 5; ++nummer)
        EXPECT_EQ(
            ZodxAstronomieVertaling::AyanamsaVoor(ZodxAstronomieVertaling::SleutelVoor(AyanamsaNummer{nummer})),
            nummer);
}

TEST(ZodxZodiacSystemen, AlleenDeDraconischeZodiakenZijnDraconisch)
{
    EXPECT_TRUE(ZodxZodiacSystemen::IsDraconisch(QString("draconic-mean-node")));
    EXPECT_TRUE(ZodxZodiacSystemen::IsDraconisch(QString("draconic-true-node")));
    EXPECT_FALSE(ZodxZodiacSystemen::IsDraconisch(QString("tropical")));
    EXPECT_FALSE(ZodxZodiacSystemen::IsDraconisch(QString("sidereal")));
    // Differs from a real key by its capital alone, so it fails if the comparison ever ignores
    // case.
    EXPECT_FALSE(ZodxZodiacSystemen::IsDraconisch(QString("Draconic-mean-node")));
    EXPECT_FALSE(ZodxZodiacSystemen::IsDraconisch(std::nullopt));
}

TEST(ZodxHouseSystemen, EqualMcIsBekendMaarNietVanHetHoofdprogramma)
{
    EXPECT_TRUE(ZodxHouseSystemen::Bekend().contains("equal-mc"));
    EXPECT_FALSE(ZodxHouseSystemen::Hoofdprogramma().contains("equal-mc"));
}

// Pairs an enum value with its key, so the table names the systems and does not repeat their
// numbers.
struct HuisSysteemGeval {
    const char* naam;
    QuenvarisHuisSysteem systeem;
    const char* sleutel;
};

inline void PrintTo(const HuisSysteemGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxHuisSysteemNummer : public ::testing::TestWithParam<HuisSysteemGeval> {};

// The settings file and the database store the enum's numbers; the export screen
// turns them into keys through the index.
TEST_P(ZodxHuisSysteemNummer, IsDeIndexVanDeSleutel)
{
    // Uses the enum's number as the index. Reordering either the enum or the key list without the
    // other makes the pairs disagree.
    EXPECT_EQ(ZodxHouseSystemen::Hoofdprogramma().at(static_cast<qint32>(GetParam().systeem)), GetParam().sleutel);
}

// The case names leave out the underscores of enum values such as Polich_Page, since GoogleTest
// advises against them in test names.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxHuisSysteemNummer,
    ::testing::Values(HuisSysteemGeval{"Placidus", QuenvarisHuisSysteem::Placidus, "placidus"},
                      HuisSysteemGeval{"Koch", QuenvarisHuisSysteem::Koch, "koch"},
                      HuisSysteemGeval{"WholeSign", QuenvarisHuisSysteem::WholeSign, "whole-sign"},
                      HuisSysteemGeval{"Equal", QuenvarisHuisSysteem::Equal, "equal"},
                      HuisSysteemGeval{"Campanus", QuenvarisHuisSysteem::Campanus, "campanus"},
                      HuisSysteemGeval{"Regiomontanus", QuenvarisHuisSysteem::Regiomontanus, "regiomontanus"},
                      HuisSysteemGeval{"Porphyry", QuenvarisHuisSysteem::Porphyry, "porphyry"},
                      HuisSysteemGeval{"Alcabitius", QuenvarisHuisSysteem::Alcabitius, "alcabitius"},
                      HuisSysteemGeval{"Morinus", QuenvarisHuisSysteem::Morinus, "morinus"},
                      HuisSysteemGeval{"Meridian", QuenvarisHuisSysteem::Meridian, "meridian"},
                      HuisSysteemGeval{"Azimuthal", QuenvarisHuisSysteem::Azimuthal, "azimuthal"},
                      HuisSysteemGeval{"PolichPage", QuenvarisHuisSysteem::Polich_Page, "polich-page"},
                      HuisSysteemGeval{"Krusinski", QuenvarisHuisSysteem::Krusinski, "krusinski"},
                      HuisSysteemGeval{"PullenSd", QuenvarisHuisSysteem::Pullen_SD, "pullen-sd"},
                      HuisSysteemGeval{"PullenSr", QuenvarisHuisSysteem::Pullen_SR, "pullen-sr"},
                      HuisSysteemGeval{"Sripati", QuenvarisHuisSysteem::Sripati, "sripati"}),
    naamVan);

TEST(ZodxHouseSystemen, EenSleutelPerHuisSysteemVanHetHoofdprogramma)
{
    // Complements the table above, which looks up the systems it lists and would not notice a
    // surplus key at the end of the list.
    EXPECT_EQ(ZodxHouseSystemen::Hoofdprogramma().size(), AantalQuenvarisHuisSystemen);
}

} // namespace

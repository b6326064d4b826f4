/*
 * Checks the method translation both ways and the support rule through tables of cases. Each
 * MethodeGeval row runs through two tests and each OndersteuntGeval row through one, with the
 * row's naam as the last part of the test name. For the second table, T turns null pointers into
 * absent optionals before the call. A few plain tests cover what does not fit a row, such as the
 * call that leaves out the last arguments.
 */
#include "exchange/QuenvarisRekenwijze.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// Takes the parameter info of either table, since both structs have a naam. GoogleTest needs these
// names to be unique within one instantiation and free of spaces and punctuation.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

struct MethodeGeval {
    const char* naam;
    std::optional<QString> sleutel;
    // None when the main program has no name for the key; the test of the way back then has
    // nothing to check.
    std::optional<QString> quenvaris;
};

// Without a printer GoogleTest would show the raw bytes of the struct in its messages.
inline void PrintTo(const MethodeGeval& g, std::ostream* os) { *os << g.naam; }

class QuenvarisRekenwijzeMethode : public ::testing::TestWithParam<MethodeGeval> {};

TEST_P(QuenvarisRekenwijzeMethode, VertaaltDeMethodeNaarHetHoofdprogramma)
{
    EXPECT_EQ(QuenvarisRekenwijze::QuenvarisMethodeVoor(GetParam().sleutel), GetParam().quenvaris);
}

TEST_P(QuenvarisRekenwijzeMethode, VertaaltDeNaamTerug)
{
    // Returning early makes such a row pass; it is not reported as skipped.
    if (!GetParam().quenvaris)
        return;
    EXPECT_EQ(QuenvarisRekenwijze::RegisterWaardeVoor(GetParam().quenvaris), GetParam().sleutel);
}

// The first three rows are the full table. The others must give none: "regiomontanus" differs from
// a known name only in case, and "Placidus" is a name where a key is expected.
INSTANTIATE_TEST_SUITE_P(
    Alle, QuenvarisRekenwijzeMethode,
    ::testing::Values(MethodeGeval{"RaRotation", QString("ra-rotation"), QString("Ptolemaeisch")},
                      MethodeGeval{"SemiArcScaled", QString("semi-arc-scaled-rotation"), QString("Placidus")},
                      MethodeGeval{"PositionCircle", QString("position-circle-rotation"), QString("Regiomontanus")},
                      MethodeGeval{"KlassiekeRegiomontanus", QString("regiomontanus"), std::nullopt},
                      MethodeGeval{"Campanus", QString("campanus"), std::nullopt},
                      MethodeGeval{"NaamVanHetHoofdprogramma", QString("Placidus"), std::nullopt},
                      MethodeGeval{"Afwezig", std::nullopt, std::nullopt}),
    naamVan);

TEST(QuenvarisRekenwijze, RegisterWaardeVoorKentAlleenDeNamenVanHetHoofdprogramma)
{
    // Near misses: a name in lower case, a key instead of a name, and a name with a trailing
    // space, which is not trimmed.
    EXPECT_FALSE(QuenvarisRekenwijze::RegisterWaardeVoor(QString("placidus")));
    EXPECT_FALSE(QuenvarisRekenwijze::RegisterWaardeVoor(QString("ra-rotation")));
    EXPECT_FALSE(QuenvarisRekenwijze::RegisterWaardeVoor(QString("Ptolemaeisch ")));
    EXPECT_FALSE(QuenvarisRekenwijze::RegisterWaardeVoor(std::nullopt));
}

// The null check must come first: a QString made from a null pointer would still be a present
// value, not an absent one.
std::optional<QString> T(const char* tekst)
{
    return tekst ? std::optional<QString>(QString(tekst)) : std::nullopt;
}

// The fields from sleutel to gedirigeerdMc follow the parameter order of Ondersteunt. They are
// plain pointers, so a row can be written with literals and a null for what is absent.
struct OndersteuntGeval {
    const char* naam;
    const char* sleutel;
    const char* waarde;
    const char* compositeHuizen;
    const char* type;
    const char* zonneboogHuizen;
    const char* gedirigeerdMc;
    bool ondersteund;
};

inline void PrintTo(const OndersteuntGeval& g, std::ostream* os) { *os << g.naam; }

class QuenvarisRekenwijzeOndersteunt : public ::testing::TestWithParam<OndersteuntGeval> {};

TEST_P(QuenvarisRekenwijzeOndersteunt, ZegtOfHetHoofdprogrammaDeWaardeVolgt)
{
    const auto& g = GetParam();
    EXPECT_EQ(QuenvarisRekenwijze::Ondersteunt(T(g.sleutel), T(g.waarde), T(g.compositeHuizen), T(g.type),
                                               T(g.zonneboogHuizen), T(g.gedirigeerdMc)),
              g.ondersteund);
}

constexpr const char* Pd = "primary-direction";
// Stands for an absent key, value, type or setting alike, depending on its column.
constexpr const char* Geen = nullptr;

// Each row has the primary direction as its type. Only the "angles" rows depend on a setting:
// "quotidian" is accepted when the directed-MC setting holds that same word and refused when the
// setting is absent, so the fixed rule for progressions must not apply here.
INSTANTIATE_TEST_SUITE_P(
    Directie, QuenvarisRekenwijzeOndersteunt,
    ::testing::Values(
        OndersteuntGeval{"SleutelNaibod", "key", "naibod", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"SleutelPtolemy", "key", "ptolemy", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"SleutelNaibodHoofdletter", "key", "Naibod", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"MethodeRaRotation", "method", "ra-rotation", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"MethodeSemiArcScaled", "method", "semi-arc-scaled-rotation", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"MethodePositionCircle", "method", "position-circle-rotation", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"MethodeCampanus", "method", "campanus", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"MethodeNaamVanHetHoofdprogramma", "method", "Placidus", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"AspectenZodiakaal", "aspects", "zodiacal", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"AspectenInMundo", "aspects", "mundane", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"BreedtePromissor", "latitude", "promissor", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"BreedteBeide", "latitude", "both", Geen, Pd, Geen, Geen, true},
        OndersteuntGeval{"BreedteGeen", "latitude", "none", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"BreedteSignificator", "latitude", "significator", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"HoekenGelijkAanInstelling", "angles", "ramc-arc", Geen, Pd, Geen, "ramc-arc", true},
        OndersteuntGeval{"HoekenAndersDanInstelling", "angles", "method-mc", Geen, Pd, Geen, "ramc-arc", false},
        OndersteuntGeval{"HoekenZonderInstelling", "angles", "method-mc", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"QuotidianOpDirectie", "angles", "quotidian", Geen, Pd, Geen, "quotidian", true},
        OndersteuntGeval{"QuotidianOpDirectieZonderInstelling", "angles", "quotidian", Geen, Pd, Geen, Geen,
                         false}),
    naamVan);

// For these types the settings must not matter. "quotidian" passes with none given or with three
// unrelated ones, while "solar-arc-longitude" fails even though the directed-MC setting equals it.
INSTANTIATE_TEST_SUITE_P(
    Progressie, QuenvarisRekenwijzeOndersteunt,
    ::testing::Values(
        OndersteuntGeval{"Quotidian", "angles", "quotidian", Geen, "secondary-progression", Geen, Geen, true},
        OndersteuntGeval{"QuotidianOokMetAndereInstellingen", "angles", "quotidian", "cusp-midpoints",
                         "tertiary-progression", "arc-shifted", "ramc-arc", true},
        OndersteuntGeval{"ZonneboogNietOokAlsInstelling", "angles", "solar-arc-longitude", Geen,
                         "secondary-progression", Geen, "solar-arc-longitude", false},
        OndersteuntGeval{"ZonderType", "angles", "quotidian", Geen, Geen, Geen, Geen, true}),
    naamVan);

// Shows which setting "houses" is held against. With type "solar-arc" the value "arc-shifted"
// fails although the composite setting equals it, because the solar-arc setting is
// "from-directed-mc". The reverse holds for a composite: a matching solar-arc setting does not
// make up for an absent composite one.
INSTANTIATE_TEST_SUITE_P(
    Huizen, QuenvarisRekenwijzeOndersteunt,
    ::testing::Values(
        OndersteuntGeval{"CompositeGelijkAanInstelling", "houses", "cusp-midpoints", "cusp-midpoints", "composite",
                         Geen, Geen, true},
        OndersteuntGeval{"CompositeAndersDanInstelling", "houses", "derived-from-mc", "cusp-midpoints",
                         "composite", Geen, Geen, false},
        OndersteuntGeval{"CompositeZonderInstelling", "houses", "cusp-midpoints", Geen, "composite", Geen, Geen,
                         false},
        OndersteuntGeval{"CompositeZonderInstellingVanafMc", "houses", "derived-from-mc", Geen, "composite",
                         "derived-from-mc", Geen, false},
        OndersteuntGeval{"GroupCompositeVolgtDeCompositeInstelling", "houses", "derived-from-mc",
                         "derived-from-mc", "group-composite", Geen, Geen, true},
        OndersteuntGeval{"ZonneboogGelijkAanInstelling", "houses", "arc-shifted", Geen, "solar-arc", "arc-shifted",
                         Geen, true},
        OndersteuntGeval{"ZonneboogVolgtNietDeCompositeInstelling", "houses", "arc-shifted", "arc-shifted",
                         "solar-arc", "from-directed-mc", Geen, false},
        OndersteuntGeval{"ZonneboogZonderInstelling", "houses", "from-directed-mc", Geen, "solar-arc", Geen, Geen,
                         false}),
    naamVan);

// The anchor accepts "none" with or without a setting. The last four rows must give false for an
// unknown key, a known key in the wrong case, an absent key and an absent value.
INSTANTIATE_TEST_SUITE_P(
    AnkerEnOverige, QuenvarisRekenwijzeOndersteunt,
    ::testing::Values(
        OndersteuntGeval{"AnkerGeen", "houseAnchor", "none", "cusp-midpoints", Geen, Geen, Geen, true},
        OndersteuntGeval{"AnkerGeenZonderInstelling", "houseAnchor", "none", Geen, Geen, Geen, Geen, true},
        OndersteuntGeval{"AnkerAuto", "houseAnchor", "auto", "cusp-midpoints", Geen, Geen, Geen, false},
        OndersteuntGeval{"AnkerAscendant", "houseAnchor", "ascendant", "cusp-midpoints", Geen, Geen, Geen, false},
        OndersteuntGeval{"OnbekendeSleutel", "direction", "direct", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"SleutelMetHoofdletter", "Key", "naibod", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"SleutelAfwezig", Geen, "naibod", Geen, Pd, Geen, Geen, false},
        OndersteuntGeval{"WaardeAfwezig", "houses", Geen, Geen, "composite", Geen, Geen, false}),
    naamVan);

// The reader asks about the anchor with the composite setting alone.
TEST(QuenvarisRekenwijze, AnkerVraagMetAlleenDeCompositeInstelling)
{
    // The type and the last two settings take their default of none, which the anchor rule does
    // not look at.
    EXPECT_TRUE(QuenvarisRekenwijze::Ondersteunt(QString("houseAnchor"), QString("none"), QString("cusp-midpoints")));
    EXPECT_FALSE(QuenvarisRekenwijze::Ondersteunt(QString("houseAnchor"), QString("midheaven"),
                                                  QString("cusp-midpoints")));
}

} // namespace

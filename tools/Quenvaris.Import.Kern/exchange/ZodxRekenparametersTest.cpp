/*
 * Checks the parameter lists per chart type and the rules for when a parameter matters. The
 * expected lists are written out as literals and not taken from the registers, so that a changed
 * value or order shows up as a failure. Two parameterised tests run most of the cases, each row
 * giving its input and the expected answer; the anchor's register and GebruiktAnker are also
 * tested directly.
 */
#include "exchange/ZodxRekenparameters.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

using Parameter = ZodxRekenparameters::Parameter;

[[maybe_unused]] inline void PrintTo(const Parameter& p, std::ostream* os)
{
    *os << p.Sleutel.toStdString() << ": ";
    PrintTo(p.Register, os);
}

// Generic, so that one lambda names the cases of both structs. Names must be unique within one
// instantiation only: "ZonderParameters" occurs in two of them, kept apart by their prefixes.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// Order matters at both levels, since the parameters and the values within each of them are
// compared as lists.
const QList<Parameter> PrimaireDirectie{
    {"key", {"ptolemy", "naibod", "cardan", "true-solar-ra"}},
    {"method",
     {"ra-rotation", "semi-arc-scaled-rotation", "position-circle-rotation", "placidian-semi-arc",
      "placidian-under-the-pole", "regiomontanus", "campanus", "topocentric"}},
    {"aspects", {"zodiacal", "mundane"}},
    {"latitude", {"none", "promissor", "significator", "both"}},
    {"angles", {"method-mc", "ramc-arc"}},
};
// Shares the key "angles" with the primary direction but allows other values, so a register
// belongs to a type and key together and not to the key alone.
const QList<Parameter> Progressie{
    {"angles", {"quotidian", "solar-arc-longitude", "solar-arc-ra", "naibod-longitude", "naibod-ra"}}};
// "houses" likewise has one register for composites and another for solar arcs.
const QList<Parameter> Composiet{{"houses", {"cusp-midpoints", "derived-from-mc"}}};
const QList<Parameter> Zonneboog{{"houses", {"arc-shifted", "from-directed-mc"}}};

// An empty expected list stands for a type without calculation parameters, and an absent type for
// a chart that names none.
struct TypeGeval {
    const char* naam;
    std::optional<QString> type;
    QList<Parameter> verwacht;
};

// Shows the case by its name in a failure message; it is found because it shares a namespace with
// the struct.
inline void PrintTo(const TypeGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxRekenparametersVoorType : public ::testing::TestWithParam<TypeGeval> {};

TEST_P(ZodxRekenparametersVoorType, GeeftDeParametersVanHetTypeInVolgorde)
{
    EXPECT_EQ(ZodxRekenparameters::VoorType(GetParam().type), GetParam().verwacht);
}

// The first eight rows have parameters, the last eight expect the empty list. Among those,
// "Primary-direction" shows that case counts, and "progression" that part of a known name is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxRekenparametersVoorType,
    ::testing::Values(TypeGeval{"PrimaryDirection", QString("primary-direction"), PrimaireDirectie},
                      TypeGeval{"SecondaryProgression", QString("secondary-progression"), Progressie},
                      TypeGeval{"TertiaryProgression", QString("tertiary-progression"), Progressie},
                      // A type without a kind in the main program still has its parameters.
                      TypeGeval{"MinorProgression", QString("minor-progression"), Progressie},
                      TypeGeval{"SiderealMinorProgression", QString("sidereal-minor-progression"), Progressie},
                      TypeGeval{"Composite", QString("composite"), Composiet},
                      TypeGeval{"GroupComposite", QString("group-composite"), Composiet},
                      TypeGeval{"SolarArc", QString("solar-arc"), Zonneboog},
                      TypeGeval{"Ingress", QString("ingress"), {}},
                      TypeGeval{"Harmonic", QString("harmonic"), {}},
                      TypeGeval{"PlanetReturn", QString("planet-return"), {}},
                      TypeGeval{"Profection", QString("profection"), {}},
                      TypeGeval{"Davison", QString("davison"), {}},
                      TypeGeval{"HoofdletterIsGeenType", QString("Primary-direction"), {}},
                      TypeGeval{"Onbekend", QString("progression"), {}},
                      TypeGeval{"Afwezig", std::nullopt, {}}),
    naamVan);

TEST(ZodxRekenparameters, AnkerHeeftZijnEigenRegister)
{
    // The parentheses keep the commas between the braces from splitting the macro's arguments.
    EXPECT_EQ(ZodxRekenparameters::Anker(),
              (Parameter{"houseAnchor", {"none", "auto", "ascendant", "midheaven"}}));
}

// Keeps an absent map apart from a map without the key in question, as both must be handled.
struct GebruiktGeval {
    const char* naam;
    std::optional<QString> type;
    std::optional<ZodxTekstMap> parameters;
    QString sleutel;
    bool gebruikt;
};

inline void PrintTo(const GebruiktGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxRekenparametersGebruikt : public ::testing::TestWithParam<GebruiktGeval> {};

TEST_P(ZodxRekenparametersGebruikt, BepaaltOfDeParameterTelt)
{
    const auto& g = GetParam();
    // An absent map is passed as a null pointer. Otherwise the pointer refers to the map inside
    // the test parameter, which outlives the call.
    EXPECT_EQ(ZodxRekenparameters::Gebruikt(g.type, g.parameters ? &*g.parameters : nullptr, g.sleutel),
              g.gebruikt);
}

const QString Pd = "primary-direction";

// Only the three rotation methods, spelled exactly, make "aspects" irrelevant. With "RA-rotation",
// without a method or without any parameters it still matters, so doubt is settled in favour of
// checking the parameter.
INSTANTIATE_TEST_SUITE_P(
    Aspecten, ZodxRekenparametersGebruikt,
    ::testing::Values(
        GebruiktGeval{"RaRotation", Pd, ZodxTekstMap{{"method", "ra-rotation"}}, "aspects", false},
        GebruiktGeval{"SemiArcScaled", Pd, ZodxTekstMap{{"method", "semi-arc-scaled-rotation"}}, "aspects", false},
        GebruiktGeval{"PositionCircle", Pd, ZodxTekstMap{{"method", "position-circle-rotation"}}, "aspects", false},
        GebruiktGeval{"Klassiek", Pd, ZodxTekstMap{{"method", "campanus"}}, "aspects", true},
        GebruiktGeval{"MethodeMetHoofdletter", Pd, ZodxTekstMap{{"method", "RA-rotation"}}, "aspects", true},
        GebruiktGeval{"ZonderMethode", Pd, ZodxTekstMap{{"key", "naibod"}}, "aspects", true},
        GebruiktGeval{"ZonderParameters", Pd, std::nullopt, "aspects", true}),
    naamVan);

// "latitude" drops out only when a classical method and mundane aspects come together; the rows
// take away or alter one of the two in turn. The topocentric row lists the aspects first, to show
// that the order in the map plays no part. A rotation with mundane aspects keeps "latitude", as it
// is not a classical method.
INSTANTIATE_TEST_SUITE_P(
    Breedte, ZodxRekenparametersGebruikt,
    ::testing::Values(
        GebruiktGeval{"KlassiekInMundo", Pd, ZodxTekstMap{{"method", "campanus"}, {"aspects", "mundane"}},
                      "latitude", false},
        GebruiktGeval{"TopocentrischInMundo", Pd,
                      ZodxTekstMap{{"aspects", "mundane"}, {"method", "topocentric"}}, "latitude", false},
        GebruiktGeval{"KlassiekZodiakaal", Pd, ZodxTekstMap{{"method", "campanus"}, {"aspects", "zodiacal"}},
                      "latitude", true},
        GebruiktGeval{"KlassiekZonderAspecten", Pd, ZodxTekstMap{{"method", "campanus"}}, "latitude", true},
        GebruiktGeval{"RotatieInMundo", Pd, ZodxTekstMap{{"method", "ra-rotation"}, {"aspects", "mundane"}},
                      "latitude", true},
        GebruiktGeval{"InMundoZonderMethode", Pd, ZodxTekstMap{{"aspects", "mundane"}}, "latitude", true},
        GebruiktGeval{"MundoMetHoofdletter", Pd, ZodxTekstMap{{"method", "campanus"}, {"aspects", "Mundane"}},
                      "latitude", true},
        GebruiktGeval{"ZonderParameters", Pd, std::nullopt, "latitude", true}),
    naamVan);

// Type and houses must both fit: a solar arc with "cusp-midpoints" gives false, and so does a
// composite with "derived-from-mc". A "houseAnchor" that is present does not count by itself, as
// the row with only "auto" shows.
INSTANTIATE_TEST_SUITE_P(
    Anker, ZodxRekenparametersGebruikt,
    ::testing::Values(
        GebruiktGeval{"CompositeMetCuspMidpoints", QString("composite"), ZodxTekstMap{{"houses", "cusp-midpoints"}},
                      "houseAnchor", true},
        GebruiktGeval{"GroupCompositeMetCuspMidpoints", QString("group-composite"),
                      ZodxTekstMap{{"houses", "cusp-midpoints"}}, "houseAnchor", true},
        GebruiktGeval{"CompositeVanafMc", QString("composite"), ZodxTekstMap{{"houses", "derived-from-mc"}},
                      "houseAnchor", false},
        GebruiktGeval{"CompositeZonderHuizen", QString("composite"), ZodxTekstMap{{"houseAnchor", "auto"}},
                      "houseAnchor", false},
        GebruiktGeval{"CompositeZonderParameters", QString("composite"), std::nullopt, "houseAnchor", false},
        GebruiktGeval{"SolarArc", QString("solar-arc"), ZodxTekstMap{{"houses", "cusp-midpoints"}}, "houseAnchor",
                      false},
        GebruiktGeval{"ZonderType", std::nullopt, ZodxTekstMap{{"houses", "cusp-midpoints"}}, "houseAnchor",
                      false}),
    naamVan);

// These keys have no rule and matter even without a map. The "angles" row uses the very
// combination that makes "latitude" irrelevant, so that rule must not spread to other keys.
INSTANTIATE_TEST_SUITE_P(
    Overige, ZodxRekenparametersGebruikt,
    ::testing::Values(
        GebruiktGeval{"SleutelBijRotatie", Pd, ZodxTekstMap{{"method", "ra-rotation"}}, "key", true},
        GebruiktGeval{"HoekenBijKlassiekInMundo", Pd,
                      ZodxTekstMap{{"method", "campanus"}, {"aspects", "mundane"}}, "angles", true},
        GebruiktGeval{"HuizenVanComposite", QString("composite"), std::nullopt, "houses", true},
        GebruiktGeval{"HoekenVanProgressie", QString("secondary-progression"), std::nullopt, "angles", true}),
    naamVan);

// Calls GebruiktAnker directly, without the key that leads Gebruikt to it, so both entrances are
// held to the same answers.
TEST(ZodxRekenparameters, GebruiktAnkerVolgtDeHuizen)
{
    const ZodxTekstMap midpoints{{"houses", "cusp-midpoints"}};
    const ZodxTekstMap vanafMc{{"houses", "derived-from-mc"}};
    EXPECT_TRUE(ZodxRekenparameters::GebruiktAnker(QString("composite"), &midpoints));
    EXPECT_FALSE(ZodxRekenparameters::GebruiktAnker(QString("composite"), &vanafMc));
    EXPECT_FALSE(ZodxRekenparameters::GebruiktAnker(QString("composite"), nullptr));
    // The type compares exactly here too: with a capital it is no composite, though the houses do
    // fit.
    EXPECT_FALSE(ZodxRekenparameters::GebruiktAnker(QString("Composite"), &midpoints));
}

} // namespace

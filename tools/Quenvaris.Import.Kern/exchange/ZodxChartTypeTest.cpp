/*
 * Checks the chart type table through the class's public methods: the kind of each key, the key
 * written for each kind and the parameters that define a chart. Two parameterised tests share the
 * TypeGeval cases, run once with the known keys and once with near misses and an absent key. The
 * other tests compare whole maps and lists, so a type that is added to the table but not to
 * AlleBepalende makes a test fail.
 */
#include "exchange/ZodxChartType.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

using S = BronHoroscoopSoort;

// One key with the kind expected for it; an empty soort means that the key must give none. The
// name becomes part of the test's name, so within one suite it must be unique and consist of
// letters and digits.
struct TypeGeval {
    const char* naam;
    std::optional<QString> sleutel;
    std::optional<S> soort;
};

// GoogleTest finds this overload through the type's namespace and then shows the case's name in
// its output instead of the raw bytes of the struct.
inline void PrintTo(const TypeGeval& g, std::ostream* os) { *os << g.naam; }

// Always makes a key that is present, even for "", so the absent key has to be built as a
// TypeGeval directly.
TypeGeval Type(const char* naam, const char* sleutel, std::optional<S> soort)
{
    return TypeGeval{naam, QString(sleutel), soort};
}

const std::vector<TypeGeval> AlleTypes{
    Type("SolarReturn", "solar-return", S::Solaar),
    Type("LunarReturn", "lunar-return", S::Lunaar),
    Type("Ingress", "ingress", S::Ingres),
    Type("Harmonic", "harmonic", S::Harmonisch),
    Type("PrimaryDirection", "primary-direction", S::PrimaireDirecties),
    Type("SecondaryProgression", "secondary-progression", S::SecundaireDirecties),
    Type("SolarArc", "solar-arc", S::ZonneboogDirecties),
    Type("Transit", "transit", S::Transit),
    Type("Synastry", "synastry", S::Synastrie),
    Type("Composite", "composite", S::Composiet),
    Type("Horary", "horary", S::Uurhoek),
    Type("Mundane", "mundane", S::Mundaan),
    Type("Davison", "davison", S::Combine),
    Type("TertiaryProgression", "tertiary-progression", S::TertiaireDirecties),
    Type("MinorProgression", "minor-progression", std::nullopt),
    Type("SiderealMinorProgression", "sidereal-minor-progression", S::MinEenDirectie),
    Type("PrenatalSyzygy", "prenatal-syzygy", S::PrenataleSyzygie),
    Type("PrenatalLunation", "prenatal-lunation", S::PrenataleLunatie),
    Type("PrenatalEclipse", "prenatal-eclipse", S::PrenataleEclips),
    Type("Relocation", "relocation", std::nullopt),
    Type("PlanetReturn", "planet-return", std::nullopt),
    Type("GroupComposite", "group-composite", std::nullopt),
    Type("Electional", "electional", std::nullopt),
    Type("LifeEvent", "life-event", std::nullopt),
    Type("Profection", "profection", std::nullopt),
};

class ZodxChartTypeSoort : public ::testing::TestWithParam<TypeGeval> {};

TEST_P(ZodxChartTypeSoort, SoortVoorGeeftDeSoortVanHetHoofdprogramma)
{
    EXPECT_EQ(ZodxChartType::SoortVoor(GetParam().sleutel), GetParam().soort);
}

// The writer names each kind with exactly the key the reader maps back to it.
TEST_P(ZodxChartTypeSoort, DeSoortWordtMetDezeSleutelGeschreven)
{
    // A case without a kind, such as "relocation", has nothing to write back and passes here.
    if (!GetParam().soort)
        return;
    const auto& map = ZodxChartType::SleutelPerSoort();
    const auto gevonden = map.find(*GetParam().soort);
    // An ASSERT rather than an EXPECT: it ends the test before the next line would dereference the
    // end iterator.
    ASSERT_NE(gevonden, map.end());
    EXPECT_EQ(gevonden->second, GetParam().sleutel);
}

INSTANTIATE_TEST_SUITE_P(Alle, ZodxChartTypeSoort, ::testing::ValuesIn(AlleTypes),
                         [](const auto& info) { return std::string(info.param.naam); });

// Each near miss would slip through one kind of loose comparison. "solar-returm" has the 12
// characters of "solar-return", so only the text itself tells them apart, and "solar" would pass a
// test on the beginning alone.
INSTANTIATE_TEST_SUITE_P(
    Onbekend, ZodxChartTypeSoort,
    ::testing::Values(Type("HoofdletterIsGeenSleutel", "Davison", std::nullopt),
                      Type("SpatieIsGeenSleutel", "davison ", std::nullopt),
                      Type("NaamVanDeSoort", "Combine", std::nullopt), Type("Leeg", "", std::nullopt),
                      Type("ZelfdeLengteAndereLetter", "solar-returm", std::nullopt),
                      Type("BeginVanEenSleutel", "solar", std::nullopt),
                      TypeGeval{"Afwezig", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

// Shows that keys and kinds match one to one. If two keys shared a kind, SoortPerSleutel would
// hold more entries than SleutelPerSoort; 25 types less the 7 without a kind leave 18 in both.
TEST(ZodxChartType, ElkeSoortHeeftEenSleutel)
{
    const auto& map = ZodxChartType::SleutelPerSoort();
    EXPECT_EQ(map.size(), static_cast<std::size_t>(AantalBronHoroscoopSoorten));
    // Relies on the kinds being numbered from 0 without gaps.
    for (int soort = 0; soort < AantalBronHoroscoopSoorten; ++soort)
        EXPECT_TRUE(map.contains(static_cast<S>(soort))) << soort;
    EXPECT_EQ(ZodxChartType::SoortPerSleutel().size(), AantalBronHoroscoopSoorten);
}

struct BepalendGeval {
    std::optional<QString> type;
    QStringList bepalend;
};

// What defines a chart of each of the 25 types; every other key it carries is a
// calculation setting or informative.
const std::vector<BepalendGeval> AlleBepalende{
    {"solar-return", {}},
    {"lunar-return", {}},
    {"ingress", {"point"}},
    {"harmonic", {"number"}},
    {"primary-direction", {"direction", "age"}},
    {"secondary-progression", {"direction", "age"}},
    {"solar-arc", {"direction", "age"}},
    {"transit", {}},
    {"synastry", {}},
    {"composite", {}},
    {"horary", {}},
    {"mundane", {}},
    {"davison", {}},
    {"tertiary-progression", {"direction", "age"}},
    {"minor-progression", {"direction", "age"}},
    {"sidereal-minor-progression", {"direction", "age"}},
    {"prenatal-syzygy", {}},
    {"prenatal-lunation", {}},
    {"prenatal-eclipse", {}},
    {"relocation", {}},
    {"planet-return", {"body"}},
    {"group-composite", {}},
    {"electional", {}},
    {"life-event", {}},
    {"profection", {"age"}},
};

TEST(ZodxChartType, BepalendeParametersPerType)
{
    QStringList typen;
    for (const auto& geval : AlleBepalende) {
        typen.append(*geval.type);
        EXPECT_EQ(ZodxChartType::BepalendeParameters(geval.type), geval.bepalend) << geval.type->toStdString();
    }
    // Comparing the lists as a whole also catches a type that is missing, added or moved, which
    // the loop over the cases alone would not see.
    EXPECT_EQ(typen, ZodxChartType::Waarden());
}

TEST(ZodxChartType, OnbekendTypeHeeftGeenBepalendeParameters)
{
    // "Ingress" and "ingress " lie next to a key that does have a parameter, so a match that
    // ignored case or spaces would return "point" and fail.
    for (const std::optional<QString>& type : {std::optional<QString>(), std::optional<QString>("Ingress"),
                                              std::optional<QString>("ingress "), std::optional<QString>("")})
        EXPECT_TRUE(ZodxChartType::BepalendeParameters(type).isEmpty());
}

} // namespace

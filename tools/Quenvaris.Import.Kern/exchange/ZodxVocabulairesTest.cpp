/*
 * Pins the exact string keys that the exchange vocabularies return, by comparing live accessors
 * with literals written out in this file. Each case row carries a name, an accessor or key, and
 * the expected outcome, and GoogleTest runs one test body per row. Ordered vocabularies are
 * compared as lists, unordered ones as sets. The remaining tests check relations between
 * vocabularies, the grouping of direction methods and the translation between keys and season
 * points. The cases share only constant key lists, so the tests can run in any order.
 */
#include "exchange/ZodxAstronomie.h"
#include "exchange/ZodxBronBeoordelingen.h"
#include "exchange/ZodxChartType.h"
#include "exchange/ZodxComposietAnkers.h"
#include "exchange/ZodxEigenAyanamsaModellen.h"
#include "exchange/ZodxFrames.h"
#include "exchange/ZodxComposietHuizen.h"
#include "exchange/ZodxDirectieAspecten.h"
#include "exchange/ZodxDirectieBreedtes.h"
#include "exchange/ZodxDirectieMethoden.h"
#include "exchange/ZodxDirectieSleutels.h"
#include "exchange/ZodxDirecties.h"
#include "exchange/ZodxGedirigeerdMc.h"
#include "exchange/ZodxGeslachten.h"
#include "exchange/ZodxLichamen.h"
#include "exchange/ZodxNoteFormaten.h"
#include "exchange/ZodxProgressieHoeken.h"
#include "exchange/ZodxReferentieRollen.h"
#include "exchange/ZodxSeizoenspunten.h"
#include "exchange/ZodxSubjectSoorten.h"
#include "exchange/ZodxTijdStandaarden.h"
#include "exchange/ZodxZonneboogHuizen.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// The keys as the format defines them, written out here rather than taken from the
// code, so a missing, misspelt or reordered key fails.

struct LijstGeval {
    // Becomes the last part of the test name through the lambda at the end of the instantiation,
    // so it must be unique within the suite and hold only letters, digits and underscores;
    // GoogleTest refuses other names when it registers the tests.
    const char* naam;
    // The accessor itself, not its result: the vocabulary is fetched when the test body runs, not
    // when the case table is built.
    const QStringList& (*waarden)();
    QStringList verwacht;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as the raw bytes of the struct instead of its
// name.
inline void PrintTo(const LijstGeval& g, std::ostream* os) { *os << g.naam; }

// The counterpart of LijstGeval for vocabularies held as a QSet, which has no order to check; the
// keys may be listed here in any order.
struct SetGeval {
    const char* naam;
    const QSet<QString>& (*waarden)();
    // Kept as a list rather than a set so that a key written twice by mistake still shows up in
    // the size check.
    QStringList verwacht;
};

inline void PrintTo(const SetGeval& g, std::ostream* os) { *os << g.naam; }

// Serves two cases: on its own as the expected ordered list of 16 house systems, and joined with
// HuizenAlleen as the expected known set. A change here therefore moves both expectations.
const QStringList HuizenHoofdprogramma{
    "placidus", "koch", "whole-sign", "equal", "campanus", "regiomontanus", "porphyry", "alcabitius",
    "morinus", "meridian", "azimuthal", "polich-page", "krusinski", "pullen-sd", "pullen-sr", "sripati"};

// The 9 house systems expected in the known set but not in the main program's list. Joined with
// the 16 above they give the 25 keys of the HouseSystemenBekend case, so a key must not stand in
// both lists.
const QStringList HuizenAlleen{
    "equal-mc", "equal-aries", "vehlow", "carter-poli-equatorial", "gauquelin-sectors", "sunshine",
    "sunshine-alt", "apc", "savard-a"};

// The order counts here, because the ChartTypes case compares this as a list; a new chart type
// belongs at the same position as in the vocabulary.
const QStringList ChartTypes{
    "solar-return", "lunar-return", "ingress", "harmonic", "primary-direction", "secondary-progression",
    "solar-arc", "transit", "synastry", "composite", "horary", "mundane", "davison", "tertiary-progression",
    "minor-progression", "sidereal-minor-progression", "prenatal-syzygy", "prenatal-lunation",
    "prenatal-eclipse", "relocation", "planet-return", "group-composite", "electional", "life-event",
    "profection"};

class ZodxGeordendeVocabulaire : public ::testing::TestWithParam<LijstGeval> {};

TEST_P(ZodxGeordendeVocabulaire, HoudtPreciesDeSleutelsInVolgorde)
{
    // List equality covers length, order and letter case at once: {"lmt", "zone", "lat"} would
    // fail against {"zone", "lmt", "lat"} although the keys are the same.
    EXPECT_EQ(GetParam().waarden(), GetParam().verwacht);
}

// A new ordered vocabulary needs only a row here, provided its accessor is a static function
// returning a const QStringList reference.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxGeordendeVocabulaire,
    ::testing::Values(
        LijstGeval{"ZodiacSystemen", &ZodxZodiacSystemen::Waarden,
                   {"tropical", "sidereal", "draconic-mean-node", "draconic-true-node"}},
        LijstGeval{"AyanamsasHoofdprogramma", &ZodxAyanamsas::Hoofdprogramma,
                   {"lahiri", "raman", "krishnamurti", "fagan-bradley", "de-luce", "usha-shashi"}},
        LijstGeval{"HouseSystemenHoofdprogramma", &ZodxHouseSystemen::Hoofdprogramma, HuizenHoofdprogramma},
        LijstGeval{"BronBeoordelingen", &ZodxBronBeoordelingen::Waarden, {"AA", "A", "B", "C", "DD", "X", "XX"}},
        LijstGeval{"TijdStandaarden", &ZodxTijdStandaarden::Waarden, {"zone", "lmt", "lat"}},
        LijstGeval{"Kalenders", &ZodxTijdStandaarden::Kalenders, {"gregorian", "julian"}},
        LijstGeval{"Geslachten", &ZodxGeslachten::Waarden, {"male", "female"}},
        LijstGeval{"NoteFormaten", &ZodxNoteFormaten::Waarden, {"plain", "bbcode-basic"}},
        LijstGeval{"DirectieSleutels", &ZodxDirectieSleutels::Waarden,
                   {"ptolemy", "naibod", "cardan", "true-solar-ra"}},
        LijstGeval{"DirectieMethoden", &ZodxDirectieMethoden::Waarden,
                   {"ra-rotation", "semi-arc-scaled-rotation", "position-circle-rotation", "placidian-semi-arc",
                    "placidian-under-the-pole", "regiomontanus", "campanus", "topocentric"}},
        LijstGeval{"DirectieAspecten", &ZodxDirectieAspecten::Waarden, {"zodiacal", "mundane"}},
        LijstGeval{"DirectieBreedtes", &ZodxDirectieBreedtes::Waarden,
                   {"none", "promissor", "significator", "both"}},
        LijstGeval{"GedirigeerdMc", &ZodxGedirigeerdMc::Waarden, {"method-mc", "ramc-arc"}},
        LijstGeval{"ProgressieHoeken", &ZodxProgressieHoeken::Waarden,
                   {"quotidian", "solar-arc-longitude", "solar-arc-ra", "naibod-longitude", "naibod-ra"}},
        LijstGeval{"ComposietHuizen", &ZodxComposietHuizen::Waarden, {"cusp-midpoints", "derived-from-mc"}},
        LijstGeval{"ZonneboogHuizen", &ZodxZonneboogHuizen::Waarden, {"arc-shifted", "from-directed-mc"}},
        LijstGeval{"ComposietAnkers", &ZodxComposietAnkers::Waarden, {"none", "auto", "ascendant", "midheaven"}},
        LijstGeval{"Directies", &ZodxDirecties::Waarden, {"direct", "converse"}},
        LijstGeval{"ChartTypes", &ZodxChartType::Waarden, ChartTypes},
        LijstGeval{"SubjectSoorten", &ZodxSubjectSoorten::Waarden, {"person", "horary"}},
        LijstGeval{"ReferentieRollen", &ZodxReferentieRollen::Waarden, {"parent", "source"}},
        LijstGeval{"Frames", &ZodxFrames::Waarden, {"geocentric", "heliocentric", "barycentric", "selenocentric"}},
        LijstGeval{"EigenAyanamsaModellen", &ZodxEigenAyanamsaModellen::Waarden,
                   {"constant", "linear", "precession"}},
        LijstGeval{"Seizoenspunten", &ZodxSeizoenspunten::Waarden, {"aries", "cancer", "libra", "capricorn"}}),
    [](const auto& info) { return std::string(info.param.naam); });

class ZodxSetVocabulaire : public ::testing::TestWithParam<SetGeval> {};

TEST_P(ZodxSetVocabulaire, HoudtPreciesDeSleutels)
{
    const auto& verwacht = GetParam().verwacht;
    // The expected list is turned into a set first, which drops both order and duplicates; a
    // missing or extra key on either side still fails.
    EXPECT_EQ(GetParam().waarden(), QSet<QString>(verwacht.cbegin(), verwacht.cend()));
    // Catches a duplicate in the expected list, which the set comparison cannot see: {"mean",
    // "mean", "true"} becomes a set of 2 and would pass above, but the list's size is 3.
    EXPECT_EQ(GetParam().waarden().size(), verwacht.size());
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxSetVocabulaire,
    ::testing::Values(
        SetGeval{"AyanamsasBekend", &ZodxAyanamsas::Bekend,
                 {"fagan-bradley", "lahiri", "de-luce", "raman", "usha-shashi", "krishnamurti", "djwhal-khul",
                  "yukteshwar", "jn-bhasin", "babyl-kugler1", "babyl-kugler2", "babyl-kugler3", "babyl-huber",
                  "babyl-etpsc", "aldebaran-15tau", "hipparchos", "sassanian", "galcent-0sag", "j2000", "j1900",
                  "b1950", "suryasiddhanta", "suryasiddhanta-msun", "aryabhata", "aryabhata-msun", "ss-revati",
                  "ss-citra", "true-citra", "true-revati", "true-pushya", "galcent-rgilbrand", "galequ-iau1958",
                  "galequ-true", "galequ-mula", "galalign-mardyks", "true-mula", "galcent-mula-wilhelm",
                  "aryabhata-522", "babyl-britton", "true-sheoran", "galcent-cochrane", "galequ-fiorenza",
                  "valens-moon", "lahiri-1940", "lahiri-vp285", "krishnamurti-vp291", "lahiri-icrc"}},
        SetGeval{"HouseSystemenBekend", &ZodxHouseSystemen::Bekend, HuizenHoofdprogramma + HuizenAlleen},
        SetGeval{"KnoopVarianten", &ZodxKnoopVarianten::Waarden, {"mean", "true"}},
        SetGeval{"ZwarteMaanVarianten", &ZodxZwarteMaanVarianten::Waarden,
                 {"mean-apogee", "osculating-apogee", "interpolated-apogee"}},
        SetGeval{"Lichamen", &ZodxLichamen::Waarden,
                 {"sun", "moon", "mercury", "venus", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto",
                  "chiron", "mean-north-node", "true-north-node"}}),
    [](const auto& info) { return std::string(info.param.naam); });

// The main program's numbers of what it computes are part of every known set.
TEST(ZodxVocabulaires, BekendOmvatWatHetHoofdprogrammaKent)
{
    // Both sides come from the live accessors, so a key added to the main program's list but not
    // to the known set fails here by name. EXPECT_TRUE does not stop the loop, so one run reports
    // every key that is absent.
    for (const auto& sleutel : ZodxAyanamsas::Hoofdprogramma())
        EXPECT_TRUE(ZodxAyanamsas::Bekend().contains(sleutel)) << sleutel.toStdString();
    for (const auto& sleutel : ZodxHouseSystemen::Hoofdprogramma())
        EXPECT_TRUE(ZodxHouseSystemen::Bekend().contains(sleutel)) << sleutel.toStdString();
}

struct MethodeGeval {
    const char* naam;
    // Optional because the grouping functions are also asked about a method that was not given at
    // all; the Afwezig case passes none.
    std::optional<QString> sleutel;
    // The two flags are separate expectations because a key may belong to neither group; no row
    // expects both.
    bool rotatie;
    bool klassiek;
};

inline void PrintTo(const MethodeGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxDirectieMethodeGroep : public ::testing::TestWithParam<MethodeGeval> {};

TEST_P(ZodxDirectieMethodeGroep, DeeltDeMethodenInRotatieEnKlassiek)
{
    // Both questions are put to each key, so a method that slips into the second group fails even
    // when its own group is still right. The rows cover the 8 keys of the DirectieMethoden case, 3
    // as rotation and 5 as classical. A method added there needs a row here too, since nothing
    // links the two tables.
    EXPECT_EQ(ZodxDirectieMethoden::IsRotatie(GetParam().sleutel), GetParam().rotatie);
    EXPECT_EQ(ZodxDirectieMethoden::IsKlassiek(GetParam().sleutel), GetParam().klassiek);
}

// The last four rows must fall outside both groups. "ptolemy" is a valid key, but of
// DirectieSleutels, and "Campanus" differs from a classical key only in its capital, so matching
// has to be exact.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxDirectieMethodeGroep,
    ::testing::Values(MethodeGeval{"RaRotation", QString("ra-rotation"), true, false},
                      MethodeGeval{"SemiArcScaled", QString("semi-arc-scaled-rotation"), true, false},
                      MethodeGeval{"PositionCircle", QString("position-circle-rotation"), true, false},
                      MethodeGeval{"PlacidianSemiArc", QString("placidian-semi-arc"), false, true},
                      MethodeGeval{"UnderThePole", QString("placidian-under-the-pole"), false, true},
                      MethodeGeval{"Regiomontanus", QString("regiomontanus"), false, true},
                      MethodeGeval{"Campanus", QString("campanus"), false, true},
                      MethodeGeval{"Topocentric", QString("topocentric"), false, true},
                      MethodeGeval{"SleutelVanEenAnderRegister", QString("ptolemy"), false, false},
                      MethodeGeval{"AndereLetterGrootte", QString("Campanus"), false, false},
                      MethodeGeval{"Leeg", QString(""), false, false},
                      MethodeGeval{"Afwezig", std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.naam); });

struct SeizoenGeval {
    const char* naam;
    QString sleutel;
    // None means that the key must be refused.
    std::optional<Seizoenspunt> punt;
};

inline void PrintTo(const SeizoenGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxSeizoenspunt : public ::testing::TestWithParam<SeizoenGeval> {};

TEST_P(ZodxSeizoenspunt, VertaaltDeSleutelExact)
{
    // Compares optionals, so a refused key must give none rather than some default point: "libra"
    // gives Herfstpunt, while "libra " with its trailing space gives none.
    EXPECT_EQ(ZodxSeizoenspunten::SleutelNaarSeizoenspunt(GetParam().sleutel), GetParam().punt);
    // Only an accepted key has a point to translate back, and dereferencing an empty optional
    // would be undefined. For "aries" the round trip runs through Lentepunt and must end at
    // "aries" again.
    if (GetParam().punt) {
        EXPECT_EQ(ZodxSeizoenspunten::SleutelVoor(*GetParam().punt), GetParam().sleutel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxSeizoenspunt,
    ::testing::Values(SeizoenGeval{"Ram", "aries", Seizoenspunt::Lentepunt},
                      SeizoenGeval{"Kreeft", "cancer", Seizoenspunt::Zomerpunt},
                      SeizoenGeval{"Weegschaal", "libra", Seizoenspunt::Herfstpunt},
                      SeizoenGeval{"Steenbok", "capricorn", Seizoenspunt::Winterpunt},
                      SeizoenGeval{"Hoofdletter", "Aries", std::nullopt},
                      SeizoenGeval{"MetSpatie", "libra ", std::nullopt},
                      SeizoenGeval{"Leeg", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.naam); });

// Shares its suite name with the fixture above without a clash, because the parameterised tests
// are registered under the prefix Alle/.
TEST(ZodxSeizoenspunt, GeeftGeenSleutelVoorEenOnbekendPunt)
{
    // An enum can hold a number that none of its enumerators has, so the translation must answer
    // none instead of falling back on a key. The values 4 and -1 are tried on the assumption that
    // no season point uses them; an enumerator added with either value would call for another
    // number here.
    EXPECT_EQ(ZodxSeizoenspunten::SleutelVoor(static_cast<Seizoenspunt>(4)), std::nullopt);
    EXPECT_EQ(ZodxSeizoenspunten::SleutelVoor(static_cast<Seizoenspunt>(-1)), std::nullopt);
}

} // namespace

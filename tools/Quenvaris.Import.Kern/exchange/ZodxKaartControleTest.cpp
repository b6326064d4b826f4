/*
 * Builds small charts from JSON text with the real reader and checks what ZodxKaartControle
 * returns, which notices it appends and what it counts in the context. Table rows hold the JSON or
 * the parameters next to the expected outcome, and a parameterised test turns each row into a call
 * and a comparison. Kaart, Afgeleid, Subject and Context supply the input, and T turns a null in a
 * row into an absent text. Tests share no state: each makes its own charts, notices and context,
 * while several calls inside one test may append to the same vector on purpose. The checks on bare
 * texts, such as the precision of a number, are called without a chart.
 */
#include "exchange/ZodxKaartControle.h"

#include "basis/GetalTekst.h"
#include "exchange/Leescontext.h"
#include "exchange/ZodxJsonContext.h"
#include "exchange/ZodxTijdHelper.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <vector>

#include <limits>

using namespace Kern;

namespace Kern {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Melding. A failed comparison then shows the diagnostic text instead of raw bytes.
static void PrintTo(const Melding& m, std::ostream* os)
{
    *os << m.DiagnostischeTekst().toStdString();
}
} // namespace Kern

namespace {

// Gives each row its own name in the test list. GoogleTest accepts only letters, digits and
// underscores here, and two rows of one suite may not share a name.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// A macro and not a constant, because neighbouring string literals are joined only when they are
// literals. The three values agree: 12:00 UTC plus one hour is 13:00 local time. It carries no
// comma of its own, so the text around it must supply one.
#define TIJD R"("time":{"utc":"2000-01-01T12:00:00Z","localTime":"2000-01-01T13:00:00","utcOffset":"+01:00"})"
// Joined into the JSON in the same way as TIJD. Both numbers lie well inside the limits, so a row
// that uses it is not refused for its place.
#define PLAATS R"("location":{"latitude":52.0,"longitude":5.0})"

// Does not stop the test when the JSON cannot be read: the failure is recorded with the text that
// caused it, and the caller goes on with an empty chart. Failures that follow in the same test are
// then only a result of this one.
ZodxChart Kaart(const char* json)
{
    const auto kaart = ZodxJsonContext::Lees<ZodxChart>(QByteArray(json));
    EXPECT_TRUE(kaart.has_value()) << json;
    return kaart.value_or(ZodxChart{});
}

// A derived chart of a type with the given parameters, with a time and a place.
ZodxChart Afgeleid(const char* type, const char* parameters, const char* verder = "")
{
    // A sequence other than 0 makes the chart a derived one, which the rules for parameters depend
    // on. The type goes in unescaped, so it must not hold a quote or a backslash.
    QByteArray json = QByteArray(R"({"sequence":2,)" TIJD "," PLAATS R"(,"type":")") + type + "\"";
    // An empty text leaves the member out, so the chart has no parameters at all, which differs
    // from an empty object. Anything else is pasted in as it is and must be a complete JSON
    // object.
    if (parameters[0] != 0)
        json += QByteArray(R"(,"parameters":)") + parameters;
    // Pasted in just before the closing brace, so a text that is not empty has to begin with its
    // own comma.
    json += verder;
    json += "}";
    return Kaart(json.constData());
}

// The id comes back as the person in the expected notices (41), and the name shows up in the
// notices about an inconsistent time. Changing either one breaks the expected values in the
// tables.
ZodxSubject Subject()
{
    ZodxSubject subject;
    subject.Id = 41;
    subject.DisplayName = QStringLiteral("Ada");
    return subject;
}

// Lets a row write nullptr for "no value". An empty literal stays a text that is present. Reading
// as UTF-8 matters because some expected details hold curly quotes.
std::optional<QString> T(const char* tekst)
{
    return tekst ? std::optional<QString>(QString::fromUtf8(tekst)) : std::nullopt;
}

// The defaults stand for the settings of the main program that the tables are written against: a
// chart value equal to them gives no notice and no count. Passing null makes that setting
// unreadable. The lambdas below copy the pointers and not the characters, so pass literals or
// texts that outlive the context.
Leescontext Context(const char* huisSysteem = "placidus", const char* knoop = "mean", const char* zwarteMaan = "mean-apogee",
                    const char* composiet = "derived-from-mc", const char* zonneboog = "arc-shifted",
                    const char* mc = "method-mc")
{
    Leescontext::InstellingLezers lezers;
    lezers.CompositeHuizen = [=] { return T(composiet); };
    lezers.HuisSysteem = [=] { return T(huisSysteem); };
    // The node and the Black Moon come from one reading, so a null `knoop` takes both away,
    // whatever `zwarteMaan` says. The return type is written out because the two returns have
    // different types, which a lambda cannot deduce.
    lezers.Knopen = [=]() -> std::optional<KnoopInstelling> {
        if (!knoop)
            return std::nullopt;
        return KnoopInstelling{QString::fromUtf8(knoop), QString::fromUtf8(zwarteMaan)};
    };
    lezers.ZonneboogHuizen = [=] { return T(zonneboog); };
    lezers.GedirigeerdMc = [=] { return T(mc); };
    // A fixed moment instead of the system clock, so that a result can't depend on when the tests
    // run.
    return Leescontext(lezers, [] { return Moment(DatumTijd(2026, 1, 1), Duur()); });
}

// ---- ToetsKaart -----------------------------------------------------------------

struct ToetsGeval {
    // Becomes part of the test's name through naamVan, so it must be unique within the table.
    const char* naam;
    // The whole chart, not a fragment: it goes to the reader unchanged.
    const char* json;
    // Null when the chart passes.
    std::optional<MeldingSoort> soort;
    // Null means the subject the test itself passes, "S". It is filled in only for an inconsistent
    // time, where the notice names something else: the person for a radix, the chart for a derived
    // one.
    const char* onderwerp;
    // Not looked at when the chart passes, since the test returns before it compares a notice.
    const char* detail;
};

// Without this GoogleTest would print the bytes of the struct when a row fails.
inline void PrintTo(const ToetsGeval& g, std::ostream* os) { *os << g.naam; }

// Has the same name as the method it tests, which is why the test calls that method with its class
// in front. The rows are tied to the tests by this fixture name.
class ToetsKaart : public ::testing::TestWithParam<ToetsGeval> {};

// Holds both halves of the contract: a chart that passes leaves the vector empty, and a refused
// one adds a single notice, even where more than one thing could be said about it.
TEST_P(ToetsKaart, WeigertMetPreciesEenMeldingOfLaatDoor)
{
    const ToetsGeval& g = GetParam();
    std::vector<Melding> meldingen;
    const bool door = ZodxKaartControle::ToetsKaart(Kaart(g.json), QStringLiteral("S"), Subject(), meldingen);

    // A row without a kind expects the chart to pass, so the result must be the opposite of "has a
    // kind".
    EXPECT_EQ(door, !g.soort);
    if (!g.soort) {
        EXPECT_TRUE(meldingen.empty());
        return;
    }
    // Fatal on purpose: reading element 0 of an empty vector would be undefined behaviour.
    ASSERT_EQ(meldingen.size(), 1u);
    // Compares the notice as a whole, so a wrong subject or person fails too. The parentheses
    // around it are needed because the macro would otherwise split its argument at the commas
    // inside the braces.
    EXPECT_EQ(meldingen[0], (Melding{*g.soort, T(g.onderwerp ? g.onderwerp : "S"), T(g.detail), 41, std::nullopt}));
}

using S = MeldingSoort;

// The limits themselves pass (latitude -90, longitude 180), while 90.000001 is refused. A radix
// needs a time even with type "composite", as only a derived chart may go without. A life event
// with a blank label is reported as a missing parameter and not as an empty field, so that check
// has to win. For the inconsistent radix, 12:00 UTC plus one hour is 13:00 while the text says
// 14:00; for the derived chart a difference of 1.5 seconds is already too much. An offset of
// fifteen hours is accepted when the times agree.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ToetsKaart,
    ::testing::Values(
        ToetsGeval{"RadixGoed", R"({"sequence":0,)" TIJD "," PLAATS "}", std::nullopt, nullptr, nullptr},
        ToetsGeval{"RadixZonderTijdOokAlsComposiet", R"({"sequence":0,"type":"composite",)" PLAATS "}",
                   S::ZodxRecordOnleesbaar, nullptr, "‘time’ ontbreekt"},
        ToetsGeval{"RadixZonderPlaats", R"({"sequence":0,)" TIJD "}", S::ZodxRecordOnleesbaar, nullptr,
                   "‘location’ ontbreekt"},
        ToetsGeval{"AfgeleideComposietZonderTijdEnPlaats", R"({"sequence":3,"type":"composite"})", std::nullopt,
                   nullptr, nullptr},
        ToetsGeval{"AfgeleideLevensgebeurtenisZonderPlaats",
                   R"({"sequence":3,"type":"life-event","label":"Huwelijk",)" TIJD "}", std::nullopt, nullptr,
                   nullptr},
        ToetsGeval{"AfgeleideTransitZonderTijd", R"({"sequence":3,"type":"transit",)" PLAATS "}",
                   S::ZodxRecordOnleesbaar, nullptr, "‘time’ ontbreekt"},
        ToetsGeval{"ParameterZonderTekst",
                   R"({"sequence":3,"type":"transit",)" TIJD "," PLAATS R"(,"parameters":{"x":null}})",
                   S::ZodxRecordOnleesbaar, nullptr, "‘parameters’ bevat een waarde die geen tekst is"},
        ToetsGeval{"SequenceOnderNul", R"({"sequence":-1,"type":"transit",)" TIJD "," PLAATS "}",
                   S::ZodxWaardeOngeldig, nullptr, "sequence"},
        ToetsGeval{"BreedteOpDeGrenzen",
                   R"({"sequence":0,)" TIJD R"(,"location":{"latitude":-90,"longitude":180}})", std::nullopt,
                   nullptr, nullptr},
        ToetsGeval{"BreedteNetBuitenDeGrens",
                   R"({"sequence":0,)" TIJD R"(,"location":{"latitude":90.000001,"longitude":0}})",
                   S::ZodxWaardeOngeldig, nullptr, "location.latitude"},
        ToetsGeval{"LengteBuitenDeGrens",
                   R"({"sequence":0,)" TIJD R"(,"location":{"latitude":0,"longitude":-180.5}})",
                   S::ZodxWaardeOngeldig, nullptr, "location.longitude"},
        ToetsGeval{"EigenAyanamsaLineairZonderSnelheid",
                   R"({"sequence":0,)" TIJD "," PLAATS
                   R"(,"customAyanamsa":{"model":"linear","valueDeg":23.5,"epochJdTt":2451545}})",
                   S::ZodxWaardeOngeldig, nullptr, "customAyanamsa"},
        ToetsGeval{"EigenAyanamsaNaastSleutel",
                   R"({"sequence":0,)" TIJD "," PLAATS
                   R"(,"ayanamsa":"lahiri","customAyanamsa":{"model":"constant","valueDeg":23.5}})",
                   S::ZodxWaardeOngeldig, nullptr, "customAyanamsa"},
        ToetsGeval{"EigenAyanamsaConstant",
                   R"({"sequence":0,)" TIJD "," PLAATS R"(,"customAyanamsa":{"model":"constant","valueDeg":23.5}})",
                   std::nullopt, nullptr, nullptr},
        ToetsGeval{"ZodiacVanDrieSpaties", R"({"sequence":0,)" TIJD "," PLAATS R"(,"zodiacSystem":"   "})",
                   S::ZodxVeldLeeg, nullptr, "zodiacSystem"},
        ToetsGeval{"LabelVanAlleenWitruimte",
                   R"({"sequence":0,)" TIJD "," PLAATS R"(,"label":"\u00a0\u3000"})", S::ZodxVeldLeeg, nullptr,
                   "label"},
        ToetsGeval{"LegeTypeOpAfgeleide", R"({"sequence":4,"type":"",)" TIJD "," PLAATS "}", S::ZodxVeldLeeg,
                   nullptr, "type"},
        ToetsGeval{"LegePuntVanIngres",
                   R"({"sequence":4,"type":"ingress",)" TIJD "," PLAATS R"(,"parameters":{"point":" "}})",
                   S::ZodxVeldLeeg, nullptr, "parameters.point"},
        ToetsGeval{"LevensgebeurtenisZonderLabel", R"({"sequence":4,"type":"life-event",)" TIJD "," PLAATS "}",
                   S::ZodxParameterOntbreekt, nullptr, "label"},
        ToetsGeval{"LevensgebeurtenisMetWitLabel",
                   R"({"sequence":4,"type":"life-event","label":"  ",)" TIJD "," PLAATS "}",
                   S::ZodxParameterOntbreekt, nullptr, "label"},
        ToetsGeval{"ModifierExtensie",
                   R"({"sequence":0,)" TIJD "," PLAATS R"(,"modifierExtensions":{"x.ander.iets":{"a":1}}})",
                   S::ZodxModifierExtensieOnbekend, nullptr, "x.ander.iets"},
        ToetsGeval{"HarmonischNul",
                   R"({"sequence":4,"type":"harmonic",)" TIJD "," PLAATS R"(,"parameters":{"number":"0"}})",
                   S::ZodxWaardeOngeldig, nullptr, "parameters.number"},
        ToetsGeval{"RadixTijdInconsistent",
                   R"({"sequence":0,"time":{"utc":"2000-01-01T12:00:00Z","localTime":"2000-01-01T14:00:00",)"
                   R"("utcOffset":"+01:00"},)" PLAATS "}",
                   S::ZodxTijdInconsistent, "Ada", "radix"},
        ToetsGeval{"AfgeleideTijdInconsistent",
                   R"({"sequence":5,"type":"transit","time":{"utc":"2000-01-01T12:00:00Z",)"
                   R"("localTime":"2000-01-01T12:00:01.5","utcOffset":"+00:00"},)" PLAATS "}",
                   S::ZodxTijdInconsistent, "transit", "Ada"},
        ToetsGeval{"AfwijkingVanVijftienUurKlopt",
                   R"({"sequence":5,"type":"transit","time":{"utc":"2000-01-01T00:00:00Z",)"
                   R"("localTime":"2000-01-01T15:00:00","utcOffset":"+15:00"},)" PLAATS "}",
                   std::nullopt, nullptr, nullptr}),
    naamVan);

// Guards the order of the checks: a refusal already recorded on the chart is reported first, and
// nothing else is added to it.
TEST(ZodxKaartControle, EenAfwijzingGaatVoorAlleAndereControles)
{
    // Has several other grounds for refusal at once: a negative sequence, a blank zodiac, and no
    // time or place. If the order changed, one of those would turn up in the notice instead.
    ZodxChart kaart = Kaart(R"({"sequence":-4,"zodiacSystem":" "})");
    // Set by hand after reading, so the test doesn't depend on which JSON makes the reader refuse
    // a chart.
    kaart.Afwijzing = ZodxKaartAfwijzing{MeldingSoort::ZodxRecordOnleesbaar, QStringLiteral("‘time.utc’ ontbreekt")};
    std::vector<Melding> meldingen;

    EXPECT_FALSE(ZodxKaartControle::ToetsKaart(kaart, QStringLiteral("S"), Subject(), meldingen));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Soort, MeldingSoort::ZodxRecordOnleesbaar);
    EXPECT_EQ(meldingen[0].Detail, T("‘time.utc’ ontbreekt"));
}

// Covers two marks the reader can leave on a chart, and which of them wins when both are set.
TEST(ZodxKaartControle, TijdAfwijzingWeigertEnEenJaarBuitenBereikLaatDeTijdDoor)
{
    // The local time is nine hours ahead of UTC while the offset is zero, so the comparison of the
    // times would refuse this chart if it were made.
    const char* json = R"({"sequence":0,"time":{"utc":"2000-01-01T00:00:00Z","localTime":"2000-01-01T09:00:00",)"
                       R"("utcOffset":"+00:00"},)" PLAATS "}";
    ZodxChart kaart = Kaart(json);
    // With a year out of range the times are not compared, and the nine hours no longer count
    // against the chart.
    kaart.JaarBuitenBereik = QStringLiteral("-44");
    std::vector<Melding> meldingen;
    EXPECT_TRUE(ZodxKaartControle::ToetsKaart(kaart, QStringLiteral("S"), Subject(), meldingen));

    // The year mark is still set here, so this also shows that it does not lift a refusal of the
    // time.
    kaart.TijdAfwijzing = ZodxKaartAfwijzing{MeldingSoort::ZodxTijdInconsistent, QStringLiteral("utc")};
    EXPECT_FALSE(ZodxKaartControle::ToetsKaart(kaart, QStringLiteral("S"), Subject(), meldingen));
    // The vector was not cleared between the two calls, so a size of one also proves that the
    // first call added nothing.
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Soort, MeldingSoort::ZodxTijdInconsistent);
}

// ---- What the checks hand on ----------------------------------------------------

// The conversion takes the offset, the local time and the age from the checks
// instead of reading them again, so the checks must read them exactly as the
// readers of each text do.
struct GelezenGeval {
    // Shown as the test's name, with the same limits as in the other tables.
    const char* naam;
    // Must be a chart that passes ToetsKaart, because the test stops at a refusal.
    const char* json;
    // Whether the checks read "age" as a decimal number.
    bool leestLeeftijd;
};

inline void PrintTo(const GelezenGeval& g, std::ostream* os) { *os << g.naam; }

class Gelezen : public ::testing::TestWithParam<GelezenGeval> {};

// Reads the same texts again with their own readers and demands equal results, so a check that
// starts to read a text in its own way fails here.
TEST_P(Gelezen, IsWatDeLezersVanDieTekstenGeven)
{
    const GelezenGeval& g = GetParam();
    const ZodxChart kaart = Kaart(g.json);
    std::vector<Melding> meldingen;
    ZodxKaartControle::Gelezen gelezen;
    // Fatal, because the lines below use the time of the chart and what a full run of the checks
    // has read.
    ASSERT_TRUE(ZodxKaartControle::ToetsKaart(kaart, QStringLiteral("S"), Subject(), meldingen, &gelezen));

    // Two absent values compare as equal. Without these two checks the comparisons below would
    // also pass when neither side had read anything.
    ASSERT_TRUE(gelezen.Afwijking.has_value());
    ASSERT_TRUE(gelezen.LokaleTijd.has_value());
    EXPECT_EQ(gelezen.Afwijking, ZodxTijdHelper::ProbeerOffset(kaart.Time->UtcOffset));
    EXPECT_EQ(gelezen.LokaleTijd, ZodxTijdHelper::ProbeerLokaleTijd(kaart.Time->LocalTime));
    if (g.leestLeeftijd) {
        ASSERT_TRUE(gelezen.Leeftijd.has_value());
        // An exact comparison of doubles, with no tolerance. That is right here because both sides
        // should come from the same reading of the same text, also for an age with more digits
        // than a double holds.
        EXPECT_EQ(gelezen.Leeftijd, GetalTekst::ProbeerDecimaal(*ZodxKaartControle::Parameter(kaart, u"age")));
    } else {
        // An age may well be present in the chart here. It must stay unread when the chart is a
        // radix, or when its type takes a whole number, as a profection does.
        EXPECT_EQ(gelezen.Leeftijd, std::nullopt);
    }
}

// Gives a literal where Afgeleid gives a chart: a row keeps only a pointer to its JSON, and a
// literal lives as long as the program. Both arguments must be literals themselves. The commas
// inside a raw string do not split the macro's arguments, since the string is one token.
#define AFGELEID_MET(type, parameters) \
    R"({"sequence":2,)" TIJD "," PLAATS R"(,"type":")" type R"(","parameters":)" parameters "}"

// The times are chosen to agree, also in the harder forms: 12:00:00.25 plus 0:19:37 is
// 12:19:37.25, and 05:30 minus 6:30 is 23:00 on the day before. The second row has an age that
// would count on a derived chart, but sequence 0 makes it a radix, so nothing is read.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Gelezen,
    ::testing::Values(
        GelezenGeval{"Radix", R"({"sequence":0,)" TIJD "," PLAATS "}", false},
        GelezenGeval{"RadixMetEenLeeftijdDieNietTelt",
                     R"({"sequence":0,"type":"solar-arc","parameters":{"direction":"direct","age":"3.000000"},)" TIJD
                     "," PLAATS "}",
                     false},
        GelezenGeval{"OffsetMetSecondenEnFractie",
                     R"({"sequence":0,"time":{"utc":"2021-06-01T12:00:00.25Z","localTime":"2021-06-01T12:19:37.25",)"
                     R"("utcOffset":"+00:19:37","standard":"lmt"},)" PLAATS "}",
                     false},
        GelezenGeval{"NegatieveOffset",
                     R"({"sequence":0,"time":{"utc":"2000-01-01T05:30:00Z","localTime":"1999-12-31T23:00:00",)"
                     R"("utcOffset":"-06:30"},)" PLAATS "}",
                     false},
        GelezenGeval{"Progressie",
                     AFGELEID_MET("secondary-progression", R"({"direction":"direct","age":"30.500000"})"), true},
        GelezenGeval{"TerugwaartseDirectieMetVeelCijfers",
                     AFGELEID_MET("primary-direction", R"({"direction":"converse","age":"12.34567890123456789"})"),
                     true},
        GelezenGeval{"ProfectieHeeftEenGeheleLeeftijd", AFGELEID_MET("profection", R"({"age":"12"})"), false}),
    naamVan);

#undef AFGELEID_MET

// ---- Parameters of derived charts ---------------------------------------------

struct ParameterGeval {
    // Used as the test's name and, through PrintTo, in the message of a failure.
    const char* naam;
    // Decides which parameters are looked at; the same "age" has different rules for a profection
    // and a progression.
    const char* type;
    // A JSON object, or an empty text for a chart without parameters.
    const char* parameters;
    // Empty when the parameters are accepted; `detail` is then ignored.
    std::optional<MeldingSoort> soort;
    // Either the name of the parameter or the text that was found, depending on the kind of
    // refusal.
    const char* detail;
};

inline void PrintTo(const ParameterGeval& g, std::ostream* os) { *os << g.naam; }

class OngeldigeParameter : public ::testing::TestWithParam<ParameterGeval> {};

// Calls the check directly, without the rest of ToetsKaart, so an outcome here can only come from
// the parameters.
TEST_P(OngeldigeParameter, VindtDeEersteOngeldigeParameter)
{
    const ParameterGeval& g = GetParam();
    const auto gevonden = ZodxKaartControle::OngeldigeParameter(Afgeleid(g.type, g.parameters));
    if (!g.soort) {
        EXPECT_EQ(gevonden, std::nullopt);
        return;
    }
    EXPECT_EQ(gevonden, (ZodxKaartAfwijzing{*g.soort, T(g.detail)}));
}

// The largest harmonic is 2147483647, the top of a signed 32-bit integer; one more is refused, and
// so is a leading zero. An age of a progression needs six decimals: "30.123456" passes and
// "30.12345" is too coarse. Its form is judged before that, as "3e1" has no decimals but is
// reported as invalid. The direction comes before the age: "forward" with age "1" gives the notice
// about the direction. A missing point of an ingress is accepted, but an unknown one is not, and
// capitals count.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, OngeldigeParameter,
    ::testing::Values(
        ParameterGeval{"IngresZonderPunt", "ingress", "", std::nullopt, nullptr},
        ParameterGeval{"IngresMetPunt", "ingress", R"({"point":"libra"})", std::nullopt, nullptr},
        ParameterGeval{"IngresMetOnbekendPunt", "ingress", R"({"point":"Aries"})", S::ZodxPuntOnbekend, "Aries"},
        ParameterGeval{"HarmonischVijf", "harmonic", R"({"number":"5"})", std::nullopt, nullptr},
        ParameterGeval{"HarmonischZonderGetal", "harmonic", "", S::ZodxParameterOntbreekt, "number"},
        ParameterGeval{"HarmonischMetVoorloopnul", "harmonic", R"({"number":"05"})", S::ZodxWaardeOngeldig,
                       "parameters.number"},
        ParameterGeval{"HarmonischNul", "harmonic", R"({"number":"0"})", S::ZodxWaardeOngeldig,
                       "parameters.number"},
        ParameterGeval{"HarmonischNegatief", "harmonic", R"({"number":"-5"})", S::ZodxWaardeOngeldig,
                       "parameters.number"},
        ParameterGeval{"HarmonischMetPunt", "harmonic", R"({"number":"5.0"})", S::ZodxWaardeOngeldig,
                       "parameters.number"},
        ParameterGeval{"HarmonischGrootste", "harmonic", R"({"number":"2147483647"})", std::nullopt, nullptr},
        ParameterGeval{"HarmonischTeGroot", "harmonic", R"({"number":"2147483648"})", S::ZodxWaardeOngeldig,
                       "parameters.number"},
        ParameterGeval{"HarmonischVeelTeGroot", "harmonic", R"({"number":"99999999999999999999"})",
                       S::ZodxWaardeOngeldig, "parameters.number"},
        ParameterGeval{"ProfectieNul", "profection", R"({"age":"0"})", std::nullopt, nullptr},
        ParameterGeval{"ProfectieTwaalf", "profection", R"({"age":"12"})", std::nullopt, nullptr},
        ParameterGeval{"ProfectieZonderLeeftijd", "profection", "", S::ZodxParameterOntbreekt, "age"},
        ParameterGeval{"ProfectieVoorloopnul", "profection", R"({"age":"012"})", S::ZodxWaardeOngeldig, "age"},
        ParameterGeval{"ProfectieBreuk", "profection", R"({"age":"1.5"})", S::ZodxWaardeOngeldig, "age"},
        ParameterGeval{"PlaneetMars", "planet-return", R"({"body":"mars"})", std::nullopt, nullptr},
        ParameterGeval{"PlaneetAsteroide", "planet-return", R"({"body":"asteroid-433"})", std::nullopt, nullptr},
        ParameterGeval{"PlaneetZonderLichaam", "planet-return", "", S::ZodxParameterOntbreekt, "body"},
        ParameterGeval{"PlaneetHoofdletter", "planet-return", R"({"body":"Mars"})", S::ZodxWaardeOngeldig,
                       "parameters.body"},
        ParameterGeval{"PlaneetDubbelStreepje", "planet-return", R"({"body":"mars--x"})", S::ZodxWaardeOngeldig,
                       "parameters.body"},
        ParameterGeval{"PlaneetStreepjeVooraan", "planet-return", R"({"body":"-mars"})", S::ZodxWaardeOngeldig,
                       "parameters.body"},
        ParameterGeval{"PlaneetStreepjeAchteraan", "planet-return", R"({"body":"mars-"})", S::ZodxWaardeOngeldig,
                       "parameters.body"},
        ParameterGeval{"PlaneetAlleenStreepje", "planet-return", R"({"body":"-"})", S::ZodxWaardeOngeldig,
                       "parameters.body"},
        ParameterGeval{"PlaneetSpatie", "planet-return", R"({"body":"mars x"})", S::ZodxWaardeOngeldig,
                       "parameters.body"},
        ParameterGeval{"ProgressieGoed", "secondary-progression", R"({"direction":"converse","age":"30.123456"})",
                       std::nullopt, nullptr},
        ParameterGeval{"ProgressieVijfDecimalen", "secondary-progression",
                       R"({"direction":"direct","age":"30.12345"})", S::ZodxLeeftijdTeGrof, "30.12345"},
        ParameterGeval{"ProgressieGeheel", "secondary-progression", R"({"direction":"direct","age":"30"})",
                       S::ZodxLeeftijdTeGrof, "30"},
        ParameterGeval{"ProgressieExponent", "secondary-progression", R"({"direction":"direct","age":"3e1"})",
                       S::ZodxLeeftijdOngeldig, "3e1"},
        ParameterGeval{"ProgressieNegatief", "solar-arc", R"({"direction":"direct","age":"-1.0000000"})",
                       S::ZodxLeeftijdOngeldig, "-1.0000000"},
        ParameterGeval{"ProgressieKomma", "solar-arc", R"({"direction":"direct","age":"1,5"})",
                       S::ZodxLeeftijdOngeldig, "1,5"},
        ParameterGeval{"ProgressieZonderRichting", "secondary-progression", R"({"age":"30.123456"})",
                       S::ZodxRichtingOngeldig, "(ontbrekend)"},
        ParameterGeval{"ProgressieVerkeerdeRichting", "minor-progression", R"({"direction":"forward","age":"1"})",
                       S::ZodxRichtingOngeldig, "forward"},
        ParameterGeval{"ProgressieZonderLeeftijd", "primary-direction", R"({"direction":"direct"})",
                       S::ZodxParameterOntbreekt, "age"},
        ParameterGeval{"TransitHeeftGeenRegel", "transit", R"({"age":"x"})", std::nullopt, nullptr}),
    naamVan);

// Tests the form alone. "12" is accepted here although a progression refuses it later as too
// coarse.
TEST(ZodxKaartControle, IsDecimaleLeeftijd)
{
    EXPECT_TRUE(ZodxKaartControle::IsDecimaleLeeftijd(u"12"));
    EXPECT_TRUE(ZodxKaartControle::IsDecimaleLeeftijd(u"12.345678"));
    // A point needs digits on both sides, and there can be only one.
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u"12."));
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u".5"));
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u"1.2.3"));
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u"1..2"));
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u"."));
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u""));
    // These are Arabic-Indic digits. A test for Unicode digits would let them through, so the
    // check has to compare with the ASCII range.
    EXPECT_FALSE(ZodxKaartControle::IsDecimaleLeeftijd(u"\u0661\u0662"));
}

// ---- Calculation parameters -----------------------------------------------------

struct RekenGeval {
    // Must be unique among the rows of this table.
    const char* naam;
    const char* type;
    const char* parameters;
    // Compared in order, so it also fixes the order in which the method lists the parameters.
    QStringList nietVastgelegd;
    // The detail of the single notice, or null when no notice may come.
    const char* eigenRekenwijze;
};

inline void PrintTo(const RekenGeval& g, std::ostream* os) { *os << g.naam; }

class Rekenparameters : public ::testing::TestWithParam<RekenGeval> {};

// Runs two methods on the same chart because they divide the parameters between them: what is
// missing or unknown belongs in the first list, and only known values that are computed
// differently go in the notice.
TEST_P(Rekenparameters, MeldtWatOntbreektEnWatHetHoofdprogrammaAndersDoet)
{
    const RekenGeval& g = GetParam();
    const ZodxChart kaart = Afgeleid(g.type, g.parameters);
    EXPECT_EQ(ZodxKaartControle::NietVastgelegdeRekenparameters(kaart), g.nietVastgelegd);

    std::vector<Melding> meldingen;
    // Uses the default settings, so the expected details hold only for those. A row that needs
    // another setting can't be added without giving the table a field for it.
    ZodxKaartControle::MeldEigenRekenwijze(kaart, QStringLiteral("N"), Subject(), meldingen, Context());
    if (!g.eigenRekenwijze) {
        EXPECT_TRUE(meldingen.empty());
        return;
    }
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], (Melding{MeldingSoort::ZodxEigenRekenwijzeGebruikt, T("N"), T(g.eigenRekenwijze), 41,
                                     std::nullopt}));
}

// What is missing depends on the other values. With method "ra-rotation" absent aspects are not
// listed, and with "mundane" aspects an absent latitude is not. An anchor is asked for only when
// the houses are "cusp-midpoints". The unknown "sideways" appears in the list as "angles=sideways"
// and stays out of the notice.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, Rekenparameters,
    ::testing::Values(
        RekenGeval{"TransitHeeftGeen", "transit", "", {}, nullptr},
        RekenGeval{"PrimaireZonderParameters", "primary-direction", "",
                   {"key", "method", "aspects", "latitude", "angles"}, nullptr},
        RekenGeval{"PrimaireZoalsHetHoofdprogramma", "primary-direction",
                   R"({"key":"naibod","method":"ra-rotation","latitude":"promissor","angles":"method-mc"})", {}, nullptr},
        RekenGeval{"PrimaireKlassiekMundaan", "primary-direction",
                   R"({"key":"ptolemy","method":"placidian-semi-arc","aspects":"mundane","angles":"ramc-arc"})",
                   {}, "key: ptolemy; method: placidian-semi-arc; aspects: mundane; angles: ramc-arc"},
        RekenGeval{"PrimaireOnbekendeWaarde", "primary-direction",
                   R"({"key":"naibod","method":"ra-rotation","latitude":"both","angles":"sideways"})", {"angles=sideways"},
                   nullptr},
        RekenGeval{"ComposietZonderHuizen", "composite", "", {"houses"}, nullptr},
        RekenGeval{"ComposietMiddelpuntenZonderAnker", "composite", R"({"houses":"cusp-midpoints"})",
                   {"houseAnchor"}, "houses: cusp-midpoints"},
        RekenGeval{"ComposietMiddelpuntenOnbekendAnker", "composite",
                   R"({"houses":"cusp-midpoints","houseAnchor":"venus"})", {"houseAnchor=venus"},
                   "houses: cusp-midpoints"},
        RekenGeval{"ComposietMiddelpuntenMetAnker", "composite",
                   R"({"houses":"cusp-midpoints","houseAnchor":"ascendant"})", {},
                   "houses: cusp-midpoints; houseAnchor: ascendant"},
        RekenGeval{"ComposietVanafMc", "composite", R"({"houses":"derived-from-mc"})", {}, nullptr},
        RekenGeval{"ZonneboogVanafMc", "solar-arc", R"({"houses":"from-directed-mc"})", {},
                   "houses: from-directed-mc"},
        RekenGeval{"ProgressieZonneboog", "secondary-progression", R"({"angles":"solar-arc-ra"})", {},
                   "angles: solar-arc-ra"}),
    naamVan);

// Shows that several differences share one notice, in a fixed order and joined with "; ".
TEST(ZodxKaartControle, EigenRekenwijzeVerzameltAlleOnderdelenInEenMelding)
{
    const ZodxChart kaart = Kaart(R"({"sequence":0,)" TIJD "," PLAATS
                                  R"(,"zodiacSystem":"sidereal","ayanamsa":"galcent-0sag","frame":"topocentric"})");
    std::vector<Melding> meldingen;
    ZodxKaartControle::MeldEigenRekenwijze(kaart, QStringLiteral("Ada"), Subject(), meldingen, Context());
    ASSERT_EQ(meldingen.size(), 1u);
    // "sidereal" itself is not in the detail, because only the ayanamsa and the frame differ from
    // what the main program does.
    EXPECT_EQ(meldingen[0].Detail, T("ayanamsa: galcent-0sag; frame: topocentric"));

    // The same ayanamsa on a tropical chart does not matter.
    const ZodxChart tropisch = Kaart(R"({"sequence":0,)" TIJD "," PLAATS R"(,"ayanamsa":"galcent-0sag"})");
    // Cleared so that the check below speaks only of the second chart, which is tropical because
    // it names no zodiac.
    meldingen.clear();
    ZodxKaartControle::MeldEigenRekenwijze(tropisch, QStringLiteral("Ada"), Subject(), meldingen, Context());
    EXPECT_TRUE(meldingen.empty());
}

// An unknown value gets a notice of its own kind and is not repeated in the one about the main
// program's own way of computing.
TEST(ZodxKaartControle, OnbekendeZodiacEnAyanamsaGevenElkHunMelding)
{
    // Collects the notices of three calls, so the comparison at the end also catches one too many
    // or a wrong order.
    std::vector<Melding> meldingen;
    ZodxKaartControle::MeldEigenRekenwijze(Kaart(R"({"sequence":0,"zodiacSystem":"galactic"})"), QStringLiteral("N"),
                                           Subject(), meldingen, Context());
    ZodxKaartControle::MeldEigenRekenwijze(
        Kaart(R"({"sequence":0,"zodiacSystem":"sidereal","ayanamsa":"mijn-eigen"})"), QStringLiteral("N"), Subject(),
        meldingen, Context());
    // The custom ayanamsa is there to show that it adds nothing: on a draconic chart only the
    // zodiac is named in the detail.
    ZodxKaartControle::MeldEigenRekenwijze(
        Kaart(R"({"sequence":0,"zodiacSystem":"draconic-true-node","customAyanamsa":{"model":"constant","valueDeg":1}})"),
        QStringLiteral("N"), Subject(), meldingen, Context());
    const std::vector<Melding> verwacht{
        Melding{MeldingSoort::ZodxZodiacSysteemOnbekend, T("N"), T("galactic"), 41, std::nullopt},
        Melding{MeldingSoort::ZodxAyanamsaOnbekend, T("N"), T("mijn-eigen"), 41, std::nullopt},
        Melding{MeldingSoort::ZodxEigenRekenwijzeGebruikt, T("N"), T("zodiacSystem: draconic-true-node"), 41,
                std::nullopt},
    };
    EXPECT_EQ(meldingen, verwacht);
}

// ---- Node variants, house systems, keys, precision --------------------------------

struct KnoopGeval {
    const char* naam;
    // Pasted in after the sequence, so it begins with a comma unless it is empty.
    const char* leden;
    // The node setting of the main program; null makes it unreadable. The Black Moon setting keeps
    // its default in the rows that have a node.
    const char* instelling;
    // The detail of the expected notice, or null when nothing is unknown.
    const char* onbekend;
    // Counted per chart and not per member, so it is 0 or 1.
    int geteld;
};

inline void PrintTo(const KnoopGeval& g, std::ostream* os) { *os << g.naam; }

class KnoopVarianten : public ::testing::TestWithParam<KnoopGeval> {};

// Checks the notice and the count together, since a variant may lead to one of them but not to
// both.
TEST_P(KnoopVarianten, MeldtOnbekendeEnTeltAfwijkende)
{
    const KnoopGeval& g = GetParam();
    // Made anew for each row and not const: the method adds its count to it, and a shared context
    // would carry counts from row to row.
    Leescontext context = Context("placidus", g.instelling);
    std::vector<Melding> meldingen;
    // The temporary byte array lives until the end of this full statement, so the pointer from
    // constData stays valid while Kaart reads it.
    ZodxKaartControle::MeldKnoopVarianten(Kaart((QByteArray(R"({"sequence":0)") + g.leden + "}").constData()),
                                          QStringLiteral("N"), Subject(), meldingen, context);
    if (g.onbekend) {
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], (Melding{MeldingSoort::ZodxKnoopVariantOnbekend, T("N"), T(g.onbekend), 41,
                                         std::nullopt}));
    } else {
        EXPECT_TRUE(meldingen.empty());
    }
    // Stands outside the branches on purpose: a row with an unknown variant must also show that
    // nothing was counted.
    EXPECT_EQ(context.Aantal(MeldingSoort::ZodxKnoopVariantGenegeerd), g.geteld);
}

// Two differing members still count once. With an unreadable setting even "mean" counts, as there
// is nothing to show that it is equal. Each member has its own vocabulary: "true" is known for the
// node but unknown for the Black Moon. Capitals matter, so "Mean" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, KnoopVarianten,
    ::testing::Values(KnoopGeval{"Geen", "", "mean", nullptr, 0},
                      KnoopGeval{"GelijkAanInstelling", R"(,"lunarNode":"mean","blackMoon":"mean-apogee")", "mean",
                                 nullptr, 0},
                      KnoopGeval{"AndereKnoop", R"(,"lunarNode":"true")", "mean", nullptr, 1},
                      KnoopGeval{"BeideAnders", R"(,"lunarNode":"true","blackMoon":"interpolated-apogee")", "mean",
                                 nullptr, 1},
                      KnoopGeval{"InstellingOnleesbaar", R"(,"lunarNode":"mean")", nullptr, nullptr, 1},
                      KnoopGeval{"BeideOnbekend", R"(,"lunarNode":"Mean","blackMoon":"lilith")", "mean",
                                 "lunarNode: Mean; blackMoon: lilith", 0},
                      KnoopGeval{"ElkLidHeeftZijnEigenVarianten",
                                 R"(,"lunarNode":"osculating-apogee","blackMoon":"true")", "mean",
                                 "lunarNode: osculating-apogee; blackMoon: true", 0},
                      KnoopGeval{"ZwarteMaanOsculerend", R"(,"blackMoon":"osculating-apogee")", "mean", nullptr,
                                 1}),
    naamVan);

// The method only answers whether the chart counts, so no count in a context is checked here.
TEST(ZodxKaartControle, HuizenSysteemTeltAlleenEenBekendAfwijkendSysteem)
{
    std::vector<Melding> meldingen;
    // Captures the vector by reference, so the notices of all calls below end up together.
    const auto telt = [&](const char* leden, const char* instelling = "placidus") {
        return ZodxKaartControle::HuizenSysteemTelt(
            Kaart((QByteArray(R"({"sequence":0)") + leden + "}").constData()), QStringLiteral("N"), Subject(),
            meldingen, Context(instelling));
    };
    EXPECT_FALSE(telt(""));
    EXPECT_FALSE(telt(R"(,"houseSystem":"placidus")"));
    EXPECT_TRUE(telt(R"(,"houseSystem":"koch")"));
    // The same system as two lines up, now with an unreadable setting. It counts because equality
    // can't be established.
    EXPECT_TRUE(telt(R"(,"houseSystem":"placidus")", nullptr));
    // "koch" alone would count; the heliocentric frame is what prevents it.
    EXPECT_FALSE(telt(R"(,"houseSystem":"koch","frame":"heliocentric")"));
    // Placed before the unknown key, so it covers all the calls above and the single notice
    // further down can only come from "Koch".
    EXPECT_TRUE(meldingen.empty());
    EXPECT_FALSE(telt(R"(,"houseSystem":"Koch")"));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], (Melding{MeldingSoort::ZodxHuizenSysteemOnbekend, T("N"), T("Koch"), 41, std::nullopt}));
}

TEST(ZodxKaartControle, HeeftOnbekendeSleutels)
{
    // Known keys in "parameters" are not reported, whichever type the chart has been given here.
    EXPECT_FALSE(ZodxKaartControle::HeeftOnbekendeSleutels(Afgeleid("harmonic", R"({"number":"5"})")));
    EXPECT_TRUE(ZodxKaartControle::HeeftOnbekendeSleutels(Afgeleid("harmonic", R"({"number":"5","orb":"2"})")));
    // The one extension shown here that the import keeps. A different key, as in the last check,
    // is enough to give true.
    EXPECT_FALSE(ZodxKaartControle::HeeftOnbekendeSleutels(
        Kaart(R"({"sequence":0,"extensions":{"x.quenvaris.rulerOverrides":{"schemaVersion":1}}})")));
    EXPECT_TRUE(ZodxKaartControle::HeeftOnbekendeSleutels(Kaart(R"({"sequence":0,"extensions":{"x.a":1}})")));
}

TEST(ZodxKaartControle, KaartNaam)
{
    EXPECT_EQ(ZodxKaartControle::KaartNaam(Kaart(R"({"sequence":1,"type":"transit","label":"Reis"})")), "Reis");
    // A label of only a space is passed over in favour of the type.
    EXPECT_EQ(ZodxKaartControle::KaartNaam(Kaart(R"({"sequence":1,"type":"transit","label":" "})")), "transit");
    EXPECT_EQ(ZodxKaartControle::KaartNaam(Kaart(R"({"sequence":1})")), "?");
}

// Looks for the border between what survives a double and what does not. Counting digits is not
// enough, as numbers of sixteen digits fall on both sides.
TEST(ZodxKaartControle, PrecisieVerlies)
{
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"30.123456"));
    // Fifteen significant digits always survive the way to a double and back.
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"123456789012345"));
    // Sixteen digits that a double keeps exactly.
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"1234567890123456"));
    // Only one digit is significant here; the zeros after it carry no value.
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"0.1000000000000000000"));
    // This is 2^53 + 1, the first whole number a double cannot hold; it becomes 9007199254740992.
    // It has sixteen digits, just like the number above that is kept exactly.
    EXPECT_TRUE(ZodxKaartControle::HeeftPrecisieVerlies(u"9007199254740993"));
    EXPECT_TRUE(ZodxKaartControle::HeeftPrecisieVerlies(u"30.12345678901234567"));
    // Signs, leading and trailing zeros, the point and an exponent carry no digits.
    EXPECT_TRUE(ZodxKaartControle::HeeftPrecisieVerlies(u"-0.000123456789012345678"));
    // Seventeen digits before the exponent are too many. The 5 after the "e" only shifts the value
    // and is not counted.
    EXPECT_TRUE(ZodxKaartControle::HeeftPrecisieVerlies(u"12345678901234567e5"));
    // Without the zeros at both ends fifteen digits remain, 123456789012345, so nothing is lost
    // despite the length of the text.
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"-000.0001234567890123450000"));
    // The zeros after the point must not raise the count from sixteen to nineteen.
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"1234567890123456.000"));
    // A large exponent does no harm by itself: the fifteen digits before it are what counts.
    EXPECT_FALSE(ZodxKaartControle::HeeftPrecisieVerlies(u"1.23456789012345e300"));
}

} // namespace

/*
 * Checks what sanitising does to a folder, a subject and its charts, and the smaller rules it
 * rests on. A case parses JSON text into a tree, has ZodxInformatieveLeden change that tree in
 * place, writes it back as compact text and compares that text and the returned lists with fixed
 * expectations. The tree therefore has to be written out after the sanitising call, not before.
 * Folder and chart rules are tables of named cases run by one test body each; whole-subject
 * behaviour, where members and charts affect each other, has tests of its own. The tests share no
 * state, so they can run in any order.
 */
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxInformatieveLeden.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

QByteArray Compact(const JsonWaarde& waarde)
{
    JsonSchrijver schrijver;
    schrijver.Waarde(waarde);
    return schrijver.Uitvoer();
}

// Gives a parametrised case its readable name. The parameter is generic because both tables use it
// with different case types. GoogleTest accepts only letters, digits and underscores here and
// requires names to be unique within a suite, so a new case must keep to that.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

// ---- folders ----

struct MapGeval {
    // Becomes part of the test name, so it may hold no spaces or hyphens.
    const char* naam;
    const char* invoer;
    // Exact text expected afterwards. A name that is replaced moves to the end: with "name" 5
    // ahead of "id" 1, the result has "id" first and then "name" as "?".
    const char* uitvoer;
    // Members expected to be reported, by name. Left empty, it also states that the folder must
    // come out marked as unchanged.
    QStringList genegeerd;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MapGeval. Without it a failing case would be shown as a dump of the struct's bytes.
inline void PrintTo(const MapGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxSaneerMap : public ::testing::TestWithParam<MapGeval> {};

// Runs one folder case: the same call must give the right tree, the right list and a changed flag
// that agrees with that list.
TEST_P(ZodxSaneerMap, LaatAlleenLezenWatDeMapBeschrijft)
{
    JsonWaarde map = JsonWaarde::Lees(GetParam().invoer);
    const ZodxSanering sanering = ZodxInformatieveLeden::SaneerMap(map);
    EXPECT_EQ(Compact(map), GetParam().uitvoer);
    EXPECT_EQ(sanering.GenegeerdeLeden, GetParam().genegeerd);
    // A folder holds no charts, so nothing may end up in the lists kept per chart.
    EXPECT_TRUE(sanering.GenegeerdPerKaart.isEmpty());
    // For folders no change is silent: a removed or replaced member is also listed, so the flag
    // can be derived from the list. Charts need an extra field for this, see KaartGeval.
    EXPECT_EQ(sanering.Gewijzigd, !GetParam().genegeerd.isEmpty());
}

// The cases mark the borders of the rules. A null parent stays and is not listed, while a null
// "protected" is removed. The parent 2147483648 is one above the largest signed 32-bit value,
// 2147483647, and goes. The no-break and ideographic spaces in the blank name are JSON escapes,
// which the raw string leaves for the parser to decode; they count as blank too.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxSaneerMap,
    ::testing::Values(
        MapGeval{"Schoon", R"({"id":1,"name":"Klanten","parentId":2,"protected":true})",
                 R"({"id":1,"name":"Klanten","parentId":2,"protected":true})", {}},
        MapGeval{"ZonderNaam", R"({"id":1})", R"({"id":1,"name":"?"})", {"name"}},
        MapGeval{"BlancoNaam", R"({"id":1,"name":" \u00a0\u3000"})", R"({"id":1,"name":"?"})", {"name"}},
        MapGeval{"NaamAlsGetal", R"({"name":5,"id":1})", R"({"id":1,"name":"?"})", {"name"}},
        MapGeval{"BeschermdAlsTekst", R"({"id":1,"name":"a","protected":"ja"})", R"({"id":1,"name":"a"})",
                 {"protected"}},
        MapGeval{"BeschermdNull", R"({"id":1,"name":"a","protected":null})", R"({"id":1,"name":"a"})",
                 {"protected"}},
        MapGeval{"OuderNull", R"({"id":1,"name":"a","parentId":null})", R"({"id":1,"name":"a","parentId":null})",
                 {}},
        // Whole numbers in another notation are integers to the reader.
        MapGeval{"OuderMetNulFractie", R"({"id":1,"name":"a","parentId":5.0})",
                 R"({"id":1,"name":"a","parentId":5.0})", {}},
        MapGeval{"OuderMetFractie", R"({"id":1,"name":"a","parentId":5.5})", R"({"id":1,"name":"a"})",
                 {"parentId"}},
        MapGeval{"OuderAlsTekst", R"({"id":1,"name":"a","parentId":"5"})", R"({"id":1,"name":"a"})", {"parentId"}},
        MapGeval{"OuderBuiten32Bits", R"({"id":1,"name":"a","parentId":2147483648})", R"({"id":1,"name":"a"})",
                 {"parentId"}},
        // The id is the reader's to check.
        MapGeval{"IdAlsTekst", R"({"id":"x","name":"a"})", R"({"id":"x","name":"a"})", {}}),
    naamVan);

// A folder that is an array must pass through untouched and give a result equal to a default one,
// so no required name is reported as absent.
TEST(ZodxSaneerMap, GeenObjectBlijftZoals)
{
    JsonWaarde lijst = JsonWaarde::Lees("[1]");
    EXPECT_EQ(ZodxInformatieveLeden::SaneerMap(lijst), ZodxSanering{});
    EXPECT_EQ(Compact(lijst), "[1]");
}

// ---- charts, inside a subject ----

struct KaartGeval {
    const char* naam;
    // Spliced into a subject as the only element of its charts, so it must be one complete JSON
    // value. It may repeat a name: when the last "label" is blank, an earlier valid "Radix" is
    // removed with it, and the name is listed once.
    const char* invoer;
    // Expected text of the chart alone, not of the subject around it. Numbers keep their notation,
    // so a sequence of 0.0 must be expected as 0.0.
    const char* uitvoer;
    // Follows the order in which the rules report, not the order of the input: with "countryCode"
    // before "altitude" in the text, "location.altitude" is still listed first. Nested members
    // carry their path with dots.
    QStringList genegeerd;
    // One list for each note that remains, empty for a clean one. Notes that are not objects go to
    // the chart's own list under their original index, last one first: of four notes with numbers
    // 1 and 3 bad, the chart lists "notes[3]" and "notes[1]", and two lists remain here.
    QList<QStringList> perNotitie{};
    // A change that no list shows.
    bool stilGewijzigd = false;
    // Matters for a chart with sequence 0, which takes its kind from the subject: a blank question
    // is removed when this is "horary" and kept when it is "person".
    const char* subjectSoort = "person";
};

inline void PrintTo(const KaartGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxSaneerKaart : public ::testing::TestWithParam<KaartGeval> {};

// Runs one chart case through the sanitising of a whole subject, since charts have no public entry
// point of their own.
TEST_P(ZodxSaneerKaart, LaatAlleenLezenWatDeKaartBeschrijft)
{
    const auto& g = GetParam();
    // The subject's own members are valid on purpose, so anything reported can only come from the
    // chart.
    JsonWaarde subject = JsonWaarde::Lees(QByteArray(R"({"id":1,"displayName":"S","kind":")") + g.subjectSoort
                                          + R"(","charts":[)" + g.invoer + "]}");
    const ZodxSanering sanering = ZodxInformatieveLeden::SaneerSubject(subject);
    // Dereferencing the member relies on the charts list still being there, which holds because a
    // list of charts is kept even when its chart loses members.
    EXPECT_EQ(Compact(subject.Lid(u"charts")->Elementen()[0]), g.uitvoer);
    // Findings inside a chart must not leak into the subject's own list; the names are streamed so
    // that a failure shows which ones did.
    EXPECT_TRUE(sanering.GenegeerdeLeden.isEmpty()) << sanering.GenegeerdeLeden.join(u',').toStdString();
    // The outer list has exactly one entry, for the one chart, even when that entry is empty.
    EXPECT_EQ(sanering.GenegeerdPerKaart, QList<QStringList>{g.genegeerd});
    EXPECT_EQ(sanering.GenegeerdPerNotitie, QList<QList<QStringList>>{g.perNotitie});
    // The outer list for notes can be non-empty while its entries are all empty, as with two clean
    // notes, so each entry has to be looked at.
    bool notitieGenegeerd = false;
    for (const auto& lijst : g.perNotitie)
        notitieGenegeerd = notitieGenegeerd || !lijst.isEmpty();
    // The flag must be set for a listed change as well as for a silent one. A life-event with the
    // label 5 loses it with both lists empty, and only stilGewijzigd makes the expectation true.
    EXPECT_EQ(sanering.Gewijzigd, g.stilGewijzigd || !g.genegeerd.isEmpty() || notitieGenegeerd);
}

// The same member can fare differently by context. A "houseAnchor" of 0 becomes the text "0",
// unlisted, beside "cusp-midpoints", but is removed and listed beside "derived-from-mc". An absent
// time zone is listed although the text stays the same. A source left empty by the loss of its
// rating goes as well, after "source.rating" in the list. "dstOffset" is kept up to and including
// 86400; 86401 and -1 go. Note times with "Z" or "+00:00" stay, while "+01:00" and the impossible
// 30 February are removed.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxSaneerKaart,
    ::testing::Values(
        KaartGeval{"Schoon", R"({"sequence":0,"label":"Radix","houseSystem":"koch"})",
                   R"({"sequence":0,"label":"Radix","houseSystem":"koch"})", {}},
        KaartGeval{"TijdZonderZone", R"({"sequence":0,"time":{"utc":"2024-01-01T00:00:00Z"}})",
                   R"({"sequence":0,"time":{"utc":"2024-01-01T00:00:00Z"}})", {"time.timeZone"}},
        KaartGeval{"TijdMetBlancoZone", R"({"sequence":0,"time":{"timeZone":" ","standard":1}})",
                   R"({"sequence":0,"time":{}})", {"time.timeZone", "time.standard"}},
        KaartGeval{"ZomertijdGrens", R"({"sequence":0,"time":{"timeZone":"UTC","dstOffset":86400}})",
                   R"({"sequence":0,"time":{"timeZone":"UTC","dstOffset":86400}})", {}},
        KaartGeval{"ZomertijdTeGroot", R"({"sequence":0,"time":{"timeZone":"UTC","dstOffset":86401}})",
                   R"({"sequence":0,"time":{"timeZone":"UTC"}})", {"time.dstOffset"}},
        KaartGeval{"ZomertijdNegatief", R"({"sequence":0,"time":{"timeZone":"UTC","dstOffset":-1}})",
                   R"({"sequence":0,"time":{"timeZone":"UTC"}})", {"time.dstOffset"}},
        KaartGeval{"Kalender", R"({"sequence":0,"time":{"timeZone":"UTC","sourceCalendar":"Julian"}})",
                   R"({"sequence":0,"time":{"timeZone":"UTC"}})", {"time.sourceCalendar"}},
        KaartGeval{"Plaats",
                   R"({"sequence":0,"location":{"latitude":1,"altitude":"hoog","countryCode":"nl","region":"","placeName":"A","country":3}})",
                   R"({"sequence":0,"location":{"latitude":1,"placeName":"A"}})",
                   {"location.altitude", "location.countryCode", "location.region", "location.country"}},
        KaartGeval{"LandcodeVanDrieLetters", R"({"sequence":0,"location":{"countryCode":"NLD","altitude":1e400}})",
                   R"({"sequence":0,"location":{}})", {"location.altitude", "location.countryCode"}},
        KaartGeval{"LandcodeGoed", R"({"sequence":0,"location":{"countryCode":"NL","altitude":-3.5}})",
                   R"({"sequence":0,"location":{"countryCode":"NL","altitude":-3.5}})", {}},
        KaartGeval{"BronMetAlleenEenSlechteBeoordeling", R"({"sequence":0,"source":{"rating":"Z"}})",
                   R"({"sequence":0})", {"source.rating", "source"}},
        KaartGeval{"BronMetTekst", R"({"sequence":0,"source":{"rating":"AA","text":"Akte","kind":" "}})",
                   R"({"sequence":0,"source":{"rating":"AA","text":"Akte"}})", {"source.kind"}},
        KaartGeval{"BronNull", R"({"sequence":0,"source":null})", R"({"sequence":0})", {"source"}},
        KaartGeval{"Uitbreidingen",
                   R"({"sequence":0,"extensions":{"x.a":null,"x.b":1,"x.c":null},"modifierExtensions":{"x.m":null}})",
                   R"({"sequence":0,"extensions":{"x.b":1},"modifierExtensions":{}})",
                   {"extensions.x.a", "extensions.x.c", "modifierExtensions.x.m"}},
        KaartGeval{"UitbreidingenGeenObject", R"({"sequence":0,"extensions":[1],"modifierExtensions":"x"})",
                   R"({"sequence":0,"modifierExtensions":"x"})", {"extensions"}},
        KaartGeval{"RadixMetTypeAlsGetal", R"({"sequence":0,"type":5})", R"({"sequence":0})", {"type"}},
        KaartGeval{"RadixMetTypeAlsTekst", R"({"sequence":0.0,"type":"transit"})",
                   R"({"sequence":0.0,"type":"transit"})", {}},
        KaartGeval{"AfgeleideMetTypeAlsGetal", R"({"sequence":1,"type":5})", R"({"sequence":1,"type":5})", {}},
        KaartGeval{"LevensgebeurtenisMetLabelAlsGetal", R"({"sequence":1,"type":"life-event","label":5})",
                   R"({"sequence":1,"type":"life-event"})", {}, {}, true},
        KaartGeval{"LevensgebeurtenisMetBlancoLabel", R"({"sequence":1,"type":"life-event","label":" "})",
                   R"({"sequence":1,"type":"life-event","label":" "})", {}},
        KaartGeval{"AndereKaartMetLabelAlsGetal", R"({"sequence":1,"type":"transit","label":5})",
                   R"({"sequence":1,"type":"transit"})", {"label"}},
        KaartGeval{"Registervorm", R"({"sequence":0,"lunarNode":"Mean","blackMoon":"onbekend-2"})",
                   R"({"sequence":0,"blackMoon":"onbekend-2"})", {"lunarNode"}},
        KaartGeval{"RegistervormMetLeegDeel", R"({"sequence":0,"lunarNode":"a--b","blackMoon":"-a"})",
                   R"({"sequence":0})", {"lunarNode", "blackMoon"}},
        // Parameter values reach the reader only as text.
        KaartGeval{"MethodeAlsGetal",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"direction":1,"method":5,"onbekend":5,"x":"y"}})",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"direction":1,"method":"5","x":"y"}})",
                   {"parameters.onbekend"}, {}, true},
        KaartGeval{"RekenparameterNullWordtTekst",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"key":null,"latitude":{"a":1}}})",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"key":"null","latitude":"{\u0022a\u0022:1}"}})",
                   {}, {}, true},
        KaartGeval{"AspectenBijRotatieTellenNiet",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"method":"ra-rotation","aspects":1}})",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"method":"ra-rotation"}})",
                   {"parameters.aspects"}},
        KaartGeval{"BreedteBijKlassiekMundaanTeltNiet",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"method":"campanus","aspects":"mundane","latitude":true}})",
                   R"({"sequence":1,"type":"primary-direction","parameters":{"method":"campanus","aspects":"mundane"}})",
                   {"parameters.latitude"}},
        KaartGeval{"RekenparameterVanEenAnderType", R"({"sequence":1,"type":"transit","parameters":{"method":5}})",
                   R"({"sequence":1,"type":"transit","parameters":{}})", {"parameters.method"}},
        KaartGeval{"AnkerBijMiddenpunten",
                   R"({"sequence":1,"type":"composite","parameters":{"houses":"cusp-midpoints","houseAnchor":0}})",
                   R"({"sequence":1,"type":"composite","parameters":{"houses":"cusp-midpoints","houseAnchor":"0"}})",
                   {}, {}, true},
        KaartGeval{"AnkerZonderMiddenpunten",
                   R"({"sequence":1,"type":"composite","parameters":{"houses":"derived-from-mc","houseAnchor":0}})",
                   R"({"sequence":1,"type":"composite","parameters":{"houses":"derived-from-mc"}})",
                   {"parameters.houseAnchor"}},
        KaartGeval{"HarmonischGetalBlijft", R"({"sequence":1,"type":"harmonic","parameters":{"number":7}})",
                   R"({"sequence":1,"type":"harmonic","parameters":{"number":7}})", {}},
        KaartGeval{"IngressPuntBlijft", R"({"sequence":1,"type":"ingress","parameters":{"point":0,"age":1}})",
                   R"({"sequence":1,"type":"ingress","parameters":{"point":0}})", {"parameters.age"}},
        KaartGeval{"BlancoVraagBijUurhoek", R"({"sequence":1,"type":"horary","parameters":{"question":" "}})",
                   R"({"sequence":1,"type":"horary","parameters":{}})", {"parameters.question"}},
        KaartGeval{"BlancoVraagBijTransit", R"({"sequence":1,"type":"transit","parameters":{"question":" "}})",
                   R"({"sequence":1,"type":"transit","parameters":{"question":" "}})", {}},
        KaartGeval{"BlancoVraagBijRadixVanUurhoek", R"({"sequence":0,"parameters":{"question":""}})",
                   R"({"sequence":0,"parameters":{}})", {"parameters.question"}, {}, false, "horary"},
        KaartGeval{"BlancoVraagBijRadixVanPersoon", R"({"sequence":0,"parameters":{"question":""}})",
                   R"({"sequence":0,"parameters":{"question":""}})", {}},
        // With text values only, only the question is looked at; its last value counts.
        KaartGeval{"LaatsteVraagTelt",
                   R"({"sequence":1,"type":"horary","parameters":{"question":"a","x":"y","question":" "}})",
                   R"({"sequence":1,"type":"horary","parameters":{"x":"y"}})", {"parameters.question"}},
        KaartGeval{"BlancoVraagNaastEenGetal",
                   R"({"sequence":1,"type":"horary","parameters":{"question":" ","x":5}})",
                   R"({"sequence":1,"type":"horary","parameters":{}})", {"parameters.question", "parameters.x"}},
        // Of equal names the last counts; removing one moves the members after
        // it, which the later rules still find.
        KaartGeval{"LaatsteLabelTeltGoed", R"({"sequence":0,"label":5,"houseSystem":"koch","label":"Radix"})",
                   R"({"sequence":0,"label":5,"houseSystem":"koch","label":"Radix"})", {}},
        KaartGeval{"LaatsteLabelTeltFout", R"({"label":"Radix","sequence":0,"label":" "})", R"({"sequence":0})",
                   {"label"}},
        KaartGeval{"LedenNaVerwijderdeLeden",
                   R"({"label":5,"houseSystem":" ","sequence":0,"lunarNode":"Mean","time":{"standard":1,"timeZone":"UTC"},"blackMoon":"x"})",
                   R"({"sequence":0,"time":{"timeZone":"UTC"},"blackMoon":"x"})",
                   {"label", "houseSystem", "lunarNode", "time.standard"}},
        KaartGeval{"GemengdeNotities", R"({"sequence":0,"notes":[{"title":"a"},5,{"text":" "},"x"]})",
                   R"({"sequence":0,"notes":[{"title":"a"},{}]})", {"notes[3]", "notes[1]"}, {{}, {"text"}}},
        KaartGeval{"NotitiesGeenLijst", R"({"sequence":0,"notes":{"title":"a"}})", R"({"sequence":0})", {"notes"}},
        KaartGeval{"NotitieTijden",
                   R"({"sequence":0,"notes":[{"createdAt":"2024-03-01T10:00:00+01:00","updatedAt":"2024-03-01T10:00:00.5Z","format":"plain"},{"createdAt":"2024-02-30T10:00:00Z","updatedAt":"2024-03-01T10:00:00+00:00"}]})",
                   R"({"sequence":0,"notes":[{"updatedAt":"2024-03-01T10:00:00.5Z","format":"plain"},{"updatedAt":"2024-03-01T10:00:00\u002B00:00"}]})",
                   {}, {{"createdAt"}, {"createdAt"}}}),
    naamVan);

// Mixes faulty members of the subject with charts that are not objects, to show that both are
// handled in one call without disturbing each other.
TEST(ZodxSaneerSubject, EigenLedenEnKaartenDieGeenObjectZijn)
{
    JsonWaarde subject = JsonWaarde::Lees(
        R"({"id":1,"sex":"M","kind":" ","givenName":"","folderId":"3","notes":5,"extensions":{"x.a":null},
            "charts":[5,{"sequence":0,"label":1},null]})");
    const ZodxSanering sanering = ZodxInformatieveLeden::SaneerSubject(subject);
    // The order is that of the rules: "kind" comes first although "sex" precedes it in the text.
    // "displayName" is absent from the input and is still listed, because a placeholder is put in
    // for it.
    EXPECT_EQ(sanering.GenegeerdeLeden,
              (QStringList{"kind", "displayName", "sex", "givenName", "folderId", "notes", "extensions.x.a"}));
    // The numbers and nulls among the charts get an empty entry, so that an index here matches the
    // index in the charts list: the removed label belongs to chart 1.
    EXPECT_EQ(sanering.GenegeerdPerKaart, (QList<QStringList>{{}, {"label"}, {}}));
    EXPECT_EQ(sanering.GenegeerdPerNotitie, (QList<QList<QStringList>>{{}, {}, {}}));
    EXPECT_TRUE(sanering.Gewijzigd);
    // The non-object charts stay for the reader. The emptied "extensions" also stays, as an empty
    // object, and the added name comes after the charts.
    EXPECT_EQ(Compact(subject),
              R"({"id":1,"extensions":{},"charts":[5,{"sequence":0},null],"displayName":"?"})");
}

// A required name that goes and comes back at the end moves every member after
// it; the rules after it still find theirs.
TEST(ZodxSaneerSubject, LedenNaEenTeruggezetteNaamWordenGevonden)
{
    // "displayName" stands first, so taking it out shifts everything behind it. A position
    // remembered from before that removal would miss "sex" or "familyName", or hit a neighbour.
    JsonWaarde subject = JsonWaarde::Lees(
        R"({"displayName":5,"sex":"X","id":1,"familyName":" ","kind":"person","charts":[{"sequence":0,"label":2}]})");
    const ZodxSanering sanering = ZodxInformatieveLeden::SaneerSubject(subject);
    EXPECT_EQ(sanering.GenegeerdeLeden, (QStringList{"displayName", "sex", "familyName"}));
    EXPECT_EQ(sanering.GenegeerdPerKaart, (QList<QStringList>{{"label"}}));
    EXPECT_EQ(Compact(subject), R"({"id":1,"kind":"person","charts":[{"sequence":0}],"displayName":"?"})");
}

// Charts given as an object are neither removed nor listed, and the result equals a default one,
// without any entry per chart.
TEST(ZodxSaneerSubject, KaartenDieGeenLijstZijnBlijvenVoorDeLezer)
{
    JsonWaarde subject = JsonWaarde::Lees(R"({"id":1,"displayName":"S","sex":"female","charts":{"a":1}})");
    const ZodxSanering sanering = ZodxInformatieveLeden::SaneerSubject(subject);
    EXPECT_EQ(sanering, ZodxSanering{});
    EXPECT_EQ(Compact(subject), R"({"id":1,"displayName":"S","sex":"female","charts":{"a":1}})");
}

// What is clean stays unchanged, so the reader can read it from the file's own bytes.
TEST(ZodxSaneerSubject, SchoonSubjectBehoudtZijnBytes)
{
    // Written without spaces and in the writer's own form, so that equality after parsing and
    // writing can only fail if the sanitising changed something.
    const QByteArray bron = R"({"id":1,"displayName":"S","charts":[{"sequence":0,"time":{"timeZone":"UTC"}}]})";
    JsonWaarde subject = JsonWaarde::Lees(bron);
    EXPECT_FALSE(ZodxInformatieveLeden::SaneerSubject(subject).Gewijzigd);
    EXPECT_EQ(Compact(subject), bron);
}

// Whether a parameter counts depends on type and name together: "age" defines a profection but
// "direction" does not. Names are compared with case, so "Point" is not "point", and an absent
// type has no defining parameters.
TEST(ZodxInformatieveLeden, BepalendeParameters)
{
    EXPECT_TRUE(ZodxInformatieveLeden::IsBepalendeParameter(QStringLiteral("ingress"), u"point"));
    EXPECT_TRUE(ZodxInformatieveLeden::IsBepalendeParameter(QStringLiteral("solar-arc"), u"age"));
    EXPECT_TRUE(ZodxInformatieveLeden::IsBepalendeParameter(QStringLiteral("profection"), u"age"));
    EXPECT_FALSE(ZodxInformatieveLeden::IsBepalendeParameter(QStringLiteral("profection"), u"direction"));
    EXPECT_FALSE(ZodxInformatieveLeden::IsBepalendeParameter(QStringLiteral("ingress"), u"Point"));
    EXPECT_FALSE(ZodxInformatieveLeden::IsBepalendeParameter(std::nullopt, u"point"));
}

// The accepted forms include a part of digits only, as in "a-1-b". The refused ones cover an empty
// part at the start, middle and end, a capital, an underscore, a trailing space and a letter
// outside a to z. The text is streamed because one loop checks them all and a failure would
// otherwise not tell which one it was.
TEST(ZodxInformatieveLeden, RegisterVorm)
{
    for (const char16_t* goed : {u"mean", u"mean-apogee", u"pullen-sd", u"j2000", u"a-1-b"})
        EXPECT_TRUE(ZodxInformatieveLeden::HeeftRegisterVorm(goed)) << QString::fromUtf16(goed).toStdString();
    for (const char16_t* fout : {u"", u"-", u"Mean", u"mean_apogee", u"a--b", u"-a", u"a-", u"mean ", u"\u00e9"})
        EXPECT_FALSE(ZodxInformatieveLeden::HeeftRegisterVorm(fout)) << QString::fromUtf16(fout).toStdString();
}

// Starts from an empty result, where only the extra argument can make the answer true.
TEST(ZodxInformatieveLeden, VermeldeWijzigingOpElkeDiepte)
{
    ZodxSanering sanering;
    EXPECT_FALSE(ZodxInformatieveLeden::HeeftVermeldeWijziging(sanering, false));
    EXPECT_TRUE(ZodxInformatieveLeden::HeeftVermeldeWijziging(sanering, true));
    // One chart with two notes, of which only the second lists a name, puts the entry at the
    // deepest level behind an empty list. The changed flag is not set here, so the answer has to
    // come from the lists themselves.
    sanering.GenegeerdPerNotitie = {{{}, {"title"}}};
    EXPECT_TRUE(ZodxInformatieveLeden::HeeftVermeldeWijziging(sanering, false));
}

} // namespace

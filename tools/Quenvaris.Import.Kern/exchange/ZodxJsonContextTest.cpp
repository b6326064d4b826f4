/*
 * Checks how ZodxJsonContext turns JSON into zodx records and back. Lees reads a record, Compact
 * writes one without layout, and PadVanDeFout reduces a refused read to the path its exception
 * carries. VolledigSubject and VolledigeKaart supply records in which every written member is set.
 * Most tests compare exact bytes or exact member paths, so a change in member order, escaping,
 * number form or time form makes them fail. Two tables drive parameterized tests, one for strict
 * reading and one for the text of moments.
 */
#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxContractFout.h"
#include "exchange/ZodxJsonContext.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Kern;

namespace {

// Uses EXPECT because a fatal ASSERT can only return from a void function. When the JSON yields no
// record the test is marked as failed and goes on with a default one, so the checks after it still
// run.
template <class T>
T Lees(QByteArrayView json)
{
    const auto waarde = ZodxJsonContext::Lees<T>(json);
    EXPECT_TRUE(waarde.has_value());
    return waarde.value_or(T{});
}

// Writing through a JsonSchrijver made here gives text without white space. The overload of
// Schrijf that takes only the value gives the indented layout instead.
template <class T>
QByteArray Compact(const T& waarde)
{
    JsonSchrijver schrijver;
    ZodxJsonContext::Schrijf(schrijver, waarde);
    return schrijver.Uitvoer();
}

// The path the contract names for a record it refuses; "-" when it reads.
template <class T>
QString PadVanDeFout(QByteArrayView json)
{
    // Only ZodxContractFout is caught, so another exception leaves the helper and fails the test.
    // An empty path is a real answer, a refusal at the root, which is why a successful read needs
    // a text of its own.
    try {
        ZodxJsonContext::Lees<T>(json);
    } catch (const ZodxContractFout& fout) {
        return fout.Pad();
    }
    return QStringLiteral("-");
}

// A string_view need not end in a zero, so the length goes along with the pointer.
template <std::size_t N>
QStringList Namen(const std::array<std::string_view, N>& alle)
{
    QStringList namen;
    for (const auto naam : alle)
        namen.append(QString::fromLatin1(naam.data(), static_cast<qsizetype>(naam.size())));
    return namen;
}

// Reads the written bytes back as a tree, so the names and their order come from the output and
// not from the record's fields.
QStringList GeschrevenNamen(const QByteArray& json)
{
    QStringList namen;
    const JsonWaarde boom = JsonWaarde::Lees(json);
    for (const auto& naam : boom.Namen())
        namen.append(naam);
    return namen;
}

Moment Utc(int jaar, int maand, int dag, int uur, int minuut = 0)
{
    return Moment::VanUtc(DatumTijd(jaar, maand, dag, uur, minuut, 0, DatumTijdSoort::Utc));
}

// A chart with every member the contract writes, reader-only ones too.
ZodxChart VolledigeKaart()
{
    // Complete, but not a chart that ZodxKaartControle would accept: it names an Ayanamsa and a
    // CustomAyanamsa at once, which KlopptEigenAyanamsa refuses. Reading and writing do not look
    // at such combinations. The reader-only members get values other than their defaults where the
    // round trip checks for a leak.
    return ZodxChart{
        .Sequence = 3,
        .Time = ZodxTime{Utc(2024, 3, 1, 10), "Europe/Amsterdam", "2024-03-01T11:00:00", "+01:00", false, "zone",
                         "gregorian", 0},
        .Location = ZodxLocation{52.5, 4.75, 2.0, "Haarlem", "Nederland", "NL", "Noord-Holland"},
        .Type = "transit",
        .Label = "Transit",
        .Parameters = ZodxGedeeld(ZodxTekstMap{{"question", "Waar?"}}),
        .Notes = ZodxGedeeld(QList<ZodxNote>{ZodxNote{"Titel", "Tekst", Utc(2024, 3, 1, 10), Utc(2024, 3, 2, 10),
                                                       "plain"}}),
        .Parents = ZodxGedeeld(QList<ZodxChartReference>{ZodxChartReference{7, 0, "parent"}}),
        .Extensions = ZodxGedeeld(ZodxJsonMap{{"x.a", ZodxRuweJson::Van("[1, 2]")}}),
        .ModifierExtensions = ZodxGedeeld(ZodxJsonMap{}),
        .ZodiacSystem = "sidereal",
        .Ayanamsa = "lahiri",
        .HouseSystem = "koch",
        .Source = ZodxSource{"AA", "Akte", "civil"},
        .Frame = "geocentric",
        .CustomAyanamsa = ZodxCustomAyanamsa{"linear", 2451545.0, 23.5, 50.3},
        .LunarNode = "true",
        .BlackMoon = "mean-apogee",
        .Afwijzing = std::nullopt,
        .VolgnummerOntbreekt = true,
        .TijdAfwijzing = std::nullopt,
        .JaarBuitenBereik = "0000",
        .OnbekendeLeden = ZodxGedeeld(QList<QString>{"x"}),
        .GenegeerdeLeden = ZodxGedeeld(QList<QString>{"label"}),
    };
}

// The ë in the names takes the round trip through the escaped form the writer uses for it, and the
// chart inside takes it through the nested records.
ZodxSubject VolledigSubject()
{
    return ZodxSubject{.Id = 12,
                       .DisplayName = "Zoë",
                       .Charts = ZodxGedeeld(QList<ZodxChart>{VolledigeKaart()}),
                       .Kind = "person",
                       .GivenName = "Zoë",
                       .NamePrefix = "van",
                       .FamilyName = "Dijk",
                       .FolderId = 4,
                       .Notes = "Vrije tekst",
                       .Sex = "female",
                       .Extensions = ZodxGedeeld(ZodxJsonMap{}),
                       .OnbekendeLeden = ZodxGedeeld(QList<QString>{"x"}),
                       .GenegeerdeLeden = ZodxGedeeld(QList<QString>{"sex"})};
}

// Each record has to be filled completely, because an absent optional member is not written and
// would shorten the list. Comparing with Alle ties the writer to the name constants; the tests in
// ZodxJsonNamenTest.cpp tie those constants to literal names.
TEST(ZodxJsonContext, SchrijftDeLedenInDeVolgordeVanHetFormaat)
{
    const ZodxSubject subject = VolledigSubject();
    const ZodxChart& kaart = subject.Charts->front();
    const ZodxDocument document{"zodx", 1, Utc(2024, 1, 1, 0), "test",
                                ZodxGedeeld(QList<ZodxFolder>{ZodxFolder{1, "Map", 2, true}}),
                                ZodxGedeeld(QList<ZodxSubject>{subject})};
    EXPECT_EQ(GeschrevenNamen(Compact(document)), Namen(ZodxDocument::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(document.Folders->front())), Namen(ZodxFolder::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(subject)), Namen(ZodxSubject::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(kaart)), Namen(ZodxChart::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(*kaart.Time)), Namen(ZodxTime::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(*kaart.Location)), Namen(ZodxLocation::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(kaart.Notes->front())), Namen(ZodxNote::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(kaart.Parents->front())), Namen(ZodxChartReference::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(*kaart.Source)), Namen(ZodxSource::Json::Alle));
    EXPECT_EQ(GeschrevenNamen(Compact(*kaart.CustomAyanamsa)), Namen(ZodxCustomAyanamsa::Json::Alle));
    // The raw value has to hold something, here an empty object, since writing one that holds
    // nothing throws.
    EXPECT_EQ(GeschrevenNamen(Compact(ZodxQuenvarisRulerOverridesWaarde{1, ZodxRuweJson::Van("{}")})),
              Namen(ZodxQuenvarisRulerOverridesWaarde::Json::Alle));
}

// Every member the contract writes reads back, and what it reads writes the
// same bytes again; the reader-only members neither go out nor come back.
TEST(ZodxJsonContext, RondreisVanEenVolledigSubject)
{
    const QByteArray geschreven = ZodxJsonContext::Schrijf(VolledigSubject());
    for (const char* naam : {"OnbekendeLeden", "GenegeerdeLeden", "VolgnummerOntbreekt", "JaarBuitenBereik"})
        EXPECT_FALSE(geschreven.contains(naam)) << naam;
    const ZodxSubject terug = Lees<ZodxSubject>(geschreven);
    // Equal bytes after a second write also cover the members without a check of their own below:
    // one that the reader dropped would be missing from this text.
    EXPECT_EQ(ZodxJsonContext::Schrijf(terug), geschreven);
    EXPECT_EQ(terug.DisplayName, QStringLiteral("Zoë"));
    EXPECT_EQ(terug.OnbekendeLeden, nullptr);
    ASSERT_EQ(terug.Charts->size(), 1);
    const ZodxChart& kaart = terug.Charts->front();
    // VolledigeKaart sets this member to true and JaarBuitenBereik to "0000", so finding the
    // defaults here shows that neither went through the JSON.
    EXPECT_FALSE(kaart.VolgnummerOntbreekt);
    EXPECT_EQ(kaart.JaarBuitenBereik, std::nullopt);
    EXPECT_EQ(kaart.Time, VolledigeKaart().Time);
    EXPECT_EQ(kaart.Location, VolledigeKaart().Location);
    EXPECT_EQ(kaart.Source, VolledigeKaart().Source);
    EXPECT_EQ(kaart.CustomAyanamsa, VolledigeKaart().CustomAyanamsa);
    EXPECT_EQ(kaart.Notes->front().CreatedAt, Utc(2024, 3, 1, 10));
    EXPECT_EQ(*kaart.Parameters, (ZodxTekstMap{{"question", "Waar?"}}));
    EXPECT_EQ(kaart.Extensions->Zoek(u"x.a")->Utf8(), "[1, 2]");
}

struct LeesGeval {
    const char* naam;
    const char* json;
    // The refused member's path; "-" when the record reads.
    const char* pad;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case by name
// instead of dumping its bytes.
inline void PrintTo(const LeesGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxJsonContextKaart : public ::testing::TestWithParam<LeesGeval> {};

TEST_P(ZodxJsonContextKaart, LeestStrikt)
{
    EXPECT_EQ(PadVanDeFout<ZodxSubject>(GetParam().json), QString::fromUtf8(GetParam().pad));
}

// An integer is judged by its written form as well as its value: 1.0 and 1e0 equal 1 but are
// refused. The range is that of a signed 32-bit integer, so 2147483648 is one too many while
// -2147483648 still reads. Null is accepted for an optional member such as folderId but not for
// sequence. The number 1e400 exceeds a double and is refused as a latitude, yet passes inside an
// extension, which is kept as raw text. The last argument turns each case's name into a test name,
// so those names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxJsonContextKaart,
    ::testing::Values(
        LeesGeval{"VolgnummerGeheel", R"({"id":1,"charts":[{"sequence":1}]})", "-"},
        LeesGeval{"VolgnummerMetPunt", R"({"id":1,"charts":[{"sequence":1.0}]})", "charts[0].sequence"},
        LeesGeval{"VolgnummerAlsTekst", R"({"id":1,"charts":[{"sequence":"1"}]})", "charts[0].sequence"},
        LeesGeval{"VolgnummerMetExponent", R"({"id":1,"charts":[{"sequence":1e0}]})", "charts[0].sequence"},
        LeesGeval{"VolgnummerTeGroot", R"({"id":1,"charts":[{"sequence":2147483648}]})", "charts[0].sequence"},
        LeesGeval{"VolgnummerNull", R"({"id":1,"charts":[{"sequence":null}]})", "charts[0].sequence"},
        LeesGeval{"KleinsteId", R"({"id":-2147483648})", "-"},
        LeesGeval{"MapIdNull", R"({"id":1,"folderId":null})", "-"},
        LeesGeval{"NaamAlsGetal", R"({"id":1,"displayName":5})", "displayName"},
        LeesGeval{"KaartNull", R"({"id":1,"charts":[{"sequence":0},null]})", "charts[1]"},
        LeesGeval{"KaartenGeenLijst", R"({"id":1,"charts":{}})", "charts"},
        LeesGeval{"BreedteAlsTekst", R"({"id":1,"charts":[{"location":{"latitude":"52"}}]})",
                  "charts[0].location.latitude"},
        LeesGeval{"BreedteBuitenDouble", R"({"id":1,"charts":[{"location":{"latitude":1e400}}]})",
                  "charts[0].location.latitude"},
        LeesGeval{"OnbekendNullIsNull", R"({"id":1,"charts":[{"time":{"unknown":null}}]})",
                  "charts[0].time.unknown"},
        LeesGeval{"TijdZonderAfwijking", R"({"id":1,"charts":[{"time":{"utc":"2024-03-01T10:00:00"}}]})",
                  "charts[0].time.utc"},
        LeesGeval{"TijdMetZ", R"({"id":1,"charts":[{"time":{"utc":"2024-03-01T10:00:00Z"}}]})", "-"},
        LeesGeval{"ParameterGetal", R"({"id":1,"charts":[{"parameters":{"number":7}}]})",
                  "charts[0].parameters.number"},
        LeesGeval{"ParameterNull", R"({"id":1,"charts":[{"parameters":{"number":null}}]})", "-"},
        LeesGeval{"NotitieTijdGetal", R"({"id":1,"charts":[{"notes":[{"title":"a"},{"createdAt":1}]}]})",
                  "charts[0].notes[1].createdAt"},
        LeesGeval{"ExtensieMagAllesZijn", R"({"id":1,"extensions":{"a":null,"b":[{}],"c":1e400,"d":"\ud800"}})",
                  "-"},
        LeesGeval{"GeenObject", R"([1])", ""},
        // Malformed JSON names the member in which it went wrong.
        LeesGeval{"AfsluitendeKomma", R"({"id":1,"charts":[{"sequence":0,}]})", "charts[0].sequence"},
        LeesGeval{"Commentaar", R"({"id":1, /* x */ "a":1})", "id"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The rule holds for the members of a record and for the keys of a map alike: "age" occurs twice
// with "point" in between, and one entry with the last value is left.
TEST(ZodxJsonContext, HerhaaldLidTeltMetDeLaatsteWaarde)
{
    EXPECT_EQ(Lees<ZodxFolder>(R"({"id": 1, "name": "a", "id": 2})").Id, 2);
    EXPECT_EQ(Lees<ZodxFolder>(R"({"id": 1, "name": "a", "name": "b"})").Name, QStringLiteral("b"));
    const auto kaart = Lees<ZodxChart>(R"({"parameters": {"age": "1", "point": "aries", "age": "2"}})");
    EXPECT_EQ(*kaart.Parameters, (ZodxTekstMap{{"age", "2"}, {"point", "aries"}}));
}

// Names compare exactly; unknown members, reader-only ones included, are
// skipped with whatever value they hold.
TEST(ZodxJsonContext, OnbekendeLedenWordenOvergeslagen)
{
    // "displayname" differs from the real name only in case and must not fill DisplayName. The
    // other values have odd types and nesting on purpose, to show that the reader skips a whole
    // value without judging it.
    const auto subject = Lees<ZodxSubject>(
        R"({"id": 1, "displayname": "x", "GenegeerdeLeden": ["a"], "OnbekendeLeden": 5, "toekomst": {"a": [1, {"b": null}]},
            "charts": [{"sequence": 0, "JaarBuitenBereik": "0000", "VolgnummerOntbreekt": true, "Afwijzing": 1}]})");
    EXPECT_EQ(subject.DisplayName, std::nullopt);
    EXPECT_EQ(subject.GenegeerdeLeden, nullptr);
    EXPECT_EQ(subject.OnbekendeLeden, nullptr);
    EXPECT_EQ(subject.Charts->front().JaarBuitenBereik, std::nullopt);
    EXPECT_FALSE(subject.Charts->front().VolgnummerOntbreekt);
}

QByteArray Genest(int diepte)
{
    // A depth of 2 gives "[[]]".
    return QByteArray(diepte, '[') + QByteArray(diepte, ']');
}

// The record counts as the first level: 62 levels in an extension of a chart
// make 64 (subject, charts, chart, extensions and the value's own 60 more).
TEST(ZodxJsonContext, NestingTot64NiveausEnNietDieper)
{
    const auto json = [](int diepte) {
        return R"({"id":1,"charts":[{"sequence":0,"extensions":{"x.diep":)" + Genest(diepte) + "}}]}";
    };
    // Four containers surround the value, so 4 + 60 = 64 levels is the deepest text that still
    // reads.
    const auto subject = ZodxJsonContext::Lees<ZodxSubject>(json(60));
    ASSERT_TRUE(subject.has_value());
    EXPECT_EQ(subject->Charts->front().Extensions->Zoek(u"x.diep")->Utf8(), Genest(60));
    try {
        // One array more makes 4 + 61 = 65 levels. If the read succeeds, FAIL ends the test with
        // the message below.
        ZodxJsonContext::Lees<ZodxSubject>(json(61));
        FAIL() << "65 niveaus gelezen";
    } catch (const ZodxContractFout& fout) {
        // Only the start of the path is compared, as the rest is a long row of further [0] steps.
        EXPECT_TRUE(fout.Pad().startsWith(u"charts[0].extensions.x.diep[0][0]")) << fout.Pad().toStdString();
        EXPECT_TRUE(fout.Bericht().contains(fout.Pad()));
    }
}

// A null gives no record at all, with or without white space around it, while an empty list is a
// real value with no elements. Callers therefore have to test the optional before using it.
TEST(ZodxJsonContext, NullGeeftGeenRecord)
{
    EXPECT_EQ(ZodxJsonContext::Lees<ZodxFolder>("null"), std::nullopt);
    EXPECT_EQ(ZodxJsonContext::Lees<QList<ZodxFolder>>(" null "), std::nullopt);
    EXPECT_EQ(ZodxJsonContext::Lees<QList<ZodxFolder>>("[]")->size(), 0);
}

// Absent members keep their defaults and are written as the record holds them.
TEST(ZodxJsonContext, OntbrekendeLedenHoudenHunStandaard)
{
    // Members that are not optional are written even when the source lacked them. An empty
    // location thus goes out with latitude 0 and longitude 0, and the output no longer shows that
    // they were absent.
    const auto tijd = Lees<ZodxTime>(R"({"utc": "2024-03-01T10:00:00Z"})");
    EXPECT_FALSE(tijd.Unknown);
    EXPECT_EQ(Compact(tijd), R"({"utc":"2024-03-01T10:00:00+00:00","unknown":false})");
    const auto kaart = Lees<ZodxChart>("{}");
    EXPECT_EQ(kaart.Sequence, 0);
    EXPECT_EQ(Compact(kaart), R"({"sequence":0})");
    EXPECT_EQ(Compact(Lees<ZodxChartReference>("{}")), R"({"subject":0,"sequence":0})");
    EXPECT_EQ(Compact(Lees<ZodxLocation>("{}")), R"({"latitude":0,"longitude":0})");
}

TEST(ZodxJsonContext, LegeLijstEnKaartWordenGeschreven)
{
    // A shared pointer that is null leaves the member out, while a pointer to an empty container
    // writes {} or []. The notes are assigned first but come out last, so the order follows the
    // format and not the assignments.
    ZodxChart kaart{.Sequence = 0, .Time = std::nullopt, .Location = std::nullopt};
    kaart.Notes = ZodxGedeeld(QList<ZodxNote>{});
    kaart.Parameters = ZodxGedeeld(ZodxTekstMap{});
    EXPECT_EQ(Compact(kaart), R"({"sequence":0,"parameters":{},"notes":[]})");
}

struct TijdGeval {
    const char* naam;
    Moment moment;
    const char* tekst;
};

inline void PrintTo(const TijdGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxJsonContextTijd : public ::testing::TestWithParam<TijdGeval> {};

// Compact UTC text, "+00:00" and never "Z", a fraction only when there is one.
TEST_P(ZodxJsonContextTijd, SchrijftUtcMetAfwijkingNul)
{
    // The other members of the note stay absent, so the expected text holds createdAt alone.
    ZodxNote notitie;
    notitie.CreatedAt = GetParam().moment;
    EXPECT_EQ(Compact(notitie), QByteArray(R"({"createdAt":")") + GetParam().tekst + R"("})");
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxJsonContextTijd,
    ::testing::Values(
        TijdGeval{"Heel", Utc(2024, 3, 1, 10), "2024-03-01T10:00:00+00:00"},
        TijdGeval{"KwartSeconde", Moment::VanUtc(DatumTijd::VanTicks(Utc(2024, 3, 1, 10).UtcTicks() + 2'500'000)),
                  "2024-03-01T10:00:00.25+00:00"},
        TijdGeval{"AndereAfwijking", Moment(DatumTijd(2024, 3, 1, 12), Duur::VanUren(2)), "2024-03-01T10:00:00+00:00"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ZodxJsonContext, TekstenWordenBehoudendGeschreven)
{
    ZodxSubject subject{.Id = 1, .DisplayName = "a+b", .Charts = nullptr};
    subject.GivenName = "Zoë";
    EXPECT_EQ(Compact(subject), R"({"id":1,"displayName":"a\u002Bb","givenName":"Zo\u00EB"})");
}

// Raw values pass through byte for byte, inside the indented layout as well.
TEST(ZodxJsonContext, RuweWaardenBlijvenZoalsZeStonden)
{
    // The uneven spacing is deliberate: a writer that parsed and rewrote the value would change
    // it. The layout around the value uses two spaces and CRLF line ends.
    const QByteArray data = R"({"b" :1,  "a":[1,2]})";
    const auto waarde = Lees<ZodxQuenvarisRulerOverridesWaarde>(R"({"schemaVersion": 3, "data": )" + data + "}");
    EXPECT_EQ(waarde.Data.Utf8(), data);
    EXPECT_EQ(ZodxJsonContext::Schrijf(waarde), "{\r\n  \"schemaVersion\": 3,\r\n  \"data\": " + data + "\r\n}");

    // None of these values may be decoded on the way: 1e400 does not fit a double, and a lone low
    // surrogate has no valid UTF-8 form.
    const auto kaart = Lees<ZodxChart>(R"({"extensions": {"x.null": null, "x.groot": 1e400, "x.surrogaat": "\udc00"}})");
    EXPECT_EQ(Compact(kaart), R"({"sequence":0,"extensions":{"x.null":null,"x.groot":1e400,"x.surrogaat":"\udc00"}})");
}

// A default-made record has no bytes for "data". Writing it throws, because a member name without
// a value would not be JSON.
TEST(ZodxJsonContext, RuweWaardeDieNietsBevatWordtNietGeschreven)
{
    EXPECT_THROW(ZodxJsonContext::Schrijf(ZodxQuenvarisRulerOverridesWaarde{}), OngeldigeBewerkingFout);
}

TEST(ZodxJsonContext, AlleenEindigeDoublesWordenGeschreven)
{
    // JSON has no notation for infinity, so the writer throws.
    EXPECT_THROW(ZodxJsonContext::Schrijf(ZodxLocation{std::numeric_limits<double>::infinity(), 0}), ArgumentFout);
    EXPECT_EQ(Compact(ZodxLocation{52.1, -0.5}), R"({"latitude":52.1,"longitude":-0.5})");
}

TEST(ZodxJsonContext, NullInEenTekstParameterBlijftNull)
{
    const auto kaart = Lees<ZodxChart>(R"({"parameters": {"a": null, "b": ""}})");
    // QString compares a null text and an empty one as equal, so the difference has to be tested
    // with isNull. In the output it is the difference between null and "".
    EXPECT_TRUE(kaart.Parameters->Zoek(u"a")->isNull());
    EXPECT_FALSE(kaart.Parameters->Zoek(u"b")->isNull());
    EXPECT_EQ(Compact(kaart), R"({"sequence":0,"parameters":{"a":null,"b":""}})");
}

TEST(ZodxJsonContext, LeestUitEenBoomMetDeBytesVanDeBron)
{
    // The two spaces inside the array show later whether the value was copied from the source or
    // written anew.
    const QByteArray bron = R"({"id": 1, "extensions": {"x.a": [1,  2], "x.b": 3}})";
    JsonWaarde boom = JsonWaarde::Lees(bron);
    // A changed container keeps the bytes of the values it still holds.
    boom.Lid(u"extensions")->VerwijderLid(u"x.b");
    // The source goes along with the tree, because the raw values come from its bytes. The tree
    // decides which members exist, so the removed x.b stays away although the source still holds
    // it.
    const auto subject = ZodxJsonContext::Lees<ZodxSubject>(boom, bron);
    ASSERT_TRUE(subject.has_value());
    EXPECT_EQ(subject->Extensions->Aantal(), 1);
    EXPECT_EQ(subject->Extensions->Zoek(u"x.a")->Utf8(), "[1,  2]");
}

} // namespace

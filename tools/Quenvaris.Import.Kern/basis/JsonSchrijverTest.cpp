/*
 * Pins the exact text a JSON writer produces and reads numbers and strings back to show that
 * nothing is lost. The checks run from single values through separators and reuse to indented
 * layout, raw values and output through a stream. The golden text and the function that writes the
 * sample document form a pair, so a change to one needs the same change to the other. The stream
 * check writes that same sample thousands of times through two writers and compares the results.
 */
#include "basis/BufferSchrijfStroom.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>

using namespace Kern;

namespace {

// ---- numbers ----

struct GetalGeval {
    // Becomes part of the gtest case name, so it may hold only ASCII letters and digits (or
    // underscores) and must be unique within its table.
    const char* naam;
    double getal;
    const char* verwacht;
};
// gtest finds this by argument-dependent lookup and prints the case name instead of the raw bytes
// of the struct.
inline void PrintTo(const GetalGeval& g, std::ostream* os) { *os << g.naam; }

class KortsteVorm : public testing::TestWithParam<GetalGeval> {};

TEST_P(KortsteVorm, SchrijftDeKortsteTekstDieTerugLeest)
{
    const auto& g = GetParam();
    const QByteArray tekst = JsonSchrijver::KortsteVorm(g.getal);
    EXPECT_EQ(tekst.toStdString(), g.verwacht);

    double terug = 0;
    // from_chars ignores the locale, so a decimal comma on the test machine cannot change the
    // result.
    const auto [einde, fout] = std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), terug);
    ASSERT_EQ(fout, std::errc());
    // Parsing stops at the first character that does not fit, so "52x" would still give 52 without
    // an error. Comparing the end pointer proves that the whole text belongs to the number.
    EXPECT_EQ(einde, tekst.constData() + tekst.size());
    EXPECT_EQ(terug, g.getal);
    // 0.0 == -0.0 is true, so the comparison above would accept a lost minus sign.
    EXPECT_EQ(std::signbit(terug), std::signbit(g.getal));
}

INSTANTIATE_TEST_SUITE_P(
    Geval, KortsteVorm,
    testing::Values(GetalGeval{"Nul", 0.0, "0"}, GetalGeval{"MinNul", -0.0, "-0"},
                    GetalGeval{"Geheel", 52.0, "52"}, GetalGeval{"MinZestig", -60.0, "-60"},
                    GetalGeval{"Breuk", 52.3676, "52.3676"}, GetalGeval{"EenDerde", 1.0 / 3.0, "0.3333333333333333"},
                    GetalGeval{"NulKommaEen", 0.1, "0.1"}, GetalGeval{"VierDecimalen", 0.0001, "0.0001"},
                    GetalGeval{"VijfDecimalen", 0.00001, "1E-05"}, GetalGeval{"KleinMetCijfers", 1.5e-7, "1.5E-07"},
                    GetalGeval{"VijftienCijfers", 1e14, "100000000000000"}, GetalGeval{"ZestienCijfers", 1e15, "1E+15"},
                    GetalGeval{"TienTotDeZestiende", 1e16, "1E+16"},
                    GetalGeval{"ZeventienCijfersVast", 12345678901234568.0, "12345678901234568"},
                    GetalGeval{"ZeventienCijfersTeGroot", 1.2345678901234568e20, "1.2345678901234568E+20"},
                    GetalGeval{"Grootste", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                    GetalGeval{"KleinsteSubnormaal", std::numeric_limits<double>::denorm_min(), "5E-324"},
                    GetalGeval{"NegatiefExponent100", -2.5e-100, "-2.5E-100"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(KortsteVormWillekeurig, LeestAltijdTerugAlsHetzelfdeGetal)
{
    // The fixed seed gives the same sequence on each run, so a failing number can be reproduced.
    std::mt19937_64 generator(20261216);
    for (int i = 0; i < 20000; ++i) {
        double getal;
        const quint64 bits = generator();
        // Random bit patterns spread over the full exponent range, very small and very large
        // numbers included, which a uniform draw of values would hardly reach.
        std::memcpy(&getal, &bits, sizeof getal);
        // About one pattern in 2,048 is an infinity or NaN, which the writer rejects.
        if (!std::isfinite(getal))
            continue;
        const QByteArray tekst = JsonSchrijver::KortsteVorm(getal);
        double terug = 0;
        // The result code is not needed: on failure from_chars leaves the 0 in place, and the
        // comparison below then fails for any number other than 0.
        std::from_chars(tekst.constData(), tekst.constData() + tekst.size(), terug);
        // Comparing bytes also tells -0 from 0.
        ASSERT_EQ(std::memcmp(&terug, &getal, sizeof getal), 0) << tekst.toStdString();
    }
}

TEST(KortsteVormNietEindig, WeigertTeSchrijven)
{
    // JSON has no notation for NaN or infinity, so the writer must raise instead of producing text
    // no reader accepts.
    EXPECT_THROW(JsonSchrijver::KortsteVorm(std::numeric_limits<double>::quiet_NaN()), ArgumentFout);
    EXPECT_THROW(JsonSchrijver::KortsteVorm(-std::numeric_limits<double>::infinity()), ArgumentFout);
}

// ---- strings ----

struct TekstGeval {
    const char* naam;
    QString tekst;
    // Includes the surrounding quotes, as the writer adds them itself.
    const char* verwacht;
};
inline void PrintTo(const TekstGeval& g, std::ostream* os) { *os << g.naam; }

class TekstEscape : public testing::TestWithParam<TekstGeval> {};

TEST_P(TekstEscape, SchrijftPuurAsciiEnLeestTerug)
{
    const auto& g = GetParam();
    JsonSchrijver schrijver;
    schrijver.Tekst(g.tekst);
    EXPECT_EQ(schrijver.Uitvoer().toStdString(), g.verwacht);

    const auto terug = JsonWaarde::Lees(schrijver.Uitvoer());
    ASSERT_EQ(terug.Type(), JsonWaarde::Soort::Tekst);
    // A lone surrogate is written as U+FFFD, so such a text cannot come back equal; its output is
    // still compared and parsed above.
    if (g.tekst.isValidUtf16()) {
        EXPECT_EQ(terug.Tekst(), g.tekst);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Geval, TekstEscape,
    testing::Values(
        TekstGeval{"Leeg", QString(), R"("")"}, TekstGeval{"Gewoon", QStringLiteral("Jan de Vries"), R"("Jan de Vries")"},
        TekstGeval{"KortEscapes", QStringLiteral("a\b\t\n\f\r\\z"), R"("a\b\t\n\f\r\\z")"},
        TekstGeval{"AanhalingsTeken", QStringLiteral("zei \"ja\""), R"("zei \u0022ja\u0022")"},
        TekstGeval{"HtmlTekens", QStringLiteral("<a href='x'>&+`</a>"),
                   R"("\u003Ca href=\u0027x\u0027\u003E\u0026\u002B\u0060\u003C/a\u003E")"},
        TekstGeval{"SlashBlijft", QStringLiteral("1/2 ~ {}[]:,"), R"("1/2 ~ {}[]:,")"},
        TekstGeval{"Stuurtekens", QString::fromUtf16(u"\u0000\u0001\u000B\u001F\u007F", 5),
                   R"("\u0000\u0001\u000B\u001F\u007F")"},
        TekstGeval{"Accenten", QString::fromUtf16(u"Zoë Müller-Ørsted"), R"("Zo\u00EB M\u00FCller-\u00D8rsted")"},
        TekstGeval{"HoofdletterHex", QString::fromUtf16(u"\u00A0\u202F\u2026\uFEFF"), R"("\u00A0\u202F\u2026\uFEFF")"},
        TekstGeval{"BuitenBasisvlak", QString::fromUtf16(u"\U0001F600x"), R"("\uD83D\uDE00x")"},
        TekstGeval{"LosseSurrogaat", QString(QChar(0xD800)) + u'x', R"("\uFFFDx")"}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---- structure ----

TEST(JsonSchrijverStructuur, PlaatstKommasEnDubbelePuntenZonderWitruimte)
{
    JsonSchrijver s;
    s.BeginObject();
    s.Naam(u"a");
    // The integer type is spelled out because the same name also takes doubles, as with 2.5 below.
    s.Getal(qint64{-3});
    s.Naam(u"b");
    s.BeginLijst();
    // Empty containers stand between other values to show that a closed container counts as a
    // value: the next one must get its comma.
    s.BeginObject();
    s.EindObject();
    s.Waarheid(true);
    s.Null();
    s.BeginLijst();
    s.EindLijst();
    s.Getal(2.5);
    s.EindLijst();
    s.Naam(u"c");
    s.Tekst(u"x");
    s.EindObject();
    EXPECT_EQ(s.Uitvoer().toStdString(), R"({"a":-3,"b":[{},true,null,[],2.5],"c":"x"})");
}

TEST(JsonSchrijverOpnieuw, BegintNaEenOnafgemaaktDocumentSchoon)
{
    // Left in the middle of a longer document: inside a list inside an object,
    // after a value and after a pending name, the two states that add separators.
    for (const bool naNaam : {false, true}) {
        JsonSchrijver s;
        s.BeginObject();
        s.Naam(u"lang");
        // Longer than the second document, so any leftover of the first would show in the
        // comparison.
        s.Tekst(u"een tekst die langer is dan wat volgt");
        s.Naam(u"lijst");
        s.BeginLijst();
        s.Getal(1.5);
        if (naNaam) {
            s.BeginObject();
            s.Naam(u"half");
        }
        // Must clear the nesting and the pending separator as well as the text; otherwise the new
        // document would start with a comma or inside the old list.
        s.BeginOpnieuw();
        s.BeginObject();
        s.Naam(u"a");
        s.Getal(qint64{1});
        s.EindObject();
        EXPECT_EQ(s.Uitvoer().toStdString(), R"({"a":1})") << naNaam;
    }
}

// ---- indented layout ----

TEST(JsonSchrijverIngesprongen, SchrijftHetKleinsteDocument)
{
    JsonSchrijver s(JsonOpmaak::Ingesprongen);
    s.BeginObject();
    s.Naam(u"format");
    s.Tekst(u"zodx");
    s.Naam(u"version");
    s.Getal(qint64{1});
    s.Naam(u"subjects");
    s.BeginLijst();
    s.EindLijst();
    s.EindObject();
    // Two spaces per level, one space after the colon, CR LF between lines and no line end after
    // the last brace.
    EXPECT_EQ(s.Uitvoer().toStdString(), "{\r\n  \"format\": \"zodx\",\r\n  \"version\": 1,\r\n  \"subjects\": []\r\n}");
}

// The golden text of a small document: escaping of names and texts, the
// date-time members unescaped, a raw value inserted as it was read, empty
// containers and CR LF line ends.
void SchrijfVoorbeeld(JsonSchrijver& s)
{
    s.BeginObject();
    s.Naam(u"givenName");
    s.Tekst(QString::fromUtf16(u"Zoë"));
    s.Naam(u"label");
    s.Tekst(u"A+B \"x\"");
    s.Naam(u"charts");
    s.BeginLijst();
    s.BeginObject();
    s.Naam(u"time");
    s.BeginObject();
    s.Naam(u"utc");
    s.OnbewerkteTekst(u"2024-03-01T09:15:00.25+00:00");
    s.Naam(u"localTime");
    s.OnbewerkteTekst(u"2024-03-01T14:45:00.25");
    s.Naam(u"utcOffset");
    s.Tekst(u"+05:30");
    s.Naam(u"unknown");
    s.Waarheid(false);
    s.EindObject();
    s.Naam(u"location");
    s.BeginObject();
    s.Naam(u"latitude");
    s.Getal(52.3676);
    s.Naam(u"longitude");
    s.Getal(-0.1275);
    s.EindObject();
    s.Naam(u"parameters");
    s.BeginObject();
    s.EindObject();
    s.Naam(u"extensions");
    s.BeginObject();
    s.Naam(u"x.quenvaris.rulerOverrides");
    s.BeginObject();
    s.Naam(u"schemaVersion");
    s.Getal(qint64{3});
    s.Naam(u"data");
    // The uneven spacing is deliberate: it shows that the layout does not reformat a raw value.
    s.RuweWaarde(R"({"b":1,  "a" :[1,2 ]})");
    s.EindObject();
    s.EindObject();
    s.EindObject();
    s.EindLijst();
    s.Naam(u"folderIds");
    s.BeginLijst();
    s.Getal(qint64{-7});
    s.Null();
    s.EindLijst();
    s.EindObject();
}

const char* const Voorbeeld =
    "{\r\n"
    "  \"givenName\": \"Zo\\u00EB\",\r\n"
    "  \"label\": \"A\\u002BB \\u0022x\\u0022\",\r\n"
    "  \"charts\": [\r\n"
    "    {\r\n"
    "      \"time\": {\r\n"
    "        \"utc\": \"2024-03-01T09:15:00.25+00:00\",\r\n"
    "        \"localTime\": \"2024-03-01T14:45:00.25\",\r\n"
    "        \"utcOffset\": \"\\u002B05:30\",\r\n"
    "        \"unknown\": false\r\n"
    "      },\r\n"
    "      \"location\": {\r\n"
    "        \"latitude\": 52.3676,\r\n"
    "        \"longitude\": -0.1275\r\n"
    "      },\r\n"
    "      \"parameters\": {},\r\n"
    "      \"extensions\": {\r\n"
    "        \"x.quenvaris.rulerOverrides\": {\r\n"
    "          \"schemaVersion\": 3,\r\n"
    "          \"data\": {\"b\":1,  \"a\" :[1,2 ]}\r\n"
    "        }\r\n"
    "      }\r\n"
    "    }\r\n"
    "  ],\r\n"
    "  \"folderIds\": [\r\n"
    "    -7,\r\n"
    "    null\r\n"
    "  ]\r\n"
    "}";

TEST(JsonSchrijverIngesprongen, SchrijftHetVoorbeeldByteVoorByte)
{
    JsonSchrijver s(JsonOpmaak::Ingesprongen);
    SchrijfVoorbeeld(s);
    EXPECT_EQ(s.Uitvoer().toStdString(), Voorbeeld);
    // What it wrote reads back as JSON.
    EXPECT_NO_THROW(JsonWaarde::Lees(s.Uitvoer()));
}

TEST(JsonSchrijverIngesprongen, LegeWortelcontainersStaanOpEenRegel)
{
    JsonSchrijver object(JsonOpmaak::Ingesprongen);
    object.BeginObject();
    object.EindObject();
    // A container gets line breaks only once it holds something, so the outer list below is spread
    // over lines while the empty one inside it is not.
    EXPECT_EQ(object.Uitvoer(), "{}");
    JsonSchrijver lijst(JsonOpmaak::Ingesprongen);
    lijst.BeginLijst();
    lijst.BeginLijst();
    lijst.EindLijst();
    lijst.EindLijst();
    EXPECT_EQ(lijst.Uitvoer(), "[\r\n  []\r\n]");
}

TEST(JsonSchrijverRuw, SchrijftRuweWaardenOngewijzigdEnWeigertNiets)
{
    JsonSchrijver s;
    s.BeginLijst();
    s.RuweWaarde(" {\"b\":1} ");
    // Its 23 digits fit neither a 64-bit integer nor the precision of a double, so only copying
    // the text keeps the number intact. The writer still supplies the comma between raw values.
    s.RuweWaarde("12345678901234567890123");
    s.EindLijst();
    EXPECT_EQ(s.Uitvoer(), "[ {\"b\":1} ,12345678901234567890123]");
    // A view without bytes would leave a gap where a value belongs, so it must raise.
    EXPECT_THROW(s.RuweWaarde(QByteArrayView()), OngeldigeBewerkingFout);
}

TEST(JsonSchrijverStroom, SchrijftInDeStroomWatHijInHetGeheugenZouSchrijven)
{
    JsonSchrijver geheugen(JsonOpmaak::Ingesprongen);
    GeheugenStroom doel;
    BufferSchrijfStroom buffer(doel);
    JsonSchrijver stroom(buffer, JsonOpmaak::Ingesprongen);
    // Both writers get the same calls, so any difference in the result comes from where the output
    // goes.
    for (auto* s : {&geheugen, &stroom}) {
        s->BeginLijst();
        for (int i = 0; i < 3000; ++i)
            SchrijfVoorbeeld(*s);
        s->EindLijst();
    }
    // Checked before any flush: bytes that are here already prove that the writer does not hold
    // the whole document until the end.
    EXPECT_GT(doel.Inhoud().size(), 0) << "de schrijver geeft onderweg door";
    // The order matters: first the writer hands its tail to the buffer, then the buffer passes it
    // to the target. The other way round, that tail would stay in the buffer.
    stroom.Spoel();
    EXPECT_TRUE(stroom.Uitvoer().isEmpty());
    buffer.Spoel();
    // Guards the test itself: the document must fill the buffer several times over, or the
    // comparison would say little about the joins.
    EXPECT_GT(geheugen.Uitvoer().size(), 3 * BufferSchrijfStroom::StandaardGrootte);
    EXPECT_EQ(doel.Inhoud(), geheugen.Uitvoer());
}

} // namespace

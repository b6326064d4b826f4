/*
 * Tests that ZodxRuweJson keeps accepted JSON byte for byte, refuses other text with FormaatFout
 * and cannot be written while empty. Two parameterised suites feed Van from lists of JsonGeval:
 * the texts of one must come back unchanged through JsonSchrijver, those of the other must throw.
 * The single tests cover equality by bytes, UitBron on a tree that was read and on one that was
 * built, and the default value.
 */
#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "basis/JsonWaarde.h"
#include "exchange/ZodxRuweJson.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct JsonGeval {
    const char* naam;
    QByteArray tekst;
};

// GoogleTest prints a parameter through this; giving only the name keeps the ten megabytes of
// LangeTekst out of a failure report.
inline void PrintTo(const JsonGeval& g, std::ostream* os) { *os << g.naam; }

// GoogleTest needs these names to be unique within a suite and made of letters, digits and
// underscores, so each naam must be too.
const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

QByteArray Genest(int diepte)
{
    // Genest(2) gives [[]], so the argument is the number of levels: 64 must pass and 65 must
    // fail.
    return QByteArray(diepte, '[') + QByteArray(diepte, ']');
}

class ZodxRuweJsonGeldig : public ::testing::TestWithParam<JsonGeval> {};

// Whatever the grammar accepts is kept byte for byte and written back so.
TEST_P(ZodxRuweJsonGeldig, HoudtDeBytesEnSchrijftZeTerug)
{
    const auto ruw = ZodxRuweJson::Van(GetParam().tekst);
    EXPECT_EQ(ruw.Utf8(), GetParam().tekst);
    JsonSchrijver schrijver;
    // RuweWaarde must not reformat: the number 2.50 keeps its last zero and the white space stays.
    schrijver.RuweWaarde(ruw.Utf8());
    EXPECT_EQ(schrijver.Uitvoer(), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxRuweJsonGeldig,
    ::testing::Values(JsonGeval{"Object", R"({"a": [1, 2.50, {"b": null}], "c": "\u00e9"})"},
                      JsonGeval{"LeegObject", "{}"}, JsonGeval{"Array", "[true,false]"},
                      JsonGeval{"Null", "null"}, JsonGeval{"Getal", "-1.5e+300"}, JsonGeval{"Tekst", R"("x\"y")"},
                      JsonGeval{"WitruimteErOmheen", " \r\n\t{ }\n"},
                      JsonGeval{"NietAsciiTekst", "\"caf\xC3\xA9 \xF0\x9F\x8C\x99\""},
                      // A double cannot hold it, but it is JSON and must not be lost.
                      JsonGeval{"GetalBuitenDouble", "1e400"},
                      JsonGeval{"LosseSurrogaat", R"({"a": "\ud800x", "b": "\uDC00"})"},
                      JsonGeval{"HerhaaldeNamen", R"({"a":1,"a":2})"},
                      JsonGeval{"LangeTekst", '"' + QByteArray(10 * 1024 * 1024, 'x') + '"'},
                      JsonGeval{"DiepteTotDeGrens", Genest(64)}),
    naamVan);

class ZodxRuweJsonOngeldig : public ::testing::TestWithParam<JsonGeval> {};

// A value that is not JSON would end up unchanged in an export file.
TEST_P(ZodxRuweJsonOngeldig, WeigertTekstDieGeenJsonIs)
{
    EXPECT_THROW(ZodxRuweJson::Van(GetParam().tekst), FormaatFout);
}

// The NUL cases pass their lengths, 10 and 5, because a bare literal would end at the first NUL
// and drop the bytes the case is about.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxRuweJsonOngeldig,
    ::testing::Values(JsonGeval{"Leeg", ""}, JsonGeval{"AlleenWitruimte", "  \n"},
                      JsonGeval{"KaleTekst", "hallo"}, JsonGeval{"OnafgeslotenObject", R"({"a": 1)"},
                      JsonGeval{"TweeWaarden", "{} {}"},
                      JsonGeval{"ObjectGevolgdDoorLedenVanDeOmhullende", R"({"a":1}, "format": "x")"},
                      JsonGeval{"AfsluitendeKomma", "[1,2,]"}, JsonGeval{"Commentaar", "/* x */ 1"},
                      JsonGeval{"EnkeleAanhalingstekens", "{'a': 1}"}, JsonGeval{"NaN", "NaN"},
                      JsonGeval{"OnbeschermdRegeleinde", "\"a\nb\""},
                      JsonGeval{"NulTekenNaEenWaarde", QByteArray("1\0<script>", 10)},
                      JsonGeval{"NulTekenInEenTekst", QByteArray("\"a\0b\"", 5)},
                      JsonGeval{"ByteOrderMark", "\xEF\xBB\xBF{}"}, JsonGeval{"OngeldigeUtf8", "\"\xC3\x28\""},
                      // Deeper than the grammar's limit of 64 levels.
                      JsonGeval{"TeDiep", Genest(65)}),
    naamVan);

TEST(ZodxRuweJson, GelijkBijDezelfdeBytes)
{
    EXPECT_EQ(ZodxRuweJson::Van("[1, 2]"), ZodxRuweJson::Van("[1, 2]"));
    // The text is kept as read, so another layout of the same value differs.
    EXPECT_NE(ZodxRuweJson::Van("[1, 2]"), ZodxRuweJson::Van("[1,2]"));
}

TEST(ZodxRuweJson, UitBronNeemtDeEigenBytesVanDeWaarde)
{
    const QByteArray bron = R"({"x": { "b" :1,"a":[1, 2]} , "y": "\ud800", "z": 1e400})";
    // Lone surrogates must be let through here, or the read would already fail on the value of y.
    const JsonWaarde boom = JsonWaarde::Lees(bron, {.controleerUtf8 = true, .weigerLosseSurrogaten = false});
    // White space inside the braces belongs to the value; the spaces around it in bron do not.
    EXPECT_EQ(ZodxRuweJson::UitBron(*boom.Lid(u"x"), bron).Utf8(), R"({ "b" :1,"a":[1, 2]})");
    EXPECT_EQ(ZodxRuweJson::UitBron(*boom.Lid(u"y"), bron).Utf8(), R"("\ud800")");
    EXPECT_EQ(ZodxRuweJson::UitBron(*boom.Lid(u"z"), bron).Utf8(), "1e400");
}

TEST(ZodxRuweJson, GemaakteWaardeWordtCompacteJson)
{
    JsonWaarde object = JsonWaarde::MaakObject();
    object.ZetLid(QStringLiteral("a"), JsonWaarde::MaakTekst(QStringLiteral("+")));
    // The writer escapes the plus sign, so this text can only come from JsonSchrijver.
    EXPECT_EQ(ZodxRuweJson::UitBron(object, "").Utf8(), R"({"a":"\u002B"})");
}

TEST(ZodxRuweJson, LegeWaardeKanNietGeschrevenWorden)
{
    const ZodxRuweJson leeg;
    EXPECT_TRUE(leeg.IsLeeg());
    JsonSchrijver schrijver;
    EXPECT_THROW(schrijver.RuweWaarde(leeg.Utf8()), OngeldigeBewerkingFout);
}

} // namespace

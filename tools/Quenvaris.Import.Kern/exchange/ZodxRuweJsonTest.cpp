#include "basis/Fouten.h"
#include "exchange/ZodxRuweJson.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

struct JsonGeval {
    const char* naam;
    QString tekst;
};

inline void PrintTo(const JsonGeval& g, std::ostream* os) { *os << g.naam; }

const auto naamVan = [](const auto& info) { return std::string(info.param.naam); };

class ZodxRuweJsonGeldig : public ::testing::TestWithParam<JsonGeval> {};

TEST_P(ZodxRuweJsonGeldig, HoudtDeTekstZoalsGegeven)
{
    EXPECT_EQ(ZodxRuweJson::Van(GetParam().tekst).Tekst(), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxRuweJsonGeldig,
    ::testing::Values(JsonGeval{"Object", R"({"a": [1, 2.50, {"b": null}], "c": "\u00e9"})"},
                      JsonGeval{"LeegObject", "{}"}, JsonGeval{"Array", "[true,false]"},
                      JsonGeval{"Null", "null"}, JsonGeval{"Getal", "-1.5e+300"}, JsonGeval{"Tekst", R"("x\"y")"},
                      JsonGeval{"WitruimteErOmheen", " \r\n\t{ }\n"},
                      JsonGeval{"NietAsciiTekst", QString::fromUtf8("\"caf\xC3\xA9 \xF0\x9F\x8C\x99\"")},
                      JsonGeval{"DiepGenest", QString(100000, u'[') + QString(100000, u']')}),
    naamVan);

class ZodxRuweJsonOngeldig : public ::testing::TestWithParam<JsonGeval> {};

// A value that is not JSON would end up unchanged in an export file.
TEST_P(ZodxRuweJsonOngeldig, WeigertTekstDieGeenJsonIs)
{
    EXPECT_THROW(ZodxRuweJson::Van(GetParam().tekst), FormaatFout);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxRuweJsonOngeldig,
    ::testing::Values(JsonGeval{"Leeg", ""}, JsonGeval{"AlleenWitruimte", "  \n"},
                      JsonGeval{"KaleTekst", "hallo"}, JsonGeval{"OnafgeslotenObject", R"({"a": 1)"},
                      JsonGeval{"TweeWaarden", "{} {}"},
                      JsonGeval{"ObjectGevolgdDoorLedenVanDeOmhullende", R"({"a":1}, "format": "x")"},
                      JsonGeval{"AfsluitendeKomma", "[1,2,]"}, JsonGeval{"Commentaar", "/* x */ 1"},
                      JsonGeval{"EnkeleAanhalingstekens", "{'a': 1}"}, JsonGeval{"NaN", "NaN"},
                      JsonGeval{"OnbeschermdRegeleinde", "\"a\nb\""},
                      JsonGeval{"NulTekenNaEenWaarde", QString("1") + QChar(u'\0') + QString("<script>")},
                      JsonGeval{"NulTekenInEenTekst", QString("\"a") + QChar(u'\0') + QString("b\"")},
                      JsonGeval{"ByteOrderMark", QString(QChar(0xFEFF)) + QString("{}")}),
    naamVan);

TEST(ZodxRuweJson, GelijkBijDezelfdeTekst)
{
    EXPECT_EQ(ZodxRuweJson::Van("[1, 2]"), ZodxRuweJson::Van("[1, 2]"));
    // The text is kept as read, so another layout of the same value differs.
    EXPECT_NE(ZodxRuweJson::Van("[1, 2]"), ZodxRuweJson::Van("[1,2]"));
}

} // namespace

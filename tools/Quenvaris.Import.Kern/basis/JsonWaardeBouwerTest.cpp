#include "basis/JsonStroomLezer.h"
#include "basis/JsonWaarde.h"
#include "testsupport/DruppelStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Kern;

namespace {

// The text unit by unit, so that a lone surrogate does not pass for the
// replacement character it would become in UTF-8.
std::string Eenheden(const QString& tekst)
{
    std::string uit;
    for (const QChar teken : tekst) {
        if (teken.unicode() >= 0x20 && teken.unicode() < 0x7F) {
            uit += static_cast<char>(teken.unicode());
        } else {
            char eenheid[8];
            std::snprintf(eenheid, sizeof eenheid, "<%04X>", teken.unicode());
            uit += eenheid;
        }
    }
    return uit;
}

// Everything a tree holds, each value with its place in the source, so that two
// trees compare equal only when they are the same in every respect.
std::string Beschrijf(const JsonWaarde& w)
{
    std::string uit = std::to_string(w.BronBegin()) + ".." + std::to_string(w.BronEinde()) + ":";
    switch (w.Type()) {
    case JsonWaarde::Soort::Null:
        return uit + "null";
    case JsonWaarde::Soort::Waarheid:
        return uit + (w.Waar() ? "true" : "false");
    case JsonWaarde::Soort::Getal:
        return uit + "getal " + w.GetalTekst().toStdString();
    case JsonWaarde::Soort::Tekst:
        return uit + (w.Tekst().isNull() ? "null-tekst" : "tekst " + Eenheden(w.Tekst()));
    case JsonWaarde::Soort::Object:
        uit += "{";
        for (size_t i = 0; i < w.Elementen().size(); ++i)
            uit += w.Namen()[i].toStdString() + "=" + Beschrijf(w.Elementen()[i]) + ";";
        return uit + "}";
    case JsonWaarde::Soort::Lijst:
        uit += "[";
        for (const JsonWaarde& element : w.Elementen())
            uit += Beschrijf(element) + ";";
        return uit + "]";
    }
    return uit;
}

// Feeds the bouwer every token of `tekst`, which starts with its value.
void Voer(JsonWaarde::Bouwer& bouwer, const QByteArray& tekst, int aantalTokens = -1,
          JsonTokenizer::Opties opties = {})
{
    JsonTokenizer tokenizer(opties);
    JsonToken token;
    qsizetype positie = 0;
    while (aantalTokens-- != 0
           && tokenizer.Volgende(tekst.constData(), tekst.size(), positie, true, 0, token)
               == JsonTokenizer::Stap::Token)
        bouwer.Token(token, tekst.constData());
}

struct BouwGeval {
    const char* naam;
    QByteArray tekst;
};
inline void PrintTo(const BouwGeval& g, std::ostream* os) { *os << g.naam; }

class JsonWaardeBouwer : public testing::TestWithParam<BouwGeval> {};

TEST_P(JsonWaardeBouwer, BouwtDezelfdeBoomAlsLees)
{
    const QByteArray& tekst = GetParam().tekst;
    JsonWaarde::Bouwer bouwer;
    Voer(bouwer, tekst);
    EXPECT_EQ(Beschrijf(bouwer.Neem()), Beschrijf(JsonWaarde::Lees(tekst)));
}

INSTANTIATE_TEST_SUITE_P(
    Geval, JsonWaardeBouwer,
    testing::Values(
        BouwGeval{"Getal", "-0"}, BouwGeval{"Tekst", R"("a\"b\u00EBc")"}, BouwGeval{"Null", "null"},
        BouwGeval{"Waar", "true"}, BouwGeval{"LeegObject", "{}"}, BouwGeval{"LegeLijst", "[ ]"},
        BouwGeval{"Genest", R"({"a" : [1, "x" ,{"b":-0.5e3}], "c":{"d": null, "e": [[], {}]}, "f": false})"},
        BouwGeval{"HerhaaldeNaam", R"({"a":1,"b":{"a":2},"a":[3]})"},
        BouwGeval{"OntsnapteNaam", R"({"t\u0069me":"12:00","\"":"q"})"},
        BouwGeval{"LijstVanObjecten", R"([{"x":1},{"x":2,"y":[true,null]},{}])"},
        BouwGeval{"Unicode", "{\"naam\":\"Zo\xC3\xAB \xF0\x9F\x98\x80\"}"},
        BouwGeval{"LegeTekst", R"(["", {"a":""}, ""])"},
        // Plain ASCII texts beside texts with escapes and other bytes, and the
        // last byte of ASCII beside the first beyond it.
        BouwGeval{"GemengdeTeksten", "[\"abc\", \"Zo\xC3\xAB\", \"a\\nb\", \"\", \"\x7F\", \"\xC2\x80\", \"x\\u00EBy\", \"z\"]"},
        BouwGeval{"NietAsciiVanElkeLengte",
                  "[\"\xC3\xAB\", \"a\xE2\x82\xAC\", \"\xF0\x9F\x98\x80z\", \"\xEF\xBF\xBF\", \"x\xEF\xBB\xBF\"]"},
        BouwGeval{"LangeGemengdeTeksten",
                  "[\"abcdefghij\xC3\xABklmnopqrstu\", \"abc\xE2\x82\xAC" "defghijklmnop\", \"0123456789abcdef\"]"},
        // The decoder of QString drops a byte-order mark that starts a text,
        // and one right after an escape, but no other.
        BouwGeval{"Bytevolgordeteken",
                  "[\"\xEF\xBB\xBF\", \"\xEF\xBB\xBF\xEF\xBB\xBF" "a\", \"\xEF\xBB\xBF\\n\", \"\\n\xEF\xBB\xBF" "a\", "
                  "\"\\n\\t\xEF\xBB\xBF\", \"a\xEF\xBB\xBF\\n\", \"\\u0041\xEF\xBB\xBF\"]"},
        BouwGeval{"Ontsnappingen",
                  R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u00E9\u20AC", "\uD83D\uDE00", "x\u0000y", "\\\\"])"},
        BouwGeval{"LangeTekstenMetOntsnappingen",
                  "[\"abcdefg\\nhijklmnopqrs\\\"tuvwxyz0123456789\", \"Zo\xC3\xAB\\n\xE2\x82\xAC" "abcdefghijk\", "
                  "\"01234567\\\\01234567\\u00EB\"]"},
        BouwGeval{"VeleGetallen", R"([0, -0, 1.5e-3, {"a": 12345678901234567890, "b": [7, -2E+2]}, 3])"}),
    [](const auto& info) { return std::string(info.param.naam); });

// A reader whose bytes were judged elsewhere lets bytes through that are not
// UTF-8, and a grammar may let escapes of lone surrogates through; they must
// come out as JsonWaarde::Lees makes them with the same options.
class JsonWaardeBouwerRuimeOpties : public testing::TestWithParam<BouwGeval> {};

TEST_P(JsonWaardeBouwerRuimeOpties, BouwtDezelfdeBoomAlsLees)
{
    JsonTokenizer::Opties opties;
    opties.controleerUtf8 = false;
    opties.weigerLosseSurrogaten = false;
    const QByteArray& tekst = GetParam().tekst;
    JsonWaarde::Bouwer bouwer;
    Voer(bouwer, tekst, -1, opties);
    EXPECT_EQ(Beschrijf(bouwer.Neem()), Beschrijf(JsonWaarde::Lees(tekst, opties)));
}

INSTANTIATE_TEST_SUITE_P(
    Geval, JsonWaardeBouwerRuimeOpties,
    testing::Values(BouwGeval{"AfgebrokenAanHetEind", "[\"a\xC3\"]"}, BouwGeval{"LosVervolgbyte", "[\"\x80\"]"},
                    BouwGeval{"OngeldigNaOntsnapping", "[\"\\n\xFF\", \"\xFF\\n\"]"},
                    BouwGeval{"LosseSurrogaten",
                              R"(["\uD800", "\uDC00x", "\uD800\u0041", "\uD83D\uD83D\uDE00", "a\uD800", "\uDBFF\uDFFF"])"},
                    BouwGeval{"TeLangeVorm", "[\"\xC0\xAFx\"]"}, BouwGeval{"Surrogaat", "[\"\xED\xA0\x80\"]"},
                    BouwGeval{"BovenHetBereik", "[\"\xF4\x90\x80\x80\"]"},
                    BouwGeval{"OngeldigNaGeldig", "[\"\xC3\xAB\xFF" "b\", \"ok\"]"}),
    [](const auto& info) { return std::string(info.param.naam); });

// The texts and numbers of one tree share their storage; each must still act
// as a string of its own, also once the tree and the bouwer moved on.
TEST(JsonWaardeBouwerOpslag, TekstenEnGetallenBlijvenHeelNaDeBoom)
{
    JsonWaarde::Bouwer bouwer;
    QString eerste;
    QString tweede;
    QByteArray getal;
    {
        Voer(bouwer, R"(["alfa", "b\u00E9ta", 12.5, "gamma"])");
        const JsonWaarde boom = bouwer.Neem();
        eerste = boom.Elementen()[0].Tekst();
        tweede = boom.Elementen()[3].Tekst();
        getal = boom.Elementen()[2].GetalTekst();
        EXPECT_EQ(boom.Elementen()[1].Tekst(), QString::fromUtf8("b\xC3\xA9ta"));
    }
    Voer(bouwer, R"(["XXXXXXXXXXXXXXXXXXXX", 99999])");
    EXPECT_EQ(bouwer.Neem().Elementen()[0].Tekst(), QStringLiteral("XXXXXXXXXXXXXXXXXXXX"));

    EXPECT_EQ(eerste, QStringLiteral("alfa"));
    EXPECT_EQ(tweede, QStringLiteral("gamma"));
    EXPECT_EQ(getal, QByteArray("12.5"));
    // Ended by a zero as every string is, for callers that read up to it.
    EXPECT_EQ(eerste.utf16()[eerste.size()], u'\0');
    EXPECT_EQ(getal.constData()[getal.size()], '\0');

    // Changing one leaves the others as they were, while they share storage
    // and once it is the last one left.
    eerste[0] = u'A';
    eerste.append(QStringLiteral("-een-lange-staart"));
    EXPECT_EQ(tweede, QStringLiteral("gamma"));
    tweede.append(QString(200, u'g'));
    tweede.prepend(u'<');
    EXPECT_EQ(tweede, u'<' + QStringLiteral("gamma") + QString(200, u'g'));
    EXPECT_EQ(eerste, QStringLiteral("Alfa-een-lange-staart"));
    getal.append("e3");
    EXPECT_EQ(getal, QByteArray("12.5e3"));
}

TEST(JsonWaardeBouwerHerstart, BegintBijHetEersteTokenVanEenWaardeOpnieuw)
{
    JsonWaarde::Bouwer bouwer;
    const QByteArray half = R"({"a":[1,{"b":2)";
    const QByteArray heel = R"({"c":[3],"d":"e"})";
    Voer(bouwer, half + "}]}", 7);
    Voer(bouwer, heel);
    EXPECT_EQ(Beschrijf(bouwer.Neem()), Beschrijf(JsonWaarde::Lees(heel)));
    Voer(bouwer, "[4]");
    EXPECT_EQ(Beschrijf(bouwer.Neem()), Beschrijf(JsonWaarde::Lees("[4]")));
}

TEST(JsonWaardeBouwerHerstart, WeigertEenWaardeDieNietAfIs)
{
    JsonWaarde::Bouwer bouwer;
    Voer(bouwer, R"({"a":[1]})", 3);
    EXPECT_THROW(bouwer.Neem(), OngeldigeBewerkingFout);
}

// The array reader hands its tokens to a bouwer; an element that is not whole
// in the buffer is seen again from its start, so small buffers test the restart.
TEST(ElementenVanArrayMetTokens, BouwtVoorElkElementDeBoomVanZijnBytes)
{
    const QByteArray groot = "{\"x\":\"" + QByteArray(300, 'y') + "\",\"z\":[1,2,{\"w\":null}]}";
    const QByteArray tekst = " [1, \"a\" ,{\"b\": [2, {}], \"b\": -1e2}\r\n, []," + groot + ",{\"n\\u0061am\":\"\\u00EB\"},"
        + groot + ", true] ";
    std::vector<std::string> verwacht;
    {
        DruppelStroom stroom(tekst, 1000);
        JsonStroomLezer lezer(stroom, 65536, false);
        lezer.ElementenVanArray(
            [&](QByteArrayView element) { verwacht.push_back(Beschrijf(JsonWaarde::Lees(element))); });
    }
    ASSERT_EQ(verwacht.size(), 8u);
    for (qsizetype grootte = 16; grootte <= 64; ++grootte) {
        DruppelStroom stroom(tekst, 5);
        JsonStroomLezer lezer(stroom, grootte, false);
        JsonWaarde::Bouwer bouwer;
        std::vector<std::string> gebouwd;
        lezer.ElementenVanArray([&](QByteArrayView) { gebouwd.push_back(Beschrijf(bouwer.Neem())); },
                                [&](const JsonToken& token, const char* begin) { bouwer.Token(token, begin); });
        ASSERT_EQ(gebouwd, verwacht) << "buffer van " << grootte;
    }
}

} // namespace

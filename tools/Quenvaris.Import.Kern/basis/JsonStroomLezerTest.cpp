/*
 * Shows that a streaming JSON reader gives the same tokens, offsets and array elements whatever
 * its buffer size, and that its cap holds to the byte. Two helpers run the reader over a text and
 * collect copies of what it passes to its callback, because those bytes stay in place only until
 * the next refill. Most tests compare such a list or expect an exception, often starting from the
 * smallest buffer of 16 bytes to force refills and growth.
 */
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonFout.h"
#include "basis/JsonStroomLezer.h"
#include "testsupport/DruppelStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Kern;

namespace {

std::vector<std::string> Tokens(JsonStroomLezer& lezer)
{
    std::vector<std::string> uit;
    lezer.Loop([&](const JsonToken& token, qint64 offset) {
        // Gives each token as offset/depth and raw text, so "5/1 1" is the number 1 at byte 5
        // inside one container.
        uit.push_back(std::to_string(offset) + "/" + std::to_string(token.diepte) + " "
                      + token.ruw.toByteArray().toStdString());
        return true;
    });
    return uit;
}

// Holds what is hard to split across refills: characters of several bytes, an escape, an integer
// too large for qint64 and a string of 200 letters that forces the smaller buffers to grow.
const QByteArray Document = QByteArray(
    "{\"format\":\"zodx\",\"version\":1,\r\n  \"subjects\":[{\"id\":12345678901234567890,"
    "\"displayName\":\"Zo\xC3\xAB \\u00EB \xF0\x9F\x98\x80\",\"charts\":[{\"sequence\":0,\"x\":[true,false,null]}]},"
    "{\"id\":-2.5E-3,\"lang\":\"" + QByteArray(200, 'a') + "\"}]}\r\n");

TEST(JsonStroomLezer, GeeftBijElkeBuffergrootteDezelfdeTokensEnOffsets)
{
    GeheugenStroom heel(Document);
    // The spare byte lets the first fill also notice the end of the stream, so the reference list
    // comes from a single pass without refills.
    JsonStroomLezer eenBuffer(heel, Document.size() + 1, false);
    const auto verwacht = Tokens(eenBuffer);
    // Names count as tokens of their own; commas and colons do not.
    ASSERT_EQ(verwacht.size(), 34u);
    // Starts at 16 because the constructor raises smaller sizes to that.
    for (qsizetype grootte = 16; grootte <= Document.size(); ++grootte) {
        DruppelStroom stroom(Document, 7);
        JsonStroomLezer lezer(stroom, grootte, false);
        ASSERT_EQ(Tokens(lezer), verwacht) << "buffer van " << grootte;
    }
}

TEST(JsonStroomLezer, TeltEenOvergeslagenByteOrderMarkInDeOffsets)
{
    GeheugenStroom stroom(QByteArray("\xEF\xBB\xBF[ 1]"));
    JsonStroomLezer lezer(stroom, 65536, true);
    // The mark takes bytes 0 to 2, so the bracket is at 3 and, after the space, the number is at
    // 5.
    EXPECT_EQ(Tokens(lezer), (std::vector<std::string>{"3/0 [", "5/1 1", "6/0 ]"}));
    EXPECT_TRUE(lezer.HadBom());
}

TEST(JsonStroomLezer, LaatEenByteOrderMarkStaanWanneerHetNietOverslaat)
{
    GeheugenStroom stroom(QByteArray("\xEF\xBB\xBF[]"));
    JsonStroomLezer lezer(stroom, 65536, false);
    // Without skipping, the mark reaches the tokenizer as ordinary input, where it is a syntax
    // error.
    EXPECT_THROW(Tokens(lezer), JsonFout);
    EXPECT_FALSE(lezer.HadBom());
}

TEST(JsonStroomLezer, StoptNaHetTokenWaarbijDeTerugroepNeeZegt)
{
    const QByteArray groot = "[1," + QByteArray(1 << 20, ' ') + "2]";
    DruppelStroom stroom(groot, 1 << 30);
    JsonStroomLezer lezer(stroom, 1024, false);
    int tokens = 0;
    // Returns false at the first token, as 1 < 1 does not hold.
    lezer.Loop([&](const JsonToken&, qint64) { return ++tokens < 1; });
    EXPECT_EQ(tokens, 1);
    // Exactly one buffer was filled: after the bracket more than half of it is still unread, and
    // the loop returns before it refills.
    EXPECT_EQ(stroom.Gelezen(), 1024);
}

struct PlafondGeval {
    const char* naam;
    qint64 grens;
    qsizetype beginGrootte;
    qsizetype plafond;
};
inline void PrintTo(const PlafondGeval& g, std::ostream* os) { *os << g.naam; }

class JsonStroomLezerPlafond : public testing::TestWithParam<PlafondGeval> {};

TEST_P(JsonStroomLezerPlafond, VolgtUitDeGrens)
{
    // An empty stream will do, because the constructor works out the cap without reading.
    GeheugenStroom stroom;
    JsonStroomLezer lezer(stroom, GetParam().beginGrootte, false, GetParam().grens);
    EXPECT_EQ(lezer.Plafond(), GetParam().plafond);
}

// The cap is the limit plus 65,536: 67,108,864 becomes 67,174,400. From 2,147,418,055 on it stays
// at the largest buffer, and one below that limit gives one byte less. With limit 10 the sum is
// 65,546, so the start buffer of 100,000 wins.
INSTANTIATE_TEST_SUITE_P(
    Geval, JsonStroomLezerPlafond,
    testing::Values(PlafondGeval{"RecordGrens", 64 << 20, 65536, 67174400},
                    PlafondGeval{"GeenGrens", JsonStroomLezer::GeenGrens, 65536, 2147483591},
                    PlafondGeval{"GrootsteGrens", 2147418055, 65536, 2147483591},
                    PlafondGeval{"NetOnderGrootsteGrens", 2147418054, 65536, 2147483590},
                    PlafondGeval{"BeginBufferGroter", 10, 100000, 100000},
                    PlafondGeval{"NulGrens", 0, 16, 65536}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(JsonStroomLezerPlafond, WeigertEenTokenGroterDanHetPlafond)
{
    // The cap is 65,536 + 100 bytes; the buffer doubles from 1,024.
    const auto tekst = [](qsizetype lengte) { return "[\"" + QByteArray(lengte - 2, 'a') + "\"]"; };
    {
        GeheugenStroom stroom(tekst(65636));
        JsonStroomLezer lezer(stroom, 1024, false, 100);
        EXPECT_EQ(Tokens(lezer).size(), 3u);
    }
    {
        GeheugenStroom stroom(tekst(65637));
        JsonStroomLezer lezer(stroom, 1024, false, 100);
        try {
            Tokens(lezer);
            FAIL() << "geen fout";
        } catch (const TokenTeGrootException& fout) {
            EXPECT_EQ(fout.Bericht(), u"Een token is groter dan de grens per record.");
        }
        // The last step is cut short: from 65,536 the buffer goes to 65,636 and not to double its
        // size.
        EXPECT_EQ(lezer.BufferGrootte(), 65636);
    }
}

// One JSON string of the given length, made as it is read.
class LangeTekstStroom final : public Stroom {
public:
    explicit LangeTekstStroom(qint64 lengte) : m_lengte(lengte) {}
    bool KanLezen() const override { return true; }
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return false; }
    qint64 Lees(char* doel, qint64 aantal) override
    {
        // Becomes 0 once all bytes are handed out, which the reader takes as the end of the
        // stream.
        const qint64 n = std::min(aantal, m_lengte - m_positie);
        for (qint64 i = 0; i < n; ++i, ++m_positie)
            doel[i] = m_positie == 0 || m_positie == m_lengte - 1 ? '"' : 'a';
        return n;
    }
    using Stroom::Lees;
    void Schrijf(const char*, qint64) override {}
    void Spoel() override {}
    qint64 Lengte() const override { return m_lengte; }
    qint64 Positie() const override { return m_positie; }
    void ZetPositie(qint64) override {}
    qint64 Zoek(qint64, ZoekOorsprong) override { return 0; }
    void Sluit() override {}

private:
    qint64 m_lengte;
    qint64 m_positie = 0;
};

TEST(JsonStroomLezerPlafond, WeigertBijDeRecordgrensEenTokenVanEenByteTeVeel)
{
    // A limit of 64 MiB gives a cap of 64 MiB + 64 KiB.
    const qint64 grens = qint64{64} << 20;
    // The string is the whole document, so this one token is a single byte larger than the cap.
    LangeTekstStroom stroom(grens + 65536 + 1);
    JsonStroomLezer lezer(stroom, 65536, true, grens);
    EXPECT_THROW(Tokens(lezer), TokenTeGrootException);
    EXPECT_EQ(lezer.BufferGrootte(), 67174400);
}

TEST(JsonStroomLezer, LeestEenGetalLangerDanDeBuffer)
{
    // A number has no closing character, so at the end of the buffer the tokenizer cannot know
    // whether more digits follow. It is complete only when the comma or bracket after it has been
    // read.
    const QByteArray getal = "-" + QByteArray(5000, '7') + ".5e-" + QByteArray(3000, '1');
    GeheugenStroom stroom("[" + getal + "," + getal + "]");
    JsonStroomLezer lezer(stroom, 16, false);
    const auto tokens = Tokens(lezer);
    ASSERT_EQ(tokens.size(), 4u);
    // The second number comes after the bracket, the first number of 8,005 bytes and a comma, so
    // at offset 8,007.
    EXPECT_EQ(tokens[2], std::to_string(2 + getal.size()) + "/1 " + getal.toStdString());
}

TEST(JsonStroomLezerPlafond, LeestZonderGrensEenTekstVanMegabytes)
{
    const QByteArray tekst = "\"" + QByteArray(4 << 20, 'a') + "\"";
    GeheugenStroom stroom(tekst);
    JsonStroomLezer lezer(stroom, 65536, true);
    qsizetype lengte = 0;
    lezer.Loop([&](const JsonToken& token, qint64) {
        lengte = token.ruw.size();
        return true;
    });
    // The string arrives in one piece, not in parts per buffer: at 4 MiB plus two quotes it needs
    // the buffer to double from 64 KiB to 8 MiB.
    EXPECT_EQ(lengte, tekst.size());
}

TEST(JsonStroomLezer, MeldtEenSyntaxfoutMetDeOffsetInDeStroom)
{
    const QByteArray tekst = "[" + QByteArray(5000, ' ') + "1,]";
    GeheugenStroom stroom(tekst);
    JsonStroomLezer lezer(stroom, 16, false);
    try {
        Tokens(lezer);
        FAIL() << "geen fout";
    } catch (const JsonFout& fout) {
        // The bracket is at 0, the spaces fill 1 to 5,000, the number is at 5,001 and the comma at
        // 5,002, so the fault is the closing bracket at 5,003, far past the 16 bytes of the
        // buffer.
        EXPECT_EQ(fout.Positie(), 5003);
    }
}

// ---- array elements ----

std::vector<QByteArray> Elementen(const QByteArray& tekst, qsizetype grootte)
{
    DruppelStroom stroom(tekst, 5);
    JsonStroomLezer lezer(stroom, grootte, false);
    std::vector<QByteArray> uit;
    // The view is valid only during the call, so each element is copied.
    lezer.ElementenVanArray([&](QByteArrayView element) { uit.push_back(element.toByteArray()); });
    return uit;
}

TEST(ElementenVanArray, GeeftDeRuweTekstVanElkElement)
{
    // White space around an element is left out, while that inside it is kept. The nested and the
    // empty list check that an inner closing bracket is not taken for the end of the array.
    const QByteArray tekst = " [1, \"a\" ,{\"b\": [2, {}]}\r\n, []] ";
    const std::vector<QByteArray> verwacht{"1", "\"a\"", "{\"b\": [2, {}]}", "[]"};
    for (qsizetype grootte = 16; grootte <= 40; ++grootte)
        ASSERT_EQ(Elementen(tekst, grootte), verwacht) << "buffer van " << grootte;
}

TEST(ElementenVanArray, GroeitVoorEenElementGroterDanDeBuffer)
{
    // Each element is 3,020 bytes, so the reader goes back to its start several times while the
    // buffer doubles from 16 to 4,096.
    const QByteArray groot = "{\"x\":\"" + QByteArray(3000, 'y') + "\",\"z\":[1,2,3]}";
    const auto elementen = Elementen("[" + groot + "," + groot + "]", 16);
    ASSERT_EQ(elementen.size(), 2u);
    EXPECT_EQ(elementen[1], groot);
}

struct ArrayFoutGeval {
    const char* naam;
    QByteArray tekst;
    const char* bericht;
};
inline void PrintTo(const ArrayFoutGeval& g, std::ostream* os) { *os << g.naam; }

class ElementenVanArrayFout : public testing::TestWithParam<ArrayFoutGeval> {};

TEST_P(ElementenVanArrayFout, WeigertMetEenOngeldigeBewerking)
{
    try {
        Elementen(GetParam().tekst, 16);
        FAIL() << "geen fout";
    } catch (const OngeldigeBewerkingFout& fout) {
        EXPECT_EQ(fout.Bericht(), QString::fromUtf8(GetParam().bericht));
    }
}

// Input without any token fails like input that starts with something else, since no array was
// opened. Once it is open, a cut between elements and one inside an element give the same message.
INSTANTIATE_TEST_SUITE_P(
    Geval, ElementenVanArrayFout,
    testing::Values(ArrayFoutGeval{"Object", "{\"a\":1}", "De stroom staat niet op het begin van een array."},
                    ArrayFoutGeval{"Getal", "12", "De stroom staat niet op het begin van een array."},
                    ArrayFoutGeval{"Leeg", "  ", "De stroom staat niet op het begin van een array."},
                    ArrayFoutGeval{"SluithaakOntbreekt", "[1, {\"a\":2}", "Het einde van de array ontbreekt."},
                    ArrayFoutGeval{"AfgebrokenElement", "[1, {\"a\":2", "Het einde van de array ontbreekt."}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(ElementenVanArray, MeldtEenSyntaxfoutInEenElement)
{
    // A syntax fault keeps its own exception type, distinct from the one for a missing start or
    // end of the array.
    EXPECT_THROW(Elementen("[{\"a\":1,}]", 16), JsonFout);
}

} // namespace

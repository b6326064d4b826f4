/*
 * Checks the one-pass scan that summarises a .zodx text: its root members, where the folder and
 * subject arrays begin, how many elements they hold, the largest record and whether big ids occur.
 * Most tests go through a helper that feeds the text from a stream in small portions, and a second
 * helper turns a refusal into plain values that a table can compare. The tables also fix which
 * fault wins when a text has several. The last tests cover cancellation and the reading of the
 * stream to its end.
 */
#include "basis/Annulering.h"
#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/JsonFout.h"
#include "exchange/ZodxKopscan.h"
#include "model/BronGrenzen.h"
#include "model/BronLeesFoutException.h"
#include "testsupport/DruppelStroom.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// `perKeer` sets the portion size of the stream and `buffer` serves as both buffer sizes of the
// scan, so a test can vary how the text is cut up without changing the text.
ZodxKop Scan(const QByteArray& tekst, qint64 grens = BronGrenzen::GrootsteRecord, qint64 perKeer = 1 << 20,
             qsizetype buffer = 65'536)
{
    DruppelStroom stroom(tekst, perKeer);
    return ZodxKopscan::Scan(stroom, buffer, buffer, AnnuleringsToken(), grens);
}

// What a refusal carried, copied out of the exception so that it can be checked after the catch
// block has ended.
struct Weigering {
    // Stays -1 when the scan accepts the text, which differs from the kind 0 that the fault table
    // expects.
    qint32 soort = -1;
    QString bericht;
    std::exception_ptr binnen;
};

// Catches just the read fault; another exception passes through and fails the test that called
// this.
Weigering Weiger(const QByteArray& tekst, qint64 grens = BronGrenzen::GrootsteRecord)
{
    try {
        Scan(tekst, grens);
    } catch (const BronLeesFoutException& fout) {
        return {fout.Soort(), fout.Bericht(), fout.Binnen()};
    }
    return {};
}

// Begins the messages for syntax, UTF-8 and double names. The message for a record that is too
// large has its own wording and does not use it.
const QString Leesfout = QStringLiteral("Kon het .zodx-bestand niet lezen: ");

// A root with every kind of member, records of several kinds, a repaired
// escape and a byte-order mark.
const QByteArray Document = QByteArrayLiteral(
    "\xEF\xBB\xBF{\"format\":\"zo\\u0064x\",\"version\":1.0,\"generator\":\"G\xC3\xA9\",\"extra\":{\"a\":[1]},"
    "\"generatedAt\":null,\"vlag\":true,"
    "\"folders\":[{\"id\":1,\"name\":\"\\ud800\"},{\"id\":2,\"parentId\":1}],"
    "\"subjects\":[{\"id\":1,\"charts\":[{\"sequence\":1,\"parents\":[{\"subject\":1,\"sequence\":2}]}]},5,\"s\"]}");

TEST(ZodxKopscan, SummarisesTheRootTheArraysAndTheRecords)
{
    const ZodxKop kop = Scan(Document);
    const std::vector<WortelLid> leden{
        {QStringLiteral("format"), QStringLiteral("\"zodx\""), JsonTokenSoort::Tekst},
        {QStringLiteral("version"), QStringLiteral("1.0"), JsonTokenSoort::Getal},
        {QStringLiteral("generator"), QStringLiteral("\"G\\u00E9\""), JsonTokenSoort::Tekst},
        {QStringLiteral("extra"), std::nullopt, JsonTokenSoort::BeginObject},
        {QStringLiteral("generatedAt"), QStringLiteral("null"), JsonTokenSoort::Null},
        {QStringLiteral("vlag"), std::nullopt, JsonTokenSoort::Waar},
        {QStringLiteral("folders"), std::nullopt, JsonTokenSoort::BeginLijst},
        {QStringLiteral("subjects"), std::nullopt, JsonTokenSoort::BeginLijst},
    };
    EXPECT_EQ(kop.WortelLeden, leden);
    // Offsets count the byte-order mark.
    EXPECT_EQ(kop.MappenBegin, Document.indexOf("[{\"id\":1,\"name\""));
    // The offset is that of the opening bracket itself, not of the first element.
    EXPECT_EQ(kop.SubjectsBegin, Document.indexOf("[{\"id\":1,\"charts\""));
    EXPECT_EQ(kop.AantalMappen, 2);
    EXPECT_EQ(kop.AantalSubjects, 3) << "elements that are no objects count too";
    // A record is measured from its opening to its closing brace, without the comma after it: 73
    // bytes for this subject against 24 for the first folder.
    const qint64 subject = QByteArrayLiteral(
        "{\"id\":1,\"charts\":[{\"sequence\":1,\"parents\":[{\"subject\":1,\"sequence\":2}]}]}").size();
    EXPECT_EQ(kop.GrootsteOmvang, subject);
    EXPECT_EQ(kop.Vervangingen, 1);
    EXPECT_TRUE(kop.HadBom);
    EXPECT_TRUE(kop.WortelIsObject);
    EXPECT_FALSE(kop.HeeftGroteGetallen);
    // The skeleton keeps the root members in their order but empties the containers, so "extra"
    // becomes {} and both arrays become [].
    EXPECT_EQ(ZodxKopscan::Skelet(kop),
              QStringLiteral("{\"format\":\"zodx\",\"version\":1.0,\"generator\":\"G\\u00E9\",\"extra\":{},"
                             "\"generatedAt\":null,\"vlag\":true,\"folders\":[],\"subjects\":[]}"));
}

// Portions of 1 byte split the byte-order mark, the two bytes of é and the escapes, and a buffer
// of 32 bytes is far smaller than the document, so the scan must carry its state across refills.
TEST(ZodxKopscan, GivesTheSameSummaryWhateverTheBufferAndReadSizes)
{
    const ZodxKop heel = Scan(Document);
    for (qint64 perKeer : {1, 3, 17}) {
        const ZodxKop kop = Scan(Document, BronGrenzen::GrootsteRecord, perKeer, 32);
        EXPECT_EQ(kop.WortelLeden, heel.WortelLeden) << perKeer;
        EXPECT_EQ(kop.MappenBegin, heel.MappenBegin) << perKeer;
        EXPECT_EQ(kop.SubjectsBegin, heel.SubjectsBegin) << perKeer;
        EXPECT_EQ(kop.GrootsteOmvang, heel.GrootsteOmvang) << perKeer;
        EXPECT_EQ(kop.Vervangingen, heel.Vervangingen) << perKeer;
    }
}

// A root that is no object yields no members, even though the object inside the array has a
// "format", and both offsets keep -1 for an array that was not found.
TEST(ZodxKopscan, AnArrayRootHasTheSkeletonZero)
{
    const ZodxKop kop = Scan("[{\"format\":\"zodx\"}]");
    EXPECT_FALSE(kop.WortelIsObject);
    EXPECT_TRUE(kop.WortelLeden.empty());
    EXPECT_EQ(kop.MappenBegin, -1);
    EXPECT_EQ(kop.SubjectsBegin, -1);
    EXPECT_EQ(ZodxKopscan::Skelet(kop), QStringLiteral("0"));
}

// One text and whether the scan should set `HeeftGroteGetallen` for it.
struct GrootGeval {
    const char* naam;
    QByteArray tekst;
    bool groot;
};

// A number counts as big when it is whole, does not fit 32 bits and is at most 2^53 - 1. So
// 3000000000.0 and 3e9 count, but 3000000000.5 and 9007199254740992 do not. The place matters as
// well: a "sequence" counts inside "charts" or "parents", not inside the unknown list "lijst".
TEST(ZodxKopscan, NotesBigNumbersOnlyWhereIdsAndSequencesStand)
{
    const std::vector<GrootGeval> gevallen{
        {"subject id", R"({"subjects":[{"id":3000000000}]})", true},
        {"subject id negatief", R"({"subjects":[{"id":-3000000000}]})", true},
        {"subject id met nulfractie", R"({"subjects":[{"id":3000000000.0}]})", true},
        {"subject id met exponent", R"({"subjects":[{"id":3e9}]})", true},
        {"grootste 32 bits", R"({"subjects":[{"id":2147483647,"folderId":-2147483648}]})", false},
        {"negen cijfers", R"({"subjects":[{"id":999999999,"folderId":-999999999}]})", false},
        {"net onder 32 bits", R"({"subjects":[{"id":-2147483649}]})", true},
        {"net boven 32 bits", R"({"subjects":[{"id":2147483648}]})", true},
        {"kort met exponent", R"({"subjects":[{"id":-4E9}]})", true},
        {"voorbij 2^53 - 1", R"({"subjects":[{"id":9007199254740992}]})", false},
        {"2^53 - 1", R"({"subjects":[{"id":9007199254740991}]})", true},
        {"als tekst", R"({"subjects":[{"id":"3000000000"}]})", false},
        {"met fractie", R"({"subjects":[{"id":3000000000.5}]})", false},
        {"folderId", R"({"subjects":[{"folderId":3000000000}]})", true},
        {"ander lid van een subject", R"({"subjects":[{"aantal":3000000000}]})", false},
        {"map id", R"({"folders":[{"id":3000000000}],"subjects":[]})", true},
        {"map parentId", R"({"folders":[{"parentId":3000000000}],"subjects":[]})", true},
        {"kaart sequence", R"({"subjects":[{"charts":[{"sequence":5000000000}]}]})", true},
        {"sequence buiten charts", R"({"subjects":[{"lijst":[{"sequence":5000000000}]}]})", false},
        {"ouder subject", R"({"subjects":[{"charts":[{"parents":[{"subject":5000000000}]}]}]})", true},
        {"ouder sequence", R"({"subjects":[{"charts":[{"parents":[{"sequence":-5000000000}]}]}]})", true},
        {"onbekend wortellid", R"({"x":[{"id":3000000000}],"subjects":[]})", false},
        {"in een geneste waarde", R"({"subjects":[{"extensions":{"id":3000000000}}]})", false},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(Scan(geval.tekst).HeeftGroteGetallen, geval.groot) << geval.naam;
}

// One text that must be refused, with the kind and the message of the refusal.
struct FoutGeval {
    const char* naam;
    QByteArray tekst;
    qint32 soort;
    // The exact message, or the start of it when `begin` is set.
    QString bericht;
    // Set for syntax faults, where the table fixes the start of the message and leaves the detail
    // after it open.
    bool begin = false;
};

// Gives well-formed nesting, for instance [[]] for 2, so that the depth is the sole reason to
// refuse it.
QByteArray Diep(int niveaus)
{
    return QByteArray(niveaus, '[') + QByteArray(niveaus, ']');
}

// An object with the members n0 to n<aantal - 1>, then the given ones.
QByteArray VeelNamen(int aantal, const QByteArray& daarna)
{
    // Each generated member ends in a comma, so `daarna` must hold at least one member. With 2 and
    // "x":0 the result is {"n0":0,"n1":1,"x":0}.
    QByteArray tekst = "{";
    for (int i = 0; i < aantal; ++i)
        tekst += "\"n" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
    return tekst + daarna + "}";
}

// Bad UTF-8 goes before a syntax fault, even when it comes later in the text, and a syntax fault
// goes before a double name: {"id":1,"id":2,} is refused for its last comma.
TEST(ZodxKopscan, RefusesWhatMayNotBeStoredWithTheMessageOfTheFirstRuleThatApplies)
{
    const QString utf8 = Leesfout + QStringLiteral("de tekst is geen geldig UTF-8.");
    const QString dubbelId = Leesfout + ZodxKopscan::DubbelBericht(QStringLiteral("id"));
    const std::vector<FoutGeval> gevallen{
        {"leeg", "", 0, Leesfout + QStringLiteral("Ongeldige JSON"), true},
        {"alleen wit", " \r\n ", 0, Leesfout + QStringLiteral("Ongeldige JSON"), true},
        {"syntaxis", R"({"subjects":[}]})", 0, Leesfout + QStringLiteral("Ongeldige JSON"), true},
        {"diepte 65", Diep(65), 0, Leesfout + QStringLiteral("Ongeldige JSON"), true},
        {"na de wortel", "{} {}", 0, Leesfout + QStringLiteral("Ongeldige JSON"), true},
        {"ongeldige utf-8 in een tekst", "{\"a\":\"\xC3\x28\"}", 0, utf8},
        {"ongeldige utf-8 buiten een tekst", "{\"a\":1}\xFF", 0, utf8},
        {"ongeldige utf-8 na een syntaxisfout", "{\"a\":,\"b\":\"\xFF\"}", 0, utf8},
        {"naam twee keer in een subject", R"({"subjects":[{"id":1,"id":2}]})", 0, dubbelId},
        {"naam twee keer na ontsnapping", R"({"id":1,"\u0069d":2})", 0, dubbelId},
        {"naam twee keer diep", R"({"a":[[{"b":{"id":1,"x":0,"id":3}}]]})", 0, dubbelId},
        {"naam twee keer na veel namen", VeelNamen(40, R"("n3":0)"), 0,
         Leesfout + ZodxKopscan::DubbelBericht(QStringLiteral("n3"))},
        {"naam twee keer die na veel namen kwam", VeelNamen(40, R"("x":0,"n39":0,"x":1)"), 0,
         Leesfout + ZodxKopscan::DubbelBericht(QStringLiteral("n39"))},
        {"naam twee keer na een langere", R"({"a":1,"ab":2,"a":3})", 0,
         Leesfout + ZodxKopscan::DubbelBericht(QStringLiteral("a"))},
        {"syntaxis gaat voor een dubbele naam", R"({"id":1,"id":2,})", 0, Leesfout + QStringLiteral("Ongeldige JSON"),
         true},
    };
    for (const auto& geval : gevallen) {
        const Weigering w = Weiger(geval.tekst);
        EXPECT_EQ(w.soort, geval.soort) << geval.naam;
        if (geval.begin)
            EXPECT_TRUE(w.bericht.startsWith(geval.bericht)) << geval.naam << ": " << w.bericht.toStdString();
        else
            EXPECT_EQ(w.bericht, geval.bericht) << geval.naam;
    }
    // The table builds its expected messages with this same function, so the wording itself is
    // fixed here once, literally.
    EXPECT_EQ(ZodxKopscan::DubbelBericht(QStringLiteral("id")),
              QStringLiteral("Duplicate property 'id' encountered during deserialization."));
}

TEST(ZodxKopscan, KeepsTheJsonFaultAsTheInnerFailure)
{
    const Weigering w = Weiger("{\"a\":}");
    // Must stop the test when there is no inner failure, because rethrowing a null exception
    // pointer is undefined behaviour.
    ASSERT_TRUE(w.binnen);
    EXPECT_THROW(std::rethrow_exception(w.binnen), JsonFout);
}

// Names are held against those of their own object alone. In the second text "b" and "d" return at
// the root after the nested objects that used them have closed, and an empty name is a name like
// the others.
TEST(ZodxKopscan, AllowsTheSameNameInDifferentObjectsAndAtDifferentDepths)
{
    EXPECT_NO_THROW(Scan(R"({"id":0,"subjects":[{"id":1,"charts":[{"id":2}]},{"id":1}],"folders":[{"id":1}]})"));
    EXPECT_NO_THROW(Scan(R"({"a":{"b":1,"c":{"d":2}},"b":2,"d":3,"ab":4,"":5})"));
    EXPECT_NO_THROW(Scan(VeelNamen(100, R"("x":{"n1":1},"y":[{"n1":{"n1":2}}])")));
}

// A folder record of exactly `omvang` bytes.
QByteArray MetMap(qint64 omvang)
{
    // The size counts the record from brace to brace, not the array and root around it. The fixed
    // part {"name":""} takes 11 bytes and the name fills the rest, so `omvang` must be at least
    // 11.
    const QByteArray begin = "{\"folders\":[{\"name\":\"";
    const QByteArray einde = "\"}],\"subjects\":[]}";
    const qint64 vast = QByteArrayLiteral("{\"name\":\"\"}").size();
    return begin + QByteArray(omvang - vast, 'n') + einde;
}

// A record of exactly the limit is accepted and one byte more is refused. That one byte already
// shows as 65 MiB, because the size of the record is rounded up.
TEST(ZodxKopscan, RefusesARecordAboveTheLimitNamingBothSizesInMib)
{
    constexpr qint64 Grens = BronGrenzen::GrootsteRecord;
    EXPECT_EQ(Scan(MetMap(Grens)).GrootsteOmvang, Grens);
    const Weigering w = Weiger(MetMap(Grens + 1));
    EXPECT_EQ(w.soort, BronLeesFoutException::RecordTeGroot);
    EXPECT_EQ(w.bericht, QStringLiteral("Het .zodx-bestand bevat een persoon of map die te groot is om te lezen (65 "
                                        "MiB; de grens is 64 MiB per persoon of map)."));
}

TEST(ZodxKopscan, RecordSizeGoesBeforeUtf8AndATokenBeyondTheCapFailsAtOnce)
{
    constexpr qint64 Grens = 1'048'576;
    // The record is 10 bytes over the limit and the text ends in a byte that is not valid UTF-8;
    // the size decides the refusal.
    const QByteArray groot = MetMap(Grens + 10) + "\xFF";
    EXPECT_EQ(Weiger(groot, Grens).soort, BronLeesFoutException::RecordTeGroot);
    // One string far beyond the reader's cap of the limit plus 64 KiB.
    const QByteArray token = "{\"subjects\":[],\"x\":\"" + QByteArray(3 * Grens, 'x') + "\"}";
    // The long string belongs to an unknown root member, not to a record, yet it gets the same
    // refusal. The message says 2 MiB and not the 3 MiB of the string, since the scan gives up at
    // the cap without measuring the rest.
    const Weigering w = Weiger(token, Grens);
    EXPECT_EQ(w.soort, BronLeesFoutException::RecordTeGroot);
    EXPECT_EQ(w.bericht, QStringLiteral("Het .zodx-bestand bevat een persoon of map die te groot is om te lezen (2 "
                                        "MiB; de grens is 1 MiB per persoon of map)."));
    // The record rounds up and the limit rounds down: 3 MiB and 1 byte gives 4, while 2 MiB and 5
    // bytes gives 2. A record just over the limit thus does not show the same number as the limit.
    const auto fout = ZodxKopscan::RecordTeGroot(3 * Grens + 1, 2 * Grens + 5);
    EXPECT_EQ(fout.RecordMib(), 4);
    EXPECT_EQ(fout.GrensMib(), 2);
}

TEST(ZodxKopscan, ChecksTheCancellationEvery4096Tokens)
{
    QByteArray tekst = "{\"subjects\":[";
    // 5000 numbers bring the scan past its first check at 4096 tokens.
    for (int i = 0; i < 5000; ++i)
        tekst += i == 0 ? "1" : ",1";
    tekst += "]}";
    AnnuleringsBron bron;
    bron.Annuleer();
    GeheugenStroom stroom(tekst);
    EXPECT_THROW(ZodxKopscan::Scan(stroom, 65'536, 65'536, bron.Token(), BronGrenzen::GrootsteRecord),
                 GeannuleerdFout);
    // The token is cancelled here too, but so short a text ends before the first check, and the
    // scan completes.
    GeheugenStroom kort("{\"subjects\":[1,2,3]}");
    EXPECT_NO_THROW(ZodxKopscan::Scan(kort, 65'536, 65'536, bron.Token(), BronGrenzen::GrootsteRecord));
}

// The fault stands at byte 6 and the text goes on far beyond one buffer. The scan must still read
// to the end, or bad UTF-8 after a syntax fault could not take precedence.
TEST(ZodxKopscan, ReadsEveryByteAlsoAfterAFault)
{
    const QByteArray tekst = "{\"a\":]" + QByteArray(200'000, ' ');
    DruppelStroom stroom(tekst, 4096);
    EXPECT_THROW(ZodxKopscan::Scan(stroom, 65'536, 65'536, AnnuleringsToken(), BronGrenzen::GrootsteRecord),
                 BronLeesFoutException);
    EXPECT_EQ(stroom.Gelezen(), tekst.size());
}

} // namespace

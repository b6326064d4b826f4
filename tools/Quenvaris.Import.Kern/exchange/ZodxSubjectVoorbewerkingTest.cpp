/*
 * Runs the JSON text of one subject through the pre-processing and checks what comes back: a
 * rewritten document, a transformation that attaches findings once the record is read, or neither.
 * An absent Document means the source text can still be read as it stands, which some tests
 * confirm through HeeftBron on the tree. The tree is changed in place, so those checks come after
 * the call. The last test uses no JSON and calls PasKaartVoorbewerkingToe on a chart built by
 * hand.
 */
#include "basis/JsonWaarde.h"
#include "exchange/ZodxSubjectVoorbewerking.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// A chart that needs no change: 10:00 local time at offset zero is 10:00 UTC, and the sequence is
// already a plain integer. It is a macro because the compiler joins adjacent string literals,
// which it does not do with a constant.
#define RADIX                                                                                                         \
    R"({"sequence":0,"time":{"timeZone":"UTC","utc":"2000-06-01T10:00:00Z","localTime":"2000-06-01T10:00:00","utcOffset":"+00:00"},"location":{"latitude":1,"longitude":2}})"

TEST(ZodxVoorbewerkSubject, LeestEenOngewijzigdRecordZoalsHetStaat)
{
    JsonWaarde subject = JsonWaarde::Lees(R"({"id":7,"displayName":"S","charts":[)" RADIX "]}");
    const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, "subjects[0]", true, {});
    EXPECT_EQ(resultaat.Document, std::nullopt);
    EXPECT_FALSE(resultaat.Transformatie) << "nothing to attach";
    EXPECT_TRUE(subject.HeeftBron()) << "the tree keeps its place in the text";
}

TEST(ZodxVoorbewerkSubject, HechtAanZonderOpnieuwTeSchrijven)
{
    // The member "mood" is unknown to the reader, and reporting it needs no new text. The bytes
    // stay in a variable because Lees takes the tree together with the text it came from.
    const QByteArray bron = R"({"id":7,"displayName":"S","mood":1,"charts":[)" RADIX "]}";
    JsonWaarde subject = JsonWaarde::Lees(bron);
    const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, "subjects[0]", true, {});
    EXPECT_EQ(resultaat.Document, std::nullopt);
    const auto gelezen = resultaat.Lees(subject, bron);
    ASSERT_TRUE(gelezen && gelezen->OnbekendeLeden);
    EXPECT_EQ(*gelezen->OnbekendeLeden, QStringList{"mood"});
}

TEST(ZodxVoorbewerkSubject, ChartsGeenLijstLaatHetRecordVoorDeLezer)
{
    // The integer is still normalised, 7.0 to 7, but "mood" goes unreported although collecting is
    // switched on, because "charts" is an object and not an array.
    JsonWaarde subject = JsonWaarde::Lees(R"({"id":7.0,"mood":1,"charts":{}})");
    const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, "subjects[0]", true, {});
    EXPECT_EQ(resultaat.Document, QByteArray(R"({"id":7,"mood":1,"charts":{}})"));
    EXPECT_FALSE(resultaat.Transformatie);
}

// A chart is copied only once something is to change; every later change must
// land on that same copy, and a chart that does not change stays as it was read.
// The writer escapes "+" as \u002B, so the offsets are written that way here.
TEST(ZodxVoorbewerkSubject, SchrijftElkeWijzigingVanEenKaart)
{
    struct Geval {
        const char* naam;
        const char* kaarten;
        const char* verwacht;
    };
// The UTC text is a parameter, so that one case can put month 13 beside an otherwise valid local
// time and offset.
#define TIJD(utc) R"("time":{"utc":")" utc R"(","localTime":"2000-06-01T10:00:00","utcOffset":"\u002B00:00"})"
#define PLAATS R"("location":{"latitude":1,"longitude":2})"
    // A reference with sequence -1 and one without a sequence are both dropped, while their valid
    // neighbour stays. A refused time gets 2000-01-01T00:00:00Z as its UTC text. A chart without a
    // sequence gets that text too, and -2147483648, the lowest 32-bit integer, behind its last
    // member.
    const Geval gevallen[] = {
        {"volgnummer en verwijzing",
         R"({"sequence":1.0,"type":"composite","parents":[{"subject":2,"sequence":0,"role":"parent"},)"
         R"({"subject":3,"sequence":-1,"role":"parent"}]})",
         R"({"sequence":1,"type":"composite","parents":[{"subject":2,"sequence":0,"role":"parent"}]})"},
        {"verwijzing normaliseren en weghalen",
         R"({"sequence":1,"type":"composite","parents":[{"subject":2e0,"sequence":0,"role":"parent"},)"
         R"({"subject":3,"role":"parent"}]})",
         R"({"sequence":1,"type":"composite","parents":[{"subject":2,"sequence":0,"role":"parent"}]})"},
        {"zomertijd en ongeldige tijd",
         R"({"sequence":0,"time":{"utc":"2000-06-01T10:00:00","localTime":"2000-06-01T10:00:00",)"
         R"("utcOffset":"\u002B00:00","dstOffset":3.6e3},)" PLAATS "}",
         R"({"sequence":0,"time":{"utc":"2000-01-01T00:00:00Z","localTime":"2000-06-01T10:00:00",)"
         R"("utcOffset":"\u002B00:00","dstOffset":3600},)" PLAATS "}"},
        {"alleen de tweede kaart",
         R"({"sequence":0,)" TIJD("2000-06-01T10:00:00Z") "," PLAATS R"(},{"sequence":2,)" TIJD("2000-13-01T10:00:00Z")
         "," PLAATS "}",
         R"({"sequence":0,)" TIJD("2000-06-01T10:00:00Z") "," PLAATS R"(},{"sequence":2,)" TIJD("2000-01-01T00:00:00Z")
         "," PLAATS "}"},
        {"ontbrekend volgnummer", R"({)" TIJD("2000-06-01T10:00:00Z") "," PLAATS "}",
         R"({"time":{"utc":"2000-01-01T00:00:00Z","localTime":"2000-06-01T10:00:00","utcOffset":"\u002B00:00"},)" PLAATS
         R"(,"sequence":-2147483648})"},
    };
#undef PLAATS
#undef TIJD
    for (const Geval& geval : gevallen) {
        // Collecting unknown members is off, so only the rewritten text is compared.
        JsonWaarde subject = JsonWaarde::Lees(QByteArray(R"({"id":7,"charts":[)") + geval.kaarten + "]}");
        const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, "subjects[0]", false, {});
        EXPECT_EQ(resultaat.Document, QByteArray(R"({"id":7,"charts":[)") + geval.verwacht + "]}") << geval.naam;
    }
}

TEST(ZodxVoorbewerkSubject, LaatGeheleVerwijzingenStaan)
{
    JsonWaarde subject = JsonWaarde::Lees(
        R"({"id":7,"charts":[)" RADIX R"(,{"sequence":1,"type":"composite","parents":[{"subject":2,"sequence":0,"role":"parent"}]}]})");
    const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, "subjects[0]", false, {});
    EXPECT_EQ(resultaat.Document, std::nullopt);
    EXPECT_TRUE(subject.HeeftBron());
    // The chart with the reference is checked on its own: inspecting a valid parents list must not
    // count as a change to it.
    EXPECT_TRUE(subject.Lid(u"charts")->Elementen()[1].HeeftBron());
}

TEST(ZodxPasKaartVoorbewerkingToe, LedenAlleenBijGelijkAantal)
{
    ZodxChart kaart{};
    kaart.Notes = ZodxGedeeld(QList<ZodxNote>{ZodxNote{}, ZodxNote{}});
    kaart.Parents = ZodxGedeeld(QList<ZodxChartReference>{ZodxChartReference{1, 0, "parent"}});
    ZodxKaartVoorbewerking voorbewerking;
    // One entry against two notes, but one entry against one reference. The numbers are compared
    // per list, so the mismatch in the notes does not keep the reference from getting its members.
    voorbewerking.NotitieLeden = {{QStringList{"x"}, {}}};
    voorbewerking.VerwijzingLeden = {QStringList{"y"}};
    const ZodxChart uit = ZodxSubjectVoorbewerking::PasKaartVoorbewerkingToe(kaart, voorbewerking);
    EXPECT_EQ(uit.Notes, kaart.Notes) << "two notes, one entry: the notes stay as they were";
    ASSERT_TRUE(uit.Parents && uit.Parents->at(0).OnbekendeLeden);
    EXPECT_EQ(*uit.Parents->at(0).OnbekendeLeden, QStringList{"y"});
    EXPECT_EQ(uit.ReferentieMeldingen, nullptr) << "no notices is none";
    EXPECT_EQ(uit.OnbekendeLeden, nullptr);
}

#undef RADIX

} // namespace

#include "basis/JsonWaarde.h"
#include "exchange/ZodxSubjectVoorbewerking.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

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
    JsonWaarde subject = JsonWaarde::Lees(R"({"id":7.0,"mood":1,"charts":{}})");
    const auto resultaat = ZodxSubjectVoorbewerking::VoorbewerkSubject(subject, "subjects[0]", true, {});
    EXPECT_EQ(resultaat.Document, QByteArray(R"({"id":7,"mood":1,"charts":{}})"));
    EXPECT_FALSE(resultaat.Transformatie);
}

TEST(ZodxPasKaartVoorbewerkingToe, LedenAlleenBijGelijkAantal)
{
    ZodxChart kaart{};
    kaart.Notes = ZodxGedeeld(QList<ZodxNote>{ZodxNote{}, ZodxNote{}});
    kaart.Parents = ZodxGedeeld(QList<ZodxChartReference>{ZodxChartReference{1, 0, "parent"}});
    ZodxKaartVoorbewerking voorbewerking;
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

/*
 * Pins down the JSON form of the plan records through the public functions of PlanJsonContext. The
 * writing test compares whole byte strings, so it also guards member order and spacing. The
 * reading tests cover the values given to missing members and the inputs that must end in a
 * FormaatFout.
 */
#include "target/PlanJsonContext.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// The time of day belongs to the offset given: 03:06 with 60 minutes is written as 03:06:00+01:00,
// not shifted by an hour. DirectieMethode holds an empty text, which differs from holding none.
GeplandeHoroscoop Klein()
{
    GeplandeHoroscoop kaart;
    kaart.Soort = QStringLiteral("Horary");
    kaart.MomentUtc = Moment(DatumTijd(2024, 3, 20, 3, 6, 0), Duur::VanMinuten(60));
    kaart.Breedtegraad = 52.5;
    kaart.DirectieMethode = QString(QLatin1String(""));
    kaart.Volgnummer = 3;
    return kaart;
}

} // namespace

// Plain members appear even when they are zero or false; only optionals without a value and an
// absent note list disappear.
TEST(PlanJsonContextTest, AfwezigeLedenWordenWeggelaten)
{
    EXPECT_EQ(PlanJsonContext::Schrijf(Klein()),
              QByteArray("{\"Soort\":\"Horary\",\"MomentUtc\":\"2024-03-20T03:06:00+01:00\",\"Breedtegraad\":52.5,"
                         "\"Lengtegraad\":0,\"DirectieWaarde\":0,\"DirectieMethode\":\"\",\"MomentZelfBerekend\":false,"
                         "\"Hoogte\":0,\"Volgnummer\":3,\"OudersExpliciet\":false,\"ZodiacSysteem\":0,\"Ayanamsa\":0}"));
    EXPECT_EQ(PlanJsonContext::Schrijf(GeplandeUurhoekBijBestaande{7, std::nullopt, std::nullopt}),
              QByteArray("{\"PersoonId\":7}"));
}

TEST(PlanJsonContextTest, OntbrekendeLedenKrijgenHunLegeWaarde)
{
    // The unknown member holds a nested list, which shows that its value is skipped whatever its
    // shape.
    const GeplandeHoroscoop kaart = PlanJsonContext::LeesHoroscoop("{\"Volgnummer\":4,\"Onbekend\":[1,{}]}");
    EXPECT_EQ(kaart.Volgnummer, 4);
    EXPECT_FALSE(kaart.Soort);
    EXPECT_FALSE(kaart.Notities);
    EXPECT_FALSE(kaart.Ouder1);
    EXPECT_FALSE(kaart.HeersersOverrideVersie);
    EXPECT_TRUE(kaart.MomentUtc.IsExactGelijk(Moment()));
    // Only the direction method gets the empty text rather than none.
    EXPECT_EQ(kaart.DirectieMethode, QString(QLatin1String("")));
    // An explicit null is none.
    EXPECT_FALSE(PlanJsonContext::LeesHoroscoop("{\"DirectieMethode\":null}").DirectieMethode);
    // Names are matched exactly.
    EXPECT_EQ(PlanJsonContext::LeesHoroscoop("{\"volgnummer\":4}").Volgnummer, 0);
}

// Each text breaks one rule, among them a number one above the largest qint32, a moment without an
// offset and an object where a list belongs.
TEST(PlanJsonContextTest, EenVerkeerdeVormWordtGeweigerd)
{
    for (const char* tekst : {"", "[]", "null", "{\"Volgnummer\":1.5}", "{\"Volgnummer\":2147483648}",
                              "{\"MomentUtc\":\"2024-03-20T03:06:00\"}", "{\"Breedtegraad\":\"nan\"}",
                              "{\"Notities\":{}}", "{\"Ouder1\":{\"PersoonId\":\"1\"}}", "{\"OudersExpliciet\":1}"}) {
        EXPECT_THROW(PlanJsonContext::LeesHoroscoop(tekst), FormaatFout) << tekst;
    }
    EXPECT_THROW(PlanJsonContext::LeesUurhoekBijBestaande("{\"Kaart\":[]}"), FormaatFout);
}

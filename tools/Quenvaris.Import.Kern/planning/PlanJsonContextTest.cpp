/*
 * Pins the exact text of the plan file's JSON and what reading makes of it. Two sample charts, one
 * small and one with every member set, are written, compared with literal text and read back. The
 * remaining tests feed hand-written JSON to the reader: missing and unknown members are accepted,
 * while values of the wrong form must raise FormaatFout with a message that names the expected
 * form.
 */
#include "planning/PlanJsonContext.h"

#include "basis/Fouten.h"
#include "testsupport/QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace Kern;

namespace {

// Leaves the optional members absent, apart from the kind and an empty direction method, so it
// shows what is left out and what is still written.
GeplandeHoroscoop Klein()
{
    GeplandeHoroscoop kaart;
    kaart.Soort = QStringLiteral("Horary");
    // The clock time is local to the offset: 3:06 with 60 minutes is written as 03:06:00+01:00 and
    // not shifted.
    kaart.MomentUtc = Moment(DatumTijd(2024, 3, 20, 3, 6, 0), Duur::VanMinuten(60));
    kaart.Breedtegraad = 52.5;
    kaart.DirectieMethode = QString(QLatin1String(""));
    kaart.Volgnummer = 3;
    return kaart;
}

// Every member present, the doubles at their edges, a note list with an absent
// title and an unchanged note, and a moment whose offset is not the zone's.
GeplandeHoroscoop Volledig()
{
    GeplandeHoroscoop kaart = Klein();
    kaart.Label = QString::fromUtf16(u"Zo\u00EB \"+\" \U0001F600");
    // A negative offset with a half hour, to show that both its sign and its minutes are kept:
    // -03:30.
    kaart.MomentUtc = Moment(DatumTijd(1999, 12, 31, 23, 59, 59), -Duur(3, 30, 0));
    kaart.TijdzoneId = QStringLiteral("America/St_Johns");
    // NaN is not equal to itself, so a chart with this value cannot be checked by comparing
    // doubles; the test compares the written texts instead.
    kaart.Breedtegraad = std::numeric_limits<double>::quiet_NaN();
    kaart.Lengtegraad = -std::numeric_limits<double>::infinity();
    // Empty but present, so it must appear as "" and not be left out like an absent value.
    kaart.Plaatsnaam = QStringLiteral("");
    kaart.DirectieWaarde = std::numeric_limits<double>::infinity();
    kaart.DirectieMethode = QStringLiteral("Naibod");
    kaart.MomentZelfBerekend = true;
    kaart.Hoogte = -0.5;
    kaart.Vraag = QStringLiteral("Waar?\nNu.");
    kaart.HeersersOverrideJson = QStringLiteral("{\"a\":1}");
    kaart.HeersersOverrideVersie = -2;
    // The first note lacks a title and the second a text and a change moment. The default moment
    // of the second must still be written, as 0001-01-01T00:00:00+00:00.
    kaart.Notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{
        {std::nullopt, QStringLiteral("t"), Moment(DatumTijd(2020, 1, 2, 3, 4, 5), Duur::VanMinuten(330)),
         Moment(DatumTijd(2021, 1, 2, 3, 4, 5), Duur())},
        {QStringLiteral("Kop"), std::nullopt, Moment(), std::nullopt}});
    kaart.Ouder1 = BronKaartVerwijzing{7, 1};
    // A negative person id, the kind that querents created by the import have, together with
    // sequence number 0.
    kaart.Ouder2 = BronKaartVerwijzing{-7, 0};
    kaart.OudersExpliciet = true;
    kaart.ZodiacSysteem = 1;
    // The largest value of 32 bits; one more is refused in the tests below.
    kaart.Ayanamsa = 2147483647;
    return kaart;
}

} // namespace

TEST(PlanJsonContextTest, SchrijftEenVolledigeKaartInVasteVormEnLeestHemTerug)
{
    const QByteArray json = PlanJsonContext::Schrijf(Volledig());
    // Compared as a whole, so a change in member order, escaping or number form fails here.
    EXPECT_EQ(json.toStdString(),
              "{\"Soort\":\"Horary\",\"Label\":\"Zo\\u00EB \\u0022\\u002B\\u0022 \\uD83D\\uDE00\","
              "\"MomentUtc\":\"1999-12-31T23:59:59-03:30\",\"TijdzoneId\":\"America/St_Johns\","
              "\"Breedtegraad\":\"NaN\",\"Lengtegraad\":\"-Infinity\",\"Plaatsnaam\":\"\","
              "\"DirectieWaarde\":\"Infinity\",\"DirectieMethode\":\"Naibod\",\"MomentZelfBerekend\":true,"
              "\"Hoogte\":-0.5,\"Vraag\":\"Waar?\\nNu.\",\"HeersersOverrideJson\":\"{\\u0022a\\u0022:1}\","
              "\"HeersersOverrideVersie\":-2,\"Notities\":[{\"Tekst\":\"t\",\"AangemaaktOp\":\"2020-01-02T03:04:05+05:30\","
              "\"LaatstGewijzigdOp\":\"2021-01-02T03:04:05+00:00\"},{\"Titel\":\"Kop\","
              "\"AangemaaktOp\":\"0001-01-01T00:00:00+00:00\"}],\"Volgnummer\":3,"
              "\"Ouder1\":{\"PersoonId\":7,\"Volgnummer\":1},\"Ouder2\":{\"PersoonId\":-7,\"Volgnummer\":0},"
              "\"OudersExpliciet\":true,\"ZodiacSysteem\":1,\"Ayanamsa\":2147483647}");

    const GeplandeHoroscoop terug = PlanJsonContext::LeesHoroscoop(json);
    // Writing the chart again covers all members at once, including the NaN.
    EXPECT_EQ(PlanJsonContext::Schrijf(terug), json);
    EXPECT_TRUE(terug.MomentUtc.IsExactGelijk(Volledig().MomentUtc));
    // Has to stop the test when the list is missing, because the next lines dereference it.
    ASSERT_TRUE(terug.Notities);
    // Compares the lists themselves: Volledig() builds a new list on each call, so the two
    // pointers differ even when the contents match.
    EXPECT_EQ(*terug.Notities, *Volledig().Notities);
    EXPECT_TRUE((*terug.Notities)[0].AangemaaktOp.IsExactGelijk((*Volledig().Notities)[0].AangemaaktOp));

    const GeplandeUurhoekBijBestaande uurhoek{12, QStringLiteral("Piet"), Volledig()};
    const QByteArray uurhoekJson = PlanJsonContext::Schrijf(uurhoek);
    // Built from the chart's own text, which proves that nesting changes nothing in it.
    EXPECT_EQ(uurhoekJson, "{\"PersoonId\":12,\"PersoonNaam\":\"Piet\",\"Kaart\":" + json + "}");
    EXPECT_EQ(PlanJsonContext::Schrijf(PlanJsonContext::LeesUurhoekBijBestaande(uurhoekJson)), uurhoekJson);
}

TEST(PlanJsonContextTest, AfwezigeLedenWordenWeggelaten)
{
    // Absence decides what is left out, not the value: the zeros, the false flags and the empty
    // direction method are all written, while the missing label, zone and parents are not.
    EXPECT_EQ(PlanJsonContext::Schrijf(Klein()),
              QByteArray("{\"Soort\":\"Horary\",\"MomentUtc\":\"2024-03-20T03:06:00+01:00\",\"Breedtegraad\":52.5,"
                         "\"Lengtegraad\":0,\"DirectieWaarde\":0,\"DirectieMethode\":\"\",\"MomentZelfBerekend\":false,"
                         "\"Hoogte\":0,\"Volgnummer\":3,\"OudersExpliciet\":false,\"ZodiacSysteem\":0,\"Ayanamsa\":0}"));
    // A missing name and a missing chart disappear entirely; they are not written as null.
    EXPECT_EQ(PlanJsonContext::Schrijf(GeplandeUurhoekBijBestaande{7, std::nullopt, std::nullopt}),
              QByteArray("{\"PersoonId\":7}"));
}

TEST(PlanJsonContextTest, OntbrekendeLedenKrijgenHunLegeWaarde)
{
    // The unknown member holds a list with an object in it, so the reader has to skip a nested
    // value as a whole.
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

TEST(PlanJsonContextTest, EenVerkeerdeVormWordtGeweigerd)
{
    // Covers empty input, a wrong outermost value and wrong members. The number 2147483648 is one
    // above the 32-bit limit, and the moment lacks its offset.
    for (const char* tekst : {"", "[]", "null", "{\"Volgnummer\":1.5}", "{\"Volgnummer\":2147483648}",
                              "{\"MomentUtc\":\"2024-03-20T03:06:00\"}", "{\"Breedtegraad\":\"nan\"}",
                              "{\"Notities\":{}}", "{\"Ouder1\":{\"PersoonId\":\"1\"}}", "{\"OudersExpliciet\":1}"}) {
        EXPECT_THROW(PlanJsonContext::LeesHoroscoop(tekst), FormaatFout) << tekst;
    }
    // The fault sits in the nested chart, and must fail the reading of the whole record.
    EXPECT_THROW(PlanJsonContext::LeesUurhoekBijBestaande("{\"Kaart\":[]}"), FormaatFout);
}

// One refused text: naam becomes part of the test's name, and verwacht is the form the message has
// to mention.
struct PlanFoutGeval {
    const char* naam;
    const char* json;
    const char* verwacht;
};
// Lets a failing test show the case's name instead of the raw bytes of the struct.
inline void PrintTo(const PlanFoutGeval& g, std::ostream* os) { *os << g.naam; }

class PlanJsonFouteVorm : public testing::TestWithParam<PlanFoutGeval> {};

// The message names the plan file's value and the form it should have had.
TEST_P(PlanJsonFouteVorm, ZegtWelkeVormVerwachtWerd)
{
    const PlanFoutGeval& geval = GetParam();
    const QString bericht
        = QStringLiteral("De opgeslagen planwaarde is geen %1.").arg(QLatin1StringView(geval.verwacht));
    // The call sits in a lambda so that the matcher itself makes it and can check both the type
    // and the message of what is raised.
    EXPECT_THAT([&] { PlanJsonContext::LeesHoroscoop(geval.json); },
                testing::Throws<FormaatFout>(testing::Property(&Fout::Bericht, bericht)));
}

// The message names the innermost value that is wrong: in NotitieAlsLijst the outer list is fine
// and its element should have been an object. NotitieMomentNull shows that null is refused for a
// member that cannot be absent, and -1e400 lies beyond the range of a double. The names are
// letters only, since they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Geval, PlanJsonFouteVorm,
    testing::Values(PlanFoutGeval{"Lijst", "[]", "object"},
                    PlanFoutGeval{"GetalMetBreuk", R"({"Volgnummer":1.5})", "geheel getal van 32 bits"},
                    PlanFoutGeval{"GetalTeGroot", R"({"HeersersOverrideVersie":2147483648})", "geheel getal van 32 bits"},
                    PlanFoutGeval{"DoubleTeGroot", R"({"Hoogte":-1e400})", "getal binnen het bereik van een double"},
                    PlanFoutGeval{"NaNKleineLetters", R"({"Breedtegraad":"nan"})", "getal"},
                    PlanFoutGeval{"VlagAlsGetal", R"({"OudersExpliciet":1})", "waarheidswaarde"},
                    PlanFoutGeval{"TekstAlsGetal", R"({"Soort":5})", "tekst"},
                    PlanFoutGeval{"MomentZonderAfwijking", R"({"MomentUtc":"2024-03-20T03:06:00"})", "moment met afwijking"},
                    PlanFoutGeval{"MomentAlsGetal", R"({"MomentUtc":0})", "moment met afwijking"},
                    PlanFoutGeval{"NotitiesAlsObject", R"({"Notities":{}})", "lijst van notities"},
                    PlanFoutGeval{"NotitieAlsLijst", R"({"Notities":[[]]})", "object"},
                    PlanFoutGeval{"NotitieMomentNull", R"({"Notities":[{"AangemaaktOp":null}]})", "moment met afwijking"},
                    PlanFoutGeval{"OuderAlsTekst", R"({"Ouder2":"1"})", "object"},
                    PlanFoutGeval{"OuderIdAlsTekst", R"({"Ouder1":{"PersoonId":"1"}})", "geheel getal van 32 bits"}),
    [](const auto& info) { return std::string(info.param.naam); });

/*
 * Pins the stored JSON of persons and charts byte for byte and checks that reading gives back the
 * same record. Sample builders make a sparse and a full record; the first tests compare their
 * text, the round trip tests write, read and write again, and the reading tests feed hand-written
 * JSON with unknown, missing, repeated or wrong members. Equality alone cannot show each
 * difference, such as the sign of zero, the offset of a moment or the identity of a note list, so
 * those are checked apart.
 */
#include "basis/Fouten.h"
#include "basis/JsonSchrijver.h"
#include "model/BronMap.h"
#include "model/BronOpslagJsonContext.h"
#include "testsupport/QtPrinters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Kern;

namespace {

// Not equal to itself under ==, so tests on it use isnan or the records' own equality.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Oneindig = std::numeric_limits<double>::infinity();

std::string Tekst(const QByteArray& utf8) { return utf8.toStdString(); }

// Moves a time on by ticks of 100 nanoseconds, so 5,000,000 is half a second. The kind of the
// result comes from soort, not from tijd.
DatumTijd MetTicks(DatumTijd tijd, qint64 ticks, DatumTijdSoort soort = DatumTijdSoort::Ongespecificeerd)
{
    return DatumTijd::VanTicks(tijd.Ticks() + ticks, soort);
}

// Leaves the other optional members absent, so the tests can see them left out; the round trip
// cases start from this record too.
BronPersoon VoorbeeldPersoon()
{
    BronPersoon p;
    p.Id = 7;
    p.Voornaam = QStringLiteral("Anna");
    p.Achternaam = QStringLiteral("Jansen");
    p.LokaleGeboorteTijd = DatumTijd(1980, 5, 17, 14, 30);
    p.Afwijking = Duur::VanUren(2);
    return p;
}

TEST(BronOpslagPersoon, SchrijftAlleenDeAanwezigeLedenInVasteVolgorde)
{
    const BronPersoon persoon = VoorbeeldPersoon();
    const QByteArray json = BronOpslagJsonContext::Schrijf(persoon);
    // The two flags appear though they are false: a member that cannot be absent is always
    // written, while Tussenvoegsels, MapId and the other absent ones are missing.
    EXPECT_EQ(Tekst(json), R"({"Id":7,"Voornaam":"Anna","Achternaam":"Jansen",)"
                           R"("LokaleGeboorteTijd":"1980-05-17T14:30:00","Afwijking":"02:00:00",)"
                           R"("TijdOnbekend":false,"IsLosseUurhoek":false})");
    EXPECT_EQ(BronOpslagJsonContext::LeesPersoon(json), persoon);
}

TEST(BronOpslagPersoon, SchrijftEenVolledigePersoonMetLegeDetails)
{
    BronPersoon p = VoorbeeldPersoon();
    p.Tussenvoegsels = QString(); // empty, not absent
    p.MapId = -4;
    p.LokaleGeboorteTijd = MetTicks(DatumTijd(1980, 5, 17, 14, 30), 5'000'000);
    p.Afwijking = -Duur(5, 30, 0);
    p.Breedtegraad = 52.3676;
    p.Lengtegraad = -0.0;
    p.GeboorteStad = QString::fromUtf16(u"Den \"Haag\"");
    p.GeboorteLand = QStringLiteral("NL");
    p.Notities = QStringLiteral("regel 1\nregel 2");
    p.TijdOnbekend = true;
    // Present but untouched: its four members that cannot be absent are still written, which keeps
    // it apart from no details at all.
    p.RadixDetails = KaartDetails{};
    p.IsLosseUurhoek = true;
    EXPECT_EQ(Tekst(BronOpslagJsonContext::Schrijf(p)),
              R"({"Id":7,"Voornaam":"Anna","Tussenvoegsels":"","Achternaam":"Jansen","MapId":-4,)"
              R"("LokaleGeboorteTijd":"1980-05-17T14:30:00.5","Afwijking":"-05:30:00","Breedtegraad":52.3676,)"
              R"("Lengtegraad":-0,"GeboorteStad":"Den \u0022Haag\u0022","GeboorteLand":"NL",)"
              R"("Notities":"regel 1\nregel 2","TijdOnbekend":true,)"
              R"("RadixDetails":{"DirectieWaarde":0,"ZodiacSysteem":0,"Ayanamsa":0,"IsLmt":false},)"
              R"("IsLosseUurhoek":true})");
}

BronHoroscoop VoorbeeldHoroscoop()
{
    BronHoroscoop h;
    h.PersoonId = 7;
    h.Volgnummer = 1;
    h.Soort = BronHoroscoopSoort::Uurhoek;
    h.MomentUtc = Moment::VanUtc(DatumTijd(2024, 3, 20, 3, 6));
    return h;
}

TEST(BronOpslagHoroscoop, SchrijftSoortAlsGetalEnMomentMetAfwijking)
{
    const BronHoroscoop h = VoorbeeldHoroscoop();
    // A moment in UTC gets the offset +00:00 rather than a Z, and the kind Uurhoek is the number
    // 10.
    EXPECT_EQ(Tekst(BronOpslagJsonContext::Schrijf(h)),
              R"({"PersoonId":7,"Volgnummer":1,"Soort":10,"MomentUtc":"2024-03-20T03:06:00+00:00",)"
              R"("Ouder1OnvindbaarAlGemeld":false,"Ouder2OnvindbaarAlGemeld":false})");
}

// Fills the chart and its details with values at the edges of their form: extreme numbers, empty
// texts, non-ASCII characters and offsets on both sides of UTC.
BronHoroscoop VolledigeHoroscoop()
{
    BronHoroscoop h = VoorbeeldHoroscoop();
    h.Label = QString::fromUtf16(u"Vraag «één»");
    h.Soort = BronHoroscoopSoort::PrenataleEclips;
    h.LokaalMoment = MetTicks(DatumTijd(2024, 3, 20, 4, 6, 1), 1'234'567);
    h.Jaar = 2024;
    h.Seizoenspunt = 3;
    // The lowest 32-bit value, written as a subtraction because 2147483648 itself does not fit in
    // an int.
    h.Harmonische = -2147483647 - 1;
    // Large enough to be written with an exponent, as 1E+16; the small value below becomes 1E-05.
    h.Breedtegraad = 1e16;
    h.Lengtegraad = 0.00001;
    h.Stad = QString();
    h.Land = QStringLiteral("<&>");
    // Ten ticks are one microsecond. The local time 08:36 at +05:30 denotes 03:06 UTC, and the
    // written text keeps the local time and offset.
    h.MomentUtc = Moment(MetTicks(DatumTijd(2024, 3, 20, 8, 36), 10), Duur(5, 30, 0));

    KaartDetails d;
    d.TijdzoneId = QStringLiteral("Asia/Kolkata");
    // JSON has no number for this, so it is stored as the text "-Infinity"; the NaN below likewise
    // becomes a text.
    d.Hoogte = -Oneindig;
    d.Vraag = QString();
    d.DirectieWaarde = NaN;
    d.DirectieMethode = QStringLiteral("naibod");
    d.HeersersOverrideJson = QStringLiteral(R"({"mars":["aries"]})");
    d.HeersersOverrideVersie = 2;
    // The second note lacks a title and a change moment but has an empty text: the first two are
    // left out, the text is written as an empty string.
    d.Notities = std::make_shared<const std::vector<BronNotitie>>(std::vector<BronNotitie>{
        BronNotitie{QStringLiteral("Eerste"), QStringLiteral("Tekst"), Moment(DatumTijd(2020, 1, 2, 3, 4, 5), Duur(-3, 0, 0)),
                    Moment::VanUtc(DatumTijd(2021, 6, 7))},
        BronNotitie{std::nullopt, QString(), Moment(DatumTijd(2022, 2, 2), Duur(14, 0, 0)), std::nullopt},
    });
    d.RadixLabel = QStringLiteral("Radix");
    d.ZodiacSysteem = 1;
    d.Ayanamsa = 5;
    d.IsLmt = true;
    h.Details = d;
    h.Ouder1 = BronKaartVerwijzing{3, 0};
    h.Ouder2 = BronKaartVerwijzing{-1, 2147483647};
    h.Ouder1OnvindbaarAlGemeld = true;
    return h;
}

TEST(BronOpslagHoroscoop, SchrijftEenVolledigeHoroscoopMetGenesteRecords)
{
    EXPECT_EQ(Tekst(BronOpslagJsonContext::Schrijf(VolledigeHoroscoop())),
              R"({"PersoonId":7,"Volgnummer":1,"Label":"Vraag \u00AB\u00E9\u00E9n\u00BB","Soort":17,)"
              R"("LokaalMoment":"2024-03-20T04:06:01.1234567","Jaar":2024,"Seizoenspunt":3,)"
              R"("Harmonische":-2147483648,"Breedtegraad":1E+16,"Lengtegraad":1E-05,"Stad":"",)"
              R"("Land":"\u003C\u0026\u003E","MomentUtc":"2024-03-20T08:36:00.000001+05:30",)"
              R"("Details":{"TijdzoneId":"Asia/Kolkata","Hoogte":"-Infinity","Vraag":"","DirectieWaarde":"NaN",)"
              R"("DirectieMethode":"naibod","HeersersOverrideJson":"{\u0022mars\u0022:[\u0022aries\u0022]}",)"
              R"("HeersersOverrideVersie":2,"Notities":[)"
              R"({"Titel":"Eerste","Tekst":"Tekst","AangemaaktOp":"2020-01-02T03:04:05-03:00",)"
              R"("LaatstGewijzigdOp":"2021-06-07T00:00:00+00:00"},)"
              R"({"Tekst":"","AangemaaktOp":"2022-02-02T00:00:00+14:00"}],)"
              R"("RadixLabel":"Radix","ZodiacSysteem":1,"Ayanamsa":5,"IsLmt":true},)"
              R"("Ouder1":{"PersoonId":3,"Volgnummer":0},"Ouder2":{"PersoonId":-1,"Volgnummer":2147483647},)"
              R"("Ouder1OnvindbaarAlGemeld":true,"Ouder2OnvindbaarAlGemeld":false})");
}

TEST(BronOpslagHoroscoop, LeestTerugWatHijSchreef)
{
    const BronHoroscoop origineel = VolledigeHoroscoop();
    const QByteArray json = BronOpslagJsonContext::Schrijf(origineel);
    const BronHoroscoop terug = BronOpslagJsonContext::LeesHoroscoop(json);

    // The written form carries kinds, offsets, signs and note contents, so writing
    // the read record again must give the same bytes.
    EXPECT_EQ(Tekst(BronOpslagJsonContext::Schrijf(terug)), Tekst(json));

    // Plain equality compares only the instant; this also needs the +05:30 offset to come back.
    EXPECT_TRUE(terug.MomentUtc->IsExactGelijk(*origineel.MomentUtc));
    EXPECT_EQ(terug.LokaalMoment->Soort(), DatumTijdSoort::Ongespecificeerd);
    EXPECT_TRUE(std::isnan(terug.Details->DirectieWaarde));
    EXPECT_EQ(terug.Details->Hoogte, -Oneindig);
    // The question must come back present and empty; an absent one would not equal it.
    EXPECT_EQ(terug.Details->Vraag, QString(""));
    EXPECT_EQ(*terug.Details->Notities, *origineel.Details->Notities);
    EXPECT_TRUE((*terug.Details->Notities)[0].AangemaaktOp.IsExactGelijk((*origineel.Details->Notities)[0].AangemaaktOp));
    EXPECT_FALSE((*terug.Details->Notities)[1].Titel.has_value());
    EXPECT_FALSE((*terug.Details->Notities)[1].LaatstGewijzigdOp.has_value());

    // Everything else equals member by member; the note list compares by identity.
    BronHoroscoop vergelijk = terug;
    // The read list is a new object, so the original pointer is put in its place; its contents
    // were compared above.
    vergelijk.Details->Notities = origineel.Details->Notities;
    // DirectieWaarde is NaN on both sides, so this relies on a record equality that takes NaN as
    // equal to NaN.
    EXPECT_EQ(vergelijk, origineel);
}

struct RondreisGeval {
    const char* naam;
    std::function<void(BronPersoon&)> zet;
};
inline void PrintTo(const RondreisGeval& g, std::ostream* os) { *os << g.naam; }

class BronOpslagRondreis : public testing::TestWithParam<RondreisGeval> {};

TEST_P(BronOpslagRondreis, GeeftHetzelfdeRecordEnDezelfdeBytes)
{
    BronPersoon persoon = VoorbeeldPersoon();
    GetParam().zet(persoon);
    const QByteArray json = BronOpslagJsonContext::Schrijf(persoon);
    const BronPersoon terug = BronOpslagJsonContext::LeesPersoon(json);
    EXPECT_EQ(terug, persoon) << Tekst(json);
    // A writer reused after a larger record of the other kind gives the same bytes.
    JsonSchrijver hergebruikt;
    BronOpslagJsonContext::Schrijf(VolledigeHoroscoop(), hergebruikt);
    EXPECT_EQ(Tekst(BronOpslagJsonContext::Schrijf(persoon, hergebruikt).toByteArray()), Tekst(json));
    EXPECT_EQ(Tekst(BronOpslagJsonContext::Schrijf(terug)), Tekst(json));
    if (persoon.Breedtegraad) {
        // Needed for MinNul: -0.0 and 0.0 compare equal, so only the sign bit tells a lost sign.
        EXPECT_EQ(std::signbit(*terug.Breedtegraad), std::signbit(*persoon.Breedtegraad));
    }
    if (persoon.LokaleGeboorteTijd) {
        // The kind is checked apart, so that the Utc case cannot come back as a time without a
        // kind.
        EXPECT_EQ(terug.LokaleGeboorteTijd->Soort(), persoon.LokaleGeboorteTijd->Soort());
    }
}

// The numbers cover the ends of the double range, from the smallest subnormal to the largest
// magnitude, where a form with too few digits would not read back as the same value.
INSTANTIATE_TEST_SUITE_P(
    Geval, BronOpslagRondreis,
    testing::Values(
        RondreisGeval{"NaN", [](BronPersoon& p) { p.Breedtegraad = NaN; }},
        RondreisGeval{"PlusOneindig", [](BronPersoon& p) { p.Breedtegraad = Oneindig; }},
        RondreisGeval{"MinOneindig", [](BronPersoon& p) { p.Breedtegraad = -Oneindig; }},
        RondreisGeval{"MinNul", [](BronPersoon& p) { p.Breedtegraad = -0.0; }},
        RondreisGeval{"KleinsteSubnormaal", [](BronPersoon& p) { p.Breedtegraad = std::numeric_limits<double>::denorm_min(); }},
        RondreisGeval{"Grootste", [](BronPersoon& p) { p.Breedtegraad = -std::numeric_limits<double>::max(); }},
        RondreisGeval{"AllesAfwezig", [](BronPersoon& p) { p = BronPersoon{}; }},
        RondreisGeval{"LegeTeksten",
                      [](BronPersoon& p) {
                          // All six are present but empty and must not come back as absent.
                          p.Voornaam = p.Tussenvoegsels = p.Achternaam = p.GeboorteStad = p.GeboorteLand = p.Notities
                              = QString();
                      }},
        RondreisGeval{"ZevenCijferFractie",
                      [](BronPersoon& p) { p.LokaleGeboorteTijd = MetTicks(DatumTijd(1, 1, 1), 9'999'999); }},
        RondreisGeval{"Utc", [](BronPersoon& p) { p.LokaleGeboorteTijd = DatumTijd(2000, 2, 29, 0, 0, 0, DatumTijdSoort::Utc); }},
        RondreisGeval{"LaatsteTick", [](BronPersoon& p) { p.LokaleGeboorteTijd = DatumTijd::Grootste(); }},
        RondreisGeval{"DuurMetDagenEnFractie",
                      [](BronPersoon& p) { p.Afwijking = -(Duur::VanDagen(3) + Duur(1, 2, 3) + Duur(1)); }},
        RondreisGeval{"DuurNul", [](BronPersoon& p) { p.Afwijking = Duur(); }},
        RondreisGeval{"NietAsciiEnStuurtekens",
                      [](BronPersoon& p) {
                          p.Voornaam = QString::fromUtf16(u"Zoë \U0001F600 \u00A0\u202F…");
                          // The length is given because the text holds a zero unit: without it the
                          // reading would stop after the first letter. The 13 units count that
                          // zero and the tab at the end.
                          p.Achternaam = QString::fromUtf16(u"a\u0000b\u0001c\u001Fd\u007Fe\\\"'\t", 13);
                      }}),
    [](const auto& info) { return std::string(info.param.naam); });

// A list without notes differs from no list: the first is written as [] and must be read as a
// non-null pointer, the second is left out.
TEST(BronOpslagPersoon, SchrijftEenLegeNotitielijstAlsLegeLijst)
{
    BronPersoon p;
    KaartDetails d;
    d.Notities = std::make_shared<const std::vector<BronNotitie>>();
    p.RadixDetails = d;
    const QByteArray json = BronOpslagJsonContext::Schrijf(p);
    EXPECT_NE(json.indexOf(R"("Notities":[])"), -1) << Tekst(json);
    const auto terug = BronOpslagJsonContext::LeesPersoon(json);
    ASSERT_TRUE(terug.RadixDetails->Notities);
    EXPECT_TRUE(terug.RadixDetails->Notities->empty());
}

TEST(BronOpslagLezen, SlaatOnbekendeEnAfgeleideLedenOver)
{
    // Known members stand after the skipped ones, Ayanamsa inside the details and Voornaam at the
    // end, so a skip that stops at the wrong place would lose them. The unknown value is nested to
    // test that.
    const auto persoon = BronOpslagJsonContext::LeesPersoon(
        R"({"Id":7,"VolledigeNaam":"X Y","HeeftBruikbareGeboortegegevens":true,"Onbekend":{"a":[1,{"b":null}]},)"
        R"("RadixDetails":{"IsLeeg":false,"Nieuw":"x","Ayanamsa":4},"Voornaam":"Anna"})");
    BronPersoon verwacht;
    verwacht.Id = 7;
    verwacht.Voornaam = QStringLiteral("Anna");
    verwacht.RadixDetails = KaartDetails{};
    verwacht.RadixDetails->Ayanamsa = 4;
    EXPECT_EQ(persoon, verwacht);
}

TEST(BronOpslagLezen, GeeftOntbrekendeLedenHunStandaardwaarde)
{
    const auto persoon = BronOpslagJsonContext::LeesPersoon("{}");
    EXPECT_EQ(persoon, BronPersoon{});
    // An empty note object still counts as a note, with each of its members at the default.
    const auto horoscoop = BronOpslagJsonContext::LeesHoroscoop(R"({"Details":{"Notities":[{}]}})");
    EXPECT_EQ(horoscoop.Soort, BronHoroscoopSoort::Solaar);
    ASSERT_EQ(horoscoop.Details->Notities->size(), 1u);
    EXPECT_TRUE((*horoscoop.Details->Notities)[0].AangemaaktOp.IsExactGelijk(Moment()));
    EXPECT_EQ(horoscoop.Details->DirectieWaarde, 0.0);
}

TEST(BronOpslagLezen, NullBijEenAfwezigbaarLidIsAfwezigEnDeLaatsteHerhalingWint)
{
    // Null clears a member that can be absent, and a repeated name overwrites the earlier value:
    // Id ends as 2, and Achternaam goes from a text back to absent.
    const auto persoon = BronOpslagJsonContext::LeesPersoon(
        R"({"Voornaam":null,"MapId":null,"RadixDetails":null,"Id":1,"Id":2,"Achternaam":"a","Achternaam":null})");
    EXPECT_EQ(persoon.Id, 2);
    EXPECT_FALSE(persoon.Voornaam);
    EXPECT_FALSE(persoon.MapId);
    EXPECT_FALSE(persoon.RadixDetails);
    EXPECT_FALSE(persoon.Achternaam);
}

TEST(BronOpslagLezen, VergelijktNamenHoofdlettergevoeligNaEscapes)
{
    const auto persoon = BronOpslagJsonContext::LeesPersoon(R"({"id":5,"\u0049d":6})");
    EXPECT_EQ(persoon.Id, 6);
}

struct FoutGeval {
    const char* naam;
    const char* json;
    // What the message says was expected; none where the text is not JSON at
    // all, which the JSON reader words itself.
    const char* verwacht = nullptr;
};
inline void PrintTo(const FoutGeval& g, std::ostream* os) { *os << g.naam; }

class BronOpslagFouteVorm : public testing::TestWithParam<FoutGeval> {};

TEST_P(BronOpslagFouteVorm, FaaltMetEenFormaatfout)
{
    const FoutGeval& geval = GetParam();
    // The document is read twice: once for the type of failure, and again below for its exact text
    // where the case gives one.
    EXPECT_THROW(BronOpslagJsonContext::LeesHoroscoop(geval.json), FormaatFout);
    if (geval.verwacht) {
        const QString bericht
            = QStringLiteral("De opgeslagen waarde is geen %1.").arg(QLatin1StringView(geval.verwacht));
        EXPECT_THAT([&] { BronOpslagJsonContext::LeesHoroscoop(geval.json); },
                    testing::Throws<FormaatFout>(testing::Property(&Fout::Bericht, bericht)));
    }
}

// A kind of 18 is one past the last, 17, and fails the range check, while a kind given as a name
// already fails as an integer. 1.0 and 1e2 are whole numbers, yet refused for their notation;
// 2147483648 is one too many for 32 bits. Text is accepted for a double only as one of the three
// exact special names, so "52.1" and "nan" fail. The last case shows that a skipped member must
// still hold valid JSON.
INSTANTIATE_TEST_SUITE_P(
    Geval, BronOpslagFouteVorm,
    testing::Values(FoutGeval{"GeenJson", "niet"},
                    FoutGeval{"Afgebroken", R"({"PersoonId":1)"},
                    FoutGeval{"KommaAanEinde", R"({"PersoonId":1,})"},
                    FoutGeval{"Lijst", "[]", "object"},
                    FoutGeval{"Null", "null", "object"},
                    FoutGeval{"Getal", "5", "object"},
                    FoutGeval{"SoortAlsNaam", R"({"Soort":"Uurhoek"})", "geheel getal van 32 bits"},
                    FoutGeval{"SoortBuitenBereik", R"({"Soort":18})", "soort horoscoop"},
                    FoutGeval{"SoortNegatief", R"({"Soort":-1})", "soort horoscoop"},
                    FoutGeval{"SoortNull", R"({"Soort":null})", "geheel getal van 32 bits"},
                    FoutGeval{"GetalAlsTekst", R"({"PersoonId":"1"})", "geheel getal van 32 bits"},
                    FoutGeval{"GetalMetBreuk", R"({"PersoonId":1.5})", "geheel getal van 32 bits"},
                    FoutGeval{"GetalMetNulBreuk", R"({"PersoonId":1.0})", "geheel getal van 32 bits"},
                    FoutGeval{"GetalMetExponent", R"({"PersoonId":1e2})", "geheel getal van 32 bits"},
                    FoutGeval{"GetalTeGroot", R"({"PersoonId":2147483648})", "geheel getal van 32 bits"},
                    FoutGeval{"GetalNull", R"({"PersoonId":null})", "geheel getal van 32 bits"},
                    FoutGeval{"VlagNull", R"({"Ouder1OnvindbaarAlGemeld":null})", "waarheidswaarde"},
                    FoutGeval{"VlagAlsGetal", R"({"Ouder1OnvindbaarAlGemeld":1})", "waarheidswaarde"},
                    FoutGeval{"DoubleNull", R"({"Details":{"DirectieWaarde":null}})", "getal binnen het bereik van een double"},
                    FoutGeval{"DoubleAlsTekst", R"({"Breedtegraad":"52.1"})", "getal"},
                    FoutGeval{"NaNKleineLetters", R"({"Breedtegraad":"nan"})", "getal"},
                    FoutGeval{"DoubleTeGroot", R"({"Breedtegraad":1e400})", "getal binnen het bereik van een double"},
                    FoutGeval{"TekstAlsGetal", R"({"Label":5})", "tekst"},
                    FoutGeval{"DatumTijdGeenIso", R"({"LokaalMoment":"20-03-2024 03:06"})", "datum en tijd"},
                    FoutGeval{"DatumTijdAlsGetal", R"({"LokaalMoment":0})", "datum en tijd"},
                    FoutGeval{"MomentZonderAfwijking", R"({"MomentUtc":"2024-03-20T03:06:00"})", "moment met afwijking"},
                    FoutGeval{"AchtCijferFractie", R"({"LokaalMoment":"2024-03-20T03:06:00.12345678"})", "datum en tijd"},
                    FoutGeval{"DetailsAlsTekst", R"({"Details":"x"})", "object"},
                    FoutGeval{"NotitiesAlsObject", R"({"Details":{"Notities":{}}})", "lijst van notities"},
                    FoutGeval{"NotitieNull", R"({"Details":{"Notities":[null]}})", "object"},
                    FoutGeval{"NotitieZonderAanmaak", R"({"Details":{"Notities":[{"AangemaaktOp":null}]}})", "moment met afwijking"},
                    FoutGeval{"OuderAlsGetal", R"({"Ouder1":3})", "object"},
                    FoutGeval{"FouteWaardeInOnbekendLid", R"({"Onbekend":[1,]})"}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(BronOpslagLezen, WeigertEenPersoonMetVerkeerdeDuur)
{
    // A duration is read only in its own text form, such as 02:00:00; neither words nor a bare
    // number will do.
    EXPECT_THROW(BronOpslagJsonContext::LeesPersoon(R"({"Afwijking":"2 uur"})"), FormaatFout);
    EXPECT_THROW(BronOpslagJsonContext::LeesPersoon(R"({"Afwijking":7200})"), FormaatFout);
    EXPECT_THAT([] { BronOpslagJsonContext::LeesPersoon(R"({"Afwijking":"2 uur"})"); },
                testing::Throws<FormaatFout>(
                    testing::Property(&Fout::Bericht, QStringLiteral("De opgeslagen waarde is geen tijdsduur."))));
}

static_assert(BronOpslagJsonContext::KentType<BronPersoon> && BronOpslagJsonContext::KentType<BronNotitieLijst>
              && BronOpslagJsonContext::KentType<std::optional<Duur>> && BronOpslagJsonContext::KentType<BronHoroscoopSoort>);
// The match is exact: qint64 and float are refused although qint32 and double are known.
static_assert(!BronOpslagJsonContext::KentType<BronMap> && !BronOpslagJsonContext::KentType<qint64>
              && !BronOpslagJsonContext::KentType<float>);

} // namespace

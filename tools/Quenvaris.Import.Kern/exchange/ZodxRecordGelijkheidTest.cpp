#include "exchange/ZodxDocument.h"
#include "exchange/ZodxQuenvarisRulerOverridesWaarde.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;

namespace {

const Moment Middag = Moment::VanUtc(DatumTijd(2024, 3, 1, 12, 0));

ZodxTime Tijd()
{
    return ZodxTime{.Utc = Middag,
                    .TimeZone = QString("Europe/Amsterdam"),
                    .LocalTime = QString("2024-03-01T13:00:00"),
                    .UtcOffset = QString("+01:00"),
                    .Unknown = false,
                    .Standard = QString("zone"),
                    .SourceCalendar = QString("gregorian"),
                    .DstOffset = 0};
}

// A derived chart with every member set, reader-only ones included.
ZodxChart VolleKaart()
{
    return ZodxChart{
        .Sequence = 2,
        .Time = Tijd(),
        .Location = ZodxLocation{52.3676, 4.9041, 2.5, QString("Amsterdam"), QString("Nederland"), QString("NL"),
                                 QString("Noord-Holland")},
        .Type = QString("primary-direction"),
        .Label = QString("Directie 30"),
        .Parameters = ZodxGedeeld(ZodxTekstMap{{"direction", "direct"}, {"age", "30.000000"}}),
        .Notes = ZodxGedeeld(QList<ZodxNote>{ZodxNote{.Title = QString("Titel"), .Text = QString("Tekst")}}),
        .Parents = ZodxGedeeld(QList<ZodxChartReference>{ZodxChartReference{7, 0, QString("parent")}}),
        .Extensions = ZodxGedeeld(ZodxJsonMap{{"x.a", ZodxRuweJson::Van("1")}}),
        .ModifierExtensions = ZodxGedeeld(ZodxJsonMap{{"x.b", ZodxRuweJson::Van("true")}}),
        .ZodiacSystem = QString("sidereal"),
        .Ayanamsa = QString("lahiri"),
        .HouseSystem = QString("koch"),
        .Source = ZodxSource{QString("AA"), QString("geboorteakte"), QString("register")},
        .Frame = QString("geocentric"),
        .CustomAyanamsa = ZodxCustomAyanamsa{QString("linear"), 2451545.0, 23.85, 50.29},
        .LunarNode = QString("true"),
        .BlackMoon = QString("mean-apogee"),
        .Afwijzing = ZodxKaartAfwijzing{MeldingSoort::ZodxWaardeOngeldig, QString("time")},
        .VolgnummerOntbreekt = true,
        .TijdAfwijzing = ZodxKaartAfwijzing{MeldingSoort::ZodxTijdInconsistent, std::nullopt},
        .JaarBuitenBereik = QString("0000-12-31T00:00:00"),
        .OnbekendeLeden = ZodxGedeeld(QList<QString>{"colour"}),
        .GenegeerdeLeden = ZodxGedeeld(QList<QString>{"location.region"}),
        .ReferentieMeldingen = ZodxGedeeld(QList<Melding>{
            Melding{MeldingSoort::ZodxVerwijzingOngeldig, QString("a"), std::nullopt, std::nullopt, std::nullopt}}),
    };
}

struct WijzigGeval {
    const char* naam;
    std::function<void(ZodxChart&)> wijzig;
};

inline void PrintTo(const WijzigGeval& g, std::ostream* os) { *os << g.naam; }

class ZodxChartGelijkheid : public ::testing::TestWithParam<WijzigGeval> {};

// A copy with one member changed differs from the original, which stays as it was.
TEST_P(ZodxChartGelijkheid, ElkLidTelt)
{
    const auto origineel = VolleKaart();
    auto kopie = origineel;
    ASSERT_EQ(kopie, origineel);
    GetParam().wijzig(kopie);
    EXPECT_NE(kopie, origineel);
    EXPECT_EQ(origineel.Label, QString("Directie 30"));
}

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxChartGelijkheid,
    ::testing::Values(
        WijzigGeval{"Sequence", [](ZodxChart& k) { k.Sequence = 3; }},
        WijzigGeval{"TimeWeg", [](ZodxChart& k) { k.Time.reset(); }},
        WijzigGeval{"TimeUtc", [](ZodxChart& k) { k.Time->Utc = Middag + Duur::VanMinuten(1); }},
        WijzigGeval{"TimeTimeZone", [](ZodxChart& k) { k.Time->TimeZone = QString("UTC"); }},
        WijzigGeval{"TimeLocalTime", [](ZodxChart& k) { k.Time->LocalTime = QString("2024-03-01T13:00:01"); }},
        WijzigGeval{"TimeUtcOffset", [](ZodxChart& k) { k.Time->UtcOffset = QString("+01:00:00"); }},
        WijzigGeval{"TimeUnknown", [](ZodxChart& k) { k.Time->Unknown = true; }},
        WijzigGeval{"TimeStandard", [](ZodxChart& k) { k.Time->Standard = QString("lmt"); }},
        WijzigGeval{"TimeSourceCalendar", [](ZodxChart& k) { k.Time->SourceCalendar.reset(); }},
        WijzigGeval{"TimeDstOffset", [](ZodxChart& k) { k.Time->DstOffset = 3600; }},
        WijzigGeval{"LocationLatitude", [](ZodxChart& k) { k.Location->Latitude = -52.3676; }},
        WijzigGeval{"LocationLongitude", [](ZodxChart& k) { k.Location->Longitude = 4.9042; }},
        WijzigGeval{"LocationAltitude", [](ZodxChart& k) { k.Location->Altitude.reset(); }},
        WijzigGeval{"LocationPlaceName", [](ZodxChart& k) { k.Location->PlaceName = QString("amsterdam"); }},
        WijzigGeval{"LocationCountry", [](ZodxChart& k) { k.Location->Country = QString("Netherlands"); }},
        WijzigGeval{"LocationCountryCode", [](ZodxChart& k) { k.Location->CountryCode = QString("nl"); }},
        WijzigGeval{"LocationRegion", [](ZodxChart& k) { k.Location->Region = QString(""); }},
        WijzigGeval{"Type", [](ZodxChart& k) { k.Type = QString("solar-arc"); }},
        WijzigGeval{"LabelLeegIsNietAfwezig", [](ZodxChart& k) { k.Label = QString(""); }},
        WijzigGeval{"Parameters", [](ZodxChart& k) { k.Parameters.reset(); }},
        WijzigGeval{"Notes", [](ZodxChart& k) { k.Notes.reset(); }},
        WijzigGeval{"Parents", [](ZodxChart& k) { k.Parents.reset(); }},
        WijzigGeval{"Extensions", [](ZodxChart& k) { k.Extensions.reset(); }},
        WijzigGeval{"ModifierExtensions", [](ZodxChart& k) { k.ModifierExtensions.reset(); }},
        WijzigGeval{"ZodiacSystem", [](ZodxChart& k) { k.ZodiacSystem = QString("Sidereal"); }},
        WijzigGeval{"Ayanamsa", [](ZodxChart& k) { k.Ayanamsa = QString("raman"); }},
        WijzigGeval{"HouseSystem", [](ZodxChart& k) { k.HouseSystem.reset(); }},
        WijzigGeval{"SourceRating", [](ZodxChart& k) { k.Source->Rating = QString("A"); }},
        WijzigGeval{"SourceText", [](ZodxChart& k) { k.Source->Text.reset(); }},
        WijzigGeval{"SourceKind", [](ZodxChart& k) { k.Source->Kind = QString("memory"); }},
        WijzigGeval{"Frame", [](ZodxChart& k) { k.Frame = QString("heliocentric"); }},
        WijzigGeval{"CustomAyanamsaModel", [](ZodxChart& k) { k.CustomAyanamsa->Model = QString("constant"); }},
        WijzigGeval{"CustomAyanamsaEpoch", [](ZodxChart& k) { k.CustomAyanamsa->EpochJdTt = 2415020.0; }},
        WijzigGeval{"CustomAyanamsaValue", [](ZodxChart& k) { k.CustomAyanamsa->ValueDeg.reset(); }},
        WijzigGeval{"CustomAyanamsaRate", [](ZodxChart& k) { k.CustomAyanamsa->RateArcsecPerYear = 50.3; }},
        WijzigGeval{"LunarNode", [](ZodxChart& k) { k.LunarNode = QString("mean"); }},
        WijzigGeval{"BlackMoon", [](ZodxChart& k) { k.BlackMoon = QString("osculating-apogee"); }},
        WijzigGeval{"AfwijzingSoort", [](ZodxChart& k) { k.Afwijzing->Soort = MeldingSoort::ZodxVeldLeeg; }},
        WijzigGeval{"AfwijzingDetail", [](ZodxChart& k) { k.Afwijzing->Detail.reset(); }},
        WijzigGeval{"VolgnummerOntbreekt", [](ZodxChart& k) { k.VolgnummerOntbreekt = false; }},
        WijzigGeval{"TijdAfwijzing", [](ZodxChart& k) { k.TijdAfwijzing.reset(); }},
        WijzigGeval{"JaarBuitenBereik", [](ZodxChart& k) { k.JaarBuitenBereik.reset(); }},
        WijzigGeval{"OnbekendeLeden", [](ZodxChart& k) { k.OnbekendeLeden.reset(); }},
        WijzigGeval{"GenegeerdeLeden", [](ZodxChart& k) { k.GenegeerdeLeden.reset(); }},
        WijzigGeval{"ReferentieMeldingen", [](ZodxChart& k) { k.ReferentieMeldingen.reset(); }}),
    [](const auto& info) { return std::string(info.param.naam); });

// Lists and maps compare by identity: the copies of one read share them, two reads
// never do.
TEST(ZodxRecordGelijkheid, LijstenEnMappenVergelijkenOpIdentiteit)
{
    const auto kaart = VolleKaart();
    const auto andere = VolleKaart();
    EXPECT_NE(kaart, andere);
    EXPECT_EQ(*kaart.Parameters, *andere.Parameters);

    auto zelfdeLijsten = andere;
    zelfdeLijsten.Parameters = kaart.Parameters;
    zelfdeLijsten.Notes = kaart.Notes;
    zelfdeLijsten.Parents = kaart.Parents;
    zelfdeLijsten.Extensions = kaart.Extensions;
    zelfdeLijsten.ModifierExtensions = kaart.ModifierExtensions;
    zelfdeLijsten.OnbekendeLeden = kaart.OnbekendeLeden;
    zelfdeLijsten.GenegeerdeLeden = kaart.GenegeerdeLeden;
    zelfdeLijsten.ReferentieMeldingen = kaart.ReferentieMeldingen;
    EXPECT_EQ(zelfdeLijsten, kaart);

    const ZodxFolder map{.Id = 1, .Name = QString("Werk"), .OnbekendeLeden = ZodxGedeeld(QList<QString>{"x"})};
    auto kopie = map;
    EXPECT_EQ(kopie, map);
    kopie.OnbekendeLeden = ZodxGedeeld(QList<QString>{"x"});
    EXPECT_NE(kopie, map);
}

TEST(ZodxRecordGelijkheid, AfwezigIsNietLeeg)
{
    const ZodxSubject zonder{.Id = 1, .DisplayName = QString("A"), .Charts = {}};
    auto leeg = zonder;
    leeg.Charts = ZodxGedeeld(QList<ZodxChart>{});
    EXPECT_NE(leeg, zonder);
    leeg = zonder;
    leeg.Notes = QString("");
    EXPECT_NE(leeg, zonder);
    leeg = zonder;
    leeg.FolderId = 0;
    EXPECT_NE(leeg, zonder);

    const ZodxFolder map{.Id = 1, .Name = QString("Werk")};
    auto nietBeveiligd = map;
    nietBeveiligd.Protected = false;
    EXPECT_NE(nietBeveiligd, map);
}

TEST(ZodxRecordGelijkheid, ReaderAnnotatiesTellenMee)
{
    const ZodxNote notitie{.Title = QString("T")};
    auto metLeden = notitie;
    metLeden.GenegeerdeLeden = ZodxGedeeld(QList<QString>{"createdAt"});
    EXPECT_NE(metLeden, notitie);

    const ZodxChartReference verwijzing{1, 0, QString("parent")};
    auto metOnbekend = verwijzing;
    metOnbekend.OnbekendeLeden = ZodxGedeeld(QList<QString>{"weight"});
    EXPECT_NE(metOnbekend, verwijzing);
}

// An instant is one point in time, whatever offset it was read with.
TEST(ZodxRecordGelijkheid, MomentenVergelijkenOpHetOgenblik)
{
    auto tijd = Tijd();
    auto zelfdeOgenblik = tijd;
    zelfdeOgenblik.Utc = Middag.NaarAfwijking(Duur::VanUren(1));
    EXPECT_EQ(zelfdeOgenblik, tijd);

    const ZodxDocument document{.Format = QString("zodx"), .Version = 1, .GeneratedAt = Middag};
    auto later = document;
    later.GeneratedAt = Middag + Duur(1);
    EXPECT_NE(later, document);
    auto zonder = document;
    zonder.GeneratedAt.reset();
    EXPECT_NE(zonder, document);
}

TEST(ZodxRecordGelijkheid, RuweJsonVergelijktOpDeTekst)
{
    const ZodxQuenvarisRulerOverridesWaarde waarde{2, ZodxRuweJson::Van(R"({"mars": 1})")};
    EXPECT_EQ(waarde, (ZodxQuenvarisRulerOverridesWaarde{2, ZodxRuweJson::Van(R"({"mars": 1})")}));
    EXPECT_NE(waarde, (ZodxQuenvarisRulerOverridesWaarde{3, ZodxRuweJson::Van(R"({"mars": 1})")}));
    EXPECT_NE(waarde, (ZodxQuenvarisRulerOverridesWaarde{2, ZodxRuweJson::Van(R"({"mars": 2})")}));
}

TEST(ZodxRecordGelijkheid, TekstvormNoemtElkLid)
{
    const ZodxFolder map{.Id = 3,
                         .Name = QString("Werk"),
                         .Protected = true,
                         .OnbekendeLeden = ZodxGedeeld(QList<QString>{"kleur", "icoon"})};
    EXPECT_EQ(map.DiagnostischeTekst(), "ZodxFolder { Id = 3, Name = Werk, ParentId = null, Protected = true, "
                                        "OnbekendeLeden = [kleur, icoon], GenegeerdeLeden = null }");

    const ZodxChart kaart{.Sequence = 0,
                          .Time = ZodxTime{.Utc = Middag,
                                           .TimeZone = std::nullopt,
                                           .LocalTime = QString("2024-03-01T12:00:00"),
                                           .UtcOffset = QString("+00:00")},
                          .Location = std::nullopt,
                          .Parameters = ZodxGedeeld(ZodxTekstMap{{"point", "aries"}})};
    const auto tekst = kaart.DiagnostischeTekst();
    EXPECT_TRUE(tekst.startsWith("ZodxChart { Sequence = 0, Time = ZodxTime { Utc = 2024-03-01T12:00:00"));
    EXPECT_TRUE(tekst.contains("Parameters = {point: aries}"));
    EXPECT_TRUE(tekst.contains("Location = null"));
    EXPECT_TRUE(tekst.endsWith("ReferentieMeldingen = null }"));
}

} // namespace

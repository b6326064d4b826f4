/*
 * Pins down how the exchange records compare with each other. Tables of single-member changes run
 * through one template, which takes a record out of a fully filled chart, changes a copy, and
 * compares both the record and the chart that holds it. Separate tests cover shared lists and
 * maps, absent against empty members, instants with another offset, raw JSON and the diagnostic
 * text. Nothing here detects a member without a table row, so a new member needs both a value in
 * the full chart and a row for its record.
 */
#include "exchange/ZodxDocument.h"
#include "exchange/ZodxQuenvarisRulerOverridesWaarde.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Kern;

namespace {

// The base instant for the times below. The full time gives it as 13:00 local at +01:00, so its
// members agree with each other.
const Moment Middag = Moment::VanUtc(DatumTijd(2024, 3, 1, 12, 0));

// Fills the members that the time table changes one by one. Noon UTC plus the offset of one hour
// gives the local 13:00, with no daylight saving on 1 March, hence a DstOffset of 0.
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
    // The tests for nested records dereference Time, Location, Source, CustomAyanamsa and
    // Afwijzing, so these five must stay set. Each call wraps new lists and maps, which makes the
    // results of two calls unequal even though their contents match. A value changed here must
    // still differ from the one its table row assigns, or that row no longer changes anything.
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

// One member of record R changed in a copy.
template <class R>
struct LidGeval {
    // Becomes part of the test name, so it must be unique within its table and hold only
    // characters that GoogleTest accepts there; plain letters will do.
    const char* naam;
    // Must leave the record different from its state in VolleKaart; assigning the value already
    // there makes the case fail.
    std::function<void(R&)> wijzig;
};

// GoogleTest finds this through the namespace of its argument and shows the member's name for a
// failing case, as a std::function has no readable form of its own.
template <class R>
void PrintTo(const LidGeval<R>& g, std::ostream* os)
{
    *os << g.naam;
}

// Supplies the last part of the test name, so that the DstOffset row runs as
// Alle/ZodxTimeGelijkheid.ElkLidTelt/DstOffset instead of under an index.
template <class R>
std::string NaamVan(const ::testing::TestParamInfo<LidGeval<R>>& info)
{
    return info.param.naam;
}

// A copy of the record in a full chart with one member changed differs from the
// original, and so does a chart that holds the changed copy; the original chart
// stays as it was.
template <class R>
void ElkLidTelt(const LidGeval<R>& geval, const std::function<R&(ZodxChart&)>& record)
{
    // Not const, because the accessor takes a mutable chart; the same accessor later writes into
    // the changed chart.
    ZodxChart kaart = VolleKaart();
    // Taken by value, so that it keeps the state from before the change and can serve as the
    // reference at the end.
    const R origineel = record(kaart);
    R kopie = origineel;
    // Stops the case here if an untouched copy is already unequal, since the inequality checked
    // next would then prove nothing about the changed member.
    ASSERT_EQ(kopie, origineel);
    geval.wijzig(kopie);
    EXPECT_NE(kopie, origineel);

    // Copied from the same chart and not built by a second call to VolleKaart: the copy shares its
    // lists and maps, so only the changed record can make the two charts unequal.
    ZodxChart gewijzigd = kaart;
    record(gewijzigd) = kopie;
    EXPECT_NE(gewijzigd, kaart);
    // Guards against a change that reaches the original through something the copies share.
    EXPECT_EQ(record(kaart), origineel);
    // Compares with the literal from VolleKaart, so this check does not lean on the record
    // equality under test. A new label there must be repeated here.
    EXPECT_EQ(kaart.Label, QString("Directie 30"));
}

// A GoogleTest fixture has one parameter type, so each record type needs a fixture of its own,
// although all of them run the same template.
class ZodxChartGelijkheid : public ::testing::TestWithParam<LidGeval<ZodxChart>> {};
class ZodxTimeGelijkheid : public ::testing::TestWithParam<LidGeval<ZodxTime>> {};
class ZodxLocationGelijkheid : public ::testing::TestWithParam<LidGeval<ZodxLocation>> {};
class ZodxSourceGelijkheid : public ::testing::TestWithParam<LidGeval<ZodxSource>> {};
class ZodxCustomAyanamsaGelijkheid : public ::testing::TestWithParam<LidGeval<ZodxCustomAyanamsa>> {};
class ZodxKaartAfwijzingGelijkheid : public ::testing::TestWithParam<LidGeval<ZodxKaartAfwijzing>> {};

TEST_P(ZodxChartGelijkheid, ElkLidTelt)
{
    // The accessor returns the whole chart, so the second half of the template replaces the
    // complete chart. The return type is written out because a lambda would otherwise deduce a
    // plain value and return a copy, through which nothing could be changed.
    ElkLidTelt<ZodxChart>(GetParam(), [](ZodxChart& k) -> ZodxChart& { return k; });
}

TEST_P(ZodxTimeGelijkheid, ElkLidTelt)
{
    ElkLidTelt<ZodxTime>(GetParam(), [](ZodxChart& k) -> ZodxTime& { return *k.Time; });
}

TEST_P(ZodxLocationGelijkheid, ElkLidTelt)
{
    ElkLidTelt<ZodxLocation>(GetParam(), [](ZodxChart& k) -> ZodxLocation& { return *k.Location; });
}

TEST_P(ZodxSourceGelijkheid, ElkLidTelt)
{
    ElkLidTelt<ZodxSource>(GetParam(), [](ZodxChart& k) -> ZodxSource& { return *k.Source; });
}

TEST_P(ZodxCustomAyanamsaGelijkheid, ElkLidTelt)
{
    ElkLidTelt<ZodxCustomAyanamsa>(GetParam(), [](ZodxChart& k) -> ZodxCustomAyanamsa& { return *k.CustomAyanamsa; });
}

// The chart holds this record type twice. The cases here go through Afwijzing, while TijdAfwijzing
// is covered by the row in the chart table that resets it.
TEST_P(ZodxKaartAfwijzingGelijkheid, ElkLidTelt)
{
    ElkLidTelt<ZodxKaartAfwijzing>(GetParam(), [](ZodxChart& k) -> ZodxKaartAfwijzing& { return *k.Afwijzing; });
}

// The chart's own members; its nested records have tables of their own below.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxChartGelijkheid,
    ::testing::Values(
        LidGeval<ZodxChart>{"Sequence", [](ZodxChart& k) { k.Sequence = 3; }},
        LidGeval<ZodxChart>{"TimeWeg", [](ZodxChart& k) { k.Time.reset(); }},
        LidGeval<ZodxChart>{"Type", [](ZodxChart& k) { k.Type = QString("solar-arc"); }},
        LidGeval<ZodxChart>{"LabelLeegIsNietAfwezig", [](ZodxChart& k) { k.Label = QString(""); }},
        LidGeval<ZodxChart>{"Parameters", [](ZodxChart& k) { k.Parameters.reset(); }},
        LidGeval<ZodxChart>{"Notes", [](ZodxChart& k) { k.Notes.reset(); }},
        LidGeval<ZodxChart>{"Parents", [](ZodxChart& k) { k.Parents.reset(); }},
        LidGeval<ZodxChart>{"Extensions", [](ZodxChart& k) { k.Extensions.reset(); }},
        LidGeval<ZodxChart>{"ModifierExtensions", [](ZodxChart& k) { k.ModifierExtensions.reset(); }},
        LidGeval<ZodxChart>{"ZodiacSystem", [](ZodxChart& k) { k.ZodiacSystem = QString("Sidereal"); }},
        LidGeval<ZodxChart>{"Ayanamsa", [](ZodxChart& k) { k.Ayanamsa = QString("raman"); }},
        LidGeval<ZodxChart>{"HouseSystem", [](ZodxChart& k) { k.HouseSystem.reset(); }},
        LidGeval<ZodxChart>{"Frame", [](ZodxChart& k) { k.Frame = QString("heliocentric"); }},
        LidGeval<ZodxChart>{"LunarNode", [](ZodxChart& k) { k.LunarNode = QString("mean"); }},
        LidGeval<ZodxChart>{"BlackMoon", [](ZodxChart& k) { k.BlackMoon = QString("osculating-apogee"); }},
        LidGeval<ZodxChart>{"VolgnummerOntbreekt", [](ZodxChart& k) { k.VolgnummerOntbreekt = false; }},
        LidGeval<ZodxChart>{"TijdAfwijzing", [](ZodxChart& k) { k.TijdAfwijzing.reset(); }},
        LidGeval<ZodxChart>{"JaarBuitenBereik", [](ZodxChart& k) { k.JaarBuitenBereik.reset(); }},
        LidGeval<ZodxChart>{"OnbekendeLeden", [](ZodxChart& k) { k.OnbekendeLeden.reset(); }},
        LidGeval<ZodxChart>{"GenegeerdeLeden", [](ZodxChart& k) { k.GenegeerdeLeden.reset(); }},
        LidGeval<ZodxChart>{"ReferentieMeldingen", [](ZodxChart& k) { k.ReferentieMeldingen.reset(); }}),
    NaamVan<ZodxChart>);

// The members count separately, without any check that they agree: Utc moves to 12:01 while the
// local text stays at 13:00:00. The offset row goes from +01:00 to +01:00:00, the same offset in
// another spelling, and must still make the times unequal because the text is compared.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxTimeGelijkheid,
    ::testing::Values(
        LidGeval<ZodxTime>{"Utc", [](ZodxTime& t) { t.Utc = Middag + Duur::VanMinuten(1); }},
        LidGeval<ZodxTime>{"TimeZone", [](ZodxTime& t) { t.TimeZone = QString("UTC"); }},
        LidGeval<ZodxTime>{"LocalTime", [](ZodxTime& t) { t.LocalTime = QString("2024-03-01T13:00:01"); }},
        LidGeval<ZodxTime>{"UtcOffset", [](ZodxTime& t) { t.UtcOffset = QString("+01:00:00"); }},
        LidGeval<ZodxTime>{"Unknown", [](ZodxTime& t) { t.Unknown = true; }},
        LidGeval<ZodxTime>{"Standard", [](ZodxTime& t) { t.Standard = QString("lmt"); }},
        LidGeval<ZodxTime>{"SourceCalendar", [](ZodxTime& t) { t.SourceCalendar.reset(); }},
        LidGeval<ZodxTime>{"DstOffset", [](ZodxTime& t) { t.DstOffset = 3600; }}),
    NaamVan<ZodxTime>);

// Coordinates compare without tolerance: a longitude of 4.9042 against 4.9041 is already another
// location. Text is case-sensitive, as the rows with "amsterdam" and "nl" show.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxLocationGelijkheid,
    ::testing::Values(
        LidGeval<ZodxLocation>{"Latitude", [](ZodxLocation& l) { l.Latitude = -52.3676; }},
        LidGeval<ZodxLocation>{"Longitude", [](ZodxLocation& l) { l.Longitude = 4.9042; }},
        LidGeval<ZodxLocation>{"Altitude", [](ZodxLocation& l) { l.Altitude.reset(); }},
        LidGeval<ZodxLocation>{"PlaceName", [](ZodxLocation& l) { l.PlaceName = QString("amsterdam"); }},
        LidGeval<ZodxLocation>{"Country", [](ZodxLocation& l) { l.Country = QString("Netherlands"); }},
        LidGeval<ZodxLocation>{"CountryCode", [](ZodxLocation& l) { l.CountryCode = QString("nl"); }},
        LidGeval<ZodxLocation>{"Region", [](ZodxLocation& l) { l.Region = QString(""); }}),
    NaamVan<ZodxLocation>);

INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxSourceGelijkheid,
    ::testing::Values(LidGeval<ZodxSource>{"Rating", [](ZodxSource& s) { s.Rating = QString("A"); }},
                      LidGeval<ZodxSource>{"Text", [](ZodxSource& s) { s.Text.reset(); }},
                      LidGeval<ZodxSource>{"Kind", [](ZodxSource& s) { s.Kind = QString("memory"); }}),
    NaamVan<ZodxSource>);

// The rate moves only from 50.29 to 50.3, so rounding to one decimal in the comparison would make
// this row fail.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxCustomAyanamsaGelijkheid,
    ::testing::Values(
        LidGeval<ZodxCustomAyanamsa>{"Model", [](ZodxCustomAyanamsa& a) { a.Model = QString("constant"); }},
        LidGeval<ZodxCustomAyanamsa>{"Epoch", [](ZodxCustomAyanamsa& a) { a.EpochJdTt = 2415020.0; }},
        LidGeval<ZodxCustomAyanamsa>{"Value", [](ZodxCustomAyanamsa& a) { a.ValueDeg.reset(); }},
        LidGeval<ZodxCustomAyanamsa>{"Rate", [](ZodxCustomAyanamsa& a) { a.RateArcsecPerYear = 50.3; }}),
    NaamVan<ZodxCustomAyanamsa>);

// Each row leaves the other member alone: the kind changes while the detail stays "time", and the
// detail goes while the kind stays.
INSTANTIATE_TEST_SUITE_P(
    Alle, ZodxKaartAfwijzingGelijkheid,
    ::testing::Values(
        LidGeval<ZodxKaartAfwijzing>{"Soort",
                                     [](ZodxKaartAfwijzing& a) { a.Soort = MeldingSoort::ZodxVeldLeeg; }},
        LidGeval<ZodxKaartAfwijzing>{"Detail", [](ZodxKaartAfwijzing& a) { a.Detail.reset(); }}),
    NaamVan<ZodxKaartAfwijzing>);

// Lists and maps compare by identity: the copies of one read share them, two reads
// never do.
TEST(ZodxRecordGelijkheid, LijstenEnMappenVergelijkenOpIdentiteit)
{
    // Two separate calls stand in for two reads: same contents, but lists and maps of their own.
    const auto kaart = VolleKaart();
    const auto andere = VolleKaart();
    EXPECT_NE(kaart, andere);
    // Dereferencing compares the maps themselves. Their equal contents show that the inequality
    // above does not come from different parameters.
    EXPECT_EQ(*kaart.Parameters, *andere.Parameters);

    // Takes over all eight shared lists and maps, after which the charts must be equal. One left
    // out keeps them unequal, so a new shared member that VolleKaart fills needs a line here as
    // well.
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
    // The new list also holds just "x", yet it is another list than the one the copy shared with
    // the original, and that alone makes the folders unequal.
    kopie.OnbekendeLeden = ZodxGedeeld(QList<QString>{"x"});
    EXPECT_NE(kopie, map);
}

TEST(ZodxRecordGelijkheid, AfwezigIsNietLeeg)
{
    // Charts, Notes and FolderId all start absent. Before each next change the copy is set back to
    // this subject, so that every check rests on one difference only.
    const ZodxSubject zonder{.Id = 1, .DisplayName = QString("A"), .Charts = {}};
    auto leeg = zonder;
    leeg.Charts = ZodxGedeeld(QList<ZodxChart>{});
    EXPECT_NE(leeg, zonder);
    leeg = zonder;
    leeg.Notes = QString("");
    EXPECT_NE(leeg, zonder);
    leeg = zonder;
    // Zero is a value like any other and must not pass for an absent folder.
    leeg.FolderId = 0;
    EXPECT_NE(leeg, zonder);

    // Protected is left unset, which must stay distinct from an explicit false.
    const ZodxFolder map{.Id = 1, .Name = QString("Werk")};
    auto nietBeveiligd = map;
    nietBeveiligd.Protected = false;
    EXPECT_NE(nietBeveiligd, map);
}

TEST(ZodxRecordGelijkheid, ReaderAnnotatiesTellenMee)
{
    // Title and text remain the same; only the list of member names is added, and that is enough
    // to make the notes unequal.
    const ZodxNote notitie{.Title = QString("T")};
    auto metLeden = notitie;
    metLeden.GenegeerdeLeden = ZodxGedeeld(QList<QString>{"createdAt"});
    EXPECT_NE(metLeden, notitie);

    // The same rule for a reference, this time through OnbekendeLeden.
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
    // Gives the same instant an offset of one hour: 13:00 at +01:00 is 12:00 UTC, so the times
    // must stay equal.
    zelfdeOgenblik.Utc = Middag.NaarAfwijking(Duur::VanUren(1));
    EXPECT_EQ(zelfdeOgenblik, tijd);

    const ZodxDocument document{.Format = QString("zodx"), .Version = 1, .GeneratedAt = Middag};
    auto later = document;
    // A shift of a single count of Duur must already show, so instants may not be rounded before
    // they are compared.
    later.GeneratedAt = Middag + Duur(1);
    EXPECT_NE(later, document);
    // Starts again from the original, so that only the absence of GeneratedAt is tested.
    auto zonder = document;
    zonder.GeneratedAt.reset();
    EXPECT_NE(zonder, document);
}

TEST(ZodxRecordGelijkheid, RuweJsonVergelijktOpDeTekst)
{
    const ZodxQuenvarisRulerOverridesWaarde waarde{2, ZodxRuweJson::Van(R"({"mars": 1})")};
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(waarde, (ZodxQuenvarisRulerOverridesWaarde{2, ZodxRuweJson::Van(R"({"mars": 1})")}));
    // This line varies only the number and the next one only the JSON text, so neither can be left
    // out of the comparison unnoticed.
    EXPECT_NE(waarde, (ZodxQuenvarisRulerOverridesWaarde{3, ZodxRuweJson::Van(R"({"mars": 1})")}));
    EXPECT_NE(waarde, (ZodxQuenvarisRulerOverridesWaarde{2, ZodxRuweJson::Van(R"({"mars": 2})")}));
}

TEST(ZodxRecordGelijkheid, TekstvormNoemtElkLid)
{
    // ParentId and GenegeerdeLeden stay unset to show that absent members are written as null and
    // not skipped. The whole text is compared, so a new member or another member order breaks this
    // test.
    const ZodxFolder map{.Id = 3,
                         .Name = QString("Werk"),
                         .Protected = true,
                         .OnbekendeLeden = ZodxGedeeld(QList<QString>{"kleur", "icoon"})};
    EXPECT_EQ(map.DiagnostischeTekst(), "ZodxFolder { Id = 3, Name = Werk, ParentId = null, Protected = true, "
                                        "OnbekendeLeden = [kleur, icoon], GenegeerdeLeden = null }");

    // Sets a small part of the chart, enough to show a nested record, a map and absent members in
    // one text.
    const ZodxChart kaart{.Sequence = 0,
                          .Time = ZodxTime{.Utc = Middag,
                                           .TimeZone = std::nullopt,
                                           .LocalTime = QString("2024-03-01T12:00:00"),
                                           .UtcOffset = QString("+00:00")},
                          .Location = std::nullopt,
                          .Parameters = ZodxGedeeld(ZodxTekstMap{{"point", "aries"}})};
    const auto tekst = kaart.DiagnostischeTekst();
    // Checks the instant up to the seconds and leaves open how the text goes on after them.
    EXPECT_TRUE(tekst.startsWith("ZodxChart { Sequence = 0, Time = ZodxTime { Utc = 2024-03-01T12:00:00"));
    EXPECT_TRUE(tekst.contains("Parameters = {point: aries}"));
    EXPECT_TRUE(tekst.contains("Location = null"));
    // Holds only while ReferentieMeldingen is the last member written.
    EXPECT_TRUE(tekst.endsWith("ReferentieMeldingen = null }"));
}

} // namespace

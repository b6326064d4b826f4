/*
 * Checks how the Quick*Chart writer turns persons and their charts into fixed-width lines of 101
 * characters plus LF. A test builds persons and charts, puts them in a LijstInhoud and hands that
 * to Schrijf, which runs the writer into a memory stream and gives back the raw bytes, the decoded
 * lines and the notices. Whole lines and whole notice lists are then compared, so column positions
 * and notice order are both part of what is held fixed. The static helpers for time, offset, angle
 * and zone are also called directly. The last test sends generated persons through a file and the
 * reader, and compares what comes back with what went in.
 */
#include "textformats/QuickchartSchrijver.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/Latijn1.h"
#include "basis/Windows1252.h"
#include "exchange/ZodxTijdHelper.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/FictieveVragensteller.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/ExportRondreis.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"
#include "textformats/QuickchartBron.h"

#include <QDir>
#include <QLocale>
#include <QIODevice>
#include <QTemporaryDir>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace Kern;
using Kern::Test::LijstInhoud;

namespace {

// The base person that the golden cases alter. RadixDetails is filled so that a case can write
// through p.RadixDetails-> at once, and the March date with one hour east agrees with CET.
// Changing a value here changes the expected text of the cases that do not override it.
BronPersoon Amsterdammer(const QString& achternaam = QStringLiteral("Jansen"))
{
    BronPersoon p;
    p.Id = 1;
    p.Voornaam = QStringLiteral("Piet");
    p.Achternaam = achternaam;
    p.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 14, 30);
    p.Afwijking = Duur::VanUren(1);
    p.Breedtegraad = 52.3676;
    p.Lengtegraad = 4.9041;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    p.GeboorteLand = QStringLiteral("NL");
    KaartDetails details;
    details.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    p.RadixDetails = details;
    return p;
}

// Holds the same output twice, raw and decoded, because the encoding tests need the bytes and the
// column tests need characters. The notices keep the order in which the writer returned them.
struct Uitkomst {
    QByteArray bytes;
    QStringList regels; // without their LF
    std::vector<Melding> meldingen;
};

// Uses a fresh writer and a fresh stream for each call, so nothing carries over between tests.
Uitkomst Schrijf(LijstInhoud& inhoud, const AnnuleringsToken& token = {})
{
    GeheugenStroom stroom;
    QuickchartSchrijver schrijver;
    Uitkomst uit;
    uit.meldingen = schrijver.Schrijf(&inhoud, &stroom, token);
    uit.bytes = stroom.Inhoud();
    // Windows-1252 has one byte per character, so after decoding an index into a line is still a
    // column number and the size of a line is its width.
    const QString tekst = Windows1252::Decodeer(uit.bytes);
    uit.regels = tekst.split(u'\n');
    // Splitting leaves an empty piece after the final LF, which is taken off here. Empty output
    // splits into one empty piece, so regels ends up empty. If the last line lacked its LF, the
    // check would fail and that line would be missing from regels.
    EXPECT_TRUE(uit.regels.takeLast().isEmpty()) << "every line ends with LF";
    return uit;
}

// The usual way in for tests that need no paging or cancelling. The lists are taken by value and
// moved into the content, so a caller can pass braces.
Uitkomst SchrijfPersonen(std::vector<BronPersoon> personen, std::vector<BronHoroscoop> kaarten = {})
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = std::move(personen);
    inhoud.HoroscopenLijst = std::move(kaarten);
    return Schrijf(inhoud);
}

// Builds an expected notice in the order kind, subject, detail, person id. Melding values are
// compared whole, so a field left at nullopt here must be absent from the real notice too.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp = std::nullopt, std::optional<QString> detail = std::nullopt,
          std::optional<qint32> id = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), id, std::nullopt};
}

// Expected as the first notice of an export, even when there is nothing to write.
const Melding Beperkt = M(MeldingSoort::ExportQuickchartBeperkt);

// ---------------------------------------------------------------------------------------------
// Golden lines: the whole line, byte for byte.

struct RegelGeval {
    // Also becomes the suffix of the generated test name, so it must be unique among the cases and
    // hold only letters and digits.
    const char* naam;
    // Alters the base person in place before it is written, so a case states only what differs
    // from Amsterdammer.
    std::function<void(BronPersoon&)> pas;
    QString regel;
    std::vector<Melding> meldingen; // after notice 107
};
// GoogleTest finds this through argument-dependent lookup and shows the case name on a failure,
// instead of a dump of the struct's bytes.
inline void PrintTo(const RegelGeval& g, std::ostream* os) { *os << g.naam; }

class GoudenRegel : public testing::TestWithParam<RegelGeval> {};

// Applies the change of the case to a new base person, writes that one person, and compares the
// line and the full notice list.
TEST_P(GoudenRegel, IsByteVoorByteGelijk)
{
    const auto& g = GetParam();
    BronPersoon p = Amsterdammer();
    g.pas(p);
    const auto uit = SchrijfPersonen({p});
    // An assertion that stops the test, because the lines below read element 0.
    ASSERT_EQ(uit.regels.size(), 1);
    EXPECT_EQ(uit.regels[0], g.regel);
    // Catches a miscounted golden string: the text could agree with a writer that made the same
    // slip, but the length is tied to the constant.
    EXPECT_EQ(uit.regels[0].size(), QuickchartSchrijver::RegelLengte);
    std::vector<Melding> verwacht{Beperkt};
    verwacht.insert(verwacht.end(), g.meldingen.begin(), g.meldingen.end());
    EXPECT_EQ(uit.meldingen, verwacht);
}

// The columns: name 23, month 3, day 3, ",", year 5, time 11, " ", zone 3,
// offset 6, longitude 9, " ", latitude 8, " ", place 25, " ".
INSTANTIATE_TEST_SUITE_P(
    Geval, GoudenRegel,
    testing::Values(
        RegelGeval{"Wintertijd", [](BronPersoon&) {},
                   QStringLiteral("Piet Jansen            MAR 15, 199002:30:00 PM CET-01:00004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {}},
        // CEST has four letters: the column stays blank.
        RegelGeval{"Zomertijd",
                   [](BronPersoon& p) {
                       p.LokaleGeboorteTijd = DatumTijd(1990, 7, 15, 14, 30);
                       p.Afwijking = Duur::VanUren(2);
                   },
                   QStringLiteral("Piet Jansen            JUL 15, 199002:30:00 PM    -02:00004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {}},
        RegelGeval{"NewYorkZomer",
                   [](BronPersoon& p) {
                       // Five past midnight becomes 12:05:09 AM, and the one-digit day is padded
                       // with a space. The offset of four hours west is written as +04:00, and
                       // -74.006 degrees rounds to 74W00'22.
                       p.LokaleGeboorteTijd = DatumTijd(2024, 7, 4, 0, 5, 9);
                       p.Afwijking = -Duur::VanUren(4);
                       p.RadixDetails->TijdzoneId = QStringLiteral("America/New_York");
                       p.Breedtegraad = 40.7128;
                       p.Lengtegraad = -74.006;
                       p.GeboorteStad = QStringLiteral("New York");
                       // Without a country the place is the city alone, with no comma after it.
                       p.GeboorteLand = std::nullopt;
                   },
                   QStringLiteral("Piet Jansen            JUL  4, 202412:05:09 AM EDT+04:00074W00'22 40N42'46 "
                                  "New York                  "),
                   {}},
        RegelGeval{"ZuidelijkWestelijkMiddag",
                   [](BronPersoon& p) {
                       // Noon is 12 PM, the counterpart of the midnight case above.
                       p.LokaleGeboorteTijd = DatumTijd(1950, 1, 5, 12, 0);
                       p.Afwijking = -Duur(3, 30, 0);
                       // Without chart details there is no zone id, so the three zone columns stay
                       // blank while the offset is still written.
                       p.RadixDetails = std::nullopt;
                       p.Breedtegraad = -33.9248;
                       // Three degree digits fill the longitude column: 0.2436 degrees is 876.96
                       // seconds, rounded to 877, which is 14'37.
                       p.Lengtegraad = -118.2436;
                       p.GeboorteStad = std::nullopt;
                       // With no city the country stands alone, again without a comma.
                       p.GeboorteLand = QStringLiteral("ZA");
                   },
                   QStringLiteral("Piet Jansen            JAN  5, 195012:00:00 PM    +03:30118W14'37 33S55'29 "
                                  "ZA                        "),
                   {}},
        // Before the calendar reform the Julian date is written.
        RegelGeval{"JuliaanseDatum",
                   [](BronPersoon& p) {
                       // At this date the two calendars lie nine days apart, so Gregorian 1 March
                       // becomes Julian 20 February. The clock time is not touched.
                       p.LokaleGeboorteTijd = DatumTijd(1500, 3, 1, 9, 5);
                       p.Afwijking = Duur();
                       p.RadixDetails = std::nullopt;
                   },
                   QStringLiteral("Piet Jansen            FEB 20, 150009:05:00 AM    +00:00004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {}},
        // A stored offset with seconds is rounded to the minute: the clock moves.
        RegelGeval{"AfwijkingMetSeconden",
                   [](BronPersoon& p) {
                       p.LokaleGeboorteTijd = DatumTijd(1900, 6, 1, 10, 0);
                       // 10:00:00 less 00:19:32 is 09:40:28 UTC. The offset rounds to 20 minutes,
                       // and adding that back gives 10:00:28, so the instant is kept and the clock
                       // reading gives way. The changed clock is what the notice counts.
                       p.Afwijking = Duur(0, 19, 32);
                       p.RadixDetails = std::nullopt;
                   },
                   QStringLiteral("Piet Jansen            JUN  1, 190010:00:28 AM    -00:20004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {M(MeldingSoort::ExportQuickchartTijdBijgesteld, std::nullopt, QStringLiteral("1"))}},
        // Local mean time from the written longitude 4°54'15": +00:19:37.
        RegelGeval{"GemiddeldePlaatselijkeTijd",
                   [](BronPersoon& p) {
                       p.LokaleGeboorteTijd = DatumTijd(1900, 6, 1, 10, 0);
                       // One second less than the offset that follows from the longitude. 10:00:00
                       // less 00:19:36 is 09:40:24 UTC, and adding 00:19:37 gives 10:00:01. The
                       // offset column has no room for seconds and shows -00:19.
                       p.Afwijking = Duur(0, 19, 36);
                       p.RadixDetails->TijdzoneId = std::nullopt;
                       // The flag alone puts LMT in the zone column, as the zone id has just been
                       // cleared.
                       p.RadixDetails->IsLmt = true;
                   },
                   QStringLiteral("Piet Jansen            JUN  1, 190010:00:01 AM LMT-00:19004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {M(MeldingSoort::ExportQuickchartTijdBijgesteld, std::nullopt, QStringLiteral("1"))}},
        // The zone id names no zone: blank.
        RegelGeval{"OnbekendeZone", [](BronPersoon& p) { p.RadixDetails->TijdzoneId = QStringLiteral("Mars/Olympus"); },
                   QStringLiteral("Piet Jansen            MAR 15, 199002:30:00 PM    -01:00004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {}},
        // A fraction of a second is dropped without counting as a change.
        RegelGeval{"FractieVanSeconde",
                   [](BronPersoon& p) {
                       // 14:30:59.5 is written as 02:30:59, cut and not rounded, and the expected
                       // list has no notice about an adjusted time.
                       p.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 14, 30, 59) + Duur(Duur::TicksPerSeconde / 2);
                   },
                   QStringLiteral("Piet Jansen            MAR 15, 199002:30:59 PM CET-01:00004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {}},
        // Characters: a control becomes a space, a Cyrillic letter "?", the euro
        // sign stays; a decomposed e with acute is composed first.
        RegelGeval{"Tekens",
                   [](BronPersoon& p) {
                       // The tab turns into a space without being counted. The notice says 1, for
                       // the Cyrillic letter in the surname alone.
                       p.Voornaam = QStringLiteral("Re\u0301ne\u0301\t\u20AC");
                       p.Achternaam = QStringLiteral("\u0416uk");
                   },
                   QStringLiteral("R\u00E9n\u00E9 \u20AC ?uk").leftJustified(23)
                       + QStringLiteral("MAR 15, 199002:30:00 PM CET-01:00004E54'15 52N22'03 "
                                        "Amsterdam, NL             "),
                   {M(MeldingSoort::ExportQuickchartTekensVervangen, std::nullopt, QStringLiteral("1"))}},
        RegelGeval{"LangeNaamEnPlaats",
                   [](BronPersoon& p) {
                       // With the surname this comes to 29 characters. The first 23 end in the T
                       // of Tolpert, and the month follows at once with no space between.
                       p.Voornaam = QStringLiteral("Maximiliaan Alexander");
                       p.Achternaam = QStringLiteral("Tolpert");
                       // The city is exactly 25 characters long, so ", NL" falls off. That is the
                       // second shortened field, which makes the count in the notice 2: it counts
                       // fields, not persons or characters.
                       p.GeboorteStad = QStringLiteral("Sint-Michielsgestel-Noord");
                   },
                   QStringLiteral("Maximiliaan Alexander TMAR 15, 199002:30:00 PM CET-01:00004E54'15 52N22'03 "
                                  "Sint-Michielsgestel-Noord "),
                   {M(MeldingSoort::ExportQuickchartAfgekapt, std::nullopt, QStringLiteral("2"))}},
        RegelGeval{"NaamVanSpaties",
                   [](BronPersoon& p) {
                       // A name with nothing but spaces counts as no name and gets the
                       // placeholder.
                       p.Voornaam = QStringLiteral("   ");
                       p.Achternaam = std::nullopt;
                   },
                   QStringLiteral("(naamloos)             MAR 15, 199002:30:00 PM CET-01:00004E54'15 52N22'03 "
                                  "Amsterdam, NL             "),
                   {}}),
    [](const auto& info) { return std::string(info.param.naam); });

// Looks at the raw bytes, since a decoded line cannot show a wrong encoding, a byte order mark or
// a CR.
TEST(QuickchartSchrijver, SchrijftWindows1252MetLfEnZonderBom)
{
    BronPersoon p = Amsterdammer(QStringLiteral("M\u00FCller \u20AC"));
    const auto uit = SchrijfPersonen({p, p});
    // Two lines of 101 columns, each with one LF. A byte order mark or CR LF endings would make
    // the total larger.
    ASSERT_EQ(uit.bytes.size(), 2 * 102);
    EXPECT_EQ(uit.bytes.count('\r'), 0);
    // Columns 0 to 100 hold the line, so its LF sits at index 101.
    EXPECT_EQ(uit.bytes.at(101), '\n');
    // The u with diaeresis is the single byte FC and the euro sign the single byte 80. In UTF-8
    // they would take two and three bytes and shift the later columns.
    EXPECT_EQ(uit.bytes.left(14), QByteArray("Piet M\xFCller \x80 "));
}

TEST(QuickchartSchrijver, VervangenEnAfgekaptWordenGeteld)
{
    // Thirty characters (cut, 1) with five Cyrillic ones (replaced, 5); an
    // astral character counts once.
    BronPersoon p = Amsterdammer(QStringLiteral("\u0416\u0416\u0416\u0416\u0416 abcdefghijklmnopqrstuvw"));
    // One character made of two UTF-16 units. It must give a single question mark, and with the
    // five Cyrillic letters brings the count to six.
    p.Voornaam = QStringLiteral("\U0001F600");
    const auto uit = SchrijfPersonen({p});
    ASSERT_EQ(uit.regels.size(), 1);
    // The replaced part and its spaces take 8 columns, which leaves 15 for the letters a to o.
    EXPECT_EQ(uit.regels[0].left(23), QStringLiteral("? ????? abcdefghijklmno"));
    EXPECT_EQ(uit.meldingen, (std::vector<Melding>{Beperkt,
                                                  M(MeldingSoort::ExportQuickchartTekensVervangen, std::nullopt,
                                                    QStringLiteral("6")),
                                                  M(MeldingSoort::ExportQuickchartAfgekapt, std::nullopt,
                                                    QStringLiteral("1"))}));
}

// ---------------------------------------------------------------------------------------------
// Parts of the line.

TEST(QuickchartSchrijver, TijdOpDeTwaalfuursklok)
{
    // The hour goes through 12 instead of 0: 00:00 is 12 AM, 12:00 is 12 PM and 14:30 is 02:30 PM.
    // The cases sit on both sides of noon, where a slip in AM or PM would show.
    const std::pair<DatumTijd, const char*> gevallen[] = {
        {DatumTijd(2000, 1, 1, 0, 0), "12:00:00 AM"}, {DatumTijd(2000, 1, 1, 0, 5, 9), "12:05:09 AM"},
        {DatumTijd(2000, 1, 1, 11, 59, 59), "11:59:59 AM"}, {DatumTijd(2000, 1, 1, 12, 0), "12:00:00 PM"},
        {DatumTijd(2000, 1, 1, 14, 30), "02:30:00 PM"}, {DatumTijd(2000, 1, 1, 23, 1, 2), "11:01:02 PM"},
    };
    for (const auto& [tijd, tekst] : gevallen)
        EXPECT_EQ(QuickchartSchrijver::Tijd(tijd), QString::fromLatin1(tekst)) << tekst;
}

TEST(QuickchartSchrijver, AfwijkingIsPositiefNaarHetWesten)
{
    // The sign is the reverse of Duur, which counts east as positive. Seconds are cut off, so
    // 00:19:37 east gives -00:19. An offset of 59 seconds west leaves zero minutes and is written
    // as +00:00, like a true zero.
    const std::pair<Duur, const char*> gevallen[] = {
        {Duur(), "+00:00"},          {Duur::VanUren(1), "-01:00"},      {-Duur::VanUren(5), "+05:00"},
        {Duur(5, 45, 0), "-05:45"},  {-Duur(3, 30, 0), "+03:30"},       {Duur::VanUren(14), "-14:00"},
        {Duur(0, 19, 37), "-00:19"}, {-Duur(0, 0, 59), "+00:00"},
    };
    for (const auto& [afwijking, tekst] : gevallen)
        EXPECT_EQ(QuickchartSchrijver::AfwijkingTekst(afwijking), QString::fromLatin1(tekst)) << tekst;
}

TEST(QuickchartSchrijver, HoekOpHeleBoogsecondenAfgerond)
{
    struct Geval {
        double waarde;
        // The letter for a value of zero or more, and the letter for a negative one.
        QChar plus, min;
        // Number of degree digits, padded with zeros: 2 for latitude, 3 for longitude.
        int cijfers;
        const char* tekst;
        // The signed value in degrees that the written text stands for, not the value that went
        // in. The round trip below relies on it.
        double afgerond;
    };
    // 52.3676 degrees is 188523.36 arc seconds, which rounds to 188523 and gives 52N22'03.
    // Rounding the total before it is split lets a carry run on into minutes and degrees, so that
    // 60 never appears in a column.
    const Geval gevallen[] = {
        {52.3676, u'N', u'S', 2, "52N22'03", 52.0 + 22.0 / 60 + 3.0 / 3600},
        {4.9041, u'E', u'W', 3, "004E54'15", 4.0 + 54.0 / 60 + 15.0 / 3600},
        {-33.9248, u'N', u'S', 2, "33S55'29", -(33.0 + 55.0 / 60 + 29.0 / 3600)},
        {-118.2436, u'E', u'W', 3, "118W14'37", -(118.0 + 14.0 / 60 + 37.0 / 3600)},
        // Half a second goes away from zero; 59'59.5" becomes the next degree.
        {0.5 / 3600, u'N', u'S', 2, "00N00'01", 1.0 / 3600},
        {-(0.5 / 3600), u'E', u'W', 3, "000W00'01", -1.0 / 3600},
        {51.0 + 59.0 / 60 + 59.5 / 3600, u'N', u'S', 2, "52N00'00", 52.0},
        {0.0, u'E', u'W', 3, "000E00'00", 0.0},
        {180.0, u'E', u'W', 3, "180E00'00", 180.0},
    };
    for (const Geval& g : gevallen) {
        const auto hoek = QuickchartSchrijver::Hoek(g.waarde, g.plus, g.min, g.cijfers);
        EXPECT_EQ(hoek.tekst, QString::fromLatin1(g.tekst));
        // The tolerance covers floating-point noise only. One arc second is about 0.00028 degrees,
        // so a wrong second still fails.
        EXPECT_NEAR(hoek.afgerond, g.afgerond, 1e-12) << g.tekst;
    }
}

// The second letter counts because DuidtOpZomertijd in QuickchartWaarden takes a D or W there as
// daylight saving. An abbreviation that would tell the wrong story is left out, and the offset
// column still carries the hours.
TEST(QuickchartSchrijver, ZoneAlleenAlsDrieLettersDieBijDeZomertijdPassen)
{
    // Passes a null id on as an absent one and marks the time as UTC, so the cases can be written
    // as plain dates.
    const auto zone = [](const char* id, const DatumTijd& utc) {
        return QuickchartSchrijver::Zone(id ? std::optional<QString>(QString::fromLatin1(id)) : std::nullopt,
                                         utc.MetSoort(DatumTijdSoort::Utc));
    };
    const DatumTijd winter(2024, 1, 15, 12);
    const DatumTijd zomer(2024, 7, 1, 12);
    EXPECT_EQ(zone("Europe/Amsterdam", winter), QStringLiteral("CET"));
    // The summer abbreviation is CEST, which does not fit in three columns and is not shortened.
    EXPECT_EQ(zone("Europe/Amsterdam", zomer), QStringLiteral("   "));
    EXPECT_EQ(zone("America/New_York", winter), QStringLiteral("EST"));
    // EDT has three letters and a D in second place, so it agrees with the season and is written.
    EXPECT_EQ(zone("America/New_York", zomer), QStringLiteral("EDT"));
    // Moscow summer time 1990 is "MSD": a "S" second, though daylight saving.
    EXPECT_EQ(zone("Europe/Moscow", DatumTijd(1990, 7, 1, 12)), QStringLiteral("   "));
    // Four letters, none, unknown, blank, and local mean time before zones.
    EXPECT_EQ(zone("Australia/Sydney", winter), QStringLiteral("   "));
    EXPECT_EQ(zone("UTC+05:30", winter), QStringLiteral("   "));
    EXPECT_EQ(zone("Mars/Olympus", winter), QStringLiteral("   "));
    EXPECT_EQ(zone("  ", winter), QStringLiteral("   "));
    EXPECT_EQ(zone(nullptr, winter), QStringLiteral("   "));
    EXPECT_EQ(zone("Europe/Amsterdam", DatumTijd(1800, 1, 1, 12)), QStringLiteral("   "));
}

// ---------------------------------------------------------------------------------------------
// Notices.

TEST(QuickchartSchrijver, LegeInhoudGeeftEenLeegBestandEnAlleenDeBeperking)
{
    LijstInhoud inhoud;
    // An entry that is not a person, to show that it yields neither a line nor a notice.
    inhoud.MappenLijst = {Kern::Test::Map(1)};
    const auto uit = Schrijf(inhoud);
    EXPECT_TRUE(uit.bytes.isEmpty());
    EXPECT_EQ(uit.meldingen, std::vector<Melding>{Beperkt});
}

// Three persons take three different ways: no birth data gives no line, an unknown time gives a
// line and a notice, and a moment outside the calendar gives no line.
TEST(QuickchartSchrijver, PersoonZonderGegevensEnOnbekendeTijd)
{
    BronPersoon zonder = Kern::Test::Persoon(2, QStringLiteral("Zonder"), false);
    BronPersoon onbekend = Amsterdammer();
    onbekend.Id = 3;
    onbekend.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 12, 0);
    // The stored noon is still written as if it were known. The notice is what tells the user that
    // 12:00 is not a real birth time.
    onbekend.TijdOnbekend = true;
    BronPersoon buiten = Amsterdammer(QStringLiteral("Oud"));
    buiten.Id = 4;
    buiten.LokaleGeboorteTijd = DatumTijd(1, 1, 1, 0, 30);
    buiten.Afwijking = Duur::VanUren(1);
    const auto uit = SchrijfPersonen({zonder, onbekend, buiten});
    // Only the person with the unknown time reaches the file, while the notices below keep the
    // order of the persons.
    ASSERT_EQ(uit.regels.size(), 1);
    EXPECT_TRUE(uit.regels[0].contains(QStringLiteral("12:00:00 PM")));
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{
                  Beperkt, M(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Zonder"), std::nullopt, 2),
                  M(MeldingSoort::ExportQuickchartTijdOnbekend, QStringLiteral("Piet Jansen"), QStringLiteral("12:00"),
                    3),
                  // One hour east of UTC before 1 January of year 1 at 00:30 is out of range.
                  M(MeldingSoort::ExportJaarBuitenBereik, QStringLiteral("Piet Oud"), QStringLiteral("1"), 4)}));
}

// Declared ahead because the next test uses it before its definition.
BronHoroscoop Uurhoek(qint32 persoon, qint32 volgnummer, const QString& label);

// Values the fixed columns cannot hold never push the later columns aside.
TEST(QuickchartSchrijver, WaardenBuitenDeKolommenGevenGeenRegel)
{
    BronPersoon breedte = Amsterdammer(QStringLiteral("Breedte"));
    breedte.Id = 2;
    // Beyond 90 degrees and three digits wide, where the latitude column has room for two. The
    // person is then reported as one without birth data.
    breedte.Breedtegraad = 123.0;
    BronPersoon afwijking = Amsterdammer(QStringLiteral("Afwijking"));
    afwijking.Id = 3;
    // Would be written as -100:00, seven characters in a column of six. The notice is the one for
    // a moment out of range, with the year as its detail.
    afwijking.Afwijking = Duur::VanUren(100);
    // Belongs to person 3, whose own line is refused. The chart is still looked at and gets its
    // own notice after that of the person.
    BronHoroscoop lengte = Uurhoek(3, 1, QStringLiteral("Lengte"));
    // A longitude that is present but beyond 180 is not replaced by that of the person. The chart
    // is reported as having no place.
    lengte.Lengtegraad = -180.5;
    const auto uit = SchrijfPersonen({breedte, afwijking}, {lengte});
    EXPECT_TRUE(uit.regels.isEmpty());
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{
                  Beperkt,
                  M(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Piet Breedte"), std::nullopt, 2),
                  M(MeldingSoort::ExportJaarBuitenBereik, QStringLiteral("Piet Afwijking"), QStringLiteral("1990"), 3),
                  M(MeldingSoort::ExportKaartZonderPlaats, QStringLiteral("Lengte"), QStringLiteral("Piet Afwijking"),
                    3)}));
}

// A chart that can be written in full, which the tests then break in one or two places. The label
// goes in the name column.
BronHoroscoop Uurhoek(qint32 persoon, qint32 volgnummer, const QString& label)
{
    BronHoroscoop h = Kern::Test::Horoscoop(persoon, volgnummer, BronHoroscoopSoort::Uurhoek, std::nullopt, std::nullopt,
                                      label);
    // Takes the local clock time and its offset: 10:00 at one hour east is 09:00 UTC, and the line
    // shows 10:00:00 AM CET-01:00.
    h.MomentUtc = Moment(DatumTijd(2024, 1, 15, 10, 0), Duur::VanUren(1));
    h.Breedtegraad = 51.9225;
    h.Lengtegraad = 4.4792;
    h.Stad = QStringLiteral("Rotterdam");
    KaartDetails details;
    details.TijdzoneId = QStringLiteral("Europe/Amsterdam");
    h.Details = details;
    return h;
}

// Built from the constants of FictieveVragensteller, for which the test below expects a notice
// instead of a birth line. He has no surname, so his full name is just "Vrager".
BronPersoon Vragensteller(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Vrager");
    p.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
    p.Breedtegraad = FictieveVragensteller::Breedtegraad;
    p.Lengtegraad = FictieveVragensteller::Lengtegraad;
    p.GeboorteStad = FictieveVragensteller::Plaats;
    p.TijdOnbekend = true;
    KaartDetails details;
    details.TijdzoneId = FictieveVragensteller::TijdzoneId;
    p.RadixDetails = details;
    return p;
}

TEST(QuickchartSchrijver, FictieveVragenstellerAlleenMetZijnUurhoeken)
{
    BronHoroscoop tweede = Uurhoek(7, 2, QStringLiteral("Waar is de ring?"));
    // The lower sequence number is passed in last, so the order of the lines shows that the writer
    // sorts and does not follow the input.
    BronHoroscoop eerste = Uurhoek(7, 1, QStringLiteral("  "));
    // Its own coordinates missing: the invented birth place does not stand in.
    BronHoroscoop zonderPlaats = Uurhoek(7, 3, QStringLiteral("Zonder plaats"));
    // Only the latitude is removed. The longitude that remains is not enough, and the chart gives
    // a notice and no line.
    zonderPlaats.Breedtegraad = std::nullopt;
    zonderPlaats.Stad = std::nullopt;
    const auto uit = SchrijfPersonen({Vragensteller(7)}, {tweede, zonderPlaats, eerste});
    ASSERT_EQ(uit.regels.size(), 2);
    // In order of sequence number; a blank label gives the person's name.
    EXPECT_EQ(uit.regels[0], QStringLiteral("Vrager                 JAN 15, 202410:00:00 AM CET-01:00004E28'45 "
                                            "51N55'21 Rotterdam                 "));
    EXPECT_TRUE(uit.regels[1].startsWith(QStringLiteral("Waar is de ring?       JAN")));
    // The notice about the person comes before those about his charts, and the id in a chart
    // notice is that of the person.
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{
                  Beperkt, M(MeldingSoort::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Vrager"), std::nullopt, 7),
                  M(MeldingSoort::ExportKaartZonderPlaats, QStringLiteral("Zonder plaats"), QStringLiteral("Vrager"), 7)}));
}

// Contrast with the fictive querent above: a real person's birth place may fill in what a chart
// lacks.
TEST(QuickchartSchrijver, UurhoekVanEenEchtPersoonLeentZijnPlaats)
{
    BronPersoon p = Amsterdammer();
    BronHoroscoop leent = Uurhoek(1, 1, QStringLiteral("Vraag"));
    // Latitude and longitude are filled in separately, so the expected line mixes the person's
    // latitude with the chart's own longitude.
    leent.Breedtegraad = std::nullopt;
    // A blank city counts as a missing one, which brings in the person's city and country.
    leent.Stad = QStringLiteral(" ");
    BronHoroscoop zonderMoment = Uurhoek(1, 2, QStringLiteral("Geen moment"));
    // Without a moment there is nothing to put in the date and time columns, so the chart is
    // skipped with a notice.
    zonderMoment.MomentUtc = std::nullopt;
    BronHoroscoop lmt = Uurhoek(1, 3, QStringLiteral("Lmt"));
    lmt.Details->IsLmt = true;
    lmt.Details->TijdzoneId = std::nullopt;
    // Noon UTC with a stored offset of zero. The writer does not use that zero for local mean
    // time, but derives the offset from the longitude it writes.
    lmt.MomentUtc = Moment(DatumTijd(1880, 1, 1, 12, 0), Duur());
    // A chart of another kind than Uurhoek. It gives neither a line nor a notice.
    BronHoroscoop solaar = Kern::Test::Horoscoop(1, 4);
    const auto uit = SchrijfPersonen({p}, {leent, zonderMoment, lmt, solaar});
    // The person's own line comes first, followed by the two charts that could be written.
    ASSERT_EQ(uit.regels.size(), 3);
    EXPECT_TRUE(uit.regels[0].startsWith(QStringLiteral("Piet Jansen")));
    // The person's latitude with the chart's longitude, and the person's place.
    EXPECT_EQ(uit.regels[1], QStringLiteral("Vraag                  JAN 15, 202410:00:00 AM CET-01:00004E28'45 "
                                            "52N22'03 Amsterdam, NL             "));
    // 4°28'45" east is 17 min 55 s of local mean time: 12:17:55.
    EXPECT_EQ(uit.regels[2], QStringLiteral("Lmt                    JAN  1, 188012:17:55 PM LMT-00:17004E28'45 "
                                            "51N55'21 Rotterdam                 "));
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{Beperkt, M(MeldingSoort::HoroscoopOvergeslagen, QStringLiteral("Geen moment"),
                                               QStringLiteral("Piet Jansen"), 1)}));
}

// ---------------------------------------------------------------------------------------------
// Calls.

TEST(QuickchartSchrijver, GetallenInElkeTaalGelijk)
{
    // Eastern Arabic digits and other separators, were the locale consulted.
    const QLocale eerder;
    // The default locale holds for the whole process, so it is put back right after the export.
    // Otherwise later tests would run under it too.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto uit = SchrijfPersonen({Amsterdammer()});
    QLocale::setDefault(eerder);
    EXPECT_EQ(uit.regels, QStringList{QStringLiteral("Piet Jansen            MAR 15, 199002:30:00 PM CET-01:00004E54'15 "
                                                     "52N22'03 Amsterdam, NL             ")});
}

TEST(QuickchartSchrijver, NaamEnExtensie)
{
    QuickchartSchrijver schrijver;
    EXPECT_EQ(schrijver.Naam(), QStringLiteral("Quick*Chart (.qck)"));
    // Without the dot, unlike the extension shown in the name.
    EXPECT_EQ(schrijver.Extensie(), QStringLiteral("qck"));
}

// Both arguments are required, and the error names the one that was null. The stream belongs to
// the caller and must still be usable afterwards.
TEST(QuickchartSchrijver, VereistInhoudEnDoelEnLaatDeStroomOpen)
{
    QuickchartSchrijver schrijver;
    LijstInhoud inhoud;
    GeheugenStroom stroom;
    try {
        schrijver.Schrijf(nullptr, &stroom, {});
        // Reached only when the call did not throw. Without it a missing error would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("inhoud"));
    }
    try {
        schrijver.Schrijf(&inhoud, nullptr, {});
        ADD_FAILURE();
    } catch (const ArgumentNullFout& fout) {
        EXPECT_EQ(fout.ParamNaam(), QStringLiteral("doel"));
    }
    inhoud.PersonenLijst = {Amsterdammer()};
    // The same writer still works after two refused calls.
    schrijver.Schrijf(&inhoud, &stroom, {});
    EXPECT_TRUE(stroom.KanSchrijven());
    // Exactly one line, which also shows that the refused call that was given this stream left
    // nothing in it.
    EXPECT_EQ(stroom.Inhoud().size(), 102);
}

// Persons are asked for in pages, so a large source need not be handed over in one piece.
TEST(QuickchartSchrijver, LeestPersonenPerPaginaVanDuizend)
{
    LijstInhoud inhoud;
    for (qint32 id = 1; id <= 2500; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id)));
    const auto uit = Schrijf(inhoud);
    EXPECT_EQ(uit.regels.size(), 2500);
    // The third request brings 500 persons. A page shorter than asked for ends the reading, so no
    // fourth request is expected.
    EXPECT_EQ(inhoud.PersonenOpgehaald,
              (std::vector<std::pair<qint64, qint32>>{{0, 1000}, {1000, 1000}, {2000, 1000}}));
}

// Cancelling takes effect between persons and ends the export with GeannuleerdFout instead of a
// normal return.
TEST(QuickchartSchrijver, AnnuleringVoorDeVolgendePersoon)
{
    AnnuleringsBron bron;
    Kern::Test::AnnulerendeInhoud inhoud;
    // The content keeps a pointer to the source, so the source is declared first and outlives it.
    inhoud.bron = &bron;
    // Set halfway through the four persons, so that some have been handled and some are still to
    // come.
    inhoud.annuleerNa = 2;
    for (qint32 id = 1; id <= 4; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id)));
    GeheugenStroom stroom;
    QuickchartSchrijver schrijver;
    EXPECT_THROW(schrijver.Schrijf(&inhoud, &stroom, bron.Token()), GeannuleerdFout);
    // Person 2 was under way and is finished; nothing after it. The gathered
    // bytes are not handed over by a cancelled export.
    EXPECT_TRUE(stroom.Inhoud().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Round trip through the reader.

Kern::Test::TerugGelezen DoorBestand(LijstInhoud& inhoud)
{
    // The writer and the reader are passed as types; the shared helper returns the persons read
    // and the notices of both directions.
    return Kern::Test::DoorBestand<QuickchartSchrijver, QuickchartBron>(inhoud, QStringLiteral("export.qck"));
}

// Walks through the source persons and the persons read side by side. The file drops precision in
// known ways, so each field is compared with what its column can still hold and not always with
// the original.
TEST(QuickchartSchrijver, RondgangDoorDeLezerHoudtMomentAfwijkingEnPlaats)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = Kern::Test::GegenereerdePersonen(10'000);
    const auto gelezen = DoorBestand(inhoud);
    // Apart from local mean time, the reader should have nothing to report. The message may use
    // front() because it is built only on failure, and on an empty list the check cannot fail.
    EXPECT_TRUE(std::none_of(gelezen.meldingen.begin(), gelezen.meldingen.end(), [](const Melding& m) {
        return m.Soort != MeldingSoort::GemiddeldePlaatselijkeTijd;
    })) << gelezen.meldingen.front().DiagnostischeTekst().toStdString();

    // Persons whose moment leaves the calendar when moved to UTC get no line.
    std::set<qint32> buiten;
    // These are the notices from writing, not from reading. The ids found here must be skipped
    // below, or the two lists would run out of step.
    for (const Melding& m : gelezen.geschreven) {
        if (m.Soort == MeldingSoort::ExportJaarBuitenBereik)
            buiten.insert(*m.BronPersoonId);
    }
    // TekstVeld wants counters to add to. Their totals are not looked at here.
    QuickchartSchrijver::Tellers tellers;
    // Position in the list read back. It moves on only for persons that got a line.
    std::size_t n = 0;
    int fouten = 0;
    // Counts all differences but prints the first ten, so that one systematic error does not flood
    // the output with thousands of messages.
    const auto fout = [&](const BronPersoon& p, const char* wat) {
        if (++fouten <= 10)
            ADD_FAILURE() << wat << " of person " << p.Id;
    };
    for (const BronPersoon& p : inhoud.PersonenLijst) {
        // Must skip exactly the persons for whom the writer made no line. One too many or too few
        // would compare everyone after it with the wrong person.
        if (!p.HeeftBruikbareGeboortegegevens() || buiten.count(p.Id))
            continue;
        ASSERT_LT(n, gelezen.personen.size());
        const BronPersoon& terug = gelezen.personen[n++];
        const bool lmt = p.RadixDetails->IsLmt;
        // A missing offset counts as zero, that is, as UTC.
        const Duur afwijking = p.Afwijking.value_or(Duur());
        // Hoek gives the value that the written text stands for, which is what the reader can be
        // expected to return.
        const double breedte = QuickchartSchrijver::Hoek(*p.Breedtegraad, u'N', u'S', 2).afgerond;
        const double lengte = QuickchartSchrijver::Hoek(*p.Lengtegraad, u'E', u'W', 3).afgerond;

        // Names and places as their columns hold them.
        const QString naam = QuickchartSchrijver::TekstVeld(p.VolledigeNaam(), 23, QStringLiteral("(naamloos)"), tellers);
        // The file has one name column, so the full name comes back in Achternaam. Trimming
        // removes the padding of the column.
        if (terug.Achternaam != naam.trimmed())
            fout(p, "name");
        // City and country share one column and come back together as GeboorteStad.
        const QString plaats = QuickchartSchrijver::TekstVeld(
            QuickchartSchrijver::PlaatsTekst(p.GeboorteStad, p.GeboorteLand), 25, QString(), tellers);
        if (terug.GeboorteStad.value_or(QString()) != plaats.trimmed())
            fout(p, "place");
        // Coordinates to the half arc second.
        if (!terug.Breedtegraad || std::abs(*terug.Breedtegraad - *p.Breedtegraad) > 0.5 / 3600 + 1e-9
            || std::abs(*terug.Breedtegraad - breedte) > 1e-9)
            fout(p, "latitude");
        // Two conditions: at most half an arc second from the original, and equal to the rounded
        // value apart from floating-point noise. The first alone would accept a reader that is
        // slightly off.
        if (!terug.Lengtegraad || std::abs(*terug.Lengtegraad - *p.Lengtegraad) > 0.5 / 3600 + 1e-9
            || std::abs(*terug.Lengtegraad - lengte) > 1e-9)
            fout(p, "longitude");
        // The instant to the second; the offset to the half minute (local mean
        // time: of the written longitude).
        const DatumTijd utc = *p.LokaleGeboorteTijd - afwijking;
        if (!terug.LokaleGeboorteTijd || !terug.Afwijking) {
            fout(p, "moment");
            // The comparisons below read both values, so they are skipped when either is absent.
            continue;
        }
        // For local mean time the offset must follow from the rounded longitude. The column shows
        // only whole minutes, so the seconds can come back only by way of the longitude.
        const Duur verwachteAfwijking =
            lmt ? ZodxTijdHelper::LmtAfwijking(lengte) : Duur::VanMinuten(std::llround(afwijking.TotaalMinuten()));
        // Local mean time must agree exactly. Other offsets may differ by up to the 30 seconds
        // lost in rounding to the minute, as 00:19:32 becomes 00:20:00, a difference of 28
        // seconds.
        if (lmt ? *terug.Afwijking != verwachteAfwijking
                : (*terug.Afwijking - afwijking).Absoluut() > Duur::VanSeconden(30))
            fout(p, "offset");
        const Duur verschil = (*terug.LokaleGeboorteTijd - *terug.Afwijking) - utc;
        // A dropped fraction can only make the instant earlier, by less than a second. Any later
        // instant is an error, even by a single tick.
        if (verschil > Duur() || verschil <= -Duur::VanSeconden(1))
            fout(p, "instant");
        // The flag travels as the text LMT in the zone column.
        if ((terug.RadixDetails && terug.RadixDetails->IsLmt) != lmt)
            fout(p, "local mean time");
    }
    // No persons may be left over, or the reader has made more of them than the writer wrote.
    EXPECT_EQ(n, gelezen.personen.size());
    EXPECT_EQ(fouten, 0);
}

} // namespace

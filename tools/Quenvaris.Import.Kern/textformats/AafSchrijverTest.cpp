/*
 * Checks the AAF writer from single values up to a full round trip. Most tests change a few fields
 * of one sample person, write to a stream in memory and compare both the lines and the notices,
 * including their order. Further tests call the helpers for coordinates and offsets directly, look
 * at argument checks, paging, locale and cancellation. The last one writes generated persons to a
 * file, reads them back with AafBron and compares field by field, using the writer's own helpers
 * to work out what each text should have become.
 */
#include "textformats/AafSchrijver.h"

#include "basis/Fouten.h"
#include "basis/GeheugenStroom.h"
#include "basis/Latijn1.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/FictieveVragensteller.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/ExportRondreis.h"
#include "testsupport/GegenereerdePersonen.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/WerkRoot.h"
#include "textformats/AafBron.h"
#include "textformats/KalenderDatum.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

using namespace Kern;
using Kern::Test::LijstInhoud;

namespace {

// The sample person with names, birth data, place and notes all filled in, so that a test need
// only change what it is about. Unchanged it gives three lines and no notice; changing a value
// here shifts the expected lines of nearly the whole set.
BronPersoon Jansen()
{
    BronPersoon p;
    p.Id = 1;
    p.Voornaam = QStringLiteral("Piet");
    p.Tussenvoegsels = QStringLiteral("van");
    p.Achternaam = QStringLiteral("Jansen");
    p.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 14, 30);
    p.Afwijking = Duur::VanUren(1);
    // Gives 52n22, as 0.3676 of a degree is 22.056 minutes; the longitude below gives 4e54, from
    // 54.246 minutes.
    p.Breedtegraad = 52.3676;
    p.Lengtegraad = 4.9041;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    p.GeboorteLand = QStringLiteral("NL");
    p.Notities = QStringLiteral("Born at home");
    return p;
}

// What one export leaves behind, kept both as raw bytes and as decoded lines, so that a test can
// compare whichever form it needs.
struct Uitkomst {
    QByteArray bytes;
    QStringList regels; // without their LF
    std::vector<Melding> meldingen;
};

Uitkomst Schrijf(LijstInhoud& inhoud, const AnnuleringsToken& token = {})
{
    GeheugenStroom stroom;
    AafSchrijver schrijver;
    Uitkomst uit;
    uit.meldingen = schrijver.Schrijf(&inhoud, &stroom, token);
    uit.bytes = stroom.Inhoud();
    uit.regels = Latijn1::Decodeer(uit.bytes).split(u'\n');
    // Splitting at LF leaves an empty last piece when the text ends with one. Taking it off checks
    // the last line end and leaves just the real lines. Empty output also passes, since splitting
    // an empty text gives one empty piece.
    EXPECT_TRUE(uit.regels.takeLast().isEmpty()) << "every line ends with LF";
    return uit;
}

// Without charts the notice about lost charts stays away, so a test that passes none can expect an
// empty list.
Uitkomst SchrijfPersonen(std::vector<BronPersoon> personen, std::vector<BronHoroscoop> kaarten = {})
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = std::move(personen);
    inhoud.HoroscopenLijst = std::move(kaarten);
    return Schrijf(inhoud);
}

// An expected notice in the order kind, subject, detail, person number. The last field stays
// empty, as in the notices the writer makes.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp = std::nullopt,
          std::optional<QString> detail = std::nullopt, std::optional<qint32> id = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), id, std::nullopt};
}

// ---------------------------------------------------------------------------------------------
// Golden records.

struct RecordGeval {
    const char* naam;
    // Applied to a fresh sample person for each case, so that cases cannot influence one another.
    std::function<void(BronPersoon&)> pas;
    QStringList regels;
    std::vector<Melding> meldingen;
};
// Found by GoogleTest through the argument's namespace; a failing case then shows its name instead
// of a dump of the structure's bytes.
inline void PrintTo(const RecordGeval& g, std::ostream* os) { *os << g.naam; }

class GoudenRecord : public testing::TestWithParam<RecordGeval> {};

TEST_P(GoudenRecord, IsByteVoorByteGelijk)
{
    const auto& g = GetParam();
    BronPersoon p = Jansen();
    g.pas(p);
    const auto uit = SchrijfPersonen({p});
    // Lines and notices are compared in full, so an extra line or an unexpected notice fails a
    // case just as a missing one does.
    EXPECT_EQ(uit.regels, g.regels);
    EXPECT_EQ(uit.meldingen, g.meldingen);
}

// The two lines of the unchanged sample person. Cases that touch just one of them use the other as
// it stands, and later tests reuse both.
const QString A93 = QStringLiteral("#A93:Jansen,Piet van,*,15.3.1990,14:30,Amsterdam,NL");
const QString B93 = QStringLiteral("#B93:*,52n22,4e54,1he,0");

INSTANTIATE_TEST_SUITE_P(
    Geval, GoudenRecord,
    testing::Values(
        RecordGeval{"Voorbeeld", [](BronPersoon&) {}, {A93, B93, QStringLiteral("#COM:Born at home")}, {}},
        // A comma would end the field: it becomes a space, without a notice.
        RecordGeval{"KommaInNaam",
                    [](BronPersoon& p) {
                        // The comma turns into a space beside the space already there, so the
                        // expected name has two.
                        p.Achternaam = QStringLiteral("Doe, John");
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:Doe  John,Piet van,*,15.3.1990,14:30,Amsterdam,NL"), B93},
                    {}},
        RecordGeval{"TekenBuitenLatijn1",
                    [](BronPersoon& p) {
                        // U+0100 lies outside Latin-1 and becomes "?", while U+00C9 fits and
                        // stays. The notice's subject keeps the name with its comma; its detail is
                        // the cleaned field, with the comma replaced but the lost letter still
                        // readable.
                        p.Achternaam = QStringLiteral("\u0100bel, \u00C9mile");
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:?bel  \u00C9mile,Piet van,*,15.3.1990,14:30,Amsterdam,NL"), B93},
                    {M(MeldingSoort::ExportTekenNietInTekenset, QStringLiteral("Piet van \u0100bel, \u00C9mile"),
                       QStringLiteral("\u0100bel  \u00C9mile"), 1)}},
        RecordGeval{"Tussenvoegsels",
                    [](BronPersoon& p) {
                        p.Voornaam = QStringLiteral("Jan");
                        p.Tussenvoegsels = QStringLiteral("van der");
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:Jansen,Jan van der,*,15.3.1990,14:30,Amsterdam,NL"), B93},
                    {}},
        // Missing names and places are stars; the prefixes alone are the first names.
        RecordGeval{"Ontbrekend",
                    [](BronPersoon& p) {
                        p.Voornaam = std::nullopt;
                        // With no first name the joined text is two spaces, "de" and a space,
                        // which the trim brings down to "de".
                        p.Tussenvoegsels = QStringLiteral(" de ");
                        p.Achternaam = QString();
                        // The comma becomes a space and the trim then leaves nothing, so the city
                        // ends as a star, just like the empty surname and the absent country.
                        p.GeboorteStad = QStringLiteral(" , ");
                        p.GeboorteLand = std::nullopt;
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:*,de,*,15.3.1990,14:30,*,*"), B93},
                    {}},
        RecordGeval{"TijdOnbekend",
                    [](BronPersoon& p) {
                        // Only the time field becomes a star; the date is still written, although
                        // the stored moment has a time of day.
                        p.TijdOnbekend = true;
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:Jansen,Piet van,*,15.3.1990,*,Amsterdam,NL"), B93},
                    {}},
        RecordGeval{"Seconden",
                    [](BronPersoon& p) {
                        // The hour keeps a single digit, while the minutes are padded to two.
                        // Seconds appear because they are not 0.
                        p.LokaleGeboorteTijd = DatumTijd(1990, 3, 5, 9, 0, 30);
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:Jansen,Piet van,*,5.3.1990,9:00:30,Amsterdam,NL"), B93},
                    {}},
        RecordGeval{"ZonderAfwijking",
                    [](BronPersoon& p) {
                        // An absent offset gives the same text as an offset of zero, and no
                        // notice.
                        p.Afwijking = std::nullopt;
                        p.Notities = std::nullopt;
                    },
                    {A93, QStringLiteral("#B93:*,52n22,4e54,0he,0")},
                    {}},
        RecordGeval{"JuliaanseDatum",
                    [](BronPersoon& p) {
                        // The stored date is Gregorian; in 1500 the Julian calendar was nine days
                        // behind, so 1 March is written as 20 February.
                        p.LokaleGeboorteTijd = DatumTijd(1500, 3, 1, 12, 0);
                        p.Notities = std::nullopt;
                    },
                    {QStringLiteral("#A93:Jansen,Piet van,*,20.2.1500,12:00,Amsterdam,NL"), B93},
                    {}},
        RecordGeval{"ZuidWestEnAfwijkingMetSeconden",
                    [](BronPersoon& p) {
                        // South and west, with the minutes rounded both ways: 0.9248 of a degree
                        // is 55.488 minutes and goes down to 55, 0.2436 is 14.616 and goes up to
                        // 15.
                        p.Breedtegraad = -33.9248;
                        p.Lengtegraad = -118.2436;
                        p.Afwijking = -Duur(3, 30, 0);
                        p.Notities = std::nullopt;
                    },
                    {A93, QStringLiteral("#B93:*,33s55,118w15,3hw30,0")},
                    {}},
        // Empty lines are left out; a comma stays in a note, a character outside
        // Latin-1 does not.
        RecordGeval{"Notities",
                    [](BronPersoon& p) { p.Notities = QStringLiteral("Een, twee\r\n\r\n  \n\u20AC drie\r"); },
                    {A93, B93, QStringLiteral("#COM:Een, twee"), QStringLiteral("#COM:*"),
                     QStringLiteral("#COM:? drie")},
                    {M(MeldingSoort::ExportTekenNietInTekenset, QStringLiteral("Piet van Jansen"),
                       QStringLiteral("\u20AC drie"), 1)}},
        RecordGeval{"NotitiesAlleenRegeleinden", [](BronPersoon& p) { p.Notities = QStringLiteral("\r\n\n\r"); },
                    {A93, B93},
                    {}},
        // A letter with its accent apart, as some file systems hand names over:
        // composed first, it fits Latin-1.
        RecordGeval{"LosAccentWordtSamengesteld",
                    [](BronPersoon& p) {
                        // The e and the separate accent U+0301 join to U+00E9, which fits Latin-1.
                        // Without the composing, the accent would be written as "?" and a notice
                        // would follow.
                        p.Voornaam = QStringLiteral("Ame\u0301lie");
                        p.Tussenvoegsels = std::nullopt;
                        p.GeboorteStad = QStringLiteral("Orle\u0301ans");
                        p.Notities = QStringLiteral("C\u0327a va");
                    },
                    {QStringLiteral("#A93:Jansen,Am\u00E9lie,*,15.3.1990,14:30,Orl\u00E9ans,NL"), B93,
                     QStringLiteral("#COM:\u00C7a va")},
                    {}}),
    [](const auto& info) { return std::string(info.param.naam); });

// ---------------------------------------------------------------------------------------------
// Value forms.

TEST(AafSchrijver, CoordinaatInHeleGradenEnMinuten)
{
    struct Geval {
        double waarde;
        QChar plus, min;
        const char* tekst;
    };
    // Besides plain values these cover the carry of 60 minutes into the next degree, zero taking
    // the positive letter, and a negative value under one degree, where only the letter shows the
    // sign. Of the two half minutes the first tells the rounding apart: 0.5 goes to 0, where
    // rounding up would give 1.
    const Geval gevallen[] = {
        {52.3676, u'n', u's', "52n22"},   {4.9041, u'e', u'w', "4e54"},     {-33.9248, u'n', u's', "33s55"},
        {52.9999, u'n', u's', "53n00"},   {0.0, u'e', u'w', "0e00"},        {-0.25, u'e', u'w', "0w15"},
        {180.0, u'e', u'w', "180e00"},    {-90.0, u'n', u's', "90s00"},
        // Half a minute goes to the even minute.
        {10.0 + 0.5 / 60, u'n', u's', "10n00"}, {10.0 + 1.5 / 60, u'n', u's', "10n02"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(AafSchrijver::Coordinaat(g.waarde, g.plus, g.min), QString::fromLatin1(g.tekst)) << g.tekst;
}

TEST(AafSchrijver, OffsetMetRichtingsletter)
{
    // Minutes are left out when both they and the seconds are 0, and written as 00 when only
    // seconds remain, as in the last case. The letter carries the sign, so the digits stay
    // positive.
    const std::pair<Duur, const char*> gevallen[] = {
        {Duur::VanUren(1), "1he"},   {-Duur::VanUren(5), "5hw"},     {Duur(5, 30, 0), "5he30"},
        {Duur(0, 19, 32), "0he19:32"}, {Duur(), "0he"},              {-Duur(3, 30, 0), "3hw30"},
        {Duur(14, 0, 0), "14he"},    {-Duur(0, 0, 5), "0hw00:05"},
    };
    for (const auto& [afwijking, tekst] : gevallen)
        EXPECT_EQ(AafSchrijver::Offset(afwijking), QString::fromLatin1(tekst)) << tekst;
}

// ---------------------------------------------------------------------------------------------
// Notices.

TEST(AafSchrijver, MappenEnKaartenVervallenEenKeer)
{
    LijstInhoud inhoud;
    inhoud.MappenLijst = {Kern::Test::Map(1), Kern::Test::Map(2), Kern::Test::Map(3, 1)};
    // The charts belong to a person who is not in the list. They count all the same, since the
    // total is asked of the source and not added up per person.
    for (qint32 i = 1; i <= 12; ++i)
        inhoud.HoroscopenLijst.push_back(Kern::Test::Horoscoop(99, i));
    const auto uit = Schrijf(inhoud);
    // Without persons there are no lines at all, as the format gets no header; the two totals are
    // still reported.
    EXPECT_TRUE(uit.bytes.isEmpty());
    EXPECT_EQ(uit.meldingen, (std::vector<Melding>{M(MeldingSoort::ExportMappenVervallen, std::nullopt, QStringLiteral("3")),
                                                  M(MeldingSoort::ExportAfgeleideVervallen, std::nullopt,
                                                    QStringLiteral("12"))}));
}

// A person with the moment, coordinates and time zone that FictieveVragensteller holds for its
// made-up querent. There is no offset, place or surname, which shows in the line expected below.
BronPersoon Vragensteller(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Vrager");
    p.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
    p.Breedtegraad = FictieveVragensteller::Breedtegraad;
    p.Lengtegraad = FictieveVragensteller::Lengtegraad;
    p.TijdOnbekend = true;
    KaartDetails details;
    details.TijdzoneId = FictieveVragensteller::TijdzoneId;
    p.RadixDetails = details;
    return p;
}

TEST(AafSchrijver, VragenstellersEnPersonenZonderGegevensWordenOvergeslagen)
{
    BronPersoon fictief = Vragensteller(2);
    BronPersoon losse = Jansen();
    losse.Id = 3;
    // The birth data are complete and usable, so the flag alone keeps this person out.
    losse.IsLosseUurhoek = true;
    BronPersoon zonder = Kern::Test::Persoon(4, QStringLiteral("Zonder"), false);
    // The same birth data as a made-up querent, but with a natal chart of its own
    // kind: a real person.
    BronPersoon echt = Vragensteller(5);
    const auto uit = SchrijfPersonen(
        {fictief, losse, zonder, echt},
        {Kern::Test::Horoscoop(2, 1, BronHoroscoopSoort::Uurhoek), Kern::Test::Horoscoop(5, 1)});
    // Two lines for the one person left: without notes a record has no "#COM:" line.
    ASSERT_EQ(uit.regels.size(), 2);
    EXPECT_EQ(uit.regels[0], QStringLiteral("#A93:*,Vrager,*,1.1.1800,*,*,*"));
    // The total of 2 includes the chart of the skipped querent, and precedes the notices per
    // person, which follow the order of the list.
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{
                  M(MeldingSoort::ExportAfgeleideVervallen, std::nullopt, QStringLiteral("2")),
                  M(MeldingSoort::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Vrager"), std::nullopt, 2),
                  M(MeldingSoort::FictieveVragenstellerNietGeexporteerd, QStringLiteral("Piet van Jansen"),
                    std::nullopt, 3),
                  M(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Zonder"), std::nullopt, 4)}));
}

// A coordinate that is no number or lies beyond the globe has no text the
// reader takes back: the person gets notice 21 and no record, like a person
// without coordinates, and the next one is written.
struct PlaatsGeval {
    const char* naam;
    double breedte;
    double lengte;
};
inline void PrintTo(const PlaatsGeval& g, std::ostream* os) { *os << g.naam; }

// A fixture of its own, since each case needs just two coordinates and the expected result is the
// same for every case.
class PlaatsBuitenDeAarde : public testing::TestWithParam<PlaatsGeval> {};

TEST_P(PlaatsBuitenDeAarde, GeeftMelding21EnGeenRecord)
{
    BronPersoon buiten = Jansen();
    buiten.Breedtegraad = GetParam().breedte;
    buiten.Lengtegraad = GetParam().lengte;
    // A second, valid person shows that the bad coordinate costs only its own record and does not
    // end the export.
    BronPersoon volgende = Jansen();
    volgende.Id = 2;
    volgende.Notities = std::nullopt;
    const auto uit = SchrijfPersonen({buiten, volgende});
    EXPECT_EQ(uit.regels, (QStringList{A93, B93}));
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{M(MeldingSoort::PersoonZonderGeboortegegevens, QStringLiteral("Piet van Jansen"),
                                      std::nullopt, 1)}));
}

// Values just past the limits on each side, then extremes. NaN needs its own case: each ordering
// comparison with it is false, so a test that merely asks whether a value is too low or too high
// would let it through. Huge values and infinity cannot be converted to whole degrees in 64 bits
// either.
INSTANTIATE_TEST_SUITE_P(
    Geval, PlaatsBuitenDeAarde,
    testing::Values(PlaatsGeval{"BreedteVoorbijDeNoordpool", 95.0, 4.9041},
                    PlaatsGeval{"BreedteVoorbijDeZuidpool", -90.5, 4.9041},
                    PlaatsGeval{"LengteVoorbijDeDatumgrens", 52.3676, 180.5},
                    PlaatsGeval{"LengteVoorbijDeDatumgrensWest", 52.3676, -181.0},
                    PlaatsGeval{"BreedteHeelGroot", 1e300, 4.9041},
                    PlaatsGeval{"LengteHeelKlein", 52.3676, -1e300},
                    PlaatsGeval{"BreedteGeenGetal", std::numeric_limits<double>::quiet_NaN(), 4.9041},
                    PlaatsGeval{"LengteOneindig", 52.3676, std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.naam); });

// The limits themselves still count as on Earth: -90 and 180 give a normal record and no notice.
TEST(AafSchrijver, DePolenEnDeDatumgrensLiggenOpAarde)
{
    BronPersoon rand = Jansen();
    rand.Breedtegraad = -90.0;
    rand.Lengtegraad = 180.0;
    rand.Notities = std::nullopt;
    const auto uit = SchrijfPersonen({rand});
    EXPECT_EQ(uit.regels, (QStringList{A93, QStringLiteral("#B93:*,90s00,180e00,1he,0")}));
    EXPECT_TRUE(uit.meldingen.empty());
}

// ---------------------------------------------------------------------------------------------
// Calls.

TEST(AafSchrijver, GetallenInElkeTaalGelijk)
{
    // Eastern Arabic digits and other separators, were the locale consulted.
    const QLocale eerder;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto uit = SchrijfPersonen({Jansen()});
    // The default locale holds for the whole program, so it is put back before the comparison and
    // later tests run under the former one.
    QLocale::setDefault(eerder);
    EXPECT_EQ(uit.regels, (QStringList{A93, B93, QStringLiteral("#COM:Born at home")}));
}

TEST(AafSchrijver, NaamEnExtensie)
{
    AafSchrijver schrijver;
    EXPECT_EQ(schrijver.Naam(), QStringLiteral("AAF (Astrologisches Austauschformat)"));
    EXPECT_EQ(schrijver.Extensie(), QStringLiteral("aaf"));
}

TEST(AafSchrijver, VereistInhoudEnDoelEnLaatDeStroomOpen)
{
    AafSchrijver schrijver;
    LijstInhoud inhoud;
    GeheugenStroom stroom;
    try {
        schrijver.Schrijf(nullptr, &stroom, {});
        // Reached only if the call did not throw, which would otherwise pass unnoticed.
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
    // The same writer and stream are used after the two refused calls. The exact comparison below
    // therefore also shows that those calls left nothing in the stream.
    inhoud.PersonenLijst = {Jansen()};
    schrijver.Schrijf(&inhoud, &stroom, {});
    // The writer's buffer is gone by now, yet the caller's stream can still be written to: the
    // export must not close it.
    EXPECT_TRUE(stroom.KanSchrijven());
    EXPECT_EQ(stroom.Inhoud(), (A93 + u'\n' + B93 + QStringLiteral("\n#COM:Born at home\n")).toLatin1());
}

TEST(AafSchrijver, LeestPersonenPerPaginaVanDuizend)
{
    LijstInhoud inhoud;
    // One more than two full pages, so that the last page holds a single person.
    for (qint32 id = 1; id <= 2001; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id)));
    const auto uit = Schrijf(inhoud);
    EXPECT_EQ(uit.regels.size(), 2 * 2001);
    // Each pair is a starting position and a page size. The third page comes back short, and no
    // fourth request follows.
    EXPECT_EQ(inhoud.PersonenOpgehaald,
              (std::vector<std::pair<qint64, qint32>>{{0, 1000}, {1000, 1000}, {2000, 1000}}));
}

TEST(AafSchrijver, AnnuleringVoorDeVolgendePersoon)
{
    AnnuleringsBron bron;
    Kern::Test::AnnulerendeInhoud inhoud;
    // The source gets hold of the cancellation itself, so that the request arrives while the
    // export is running and not before it starts.
    inhoud.bron = &bron;
    inhoud.annuleerNa = 2;
    for (qint32 id = 1; id <= 4; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id)));
    GeheugenStroom stroom;
    AafSchrijver schrijver;
    EXPECT_THROW(schrijver.Schrijf(&inhoud, &stroom, bron.Token()), GeannuleerdFout);
    // The exception skips the final flush, so nothing that was still in the buffer turns up in the
    // target.
    EXPECT_TRUE(stroom.Inhoud().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Round trip through the reader.

Kern::Test::TerugGelezen DoorBestand(LijstInhoud& inhoud)
{
    // Writes with the first class and reads back with the second, so the comparison covers what a
    // reader gets and not just the text.
    return Kern::Test::DoorBestand<AafSchrijver, AafBron>(inhoud, QStringLiteral("export.aaf"));
}

// What a field becomes, as the reader gives it back: none for "*".
std::optional<QString> AlsVeld(const QString& geschreven)
{
    if (geschreven == QStringLiteral("*"))
        return std::nullopt;
    return geschreven;
}

TEST(AafSchrijver, RondgangDoorDeLezerHoudtMomentAfwijkingEnPlaats)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = Kern::Test::GegenereerdePersonen(10'000);
    const auto gelezen = DoorBestand(inhoud);
    // The text after the check is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(gelezen.meldingen.empty()) << gelezen.meldingen.front().DiagnostischeTekst().toStdString();

    // Counts the records read, apart from the loop over the written persons: those without usable
    // birth data have no record, so the two positions can drift apart.
    std::size_t n = 0;
    int fouten = 0;
    const auto fout = [&](const BronPersoon& p, const char* wat) {
        // Ten failures are shown at most, but the counter goes on, so that the final check still
        // fails with the full number.
        if (++fouten <= 10)
            ADD_FAILURE() << wat << " of person " << p.Id;
    };
    // Working out the expected texts calls the writer's helpers again, which report lost
    // characters. Those notices are of no interest here, but the helpers need a receiver to call.
    const MeldingOntvanger weg = [](Melding) {};
    for (const BronPersoon& p : inhoud.PersonenLijst) {
        if (!p.HeeftBruikbareGeboortegegevens())
            continue;
        // Stops the test at once when records are missing, as the next line would read past the
        // end of the list.
        ASSERT_LT(n, gelezen.personen.size());
        const BronPersoon& terug = gelezen.personen[n++];
        // n has already moved on, so the first record is compared with number 1. The reader
        // numbers records by position, not by the written person's Id.
        if (terug.Id != static_cast<qint32>(n))
            fout(p, "record number");

        // Names, place and country as the fields hold them.
        if (terug.Achternaam.value_or(QString()) != AlsVeld(AafSchrijver::Veilig(p.Achternaam, p, weg)).value_or(QString())
            || terug.Voornaam.value_or(QString())
                   != AlsVeld(AafSchrijver::Veilig(AafSchrijver::SamengesteldeVoornaam(p), p, weg)).value_or(QString()))
            fout(p, "name");
        // Compared as optional values, so a star must come back as absent. For the names above,
        // absent and empty count as the same.
        if (terug.GeboorteStad != AlsVeld(AafSchrijver::Veilig(p.GeboorteStad, p, weg))
            || terug.GeboorteLand != AlsVeld(AafSchrijver::Veilig(p.GeboorteLand, p, weg)))
            fout(p, "place");
        // Coordinates to the half arc minute.
        if (!terug.Breedtegraad || !terug.Lengtegraad
            || std::abs(*terug.Breedtegraad - *p.Breedtegraad) > 0.5 / 60 + 1e-9
            || std::abs(*terug.Lengtegraad - *p.Lengtegraad) > 0.5 / 60 + 1e-9)
            fout(p, "coordinates");
        // The offset to the second; the local time to the second, or the date
        // at midnight when the time is unknown.
        const Duur afwijking = Duur::VanSeconden(p.Afwijking.value_or(Duur()).Ticks() / Duur::TicksPerSeconde);
        // A person without an offset is expected back with zero, since the writer puts "0he"
        // there. Parts of a second are dropped by the same whole division as in the writer.
        if (terug.Afwijking != afwijking)
            fout(p, "offset");
        const DatumTijd lokaal = p.TijdOnbekend ? p.LokaleGeboorteTijd->Datum() : *p.LokaleGeboorteTijd;
        // The fraction of a second is taken off, as the written time goes no finer than whole
        // seconds.
        if (terug.LokaleGeboorteTijd != DatumTijd::VanTicks(lokaal.Ticks() - lokaal.FractieTicks()))
            fout(p, "moment");
        if (terug.TijdOnbekend != p.TijdOnbekend)
            fout(p, "unknown time");
        // Notes: the lines that hold something, each trimmed.
        QStringList regels;
        if (p.Notities && !p.Notities->trimmed().isEmpty()) {
            // One split at either character does the same as the writer's two nested ones: a CR LF
            // gives an empty piece, which is skipped.
            for (QString regel : p.Notities->split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
                regel = AafSchrijver::VeiligVrijeTekst(regel, p, weg).trimmed();
                // A line of blanks is written as a star and is expected to vanish on reading, so
                // it does not count.
                if (regel != QStringLiteral("*"))
                    regels << regel;
            }
        }
        // The original line ends are not kept: "a\nb" comes back as "a\r\nb". Notes with no line
        // left are expected as absent, not as empty text.
        const std::optional<QString> notities =
            regels.isEmpty() ? std::nullopt : std::optional<QString>(regels.join(QStringLiteral("\r\n")));
        if (terug.Notities != notities)
            fout(p, "notes");
    }
    // Also catches surplus records, which the loop would not see because it stops at the last
    // written person.
    EXPECT_EQ(n, gelezen.personen.size());
    EXPECT_EQ(fouten, 0);
}

} // namespace

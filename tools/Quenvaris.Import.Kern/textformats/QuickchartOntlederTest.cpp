/*
 * Checks how the lines of a Quick*Chart file become persons and notices. The record tests start
 * from Regel, whose defaults give a line without notices; a test changes a field or two, has
 * Tekst() lay out the columns again and hands the line to OntleedRegel. The parameterised suite
 * pairs such a change with the exact notice list it must give, while the person must still come
 * back. The remaining tests cover the decoding of a single text column and the numbering of lines
 * in a whole sequence.
 */
#include "textformats/QuickchartOntleder.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;

namespace {

// The last argument cuts a value that is too long, so that a test value of any length leaves the
// later columns where they are.
QString Links(const QString& tekst, int breedte) { return tekst.leftJustified(breedte, u' ', true); }
QString Rechts(const QString& tekst, int breedte) { return tekst.rightJustified(breedte, u' ', true); }

// A record line as the other program writes it, 101 characters.
struct Regel {
    // The defaults are the values that LeestEenVolledigeRegel expects back; a change here also
    // changes the details that the notice cases spell out.
    QString naam = QStringLiteral("Jansen Piet");
    QString maand = QStringLiteral("MAR");
    QString dag = QStringLiteral("15");
    QString jaar = QStringLiteral("1990");
    QString tijd = QStringLiteral("02:30:00 PM");
    QString zone = QStringLiteral("CET");
    QString afwijking = QStringLiteral("-01:00");
    QString lengte = QStringLiteral("004E54'15");
    QString breedte = QStringLiteral("52N22'03");
    QString plaats = QStringLiteral("Amsterdam");

    QString Tekst() const
    {
        // The widths add up to 101: 23 + 3 + 3 + 1 + 5 + 11 + 1 + 3 + 6 + 9 + 1 + 8 + 1 + 25 + 1.
        // The place therefore starts at position 75, counted from 0.
        return Links(naam, 23) + Links(maand, 3) + Rechts(dag, 3) + u',' + Rechts(jaar, 5) + Links(tijd, 11) + u' ' +
               Links(zone, 3) + Links(afwijking, 6) + Rechts(lengte, 9) + u' ' + Rechts(breedte, 8) + u' ' +
               Links(plaats, 25) + u' ';
    }
};

Melding M(MeldingSoort soort, const QString& onderwerp, std::optional<QString> detail, qint32 n = 1)
{
    return Melding{soort, onderwerp, std::move(detail), n, std::nullopt};
}

struct MeldingGeval {
    const char* naam;
    std::function<void(Regel&)> wijzig;
    std::vector<Melding> meldingen;
};
// GoogleTest finds this overload by argument lookup and prints the case name on a failure; without
// it the struct would appear as raw bytes.
inline void PrintTo(const MeldingGeval& g, std::ostream* os) { *os << g.naam; }

class QuickchartRegelMeldingen : public testing::TestWithParam<MeldingGeval> {};

// The subject of a notice is the name column; when that is empty, a text with the line number
// takes its place.
const QString jp = QStringLiteral("Jansen Piet");

} // namespace

TEST(QuickchartOntleder, LeestEenVolledigeRegel)
{
    const QString tekst = Regel().Tekst();
    ASSERT_EQ(tekst.size(), 101);
    std::vector<Melding> meldingen;
    const auto persoon = QuickchartOntleder::OntleedRegel(tekst, 7, meldingen);
    ASSERT_TRUE(persoon);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(persoon->Id, 7);
    // The name column is not split: the whole text goes into the surname and the first name stays
    // empty.
    EXPECT_EQ(persoon->Voornaam, QString());
    EXPECT_EQ(persoon->Achternaam, jp);
    EXPECT_EQ(persoon->Tussenvoegsels, std::nullopt);
    EXPECT_EQ(persoon->LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
    // The column counts west as positive, so "-01:00" is one hour east of UTC and the sign turns
    // around.
    EXPECT_EQ(persoon->Afwijking, Duur::VanUren(1));
    // 52N22'03 is 52 + 22/60 + 3/3600 = 52.3675.
    EXPECT_NEAR(*persoon->Breedtegraad, 52.3675, 1e-9);
    EXPECT_NEAR(*persoon->Lengtegraad, 4 + 54 / 60.0 + 15 / 3600.0, 1e-9);
    EXPECT_EQ(persoon->GeboorteStad, QStringLiteral("Amsterdam"));
    EXPECT_EQ(persoon->GeboorteLand, std::nullopt);
    EXPECT_EQ(persoon->RadixDetails, std::nullopt);
    EXPECT_FALSE(persoon->TijdOnbekend);
}

TEST_P(QuickchartRegelMeldingen, GeeftDeMeldingenEnTochEenPersoon)
{
    Regel regel;
    GetParam().wijzig(regel);
    std::vector<Melding> meldingen;
    const auto persoon = QuickchartOntleder::OntleedRegel(regel.Tekst(), 1, meldingen);
    EXPECT_TRUE(persoon);
    // Compares the whole list, so an extra notice or another order fails as well.
    EXPECT_EQ(meldingen, GetParam().meldingen);
}

INSTANTIATE_TEST_SUITE_P(
    Geval, QuickchartRegelMeldingen,
    testing::Values(
        MeldingGeval{"OngeldigeBreedte", [](Regel& r) { r.breedte = QStringLiteral("91N00'00"); },
                     {M(MeldingSoort::OngeldigeCoordinaat, jp, QStringLiteral("91N00'00 / 004E54'15"))}},
        MeldingGeval{"LegeLengte", [](Regel& r) { r.lengte.clear(); },
                     {M(MeldingSoort::OngeldigeCoordinaat, jp, QStringLiteral("52N22'03 / "))}},
        MeldingGeval{"OnleesbareMaand", [](Regel& r) { r.maand = QStringLiteral("Mei"); },
                     {M(MeldingSoort::OnleesbaarMoment, jp, QStringLiteral("Mei 15 1990 02:30:00 PM"))}},
        MeldingGeval{"OnbestaandeDatum", [](Regel& r) { r.maand = QStringLiteral("FEB"); r.dag = QStringLiteral("31"); },
                     {M(MeldingSoort::OnleesbaarMoment, jp, QStringLiteral("31-2-1990"))}},
        MeldingGeval{"Juliaans1Jan1", [](Regel& r) {
                         // Read as a Julian date, 1 January of year 1 is 30 December of year 0 in
                         // the Gregorian calendar extended backwards, so it lies before the first
                         // day of year 1.
                         r.maand = QStringLiteral("JAN"); r.dag = QStringLiteral("1"); r.jaar = QStringLiteral("1"); },
                     {M(MeldingSoort::OnleesbaarMoment, jp, QStringLiteral("1-1-1"))}},
        MeldingGeval{"Middernacht9999", [](Regel& r) {
                         r.maand = QStringLiteral("DEC"); r.dag = QStringLiteral("31"); r.jaar = QStringLiteral("9999");
                         // Midnight at the end of this day is the start of year 10000, so the date
                         // is refused although day, month and year are readable.
                         r.tijd = QStringLiteral("24:00"); },
                     {M(MeldingSoort::OnleesbaarMoment, jp, QStringLiteral("31-12-9999"))}},
        MeldingGeval{"OnleesbareAfwijking", [](Regel& r) { r.afwijking = QStringLiteral("+15:00"); },
                     {M(MeldingSoort::OnleesbaarMoment, jp, QStringLiteral("+15:00"))}},
        MeldingGeval{"WarePlaatselijkeTijd", [](Regel& r) { r.zone = QStringLiteral("LAT"); },
                     {M(MeldingSoort::WarePlaatselijkeTijd, jp, std::nullopt)}},
        MeldingGeval{"GemiddeldePlaatselijkeTijd", [](Regel& r) { r.zone = QStringLiteral("lmt"); },
                     {M(MeldingSoort::GemiddeldePlaatselijkeTijd, jp, std::nullopt)}},
        MeldingGeval{"LmtZonderLengteGeeftGeenTijdmelding",
                     [](Regel& r) { r.zone = QStringLiteral("LMT"); r.lengte = QStringLiteral("x"); },
                     {M(MeldingSoort::OngeldigeCoordinaat, jp, QStringLiteral("52N22'03 / x"))}},
        MeldingGeval{"LegeNaamGeeftRegelnaam", [](Regel& r) { r.naam.clear(); r.breedte.clear(); },
                     {M(MeldingSoort::OngeldigeCoordinaat, QStringLiteral("Quick*Chart-regel 1"),
                        QStringLiteral(" / 004E54'15"))}}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(QuickchartOntleder, ZoneBepaaltDeAfwijkingUitDeLengte)
{
    for (const char16_t* zone : {u"LMT", u"LAT"}) {
        Regel regel;
        regel.zone = QString::fromUtf16(zone);
        // For these two zones an unreadable offset column must not matter, since the offset comes
        // from the longitude.
        regel.afwijking = QStringLiteral("onzin");
        std::vector<Melding> meldingen;
        const auto persoon = QuickchartOntleder::OntleedRegel(regel.Tekst(), 1, meldingen);
        ASSERT_TRUE(persoon);
        // The earth turns one degree in 240 seconds: 4 degrees give 960 s, 54 minutes 216 s and 15
        // seconds 1 s, together 1177 s or 19 min 37 s.
        EXPECT_EQ(persoon->Afwijking, Duur::VanSeconden(19 * 60 + 37));
        // LMT is recorded in the details, so that the offset is known to be local mean time; LAT
        // leaves no details.
        EXPECT_EQ(persoon->RadixDetails.has_value(), regel.zone == QStringLiteral("LMT"));
        if (persoon->RadixDetails) {
            EXPECT_TRUE(persoon->RadixDetails->IsLmt);
        }
    }
}

TEST(QuickchartOntleder, OnleesbareAfwijkingHoudtDeTijd)
{
    Regel regel;
    regel.afwijking = QStringLiteral("??");
    std::vector<Melding> meldingen;
    const auto persoon = QuickchartOntleder::OntleedRegel(regel.Tekst(), 1, meldingen);
    // The local time stands on its own: losing the offset must not lose the moment that was read.
    EXPECT_EQ(persoon->LokaleGeboorteTijd, DatumTijd(1990, 3, 15, 14, 30));
    EXPECT_EQ(persoon->Afwijking, std::nullopt);
}

TEST(QuickchartOntleder, KorteRegelGeeftAlleenDeLengtemelding)
{
    std::vector<Melding> meldingen;
    // 74 characters hold everything up to and including the latitude, and still count as too
    // short.
    EXPECT_FALSE(QuickchartOntleder::OntleedRegel(QString(74, u'x'), 4, meldingen));
    EXPECT_EQ(meldingen, (std::vector<Melding>{M(MeldingSoort::OnleesbaarMoment, QStringLiteral("Quick*Chart-regel 4"),
                                                 QStringLiteral("74 tekens"), 4)}));
    meldingen.clear();
    // A line of 80 characters has a place of five characters at most.
    const auto persoon = QuickchartOntleder::OntleedRegel(Regel().Tekst().left(80), 1, meldingen);
    ASSERT_TRUE(persoon);
    EXPECT_EQ(persoon->GeboorteStad, QStringLiteral("Amste"));
}

TEST(QuickchartOntleder, HerlesTekstveld)
{
    const QString na = QStringLiteral("|rest");
    // The UTF-8 bytes of Zoë seen as Latin-1 characters.
    const QString utf8 = QStringLiteral("Zo\u00C3\u00AB") + QString(2, u' ') + na;
    // Six characters go in and decode to five, because two of them form one ë; a third space makes
    // up the difference and "|rest" stays in place.
    EXPECT_EQ(QuickchartOntleder::HerlesTekstveld(utf8, 0, 6), QStringLiteral("Zo\u00EB   ") + na);
    // A lone 0xE9 followed by a space is not valid UTF-8, so the column falls back on
    // Windows-1252, where it is é.
    EXPECT_EQ(QuickchartOntleder::HerlesTekstveld(QStringLiteral("Ren\u00E9 ") + na, 0, 5),
              QStringLiteral("Ren\u00E9 ") + na);
    // 0x80 is the euro sign in Windows-1252, a control character in Latin-1.
    EXPECT_EQ(QuickchartOntleder::HerlesTekstveld(QStringLiteral("\u0080") + na, 0, 1), QStringLiteral("\u20AC") + na);
    // A column that starts past the end of the line leaves the line as it was.
    EXPECT_EQ(QuickchartOntleder::HerlesTekstveld(QStringLiteral("abc"), 5, 3), QStringLiteral("abc"));
    // The column may run past the end: it is padded to the two characters that were there, not to
    // 25.
    EXPECT_EQ(QuickchartOntleder::HerlesTekstveld(QStringLiteral("ab\u00C3\u00AB"), 2, 25), QStringLiteral("ab\u00EB "));
}

TEST(QuickchartOntleder, LegeRegelsKrijgenGeenNummer)
{
    std::vector<qint32> ids;
    std::vector<Melding> alle;
    QuickchartOntleder::Ontleed(
        Reeks<QString>::VanLijst({Regel().Tekst(), QString(), QStringLiteral("   "), QStringLiteral("kort"),
                                  Regel().Tekst()}),
        [&](const BronPersoon& p) { ids.push_back(p.Id); },
        [&](const std::vector<Melding>& m) { alle.insert(alle.end(), m.begin(), m.end()); });
    EXPECT_EQ(ids, (std::vector<qint32>{1, 3}));
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].BronPersoonId, 2);
}

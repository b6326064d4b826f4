/*
 * Holds the delimited-text writer to exact bytes and an exact list of notices. Most cases start
 * from one complete person, change a field or two and compare the whole output, with byte-order
 * mark and header, against a literal. Exports mostly run through a helper that writes to a memory
 * stream and returns bytes and notices together. A content that cancels while it is being read and
 * a stream that counts flushes cover the course of an export: paging, cancelling, flushing and
 * leaving the stream open. The base person is shared, so changing one of his values changes
 * expected rows throughout.
 */
#include "textformats/TekstSchrijver.h"

#include "basis/GeheugenStroom.h"
#include "exporting/ExportBestandsSchrijver.h"
#include "model/FictieveVragensteller.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"
#include "testsupport/QtPrinters.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace Kern;
using Kern::Test::FaaltOpArgument;
using Kern::Test::LijstInhoud;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");
// Written out in full and not built from Koppen(), so that a renamed or moved column is noticed
// here.
const QByteArray KopPuntkomma("Voornaam;Tussenvoegsels;Achternaam;Datum;Tijd;Tijdzone;Plaats;Land;Breedtegraad;"
                              "Lengtegraad;Map;Submap;Notities\n");

struct Uitvoer {
    QByteArray bytes;
    std::vector<Melding> meldingen;
};

// The content is passed by reference and not copied, because LijstInhoud records which pages were
// fetched and a test reads that record afterwards.
Uitvoer Schrijf(QChar scheidingsteken, const LijstInhoud& inhoud, const AnnuleringsToken& token = {})
{
    TekstSchrijver schrijver(scheidingsteken);
    GeheugenStroom stroom;
    Uitvoer uit;
    uit.meldingen = schrijver.Schrijf(const_cast<LijstInhoud*>(&inhoud), &stroom, token);
    EXPECT_TRUE(stroom.KanSchrijven()) << "the stream is left open";
    uit.bytes = stroom.Inhoud();
    return uit;
}

// The data rows of an export, without mark and header.
QList<QByteArray> Rijen(const QByteArray& bytes)
{
    // Splitting after the last LF leaves one empty piece at the end. A header and one row thus
    // give three pieces, of which the last and the first are removed, leaving one row; an export
    // without persons gives an empty list.
    QList<QByteArray> regels = bytes.split('\n');
    EXPECT_TRUE(regels.size() >= 2 && regels.back().isEmpty()) << "every row ends in LF";
    regels.removeLast();
    regels.removeFirst();
    return regels;
}

// The complete person behind nearly every expected row. His id 7 and full name "Piet van Jansen"
// also return in the expected notices.
BronPersoon Piet()
{
    BronPersoon p;
    p.Id = 7;
    p.Voornaam = QStringLiteral("Piet");
    p.Tussenvoegsels = QStringLiteral("van");
    p.Achternaam = QStringLiteral("Jansen");
    p.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 14, 30);
    p.Afwijking = Duur::VanUren(1);
    // Chosen for the rounding to six decimals without trailing zeros: 52.36760000 is written as
    // 52.3676, and 4.90414999 rounds to 4.904150 and is written as 4.90415.
    p.Breedtegraad = 52.36760000;
    p.Lengtegraad = 4.90414999;
    p.GeboorteStad = QStringLiteral("Amsterdam");
    p.GeboorteLand = QStringLiteral("NL");
    p.Notities = QStringLiteral("Ascendant in Maagd");
    return p;
}

// The expected row goes without its LF, which the test adds.
struct RijGeval {
    const char* naam;
    BronPersoon persoon;
    QByteArray rij;
};
// Found by googletest because it stands in the namespace of the type. A failure then shows the
// name of the case instead of a dump of the person's bytes.
inline void PrintTo(const RijGeval& g, std::ostream* os) { *os << g.naam; }

// Works on a fresh copy, so a case can change fields freely without touching the others.
template <class F>
BronPersoon PietMet(F wijzig)
{
    BronPersoon p = Piet();
    wijzig(p);
    return p;
}

class TekstSchrijverRij : public testing::TestWithParam<RijGeval> {};

} // namespace

TEST(TekstSchrijverTest, NaamEnExtensieVolgenHetScheidingsteken)
{
    struct Geval {
        QChar teken;
        QString naam;
        QString extensie;
    };
    // The bar stands for every delimiter without a name of its own: it falls back to the name that
    // quotes the character and to "csv".
    for (const Geval& g : {Geval{u'\t', QStringLiteral("Tabgescheiden tekst (.tsv)"), QStringLiteral("tsv")},
                           Geval{u',', QStringLiteral("Kommagescheiden tekst (.csv)"), QStringLiteral("csv")},
                           Geval{u';', QStringLiteral("Puntkomma-gescheiden tekst (.csv)"), QStringLiteral("csv")},
                           Geval{u'|', QStringLiteral("Gescheiden tekst met '|' (.csv)"), QStringLiteral("csv")}}) {
        const TekstSchrijver schrijver(g.teken);
        EXPECT_EQ(schrijver.Naam(), g.naam);
        EXPECT_EQ(schrijver.Extensie(), g.extensie);
    }
}

TEST(TekstSchrijverTest, ZonderPersonenAlleenMarkeringEnKopregel)
{
    const LijstInhoud leeg;
    const Uitvoer uit = Schrijf(u';', leeg);
    EXPECT_EQ(uit.bytes, Bom + KopPuntkomma);
    // Without charts there is no notice about dropped charts either, not even one with a count of
    // zero.
    EXPECT_TRUE(uit.meldingen.empty());

    const Uitvoer tab = Schrijf(u'\t', leeg);
    EXPECT_EQ(tab.bytes, Bom + QByteArray("Voornaam\tTussenvoegsels\tAchternaam\tDatum\tTijd\tTijdzone\tPlaats\tLand\t"
                                          "Breedtegraad\tLengtegraad\tMap\tSubmap\tNotities\n"));
}

TEST_P(TekstSchrijverRij, SchrijftDeRijByteVoorByte)
{
    LijstInhoud inhoud;
    // C lies in B and B in A, for a path that loses its top level. The parent 99 of "Wees" is not
    // in the list, and neither is the id 42 that one of the cases uses.
    inhoud.MappenLijst = {Kern::Test::Map(1, std::nullopt, QStringLiteral("A")),
                          Kern::Test::Map(2, 1, QStringLiteral("B")), Kern::Test::Map(3, 2, QStringLiteral("C")),
                          Kern::Test::Map(4, 99, QStringLiteral("Wees"))};
    inhoud.PersonenLijst = {GetParam().persoon};
    const Uitvoer uit = Schrijf(u';', inhoud);
    EXPECT_EQ(uit.bytes, Bom + KopPuntkomma + GetParam().rij + '\n');
}

// Each row has twelve delimiters for its thirteen columns, whatever is absent. A latitude that is
// not a number empties only its own cell; the longitude beside it is still written.
INSTANTIATE_TEST_SUITE_P(
    Geval, TekstSchrijverRij,
    testing::Values(
        RijGeval{"Volledig", Piet(),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"Seconden", PietMet([](BronPersoon& p) { p.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 14, 30, 5); }),
                 "Piet;van;Jansen;1990-03-15;14:30:05;+01:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"DeelVanEenSecondeValtWeg",
                 PietMet([](BronPersoon& p) {
                     // Cut off and not rounded: 14:30:00.9 gives 14:30 and not 14:30:01. As no
                     // whole seconds are left, the seconds part is dropped too.
                     p.LokaleGeboorteTijd = DatumTijd(1990, 3, 15, 14, 30) + Duur::VanMilliseconden(900);
                 }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"TijdOnbekendHoudtDeDatum", PietMet([](BronPersoon& p) { p.TijdOnbekend = true; }),
                 "Piet;van;Jansen;1990-03-15;;+01:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"VroegJaarMetVierCijfers",
                 PietMet([](BronPersoon& p) { p.LokaleGeboorteTijd = DatumTijd(812, 1, 2, 3, 4); }),
                 "Piet;van;Jansen;0812-01-02;03:04;+01:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"NegatieveAfwijking", PietMet([](BronPersoon& p) { p.Afwijking = -Duur(3, 30, 0); }),
                 "Piet;van;Jansen;1990-03-15;14:30;-03:30;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"AfwijkingMetSeconden", PietMet([](BronPersoon& p) { p.Afwijking = Duur(0, 19, 32); }),
                 "Piet;van;Jansen;1990-03-15;14:30;+00:19:32;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"NulAfwijkingIsPlus", PietMet([](BronPersoon& p) { p.Afwijking = Duur::Nul(); }),
                 "Piet;van;Jansen;1990-03-15;14:30;+00:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"ZonderAfwijking", PietMet([](BronPersoon& p) { p.Afwijking.reset(); }),
                 "Piet;van;Jansen;1990-03-15;14:30;;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"ZuidEnWest",
                 PietMet([](BronPersoon& p) {
                     // Five decimals stay as they are, without being filled up to six, and -4.0
                     // loses its decimal point along with its zeros.
                     p.Breedtegraad = -33.92487;
                     p.Lengtegraad = -4.0;
                 }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;-33.92487;-4;;;Ascendant in Maagd"},
        RijGeval{"GeenGetalIsLeeg", PietMet([](BronPersoon& p) { p.Breedtegraad = std::nan(""); }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;;4.90415;;;Ascendant in Maagd"},
        RijGeval{"ZonderGeboortegegevens",
                 PietMet([](BronPersoon& p) {
                     // Everything that may be absent except the two names is cleared; the row must
                     // still keep all its columns.
                     p.LokaleGeboorteTijd.reset();
                     p.Afwijking.reset();
                     p.Breedtegraad.reset();
                     p.Lengtegraad.reset();
                     p.GeboorteStad.reset();
                     p.GeboorteLand.reset();
                     p.Notities.reset();
                     p.Tussenvoegsels.reset();
                 }),
                 "Piet;;Jansen;;;;;;;;;;"},
        RijGeval{"MapMetOuderEnGrootouder", PietMet([](BronPersoon& p) { p.MapId = 3; }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;B;C;Ascendant in Maagd"},
        RijGeval{"BovensteMap", PietMet([](BronPersoon& p) { p.MapId = 1; }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;A;;Ascendant in Maagd"},
        RijGeval{"OuderBuitenDeInhoud", PietMet([](BronPersoon& p) { p.MapId = 4; }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;Wees;;Ascendant in Maagd"},
        RijGeval{"OnbekendeMap", PietMet([](BronPersoon& p) { p.MapId = 42; }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;;;Ascendant in Maagd"},
        RijGeval{"NietAsciiAlsUtf8",
                 PietMet([](BronPersoon& p) {
                     // Characters of two, three and four bytes in UTF-8. The last is a surrogate
                     // pair in the QString and must become one sequence of four bytes, not two of
                     // three.
                     p.Voornaam = QStringLiteral(u"Zoë");
                     p.GeboorteStad = QStringLiteral(u"Zürich");
                     p.Notities = QStringLiteral(u"\u2609 in \u264c \U0001F31E");
                 }),
                 "Zo\xc3\xab;van;Jansen;1990-03-15;14:30;+01:00;Z\xc3\xbcrich;NL;52.3676;4.90415;;;"
                 "\xe2\x98\x89 in \xe2\x99\x8c \xf0\x9f\x8c\x9e"},
        RijGeval{"WitBlijftStaan", PietMet([](BronPersoon& p) { p.Notities = QStringLiteral("  los  "); }),
                 "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;;;  los  "}),
    [](const auto& info) { return std::string(info.param.naam); });

// Numbers and dates must not follow the user's settings. With a comma as delimiter, a German
// decimal comma would even split a coordinate over two columns.
TEST(TekstSchrijverTest, SchrijftInElkeLocaleHetzelfde)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {Piet()};
    const QByteArray gewoon = Schrijf(u',', inhoud).bytes;

    // A default-constructed QLocale copies the current default, so this keeps what has to be put
    // back.
    const QLocale vorige;
    const char* vorigeC = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text the pointer refers to.
    const std::string bewaard = vorigeC ? vorigeC : "C";
    // Two separate settings: Qt's default locale, which can bring other digits, and the C locale,
    // which can bring a decimal comma. Where the German C locale is not installed, setlocale
    // changes nothing and only Qt's setting is tried.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QByteArray anders = Schrijf(u',', inhoud).bytes;
    // Both settings hold for the whole process, so they are put back before the results are
    // compared and do not carry over into later tests.
    std::setlocale(LC_ALL, bewaard.c_str());
    QLocale::setDefault(vorige);

    EXPECT_EQ(anders, gewoon);
    EXPECT_TRUE(gewoon.contains(",1990-03-15,14:30,+01:00,Amsterdam,NL,52.3676,4.90415,"));
}

namespace {

struct VeiligGeval {
    const char* naam;
    QChar scheidingsteken;
    QString waarde;
    QString veilig;
};
inline void PrintTo(const VeiligGeval& g, std::ostream* os) { *os << g.naam; }

class TekstSchrijverVeilig : public testing::TestWithParam<VeiligGeval> {};

} // namespace

TEST_P(TekstSchrijverVeilig, VervangtOnveiligeTekensDoorSpaties)
{
    // Calls Veilig directly, without an export around it, so that the result and the notice for a
    // single value can be seen apart.
    const VeiligGeval& g = GetParam();
    const TekstSchrijver schrijver(g.scheidingsteken);
    const BronPersoon piet = Piet();
    std::vector<Melding> meldingen;
    EXPECT_EQ(schrijver.Veilig(g.waarde, piet, VerzamelIn(meldingen)), g.veilig);
    // A value that comes out equal must not be reported. That includes a space replaced by a
    // space, when the delimiter itself is one.
    if (g.veilig == g.waarde) {
        EXPECT_TRUE(meldingen.empty());
    } else {
        // One notice even for "1,2,3", where two characters are replaced. It names the person and
        // the id, but neither the column nor the lost characters.
        EXPECT_EQ(meldingen, (std::vector<Melding>{Melding{MeldingSoort::ExportTekenVervangen,
                                                           QStringLiteral("Piet van Jansen"), std::nullopt, 7,
                                                           std::nullopt}}));
    }
}

// Only the writer's own delimiter is replaced: a semicolon stays when the delimiter is a tab. CR
// LF gives one space, but LF CR gives two, as that order is no pair. Spaces at the ends are kept,
// and spaces next to each other are not merged.
INSTANTIATE_TEST_SUITE_P(
    Geval, TekstSchrijverVeilig,
    testing::Values(
        VeiligGeval{"PuntkommaInPlaats", u';', QStringLiteral("Bergen; Noord-Holland"),
                    QStringLiteral("Bergen  Noord-Holland")},
        VeiligGeval{"PuntkommaBijTab", u'\t', QStringLiteral("Bergen; Noord-Holland"),
                    QStringLiteral("Bergen; Noord-Holland")},
        VeiligGeval{"TabBijTab", u'\t', QStringLiteral("a\tb"), QStringLiteral("a b")},
        VeiligGeval{"KommaBijKomma", u',', QStringLiteral("1,2,3"), QStringLiteral("1 2 3")},
        VeiligGeval{"CrLfWordtEenSpatie", u';', QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        VeiligGeval{"LosseCrEnLf", u';', QStringLiteral("a\rb\nc"), QStringLiteral("a b c")},
        VeiligGeval{"CrVoorCrLf", u';', QStringLiteral("a\r\r\nb"), QStringLiteral("a  b")},
        VeiligGeval{"LfCr", u';', QStringLiteral("a\n\rb"), QStringLiteral("a  b")},
        VeiligGeval{"Aanhalingsteken", u',', QStringLiteral("de \"Ster\""), QStringLiteral("de  Ster ")},
        VeiligGeval{"NietBijgesneden", u',', QStringLiteral(" a, "), QStringLiteral(" a  ")},
        VeiligGeval{"SpatieAlsScheidingsteken", u' ', QStringLiteral("a b"), QStringLiteral("a b")},
        VeiligGeval{"Leeg", u';', QString(), QString()},
        VeiligGeval{"Schoon", u';', QStringLiteral("Utrecht, NL"), QStringLiteral("Utrecht, NL")}),
    [](const auto& info) { return std::string(info.param.naam); });

TEST(TekstSchrijverTest, GeeftEenMeldingPerVervangenWaarde)
{
    LijstInhoud inhoud;
    BronPersoon p = Piet();
    p.GeboorteStad = QStringLiteral("Bergen; Noord-Holland");
    p.Notities = QStringLiteral("a\r\nb");
    inhoud.PersonenLijst = {p};
    inhoud.MappenLijst = {Kern::Test::Map(1, std::nullopt, QStringLiteral("Klanten; oud"))};
    // The list holds a copy of p, so the folder has to be set on the person in the list.
    inhoud.PersonenLijst[0].MapId = 1;
    const Uitvoer uit = Schrijf(u';', inhoud);
    EXPECT_EQ(uit.bytes, Bom + KopPuntkomma
                             + "Piet;van;Jansen;1990-03-15;14:30;+01:00;Bergen  Noord-Holland;NL;52.3676;4.90415;"
                               "Klanten  oud;;a b\n");
    // The place, the notes and the folder name each bring one notice. They are equal to each other
    // because a notice does not say which column it is about. The folder's notice, too, bears the
    // person's name and id.
    const Melding vervangen{MeldingSoort::ExportTekenVervangen, QStringLiteral("Piet van Jansen"), std::nullopt, 7,
                            std::nullopt};
    EXPECT_EQ(uit.meldingen, (std::vector<Melding>{vervangen, vervangen, vervangen}));
}

TEST(TekstSchrijverTest, KopregelWordtNietVeiliggemaakt)
{
    // Only a delimiter the export screen never offers can clash with the header.
    const Uitvoer uit = Schrijf(u'a', LijstInhoud{});
    // With "a" as delimiter the header runs together: "Voornaam", "a", "Tussenvoegsels". The
    // header's own letters stay, and no notice is given for them.
    EXPECT_TRUE(uit.bytes.startsWith(Bom + "VoornaamaTussenvoegselsaAchternaam"));
    EXPECT_TRUE(uit.meldingen.empty());
}

TEST(TekstSchrijverTest, MeldtVervallenHoroscopenMetHunAantal)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {Piet()};
    // Charts of two kinds, to show that the kind does not matter: all three go into one notice
    // with the count "3". The person they belong to still gets a row.
    inhoud.HoroscopenLijst = {Kern::Test::Horoscoop(7, 1), Kern::Test::Horoscoop(7, 2),
                              Kern::Test::Horoscoop(7, 3, BronHoroscoopSoort::Transit)};
    const Uitvoer uit = Schrijf(u',', inhoud);
    EXPECT_EQ(uit.meldingen, (std::vector<Melding>{Melding{MeldingSoort::ExportAfgeleideVervallen, std::nullopt,
                                                           QStringLiteral("3"), std::nullopt, std::nullopt}}));
    EXPECT_EQ(Rijen(uit.bytes).size(), 1);
}

namespace {

// Carries everything FictieveVragensteller prescribes, including the time zone in RadixDetails.
// The id is left to the caller, as the person's charts are looked up by it.
BronPersoon Fictief(qint32 id)
{
    BronPersoon p;
    p.Id = id;
    p.Voornaam = QStringLiteral("Onbekende");
    p.Achternaam = QStringLiteral("vragensteller");
    p.LokaleGeboorteTijd = FictieveVragensteller::LokaleGeboorteTijd();
    p.Breedtegraad = FictieveVragensteller::Breedtegraad;
    p.Lengtegraad = FictieveVragensteller::Lengtegraad;
    p.GeboorteStad = FictieveVragensteller::Plaats;
    p.TijdOnbekend = true;
    p.RadixDetails = KaartDetails{};
    p.RadixDetails->TijdzoneId = FictieveVragensteller::TijdzoneId;
    return p;
}

} // namespace

TEST(TekstSchrijverTest, LaatFictieveVragenstellersEnLosseUurhoekenWeg)
{
    LijstInhoud inhoud;
    BronPersoon losse = Kern::Test::Persoon(2, QStringLiteral("Drager"), true, true);
    BronPersoon fictiefMetUurhoek = Fictief(3);
    BronPersoon fictiefZonderKaart = Fictief(4);
    // The same data but with a chart of another kind: a real person after all.
    BronPersoon gelijkMetSolaar = Fictief(5);
    // Of the three persons with the same fictitious data, 3 has a horary chart and 4 no chart at
    // all, and both are left out. 5 has a solar chart and is written, so the data alone does not
    // decide.
    inhoud.PersonenLijst = {Piet(), losse, fictiefMetUurhoek, fictiefZonderKaart, gelijkMetSolaar};
    inhoud.HoroscopenLijst = {Kern::Test::Horoscoop(3, 1, BronHoroscoopSoort::Uurhoek),
                              Kern::Test::Horoscoop(5, 1, BronHoroscoopSoort::Solaar)};
    const Uitvoer uit = Schrijf(u',', inhoud);

    const auto niet = [](const BronPersoon& p) {
        return Melding{MeldingSoort::FictieveVragenstellerNietGeexporteerd, p.VolledigeNaam(), std::nullopt, p.Id,
                       std::nullopt};
    };
    // The chart notice comes first and counts both charts, also the one of a person who is left
    // out. The skipped persons follow in the order of the list.
    EXPECT_EQ(uit.meldingen,
              (std::vector<Melding>{Melding{MeldingSoort::ExportAfgeleideVervallen, std::nullopt, QStringLiteral("2"),
                                            std::nullopt, std::nullopt},
                                    niet(losse), niet(fictiefMetUurhoek), niet(fictiefZonderKaart)}));
    const QList<QByteArray> rijen = Rijen(uit.bytes);
    ASSERT_EQ(rijen.size(), 2);
    EXPECT_TRUE(rijen[0].startsWith("Piet,"));
    // The time is unknown and so its cell is empty. The time zone in RadixDetails does not reach
    // the Tijdzone column, which is filled from Afwijking alone, and that is absent here.
    EXPECT_EQ(rijen[1], "Onbekende,,vragensteller,1800-01-01,,,Amsterdam,,52.3676,4.9041,,,");
}

TEST(TekstSchrijverTest, LeestPersonenInPaginasVanDuizend)
{
    LijstInhoud inhoud;
    for (qint32 id = 1; id <= 2500; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id)));
    const Uitvoer uit = Schrijf(u'\t', inhoud);
    // The third page holds only 500 persons. The writer must take that as the end and not ask for
    // a fourth page at 3000.
    EXPECT_EQ(inhoud.PersonenOpgehaald,
              (std::vector<std::pair<qint64, qint32>>{{0, 1000}, {1000, 1000}, {2000, 1000}}));
    const QList<QByteArray> rijen = Rijen(uit.bytes);
    ASSERT_EQ(rijen.size(), 2500);
    // The first and last rows show that the order is kept and that nothing is lost or doubled
    // where one page passes into the next.
    EXPECT_TRUE(rijen[0].startsWith("P1\t"));
    EXPECT_TRUE(rijen[2499].startsWith("P2500\t"));
}

namespace {

// Asks for cancellation while the second page is fetched, as a user who stops
// the export in the middle.
class AnnulerendeInhoud : public LijstInhoud {
public:
    // Part of the content, so that the moment of cancelling can depend on the fetch. The test
    // hands the writer a token from this same source.
    AnnuleringsBron bron;
    std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const override
    {
        // The first page starts at 0 and passes unharmed. The const_cast is needed because
        // Personen is const; the object itself must therefore not be declared const.
        if (begin > 0)
            const_cast<AnnuleringsBron&>(bron).Annuleer();
        // The page is still delivered as usual, so the cancellation shows only if the writer
        // checks the token itself.
        return LijstInhoud::Personen(begin, aantal);
    }
};

// Counts what reaches the stream below, and refuses a close.
class TelStroom final : public Stroom {
public:
    QByteArray bytes;
    int spoelingen = 0;
    bool KanLezen() const override { return false; }
    // No seeking and no reading: the writer has to manage by appending from front to back.
    bool KanZoeken() const override { return false; }
    bool KanSchrijven() const override { return true; }
    qint64 Lees(char*, qint64) override { return 0; }
    void Schrijf(const char* bron, qint64 aantal) override { bytes.append(bron, aantal); }
    void Spoel() override { ++spoelingen; }
    qint64 Lengte() const override { return bytes.size(); }
    qint64 Positie() const override { return bytes.size(); }
    void ZetPositie(qint64) override {}
    qint64 Zoek(qint64, ZoekOorsprong) override { return 0; }
    void Sluit() override { ADD_FAILURE() << "the writer closed the stream"; }
};

} // namespace

TEST(TekstSchrijverTest, AnnuleringStoptVoorDeVolgendePersoon)
{
    AnnulerendeInhoud inhoud;
    for (qint32 id = 1; id <= 1500; ++id)
        inhoud.PersonenLijst.push_back(Kern::Test::Persoon(id, QStringLiteral("P%1").arg(id)));
    TekstSchrijver schrijver(u',');
    TelStroom stroom;
    // With 1500 persons the second page is fetched at 1000 and cancels. The export must then end
    // in an exception and not return as if it were complete.
    EXPECT_THROW(schrijver.Schrijf(&inhoud, &stroom, inhoud.bron.Token()), GeannuleerdFout);
    // Flushing belongs to a finished export, so an interrupted one must not have reached it.
    EXPECT_EQ(stroom.spoelingen, 0);

    // A token cancelled beforehand must stop even an export of one person on a single page, where
    // no later fetch gives another chance to notice it.
    AnnuleringsBron vooraf;
    vooraf.Annuleer();
    LijstInhoud een;
    een.PersonenLijst = {Piet()};
    EXPECT_THROW(schrijver.Schrijf(&een, &stroom, vooraf.Token()), GeannuleerdFout);
}

TEST(TekstSchrijverTest, SpoeltDeStroomEnLaatHemOpen)
{
    LijstInhoud inhoud;
    inhoud.PersonenLijst = {Piet()};
    TekstSchrijver schrijver(u';');
    TelStroom stroom;
    schrijver.Schrijf(&inhoud, &stroom, {});
    // Exactly one flush for the whole export, not one for each row or page. A close would fail the
    // test from within TelStroom.
    EXPECT_EQ(stroom.spoelingen, 1);
    EXPECT_EQ(stroom.bytes, Bom + KopPuntkomma
                                + "Piet;van;Jansen;1990-03-15;14:30;+01:00;Amsterdam;NL;52.3676;4.90415;;;"
                                  "Ascendant in Maagd\n");
}

TEST(TekstSchrijverTest, WeigertOntbrekendeArgumenten)
{
    TekstSchrijver schrijver(u';');
    LijstInhoud inhoud;
    GeheugenStroom stroom;
    // The matcher also checks the name of the parameter, so renaming it in the error breaks these
    // tests.
    EXPECT_THAT([&] { schrijver.Schrijf(nullptr, &stroom, {}); }, FaaltOpArgument<ArgumentNullFout>("inhoud"));
    EXPECT_THAT([&] { schrijver.Schrijf(&inhoud, nullptr, {}); }, FaaltOpArgument<ArgumentNullFout>("doel"));
    // The content is checked before anything is written: not even the byte-order mark has reached
    // the stream.
    EXPECT_TRUE(stroom.Inhoud().isEmpty());
}

TEST(TekstSchrijverTest, MapPadenKennenTweeNiveaus)
{
    // Id 1 occurs twice, so five folders give four paths. "A" must win over "Dubbel", both in the
    // path of folder 1 and as the parent's name for folders 2 and 4.
    const std::vector<BronMap> mappen{Kern::Test::Map(1, std::nullopt, QStringLiteral("A")),
                                      Kern::Test::Map(2, 1, QStringLiteral("B")),
                                      Kern::Test::Map(3, 2, QStringLiteral("C")), BronMap{4, std::nullopt, 1, false},
                                      Kern::Test::Map(1, std::nullopt, QStringLiteral("Dubbel"))};
    const auto paden = TekstSchrijver::BouwMapPaden(mappen);
    using Pad = TekstSchrijver::MapPad;
    EXPECT_EQ(paden.size(), 4);
    EXPECT_EQ(paden.value(1), (Pad{QStringLiteral("A"), std::nullopt}));
    EXPECT_EQ(paden.value(2), (Pad{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(paden.value(3), (Pad{QStringLiteral("B"), QStringLiteral("C")}));
    // Without a name of its own, folder 4 shows only its parent and ends up with the same path as
    // folder 1.
    EXPECT_EQ(paden.value(4), (Pad{QStringLiteral("A"), std::nullopt})) << "a folder without a name";
}

TEST(TekstSchrijverTest, AfwijkingVanDeUitersteDuren)
{
    EXPECT_EQ(TekstSchrijver::Afwijking(Duur(14, 0, 0)), QStringLiteral("+14:00"));
    // Seconds appear as soon as there are any, and the sign holds for the whole: not "-00:00" and
    // not "+00:00:59".
    EXPECT_EQ(TekstSchrijver::Afwijking(-Duur(0, 0, 59)), QStringLiteral("-00:00:59"));
    // The sign is taken from the duration before the parts of a second are dropped, so it stays
    // although nothing but zeros is left.
    EXPECT_EQ(TekstSchrijver::Afwijking(Duur(-1)), QStringLiteral("-00:00")) << "a tick below zero";
    // The smallest value has no positive counterpart in two's complement, so simply dropping its
    // sign would overflow. Only the absence of an exception is required, not a particular text.
    EXPECT_NO_THROW(TekstSchrijver::Afwijking(Duur::Kleinste()));
}

TEST(TekstSchrijverTest, SchrijftAtomairEenVolledigBestand)
{
    // Removed with its contents at the end of the test. The QFile below is declared later and so
    // is closed before that.
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    LijstInhoud inhoud;
    BronPersoon p = Piet();
    p.GeboorteStad = QStringLiteral("Bergen; Noord-Holland");
    inhoud.PersonenLijst = {p};
    TekstSchrijver schrijver(u';');
    const QString pad = map.filePath(QStringLiteral("export.csv"));
    // Goes through the file writer instead of a bare stream. The notice about the replaced
    // semicolon must come back through it unchanged in number.
    const auto meldingen = ExportBestandsSchrijver::Schrijf(&schrijver, &inhoud, pad, {});
    EXPECT_EQ(meldingen.size(), 1u);
    QFile bestand(pad);
    // Opened without text mode, so line endings are not translated and the comparison sees the
    // bytes as they are on disk, also on Windows.
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_EQ(bestand.readAll(), Bom + KopPuntkomma
                                     + "Piet;van;Jansen;1990-03-15;14:30;+01:00;Bergen  Noord-Holland;NL;52.3676;"
                                       "4.90415;;;Ascendant in Maagd\n");
}

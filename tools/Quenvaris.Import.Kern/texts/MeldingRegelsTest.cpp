/*
 * Tests the four language tables that turn a Melding into a sentence, a kind name and a notice
 * name. Taal packs one table's three functions as pointers, so the PerTaal tests run one body over
 * Dutch, English, German and French, while MeldingZin and RizivuzidaTabel hold the tables to
 * literal text, case by case. Notices are built through melding(), and the loops over all kinds
 * cast 0 up to AantalMeldingSoorten to a MeldingSoort. Those loops rely on the kinds being
 * numbered without gaps from 0; ElkeZinToontZijnWaarden asserts this against getoondeWaarden,
 * which has to list the kinds in number order.
 */
#include "basis/Fouten.h"
#include "testsupport/ArgumentFouten.h"
#include "testsupport/QtPrinters.h"
#include "texts/MeldingRegels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace Kern;
using Kern::Test::BerichtBevat;
using Kern::Test::FaaltOpArgument;
using namespace Qt::Literals::StringLiterals;

namespace {

// Holds a table as plain function pointers, so a language can be a test parameter and no test has
// to be written out per language.
struct Taal {
    // Serves as the suffix of the PerTaal test names, so it has to be unique and made of letters,
    // digits or underscores. NulKiestDeVormVanDeTaal also compares it with "Fr" and "De"; renaming
    // either here changes which outcome that test expects.
    const char* naam;
    QString (*regel)(const Melding&);
    QString (*soortNaam)(MeldingSoort);
    // Takes the whole notice instead of the kind, because the name of kind 0 depends on whether a
    // subject is present.
    QString (*meldingNaam)(const Melding&);
};

// GoogleTest finds this overload through the namespace of Taal. Without it a parameter would be
// printed as the raw bytes of its pointers, which says nothing in a test listing.
inline void PrintTo(const Taal& t, std::ostream* os)
{
    *os << t.naam;
}

const Taal nl{"Nl", &MeldingRegelsNl::Regel, &MeldingRegelsNl::SoortNaam, &MeldingRegelsNl::Naam};
const Taal en{"En", &MeldingRegelsEn::Regel, &MeldingRegelsEn::SoortNaam, &MeldingRegelsEn::Naam};
const Taal de{"De", &MeldingRegelsDe::Regel, &MeldingRegelsDe::SoortNaam, &MeldingRegelsDe::Naam};
const Taal fr{"Fr", &MeldingRegelsFr::Regel, &MeldingRegelsFr::SoortNaam, &MeldingRegelsFr::Naam};
// A language added here runs through every PerTaal test. The size is written out, so it has to
// grow along with the list.
const std::array<Taal, 4> alleTalen{nl, en, de, fr};

// The braces pass the values on by position, and onderwerp, detail and aanvulling share one type,
// so swapping two of them would still compile. An omitted value is std::nullopt, which is not the
// same input as an empty string; the cases below use both.
Melding melding(MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail = std::nullopt,
                std::optional<qint32> persoonId = std::nullopt, std::optional<QString> aanvulling = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), persoonId, std::move(aanvulling)};
}

// The cast checks no range, which is what lets OnbekendeSoortFaaltMetDeWaarde make a kind from -1
// or from AantalMeldingSoorten.
MeldingSoort soortVan(int waarde)
{
    return static_cast<MeldingSoort>(waarde);
}

// Labels a loop step in a failure trace: 37 gives "soort37". The number is also the index of the
// kind's row in getoondeWaarden.
std::string naamVanSoort(int waarde)
{
    return "soort" + std::to_string(waarde);
}

// A sentence case: one notice in one language and the whole sentence it gives.
struct ZinGeval {
    // Becomes the test name suffix, so it must be unique within the suite and hold no spaces or
    // punctuation.
    std::string naam;
    Taal taal;
    Melding melding;
    // The complete expected text, with its curly quotes and closing full stop, since the
    // comparison is exact.
    QString zin;
};

inline void PrintTo(const ZinGeval& g, std::ostream* os)
{
    *os << g.naam;
}

// Adds nothing to the base class; it only ties the parameter type to a suite name that TEST_P and
// the instantiation can share.
class MeldingZin : public testing::TestWithParam<ZinGeval> {};

TEST_P(MeldingZin, GeeftDeZinVanDeSoort)
{
    const auto& g = GetParam();
    // Compares the whole string, so one changed space, comma or quote sign in a table fails the
    // case. A deliberate rewording therefore has to be made here as well.
    EXPECT_EQ(g.taal.regel(g.melding), g.zin);
}

const auto kaart = MeldingSoort::ExportQuickchartTekensVervangen;
// The kind whose Aanvulling is a count that gets re-formatted: "1234" becomes 1,234 in English and
// 1.234 in Dutch, while "veel" is no number and passes through as it stands.
const auto dubbel = MeldingSoort::MogelijkDubbelePersoon;
// Kind 0, the only one whose notice name changes once a subject is given. Its sentence changes
// with it, from an empty folder record to a surplus birth chart.
const auto spook = MeldingSoort::SpookrecordOvergeslagen;
// Its Detail picks among three forms: "0" mentions only notes, "1" gives "1 derived chart" and "5"
// gives "5 derived charts".
const auto radixWeg = MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix;

// The cases sit on the borders where a table switches form. For a count that means "1" against
// another number: the English folder notice reads "1 folder" but "0 folders". An absent count
// takes the plural and leaves its place empty, hence the sentence starting with a space. For
// PersoonAlAanwezigOvergeslagen "1" stands for the birth chart alone, while "3" is shown as a
// number that includes it. VerweesdEn passes "5" as Detail to show that this kind leaves it out.
INSTANTIATE_TEST_SUITE_P(
    MeldingRegels, MeldingZin,
    testing::Values(
        // The source person's id stands as plain digits; without one nothing is inserted.
        ZinGeval{"VerweesdEn", en, melding(MeldingSoort::VerweesdeHoroscoop, u"Transit 2020"_s, u"5"_s, 42),
                 u"‘Transit 2020’ belongs to person 42, who is no longer in the file; skipped."_s},
        ZinGeval{"VerweesdNl", nl, melding(MeldingSoort::VerweesdeHoroscoop, u"Transit 2020"_s, u"5"_s, 42),
                 u"‘Transit 2020’ hoort bij persoon 42, die niet meer in het bestand staat; overgeslagen."_s},
        ZinGeval{"VerweesdZonderIdEn", en, melding(MeldingSoort::VerweesdeHoroscoop, u"T"_s),
                 u"‘T’ belongs to person , who is no longer in the file; skipped."_s},
        // The one re-formatted count: grouped in the table's culture; absent or empty ends the list after Detail.
        ZinGeval{"DubbelTelEn", en, melding(dubbel, u"Jan"_s, u"3, 8"_s, std::nullopt, u"1234"_s),
                 u"‘Jan’ occurs more than once in the source (numbers 3, 8 and 1,234 more). All copies are imported; merge them yourself in Quenvaris if you wish."_s},
        ZinGeval{"DubbelTelNl", nl, melding(dubbel, u"Jan"_s, u"3, 8"_s, std::nullopt, u"1234"_s),
                 u"‘Jan’ komt meer dan eens voor in de bron (nummers 3, 8 en nog 1.234 andere). Alle exemplaren worden geïmporteerd; voeg ze desgewenst zelf samen in Quenvaris."_s},
        ZinGeval{"DubbelGeenTekstEn", en, melding(dubbel, u"Jan"_s, u"3, 8"_s, std::nullopt, u"veel"_s),
                 u"‘Jan’ occurs more than once in the source (numbers 3, 8 and veel more). All copies are imported; merge them yourself in Quenvaris if you wish."_s},
        ZinGeval{"DubbelLeegEn", en, melding(dubbel, u"Jan"_s, u"3, 8"_s, std::nullopt, u""_s),
                 u"‘Jan’ occurs more than once in the source (numbers 3, 8). All copies are imported; merge them yourself in Quenvaris if you wish."_s},
        ZinGeval{"DubbelAfwezigNl", nl, melding(dubbel, u"Jan"_s, u"3, 8"_s),
                 u"‘Jan’ komt meer dan eens voor in de bron (nummers 3, 8). Alle exemplaren worden geïmporteerd; voeg ze desgewenst zelf samen in Quenvaris."_s},
        // Whole forms per count.
        ZinGeval{"Kind108EenEn", en, melding(kaart, std::nullopt, u"1"_s),
                 u"1 character in names or places did not fit Windows-1252, the character set of this format, and was replaced by a question mark."_s},
        ZinGeval{"Kind108TweeEn", en, melding(kaart, std::nullopt, u"2"_s),
                 u"2 characters in names or places did not fit Windows-1252, the character set of this format, and were replaced by a question mark."_s},
        ZinGeval{"Kind108EenNl", nl, melding(kaart, std::nullopt, u"1"_s),
                 u"1 teken in namen of plaatsen paste niet in Windows-1252, de tekenset van dit formaat, en is vervangen door een vraagteken."_s},
        ZinGeval{"Kind108TweeNl", nl, melding(kaart, std::nullopt, u"2"_s),
                 u"2 tekens in namen of plaatsen pasten niet in Windows-1252, de tekenset van dit formaat, en zijn vervangen door een vraagteken."_s},
        ZinGeval{"Kind108AfwezigIsMeervoudEn", en, melding(kaart, std::nullopt),
                 u" characters in names or places did not fit Windows-1252, the character set of this format, and were replaced by a question mark."_s},
        ZinGeval{"MappenEenEn", en, melding(MeldingSoort::ExportMappenVervallen, std::nullopt, u"1"_s),
                 u"This format has no folders, so the arrangement into 1 folder does not come along. Everyone in them does."_s},
        ZinGeval{"MappenNulEn", en, melding(MeldingSoort::ExportMappenVervallen, std::nullopt, u"0"_s),
                 u"This format has no folders, so the arrangement into 0 folders does not come along. Everyone in them does."_s},
        ZinGeval{"MappenNulNl", nl, melding(MeldingSoort::ExportMappenVervallen, std::nullopt, u"0"_s),
                 u"Dit formaat kent geen mappen, dus de indeling in 0 mappen gaat niet mee. Iedereen die erin zit, gaat wel mee."_s},
        ZinGeval{"MappenEenNl", nl, melding(MeldingSoort::ExportMappenVervallen, std::nullopt, u"1"_s),
                 u"Dit formaat kent geen mappen, dus de indeling in 1 map gaat niet mee. Iedereen die erin zit, gaat wel mee."_s},
        // Forms chosen on Detail or Aanvulling.
        ZinGeval{"OnbekendeMapZonderDetailEn", en, melding(MeldingSoort::OnbekendeMap, u"Jan"_s),
                 u"Jan refers to a folder that is not in the file; it goes to the top level or the fallback folder."_s},
        ZinGeval{"OnbekendeMapZonderDetailNl", nl, melding(MeldingSoort::OnbekendeMap, u"Jan"_s),
                 u"Jan verwijst naar een map die niet in het bestand staat; het komt op het hoogste niveau of in de opvangmap terecht."_s},
        ZinGeval{"RadixNulEn", en, melding(radixWeg, u"Jan"_s, u"0"_s),
                 u"‘Jan’ has no usable birth chart and was not imported; any notes for this person are therefore not carried over either."_s},
        ZinGeval{"RadixEenEn", en, melding(radixWeg, u"Jan"_s, u"1"_s),
                 u"‘Jan’ has no usable birth chart and was not imported; as a result 1 derived chart for this person is not carried over either, and neither are any notes."_s},
        ZinGeval{"RadixVijfEn", en, melding(radixWeg, u"Jan"_s, u"5"_s),
                 u"‘Jan’ has no usable birth chart and was not imported; as a result 5 derived charts for this person are not carried over either, and neither are any notes."_s},
        ZinGeval{"RadixNulNl", nl, melding(radixWeg, u"Jan"_s, u"0"_s),
                 u"‘Jan’ heeft geen bruikbare geboortehoroscoop en is niet geïmporteerd; eventuele notities bij deze persoon gaan daardoor ook niet mee."_s},
        ZinGeval{"RadixEenNl", nl, melding(radixWeg, u"Jan"_s, u"1"_s),
                 u"‘Jan’ heeft geen bruikbare geboortehoroscoop en is niet geïmporteerd; daardoor gaat ook 1 afgeleide horoscoop van deze persoon niet mee, en evenmin eventuele notities."_s},
        ZinGeval{"AanwezigEenEn", en, melding(MeldingSoort::PersoonAlAanwezigOvergeslagen, u"Jan"_s, u"1"_s),
                 u"‘Jan’ already existed in Quenvaris; this person's birth chart was not created again."_s},
        ZinGeval{"AanwezigDrieEn", en, melding(MeldingSoort::PersoonAlAanwezigOvergeslagen, u"Jan"_s, u"3"_s),
                 u"‘Jan’ already existed in Quenvaris; this person and the 3 charts belonging to them (including the birth chart) were not created again."_s},
        ZinGeval{"TransitZonderAanvullingEn", en, melding(MeldingSoort::ZodxKaartAlsTransit, u"K"_s, u"draconic"_s, std::nullopt, u""_s),
                 u"‘K’: the chart type ‘draconic’ has no counterpart in Quenvaris; the chart was imported as a transit at the moment and place in the file."_s},
        ZinGeval{"TransitMetAanvullingEn", en, melding(MeldingSoort::ZodxKaartAlsTransit, u"K"_s, u"draconic"_s, std::nullopt, u"orbs"_s),
                 u"‘K’: the chart type ‘draconic’ has no counterpart in Quenvaris; the chart was imported as a transit at the moment and place in the file. Quenvaris also cannot store or calculate this per chart (orbs); it was calculated with your own Quenvaris settings."_s},
        ZinGeval{"VragenstellerMappenEn", en, melding(MeldingSoort::VragenstellerInMeerdereMappen, u"Jan"_s, u"3"_s),
                 u"‘Jan’ occurs as a querent in 3 folders and has therefore been created as 3 people, one per folder."_s},
        ZinGeval{"VragenstellerMappenNl", nl, melding(MeldingSoort::VragenstellerInMeerdereMappen, u"Jan"_s, u"3"_s),
                 u"‘Jan’ komt als vragensteller voor in 3 mappen en is daarom als 3 personen aangemaakt, één per map."_s},
        // Dutch sentences whose wording is fixed.
        ZinGeval{"DubbeleMapIdNl", nl, melding(MeldingSoort::DubbeleMapId, u"Klanten"_s, u"17"_s),
                 u"‘Klanten’ had een dubbel map-Id (17) in het bronbestand en is overgeslagen; de eerst gevonden map met dat Id is aangehouden."_s},
        ZinGeval{"TijdzoneNietGevondenNl", nl, melding(MeldingSoort::TijdzoneNietGevonden, u"Jan"_s, u"Europe/Amsterdam"_s),
                 u"Voor Jan is geen tijdzone bij de coördinaten gevonden; ‘Europe/Amsterdam’ aangehouden. Het geboortemoment zelf klopt."_s},
        // Kind 0 without a subject keeps its own sentence; the main-database reader's
        // notice about surplus birth charts names the person and the charts skipped.
        ZinGeval{"SpookrecordEn", en, melding(spook, std::nullopt),
                 u"An empty folder record was skipped: a leftover from a deleted folder."_s},
        ZinGeval{"SpookrecordNl", nl, melding(spook, std::nullopt),
                 u"Een leeg maprecord is overgeslagen: een overblijfsel van een verwijderde map."_s},
        ZinGeval{"TweedeRadixEn", en, melding(spook, u"Jan Jansen"_s, u"9"_s, 4),
                 u"‘Jan Jansen’ has more than one birth chart in Quenvaris; the first one was used and the birth chart with number 9 was skipped."_s},
        ZinGeval{"MeerRadicesEn", en, melding(spook, u"Jan Jansen"_s, u"9, 12"_s, 4),
                 u"‘Jan Jansen’ has more than one birth chart in Quenvaris; the first one was used and the birth charts with numbers 9, 12 were skipped."_s},
        ZinGeval{"RadicesZonderNummersEn", en, melding(spook, u"Jan Jansen"_s),
                 u"‘Jan Jansen’ has more than one birth chart in Quenvaris; the first one was used and the others were skipped."_s},
        ZinGeval{"TweedeRadixNl", nl, melding(spook, u"Jan Jansen"_s, u"9"_s, 4),
                 u"‘Jan Jansen’ heeft meer dan één geboortehoroscoop in Quenvaris; de eerste is gebruikt en de geboortehoroscoop met nummer 9 is overgeslagen."_s},
        ZinGeval{"MeerRadicesNl", nl, melding(spook, u"Jan Jansen"_s, u"9, 12"_s, 4),
                 u"‘Jan Jansen’ heeft meer dan één geboortehoroscoop in Quenvaris; de eerste is gebruikt en de geboortehoroscopen met de nummers 9, 12 zijn overgeslagen."_s},
        ZinGeval{"RadicesZonderNummersNl", nl, melding(spook, u"Jan Jansen"_s),
                 u"‘Jan Jansen’ heeft meer dan één geboortehoroscoop in Quenvaris; de eerste is gebruikt en de andere zijn overgeslagen."_s}),
    [](const testing::TestParamInfo<ZinGeval>& info) { return info.param.naam; });

// A Rizivuzida table name shown through the table's own words; exact and case-sensitive.
struct TabelGeval {
    std::string naam;
    Taal taal;
    // The table name as the source spells it, or std::nullopt when there is none, which the
    // sentence shows as a question mark.
    std::optional<QString> tabel;
    // A fragment that must occur in the sentence, not the whole of it. The English and Dutch cases
    // include the word for table and the quotes; the German and French ones give only the
    // translated word.
    QString getoond;
};

inline void PrintTo(const TabelGeval& g, std::ostream* os)
{
    *os << g.naam;
}

class RizivuzidaTabel : public testing::TestWithParam<TabelGeval> {};

// The table name travels as the notice's subject and the row as its Detail, so this covers the
// translation of the subject without fixing the rest of the sentence.
TEST_P(RizivuzidaTabel, ToontDeTabelInDeTaal)
{
    const auto& g = GetParam();
    const QString zin = g.taal.regel(melding(MeldingSoort::RizivuzidaRijOvergeslagen, g.tabel, u"E17"_s));
    // QString::contains respects case by default. That matters for "persnhor", which has to come
    // back unchanged while "PersnHor" turns into "charts".
    EXPECT_TRUE(zin.contains(g.getoond)) << zin.toStdString();
    // The row label must survive whichever way the table name was resolved, including when it is
    // absent.
    EXPECT_TRUE(zin.contains(u"E17"_s)) << zin.toStdString();
}

// Three names are translated in each language: PersnHor, Persgrp and Person. A name outside these,
// such as Notities, is shown as it came in, so a reader can still look it up in the source.
INSTANTIATE_TEST_SUITE_P(
    MeldingRegels, RizivuzidaTabel,
    testing::Values(TabelGeval{"HoroscopenEn", en, u"PersnHor"_s, u"table ‘charts’"_s},
                    TabelGeval{"MappenEn", en, u"Persgrp"_s, u"table ‘folders’"_s},
                    TabelGeval{"PersonenEn", en, u"Person"_s, u"table ‘people’"_s},
                    TabelGeval{"AfwezigEn", en, std::nullopt, u"table ‘?’"_s},
                    TabelGeval{"AndereLettersEn", en, u"persnhor"_s, u"table ‘persnhor’"_s},
                    TabelGeval{"OnbekendEn", en, u"Notities"_s, u"table ‘Notities’"_s},
                    TabelGeval{"HoroscopenNl", nl, u"PersnHor"_s, u"tabel ‘horoscopen’"_s},
                    TabelGeval{"MappenNl", nl, u"Persgrp"_s, u"tabel ‘mappen’"_s},
                    TabelGeval{"PersonenNl", nl, u"Person"_s, u"tabel ‘personen’"_s},
                    TabelGeval{"AfwezigNl", nl, std::nullopt, u"tabel ‘?’"_s},
                    TabelGeval{"HoroscopenDe", de, u"PersnHor"_s, u"Horoskopen"_s},
                    TabelGeval{"MappenDe", de, u"Persgrp"_s, u"Ordnern"_s},
                    TabelGeval{"PersonenDe", de, u"Person"_s, u"Personen"_s},
                    TabelGeval{"HoroscopenFr", fr, u"PersnHor"_s, u"thèmes"_s},
                    TabelGeval{"MappenFr", fr, u"Persgrp"_s, u"dossiers"_s},
                    TabelGeval{"PersonenFr", fr, u"Person"_s, u"personnes"_s}),
    [](const testing::TestParamInfo<TabelGeval>& info) { return info.param.naam; });

// The parameter is the whole language, so a test here reaches a table through taal and does not
// name one.
class PerTaal : public testing::TestWithParam<Taal> {};

// The tests further down are still picked up, because GoogleTest combines suites and
// instantiations when it starts, not in order of declaration. A test then runs under a name such
// as MeldingRegels/PerTaal.JaarBuitenBereikDeeltEenNaam/Nl.
INSTANTIATE_TEST_SUITE_P(MeldingRegels, PerTaal, testing::ValuesIn(alleTalen),
                         [](const testing::TestParamInfo<Taal>& info) { return std::string(info.param.naam); });

TEST_P(PerTaal, OnbekendeSoortFaaltMetDeWaarde)
{
    const Taal taal = GetParam();
    // The two nearest values outside the range: one past the last kind and one before the first. A
    // bounds check that guards a single side fails on the other.
    for (const int waarde : {AantalMeldingSoorten, -1}) {
        // The call is wrapped in a lambda because the matcher has to make it itself to catch the
        // exception. Called directly, it would throw before the matcher ran.
        EXPECT_THAT([&] { taal.regel(melding(soortVan(waarde), u"X"_s)); },
                    FaaltOpArgument<ArgumentBuitenBereikFout>(u"melding"_s, BerichtBevat(QString::number(waarde))))
            << "Regel, " << waarde;
        // The error has to name melding, the parameter of this function. If it came straight out
        // of a SoortNaam call it would name soort and the match would fail.
        EXPECT_THAT([&] { taal.meldingNaam(melding(soortVan(waarde), u"X"_s)); },
                    FaaltOpArgument<ArgumentBuitenBereikFout>(u"melding"_s, BerichtBevat(QString::number(waarde))))
            << "Naam, " << waarde;
        // Here the bad kind is the argument itself, so the expected name is soort. The message has
        // to carry the number, for example -1, in all three checks.
        EXPECT_THAT([&] { taal.soortNaam(soortVan(waarde)); },
                    FaaltOpArgument<ArgumentBuitenBereikFout>(u"soort"_s, BerichtBevat(QString::number(waarde))))
            << "SoortNaam, " << waarde;
    }
}

TEST_P(PerTaal, JaarBuitenBereikDeeltEenNaam)
{
    const Taal taal = GetParam();
    // Two separate kinds, one for reading and one for exporting, must read the same to the user.
    // Renaming one in a table means renaming the other too.
    EXPECT_EQ(taal.soortNaam(MeldingSoort::ZodxJaarBuitenBereik), taal.soortNaam(MeldingSoort::ExportJaarBuitenBereik));
}

TEST_P(PerTaal, ElkeSoortHeeftEenZinEnEenNaam)
{
    const Taal taal = GetParam();
    for (int waarde = 0; waarde < AantalMeldingSoorten; ++waarde) {
        SCOPED_TRACE(naamVanSoort(waarde));
        // With every optional value absent a kind must still give some sentence and not throw;
        // only the text around the gaps is left.
        EXPECT_FALSE(taal.regel(melding(soortVan(waarde), std::nullopt)).isEmpty());
        // Fills all values at once. The subject and numbers contain no quotes, so the quote counts
        // below measure the table's own text. A curly apostrophe counts as a closing quote there
        // and would upset the balance.
        const QString zin = taal.regel(melding(soortVan(waarde), u"ONDERWERP"_s, u"7"_s, 42, u"3"_s));
        EXPECT_FALSE(zin.isEmpty());
        // A quote that is opened is closed again.
        EXPECT_EQ(zin.count(u'‘'), zin.count(u'’')) << zin.toStdString();
        // Trimmed first, so a name of only spaces counts as missing.
        EXPECT_FALSE(taal.soortNaam(soortVan(waarde)).trimmed().isEmpty());
    }
}

// A notice goes by its kind's name, except kind 0 with a subject: that one is a
// surplus natal chart, not the empty record the kind is named after.
TEST_P(PerTaal, NaamIsDeSoortnaamBehalveBijExtraRadix)
{
    const Taal taal = GetParam();
    for (int waarde = 0; waarde < AantalMeldingSoorten; ++waarde) {
        SCOPED_TRACE(naamVanSoort(waarde));
        const QString soortNaam = taal.soortNaam(soortVan(waarde));
        // Without a subject even kind 0 goes by its ordinary name, so this holds for the full
        // range with no exception.
        EXPECT_EQ(taal.meldingNaam(melding(soortVan(waarde), std::nullopt)), soortNaam);
        // The subject comes with a Detail, a person id and an Aanvulling, which shows that none of
        // these changes the name of the other kinds.
        const QString metOnderwerp = taal.meldingNaam(melding(soortVan(waarde), u"Jan"_s, u"9"_s, 4, u"3"_s));
        // For kind 0 the test asks only for a different, non-blank name, so each language is free
        // in its wording.
        if (soortVan(waarde) == spook) {
            EXPECT_NE(metOnderwerp, soortNaam);
            EXPECT_FALSE(metOnderwerp.trimmed().isEmpty());
        } else {
            EXPECT_EQ(metOnderwerp, soortNaam);
        }
    }
}

// The French table counts "0" like "1"; the others take the plural for "0". The
// sentence for "0" with its digit turned into "1" is then exactly the one for "1".
TEST_P(PerTaal, NulKiestDeVormVanDeTaal)
{
    const Taal taal = GetParam();
    const bool nulIsEnkelvoud = std::string(taal.naam) == "Fr";
    // Kinds whose Detail is a count and whose sentence has a singular and a plural, so the form
    // chosen for "0" can be read from the text.
    for (const auto soort : {MeldingSoort::ExportMappenVervallen, MeldingSoort::ExportAfgeleideVervallen,
                             MeldingSoort::ExportQuickchartTekensVervangen, MeldingSoort::ExportQuickchartAfgekapt}) {
        SCOPED_TRACE(naamVanSoort(static_cast<int>(soort)));
        // German "Ordner" has one form for every count, so kind 37 has no number to choose there.
        if (std::string(taal.naam) == "De" && soort == MeldingSoort::ExportMappenVervallen)
            continue;
        // Not const, because the digit is replaced in place below.
        QString nul = taal.regel(melding(soort, std::nullopt, u"0"_s));
        const QString een = taal.regel(melding(soort, std::nullopt, u"1"_s));
        // Exactly one zero may occur, so that the replacement touches the count and nothing else.
        // A second zero elsewhere in the sentence would be changed too and make the two texts
        // differ for the wrong reason. The assertion ends the test, since the comparison would
        // then mean nothing.
        ASSERT_EQ(nul.count(u'0'), 1) << nul.toStdString();
        nul.replace(u'0', u'1');
        // Compares two truth values, so it fails in both directions. In English "0 folders"
        // becomes "1 folders", which differs from "1 folder", and false is expected; in French the
        // two sentences have to be equal.
        EXPECT_EQ(nul == een, nulIsEnkelvoud) << nul.toStdString() << " / " << een.toStdString();
    }
}

// Fixes the literal wording of some names in English and Dutch; the PerTaal tests only compare
// names with each other or check that they are not blank.
TEST(MeldingRegels, KorteNamenVanDeTalen)
{
    EXPECT_EQ(MeldingRegelsEn::SoortNaam(MeldingSoort::SpookrecordOvergeslagen), u"empty record skipped"_s);
    EXPECT_EQ(MeldingRegelsNl::SoortNaam(MeldingSoort::SpookrecordOvergeslagen), u"leeg record overgeslagen"_s);
    // English is checked through the Zodx kind and Dutch through the Export kind.
    // JaarBuitenBereikDeeltEenNaam makes each result hold for the other kind as well.
    EXPECT_EQ(MeldingRegelsEn::SoortNaam(MeldingSoort::ZodxJaarBuitenBereik), u"year out of range"_s);
    EXPECT_EQ(MeldingRegelsNl::SoortNaam(MeldingSoort::ExportJaarBuitenBereik), u"jaar buiten bereik"_s);
    EXPECT_EQ(MeldingRegelsEn::SoortNaam(MeldingSoort::VragenstellerInMeerdereMappen), u"querent in several folders"_s);
    EXPECT_EQ(MeldingRegelsNl::SoortNaam(MeldingSoort::VragenstellerInMeerdereMappen),
              u"vragensteller in meerdere mappen"_s);
}

// Every Dutch sentence and name is Dutch: none may equal the English one. A name
// that reads the same in both languages would go on this list; none does today.
TEST(MeldingRegels, NederlandsWijktAfVanEngels)
{
    // The exemption covers names only. Sentences are compared without one, so a Dutch sentence
    // left in English fails whatever is listed here.
    const std::vector<MeldingSoort> zelfdeNaam{};
    for (int waarde = 0; waarde < AantalMeldingSoorten; ++waarde) {
        SCOPED_TRACE(naamVanSoort(waarde));
        // One notice goes to both tables, so a difference can come only from their text and not
        // from the values filled in.
        const Melding m = melding(soortVan(waarde), u"ONDERWERP"_s, u"7"_s, 42, u"3"_s);
        EXPECT_NE(MeldingRegelsNl::Regel(m), MeldingRegelsEn::Regel(m));
        // With the list empty this is false for each kind, and the name comparison below runs for
        // all of them.
        const bool mag = std::find(zelfdeNaam.begin(), zelfdeNaam.end(), soortVan(waarde)) != zelfdeNaam.end();
        if (!mag) {
            EXPECT_NE(MeldingRegelsNl::SoortNaam(soortVan(waarde)), MeldingRegelsEn::SoortNaam(soortVan(waarde)));
        }
    }
}

// Which of the notice's values each kind's sentence shows, when every value is
// given and the counts are not "1".
enum Waarden : unsigned {
    Geen = 0,
    O = 1,
    D = 2,
    A = 4,
    Id = 8,
};

struct Toont {
    MeldingSoort soort;
    // The exact set: a bit that is set means the value must appear, and a bit that is clear means
    // it must not.
    unsigned waarden;
};

// Each row's index must equal the number of its kind, so a new kind needs its row at the matching
// place. Too many rows do not compile. A row too few leaves a zeroed entry at the end, whose kind
// 0 does not match its index and stops the test. VerweesdeHoroscoop at index 26 has O | Id: its
// sentence shows the subject and the person id but not the Detail, even when one is given.
const std::array<Toont, AantalMeldingSoorten> getoondeWaarden{{
    {MeldingSoort::SpookrecordOvergeslagen, O | D},
    {MeldingSoort::OngeldigeCoordinaat, O | D},
    {MeldingSoort::NegatieveCoordinaat, O | D},
    {MeldingSoort::OnleesbaarMoment, O},
    {MeldingSoort::WarePlaatselijkeTijd, O},
    {MeldingSoort::RizivuzidaRijOvergeslagen, O | D},
    {MeldingSoort::RizivuzidaAyanamsaOnbekend, O | Id},
    {MeldingSoort::OffsetOnleesbaar, O | D},
    {MeldingSoort::SubmapZonderMap, O},
    {MeldingSoort::DubbeleMapId, O | D},
    {MeldingSoort::OnbekendeMap, O | D},
    {MeldingSoort::MapPlatgeslagen, O | D},
    {MeldingSoort::BestaandeMapHergebruikt, O},
    {MeldingSoort::BestaandeMapOntoegankelijk, Geen},
    {MeldingSoort::MapKetenTeLang, O},
    {MeldingSoort::ZodxParameterOntbreekt, O | D},
    {MeldingSoort::ZodxVeldLeeg, O | D},
    {MeldingSoort::ZodxNotitieLeeg, O},
    {MeldingSoort::ZodxOudersAantalOnjuist, O | D},
    {MeldingSoort::ZodxLeeftijdTeGrof, O | D},
    {MeldingSoort::MapWasBeveiligd, O},
    {MeldingSoort::PersoonZonderGeboortegegevens, O},
    {MeldingSoort::TijdOnbekend, O},
    {MeldingSoort::TijdzoneNietGevonden, O | D},
    {MeldingSoort::TijdzoneWijktAf, O | D},
    {MeldingSoort::MogelijkDubbelePersoon, O | D | A},
    {MeldingSoort::VerweesdeHoroscoop, O | Id},
    {MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix, O | D},
    {MeldingSoort::OuderKaartOnvindbaar, O | D},
    {MeldingSoort::HoroscoopOvergeslagen, O | D},
    {MeldingSoort::MomentZelfBerekend, O | D},
    {MeldingSoort::PincodeGezetOpBestaandeMap, O},
    {MeldingSoort::PincodeNietOvergenomenAlBeveiligd, Geen},
    {MeldingSoort::PersoonAlAanwezigOvergeslagen, O | D},
    {MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven, O | D},
    {MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen, Geen},
    {MeldingSoort::NieuweMapLeegOvergeslagen, O},
    {MeldingSoort::ExportMappenVervallen, D},
    {MeldingSoort::ExportAfgeleideVervallen, D},
    {MeldingSoort::ExportTekenNietInTekenset, O | D},
    {MeldingSoort::ExportTekenVervangen, O},
    {MeldingSoort::ZodxVersieNieuwer, D},
    {MeldingSoort::ZodxSubjectOvergeslagen, O | D},
    {MeldingSoort::ZodxSubjectSoortGenegeerd, D},
    {MeldingSoort::ZodxKaartsoortOvergeslagen, O | D},
    {MeldingSoort::ZodxModifierExtensieOnbekend, O | D},
    {MeldingSoort::ZodxTijdInconsistent, O | D},
    {MeldingSoort::ZodxRolOnbekend, O | D},
    {MeldingSoort::ZodxRichtingOngeldig, O | D},
    {MeldingSoort::AfwijkingGenormaliseerd, O | D},
    {MeldingSoort::ZodxTijdOnbekendGenegeerd, O},
    {MeldingSoort::ZodxZodiacOnbekend, O | D},
    {MeldingSoort::ZodxHuizenSysteemGenegeerd, D},
    {MeldingSoort::ZodxHuizenSysteemOpgelegd, O | D},
    {MeldingSoort::ZodxHuizenSysteemAfwijking, O | D},
    {MeldingSoort::ZodxQuenvarisEigenVeldGebruikt, O | D},
    {MeldingSoort::ZodxNotitieLeegOvergeslagen, O},
    {MeldingSoort::ExportOuderKoppelingOntbreekt, O},
    {MeldingSoort::ZodxNotitieFormaatOnbekend, O | D},
    {MeldingSoort::MapNietOntgrendeldOvergeslagen, O},
    {MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen, O},
    {MeldingSoort::ZodxLeeftijdOngeldig, O | D},
    {MeldingSoort::ZodxOudersNietVanToepassing, O | D},
    {MeldingSoort::ZodxPuntOnbekend, O | D},
    {MeldingSoort::ZodxRekenparameterNietVastgelegd, O | D},
    {MeldingSoort::ZodxEigenRekenwijzeGebruikt, O | D},
    {MeldingSoort::ZodxKnoopVariantOnbekend, O | D},
    {MeldingSoort::ZodxInformatiefLidGenegeerd, O | D},
    {MeldingSoort::ZodxKnoopVariantGenegeerd, D},
    {MeldingSoort::ExportKnoopInstellingOnleesbaar, Geen},
    {MeldingSoort::ExportZonneboogHuizenOnleesbaar, Geen},
    {MeldingSoort::ExportGedirigeerdMcOnleesbaar, Geen},
    {MeldingSoort::ZodxKaartAlsTransit, O | D | A},
    {MeldingSoort::ExportCompositeHuizenOnleesbaar, Geen},
    {MeldingSoort::ZodxSurrogaatVervangen, D},
    {MeldingSoort::ZodxZodiacSysteemOnbekend, O | D},
    {MeldingSoort::ZodxHuizenSysteemOnbekend, O | D},
    {MeldingSoort::ZodxWortelSleutelOnbekend, D},
    {MeldingSoort::ZodxSleutelsNietBewaard, D},
    {MeldingSoort::ZodxRecordOnleesbaar, O | D},
    {MeldingSoort::ZodxSubjectIdDubbel, O | D},
    {MeldingSoort::ZodxSequenceDubbel, O | D},
    {MeldingSoort::ZodxWaardeOngeldig, O | D},
    {MeldingSoort::ZodxGeslachtGenegeerd, D},
    {MeldingSoort::ZodxGeslachtOpNietPersoon, O},
    {MeldingSoort::ZodxBronNietBewaard, D},
    {MeldingSoort::ZodxJaarBuitenBereik, O | D},
    {MeldingSoort::ZodxVolgnummerBuitenBereik, O | D},
    {MeldingSoort::ZodxMapOuderHersteld, O | D},
    {MeldingSoort::ZodxVerwijzingOngeldig, O | D},
    {MeldingSoort::ZodxAyanamsaOnbekend, O | D},
    {MeldingSoort::AafSubrecordOvergeslagen, O | D},
    {MeldingSoort::ZodxLosseUurhoekAfgeleideOvergeslagen, O | D},
    {MeldingSoort::ZodxTijdStandaardOnbekend, O | D},
    {MeldingSoort::GemiddeldePlaatselijkeTijd, O},
    {MeldingSoort::ZodxLmtAfwijkendVanPlaats, O | D},
    {MeldingSoort::ZodxDstNietBewaard, D},
    {MeldingSoort::ZodxTijdStandaardNietBewaard, D},
    {MeldingSoort::UurhoekZonderVragensteller, O},
    {MeldingSoort::UurhoekOvergeslagen, O},
    {MeldingSoort::VragenstellerNietBeschikbaar, O},
    {MeldingSoort::FictieveVragenstellerAangemaakt, O | D},
    {MeldingSoort::FictieveVragenstellerNietGeexporteerd, O},
    {MeldingSoort::UurhoekAlAanwezigOvergeslagen, O | D},
    {MeldingSoort::ZodxLidOnbekend, O | D},
    {MeldingSoort::ZodxPrecisieAfgerond, O | D},
    {MeldingSoort::TijdOnbekendMomentVervangen, O | D},
    {MeldingSoort::ExportQuickchartBeperkt, Geen},
    {MeldingSoort::ExportQuickchartTekensVervangen, D},
    {MeldingSoort::ExportQuickchartAfgekapt, D},
    {MeldingSoort::ExportQuickchartTijdBijgesteld, D},
    {MeldingSoort::ExportQuickchartTijdOnbekend, O | D},
    {MeldingSoort::ExportJaarBuitenBereik, O | D},
    {MeldingSoort::ExportKaartZonderPlaats, O | D},
    {MeldingSoort::VragenstellerInMeerdereMappen, O | D},
    {MeldingSoort::ExportKaartNietSchrijfbaar, O | D},
    {MeldingSoort::ExportSurrogaatVervangen, O | D},
    {MeldingSoort::AafJuliaanseDagAfwijking, O | D},
    {MeldingSoort::AafJuliaanseDagStrijdig, O | D | A},
}};

TEST_P(PerTaal, ElkeZinToontZijnWaarden)
{
    const Taal taal = GetParam();
    // The markers are words and digits that do not occur in ordinary sentence text, so finding one
    // proves that the value was inserted. Being no numbers, the Detail and Aanvulling also take
    // the path for a count other than "1", and cannot be altered by digit grouping.
    const Melding m = melding(soortVan(0), u"ONDERWERP"_s, u"DETAILWAARDE"_s, 987654, u"AANVULLING"_s);
    for (std::size_t i = 0; i < getoondeWaarden.size(); ++i) {
        const auto [soort, waarden] = getoondeWaarden[i];
        // Checks the order of the table before using the row. The test stops here because one
        // misplaced row would shift the ones after it and bury the cause in failures.
        ASSERT_EQ(static_cast<std::size_t>(soort), i);
        SCOPED_TRACE(naamVanSoort(static_cast<int>(soort)));
        // A fresh copy per kind, so only Soort differs between the sentences.
        Melding deze = m;
        deze.Soort = soort;
        const QString zin = taal.regel(deze);
        // Both sides are truth values, so a value that turns up without its bit fails just as one
        // that is missing.
        EXPECT_EQ(zin.contains(u"ONDERWERP"_s), (waarden & O) != 0) << zin.toStdString();
        EXPECT_EQ(zin.contains(u"DETAILWAARDE"_s), (waarden & D) != 0) << zin.toStdString();
        EXPECT_EQ(zin.contains(u"AANVULLING"_s), (waarden & A) != 0) << zin.toStdString();
        // Also requires the id as plain digits: grouped as 987,654 it would not be found.
        EXPECT_EQ(zin.contains(u"987654"_s), (waarden & Id) != 0) << zin.toStdString();
    }
}

// The summary kinds open with the count: the digit 1 for one, the count itself otherwise.
TEST_P(PerTaal, OverzichtsSoortenBeginnenMetHetAantal)
{
    const Taal taal = GetParam();
    // In getoondeWaarden these kinds have D alone: they sum up how often something happened and
    // name no subject.
    for (const auto soort : {MeldingSoort::ZodxSubjectSoortGenegeerd, MeldingSoort::ZodxHuizenSysteemGenegeerd,
                             MeldingSoort::ZodxKnoopVariantGenegeerd, MeldingSoort::ZodxSleutelsNietBewaard,
                             MeldingSoort::ZodxGeslachtGenegeerd, MeldingSoort::ZodxBronNietBewaard,
                             MeldingSoort::ZodxDstNietBewaard, MeldingSoort::ZodxTijdStandaardNietBewaard}) {
        SCOPED_TRACE(naamVanSoort(static_cast<int>(soort)));
        const QString een = taal.regel(melding(soort, std::nullopt, u"1"_s));
        // Four digits on purpose. This count is inserted as given, unlike the Aanvulling of
        // MogelijkDubbelePersoon, so 4,711 or 4.711 would fail the check on the opening.
        const QString veel = taal.regel(melding(soort, std::nullopt, u"4711"_s));
        // The space belongs to the check: it makes sure the number ends there and is not the start
        // of a longer one.
        EXPECT_TRUE(een.startsWith(u"1 "_s)) << een.toStdString();
        EXPECT_TRUE(veel.startsWith(u"4711 "_s)) << veel.toStdString();
        // Puts 4711 in place of the leading 1. If the result equals the sentence for 4711, the
        // language uses the same words for one and for many, and the test fails. The copy is
        // needed because replace changes the string it is called on.
        EXPECT_NE(QString(een).replace(0, 1, u"4711"_s), veel) << "geen eigen enkelvoud";
    }
}

// The German and French tables follow their own grouping for the one re-formatted count.
TEST(MeldingRegels, AantalInDeCultuurVanDeTabel)
{
    // Seven digits give two separators, which shows that the grouping repeats and is not placed
    // just once.
    const Melding m = melding(dubbel, u"Jan"_s, u"3"_s, std::nullopt, u"1234567"_s);
    EXPECT_TRUE(MeldingRegelsEn::Regel(m).contains(u"1,234,567"_s));
    EXPECT_TRUE(MeldingRegelsNl::Regel(m).contains(u"1.234.567"_s));
    EXPECT_TRUE(MeldingRegelsDe::Regel(m).contains(u"1.234.567"_s));
    // French groups with the narrow no-break space U+202F, written as an escape because it looks
    // like an ordinary space in an editor. The escape takes exactly four hex digits, so the 234
    // after it stays part of the number.
    EXPECT_TRUE(MeldingRegelsFr::Regel(m).contains(u"1\u202F234\u202F567"_s)) << MeldingRegelsFr::Regel(m).toStdString();
}

// The surplus birth charts notice names the person and the charts in every table.
TEST_P(PerTaal, TweedeRadixNoemtPersoonEnNummers)
{
    const Taal taal = GetParam();
    // The list "9, 12" must appear unbroken. Person id 4 is filled in but not looked for, since
    // the row of kind 0 in getoondeWaarden shows only subject and Detail.
    const QString zin = taal.regel(melding(spook, u"Jan Jansen"_s, u"9, 12"_s, 4));
    EXPECT_TRUE(zin.contains(u"Jan Jansen"_s)) << zin.toStdString();
    EXPECT_TRUE(zin.contains(u"9, 12"_s)) << zin.toStdString();
    // The same kind without a subject is the empty folder record, so a table that ignored the
    // subject and gave one sentence for both would fail here.
    EXPECT_NE(zin, taal.regel(melding(spook, std::nullopt)));
}

} // namespace

/*
 * Renders import notices as report lines and as grouped summary lines, and compares the text with
 * literals per language. A fixed sample of four notices goes through MeldingSamenvatting, which
 * selects or groups them, and then through MeldingLijnen with the table that Taal::KiesVoor picks.
 * The first suite pins whole sentences in English and Dutch. The second feeds one kind of notice,
 * with and without a subject, to the same functions in four languages and takes the sentence from
 * the table itself, so that it pins the words around it.
 */
#include "texts/MeldingLijnen.h"
#include "texts/MeldingSamenvatting.h"
#include "texts/Taal.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

// A small dry run's notices: two persons without birth time, one orphaned chart
// and one possible duplicate with more numbers than the line lists.
std::vector<Melding> Voorbeeld()
{
    // The two TijdOnbekend notices stand apart on purpose of the check: the report keeps this
    // order, while the grouping must bring them together. The 1234 goes in as bare digits and has
    // to come out as 1,234 in English and 1.234 in Dutch.
    return {
        Melding{MeldingSoort::TijdOnbekend, u"Anna de Vries"_s, std::nullopt, 3, std::nullopt},
        Melding{MeldingSoort::VerweesdeHoroscoop, u"Zonnereturn 2020"_s, std::nullopt, 42, std::nullopt},
        Melding{MeldingSoort::TijdOnbekend, u"Bert Smit"_s, std::nullopt, 4, std::nullopt},
        Melding{MeldingSoort::MogelijkDubbelePersoon, u"Jan Jansen"_s, u"7, 9"_s, 7, u"1234"_s},
    };
}

// Puts the total behind the lines as one more string, so a single list comparison covers the
// lines, their order and the count.
QStringList Rapport(const IImportTeksten& teksten)
{
    // The limit of 1000 lies far above the four notices, so `eerste` holds the whole sample and
    // `totaal` is 4; cutting a long list short is not exercised here.
    const auto [eerste, totaal] = MeldingSamenvatting::EersteEnTotaal(Reeks<Melding>::VanLijst(Voorbeeld()), 1000);
    QStringList regels;
    for (const Melding& melding : eerste)
        regels << MeldingLijnen::RapportRegel(teksten, melding);
    regels << QString::number(totaal);
    return regels;
}

// Four notices give three lines, since the two of one kind share a group. The groups follow the
// order in which their kinds first occur in the sample.
QStringList Groepen(const IImportTeksten& teksten)
{
    QStringList regels;
    for (const MeldingGroep& groep : MeldingSamenvatting::Groepeer(Reeks<Melding>::VanLijst(Voorbeeld())))
        regels << MeldingLijnen::GroepRegel(teksten, groep);
    return regels;
}

} // namespace

// `naam` becomes the suffix of the test name, so it must be unique within the suite and hold just
// letters, digits or underscores. `rapport` ends with the total as text, the way Rapport returns
// it.
struct WeergaveGeval {
    const char* naam;
    const char* taal;
    QStringList rapport;
    QStringList groepen;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. Without it a failure would show the parameter as raw bytes.
inline void PrintTo(const WeergaveGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class MeldingWeergave : public ::testing::TestWithParam<WeergaveGeval> {};

TEST_P(MeldingWeergave, RapportregelsEnGroepen)
{
    const WeergaveGeval& geval = GetParam();
    // An unknown code yields the English table and no failure, so a mistyped `taal` shows up as a
    // difference in text.
    const IImportTeksten& teksten = Taal::KiesVoor(QString::fromLatin1(geval.taal));
    EXPECT_EQ(Rapport(teksten), geval.rapport);
    EXPECT_EQ(Groepen(teksten), geval.groepen);
}

// A group of two opens with "2× ", the kind and a colon, followed by the sentence of its first
// notice; a group of one is the bare sentence. Report lines carry the kind in square brackets
// after two spaces.
INSTANTIATE_TEST_SUITE_P(
    Talen, MeldingWeergave,
    ::testing::Values(
        WeergaveGeval{
            "Engels", "en",
            {u"  [birth time unknown] Anna de Vries has no birth time; 12:00 was used and the time is marked as unknown."_s,
             u"  [chart without a person] ‘Zonnereturn 2020’ belongs to person 42, who is no longer in the file; skipped."_s,
             u"  [birth time unknown] Bert Smit has no birth time; 12:00 was used and the time is marked as unknown."_s,
             u"  [possible duplicate person] ‘Jan Jansen’ occurs more than once in the source (numbers 7, 9 and 1,234 more). All copies are imported; merge them yourself in Quenvaris if you wish."_s,
             u"4"_s},
            {u"2× birth time unknown: Anna de Vries has no birth time; 12:00 was used and the time is marked as unknown."_s,
             u"‘Zonnereturn 2020’ belongs to person 42, who is no longer in the file; skipped."_s,
             u"‘Jan Jansen’ occurs more than once in the source (numbers 7, 9 and 1,234 more). All copies are imported; merge them yourself in Quenvaris if you wish."_s}},
        WeergaveGeval{
            "Nederlands", "nl",
            {u"  [geboortetijd onbekend] Anna de Vries heeft geen geboortetijd; 12:00 uur is gebruikt en de tijd is als onbekend gemarkeerd."_s,
             u"  [horoscoop zonder persoon] ‘Zonnereturn 2020’ hoort bij persoon 42, die niet meer in het bestand staat; overgeslagen."_s,
             u"  [geboortetijd onbekend] Bert Smit heeft geen geboortetijd; 12:00 uur is gebruikt en de tijd is als onbekend gemarkeerd."_s,
             u"  [mogelijk dubbele persoon] ‘Jan Jansen’ komt meer dan eens voor in de bron (nummers 7, 9 en nog 1.234 andere). Alle exemplaren worden geïmporteerd; voeg ze desgewenst zelf samen in Quenvaris."_s,
             u"4"_s},
            {u"2× geboortetijd onbekend: Anna de Vries heeft geen geboortetijd; 12:00 uur is gebruikt en de tijd is als onbekend gemarkeerd."_s,
             u"‘Zonnereturn 2020’ hoort bij persoon 42, die niet meer in het bestand staat; overgeslagen."_s,
             u"‘Jan Jansen’ komt meer dan eens voor in de bron (nummers 7, 9 en nog 1.234 andere). Alle exemplaren worden geïmporteerd; voeg ze desgewenst zelf samen in Quenvaris."_s}}),
    [](const auto& info) { return std::string(info.param.naam); });

// Kind 0 from the main program's database names a person with surplus natal
// charts; its lines say so instead of speaking of an empty record, which is what
// kind 0 without a subject still is.
struct ExtraRadixGeval {
    const char* naam;
    const char* taal;
    QString rapportregel;
    // Holds the separator as well as the words, because French sets a no-break space before the
    // colon where the other three languages do not.
    QString groepsregel;
    QString zonderOnderwerp;
};

inline void PrintTo(const ExtraRadixGeval& geval, std::ostream* os)
{
    *os << geval.naam;
}

class ExtraRadixWeergave : public ::testing::TestWithParam<ExtraRadixGeval> {};

TEST_P(ExtraRadixWeergave, NoemtDeOvergeslagenGeboortehoroscoop)
{
    const ExtraRadixGeval& geval = GetParam();
    const IImportTeksten& teksten = Taal::KiesVoor(QString::fromLatin1(geval.taal));
    // Both notices have the same kind; the presence of the subject and the other values is what
    // must change the wording.
    const Melding extra{MeldingSoort::SpookrecordOvergeslagen, u"Jan"_s, u"9"_s, 4, std::nullopt};
    const Melding leeg{MeldingSoort::SpookrecordOvergeslagen, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const QString zin = teksten.MeldingRegel(extra);

    EXPECT_EQ(MeldingLijnen::RapportRegel(teksten, extra), u"  ["_s + geval.rapportregel + u"] "_s + zin);
    // The same notice goes in twice because a group of one would show the bare sentence, without
    // the count and the kind this check is about.
    const auto groepen = MeldingSamenvatting::Groepeer(Reeks<Melding>::VanLijst(std::vector<Melding>{extra, extra}));
    // Fatal, since front() on an empty result would be undefined behaviour.
    ASSERT_EQ(groepen.size(), 1u);
    EXPECT_EQ(MeldingLijnen::GroepRegel(teksten, groepen.front()), u"2× "_s + geval.groepsregel + zin);
    EXPECT_EQ(MeldingLijnen::RapportRegel(teksten, leeg),
              u"  ["_s + geval.zonderOnderwerp + u"] "_s + teksten.MeldingRegel(leeg));
    // Asked for the kind alone, without a notice, the table still gives the empty-record name.
    EXPECT_EQ(teksten.MeldingSoortNaam(MeldingSoort::SpookrecordOvergeslagen), geval.zonderOnderwerp);
}

INSTANTIATE_TEST_SUITE_P(
    Talen, ExtraRadixWeergave,
    ::testing::Values(ExtraRadixGeval{"Engels", "en", u"extra natal chart skipped"_s,
                                      u"extra natal chart skipped: "_s, u"empty record skipped"_s},
                      ExtraRadixGeval{"Nederlands", "nl", u"extra geboortehoroscoop overgeslagen"_s,
                                      u"extra geboortehoroscoop overgeslagen: "_s, u"leeg record overgeslagen"_s},
                      ExtraRadixGeval{"Duits", "de", u"zusätzliches Radix übersprungen"_s,
                                      u"zusätzliches Radix übersprungen: "_s, u"leerer Datensatz übersprungen"_s},
                      ExtraRadixGeval{"Frans", "fr", u"thème natal supplémentaire ignoré"_s,
                                      u"thème natal supplémentaire ignoré\u00A0: "_s,
                                      u"enregistrement vide ignoré"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

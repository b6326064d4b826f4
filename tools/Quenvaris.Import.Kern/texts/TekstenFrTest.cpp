/*
 * Checks the French text table on four points: nothing is left in English, the typography is
 * French, counts choose the right grammatical form, and selected sentences match word for word.
 * The first two walk through the full list of members and notice kinds, so a new member or kind is
 * covered once it appears in that list or count. The last two are parameterised: each case pairs a
 * test name with a function that asks the table for one text. The tests reach the table through
 * the IImportTeksten interface, with the English table and the notice functions used as a
 * yardstick.
 */
#include "texts/MeldingRegels.h"
#include "texts/Taal.h"
#include "texts/TekstenEn.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TekstLeden.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

using Kern::Test::Lid;

// Fetches the table by language code, the route a language choice takes, so the tests also depend
// on "fr" leading to the French table.
const IImportTeksten& Frans()
{
    return Taal::KiesVoor(u"fr"_s);
}


// Texts that are rightly the same in French and English: program and
// character-set names, and the French words the report and the field kinds
// are given that happen to be spelled as in English.
const std::set<std::string> GelijkAanEngels{
    "ProgrammaNaam(Rizivuzida)",
    "ToewijzingTekensetUtf8()",
    "ToewijzingTekensetWindows1252()",
    "RapportBron()",
    "TekstVeldSoortNaam(TekstVeldSoort::Breedtegraad)",
    "TekstVeldSoortNaam(TekstVeldSoort::Lengtegraad)",
    "TekstVeldSoortNaam(TekstVeldSoort::Notities)",
};

// Fills all five members so that no sentence falls back to a form for absent data. The defaults
// "7" and "3" are both plural counts, which leaves a test free to vary one of them without the
// other changing form.
Melding Vol(MeldingSoort soort, std::optional<QString> detail = u"7"_s, std::optional<QString> aanvulling = u"3"_s)
{
    return Melding{soort, u"ONDERWERP"_s, std::move(detail), 42, std::move(aanvulling)};
}

// The cast does no range check. Callers loop from 0 up to but not including AantalMeldingSoorten,
// which relies on the kinds being numbered consecutively from 0.
MeldingSoort SoortVan(int waarde)
{
    return static_cast<MeldingSoort>(waarde);
}

// Notices with every member filled that reach every form of every kind: the
// counts that choose a form, a list of numbers, and an empty addition.
std::vector<Melding> MeldingenVan(MeldingSoort soort)
{
    // The details "0", "1" and "2" tell the French rule (0 and 1 singular) from the rule of
    // singular for 1 only, "9, 12" reaches sentences that list several numbers, and the empty
    // addition reaches those that drop their tail.
    return {Vol(soort), Vol(soort, u"0"_s), Vol(soort, u"1"_s), Vol(soort, u"2"_s), Vol(soort, u"9, 12"_s),
            Vol(soort, u"7"_s, u""_s)};
}

TEST(TekstenFr, GeenLidAntwoordtInHetEngels)
{
    // English words with French number and date formatting. With an English culture, a text still
    // in English could differ merely by 1,5 against 1.5 and so pass as translated.
    const Kern::Test::EngelsMetCultuur en{QLocale(QLocale::French, QLocale::France)};
    // Stops the test at once, because the comparisons below say nothing about the wording when the
    // two cultures differ.
    ASSERT_EQ(Frans().Cultuur(), en.Cultuur());
    for (const Lid& lid : Kern::Test::TekstLeden()) {
        const bool gelijk = lid.tekst(Frans()) == lid.tekst(en);
        // The list works in both directions: a text outside it must differ from English, and a
        // text on it must still be equal. An entry that becomes outdated after a rewording
        // therefore fails too. The key is the exact call text in lid.aanroep, arguments included.
        if (GelijkAanEngels.count(lid.aanroep) > 0)
            EXPECT_TRUE(gelijk) << lid.aanroep << " staat ten onrechte op de lijst van gelijke teksten";
        else
            EXPECT_FALSE(gelijk) << lid.aanroep << " is nog Engels: " << lid.tekst(Frans()).toStdString();
    }
}

TEST(TekstenFr, GeenMeldingAntwoordtInHetEngels)
{
    // The kinds are visited by number, so a newly added kind is tested without a change here as
    // long as the count grows with it.
    for (int waarde = 0; waarde < AantalMeldingSoorten; ++waarde) {
        // Adds the number of the kind to a failure inside this pass; the expectations below do not
        // name it themselves.
        SCOPED_TRACE("soort " + std::to_string(waarde));
        auto meldingen = MeldingenVan(SoortVan(waarde));
        // With nothing filled in, a kind still has its own French sentence.
        meldingen.push_back(Melding{SoortVan(waarde), std::nullopt, std::nullopt, std::nullopt, std::nullopt});
        for (const Melding& m : meldingen) {
            // The first expectation shows that the table passes the notice on to the French rules,
            // the second that those rules differ from the English ones. Together they rule out a
            // table that inherits the English sentence while the French one exists unused.
            EXPECT_EQ(Frans().MeldingRegel(m), MeldingRegelsFr::Regel(m));
            EXPECT_NE(MeldingRegelsFr::Regel(m), MeldingRegelsEn::Regel(m)) << MeldingRegelsFr::Regel(m).toStdString();
        }
        EXPECT_NE(MeldingRegelsFr::SoortNaam(SoortVan(waarde)), MeldingRegelsEn::SoortNaam(SoortVan(waarde)));
        EXPECT_EQ(Frans().MeldingSoortNaam(SoortVan(waarde)), MeldingRegelsFr::SoortNaam(SoortVan(waarde)));
    }
}

// Every French string the table gives: the members, every form of every
// notice sentence and every short kind name.
std::vector<std::pair<std::string, QString>> AlleFranseTeksten()
{
    // Each text is paired with a label, so that a typography failure can name the member or the
    // kind it came from.
    std::vector<std::pair<std::string, QString>> teksten;
    for (const Lid& lid : Kern::Test::TekstLeden())
        teksten.emplace_back(lid.aanroep, lid.tekst(Frans()));
    for (int waarde = 0; waarde < AantalMeldingSoorten; ++waarde) {
        const std::string soort = "soort " + std::to_string(waarde);
        // The variants of one kind share a label; the text printed with a failure tells them
        // apart.
        for (const Melding& m : MeldingenVan(SoortVan(waarde)))
            teksten.emplace_back(soort + " zin", Frans().MeldingRegel(m));
        teksten.emplace_back(soort + " naam", Frans().MeldingSoortNaam(SoortVan(waarde)));
    }
    return teksten;
}

// What is wrong with the French typography of one text, empty when nothing is.
std::string TypografieFout(const QString& tekst)
{
    // The no-break space U+00A0 belongs before a colon and inside guillemets; the narrow no-break
    // space U+202F belongs before a semicolon, question mark and exclamation mark. They look alike
    // on screen, so only a comparison by code point separates them.
    const QChar nbsp(0x00A0);
    const QChar smal(0x202F);
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar teken = tekst.at(i);
        // At either end of the text the missing neighbour is a null character, which equals no
        // space and is no digit. A colon at position 0 or an opening guillemet at the very end is
        // thus reported, without reading outside the string.
        const QChar ervoor = i > 0 ? tekst.at(i - 1) : QChar();
        const QChar erna = i + 1 < tekst.size() ? tekst.at(i + 1) : QChar();
        const std::string plek = " op " + std::to_string(i);
        // A clock time such as 12:00 keeps its colon tight.
        if (teken == u':' && !(ervoor.isDigit() && erna.isDigit()) && ervoor != nbsp)
            return "dubbele punt zonder vaste spatie" + plek;
        // The ordinary no-break space is refused here as well: only the narrow one counts, so "a",
        // U+00A0, ";" is an error.
        if ((teken == u';' || teken == u'?' || teken == u'!') && ervoor != smal)
            return "leesteken zonder smalle vaste spatie" + plek;
        if (teken == u'«' && erna != nbsp)
            return "« zonder vaste spatie erna" + plek;
        if (teken == u'»' && ervoor != nbsp)
            return "» zonder vaste spatie ervoor" + plek;
        // A plain space beside a fixed one doubles the gap and allows the line break that the
        // fixed space is there to prevent. In "a", space, U+00A0, ":" the colon itself would pass,
        // since U+00A0 stands before it; this condition reports the text at index 2.
        if ((teken == nbsp || teken == smal) && (ervoor == u' ' || erna == u' '))
            return "spatie voor een vaste spatie" + plek;
        // The straight apostrophe is absent from this list on purpose of the wording: sentences
        // such as "n'a" use it. A curly apostrophe in one text would make the table inconsistent
        // and is reported.
        if (teken == u'‘' || teken == u'’' || teken == u'“' || teken == u'”' || teken == u'„' || teken == u'"')
            return "aanhalingsteken dat niet Frans is" + plek;
    }
    // Only the truncated-list line starts indented; no text has two spaces in a row after that.
    const QString zonderInspringing = tekst.trimmed();
    // Trimming first spares the indentation of "  … et 2 autres", while "a  b" keeps its inner
    // pair and is reported.
    if (zonderInspringing.contains(u"  "_s))
        return "twee spaties achter elkaar";
    if (tekst.contains(u"..."_s))
        return "drie punten in plaats van …";
    // The word boundaries and the case-sensitive match leave Kio and Mio alone, as neither
    // contains one of these units as a whole word. Being static, the pattern is built once for all
    // calls.
    static const QRegularExpression engelseEenheid(u"\\b(bytes?|KiB|MiB|GiB|TiB)\\b"_s);
    if (tekst.contains(engelseEenheid))
        return "Engelse eenheid";
    // An empty string means no fault. The earlier returns stop at the first fault found, so a text
    // with several needs more than one run to show them all.
    return {};
}

TEST(TekstenFr, VolgtDeFranseTypografie)
{
    // Comparing with an empty string instead of testing for emptiness makes a failure print the
    // fault and its position.
    for (const auto& [naam, tekst] : AlleFranseTeksten())
        EXPECT_EQ(TypografieFout(tekst), "") << naam << ": " << tekst.toStdString();
}

// The check itself catches what it is meant to catch.
TEST(TekstenFr, TypografieControleHerkentFouten)
{
    // Plain spaces where French wants fixed ones, and the other faults, one per text.
    const QString spatie(u' ');
    // The plain space is added through a variable to keep it visibly apart from the escaped fixed
    // spaces. Each guillemet case breaks one side only, so the opening and the closing check are
    // each proved separately.
    for (const QString& fout : {u"Étape 1"_s + spatie + u": x"_s, u"a"_s + spatie + u"; b"_s,
                                u"«"_s + spatie + u"x\u00A0»"_s, u"«\u00A0x"_s + spatie + u"»"_s, u"‘x’"_s,
                                u"quoi?"_s, u"a  b"_s, u"Lecture..."_s, u"64 MiB"_s, u"a \u00A0: b"_s})
        EXPECT_NE(TypografieFout(fout), "") << fout.toStdString();
    // These guard against a check that is too strict: the clock time must keep its tight colon,
    // and the indented line must pass despite its two leading spaces.
    for (const QString& goed : {u"Étape 1 sur 2\u00A0: x"_s, u"a\u202F; b"_s, u"«\u00A0x\u00A0»"_s, u"12:00"_s,
                                u"  … et 2 autres"_s, u"64 Mio"_s})
        EXPECT_EQ(TypografieFout(goed), "") << goed.toStdString();
}

// The French table counts nothing like one: a member given 0 reads exactly as
// the same member given 1 with the digit changed; given 2 it reads otherwise.
struct AantalGeval {
    // Becomes part of the test name, so it must be unique within its instantiation and hold only
    // letters and digits, as GoogleTest requires.
    const char* naam;
    // The table is an argument rather than something captured, so a case can be built without
    // looking the table up first.
    std::function<QString(const IImportTeksten&, int)> tekst;
};

// GoogleTest finds this through the namespace of the type and prints the name; otherwise it would
// show the raw bytes of the struct.
inline void PrintTo(const AantalGeval& g, std::ostream* os)
{
    *os << g.naam;
}

// Carries no state of its own; it only ties the parameter type to the tests.
class FransAantal : public ::testing::TestWithParam<AantalGeval> {};

// Compares the texts for 0, 1 and 2 with one another instead of with fixed wordings, so a
// rewording passes as long as the singular and plural rule holds.
TEST_P(FransAantal, NulEnEenZijnEnkelvoud)
{
    const auto& g = GetParam();
    const QString nul = g.tekst(Frans(), 0);
    const QString een = g.tekst(Frans(), 1);
    const QString twee = g.tekst(Frans(), 2);
    // Matches a 0 standing alone. The lookarounds skip digits next to another digit or to the
    // narrow space that groups thousands, so the zeros in "1 000" stay as they are.
    static const QRegularExpression losseNul(u"(?<![0-9\u202F])0(?![0-9\u202F])"_s);
    static const QRegularExpression losseTwee(u"(?<![0-9\u202F])2(?![0-9\u202F])"_s);
    // Replacing works in place, hence the copy of the const text. "0 dossier" becomes "1 dossier"
    // and must then equal the text for 1.
    EXPECT_EQ(QString(nul).replace(losseNul, u"1"_s), een) << nul.toStdString();
    // After the digit is changed the text must still differ, which proves a plural form: "2
    // dossiers" turns into "1 dossiers", not "1 dossier". Without this step a table that ignored
    // the count's grammar would pass.
    EXPECT_NE(QString(twee).replace(losseTwee, u"1"_s), een) << twee.toStdString();
}

using T = const IImportTeksten&;

AantalGeval Soort(const char* naam, MeldingSoort soort)
{
    // The count goes in as the detail text, while the addition stays "3" and the number 42, so
    // only the detail can change the form. The kind is captured by value because the function
    // outlives this call.
    return AantalGeval{naam, [soort](T t, int n) { return t.MeldingRegel(Vol(soort, QString::number(n))); }};
}

// The counts not under test are fixed at 5: always plural, and never mistaken for the lone 0 or 2
// being replaced. Afgekapt varies the number left out, so n = 1 passes 999 shown of 1000.
// Achtervoegsel puts the digit in front itself, because the member returns only the suffix.
INSTANTIATE_TEST_SUITE_P(
    Leden, FransAantal,
    ::testing::Values(AantalGeval{"NogTeKiezen", [](T t, int n) { return t.VragenstellerNogTeKiezen(n); }},
                      AantalGeval{"BronGevondenPersonen", [](T t, int n) { return t.BronGevonden(n, 5, 5); }},
                      AantalGeval{"BronGevondenMappen", [](T t, int n) { return t.BronGevonden(5, n, 5); }},
                      AantalGeval{"BronGevondenAfgeleid", [](T t, int n) { return t.BronGevonden(5, 5, n); }},
                      AantalGeval{"Verweesd", [](T t, int n) { return t.BronWaarvanVerweesd(n); }},
                      AantalGeval{"AantalPersonen", [](T t, int n) { return t.ToewijzingAantalPersonen(n); }},
                      AantalGeval{"Achtervoegsel",
                                  [](T t, int n) { return QString::number(n) + t.PersonenAchtervoegsel(n); }},
                      AantalGeval{"SamenvattingRadix", [](T t, int n) { return t.Samenvatting(5, 5, n, 5, 5); }},
                      AantalGeval{"SamenvattingAfgeleid", [](T t, int n) { return t.Samenvatting(5, 5, 5, n, 5); }},
                      AantalGeval{"SamenvattingMappen", [](T t, int n) { return t.Samenvatting(5, 5, 5, 5, n); }},
                      AantalGeval{"Hergebruikt", [](T t, int n) { return t.SamenvattingHergebruikt(n); }},
                      AantalGeval{"Berekend", [](T t, int n) { return t.SamenvattingBerekend(n); }},
                      AantalGeval{"VoltooidPersonen",
                                  [](T t, int n) { return t.ImportVoltooid(n, 5, 5, std::nullopt); }},
                      AantalGeval{"VoltooidHoroscopen",
                                  [](T t, int n) { return t.ImportVoltooid(5, n, 5, std::nullopt); }},
                      AantalGeval{"VoltooidMappen", [](T t, int n) { return t.ImportVoltooid(5, 5, n, std::nullopt); }},
                      AantalGeval{"Voortgang", [](T t, int n) { return t.VoortgangPersonen(n, n); }},
                      AantalGeval{"Afgekapt", [](T t, int n) { return t.RapportMeldingenAfgekapt(1000 - n, 1000); }}),
    [](const auto& info) { return std::string(info.param.naam); });

// Notice kinds whose count governs a noun or verb: the French rule is chosen
// on the count text, so "0" reads like "1".
INSTANTIATE_TEST_SUITE_P(
    Meldingen, FransAantal,
    ::testing::Values(Soort("GekoppeldeKaarten", MeldingSoort::ZodxOudersAantalOnjuist),
                      Soort("MappenVervallen", MeldingSoort::ExportMappenVervallen),
                      Soort("AfgeleideVervallen", MeldingSoort::ExportAfgeleideVervallen),
                      Soort("OudersNietVanToepassing", MeldingSoort::ZodxOudersNietVanToepassing),
                      Soort("Surrogaat", MeldingSoort::ZodxSurrogaatVervangen),
                      Soort("FictieveVragensteller", MeldingSoort::FictieveVragenstellerAangemaakt),
                      Soort("TekensVervangen", MeldingSoort::ExportQuickchartTekensVervangen),
                      Soort("Afgekapt", MeldingSoort::ExportQuickchartAfgekapt),
                      Soort("TijdBijgesteld", MeldingSoort::ExportQuickchartTijdBijgesteld),
                      Soort("MeerdereMappen", MeldingSoort::VragenstellerInMeerdereMappen)),
    [](const auto& info) { return std::string(info.param.naam); });

// Notice kinds with a whole sentence per count take the singular sentence for
// exactly "1", as in every language; "0" takes the other sentence.
class FransHeleZin : public ::testing::TestWithParam<AantalGeval> {};

// The mirror image of the test above: here 0 goes with 2. The text for 0 with its digit changed to
// 2 must equal the text for 2, and the text for 2 with its digit changed to 1 must differ from the
// text for 1.
TEST_P(FransHeleZin, AlleenEenIsEnkelvoud)
{
    const auto& g = GetParam();
    const QString nul = g.tekst(Frans(), 0);
    const QString een = g.tekst(Frans(), 1);
    const QString twee = g.tekst(Frans(), 2);
    static const QRegularExpression losseNul(u"(?<![0-9\u202F])0(?![0-9\u202F])"_s);
    static const QRegularExpression losseTwee(u"(?<![0-9\u202F])2(?![0-9\u202F])"_s);
    EXPECT_EQ(QString(nul).replace(losseNul, u"2"_s), twee) << nul.toStdString();
    EXPECT_NE(QString(twee).replace(losseTwee, u"1"_s), een) << twee.toStdString();
}

// A kind belongs in this list or in the previous one, not in both: the text for 0 would have to
// follow the form of 1 and that of 2 at once, which cannot hold when those two differ.
INSTANTIATE_TEST_SUITE_P(
    Meldingen, FransHeleZin,
    ::testing::Values(
                      Soort("SubjectSoort", MeldingSoort::ZodxSubjectSoortGenegeerd),
                      Soort("HuizenGenegeerd", MeldingSoort::ZodxHuizenSysteemGenegeerd),
                      Soort("HuizenOpgelegd", MeldingSoort::ZodxHuizenSysteemOpgelegd),
                      Soort("EigenVeld", MeldingSoort::ZodxQuenvarisEigenVeldGebruikt),
                      Soort("KnoopVariant", MeldingSoort::ZodxKnoopVariantGenegeerd),
                      Soort("Sleutels", MeldingSoort::ZodxSleutelsNietBewaard),
                      Soort("Geslacht", MeldingSoort::ZodxGeslachtGenegeerd),
                      Soort("Bron", MeldingSoort::ZodxBronNietBewaard),
                      Soort("LosseUurhoek", MeldingSoort::ZodxLosseUurhoekAfgeleideOvergeslagen),
                      Soort("Dst", MeldingSoort::ZodxDstNietBewaard),
                      Soort("TijdStandaard", MeldingSoort::ZodxTijdStandaardNietBewaard)),
    [](const auto& info) { return std::string(info.param.naam); });

// Whole French sentences: the wordings given for French and the forms that
// depend on French grammar.
struct ZinGeval {
    // Used as the suffix of the test name, under the same limits as in AantalGeval.
    const char* naam;
    std::function<QString(const IImportTeksten&)> tekst;
    // The full text, with fixed spaces written as escapes so that a wrong kind of space is visible
    // in the source.
    QString verwacht;
};

inline void PrintTo(const ZinGeval& g, std::ostream* os)
{
    *os << g.naam;
}

class FransZin : public ::testing::TestWithParam<ZinGeval> {};

TEST_P(FransZin, GeeftDeFranseTekst)
{
    // Exact equality, so a plain space in place of a fixed one fails just as a wrong word does.
    EXPECT_EQ(GetParam().tekst(Frans()), GetParam().verwacht);
}

// The notice is copied into the function, since the case is kept until the test runs, long after
// this parameter is gone.
ZinGeval Zin(const char* naam, Melding m, QString verwacht)
{
    return ZinGeval{naam, [m](T t) { return t.MeldingRegel(m); }, std::move(verwacht)};
}

// Leaves out the number that Vol fills with 42, and passes absent parts as std::nullopt. That
// differs from an empty string: both can be tested separately for a sentence that treats them
// differently.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail = std::nullopt,
          std::optional<QString> aanvulling = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), std::nullopt, std::move(aanvulling)};
}

// The cases sit on the points where the sentence changes shape. An addition of "1" gives "1
// autre", "1234" is grouped and plural, and an empty one drops the tail. A detail of "12" takes
// the singular, "12, 15" the plural, and no detail the general wording. For
// SpookrecordOvergeslagen a missing subject leads to the sentence about an empty folder record.
INSTANTIATE_TEST_SUITE_P(
    Zinnen, FransZin,
    ::testing::Values(
        Zin("DubbeleMapId", M(MeldingSoort::DubbeleMapId, u"Famille"_s, u"17"_s),
            u"«\u00A0Famille\u00A0» avait un identifiant de dossier en double (17) dans le fichier source et a été "
            u"ignoré\u202F; le premier dossier trouvé avec cet identifiant a été conservé."_s),
        Zin("TijdzoneNaOpening", M(MeldingSoort::TijdzoneNietGevonden, u"Jeanne Martin"_s, u"Europe/Paris"_s),
            u"Aucun fuseau horaire n'a été trouvé pour Jeanne Martin à ces coordonnées\u202F; "
            u"«\u00A0Europe/Paris\u00A0» a été utilisé. Le moment de naissance lui-même est correct."_s),
        Zin("MappenVervallenNulEnkelvoud", M(MeldingSoort::ExportMappenVervallen, std::nullopt, u"0"_s),
            u"Ce format ne connaît pas de dossiers, la répartition en 0 dossier n'est donc pas reprise. Toutes les "
            u"personnes concernées sont bien exportées."_s),
        Zin("AfgeleideVervallenWerkwoord", M(MeldingSoort::ExportAfgeleideVervallen, std::nullopt, u"3"_s),
            u"Ce format ne porte que les données de naissance, 3 thèmes dérivés (révolutions, directions, composites) "
            u"ne sont donc pas repris."_s),
        Zin("DubbelePersoonEenAndere", M(MeldingSoort::MogelijkDubbelePersoon, u"Jean"_s, u"4, 9"_s, u"1"_s),
            u"«\u00A0Jean\u00A0» apparaît plus d'une fois dans la source (numéros 4, 9 et 1 autre). Toutes les copies "
            u"sont importées\u202F; fusionnez-les vous-même dans Quenvaris si vous le souhaitez."_s),
        Zin("DubbelePersoonGegroepeerd", M(MeldingSoort::MogelijkDubbelePersoon, u"Jean"_s, u"4, 9"_s, u"1234"_s),
            u"«\u00A0Jean\u00A0» apparaît plus d'une fois dans la source (numéros 4, 9 et 1\u202F234 autres). Toutes "
            u"les copies sont importées\u202F; fusionnez-les vous-même dans Quenvaris si vous le souhaitez."_s),
        Zin("DubbelePersoonZonderStaart", M(MeldingSoort::MogelijkDubbelePersoon, u"Jean"_s, u"4, 9"_s, u""_s),
            u"«\u00A0Jean\u00A0» apparaît plus d'une fois dans la source (numéros 4, 9). Toutes les copies sont "
            u"importées\u202F; fusionnez-les vous-même dans Quenvaris si vous le souhaitez."_s),
        Zin("TweedeRadixEen", M(MeldingSoort::SpookrecordOvergeslagen, u"Jean"_s, u"12"_s),
            u"«\u00A0Jean\u00A0» a plus d'un thème natal dans Quenvaris\u202F; le premier a été utilisé et le thème "
            u"natal numéro 12 a été ignoré."_s),
        Zin("TweedeRadixMeer", M(MeldingSoort::SpookrecordOvergeslagen, u"Jean"_s, u"12, 15"_s),
            u"«\u00A0Jean\u00A0» a plus d'un thème natal dans Quenvaris\u202F; le premier a été utilisé et les thèmes "
            u"natals numéros 12, 15 ont été ignorés."_s),
        Zin("TweedeRadixZonderNummers", M(MeldingSoort::SpookrecordOvergeslagen, u"Jean"_s),
            u"«\u00A0Jean\u00A0» a plus d'un thème natal dans Quenvaris\u202F; le premier a été utilisé et les autres "
            u"ont été ignorés."_s),
        Zin("LeegMapRecord", M(MeldingSoort::SpookrecordOvergeslagen, std::nullopt, u"12"_s),
            u"Un enregistrement de dossier vide a été ignoré\u00A0: un reste d'un dossier supprimé."_s),
        Zin("RizivuzidaTabel", M(MeldingSoort::RizivuzidaRijOvergeslagen, u"PersnHor"_s, u"rij 3"_s),
            u"Une ligne de la table «\u00A0thèmes\u00A0» n'a pas pu être lue (rij 3) et a été ignorée\u202F; le reste "
            u"de la table a été importé normalement."_s),
        ZinGeval{"SoortNaamMetGuillemets",
                 [](T t) { return t.MeldingSoortNaam(MeldingSoort::ZodxSubjectSoortGenegeerd); },
                 u"«\u00A0kind\u00A0» de sujet ignoré"_s},
        ZinGeval{"JaarNamenGelijk", [](T t) { return t.MeldingSoortNaam(MeldingSoort::ExportJaarBuitenBereik); },
                 u"année hors limites"_s}),
    [](const auto& info) { return std::string(info.param.naam); });

// VeelUurhoeken keeps only the part before " thèmes", so the case tests the grouping of 12345 and
// not the rest of the sentence. RapportTitel shows both uses of the colon, with a fixed space
// after the word and tight in 09:05, and the padding of hour 9 and minute 5 to two digits.
INSTANTIATE_TEST_SUITE_P(
    Leden, FransZin,
    ::testing::Values(
        ZinGeval{"VeelUurhoekenGegroepeerd",
                 [](T t) { return t.VragenstellerVeelUurhoeken(12345).section(u" thèmes"_s, 0, 0); },
                 u"Ce fichier contient 12\u202F345"_s},
        ZinGeval{"GrootteInKio", [](T t) { return t.DoelVrijeRuimte(1536, 2 * 1024 * 1024); },
                 u"Espace libre sur le disque de la base de données\u00A0: 1,5 Kio. Espace nécessaire pour cette "
                 u"importation\u00A0: 2 Mio."_s},
        ZinGeval{"RapportTitel", [](T t) { return t.RapportTitel(QDateTime(QDate(2026, 3, 4), QTime(9, 5))); },
                 u"Importation\u00A0: mercredi 4 mars 2026, 09:05"_s},
        ZinGeval{"ZoekMeerGegroepeerd", [](T t) { return t.VragenstellerZoekMeer(1000); },
                 u"Seules les 1\u202F000 premières personnes figurent dans la liste. Saisissez davantage de lettres du "
                 u"nom pour affiner la recherche."_s},
        // The note stored on a fictitious querent is recognised by exact match: it never changes.
        ZinGeval{"FictieveNotitieTitel", [](T t) { return t.FictieveVragenstellerNotitieTitel(); },
                 u"Données de naissance fictives"_s},
        ZinGeval{"FictieveNotitie", [](T t) { return t.FictieveVragenstellerNotitie(); },
                 u"Données de naissance fictives\u00A0: cette personne n'a été enregistrée que comme consultant d'un "
                 u"thème horaire."_s}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace

/*
 * Guards the German texts in three ways: no text may silently be English, each must follow German
 * typography, and chosen sentences must match word for word. The first two checks walk the shared
 * list from TekstLeden() and the range of notice kinds, so a new member on that list or a new kind
 * is covered without a new test here. The exact sentences sit in a parameter table, where each
 * case pairs a produced text with the expected one. The tests share two const text objects and do
 * not depend on each other's order.
 */
#include "texts/DoelDatabaseFout.h"
#include "texts/MeldingRegels.h"
#include "texts/TekstenDe.h"
#include "texts/TekstenEn.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/TekstLeden.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include <set>
#include <string>
#include <vector>

using namespace Kern;
using namespace Qt::StringLiterals;

namespace {

using Kern::Test::Lid;


// Const and without changing state, so one object can serve each test and the parameter table
// below.
const TekstenDe de;
// English words with German number and date formatting. With a British culture "1,000" against
// "1.000" would already make two texts differ, and a sentence left in English would slip through
// the comparison.
const Kern::Test::EngelsMetCultuur en{QLocale(QLocale::German, QLocale::Germany)};

// Texts that are rightly the same in German and English: a separator, a
// program's name, character-set keys and a word both languages share.
const std::set<std::string> GelijkInDuitsEnEngels{
    "KopScheiding()",
    "ProgrammaNaam(Rizivuzida)",
    "ToewijzingTekensetUtf8()",
    "ToewijzingTekensetWindows1252()",
    "RapportBackup()",
};

// Fills each field of the notice, so that sentences with optional parts take their fullest form.
// The int is cast without a check; callers keep it from 0 up to, but not including,
// AantalMeldingSoorten.
Melding VolleMelding(int soort)
{
    return Melding{static_cast<MeldingSoort>(soort), u"ONDERWERP"_s, u"7"_s, 42, u"3"_s};
}

// Every German text the table can produce: the members with arguments that
// reach each form, and every notice sentence in its forms with its kind name.
struct DuitseTekst {
    // Tells which call or notice kind produced the text; the typography test puts it in the trace,
    // since the text alone would not show where to look.
    std::string waar;
    QString tekst;
};

// Gathers the texts for the typography test: first the listed members, then per notice kind three
// sentences and one kind name. With N kinds the second part adds 4 × N entries.
std::vector<DuitseTekst> AlleDuitseTeksten()
{
    std::vector<DuitseTekst> teksten;
    for (const Lid& lid : Kern::Test::TekstLeden())
        teksten.push_back({lid.aanroep, lid.tekst(de)});
    for (int soort = 0; soort < AantalMeldingSoorten; ++soort) {
        const std::string naam = "soort" + std::to_string(soort);
        // The counts that can change a sentence: 0 and 7 take the plural and 1 the singular.
        // Testing one value would leave the other wording unread.
        for (const char16_t* detail : {u"0", u"1", u"7"}) {
            Melding m = VolleMelding(soort);
            m.Detail = QString::fromUtf16(detail);
            teksten.push_back({naam + " detail " + QString::fromUtf16(detail).toStdString(), de.MeldingRegel(m)});
        }
        // Outside the inner loop because a kind's name takes no detail and would come out the same
        // three times.
        teksten.push_back({naam + " naam", de.MeldingSoortNaam(static_cast<MeldingSoort>(soort))});
    }
    return teksten;
}

// Compares each listed member in both languages. Equal texts count as a missing translation unless
// the call is on the list of rightly equal ones.
TEST(TekstenDe, GeenLidValtTerugOpEngels)
{
    // Asserted first, since the comparison below means little if this is not the German object or
    // if the two cultures differ; the test then stops at once.
    ASSERT_EQ(de.TaalCode(), u"de"_s);
    ASSERT_EQ(de.Cultuur().name(), en.Cultuur().name());
    for (const Lid& lid : Kern::Test::TekstLeden()) {
        const bool gelijk = lid.tekst(de) == lid.tekst(en);
        // Checks the list in both directions: a listed text that has come to differ fails as well,
        // so the list cannot gather stale entries. The lookup uses the call's exact spelling,
        // arguments included, as in "ProgrammaNaam(Rizivuzida)".
        if (GelijkInDuitsEnEngels.count(lid.aanroep) > 0)
            EXPECT_TRUE(gelijk) << lid.aanroep << " staat ten onrechte op de lijst van gelijke teksten";
        else
            EXPECT_FALSE(gelijk) << lid.aanroep << " is in het Duits nog Engels: " << lid.tekst(de).toStdString();
    }
}

// Does for notices what the member test does for the other texts. There is no list of exceptions
// here, so each kind must differ from English in both its sentence and its name.
TEST(TekstenDe, GeenMeldingValtTerugOpEngels)
{
    for (int soort = 0; soort < AantalMeldingSoorten; ++soort) {
        SCOPED_TRACE("soort" + std::to_string(soort));
        const Melding m = VolleMelding(soort);
        EXPECT_NE(de.MeldingRegel(m), en.MeldingRegel(m));
        EXPECT_NE(de.MeldingSoortNaam(m.Soort), en.MeldingSoortNaam(m.Soort));
        // The table's members answer with the German sentences themselves.
        EXPECT_EQ(de.MeldingRegel(m), MeldingRegelsDe::Regel(m));
        EXPECT_EQ(de.MeldingSoortNaam(m.Soort), MeldingRegelsDe::SoortNaam(m.Soort));
    }
    // VolleMelding always sets a subject, so the loop never reaches the form without one. This
    // notice has each optional field empty and covers that sentence.
    const Melding spook{MeldingSoort::SpookrecordOvergeslagen, {}, {}, {}, {}};
    EXPECT_NE(de.MeldingRegel(spook), en.MeldingRegel(spook));
}

// Applies the same typographic rules to each gathered text. The trace names the source, as a
// failing character alone would not identify the sentence.
TEST(TekstenDe, VolgtDeDuitseTypografie)
{
    for (const DuitseTekst& t : AlleDuitseTeksten()) {
        SCOPED_TRACE(t.waar);
        const QString& s = t.tekst;
        // An assertion and not an expectation, so the first blank text ends the whole test instead
        // of being followed by checks that pass on nothing.
        ASSERT_FALSE(s.trimmed().isEmpty());
        // Quotes open low with „ and close high with “, in pairs, never nested.
        bool open = false;
        // Walks the text with one flag. In „Eva“ the low mark sets it and the high mark clears it;
        // a second low mark while it is set, or a high mark while it is clear, fails.
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c == u'\u201E') {
                EXPECT_FALSE(open) << s.toStdString();
                open = true;
            } else if (c == u'\u201C') {
                EXPECT_TRUE(open) << s.toStdString();
                open = false;
            }
            // The i > 0 test keeps s.at(i - 1) inside the string when the text opens with one of
            // these marks, as the separator ": " does.
            if ((c == u':' || c == u';' || c == u'?') && i > 0) {
                EXPECT_FALSE(s.at(i - 1).isSpace()) << "spatie voor " << QString(c).toStdString() << ": "
                                                    << s.toStdString();
            }
        }
        // A quote that was opened but never closed leaves the flag set after the last character.
        EXPECT_FALSE(open) << s.toStdString();
        // Marks that belong to English, French or plain typing: single and straight quotes,
        // guillemets, and the two no-break spaces. An apostrophe fails here too, so German
        // sentences have to do without one.
        for (const char16_t vreemd : {u'\u2018', u'\u2019', u'"', u'\'', u'\u00AB', u'\u00BB', u'\u00A0', u'\u202F'})
            EXPECT_FALSE(s.contains(QChar(vreemd))) << "U+" << std::hex << int(vreemd) << ": " << s.toStdString();
        // Three separate dots are refused; the single character … passes.
        EXPECT_FALSE(s.contains(u"..."_s)) << s.toStdString();
        // Only the truncated-report line opens with its two-space indent.
        EXPECT_FALSE(s.mid(2).contains(u"  "_s)) << s.toStdString();
        // Sizes use the binary units B, KiB, MiB…, never the French or decimal ones.
        static const QRegularExpression andereEenheid(u"\\d (o|Kio|Mio|Gio|Tio|kB|KB|MB|GB|TB)\\b"_s);
        // The pattern wants a digit, a space, the unit and a word boundary. "512 B" and "2 GiB"
        // therefore pass, while "2 GB" fails.
        EXPECT_FALSE(s.contains(andereEenheid)) << s.toStdString();
    }
}

// Byte sizes carry the binary units, and MiB limits stay MiB.
TEST(TekstenDe, EenhedenZijnBinair)
{
    // The cast comes before the shift because 1 << 31 does not fit in a 32-bit int. 2^31 bytes is
    // 2 GiB and 2^30 is 1 GiB, and the whole sentence is pinned with both in place.
    const QString tekort = de.SchijfruimteTekort(SchijfRol::Doeldatabase, u"/d"_s, qint64(1) << 31, qint64(1) << 30);
    EXPECT_EQ(tekort, u"Für die Datenbank (/d) ist zu wenig freier Speicherplatz vorhanden: Benötigt werden 2 GiB, "
                      u"frei sind nur 1 GiB. Schaffen Sie etwas Platz und versuchen Sie es erneut; es wurde nichts "
                      u"importiert."_s);
    // 1536 / 1024 = 1.5, written with a decimal comma. 512 stays below one KiB and so remains in
    // bytes.
    EXPECT_TRUE(de.DoelVrijeRuimte(1536, 512).contains(u"1,5 KiB"_s));
    EXPECT_TRUE(de.DoelVrijeRuimte(1536, 512).contains(u"512 B."_s));
    // These arguments are MiB already; dividing them again would turn 70 into a fraction.
    EXPECT_TRUE(de.BronRecordTeGroot(70, 64).contains(u"(70 MiB; die Grenze liegt bei 64 MiB"_s));
}

// One row of the table. The name becomes part of the test's name, so GoogleTest needs it to be
// unique and made of letters, digits and underscores.
struct Geval {
    std::string naam;
    QString tekst;
    QString verwacht;
};

// GoogleTest finds this by argument lookup, because it sits in the same namespace as Geval.
// Failure output and test listings then show the case's short name and not the raw contents of the
// struct.
inline void PrintTo(const Geval& g, std::ostream* os)
{
    *os << g.naam;
}

class DuitseVorm : public testing::TestWithParam<Geval> {};

TEST_P(DuitseVorm, LuidtZoals)
{
    EXPECT_EQ(GetParam().tekst, GetParam().verwacht);
}

// Builds a notice for the table with the fourth field left empty. Detail and addition default to
// nothing, so a case can show how a sentence reads without them.
Melding M(MeldingSoort soort, std::optional<QString> onderwerp, std::optional<QString> detail = std::nullopt,
          std::optional<QString> aanvulling = std::nullopt)
{
    return Melding{soort, std::move(onderwerp), std::move(detail), std::nullopt, std::move(aanvulling)};
}

// The cases sit on the edges of the wording: counts of 0, 1 and thousands, an unknown key, and
// optional parts that are absent. For the doubled person, "1234" adds "und 1.234 weitere", while
// an empty addition leaves that clause out. The skipped-record kind appears in four shapes,
// depending on the subject and on none, one or several numbers. The lambda at the end names each
// test after its row.
INSTANTIATE_TEST_SUITE_P(
    TekstenDe, DuitseVorm,
    testing::Values(
        Geval{"VeelUurhoekenGroepeertMetPunt", de.VragenstellerVeelUurhoeken(12345),
              u"Diese Datei enthält 12.345 Stundenhoroskope ohne Fragesteller. Bei so vielen wurde nicht für jedes "
              u"Horoskop ein Vorschlag eingetragen: Wählen Sie pro Horoskop, oder übernehmen Sie den Vorschlag "
              u"(derselbe Name wie eine bestehende Person, sonst eine neue Person mit diesem Namen) für alle "
              u"Horoskope ohne Auswahl."_s},
        Geval{"ZoekMeerGroepeert", de.VragenstellerZoekMeer(1000),
              u"Nur die ersten 1.000 Personen stehen in der Liste. Geben Sie weitere Buchstaben des Namens ein, um "
              u"die Suche einzugrenzen."_s},
        Geval{"NogTeKiezenEen", de.VragenstellerNogTeKiezen(1), u"1 Stundenhoroskop hat noch keine Auswahl."_s},
        Geval{"NogTeKiezenNul", de.VragenstellerNogTeKiezen(0), u"0 Stundenhoroskope haben noch keine Auswahl."_s},
        Geval{"NogTeKiezenVeel", de.VragenstellerNogTeKiezen(2500),
              u"2.500 Stundenhoroskope haben noch keine Auswahl."_s},
        Geval{"RapportTitel", de.RapportTitel(QDateTime(QDate(2026, 3, 5), QTime(14, 7))),
              u"Import: Donnerstag, 5. März 2026, 14:07"_s},
        Geval{"StapBron", de.StapBron(2, 5), u"Schritt 2 von 5: Datei wählen"_s},
        Geval{"BronGevondenEen", de.BronGevonden(1, 0, 1),
              u"1 Person, 0 Ordner und 1 abgeleitetes Horoskop gefunden"_s},
        Geval{"BronGevondenVeel", de.BronGevonden(2, 1, 0),
              u"2 Personen, 1 Ordner und 0 abgeleitete Horoskope gefunden"_s},
        Geval{"AutomatischOnbekend", de.BronAutomatischGevondenOnbekend(u"AAF"_s, u"/a.aaf"_s),
              u"Am üblichen Ort lag eine Datei im Format AAF, deshalb wurde sie eingetragen: /a.aaf. Nicht das, was "
              u"Sie suchen, vielleicht eine alte Installation, die Sie vergessen hatten? Wählen Sie selbst eine "
              u"andere Datei."_s},
        Geval{"RizivuzidaMapBlijftNederlands", de.BestandUitleg(u"rizivuzida"_s).section(u"zum Beispiel "_s, 1),
              u"„Rizivuzida voor Windows 7“. Nicht im Installationsordner. Die Datei wird nur gelesen und bleibt "
              u"unverändert."_s},
        Geval{"SleutelInAndereLetters", de.ProgrammaNaam(u"VIA-AAF"_s), u"Ich weiß es nicht"_s},
        Geval{"LinkNietGeopend", de.ZodxInformatieOpenenMislukt(u"https://x"_s),
              u"Der Link konnte nicht geöffnet werden. Öffnen Sie https://x bitte selbst in Ihrem Browser."_s},
        // Kind 37: "Ordner" has one form, so 0 and 1 read alike apart from the digit.
        Geval{"MappenVervallenNul", de.MeldingRegel(M(MeldingSoort::ExportMappenVervallen, {}, u"0"_s)),
              u"Dieses Format kennt keine Ordner, daher wird die Einteilung in 0 Ordner nicht übernommen. Die "
              u"Personen selbst kommen alle mit."_s},
        Geval{"MappenVervallenEen", de.MeldingRegel(M(MeldingSoort::ExportMappenVervallen, {}, u"1"_s)),
              u"Dieses Format kennt keine Ordner, daher wird die Einteilung in 1 Ordner nicht übernommen. Die "
              u"Personen selbst kommen alle mit."_s},
        // Kind 23 puts the person at the head of the sentence.
        Geval{"TijdzoneNietGevonden", de.MeldingRegel(M(MeldingSoort::TijdzoneNietGevonden, u"Anna Berg"_s,
                                                        u"Europe/Berlin"_s)),
              u"Für Anna Berg wurde bei diesen Koordinaten keine Zeitzone gefunden; „Europe/Berlin“ wurde "
              u"angenommen. Der Geburtszeitpunkt selbst stimmt."_s},
        Geval{"DubbeleMapId", de.MeldingRegel(M(MeldingSoort::DubbeleMapId, u"Klienten"_s, u"17"_s)),
              u"„Klienten“ hatte in der Quelldatei eine doppelte Ordner-Id (17) und wurde übersprungen; der zuerst "
              u"gefundene Ordner mit dieser Id wurde beibehalten."_s},
        Geval{"DubbelePersoonTelt", de.MeldingRegel(M(MeldingSoort::MogelijkDubbelePersoon, u"Jan"_s, u"3, 8"_s,
                                                      u"1234"_s)),
              u"„Jan“ kommt in der Quelle mehrfach vor (Nummern 3, 8 und 1.234 weitere). Alle Exemplare werden "
              u"importiert; führen Sie sie bei Bedarf selbst in Quenvaris zusammen."_s},
        Geval{"DubbelePersoonZonderRest", de.MeldingRegel(M(MeldingSoort::MogelijkDubbelePersoon, u"Jan"_s,
                                                            u"3, 8"_s, u""_s)),
              u"„Jan“ kommt in der Quelle mehrfach vor (Nummern 3, 8). Alle Exemplare werden importiert; führen Sie "
              u"sie bei Bedarf selbst in Quenvaris zusammen."_s},
        Geval{"RijInTabel", de.MeldingRegel(M(MeldingSoort::RizivuzidaRijOvergeslagen, u"Persgrp"_s, u"E17"_s)),
              u"Eine Zeile in der Tabelle mit den „Ordnern“ konnte nicht gelesen werden (E17) und wurde "
              u"übersprungen; der Rest der Tabelle wurde normal importiert."_s},
        Geval{"AfgeleideVervallenEen", de.MeldingRegel(M(MeldingSoort::ExportAfgeleideVervallen, {}, u"1"_s)),
              u"Dieses Format enthält nur Geburtsdaten, daher wird 1 abgeleitetes Horoskop (Revolutionen, "
              u"Direktionen, Composites) nicht übernommen."_s},
        Geval{"AfgekaptTwee", de.MeldingRegel(M(MeldingSoort::ExportQuickchartAfgekapt, {}, u"2"_s)),
              u"2 Felder (Name oder Ort) waren zu lang für die festen Spalten (23 Zeichen für den Namen, 25 für den "
              u"Ort) und wurden abgeschnitten."_s},
        Geval{"FictieveVragenstellerEen", de.MeldingRegel(M(MeldingSoort::FictieveVragenstellerAangemaakt, u"Eva"_s,
                                                            u"1"_s)),
              u"„Eva“ wurde als Fragesteller von 1 Stundenhoroskop angelegt, mit fiktiven Geburtsdaten (1. Januar "
              u"1800, 12:00 Uhr, Amsterdam). Eine Notiz am Horoskop weist darauf hin."_s},
        // Kind 0 from the main-database reader names the person and the birth charts left out.
        Geval{"TweedeRadix", de.MeldingRegel(M(MeldingSoort::SpookrecordOvergeslagen, u"Jan Jansen"_s, u"9"_s)),
              u"„Jan Jansen“ hat in Quenvaris mehr als ein Radix; das erste wurde verwendet und das Radix mit der "
              u"Nummer 9 wurde übersprungen."_s},
        Geval{"MeerRadices", de.MeldingRegel(M(MeldingSoort::SpookrecordOvergeslagen, u"Jan Jansen"_s, u"9, 12"_s)),
              u"„Jan Jansen“ hat in Quenvaris mehr als ein Radix; das erste wurde verwendet und die Radizes mit den "
              u"Nummern 9, 12 wurden übersprungen."_s},
        Geval{"RadicesZonderNummers", de.MeldingRegel(M(MeldingSoort::SpookrecordOvergeslagen, u"Jan Jansen"_s)),
              u"„Jan Jansen“ hat in Quenvaris mehr als ein Radix; das erste wurde verwendet und die anderen wurden "
              u"übersprungen."_s},
        Geval{"Spookrecord", de.MeldingRegel(M(MeldingSoort::SpookrecordOvergeslagen, {})),
              u"Ein leerer Ordner-Datensatz wurde übersprungen: ein Überbleibsel eines gelöschten Ordners."_s},
        Geval{"ZodxVersieNaam", de.MeldingSoortNaam(MeldingSoort::ZodxVersieNieuwer), u"ZODX-Version neuer"_s},
        Geval{"JaarBuitenBereikDeeltNaam", de.MeldingSoortNaam(MeldingSoort::ExportJaarBuitenBereik),
              de.MeldingSoortNaam(MeldingSoort::ZodxJaarBuitenBereik)}),
    [](const testing::TestParamInfo<Geval>& info) { return info.param.naam; });

// The fictitious-querent note is stored in users' databases and recognised by
// its exact words, so it must never drift.
TEST(TekstenDe, FictieveVragenstellerNotitieStaatVast)
{
    // Both texts are written out in full here, not compared with a constant, so that a change to
    // the wording has to be made twice and on purpose.
    EXPECT_EQ(de.FictieveVragenstellerNotitieTitel(), u"Fiktive Geburtsdaten"_s);
    EXPECT_EQ(de.FictieveVragenstellerNotitie(),
              u"Fiktive Geburtsdaten: Diese Person wurde nur als Fragesteller eines Stundenhoroskops erfasst."_s);
}

} // namespace

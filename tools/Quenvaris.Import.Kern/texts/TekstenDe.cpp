/*
 * Supplies the German wording of the import: labels, explanations, progress texts, failures and
 * report lines. Arguments are joined into the sentences here, with TekstOpbouw turning numbers
 * into digits and Enkelvoud choosing between singular and plural. Texts chosen by an enum use a
 * switch that ends in TekstOpbouw::OnbekendeWaarde, which throws; texts chosen by a string key end
 * in a general answer instead. The wording of notices is left to MeldingRegelsDe. The one member
 * read is the culture set in the constructor, so the order of calls does not matter.
 */
#include "texts/TekstenDe.h"

#include "texts/Groottetekst.h"
#include "texts/MeldingRegels.h"
#include "texts/TekstOpbouw.h"

using namespace Qt::StringLiterals;

namespace Kern {

namespace {

// Just 1 is singular, so zero takes the plural: "0 Personen". The parameter is 64 bits wide, so
// both sizes of count used in these texts fit without narrowing.
bool Enkelvoud(qint64 aantal) { return aantal == 1; }

// The sentence opens with a space because it is glued behind a full stop. An absent path gives an
// empty string, so ImportGeannuleerd and SchijfVolTijdensSchrijven can append the result without a
// test of their own.
QString BackupNogBeschikbaar(const std::optional<QString>& backupPad)
{
    if (!backupPad)
        return {};
    return u" Das vor dem Import angelegte Backup steht weiterhin unter "_s + *backupPad + u" bereit."_s;
}

} // namespace

// The culture is fixed and does not follow the system locale. It gives the dot in 1.234 and the
// German names of days and months in the report title.
TekstenDe::TekstenDe()
    : m_cultuur(QLocale::German, QLocale::Germany)
{
}

// Joins the shared frame of the wizard titles: 2, 7 and "Datei wählen" give "Schritt 2 von 7:
// Datei wählen". It reads no member, and the numbers are written without group separators.
QString TekstenDe::Stap(qint32 nummer, qint32 totaal, const QString& titel)
{
    return u"Schritt "_s + TekstOpbouw::Getal(nummer) + u" von "_s + TekstOpbouw::Getal(totaal) + u": "_s + titel;
}

// Taal::KiesVoor compares this code exactly, so it must stay in lower case and differ from the
// codes of the other tables.
QString TekstenDe::TaalCode() const { return u"de"_s; }
QLocale TekstenDe::Cultuur() const { return m_cultuur; }

QString TekstenDe::VensterTitel() const { return u"Quenvaris: Daten importieren"_s; }

// Speaks of the present and tells the user what to do. RapportTzdbIngebouwd states the same facts
// in the past tense for the report, without the advice, so a change to the file name or to the
// year 1970 belongs in both.
QString TekstenDe::TzdbOntbreekt() const
{
    return u"Die Zeitzonendatenbank (resources/zoneinfo64.res) fehlt neben diesem Programm oder kann nicht gelesen "
           u"werden. Das Programm verwendet jetzt die eingebauten Zeitzonendaten, deren Geschichte älterer "
           u"Zeitzonen (vor 1970) weniger vollständig ist; alte Geburtszeiten können daher anders ausfallen. "
           u"Installieren Sie das Programm erneut mit der Datei von der Download-Seite."_s;
}

QString TekstenDe::RapportTzdbIngebouwd() const
{
    return u"Hinweis: Die Zeitzonendatenbank (resources/zoneinfo64.res) fehlte oder war nicht lesbar. Dieser Import "
           u"verwendete die eingebauten Zeitzonendaten, deren Geschichte älterer Zeitzonen (vor 1970) weniger "
           u"vollständig ist."_s;
}

// Opens with an ordinary character, so RapportKop::Regel pads the label first and puts the colon
// after the padding: "Ziel" at width 8 becomes "Ziel    : ". A separator that opened with a
// no-break space would take the other branch there.
QString TekstenDe::KopScheiding() const { return u": "_s; }

// The step titles receive their number and the total from the caller and contain none themselves,
// so steps can be left out or moved without a change here. They follow a colon and therefore begin
// in lower case unless the first word is a noun.
QString TekstenDe::StapProgramma(qint32 n, qint32 t) const { return Stap(n, t, u"woher kommen Ihre Daten?"_s); }
QString TekstenDe::StapBron(qint32 n, qint32 t) const { return Stap(n, t, u"Datei wählen"_s); }
QString TekstenDe::StapToewijzing(qint32 n, qint32 t) const { return Stap(n, t, u"Spalten zuordnen"_s); }
QString TekstenDe::StapAnalyse(qint32 n, qint32 t) const { return Stap(n, t, u"prüfen, was importiert wird"_s); }
QString TekstenDe::StapPincodes(qint32 n, qint32 t) const { return Stap(n, t, u"Ordner mit PIN"_s); }
QString TekstenDe::StapVragensteller(qint32 n, qint32 t) const { return Stap(n, t, u"wer die Frage stellte"_s); }
QString TekstenDe::StapDoel(qint32 n, qint32 t) const { return Stap(n, t, u"Zieldatenbank wählen"_s); }
QString TekstenDe::StapUitvoeren(qint32 n, qint32 t) const { return Stap(n, t, u"Import läuft"_s); }

// Tells the user that the old code is not carried over and that an empty field leaves the folder
// open. Behaviour of the PIN step that differs from either statement would make this text untrue.
QString TekstenDe::PincodesUitleg() const
{
    return u"Diese Ordner hatten eine PIN. Sie wurde nicht übernommen, und das ist Absicht: Ein vierstelliger Code "
           u"lässt sich aus jeder verschlüsselten Form, die man mitschickt, zurückrechnen; ihn mitzunehmen hieße "
           u"also, den Code selbst in die Datei zu schreiben. Legen Sie hier einen neuen Code fest, oder lassen Sie "
           u"das Feld leer, wenn der Ordner offen bleiben darf. Sie können ihn später jederzeit in Quenvaris "
           u"ändern."_s;
}

QString TekstenDe::PincodeMapKop() const { return u"Ordner"_s; }
QString TekstenDe::PincodeNieuweKop() const { return u"Neue PIN"_s; }
QString TekstenDe::PincodeWatermerk() const { return u"4 Ziffern oder leer lassen"_s; }
// The length of four digits is written out here, in the watermark and, as a word, in the
// explanation. Nothing derives it from a constant, so a different length means changing the three
// texts together.
QString TekstenDe::PincodeOnvolledig() const { return u"Eine PIN besteht aus 4 Ziffern."_s; }

// The invented birth data, 1 January 1800 at 12:00 in Amsterdam, are spelled out as text. If the
// values stored for such a person change, this sentence does not follow by itself.
QString TekstenDe::VragenstellerUitleg() const
{
    return u"Diese Stundenhoroskope haben in der Datei keinen Fragesteller. In Quenvaris gehört ein Stundenhoroskop "
           u"zu einer Person, denn diese Person ist der Fragesteller. Wählen Sie für jedes Horoskop, wer die Frage "
           u"gestellt hat: eine bestehende Person, eine neue Person, oder überspringen Sie das Horoskop. Eine neue "
           u"Person erhält keine echten Geburtsdaten, sondern ein fiktives Radix (1. Januar 1800, 12:00 Uhr, "
           u"Amsterdam), damit Quenvaris das Stundenhoroskop speichern kann. Eine Person wird nie stillschweigend "
           u"gewählt."_s;
}

QString TekstenDe::VragenstellerBestaande() const { return u"Bestehende Person"_s; }
QString TekstenDe::VragenstellerNieuwe() const { return u"Neue Person"_s; }
QString TekstenDe::VragenstellerOverslaan() const { return u"Überspringen (nicht importieren)"_s; }
QString TekstenDe::VragenstellerKiesWatermerk() const { return u"Person wählen"_s; }
QString TekstenDe::VragenstellerNaamWatermerk() const { return u"Name des Fragestellers"_s; }

QString TekstenDe::VragenstellerVoorAlleVolgende() const
{
    return u"Derselbe Fragesteller für alle folgenden Stundenhoroskope"_s;
}

// A fragment in lower case without a full stop, meant to stand beside something else and not as a
// sentence of its own.
QString TekstenDe::VragenstellerUitDezeImport() const { return u"aus diesem Import"_s; }

QString TekstenDe::VragenstellerOnvolledig() const
{
    return u"Wählen Sie eine Person oder geben Sie einen Namen ein."_s;
}

QString TekstenDe::VragenstellerZoekLabel() const { return u"Person nach Namen suchen"_s; }

// Written for a maximum above one, since "die ersten" and "Personen" are fixed. The number is
// grouped: 1000 reads as "1.000".
QString TekstenDe::VragenstellerZoekMeer(qint32 maximum) const
{
    return u"Nur die ersten "_s + TekstOpbouw::N0(m_cultuur, maximum)
        + u" Personen stehen in der Liste. Geben Sie weitere Buchstaben des Namens ein, um die Suche "
          u"einzugrenzen."_s;
}

QString TekstenDe::VragenstellerZoekGeenResultaat() const { return u"Es gibt keine Person mit diesem Namen."_s; }

QString TekstenDe::VragenstellerAllesVoorgesteld() const
{
    return u"Den Vorschlag für alle Stundenhoroskope ohne Auswahl übernehmen"_s;
}

// The plural is fixed because the sentence is about a large number of charts. It also spells out
// how a suggestion is made, the existing person of the same name or else a new person with that
// name, so it has to change along with that rule.
QString TekstenDe::VragenstellerVeelUurhoeken(qint64 aantal) const
{
    return u"Diese Datei enthält "_s + TekstOpbouw::N0(m_cultuur, aantal)
        + u" Stundenhoroskope ohne Fragesteller. Bei so vielen wurde nicht für jedes Horoskop ein Vorschlag "
          u"eingetragen: Wählen Sie pro Horoskop, oder übernehmen Sie den Vorschlag (derselbe Name wie eine "
          u"bestehende Person, sonst eine neue Person mit diesem Namen) für alle Horoskope ohne Auswahl."_s;
}

// Noun and verb change together: "1 Stundenhoroskop hat noch keine Auswahl." against "3
// Stundenhoroskope haben noch keine Auswahl." Swapping just the noun would leave the verb wrong,
// so both branches hold the whole rest of the sentence.
QString TekstenDe::VragenstellerNogTeKiezen(qint64 aantal) const
{
    return TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" Stundenhoroskop hat noch keine Auswahl."_s
                             : u" Stundenhoroskope haben noch keine Auswahl."_s);
}

QString TekstenDe::FictieveVragenstellerNotitieTitel() const { return u"Fiktive Geburtsdaten"_s; }

// Repeats the words of the title, so the note explains itself where it is read without that title.
QString TekstenDe::FictieveVragenstellerNotitie() const
{
    return u"Fiktive Geburtsdaten: Diese Person wurde nur als Fragesteller eines Stundenhoroskops erfasst."_s;
}

QString TekstenDe::Vorige() const { return u"Zurück"_s; }
QString TekstenDe::Volgende() const { return u"Weiter"_s; }
QString TekstenDe::Importeren() const { return u"Importieren"_s; }
QString TekstenDe::Sluiten() const { return u"Schließen"_s; }
QString TekstenDe::Bladeren() const { return u"Durchsuchen…"_s; }

QString TekstenDe::ZodxInformatieLink() const { return u"Über das ZODX-Format"_s; }

// The address is part of the sentence itself, because the user has to be able to read it and open
// it by hand once the link has failed.
QString TekstenDe::ZodxInformatieOpenenMislukt(const QString& adres) const
{
    return u"Der Link konnte nicht geöffnet werden. Öffnen Sie "_s + adres + u" bitte selbst in Ihrem Browser."_s;
}

QString TekstenDe::ProgrammaUitleg() const
{
    return u"Wählen Sie das Programm, in dem Ihre Daten jetzt liegen. So wissen Sie gleich, nach welcher Datei Sie "
           u"suchen müssen, und wir berücksichtigen nur die Formate, die dazu passen."_s;
}

// The keys are compared exactly, including case. A key that matches none of the four gives "Ich
// weiß es nicht" and no failure, unlike the enum texts below. ProgrammaToelichting and
// BestandUitleg test the same four keys, so a new program needs a branch in the three methods; a
// forgotten one silently shows the general text.
QString TekstenDe::ProgrammaNaam(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida"_s;
    if (sleutel == u"via-quickchart")
        return u"Ein Programm, das Quick*Chart exportiert"_s;
    if (sleutel == u"via-zodx")
        return u"Ein Programm, das ZODX (Quenvaris EXchange Format) exportiert"_s;
    if (sleutel == u"via-aaf")
        return u"Ein Programm, das AAF (Astrologisches Austauschformat) exportiert"_s;
    return u"Ich weiß es nicht"_s;
}

// Explains per key how to obtain a file and what the format can hold, such as folders or derived
// charts.
QString TekstenDe::ProgrammaToelichting(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida ist das Astrologieprogramm für Windows, das seine Daten in einer Datei namens Data.mdb "
               u"ablegt. Wir suchen Data.mdb für Sie; die Datei liegt bei Ihren persönlichen Daten, nicht im "
               u"Installationsordner. Ordner, Personen und abgeleitete Horoskope werden alle übernommen."_s;
    if (sleutel == u"via-quickchart")
        return u"Solar Fire, Astrolog und Planetdance können Quick*Chart schreiben. Suchen Sie in Ihrem Programm "
               u"nach Export oder Quick*Chart; Sie erhalten eine Datei mit der Endung .qck. Quick*Chart kennt keine "
               u"Ordner und keine abgeleiteten Horoskope."_s;
    if (sleutel == u"via-zodx")
        return u"So tauschen Sie Daten zwischen zwei Quenvaris-Installationen aus, und mit jedem anderen Programm, "
               u"das das ZODX-Format exportiert. Lassen Sie einen Export erstellen und wählen Sie hier die Datei, "
               u"die Sie erhalten. Neben Personen kann das Format auch Ordner und abgeleitete Horoskope enthalten, "
               u"das ist aber optional: Was tatsächlich in der Datei steht, hängt davon ab, was das exportierende "
               u"Programm ausgefüllt hat. Quenvaris füllt alles aus."_s;
    if (sleutel == u"via-aaf")
        return u"AAF wird unter anderem von Astrolog, SolaNova und AstroWorx unterstützt, und eine bekannte "
               u"Astrologie-Website kann nur dieses Format exportieren. Suchen Sie in Ihrem Programm nach Export, "
               u"Austausch oder AAF. Sie erhalten eine einzelne Textdatei mit Personen und Geburtsdaten. AAF kennt "
               u"keine Ordner und keine abgeleiteten Horoskope."_s;
    // The general answer describes the route for a file of unknown origin: recognition by content
    // first, then the mapping of columns by the user, then an export in another format.
    return u"Wählen Sie dann einfach Ihre Datei; wir versuchen, das Format am Inhalt zu erkennen. Ist es keines der "
           u"bekannten Formate, aber reiner Text oder CSV, können Sie selbst angeben, was jede Spalte bedeutet. "
           u"Klappt auch das nicht, prüfen Sie, ob Ihr Programm nach Quick*Chart, ZODX oder AAF exportieren kann."_s;
}

// Says per key where the file is found and that it is only read. The method ProgrammaToelichting
// covers the step before, so the two should not contradict each other on file names and
// extensions.
QString TekstenDe::BestandUitleg(const QString& sleutel) const
{
    // The percent signs are literal: the text is returned as it stands and does not pass through
    // QString::arg, which would look for placeholders in it.
    if (sleutel == u"rizivuzida")
        return u"Data.mdb liegt unter %APPDATA% in einem Ordner, der nach Ihrer Rizivuzida-Version benannt ist, "
               u"zum Beispiel „Rizivuzida voor Windows 7“. Nicht im Installationsordner. Die Datei wird nur gelesen "
               u"und bleibt unverändert."_s;
    if (sleutel == u"via-quickchart")
        return u"Wählen Sie die .qck-Datei, die Sie exportiert haben. Sie wird nur gelesen. In Planetdance ist "
               u"dieser Export gut versteckt: Open → Rechtsklick auf einen Namen → Application → Import Export → "
               u"QuickChart. Öffnen Sie dort das Exportmenü und wählen Sie zuerst Export Source (Ihre "
               u"Planetdance-Datenbank), dann Export Destination (wohin gespeichert wird, mit .qck hinter dem "
               u"Dateinamen), und klicken Sie auf Execute. Diese Menüpunkte bleiben auf Englisch, auch wenn "
               u"Planetdance selbst in einer anderen Sprache läuft (geprüft 2026)."_s;
    if (sleutel == u"via-zodx")
        return u"Wählen Sie die .zodx-Datei, die Sie erhalten haben. Sie wird nur gelesen."_s;
    if (sleutel == u"via-aaf")
        return u"Wählen Sie die AAF-Datei, die Sie exportiert haben. Sie wird nur gelesen. Kommen Sie von der "
               u"Astrologie-Website, die Ihre Horoskope online aufbewahrt? Der AAF-Text steht auf Ihrer Profilseite "
               u"unter „Stored Astro Data“; fügen Sie ihn zuerst in eine Textdatei ein und speichern Sie diese als "
               u".aaf."_s;
    return u"Wählen Sie die Datei, aus der Sie importieren möchten; wir versuchen, das Format am Inhalt zu erkennen. "
           u"Ist es reiner Text oder CSV, können Sie im nächsten Bildschirm angeben, was jede Spalte bedeutet. Die "
           u"Datei wird nur gelesen."_s;
}

QString TekstenDe::BronWatermerk() const { return u"Pfad zur Quelldatei"_s; }
QString TekstenDe::BronNogGeenBestand() const { return u"Noch keine Datei gewählt."_s; }

QString TekstenDe::BronNietHerkend() const
{
    return u"Diese Datei wird als keines der unterstützten Formate erkannt und sieht auch nicht nach lesbarem Text "
           u"aus."_s;
}

// Both sizes arrive in whole MiB and are printed as passed, so the conversion and its rounding
// belong to the caller. 70 and 64 read as "70 MiB; die Grenze liegt bei 64 MiB".
QString TekstenDe::BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const
{
    return u"Diese Datei wurde nicht gelesen: Eine Person oder ein Ordner ist zu groß ("_s
        + TekstOpbouw::Getal(recordMib) + u" MiB; die Grenze liegt bei "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB pro Person oder Ordner). Es wurde nichts importiert."_s;
}

QString TekstenDe::BronRegelTeGroot(qint64 grensMib) const
{
    return u"Diese Datei wurde nicht gelesen: Eine Zeile ist zu lang (die Grenze liegt bei "_s
        + TekstOpbouw::Getal(grensMib) + u" MiB Text pro Zeile). Es wurde nichts importiert."_s;
}

QString TekstenDe::BronBestandNietLeesbaar(const QString& melding) const
{
    // The message comes last and no full stop is added, so it brings its own end. The same holds
    // for the other texts here that finish with a bare message.
    return u"Die Datei konnte nicht gelesen werden: "_s + melding;
}

QString TekstenDe::BronBestandGeheugenTekort() const
{
    return u"Diese Datei passt nicht in den verfügbaren Arbeitsspeicher."_s;
}

QString TekstenDe::BronBestandGewijzigd() const
{
    return u"Die Datei hat sich geändert, während sie gelesen wurde. Es wurde nichts eingelesen. Warten Sie, bis das "
           u"Programm, das sie aktualisiert, fertig ist, und wählen Sie die Datei dann erneut."_s;
}

// The message stands in brackets in the middle because advice follows it; a long message or one
// with its own full stop still leaves the sentence around it whole. BronBestandOnverwachteFout and
// PlanOnverwachteFout are built the same way.
QString TekstenDe::BronWerkbestandNietTeMaken(const QString& melding) const
{
    return u"Die temporäre Arbeitsdatei konnte nicht angelegt oder beschrieben werden ("_s + melding
        + u"). Prüfen Sie, ob auf dem Datenträger Platz frei ist und ob der Ordner für temporäre Dateien "
          u"beschreibbar ist. Es wurde nichts eingelesen."_s;
}

QString TekstenDe::BronBestandOnverwachteFout(const QString& melding) const
{
    return u"Das Lesen ist unerwartet fehlgeschlagen ("_s + melding
        + u"). Es wurde nichts importiert. Versuchen Sie es erneut oder wählen Sie eine andere Datei."_s;
}

QString TekstenDe::PlanOnverwachteFout(const QString& melding) const
{
    return u"Der Importplan konnte nicht erstellt werden ("_s + melding
        + u"). Es wurde nichts importiert. Gehen Sie zurück zur Wahl der Quelldatei und versuchen Sie es "
          u"erneut."_s;
}

// For 1, 2 and 0 this gives "1 Person, 2 Ordner und 0 abgeleitete Horoskope gefunden". It ends
// without a full stop, so that a fragment such as BronWaarvanVerweesd can follow.
QString TekstenDe::BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    // "Ordner" has one form for both numbers.
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" Person, "_s : u" Personen, "_s)
        + TekstOpbouw::N0(m_cultuur, mappen) + u" Ordner und "_s + TekstOpbouw::N0(m_cultuur, afgeleid)
        + (Enkelvoud(afgeleid) ? u" abgeleitetes Horoskop gefunden"_s : u" abgeleitete Horoskope gefunden"_s);
}

// Opens with a space and sits in brackets, ready to be put behind the counts of BronGevonden.
// "verwaist" is not inflected, so one text serves for one chart and for many.
QString TekstenDe::BronWaarvanVerweesd(qint32 verweesd) const
{
    return u" (davon "_s + TekstOpbouw::N0(m_cultuur, verweesd) + u" verwaist)"_s;
}

QString TekstenDe::BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const
{
    return u"Diese Datei wurde automatisch am üblichen Ort von "_s + bronNaam + u" gefunden: "_s + pad
        + u". Nicht die richtige? Wählen Sie selbst eine andere Datei."_s;
}

// Words the find more carefully than BronAutomatischGevondenGekozen: it names `bronNaam` as the
// format of the file, not as the program whose usual place was searched, and allows for a
// forgotten installation.
QString TekstenDe::BronAutomatischGevondenOnbekend(const QString& bronNaam, const QString& pad) const
{
    return u"Am üblichen Ort lag eine Datei im Format "_s + bronNaam + u", deshalb wurde sie eingetragen: "_s + pad
        + u". Nicht das, was Sie suchen, vielleicht eine alte Installation, die Sie vergessen hatten? Wählen Sie "
          u"selbst eine andere Datei."_s;
}

QString TekstenDe::BronTekstHerkend() const
{
    return u"Diese Datei ist keines der bekannten festen Formate, sieht aber nach reinem Text oder CSV aus. Im "
           u"nächsten Bildschirm können Sie angeben, was jede Spalte bedeutet."_s;
}

QString TekstenDe::ToewijzingUitleg() const
{
    return u"Diese Datei passt zu keinem festen Format, sieht aber nach reinem Text aus. Unten stehen die ersten "
           u"Zeilen; sagen Sie uns, was jede Spalte enthält, den Rest lesen wir dann selbst."_s;
}

QString TekstenDe::ToewijzingVoorbeeldKop() const { return u"So sieht Ihre Datei aus"_s; }
QString TekstenDe::ToewijzingTekensetKop() const { return u"Zeichensatz"_s; }

// One of three sentences about the character set. This one is for a guess and asks the user to
// look at the accents; ToewijzingTekensetZeker states a certain result, and
// ToewijzingTekensetHandmatig names both the detected set and the one chosen by hand.
QString TekstenDe::ToewijzingTekensetAanname(const QString& tekenset) const
{
    return u"Wir vermuten "_s + tekenset
        + u"; sicher ist das nicht. Sieht unten ein Akzent oder Umlaut falsch aus, wählen Sie die andere "
          u"Möglichkeit."_s;
}

QString TekstenDe::ToewijzingTekensetZeker(const QString& tekenset) const
{
    return u"Erkannt als "_s + tekenset + u"."_s;
}

QString TekstenDe::ToewijzingTekensetHandmatig(const QString& herkend, const QString& gekozen) const
{
    return u"Erkannt wurde "_s + herkend + u", diese Wahl ist jetzt aber von Hand auf "_s + gekozen
        + u" gesetzt."_s;
}

QString TekstenDe::ToewijzingTekensetUtf8() const { return u"UTF-8"_s; }
QString TekstenDe::ToewijzingTekensetWindows1252() const { return u"Windows-1252 (ANSI)"_s; }
QString TekstenDe::ToewijzingScheidingstekenKop() const { return u"Trennzeichen"_s; }
QString TekstenDe::ToewijzingKomma() const { return u"Komma (,)"_s; }
QString TekstenDe::ToewijzingPuntkomma() const { return u"Semikolon (;)"_s; }
QString TekstenDe::ToewijzingTab() const { return u"Tabulator"_s; }
QString TekstenDe::ToewijzingVasteBreedte() const { return u"Feste Breite"_s; }
// Shows by example the notation that ToewijzingVasteBreedteUitleg describes: widths in characters,
// separated by commas, in file order. With 20,10,8,8 the second column begins after 20 characters
// and the third after 30.
QString TekstenDe::ToewijzingVasteBreedteWatermerk() const { return u"Spaltenbreiten, zum Beispiel 20,10,8,8"_s; }

QString TekstenDe::ToewijzingVasteBreedteUitleg() const
{
    return u"Geben Sie die Breite jeder Spalte in Zeichen an, durch Kommas getrennt, in derselben Reihenfolge wie "
           u"in der Datei."_s;
}

QString TekstenDe::ToewijzingScheidingstekenOnzeker() const
{
    return u"Nicht jede Zeile ergibt mit diesem Trennzeichen gleich viele Spalten; prüfen Sie die Beispielzeilen "
           u"unten."_s;
}

QString TekstenDe::ToewijzingKopregelLabel() const
{
    return u"Die erste Zeile ist eine Kopfzeile (Spaltennamen, keine Daten)"_s;
}

QString TekstenDe::ToewijzingKopregelToelichting() const
{
    return u"Das ist eine Vermutung anhand der ersten Zeile; ändern Sie sie, falls sie nicht stimmt."_s;
}

// Prints the number as passed and adds no offset, so whether the first column is called 0 or 1 is
// decided by the caller.
QString TekstenDe::ToewijzingKolomZonderKop(qint32 nummer) const { return u"Spalte "_s + TekstOpbouw::Getal(nummer); }

// The switch has no default label, which lets a compiler warn when the enum gains a value without
// a text here. A value outside the list falls out of the switch and throws below.
QString TekstenDe::TekstVeldSoortNaam(TekstVeldSoort soort) const
{
    switch (soort) {
    case TekstVeldSoort::Negeren: return u"Ignorieren"_s;
    case TekstVeldSoort::Naam: return u"Name (vollständig)"_s;
    case TekstVeldSoort::Voornaam: return u"Vorname"_s;
    case TekstVeldSoort::Tussenvoegsels: return u"Namenszusatz"_s;
    case TekstVeldSoort::Achternaam: return u"Nachname"_s;
    case TekstVeldSoort::Datum: return u"Geburtsdatum"_s;
    case TekstVeldSoort::Tijd: return u"Geburtszeit"_s;
    case TekstVeldSoort::Tijdzone: return u"Zeitzonen-Abweichung"_s;
    case TekstVeldSoort::Plaats: return u"Geburtsort"_s;
    case TekstVeldSoort::Land: return u"Land"_s;
    case TekstVeldSoort::Map: return u"Ordner"_s;
    case TekstVeldSoort::Submap: return u"Unterordner"_s;
    case TekstVeldSoort::Breedtegraad: return u"Breitengrad"_s;
    case TekstVeldSoort::Lengtegraad: return u"Längengrad"_s;
    case TekstVeldSoort::Notities: return u"Notizen"_s;
    }
    // The call does not return, which is why no return statement follows it. The first string must
    // match the parameter's own name, since the failure reports that name; the cast passes on the
    // raw value.
    TekstOpbouw::OnbekendeWaarde(u"soort"_s, u"TekstVeldSoort"_s, static_cast<qint32>(soort));
}

// The target counts east as positive. A source that writes 74 for 74 degrees west needs the
// reversal to become -74; without it the place would land at 74 degrees east.
QString TekstenDe::ToewijzingOmkerenTekenLabel() const
{
    return u"Vorzeichen umkehren (West positiv statt der Quenvaris-eigenen Konvention Ost positiv)"_s;
}

QString TekstenDe::ToewijzingDatumVolgordeKop() const { return u"Datumsreihenfolge"_s; }

// Sample lines can rule orders out but not prove one: a 25 in the first position cannot be a
// month, yet later lines may be written differently. That is why the text still asks for
// confirmation when one order is left.
QString TekstenDe::ToewijzingDatumEenOvergebleven() const
{
    return u"Anhand Ihres Beispiels bleibt nur eine Reihenfolge übrig, das ist aber keine Garantie für den Rest der "
           u"Datei; bitte bestätigen Sie die richtige."_s;
}

QString TekstenDe::ToewijzingDatumNietTeBepalen() const
{
    return u"Die Reihenfolge lässt sich aus Ihrer Datei nicht ermitteln; wählen Sie unten selbst die richtige."_s;
}

// The names spell out the order of the parts, because a date such as 03-04 is valid both ways and
// the user has to recognise the right one.
QString TekstenDe::ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar: return u"Tag-Monat-Jahr (europäisch)"_s;
    case TekstDatumVolgorde::MaandDagJaar: return u"Monat-Tag-Jahr (amerikanisch)"_s;
    case TekstDatumVolgorde::JaarMaandDag: return u"Jahr-Monat-Tag (ISO)"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"volgorde"_s, u"TekstDatumVolgorde"_s, static_cast<qint32>(volgorde));
}

QString TekstenDe::ToewijzingDatumOnleesbaar() const { return u"unlesbar"_s; }

// In German the verb comes before the number, so the choice is made twice: "wird 1 Person
// gelesen." against "werden 12 Personen gelesen." For a result of nobody ToewijzingGeenPersonen
// has a sentence of its own, with advice.
QString TekstenDe::ToewijzingAantalPersonen(qint32 aantal) const
{
    return u"Mit dieser Zuordnung "_s + (Enkelvoud(aantal) ? u"wird "_s : u"werden "_s)
        + TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" Person gelesen."_s : u" Personen gelesen."_s);
}

QString TekstenDe::ToewijzingGeenPersonen() const
{
    return u"Mit dieser Zuordnung kann noch keine Person gelesen werden. Prüfen Sie die Spaltenzuordnung oben."_s;
}

QString TekstenDe::ToewijzingMeldingenKop() const { return u"Meldungen"_s; }

QString TekstenDe::Mappenstructuur() const { return u"Ordnerstruktur"_s; }
QString TekstenDe::DoelMapKop() const { return u"Ordner für die importierten Personen"_s; }

QString TekstenDe::GeenMappenUitleg() const
{
    return u"Dieses Quellformat kennt keine Ordner. Alle landen in einem einzigen Ordner; Sie können sie danach in "
           u"Quenvaris verschieben."_s;
}

QString TekstenDe::BoomOvernemen() const { return u"Ordnerbaum wie in Rizivuzida übernehmen"_s; }
QString TekstenDe::OnderEenNieuweMap() const { return u"Alles unter einen neuen Ordner stellen"_s; }

// The target has a folder level and one level below it, so a deeper tree cannot be copied as it
// is. The text tells the user what becomes of an enclosing folder.
QString TekstenDe::DiepteUitleg() const
{
    return u"Quenvaris kennt Ordner mit einer Ebene Unterordner. Ein umschließender Ordner wird deshalb selbst zum "
           u"obersten Ordner."_s;
}

QString TekstenDe::AfgeleideMeenemen() const
{
    return u"Auch abgeleitete Horoskope importieren (Solar, Lunar, Ingress, Harmonik, Direktionen)"_s;
}

QString TekstenDe::VoorbeeldKop() const { return u"So wird es aussehen"_s; }
QString TekstenDe::WaarschuwingenKop() const { return u"Warnungen"_s; }
QString TekstenDe::BestaatAl() const { return u"existiert bereits, wird weiterverwendet"_s; }

// Returns the noun alone, without the number and without a space in front. The caller writes
// those, and the count is passed just to choose the form.
QString TekstenDe::PersonenAchtervoegsel(qint32 aantal) const
{
    return Enkelvoud(aantal) ? u"Person"_s : u"Personen"_s;
}

// 5, 7, 5, 2 and 3 give "5 Personen · 7 Horoskope (5 Radizes + 2 abgeleitete) · 3 neue Ordner".
// The total of charts is not computed here from its two parts, so the caller must pass numbers
// that add up. There is no full stop, because further fragments may follow.
QString TekstenDe::Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                qint32 nieuweMappen) const
{
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" Person · "_s : u" Personen · "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" Horoskop ("_s : u" Horoskope ("_s)
        + TekstOpbouw::N0(m_cultuur, radix) + (Enkelvoud(radix) ? u" Radix + "_s : u" Radizes + "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid) + u" abgeleitete) · "_s + TekstOpbouw::N0(m_cultuur, nieuweMappen)
        + u" neue Ordner"_s;
}

// A fragment that opens with a comma and continues a count of folders. It therefore belongs
// directly behind the text of Samenvatting, before the fragment of SamenvattingBerekend, or the
// number would seem to refer to something else.
QString TekstenDe::SamenvattingHergebruikt(qint32 hergebruikt) const
{
    return u", "_s + TekstOpbouw::N0(m_cultuur, hergebruikt) + u" weiterverwendet"_s;
}

// Opens with the same raised dot that separates the parts of Samenvatting, so it reads as one more
// part of that line.
QString TekstenDe::SamenvattingBerekend(qint32 berekend) const
{
    return u" · "_s + TekstOpbouw::N0(m_cultuur, berekend)
        + (Enkelvoud(berekend) ? u" Zeitpunkt selbst berechnet"_s : u" Zeitpunkte selbst berechnet"_s);
}

QString TekstenDe::DoelUitleg() const
{
    return u"Die Daten werden der Quenvaris-Datenbank hinzugefügt. Bestehende Personen und Ordner bleiben "
           u"erhalten."_s;
}

QString TekstenDe::DoelWatermerk() const { return u"Pfad zu astrologie.db"_s; }

// Announces a backup, which fits an existing database. DoelWordtAangemaakt says the opposite for a
// new one, and ImportVoltooid repeats that difference after the import.
QString TekstenDe::DoelGeschikt() const
{
    return u"Die Datenbank ist geeignet. Zuerst wird automatisch ein Backup angelegt."_s;
}

QString TekstenDe::DoelWordtAangemaakt(const QString& pad) const
{
    return u"Unter diesem Pfad wurde noch keine Datenbank gefunden. Eine neue, leere Datenbank wird angelegt "
           u"unter: "_s
        + pad + u". Es wird kein Backup angelegt. In einer leeren Datenbank gibt es noch nichts zu schützen."_s;
}

QString TekstenDe::QuenvarisDraaitNiet() const { return u"Quenvaris läuft nicht: Sie können fortfahren."_s; }

QString TekstenDe::TijdensImportGeslotenUitleg() const
{
    return u"Quenvaris kann während des Imports nicht geöffnet werden. Das ist Absicht: Es wird in dieselbe "
           u"Datenbank geschrieben."_s;
}

QString TekstenDe::OpnieuwControleren() const { return u"Erneut prüfen"_s; }

// Explains why the import cannot start and what the user can do about it. `procesNaam` is used for
// QuenvarisProcesGevonden alone and may be empty for the other outcomes.
QString TekstenDe::SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const
{
    switch (uitkomst) {
    // The lock was obtained, so there is nothing to explain; the empty string is a valid answer
    // here and not a failure.
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
        return u"Quenvaris läuft gerade. Schließen Sie das Programm und versuchen Sie es erneut: Ein Import, während "
               u"die Datenbank benutzt wird, ist nicht sicher."_s;
    case SlotUitkomst::QuenvarisProcesGevonden:
        return u"Ein Prozess mit dem Namen „"_s + procesNaam
            + u"“ läuft. Schließen Sie Quenvaris und versuchen Sie es erneut."_s;
    // No cause is known at this point, so an empty one is passed on, and the sentence of
    // SlotNietNagegaan then ends in a full stop.
    case SlotUitkomst::NietNagegaan: return SlotNietNagegaan(QString());
    case SlotUitkomst::AndereImport:
        return u"Ein anderer Import läuft bereits, in einem anderen Fenster dieses Programms. Nur ein Import zur selben "
               u"Zeit kann Quenvaris geschlossen halten: Warten Sie, bis er beendet ist, und versuchen Sie es erneut."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

// Which properties of the failure are read depends on its kind: the path, the two versions, or the
// table and its columns. Absent text is written as nothing through value_or, so composing the
// message for one failure does not raise a second one.
QString TekstenDe::DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const
{
    switch (fout.Soort()) {
    case DoelDatabaseFoutSoort::NietGevonden:
        return u"Unter "_s + fout.Pad().value_or(QString()) + u" wurde keine Datenbank gefunden."_s;
    case DoelDatabaseFoutSoort::OnbekendSchema:
        // Both versions are written as plain digits; they are identifiers and not amounts, so
        // group separators would be out of place.
        return u"Die Datenbank hat Schemaversion "_s + TekstOpbouw::Getal(fout.GevondenVersie())
            + u"; dieses Importprogramm ist für Version "_s + TekstOpbouw::Getal(fout.VerwachteVersie())
            + u" gebaut. Aktualisieren Sie Quenvaris oder das Importprogramm: Ein Import gegen ein unbekanntes "
              u"Schema ist nicht sicher."_s;
    case DoelDatabaseFoutSoort::TabelOntbreekt:
        return u"Die Tabelle „"_s + fout.Tabel().value_or(QString())
            + u"“ fehlt. Ist das wirklich eine Quenvaris-Datenbank?"_s;
    case DoelDatabaseFoutSoort::KolommenOntbreken:
        // "Spalte(n)" covers one missing column as well as several, so no count is needed; the
        // names are joined with commas.
        return u"Der Tabelle „"_s + fout.Tabel().value_or(QString()) + u"“ fehlen die Spalte(n) "_s
            + fout.Kolommen().join(u", "_s)
            + u". Das Schema von Quenvaris hat sich geändert; aktualisieren Sie das Importprogramm."_s;
    case DoelDatabaseFoutSoort::AlleenLezen:
        return u"Die Datenbank unter "_s + fout.Pad().value_or(QString())
            + u" ist schreibgeschützt, daher kann nichts in sie importiert werden. Machen Sie die Datei beschreibbar "
              u"und versuchen Sie es erneut."_s;
    case DoelDatabaseFoutSoort::MapAlleenLezen:
        // Here the path is that of the folder and not of the database file. A writable file is not
        // enough, since SQLite creates its journal beside it.
        return u"In den Ordner "_s + fout.Pad().value_or(QString())
            + u" kann nicht geschrieben werden. Während des Imports wird neben der Datenbank eine Journaldatei "
              u"angelegt, daher muss der Ordner beschreibbar sein. Machen Sie den Ordner beschreibbar und versuchen "
              u"Sie es erneut."_s;
    case DoelDatabaseFoutSoort::Vergrendeld:
        return u"Ein anderes Programm hält die Datenbank unter "_s + fout.Pad().value_or(QString())
            + u" zum Schreiben gesperrt. Schließen Sie dieses Programm und versuchen Sie es erneut."_s;
    }
    // The parameter is the whole failure, so its name is "fout", while the type and the number
    // reported are those of its kind.
    TekstOpbouw::OnbekendeWaarde(u"fout"_s, u"DoelDatabaseFoutSoort"_s, static_cast<qint32>(fout.Soort()));
}

// An absent backup path is taken to mean that the database was created for this import, and the
// text says so. A caller that leaves the path out for another reason would make it report a new
// database wrongly.
QString TekstenDe::ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                  const std::optional<QString>& backupPad) const
{
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" Person, "_s : u" Personen, "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" Horoskop und "_s : u" Horoskope und "_s)
        + TekstOpbouw::N0(m_cultuur, mappen) + u" neue Ordner importiert."_s
        + (backupPad ? u" Backup: "_s + *backupPad
                     : u" Es wurde eine neue Datenbank angelegt; es gab noch nichts, wovon ein Backup zu machen "
                       u"war."_s);
}

QString TekstenDe::AanmakenMislukt(const QString& pad, const QString& melding) const
{
    return u"Unter "_s + pad
        + u" wurde keine bestehende Quenvaris-Datenbank gefunden, und es konnte auch keine neue angelegt werden. "_s
        + melding;
}

QString TekstenDe::BackupMislukt(const QString& melding) const
{
    return u"Das Backup konnte nicht angelegt werden, daher wurde nichts importiert. "_s + melding;
}

// States that the write was undone completely and that the database is unchanged, so it fits just
// the situation after a full rollback.
QString TekstenDe::SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Das Schreiben ist fehlgeschlagen und wurde vollständig zurückgenommen; die Datenbank ist "
                    u"unverändert. "_s
        + melding;
    // Does not use BackupNogBeschikbaar, because after a failed write the backup is offered for
    // the case that something is wrong after all. The leading space separates it from the message
    // before it.
    if (backupPad)
        tekst += u" Falls trotzdem etwas nicht stimmt, steht das Backup unter "_s + *backupPad + u" bereit."_s;
    return tekst;
}

// Like the failed write, it states a complete rollback. The backup sentence is added when a path
// is given and otherwise leaves no trace, not even a space.
QString TekstenDe::ImportGeannuleerd(const std::optional<QString>& backupPad) const
{
    return u"Der Import wurde abgebrochen und vollständig zurückgenommen; die Datenbank ist unverändert."_s
        + BackupNogBeschikbaar(backupPad);
}

// Takes the needed size before the free size, while DoelVrijeRuimte takes them the other way
// round. All four are plain 64-bit numbers, so a swapped pair compiles and merely reads wrongly.
QString TekstenDe::SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const
{
    // A role other than Werkbestand is worded as the database, without the exception that the enum
    // switches end in.
    return (rol == SchijfRol::Werkbestand ? u"Für die temporäre Arbeitsdatei ("_s : u"Für die Datenbank ("_s) + pad
        + u") ist zu wenig freier Speicherplatz vorhanden: Benötigt werden "_s
        + Groottetekst::Formatteer(nodig, m_cultuur) + u", frei sind nur "_s + Groottetekst::Formatteer(vrij, m_cultuur)
        + u". Schaffen Sie etwas Platz und versuchen Sie es erneut; es wurde nichts importiert."_s;
}

// Purely a statement of two amounts, without a verdict: whether the space suffices is decided by
// the caller. Both go through the same formatter and culture as in SchijfruimteTekort, so the same
// number looks alike in both texts.
QString TekstenDe::DoelVrijeRuimte(qint64 vrij, qint64 nodig) const
{
    return u"Freier Speicherplatz auf dem Datenträger der Datenbank: "_s + Groottetekst::Formatteer(vrij, m_cultuur)
        + u". Für diesen Import benötigt: "_s + Groottetekst::Formatteer(nodig, m_cultuur) + u"."_s;
}

// The role decides which disk the user is told to clear, since the temporary work file may be on
// another disk than the database. Both wordings state the complete rollback, and the backup
// sentence is the same for both.
QString TekstenDe::SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const
{
    return (rol == SchijfRol::Werkbestand
                ? u"Der Datenträger mit der temporären Arbeitsdatei des Imports ist beim Schreiben voll geworden. "
                  u"Das Schreiben wurde vollständig zurückgenommen; die Datenbank ist unverändert. Schaffen Sie auf "
                  u"diesem Datenträger etwas Platz und versuchen Sie es erneut."_s
                : u"Der Datenträger ist beim Schreiben voll geworden. Das Schreiben wurde vollständig "
                  u"zurückgenommen; die Datenbank ist unverändert. Schaffen Sie etwas Platz und versuchen Sie es "
                  u"erneut."_s)
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenDe::SlotNietNagegaan(const QString& oorzaak) const
{
    const QString zin = u"Es konnte nicht geprüft werden, ob Quenvaris läuft"_s;
    // With a cause the sentence runs on after a colon and the cause supplies its own ending;
    // without one it is closed with a full stop here.
    return oorzaak.isEmpty() ? zin + u'.' : zin + u": "_s + oorzaak;
}

QString TekstenDe::Annuleren() const { return u"Abbrechen"_s; }
QString TekstenDe::BezigLezen() const { return u"Die Datei wird gelesen…"_s; }
QString TekstenDe::BezigVerkennen() const { return u"Die Textdatei wird untersucht…"_s; }
QString TekstenDe::BezigVoorvertonen() const { return u"Die Vorschau wird vorbereitet…"_s; }
QString TekstenDe::BezigPlannen() const { return u"Der Importplan wird vorbereitet…"_s; }
QString TekstenDe::BezigToekennen() const { return u"Vorbereitung…"_s; }
QString TekstenDe::BezigSchrijven() const { return u"Schreiben…"_s; }

// The noun follows the total and not the number done: "1 von 3 Personen", but "0 von 1 Person".
// Both numbers are grouped, so a large import reads "1.000 von 12.500 Personen".
QString TekstenDe::VoortgangPersonen(qint64 gedaan, qint64 totaal) const
{
    return TekstOpbouw::N0(m_cultuur, gedaan) + u" von "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + (Enkelvoud(totaal) ? u" Person"_s : u" Personen"_s);
}

QString TekstenDe::BronLezenGeannuleerd() const
{
    return u"Das Lesen wurde abgebrochen. Wählen Sie die Datei erneut, um fortzufahren."_s;
}

// Names two ways on, because a cancelled analysis leaves no plan: changing a setting starts a new
// one, or the user goes back.
QString TekstenDe::PlanGeannuleerd() const
{
    return u"Die Analyse wurde abgebrochen. Ändern Sie eine Einstellung, um erneut zu analysieren, oder gehen Sie "
           u"zurück."_s;
}

QString TekstenDe::BezigMetImporteren() const { return u"Import läuft…"_s; }

// Tells the user that the backup comes first and that the writing is a single step. The texts
// about failure and cancelling rest on the same idea when they call the database unchanged.
QString TekstenDe::BezigUitleg() const
{
    return u"Zuerst wird ein Backup angelegt, danach wird alles in einem einzigen Schritt geschrieben."_s;
}

// The first of three texts for a window that is asked to close while work is still running. They
// differ in what is being waited for: the import here, the saving of the report in
// SluitWachtOpRapport, and other work in SluitWachtOpWerk.
QString TekstenDe::SluitWachtOpImport() const
{
    return u"Das Fenster wird geschlossen, sobald der Import abgeschlossen oder abgebrochen ist."_s;
}

QString TekstenDe::SluitWachtOpRapport() const
{
    return u"Das Fenster wird geschlossen, sobald der Bericht gespeichert oder das Speichern abgebrochen ist."_s;
}

QString TekstenDe::SluitWachtOpWerk() const
{
    return u"Das Fenster wird geschlossen, sobald die Arbeit beendet ist."_s;
}

QString TekstenDe::RapportOpslaan() const { return u"Bericht speichern…"_s; }

// The culture supplies German names for the day and the month, whatever the system language is.
// Day 3 is written as "3." without a zero, while the time keeps two digits, as in 09:05. The
// moment is printed in the time zone it carries; no conversion takes place here.
QString TekstenDe::RapportTitel(const QDateTime& moment) const
{
    return u"Import: "_s + m_cultuur.toString(moment, u"dddd, d. MMMM yyyy, HH:mm"_s);
}

QString TekstenDe::RapportBron() const { return u"Quelle"_s; }
QString TekstenDe::RapportDoel() const { return u"Ziel"_s; }
QString TekstenDe::RapportUitkomst() const { return u"Ergebnis"_s; }

// Short names for the result line of the report, where the longer explanations of the failure
// texts would not fit. UitkomstSlotNaam borrows one of them, so a change to QuenvarisDraait shows
// in both.
QString TekstenDe::UitkomstNaam(ImportUitkomst uitkomst) const
{
    switch (uitkomst) {
    case ImportUitkomst::Voltooid: return u"Abgeschlossen"_s;
    case ImportUitkomst::QuenvarisDraait: return u"Quenvaris läuft"_s;
    case ImportUitkomst::DoelNietGeschikt: return u"Zieldatenbank nicht geeignet"_s;
    case ImportUitkomst::AanmakenMislukt: return u"Anlegen der neuen Datenbank fehlgeschlagen"_s;
    case ImportUitkomst::BackupMislukt: return u"Backup fehlgeschlagen"_s;
    case ImportUitkomst::SchrijvenMislukt: return u"Schreiben fehlgeschlagen"_s;
    case ImportUitkomst::Geannuleerd: return u"Abgebrochen"_s;
    case ImportUitkomst::OnvoldoendeSchijfruimte: return u"Zu wenig Speicherplatz"_s;
    case ImportUitkomst::SchijfVol: return u"Datenträger voll"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"ImportUitkomst"_s, static_cast<qint32>(uitkomst));
}

// Words in capitals are headings of report sections; those below in ordinary case label rows. The
// row labels have a fixed plural, as they receive no count to choose by.
QString TekstenDe::RapportAangemaakt() const { return u"ANGELEGT"_s; }
QString TekstenDe::RapportNieuweMappen() const { return u"neue Ordner"_s; }
QString TekstenDe::RapportPersonen() const { return u"Personen"_s; }
QString TekstenDe::RapportHoroscopen() const { return u"Horoskope"_s; }
QString TekstenDe::RapportBackup() const { return u"BACKUP"_s; }

QString TekstenDe::RapportBackupUitleg() const
{
    return u"Wiederherstellen in Quenvaris über Datei → Backup und Wiederherstellung."_s;
}

// The count is part of the heading, so 1234 warnings give "WARNUNGEN (1.234)". The plural also
// serves as the name of the section when the count is 1.
QString TekstenDe::RapportWaarschuwingen(qint32 aantal) const
{
    return u"WARNUNGEN ("_s + TekstOpbouw::N0(m_cultuur, aantal) + u")"_s;
}

QString TekstenDe::RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const
{
    // Computed in 64 bits because the total is that wide. With 1000 shown of 1234 the line reports
    // 234 more and offers a file with 1.234. The caller should use it just when something was left
    // out; equal numbers would announce 0 further notices.
    const qint64 rest = totaal - getoond;
    // The choice of noun looks at the remainder and not at the total: with 1001 notices and 1000
    // shown it reads "1 weitere Meldung". The button is quoted by its caption from RapportOpslaan,
    // so renaming that button means changing this sentence as well.
    return u"  … und "_s + TekstOpbouw::N0(m_cultuur, rest)
        + (Enkelvoud(rest) ? u" weitere Meldung"_s : u" weitere Meldungen"_s)
        + u". Wählen Sie „Bericht speichern“, um alle "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + u" Meldungen in einer Datei zu erhalten."_s;
}

QString TekstenDe::OnverwachteFout() const
{
    return u"Etwas Unerwartetes ist schiefgegangen, und der Import wurde abgebrochen."_s;
}

// The method name speaks of one kind of source, but the text covers whatever source file is
// supported; RizivuzidaDatabase further down is worded just as broadly. Go by the text when
// placing them.
QString TekstenDe::KiesRizivuzidaBestand() const { return u"Quelldatei wählen"_s; }
QString TekstenDe::KiesDatabase() const { return u"Quenvaris-Datenbank wählen"_s; }
QString TekstenDe::RizivuzidaDatabase() const { return u"Unterstützte Quelldateien"_s; }
QString TekstenDe::QuenvarisDatabase() const { return u"Quenvaris-Datenbank"_s; }
QString TekstenDe::AlleBestanden() const { return u"Alle Dateien"_s; }
QString TekstenDe::Tekstbestand() const { return u"Textdatei"_s; }

// The wording of notices is kept apart from this table, in MeldingRegelsDe, which gets the notice
// or its kind and nothing else. The sentence, the name of the kind and the name used for a notice
// are to be changed there.
QString TekstenDe::MeldingRegel(const Melding& melding) const { return MeldingRegelsDe::Regel(melding); }
QString TekstenDe::MeldingSoortNaam(MeldingSoort soort) const { return MeldingRegelsDe::SoortNaam(soort); }
QString TekstenDe::MeldingNaam(const Melding& melding) const { return MeldingRegelsDe::Naam(melding); }
QString TekstenDe::BezigRapportOpslaan() const { return u"Der Bericht wird gespeichert…"_s; }

QString TekstenDe::RapportOpslaanMislukt(const QString& melding) const
{
    return u"Der Bericht konnte nicht gespeichert werden: "_s + melding;
}

QString TekstenDe::RapportIntegriteit() const { return u"Integrität"_s; }

// Used when the import itself succeeded but the check afterwards found faults, so it does not
// speak of a rollback, unlike the texts for a failed write.
QString TekstenDe::IntegriteitNietInOrde(const QStringList& bevindingen, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Achtung: Die Integritätsprüfung nach dem Import hat Fehler in der Datenbank gefunden:"_s;
    // The findings are put in as they were received, one per line behind a dash, and are not
    // translated. An empty list would leave the heading with nothing below it.
    for (const QString& bevinding : bevindingen)
        tekst += u"\n- "_s + bevinding;
    // What the user is told depends on the backup: with a path, to restore it without starting the
    // main program; without one, that the database was made for this import and must be checked
    // first.
    return tekst + u"\n"_s
        + (backupPad ? u"Der Import wurde geschrieben. Starten Sie Quenvaris nicht und spielen Sie das vor "
            u"dem Import angelegte Backup zurück: "_s + *backupPad + u"."_s
                     : u"Es gibt kein Backup: Die Datenbank wurde für diesen Import neu angelegt. Starten Sie "
                         u"Quenvaris erst, wenn die Datenbank geprüft wurde."_s);
}

QString TekstenDe::DoelControleMislukt(const QString& melding) const
{
    return u"Die Datenbank konnte nicht geprüft werden: "_s + melding;
}

QString TekstenDe::RuimteControleMislukt(const QString& melding) const
{
    return u"Der freie Speicherplatz konnte nicht ermittelt werden: "_s + melding;
}

// Failures a user reads.

QString TekstenDe::FoutUitlegTekst(const FoutUitleg& uitleg) const
{
    // SQLite's own message stays as SQLite words it, in brackets after the sentence.
    const auto metDetail = [&uitleg](const QString& zin) {
        // The sentences are handed over without their full stop, since the detail has to come
        // before it: "Die Datei ist keine Datenbank." or "Die Datei ist keine Datenbank (SQLite:
        // …)."
        return uitleg.Detail.isEmpty() ? zin + u'.' : zin + u" (SQLite: "_s + uitleg.Detail + u")."_s;
    };
    // The meaning of Detail changes with the reason: a byte position, a path, a name from the
    // file, a system message or SQLite's text. A reason must therefore be raised with the kind of
    // detail its sentence expects.
    switch (uitleg.Reden) {
    // The braces give the two constants a scope of their own; without them the later case labels
    // would jump past their initialisation, which C++ does not allow.
    case FoutReden::ZodxGeenJson: {
        const QString zin = u"Die .zodx-Datei konnte nicht gelesen werden: Sie ist kein gültiges JSON"_s;
        const QString raad = u" Die Datei ist vielleicht abgeschnitten oder beschädigt."_s;
        // The advice follows in both forms. When a position is known, it is put in brackets before
        // the full stop: "(Fehler bei Byte 120)."
        return uitleg.Detail.isEmpty() ? zin + u'.' + raad : zin + u" (Fehler bei Byte "_s + uitleg.Detail + u")."_s + raad;
    }
    case FoutReden::ZodxGeenUtf8: return u"Die .zodx-Datei konnte nicht gelesen werden: Der Text ist kein gültiges UTF-8."_s;
    case FoutReden::GeenGewoonBestand: return u"Dies ist keine gewöhnliche Datei (zum Beispiel ein Ordner)."_s;
    case FoutReden::GeenAafRecords: return u"Diese Datei enthält keine AAF-Datensätze."_s;
    case FoutReden::GeenQuickchartRegels: return u"Diese Datei enthält keine verwendbaren Quick*Chart-Zeilen."_s;
    // The path stands at the very end without a full stop, so that no stop can be taken for a part
    // of the file name.
    case FoutReden::BestandNietGevonden: return u"Datei nicht gefunden: "_s + uitleg.Detail;
    case FoutReden::GeenDatabase: return metDetail(u"Die Datei ist keine Datenbank"_s);
    case FoutReden::DatabaseBeschadigd: return metDetail(u"Die Datenbank ist beschädigt"_s);
    case FoutReden::DatabaseBezet: return metDetail(u"Die Datenbank ist belegt: Ein anderes Programm verwendet sie"_s);
    case FoutReden::DatabaseNietTeOpenen: return metDetail(u"Die Datenbank konnte nicht geöffnet werden"_s);
    case FoutReden::DatabaseFout: return metDetail(u"Die Datenbank meldet einen Fehler"_s);
    // Reading a source file, its exchange header, and failures of no known kind.
    case FoutReden::GeenLeestoegang: return u"Das Lesen der Datei wurde verweigert ("_s + uitleg.Detail + u")."_s;
    case FoutReden::BestandLeesFout: return u"Das System konnte die Datei nicht lesen ("_s + uitleg.Detail + u")."_s;
    case FoutReden::ZodxWortelGeenObject: return u"Dies ist keine .zodx-Datei: Die Wurzel des Dokuments ist kein Objekt."_s;
    // The quoted word is the name of a field in the document and stays untranslated, as do
    // "version", "subjects" and "folders" below. The escapes are the German opening and closing
    // quotation marks.
    case FoutReden::ZodxFormatOntbreekt: return u"Dies ist keine .zodx-Datei: \u201Eformat\u201C fehlt oder ist kein Text."_s;
    case FoutReden::ZodxAnderFormaat:
        return u"Dies ist keine .zodx-Datei (\u201Eformat\u201C ist \u201E"_s + uitleg.Detail + u"\u201C)."_s;
    case FoutReden::ZodxVersieOngeldig:
        return u"Die .zodx-Datei konnte nicht gelesen werden: \u201Eversion\u201C fehlt oder ist keine ganze Zahl ab 1."_s;
    case FoutReden::ZodxSubjectsOntbreekt:
        return u"Die .zodx-Datei konnte nicht gelesen werden: \u201Esubjects\u201C fehlt oder ist keine Liste."_s;
    case FoutReden::ZodxFoldersGeenLijst:
        return u"Die .zodx-Datei konnte nicht gelesen werden: \u201Efolders\u201C ist keine Liste."_s;
    case FoutReden::ZodxDubbeleNaam:
        return u"Die .zodx-Datei konnte nicht gelesen werden: Der Name \u201E"_s + uitleg.Detail
            + u"\u201C steht zweimal in einem Objekt."_s;
    // A technical message of its own stands alone, as it did.
    case FoutReden::Onverwacht:
        // A known detail replaces the sentence entirely, since it is a message of its own; the
        // general text about an internal error appears just when there is nothing else to show.
        return uitleg.Detail.isEmpty() ? u"In diesem Programm ist ein interner Fehler aufgetreten."_s : uitleg.Detail;
    }
    TekstOpbouw::OnbekendeWaarde(u"reden"_s, u"FoutReden"_s, static_cast<qint32>(uitleg.Reden));
}

// The short counterpart of SlotToelichting, for a place where a name is wanted and not an
// explanation with advice.
QString TekstenDe::UitkomstSlotNaam(SlotUitkomst uitkomst) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
    // Whether the running program was noticed by its lock or by its process makes no difference in
    // the short name, so both outcomes share the text of UitkomstNaam.
    case SlotUitkomst::QuenvarisProcesGevonden: return UitkomstNaam(ImportUitkomst::QuenvarisDraait);
    case SlotUitkomst::AndereImport: return u"Ein anderer Import läuft"_s;
    case SlotUitkomst::NietNagegaan: return u"Nicht geprüft, ob Quenvaris läuft"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

// Writes its numbers without group separators, unlike Samenvatting: 1234 stays 1234. For 2, 3, 1,
// 1 and 1 it gives "Dieser Import schreibt 2 neue Personen · 3 Horoskope · 1 neuer Ordner, 1
// weiterverwendet." and then the sentence about the one person who is skipped.
QString TekstenDe::DoelOverzicht(qint32 nieuwePersonen, qint64 horoscopen, qint32 nieuweMappen,
                                 qint32 hergebruikteMappen, qint32 bestaandePersonen) const
{
    QString tekst = u"Dieser Import schreibt "_s + TekstOpbouw::Getal(nieuwePersonen)
        + (Enkelvoud(nieuwePersonen) ? u" neue Person · "_s : u" neue Personen · "_s)
        + TekstOpbouw::Getal(horoscopen) + (Enkelvoud(horoscopen) ? u" Horoskop · "_s : u" Horoskope · "_s)
        + TekstOpbouw::Getal(nieuweMappen) + (Enkelvoud(nieuweMappen) ? u" neuer Ordner"_s : u" neue Ordner"_s);
    // A count of zero is left out altogether. The full stop is added after this part, so it closes
    // the sentence whether or not folders are used again.
    if (hergebruikteMappen > 0)
        tekst += u", "_s + TekstOpbouw::Getal(hergebruikteMappen) + u" weiterverwendet"_s;
    tekst += u"."_s;
    // A separate sentence, since these persons are not written and so do not belong in the counts
    // before it. Noun and both verbs change with the number.
    if (bestaandePersonen > 0)
        tekst += u" "_s + TekstOpbouw::Getal(bestaandePersonen)
            + (Enkelvoud(bestaandePersonen) ? u" Person ist bereits in der Datenbank und wird übersprungen."_s
                                            : u" Personen sind bereits in der Datenbank und werden übersprungen."_s);
    return tekst;
}

// Speaks of a possibility because protected folders are not looked into: a person kept there can
// be imported a second time without being noticed. The count is thus a warning and not a finding.
QString TekstenDe::DoelMogelijkInBeveiligdeMappen(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" Person ist möglicherweise bereits in geschützten Ordnern"_s
                             : u" Personen sind möglicherweise bereits in geschützten Ordnern"_s)
        + u": Der Import sieht nicht in geschützte Ordner."_s;
}

// A protected folder cannot be used again for the import, so a new folder of the same name appears
// beside it. The text prepares the user for two folders that look alike.
QString TekstenDe::DoelMappenNaastBeveiligde(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" neuer Ordner erhält den Namen eines geschützten Ordners daneben"_s
                             : u" neue Ordner erhalten den Namen eines geschützten Ordners daneben"_s)
        + u": Der Import darf einen geschützten Ordner nicht verwenden, daher sehen zwei Ordner gleich aus."_s;
}

// The mapping step: why no person can be read.

QString TekstenDe::ToewijzingKolommenOntbreken(const QStringList& soorten) const
{
    // The names are quoted one by one before they are joined, which gives „Geburtsdatum“,
    // „Breitengrad“. They are inserted as received, so they should be the names the user sees in
    // the column choice, the ones from TekstVeldSoortNaam.
    QStringList namen;
    for (const QString& soort : soorten)
        namen.append(u"„"_s + soort + u"“"_s);
    return u"Keine Spalte ist als "_s + namen.join(u", "_s)
        + u" zugeordnet. Eine Person wird nur mit Geburtsdatum, Breitengrad und Längengrad gelesen."_s;
}

// For the situation after ToewijzingKolommenOntbreken: the columns are assigned, but no single row
// has the three values in readable form. One readable value per row, spread over several rows, is
// not enough.
QString TekstenDe::ToewijzingGeenLeesbareRij() const
{
    return u"Keine Zeile hat ein Geburtsdatum, einen Breitengrad und einen Längengrad, die sich alle lesen lassen."_s;
}

// With fixed widths the columns follow from the widths, so unreadable widths leave nothing to
// assign. The text names that cause and does not blame the assignment.
QString TekstenDe::ToewijzingKolombreedtesOnleesbaar() const
{
    return u"Die Spaltenbreiten lassen sich nicht lesen, daher gibt es noch keine Spalten."_s;
}

// The target step while its checks run.
QString TekstenDe::DoelWordtGecontroleerd() const
{
    return u"Die Datenbank wird geprüft…"_s;
}

} // namespace Kern

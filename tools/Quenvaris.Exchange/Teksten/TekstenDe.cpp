/*
 * Supplies the German wording that the program shows. Most methods return a fixed text; the others
 * put counts, names, paths or messages into a sentence, and leave digits, times and the layout of
 * the report to Opbouw. The lookups by key, kind or character pass the German arrays or words to
 * Opbouw, which picks the entry and handles unknown input. Nothing is stored between calls, so the
 * methods can be called in any order.
 */
#include "Teksten/TekstenDe.h"

#include "Teksten/Opbouw.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Quenvaris::Exchange::Teksten {

namespace {

// Indexed like Kern::ExportFormaatRegister::Sleutels().
constexpr std::array<QStringView, 4> FormaatNamen{
    u"Quenvaris EXchange Format (.zodx)",
    u"AAF (Astrologisches Austauschformat)",
    u"Text mit Trennzeichen (.tsv oder .csv)",
    u"Quick*Chart (.qck)",
};

// Same order as FormaatNamen, since both are read at the position of the same key. The comma after
// the last piece of an explanation is what separates the entries: without it two explanations
// would join into one, the rest would move up, and the last entry would be empty without a compile
// error.
constexpr std::array<QStringView, 4> FormaatToelichtingen{
    u"Trägt alles: Ordner, abgeleitete Horoskope, formatierte Notizen. Die Wahl für eine zweite "
    u"Quenvaris-Installation und für jedes andere Programm, das ZODX liest.",
    u"Das einzige der vier mit einer vollständigen öffentlichen Spezifikation, gelesen unter anderem von "
    u"Astrolog, SolaNova und AstroWorx. Trägt nur Geburtsdaten.",
    u"Für eine Tabellenkalkulation oder für ein Programm, das eine eigene Spaltenaufteilung erwartet. "
    u"Trägt Personen und die Ordnerstruktur, keine abgeleiteten Horoskope.",
    u"Für Solar Fire und Astrolog. Trägt nur Name, Geburtsmoment und Ort, eine Karte pro Zeile: keine "
    u"Notizen, Ordner oder abgeleiteten Horoskope. Ein Stundenhoroskop wird als eigene Karte "
    u"mitgeschrieben.",
};

// The birth chart first, then the kinds by their numbers.
constexpr Opbouw::SoortNamen SoortNamen{
    u"Geburtshoroskop (Radix)",
    u"Solarreturn",
    u"Lunarreturn",
    u"Ingress",
    u"Harmonisches Horoskop",
    u"Primärdirektion",
    u"Sekundärprogression",
    u"Solarbogen",
    u"Transit",
    u"Synastrie",
    u"Composit",
    u"Horar",
    u"Mundan",
    u"Combine (Davison)",
    u"Tertiärprogression",
    u"Minor-Progression",
    u"Pränatale Syzygie",
    u"Pränatale Lunation",
    u"Pränatale Finsternis",
};

} // namespace

// Only exactly 1 takes the singular, so 0 takes the plural: with Person and Personen, 1 gives "1
// Person" and 0 gives "0 Personen". The caller passes both forms, because German plurals cannot be
// derived from the singular.
QString TekstenDe::Aantal(qint32 aantal, QStringView enkelvoud, QStringView meervoud)
{
    return Opbouw::Getal(aantal) + u' ' + (aantal == 1 ? enkelvoud : meervoud).toString();
}

// The same code with which the tests ask for the German table.
QString TekstenDe::TaalCode() const { return u"de"_s; }
QString TekstenDe::VensterTitel() const { return u"Quenvaris Exchange"_s; }
QString TekstenDe::Kop() const { return u"Quenvaris Exchange"_s; }

QString TekstenDe::ProgrammaUitleg() const
{
    // Adjacent literals are joined into one before the _s suffix applies, so only the last piece
    // carries it. Each piece has to keep its own blank at the end, or two words would run together
    // on screen.
    return u"Dieses Programm importiert Daten aus anderen Quellen in die Quenvaris-Datenbank und "
           u"exportiert Daten aus der Quenvaris-Datenbank in eine Exportdatei. Es funktioniert auf jeder "
           u"Plattform und unterstützt bewusst kein Rizivuzida: Dieses Format stützt sich auf eine "
           u"32-Bit-Access-Komponente, die nur unter Windows existiert, und dafür gibt es Quenvaris-Import."_s;
}

QString TekstenDe::ExporterenKop() const { return u"Daten exportieren"_s; }

QString TekstenDe::ExporterenUitleg() const
{
    return u"Schreiben Sie Ihre Personen und Horoskope in eine Datei: für eine zweite "
           u"Quenvaris-Installation, für ein anderes Astrologieprogramm oder für eine Datei mit Trennzeichen "
           u"zwischen den Spalten."_s;
}

QString TekstenDe::ExporterenKnop() const { return u"Exportieren…"_s; }
QString TekstenDe::ImporterenKop() const { return u"Daten importieren"_s; }

QString TekstenDe::ImporterenUitleg() const
{
    return u"Lesen Sie eine Datei ein, die Sie von einem anderen Programm oder einer anderen "
           u"Quenvaris-Installation erhalten haben."_s;
}

QString TekstenDe::ImporterenKnop() const { return u"Importieren…"_s; }
QString TekstenDe::BronKop() const { return u"Woher die Daten kommen"_s; }
QString TekstenDe::HerlaadBronKnop() const { return u"Neu einlesen"_s; }
QString TekstenDe::FormaatKop() const { return u"In welchem Format"_s; }
QString TekstenDe::DoelgroepKop() const { return u"Für wen ist diese Datei"_s; }

QString TekstenDe::DoelgroepUitleg() const
{
    // The last sentence sends the reader to a choice "unten", so it holds only while the house
    // system is chosen below this text.
    return u"Bei einer zweiten Quenvaris-Installation lassen Sie das Häusersystem weg: Diese Installation "
           u"hat ihre eigene Einstellung, die sich jederzeit ändern kann, und diese Datei soll dem nicht im Weg "
           u"stehen. Ein anderes Astrologieprogramm kennt diese Freiheit nicht — es erwartet ein festes System "
           u"pro Horoskop, das Sie unten angeben."_s;
}

QString TekstenDe::DoelgroepQuenvarisLabel() const { return u"Eine zweite Quenvaris-Installation"_s; }
QString TekstenDe::DoelgroepAnderProgrammaLabel() const { return u"Ein anderes Astrologieprogramm"_s; }
QString TekstenDe::HuizenSysteemKop() const { return u"Welches Häusersystem"_s; }

QString TekstenDe::HuizenSysteemUitleg() const
{
    return u"Dieses System wird in jedes Horoskop der Datei eingetragen, denn das Zielprogramm kennt kein "
           u"\"eigene Einstellung befolgen\"."_s;
}

QString TekstenDe::HuizenSysteemStandaardTerugvalMelding() const
{
    // Placidus is part of the sentence and not a parameter, so another fall-back system would need
    // this text changed with it.
    return u"Quenvaris' eigene Häusersystem-Einstellung konnte nicht gelesen werden, daher wird hier "
           u"Placidus als Standard vorgeschlagen — bitte prüfen, ob das stimmt."_s;
}

// The first of three ways to assign house systems: one for all charts, one per chart kind, or one
// per single chart. The last two have a heading and an explanation of their own below.
QString TekstenDe::HuizenSysteemAllesLabel() const { return u"Ein System für alle Horoskope"_s; }
QString TekstenDe::HuizenSysteemPerSoortLabel() const { return u"Pro Horoskoptyp ein anderes System"_s; }
QString TekstenDe::HuizenSysteemPerSoortKop() const { return u"Welches System pro Horoskoptyp"_s; }

QString TekstenDe::HuizenSysteemPerSoortUitleg() const
{
    // Tells the reader that the list holds only kinds found in the database, and that a kind left
    // unticked gets the standard system. Both are promises about the list shown under it.
    return u"Unten stehen nur die Horoskoptypen, die in dieser Datenbank vorkommen. Was Sie nicht "
           u"ankreuzen, erhält einfach das oben gewählte Standardsystem."_s;
}

QString TekstenDe::HuizenSysteemPerKaartLabel() const { return u"Pro einzelnem Horoskop ein anderes System"_s; }
QString TekstenDe::HuizenSysteemPerKaartKop() const { return u"Welches System pro Horoskop"_s; }

QString TekstenDe::HuizenSysteemPerKaartUitleg() const
{
    // Explains why a chart may be missing from the list: it follows the current selection, and
    // what lies in a locked folder is not part of that.
    return u"Unten stehen nur die Horoskope, die mit der aktuellen Auswahl tatsächlich exportiert werden "
           u"— nicht das, was in einem noch gesperrten Ordner liegt. Was Sie nicht ankreuzen, erhält einfach das "
           u"oben gewählte Standardsystem."_s;
}

QString TekstenDe::ScheidingstekenKop() const { return u"Welches Trennzeichen"_s; }

QString TekstenDe::ScheidingstekenUitleg() const
{
    // Introduces the counts that ScheidingstekenGevolg words per character. Line breaks are named
    // apart because they are replaced whichever character is chosen, so they give no reason to
    // prefer one.
    return u"Was unten steht, ist keine allgemeine Regel, sondern eine Zählung in Ihren eigenen Daten. "
           u"Ein Zeichen, das in einer Notiz vorkommt, wird beim Schreiben durch ein Leerzeichen ersetzt; "
           u"Zeilenumbrüche werden ohnehin ersetzt, unabhängig von der Wahl."_s;
}

QString TekstenDe::Aanbevolen() const { return u"empfohlen"_s; }
QString TekstenDe::Vorige() const { return u"Zurück"_s; }
QString TekstenDe::Volgende() const { return u"Weiter"_s; }
QString TekstenDe::Sluiten() const { return u"Schließen"_s; }
QString TekstenDe::AllesExporterenLabel() const { return u"Alles exportieren"_s; }
QString TekstenDe::EenSelectieLabel() const { return u"Eine Auswahl von Ordnern und Personen"_s; }
QString TekstenDe::NamenVervangenLabel() const { return u"Namen ersetzen"_s; }

QString TekstenDe::NamenVervangenUitleg() const
{
    // "Persoon 1" and "Map 1" stay Dutch on purpose: they quote the labels as they appear in the
    // file, which are the same in every screen language. Translating them here would announce
    // names that the reader will not find there.
    return u"Praktisch, um ein Problem zu melden: Jede Person wird zu \"Persoon 1\", \"Persoon 2\" usw., "
           u"jeder Ordner wird zu \"Map 1\", \"Map 2\" usw. (diese Bezeichnungen bleiben, genau wie der "
           u"Dateiname des Exports selbst, in jeder Bildschirmsprache gleich), das Label eines Horar-Horoskops "
           u"(das die wörtliche Frage der Klientin oder des Klienten trägt) wird zu einer neutralen Bezeichnung, "
           u"und Notizen (bei der Person und bei einzelnen Horoskopen) werden weggelassen. Geburtsdatum, -zeit, "
           u"-ort und die berechneten Positionen bleiben erhalten — sie werden gebraucht, um das Problem "
           u"nachzurechnen."_s;
}

QString TekstenDe::SelectieKop() const { return u"Was möchten Sie exportieren?"_s; }

QString TekstenDe::SelectieUitleg() const
{
    // Prepares the reader for people they did not pick: choosing one partner of a synastry brings
    // in the other, and MeegetrokkenRegel then words the reason for each such person.
    return u"Wählen Sie eine Person, dann werden alle ihre Horoskope mitgenommen. Ein Composite-, "
           u"Combine- oder Synastrie-Horoskop gehört zu zwei Menschen — wählen Sie nur einen davon, wird der "
           u"andere automatisch mitgenommen. Sonst würde dieses Horoskop in der Datei auf jemanden verweisen, "
           u"der nicht darin steht."_s;
}

QString TekstenDe::ZonderMap() const { return u"Ohne Ordner"_s; }
QString TekstenDe::ZoekPersoonLabel() const { return u"Person nach Namen suchen"_s; }
QString TekstenDe::ZoekGeenResultaat() const { return u"Es gibt keine Person mit diesem Namen."_s; }
// One label for both directions, so it stays right whether the people are shown or hidden at that
// moment. The next label does the same for people without a folder.
QString TekstenDe::MapPersonenTonenLabel() const { return u"Personen in diesem Ordner ein- oder ausblenden"_s; }
QString TekstenDe::ZonderMapPersonenTonenLabel() const { return u"Personen ohne Ordner ein- oder ausblenden"_s; }
QString TekstenDe::GeenSelectie() const { return u"Es wurde noch nichts zum Exportieren ausgewählt."_s; }
QString TekstenDe::MeegetrokkenKop() const { return u"Automatisch mitgekommen"_s; }

QString TekstenDe::GeenDatabaseGevonden() const
{
    return u"An diesem Ort liegt noch keine Quenvaris-Datenbank, daher gibt es nichts zu exportieren. "
           u"Liegt Ihre Datenbank woanders, wählen Sie bitte die entsprechende Datei."_s;
}

QString TekstenDe::DatabaseLeeg() const { return u"Diese Datenbank enthält noch keine Personen."_s; }

QString TekstenDe::DatabaseBezet() const
{
    // Asks the reader to choose the same file again after waiting, unlike OnleesbareDatabase,
    // which sends them to another file.
    return u"Die Datenbank wird gerade von einem anderen Programm verwendet, zum Beispiel von Quenvaris "
           u"Import während eines Imports. Warten Sie, bis es fertig ist, und wählen Sie diese Datei dann erneut."_s;
}

QString TekstenDe::SluitWachtOpExport() const
{
    return u"Das Fenster wird geschlossen, sobald der Export abgeschlossen oder abgebrochen ist."_s;
}

QString TekstenDe::ToegangscontroleMislukt() const
{
    // States that the export is off while the protection of the folders is unknown, so it fits
    // only where the export really is blocked. An unreadable status must not be presented as "no
    // folder is protected".
    return u"Der PIN-/Master-Passwort-Status der Ordner konnte nicht gelesen werden, daher lässt sich "
           u"nicht feststellen, welche Ordner geschützt sind. Damit nichts exportiert wird, was hinter einem "
           u"Schloss bleiben sollte, ist der Export vorerst deaktiviert. Versuchen Sie es erneut, oder wählen "
           u"Sie eine andere Datei."_s;
}

QString TekstenDe::BeveiligdeMappenNietGeteld() const
{
    // Qualifies the totals of DatabaseInhoud: without this sentence they would read as the whole
    // database, while protected folders are left out of them.
    return u"Ein oder mehrere geschützte Ordner sind in dieser Zählung nicht enthalten. Entsperren Sie "
           u"sie im nächsten Schritt, um sie ebenfalls zu exportieren."_s;
}

QString TekstenDe::ExportTzdbIngebouwd() const
{
    // The path is written out in the sentence, so it has to follow when the resource file is moved
    // or renamed.
    return u"Die Zeitzonendatenbank (resources/zoneinfo64.res) fehlte oder war nicht lesbar. Dieser "
           u"Export verwendete die eingebauten Zeitzonendaten, deren Geschichte älterer Zeitzonen (vor 1970) "
           u"weniger vollständig ist."_s;
}

QString TekstenDe::NogNietsIngelezen() const
{
    return u"Es wurde noch nichts eingelesen, das gespeichert werden könnte."_s;
}

QString TekstenDe::KiesEerstFormaat() const { return u"Wählen Sie zuerst ein Format."_s; }
QString TekstenDe::ExportOpslaanTitel() const { return u"Export speichern"_s; }

QString TekstenDe::LocatieNietGeschikt() const
{
    return u"An diesen Speicherort kann keine gewöhnliche Datei geschrieben werden."_s;
}

QString TekstenDe::MapVergrendeldLabel() const { return u"(gesperrt)"_s; }
QString TekstenDe::OntgrendelenKnop() const { return u"Entsperren…"_s; }
QString TekstenDe::PincodeVeldFout() const { return u"Falsche PIN."_s; }
QString TekstenDe::PincodeVergetenLink() const { return u"PIN vergessen?"_s; }
QString TekstenDe::MasterVeldFout() const { return u"Falsches Masterpasswort."_s; }
QString TekstenDe::Ok() const { return u"OK"_s; }
QString TekstenDe::Annuleren() const { return u"Abbrechen"_s; }

QString TekstenDe::GeenBeveiligingInDoelformaat() const
{
    return u"Dieses Format kennt keine Ordnersicherung: Was oben geschrieben wird, landet ohne PIN oder "
           u"sonstige Sperre in der Zieldatei."_s;
}

// Both parameters are plain strings, so swapping them compiles; the person comes before the dash
// and the chart after it.
QString TekstenDe::HuizenSysteemKaartRegel(const QString& persoon, const QString& horoscoop) const
{
    return persoon + u" — "_s + horoscoop;
}

// Words what choosing a separator costs. For 3 and the example a;b it gives "Kommt in 3 Werten
// vor, zum Beispiel: a;b. Diese werden beim Schreiben durch ein Leerzeichen ersetzt."
QString TekstenDe::ScheidingstekenGevolg(qint32 aantal, const std::optional<QString>& voorbeeld) const
{
    // Zero gets a sentence of its own and returns first, so an example passed along with it is
    // ignored and no replacement is announced.
    if (aantal == 0)
        return u"Kommt in diesen Daten nirgends vor."_s;
    // The noun follows "in" and so needs the dative: Werten, not Werte. Without an example that
    // part adds nothing and the full stop follows "vor" directly.
    return u"Kommt in "_s + Opbouw::Getal(aantal) + (aantal == 1 ? u" Wert"_s : u" Werten"_s) + u" vor"_s
        + (voorbeeld ? u", zum Beispiel: "_s + *voorbeeld : QString())
        + u". Diese werden beim Schreiben durch ein Leerzeichen ersetzt."_s;
}

// The numbers are written as given, without an offset or a range check, so the caller counts from
// 1: 1 and 3 give "Schritt 1 von 3: woher, in welchem Format".
QString TekstenDe::StapBronFormaat(qint32 stap, qint32 totaal) const
{
    return u"Schritt "_s + Opbouw::Getal(stap) + u" von "_s + Opbouw::Getal(totaal)
        + u": woher, in welchem Format"_s;
}

QString TekstenDe::StapSelectie(qint32 stap, qint32 totaal) const
{
    return u"Schritt "_s + Opbouw::Getal(stap) + u" von "_s + Opbouw::Getal(totaal) + u": was exportieren"_s;
}

QString TekstenDe::StapUitvoeren(qint32 stap, qint32 totaal) const
{
    return u"Schritt "_s + Opbouw::Getal(stap) + u" von "_s + Opbouw::Getal(totaal) + u": fertig"_s;
}

// The one count in this table with grouped thousands: 1500 becomes 1.500. The other counts go
// through Getal and stay plain.
QString TekstenDe::ZoekMeerDanGetoond(qint32 aantal) const
{
    // de-DE groups thousands with a full stop.
    return u"Es werden nur die ersten "_s + Opbouw::Gegroepeerd(aantal, u'.')
        + u" Personen angezeigt. Geben Sie weitere Buchstaben des Namens ein, um die Suche einzugrenzen."_s;
}

// The closing full stop comes from DatabaseInhoud, so none is added here. Any change to that text
// also changes this sentence, and it has to keep fitting after "Dies exportiert".
QString TekstenDe::SelectieAantallen(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return u"Dies exportiert "_s + DatabaseInhoud(personen, mappen, afgeleid);
}

QString TekstenDe::MeegetrokkenRegel(const QString& naam, const QString& eigenaar,
                                     const std::optional<QString>& label) const
{
    // Without a label there is nothing to quote, so the sentence speaks of a chart of the owner.
    // Only an absent label leads here; one that is present is quoted as it is.
    if (!label)
        return naam + u" kommt automatisch mit: Ein Horoskop von "_s + eigenaar + u" verweist auf diese Person."_s;
    return naam + u" kommt automatisch mit: „"_s + *label + u"“ von "_s + eigenaar + u" verweist auf diese Person."_s;
}

// Takes a qint64 where the other counts here are qint32; Getal accepts both. 12000 gives "… und
// 12000 weitere".
QString TekstenDe::NogAndere(qint64 aantal) const { return u"… und "_s + Opbouw::Getal(aantal) + u" weitere"_s; }

QString TekstenDe::SelectieUitrekenenMislukt(const QString& melding) const
{
    // The message is inserted unchanged and a new sentence follows it, so it has to bring its own
    // closing punctuation. OnleesbareDatabase is built the same way.
    return u"Die Auswahl konnte nicht berechnet werden: "_s + melding
        + u" Ist der Datenträger mit den temporären Dateien voll oder in Gebrauch? Schaffen Sie Platz und lesen "
          u"Sie die Quelle dann erneut ein."_s;
}

QString TekstenDe::OnleesbareDatabase(const QString& melding) const
{
    return u"Diese Datei kann nicht als Quenvaris-Datenbank gelesen werden: "_s + melding
        + u" Wählen Sie eine andere Datei."_s;
}

// For 1, 0 and 2 this gives "1 Person, 0 Ordner und 2 abgeleitete Horoskope." It ends with its own
// full stop, on which SelectieAantallen relies.
QString TekstenDe::DatabaseInhoud(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    // "Ordner" is the same in the singular and the plural.
    return Aantal(personen, u"Person", u"Personen") + u", "_s + Aantal(mappen, u"Ordner", u"Ordner") + u" und "_s
        + Aantal(afgeleid, u"abgeleitetes Horoskop", u"abgeleitete Horoskope") + u"."_s;
}

QString TekstenDe::ExportVerslag(const QString& pad, const QStringList& regels) const
{
    // The heading and the text for an empty list have the same type, so swapping them would
    // compile and put the wrong one in the report. The heading introduces the bulleted lines; the
    // other text appears only when regels is empty.
    return Opbouw::Verslag(u"Gespeichert unter "_s + pad + u"."_s, u"Was unterwegs aufgegeben wurde:",
                           u"Es ging nichts verloren.", regels);
}

QString TekstenDe::OpslaanMislukt(const QString& melding) const
{
    // The message ends the text, so nothing is added after it, not even a full stop.
    return u"Speichern ist fehlgeschlagen: "_s + melding;
}

QString TekstenDe::PincodeInstructie(const QString& map) const
{
    // German quotation marks open low and close high. A straight quote in their place would end
    // the string literal.
    return u"Geben Sie die PIN für „"_s + map + u"“ ein."_s;
}

// The moment has to be in local time already, as Tijd does not convert it. Only the time of day
// appears, for example "um 14:05:09", so a lock that ends on another day is not shown as such.
QString TekstenDe::PincodeVergrendeldTekst(const QDateTime& tot) const
{
    // No locale is passed, so the separator follows the system and not the German texts: on a
    // Finnish system the same moment reads 14.05.09.
    return u"Zu viele falsche Versuche. Versuchen Sie es um "_s + Opbouw::Tijd(tot) + u" erneut."_s;
}

QString TekstenDe::MasterInstructie(const QString& map) const
{
    return u"Geben Sie das Masterpasswort ein, um „"_s + map + u"“ zu entsperren."_s;
}

// Can share the PIN text because that sentence names neither the PIN nor the master password. If
// the other text ever mentions the PIN, this one needs its own wording.
QString TekstenDe::MasterVergrendeldTekst(const QDateTime& tot) const { return PincodeVergrendeldTekst(tot); }

std::optional<QString> TekstenDe::FormaatNaam(const std::optional<QString>& sleutel) const
{
    // The array length is part of the parameter's type, so a fifth format does not compile until
    // Opbouw and both arrays above have grown along.
    return Opbouw::FormaatNaam(sleutel, FormaatNamen);
}

// Unlike the name, an unknown key is not echoed: the result is empty, so no key appears where an
// explanation is expected.
QString TekstenDe::FormaatToelichting(const QString& sleutel) const
{
    return Opbouw::FormaatToelichting(sleutel, FormaatToelichtingen);
}

// German has no names of its own here and takes the shared ones. A test compares them with the
// English table for every key, so a German name added here would make it fail.
std::optional<QString> TekstenDe::HuizenSysteemNaam(const std::optional<QString>& sleutel) const
{
    return Opbouw::HuizenSysteemNaam(sleutel);
}

// The birth chart takes position 0, so kind n stands at n + 1: none gives "Geburtshoroskop
// (Radix)", 0 gives "Solarreturn" and 17 gives "Pränatale Finsternis". 18 has no entry and comes
// out as "18".
QString TekstenDe::HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort) const
{
    return Opbouw::HoroscoopSoortNaam(soort, SoortNamen);
}

QString TekstenDe::ScheidingstekenNaam(QChar teken) const
{
    // The three names have the same type and count by position: tab, comma, semicolon. Another
    // character, such as a vertical bar, comes back as itself.
    return Opbouw::ScheidingstekenNaam(teken, u"Tabulator", u"Komma", u"Semikolon");
}

// ---- the file dialogs ----

QString TekstenDe::BestandOpslaanKnop() const { return u"Speichern"_s; }
QString TekstenDe::BestandVervangenKnop() const { return u"Ersetzen"_s; }

QString TekstenDe::BestandVervangenVraag(const QString& naam) const
{
    // The name goes between the quotation marks as it is given, so the caller decides whether the
    // reader sees a bare file name or a full path.
    return u"„"_s + naam + u"“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?"_s;
}

// The file dialog's own labels.
QString TekstenDe::BestandsnaamLabel() const { return u"Dateiname"_s; }
QString TekstenDe::BestandsfilterLabel() const { return u"Dateityp"_s; }

// The open dialog.
QString TekstenDe::BestandOpenenKnop() const { return u"Öffnen"_s; }

} // namespace Quenvaris::Exchange::Teksten

/*
 * Builds the German texts for a notice: its full sentence, the short name of its kind and the
 * short name of the notice itself. Regel turns the optional fields into strings and picks a
 * sentence by kind, and within some kinds by a count or by the presence of a field. SoortNaam
 * reads a table indexed by the numeric value of the kind; Naam gives that same name unless the
 * shared helper recognises a surplus natal chart. A new kind therefore needs both a table entry at
 * its own index and a case in the switch.
 */
#include "texts/MeldingRegels.h"

#include "texts/AantalTekst.h"
#include "texts/MeldingRegelsGedeeld.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace Kern::MeldingRegelsDe {

namespace {

// Built on the first call and shared by later ones; C++ guarantees that threads arriving together
// initialise a local static once. Language and country are given explicitly, so the grouping of
// numbers does not follow the system's settings.
const QLocale& Cultuur()
{
    static const QLocale cultuur(QLocale::German, QLocale::Germany);
    return cultuur;
}

// Compares text, not numbers: only a present count that reads exactly "1" gives the singular. An
// absent count, "0" or "12" gives the plural. A sentence with several words that depend on one
// count calls this once for each of them with the same field.
QString Meervoud(const std::optional<QString>& aantal, const QString& enkelvoud, const QString& meervoud)
{
    return aantal == u"1"_s ? enkelvoud : meervoud;
}

// Dative plurals: the sentence speaks of a row "in der Tabelle mit den …".
QString RizivuzidaTabelNaam(const std::optional<QString>& tabel)
{
    // Only the German words are supplied here; the shared helper decides which of them belongs to
    // the table the notice names.
    return MeldingRegelsGedeeld::RizivuzidaTabel(tabel, u"Ordnern"_s, u"Personen"_s, u"Horoskopen"_s);
}

// The one count a sentence re-formats, grouped the German way (1.234).
QString Aantal(const std::optional<QString>& aantal)
{
    // When the formatter returns no text, the result is an empty string, so the sentence is still
    // built, with nothing at the place of the count.
    return AantalTekst::Formatteer(aantal, Cultuur()).value_or(QString());
}

// The position of an entry is its meaning: SoortNaam uses the numeric value of the kind as index,
// so TijdOnbekend (22) reads entry 22. Inserting or removing a line in the middle shifts every
// later name to the wrong kind. Too many entries do not compile, but with too few the remaining
// pointers are null without any error, so the entries and AantalMeldingSoorten must grow together.
constexpr std::array<const char16_t*, AantalMeldingSoorten> soortNamen = {
    u"leerer Datensatz übersprungen", // 0
    u"unbrauchbare Koordinaten", // 1
    u"südliche oder westliche Lage", // 2
    u"unlesbarer Geburtszeitpunkt", // 3
    u"wahre Ortszeit", // 4
    u"Zeile übersprungen", // 5
    u"Ayanamsa angenommen", // 6
    u"Zeitzonen-Abweichung unlesbar", // 7
    u"Unterordner ohne Ordner", // 8
    u"doppelte Ordner-Id", // 9
    u"unbekannter Ordner", // 10
    u"Ordner abgeflacht", // 11
    u"bestehender Ordner weiterverwendet", // 12
    u"bestehender Ordner nicht zugänglich", // 13
    u"Ordnerkette zu lang", // 14
    u"bestimmender Parameter fehlt", // 15
    u"leeres Pflichtfeld", // 16
    u"leere Notiz", // 17
    u"falsche Anzahl verknüpfter Horoskope", // 18
    u"Alter zu grob gerundet", // 19
    u"Ordner mit PIN", // 20
    u"Person ohne Geburtsdaten", // 21
    u"Geburtszeit unbekannt", // 22
    u"Zeitzone nicht gefunden", // 23
    u"Zeitzone weicht ab", // 24
    u"mögliche doppelte Person", // 25
    u"Horoskop ohne Person", // 26
    u"abgeleitete Horoskope verloren", // 27
    u"Ausgangshoroskop nicht gefunden", // 28
    u"Horoskop übersprungen", // 29
    u"Zeitpunkt selbst berechnet", // 30
    u"PIN für bestehenden Ordner gesetzt", // 31
    u"PIN nicht übernommen (Ordner bereits geschützt)", // 32
    u"Person bereits vorhanden", // 33
    u"Verknüpfung zum Ausgangshoroskop nicht hergestellt", // 34
    u"Dublettenprüfung auf ungeschützte Ordner beschränkt", // 35
    u"leerer Ordner nicht angelegt", // 36
    u"Ordner werden nicht übernommen", // 37
    u"abgeleitete Horoskope werden nicht übernommen", // 38
    u"Zeichen außerhalb des Zeichensatzes", // 39
    u"Tabulator oder Zeilenumbruch ersetzt", // 40
    u"ZODX-Version neuer", // 41
    u"Subject übersprungen", // 42
    u"Subject-Art ignoriert", // 43
    u"Horoskoptyp übersprungen", // 44
    u"bedeutungsändernde Erweiterung unbekannt", // 45
    u"Zeit widersprüchlich", // 46
    u"unbekannte Rolle", // 47
    u"Richtung ungültig", // 48
    u"Abweichung auf UTC normalisiert", // 49
    u"Zeit-unbekannt-Kennzeichen ignoriert", // 50
    u"Tierkreiswert unbekannt", // 51
    u"Häusersystem ignoriert", // 52
    u"Häusersystem vorgegeben", // 53
    u"Häusersystem abweichend", // 54
    u"Quenvaris-eigenes Feld verwendet", // 55
    u"leere Notiz übersprungen", // 56
    u"Verknüpfung zum Ausgangshoroskop fehlt", // 57
    u"unbekanntes Notizformat", // 58
    u"Ordner nicht entsperrt", // 59
    u"Ausgangshoroskop in unzugänglichem Ordner", // 60
    u"Alter ungültig", // 61
    u"Verknüpfungen bei Horoskoptyp ohne Verknüpfungen", // 62
    u"Punkt unbekannt", // 63
    u"Rechenparameter nicht festgelegt", // 64
    u"eigene Einstellung verwendet", // 65
    u"Knoten- oder Schwarzer-Mond-Variante unbekannt", // 66
    u"ungültige Angabe ignoriert", // 67
    u"Knoten- oder Schwarzer-Mond-Variante nicht pro Horoskop gespeichert", // 68
    u"Knoteneinstellung nicht gelesen", // 69
    u"Sonnenbogen-Häusereinstellung nicht gelesen", // 70
    u"Einstellung für dirigiertes MC nicht gelesen", // 71
    u"Horoskop als Transit importiert", // 72
    u"Composite-Häuser nicht gelesen", // 73
    u"einzelnes Surrogat ersetzt", // 74
    u"Tierkreissystem unbekannt (tropisch gerechnet)", // 75
    u"Häusersystem unbekannt", // 76
    u"unbekannter Schlüssel in der Datei", // 77
    u"unbekannte Schlüssel nicht gespeichert", // 78
    u"Datensatz unlesbar", // 79
    u"doppelte Subject-Id", // 80
    u"doppelte Sequence", // 81
    u"ungültiger Wert", // 82
    u"Geschlecht nicht gespeichert", // 83
    u"Geschlecht bei Nicht-Person", // 84
    u"Quellenangabe nicht gespeichert", // 85
    u"Jahr außerhalb des Bereichs", // 86
    u"Sequenznummer außerhalb des Bereichs", // 87
    u"übergeordneter Ordner repariert", // 88
    u"ungültiger Verweis", // 89
    u"Ayanamsa unbekannt (mit lahiri gerechnet)", // 90
    u"abgeleitetes Horoskop übersprungen", // 91
    u"abgeleitete Horoskope eines einzelnen Stundenhoroskops übersprungen", // 92
    u"Zeitstandard nicht erkannt", // 93
    u"mittlere Ortszeit", // 94
    u"mittlere Ortszeit weicht ab", // 95
    u"Sommerzeitanteil nicht gespeichert", // 96
    u"Zeitstandard nicht gespeichert", // 97
    u"Stundenhoroskop ohne Fragesteller", // 98
    u"Stundenhoroskop übersprungen", // 99
    u"Fragesteller nicht verfügbar", // 100
    u"Fragesteller mit fiktiven Geburtsdaten", // 101
    u"fiktiver Fragesteller weggelassen", // 102
    u"Stundenhoroskop bereits vorhanden", // 103
    u"unbekanntes Element nicht übernommen", // 104
    u"Wert gerundet", // 105
    u"Uhrzeit durch 12:00 Uhr ersetzt", // 106
    u"Quick*Chart speichert nur Name, Zeitpunkt und Ort", // 107
    u"Zeichen durch Fragezeichen ersetzt", // 108
    u"Feld abgeschnitten", // 109
    u"Uhrzeit um einige Sekunden angepasst", // 110
    u"unbekannte Geburtszeit als bekannte Zeit geschrieben", // 111
    u"Jahr außerhalb des Bereichs", // 112
    u"Horoskop ohne Ort", // 113
    u"Fragesteller in mehreren Ordnern", // 114
    u"Horoskop nicht schreibbar", // 115
    u"einzelnes Surrogat ersetzt", // 116
    // AAF records whose Julian day and zone disagree
    u"Abweichung aus dem julianischen Tag", // 117
    u"julianischer Tag widerspricht Datum und Uhrzeit", // 118
};

} // namespace

// What a field holds depends on the kind: Detail may be a count, a number, a folder, a person or a
// value from the file. Check the sentence of a kind before changing what is put into its notice.
// Texts are joined with + and not through numbered place markers, so a "%1" in a name from the
// source appears unchanged.
QString Regel(const Melding& m)
{
    // Converted once for all cases. Where the absence of a field itself matters, a case asks the
    // optional in m, and the plural helpers take m.Detail or m.Aanvulling directly.
    const QString o = MeldingRegelsGedeeld::Tekst(m.Onderwerp);
    const QString d = MeldingRegelsGedeeld::Tekst(m.Detail);
    const QString a = MeldingRegelsGedeeld::Tekst(m.Aanvulling);
    // Used by two sentences, those for an unknown Rizivuzida ayanamsa and for a chart whose person
    // is gone.
    const QString id = MeldingRegelsGedeeld::Getal(m.BronPersoonId);

    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a new kind without a sentence. A number outside the enum matches no case and reaches the
    // refusal after the switch.
    switch (m.Soort) {
    case MeldingSoort::SpookrecordOvergeslagen:
        // The main-database reader raises this kind for a person with more than
        // one birth chart; such a notice names the person and the charts left out.
        if (m.Onderwerp) {
            // This opening ends in "und", so each of the three endings must continue it as a
            // clause with its own verb.
            const QString begin = u"„"_s + o + u"“ hat in Quenvaris mehr als ein Radix; das erste wurde verwendet und "_s;
            if (d.isEmpty())
                return begin + u"die anderen wurden übersprungen."_s;
            // A comma in the detail is taken as the sign of several chart numbers. "12, 15" gives
            // "die Radizes mit den Nummern 12, 15 wurden", while "12" gives "das Radix mit der
            // Nummer 12 wurde". The list itself is shown as it came.
            if (d.contains(u','))
                return begin + u"die Radizes mit den Nummern "_s + d + u" wurden übersprungen."_s;
            return begin + u"das Radix mit der Nummer "_s + d + u" wurde übersprungen."_s;
        }
        // Reached when the notice has no subject at all. The test above is on the optional, so a
        // subject that is present but empty still counts as the surplus chart.
        return u"Ein leerer Ordner-Datensatz wurde übersprungen: ein Überbleibsel eines gelöschten Ordners."_s;
    // The wording carries the outcome. "Nicht importiert" and "übersprungen" tell the user that
    // something was left out, while "bitte prüfen Sie" asks for a look at a result that was kept.
    // Preserve that difference when rewording.
    case MeldingSoort::OngeldigeCoordinaat:
        return o + u": unbrauchbare Koordinaten ("_s + d + u"); nicht importiert."_s;
    case MeldingSoort::NegatieveCoordinaat:
        return o + u" liegt auf der Südhalbkugel oder auf westlicher Länge ("_s + d + u"). Bitte prüfen Sie dieses Horoskop: Die untersuchte Quelldatei enthielt nur Nord und Ost, daher konnte die Vorzeichenkonvention nicht an echten Daten überprüft werden."_s;
    case MeldingSoort::OnleesbaarMoment:
        return o + u": Der Geburtszeitpunkt kann nicht umgerechnet werden; nicht importiert."_s;
    case MeldingSoort::WarePlaatselijkeTijd:
        return o + u" ist auf wahre Ortszeit eingestellt. Die gespeicherte Abweichung wurde beibehalten; bitte prüfen Sie dieses Horoskop."_s;
    // The subject is a table here and not a record, so it goes through RizivuzidaTabelNaam, which
    // gives a German noun that fits after "mit den".
    case MeldingSoort::RizivuzidaRijOvergeslagen:
        return u"Eine Zeile in der Tabelle mit den „"_s + RizivuzidaTabelNaam(m.Onderwerp) + u"“ konnte nicht gelesen werden ("_s + d + u") und wurde übersprungen; der Rest der Tabelle wurde normal importiert."_s;
    case MeldingSoort::RizivuzidaAyanamsaOnbekend:
        return u"„"_s + o + u"“ (Person "_s + id + u") wurde siderisch berechnet, aber Rizivuzida speichert nicht, welches Ayanamsa verwendet wurde; Lahiri wurde angenommen. Prüfen Sie dieses Horoskop."_s;
    case MeldingSoort::OffsetOnleesbaar:
        return o + u": Die Zeitzonen-Abweichung „"_s + d + u"“ konnte nicht gelesen werden. Die Zeit wurde so behandelt, als wäre die Abweichung null (UTC); bitte prüfen Sie dieses Horoskop."_s;
    case MeldingSoort::SubmapZonderMap:
        return u"„"_s + o + u"“ stand nur in der Spalte für Unterordner, ohne passenden Ordner in dieser Zeile; er wurde deshalb als gewöhnlicher Ordner auf der obersten Ebene angelegt."_s;
    case MeldingSoort::DubbeleMapId:
        return u"„"_s + o + u"“ hatte in der Quelldatei eine doppelte Ordner-Id ("_s + d + u") und wurde übersprungen; der zuerst gefundene Ordner mit dieser Id wurde beibehalten."_s;
    case MeldingSoort::OnbekendeMap:
        // Tests for presence and not for text: without a Detail the whole bracketed part goes, so
        // that no empty brackets are left in the sentence.
        if (m.Detail.has_value())
            return o + u" verweist auf einen Ordner, der nicht in der Datei steht ("_s + d + u"); der Eintrag kommt auf die oberste Ebene oder in den Auffangordner."_s;
        return o + u" verweist auf einen Ordner, der nicht in der Datei steht; der Eintrag kommt auf die oberste Ebene oder in den Auffangordner."_s;
    // Both fields are folder names: first the folder that lay too deep, then the one it was placed
    // under. With "Berlin" and "Kunden" the sentence says that Berlin was put under Kunden;
    // exchanging them would turn that around.
    case MeldingSoort::MapPlatgeslagen:
        return u"Der Ordner „"_s + o + u"“ lag drei Ebenen tief; Quenvaris unterstützt zwei. Er wurde unter „"_s + d + u"“ eingeordnet."_s;
    case MeldingSoort::BestaandeMapHergebruikt:
        return u"Der Ordner „"_s + o + u"“ existiert bereits in Quenvaris; die Personen werden ihm hinzugefügt, statt einen zweiten Ordner mit demselben Namen anzulegen."_s;
    case MeldingSoort::BestaandeMapOntoegankelijk:
        // No field is filled in, so a folder name carried by the notice does not appear in the
        // text. The same holds for PincodeNietOvergenomenAlBeveiligd.
        return u"Ein bestehender Ordner war nicht zugänglich (mit PIN geschützt); stattdessen wurde ein neuer Ordner angelegt."_s;
    case MeldingSoort::MapKetenTeLang:
        return u"Der Ordnerbaum um „"_s + o + u"“ ist ungewöhnlich tief; der Rest der Kette wurde ab hier nicht weiter verfolgt, daher landet dieser Ordner auf der obersten Ebene."_s;
    case MeldingSoort::ZodxParameterOntbreekt:
        return u"Bei „"_s + o + u"“ fehlt der Parameter „"_s + d + u"“, der diesen Horoskoptyp bestimmt; das Horoskop wurde übersprungen. Ohne ihn lässt sich das Horoskop nicht nachbilden, und selbst einen Wert zu wählen, ergäbe ein Horoskop, nach dem niemand gefragt hat."_s;
    case MeldingSoort::ZodxVeldLeeg:
        return u"„"_s + o + u"“ hat ein leeres Feld „"_s + d + u"“, wo Inhalt hingehört; dieser Datensatz wurde übersprungen. Leer ist nicht dasselbe wie weggelassen: Ein Feld wegzulassen ist erlaubt, es leer zu lassen bedeutet, dass beim Schreiben etwas schiefgegangen ist."_s;
    case MeldingSoort::ZodxNotitieLeeg:
        return u"Eine Notiz zu „"_s + o + u"“ hatte weder Titel noch Text und wurde übersprungen. Eines von beiden darf fehlen, aber nicht beides."_s;
    case MeldingSoort::ZodxOudersAantalOnjuist:
        return u"„"_s + o + u"“ hat "_s + d + u" verknüpfte Horoskope, was nicht zu dem passt, was dieser Horoskoptyp erlaubt; das Horoskop wurde übersprungen. Welche davon gemeint waren, lässt sich nicht mehr feststellen, und Raten ergäbe ein Horoskop, das weder richtig noch wiedererkennbar ist."_s;
    case MeldingSoort::ZodxLeeftijdTeGrof:
        return u"„"_s + o + u"“ trägt ein Alter mit zu wenigen Nachkommastellen ("_s + d + u"); das Horoskop wurde übersprungen. Das Alter war bereits gerundet, bevor es hier ankam, und das lässt sich hier nicht rückgängig machen."_s;
    case MeldingSoort::MapWasBeveiligd:
        return u"Der Ordner „"_s + o + u"“ hatte eine PIN. Die Sperre geht nicht mit in die Datei: Ein vierstelliger Code lässt sich aus jeder mitgeschickten verschlüsselten Form zurückrechnen; ihn mitzunehmen hieße also, den Code selbst mitzunehmen. Sie können gleich eine neue PIN festlegen."_s;
    case MeldingSoort::PersoonZonderGeboortegegevens:
        return o + u" hat kein brauchbares Geburtsdatum oder keinen brauchbaren Geburtsort und wurde nicht importiert. Quenvaris erwartet für jede Person ein Radix."_s;
    case MeldingSoort::TijdOnbekend:
        return o + u" hat keine Geburtszeit; 12:00 Uhr wurde verwendet und die Zeit als unbekannt markiert."_s;
    // The detail is the zone that was assumed. The last sentence limits what is in doubt: the zone
    // is a substitute, but the moment of birth is not affected.
    case MeldingSoort::TijdzoneNietGevonden:
        return u"Für "_s + o + u" wurde bei diesen Koordinaten keine Zeitzone gefunden; „"_s + d + u"“ wurde angenommen. Der Geburtszeitpunkt selbst stimmt."_s;
    case MeldingSoort::TijdzoneWijktAf:
        return o + u": Die Zeitzone ergibt eine andere Abweichung als die Quelldatei ("_s + d + u"). Der Zeitpunkt aus der Quelle wurde beibehalten; bitte prüfen Sie dieses Horoskop."_s;
    case MeldingSoort::MogelijkDubbelePersoon:
        // The detail lists source numbers, and the addition counts further copies that the list
        // does not name. The count goes through Aantal and is grouped, so "1234" reads "1.234
        // weitere"; the listed numbers stay as they came. Without an addition the list is complete
        // and "weitere" is dropped.
        if (!a.isEmpty())
            return u"„"_s + o + u"“ kommt in der Quelle mehrfach vor (Nummern "_s + d + u" und "_s + Aantal(m.Aanvulling) + u" weitere). Alle Exemplare werden importiert; führen Sie sie bei Bedarf selbst in Quenvaris zusammen."_s;
        return u"„"_s + o + u"“ kommt in der Quelle mehrfach vor (Nummern "_s + d + u"). Alle Exemplare werden importiert; führen Sie sie bei Bedarf selbst in Quenvaris zusammen."_s;
    case MeldingSoort::VerweesdeHoroscoop:
        return u"„"_s + o + u"“ gehört zu Person "_s + id + u", die nicht mehr in der Datei steht; übersprungen."_s;
    case MeldingSoort::AfgeleideVerlorenBijOntbrekendeRadix:
        // The detail counts the derived charts that are lost along with the person. "0" has its
        // own sentence, because then just possible notes are left to mention. "1" needs "wird auch
        // 1 abgeleitetes Horoskop", and other values, such as "4", need "werden auch 4 abgeleitete
        // Horoskope".
        if (d == u"0"_s)
            return u"„"_s + o + u"“ hat kein brauchbares Radix und wurde nicht importiert; etwaige Notizen zu dieser Person werden daher ebenfalls nicht übernommen."_s;
        if (d == u"1"_s)
            return u"„"_s + o + u"“ hat kein brauchbares Radix und wurde nicht importiert; dadurch wird auch 1 abgeleitetes Horoskop dieser Person nicht übernommen, ebenso wenig etwaige Notizen."_s;
        return u"„"_s + o + u"“ hat kein brauchbares Radix und wurde nicht importiert; dadurch werden auch "_s + d + u" abgeleitete Horoskope dieser Person nicht übernommen, ebenso wenig etwaige Notizen."_s;
    case MeldingSoort::OuderKaartOnvindbaar:
        return u"„"_s + o + u"“ verweist auf ein Ausgangshoroskop (Nummer "_s + d + u"), das nicht im Austausch enthalten ist; das Horoskop selbst wurde importiert, nur ohne diese Verknüpfung."_s;
    // The detail is the person the chart belongs to, not a reason: "Solar" and "Ada" read as
    // "„Solar“ von Ada hat …". ExportKaartZonderPlaats, ExportKaartNietSchrijfbaar and
    // ExportSurrogaatVervangen use the two fields in the same way.
    case MeldingSoort::HoroscoopOvergeslagen:
        return u"„"_s + o + u"“ von "_s + d + u" hat keinen brauchbaren Zeitpunkt und kein brauchbares Jahr und wurde übersprungen."_s;
    case MeldingSoort::MomentZelfBerekend:
        return u"„"_s + o + u"“: Die Quelle speichert hier nur das Jahr, daher wurde der genaue Zeitpunkt selbst berechnet ("_s + d + u")."_s;
    case MeldingSoort::PincodeGezetOpBestaandeMap:
        return u"„"_s + o + u"“ existierte bereits in Quenvaris und hatte noch keine PIN; der von Ihnen eingegebene Code wurde dafür gesetzt."_s;
    case MeldingSoort::PincodeNietOvergenomenAlBeveiligd:
        return u"Ein bestehender Ordner hatte bereits eine eigene PIN, die unverändert blieb. Der Code, den Sie bei diesem Import eingegeben haben, wurde nicht verwendet — der Ordner ist also weiterhin geschützt, nur mit dem Code, den er schon hatte."_s;
    case MeldingSoort::PersoonAlAanwezigOvergeslagen:
        // The count includes the natal chart. "1" therefore means that there was nothing but the
        // natal chart, and the sentence names it directly; "3" means the natal chart and two
        // others.
        if (d == u"1"_s)
            return u"„"_s + o + u"“ existierte bereits in Quenvaris; das Radix dieser Person wurde nicht erneut angelegt."_s;
        return u"„"_s + o + u"“ existierte bereits in Quenvaris; diese Person und die "_s + d + u" zugehörigen Horoskope (einschließlich des Radix) wurden nicht erneut angelegt."_s;
    // Not interchangeable with OuderKaartOnvindbaar. There the source chart is not part of the
    // exchange and the user is told that the chart itself came in; here the search within this
    // import found nothing and the link was left open.
    case MeldingSoort::OuderVerwijzingOnvindbaarBijSchrijven:
        return u"„"_s + o + u"“ verweist auf ein Ausgangshoroskop ("_s + d + u"), das in diesem Import nicht zu finden war; die Verknüpfung wurde nicht hergestellt, statt auf ein falsches Horoskop zu raten."_s;
    case MeldingSoort::OntdubbelingBeperktTotOnbeveiligdeMappen:
        return u"Die Prüfung auf bereits vorhandene Personen umfasst nur Ordner ohne PIN; mit PIN geschützte Ordner wurden bei dieser Prüfung übersprungen."_s;
    case MeldingSoort::NieuweMapLeegOvergeslagen:
        return u"„"_s + o + u"“ wurde nicht angelegt: Der Ordner blieb leer (keine Personen, keine Unterordner, keine PIN)."_s;
    case MeldingSoort::ExportMappenVervallen:
        // "Ordner" reads the same for every count.
        return u"Dieses Format kennt keine Ordner, daher wird die Einteilung in "_s + d + u" Ordner nicht übernommen. Die Personen selbst kommen alle mit."_s;
    // German puts the verb before the count, so verb and noun are chosen separately from the same
    // field. "1" gives "wird 1 abgeleitetes Horoskop" and "5" gives "werden 5 abgeleitete
    // Horoskope"; both calls have to use the same count.
    case MeldingSoort::ExportAfgeleideVervallen:
        return u"Dieses Format enthält nur Geburtsdaten, daher "_s + Meervoud(m.Detail, u"wird"_s, u"werden"_s) + u" "_s + d + u" "_s + Meervoud(m.Detail, u"abgeleitetes Horoskop"_s, u"abgeleitete Horoskope"_s) + u" (Revolutionen, Direktionen, Composites) nicht übernommen."_s;
    // The detail holds the characters themselves, not how many there were. The sentence names AAF
    // and Latin-1 outright, so it fits no other format; the Quick*Chart export has its own kind,
    // with a count and Windows-1252.
    case MeldingSoort::ExportTekenNietInTekenset:
        return u"„"_s + o + u"“ enthält Zeichen, die nicht in den Zeichensatz dieses Formats passen („"_s + d + u"“); sie wurden durch ein Fragezeichen ersetzt. AAF ist Latin-1 und kann zum Beispiel keine kyrillische oder chinesische Schrift enthalten."_s;
    case MeldingSoort::ExportTekenVervangen:
        return u"„"_s + o + u"“ hatte einen Tabulator oder Zeilenumbruch innerhalb eines Feldes; er wurde durch ein Leerzeichen ersetzt, da er sonst den Aufbau der Datei zerstören würde. In der Praxis ist das fast immer eine mehrzeilige Notiz."_s;
    case MeldingSoort::ZodxVersieNieuwer:
        return u"Diese .zodx-Datei wurde mit der Formatversion "_s + d + u" geschrieben, die neuer ist als das, was dieses Programm kennt. Es wird so viel wie möglich gelesen; volle Originaltreue ist nicht garantiert."_s;
    // One kind covers two situations, no chart with Sequence 0 and more than one, so the sentence
    // has to name both.
    case MeldingSoort::ZodxSubjectOvergeslagen:
        return u"„"_s + o + u"“ hat kein Horoskop oder mehr als ein Horoskop mit Sequence 0 ("_s + d + u") und wurde übersprungen."_s;
    case MeldingSoort::ZodxSubjectSoortGenegeerd:
        // A summary over many records: the detail is the count and no record is named. The
        // singular is a sentence of its own because noun and verb both change, "1 Subject hatte"
        // against "2 Subjects hatten". Later summaries, such as those on sex, source and daylight
        // saving time, follow the same pattern. Words in quotes such as "kind" are keys and values
        // of the file and stay untranslated.
        if (d == u"1"_s)
            return u"1 Subject hatte einen anderen „kind“-Wert als „person“; diese Angabe wurde beim Import nicht übernommen."_s;
        return d + u" Subjects hatten einen anderen „kind“-Wert als „person“; diese Angabe wurde beim Import nicht übernommen."_s;
    // Covers both a key that is unknown and one that is valid but has no counterpart in Quenvaris.
    // The chart is lost here, unlike with ZodxKaartAlsTransit, where it comes in as a transit.
    case MeldingSoort::ZodxKaartsoortOvergeslagen:
        return u"„"_s + o + u"“: Der Horoskoptyp „"_s + d + u"“ ist unbekannt oder ein gültiger .zodx-Schlüssel ohne Gegenstück in Quenvaris; dieses Horoskop wurde übersprungen."_s;
    case MeldingSoort::ZodxModifierExtensieOnbekend:
        return u"„"_s + o + u"“ trägt eine unbekannte bedeutungsändernde Erweiterung („"_s + d + u"“); dieses Horoskop wurde übersprungen."_s;
    // The local time has to equal utc plus offset. With utc 10:00 and an offset of +02:00 the
    // local time must be 12:00; a file that says 13:00 contradicts itself, and the sentence does
    // not claim to know which of the three is wrong.
    case MeldingSoort::ZodxTijdInconsistent:
        return u"„"_s + o + u"“ ("_s + d + u"): Die gespeicherte Zeit ist in sich widersprüchlich (utc + offset stimmt nicht mit der Ortszeit überein); dieses Horoskop wurde übersprungen."_s;
    case MeldingSoort::ZodxRolOnbekend:
        return u"„"_s + o + u"“: Ein verknüpftes Horoskop hat eine unbekannte Rolle („"_s + d + u"“) und wurde nicht als Ausgangshoroskop übernommen."_s;
    case MeldingSoort::ZodxRichtingOngeldig:
        return u"„"_s + o + u"“: Der Parameter „direction“ fehlt oder hat einen unbekannten Wert („"_s + d + u"“); dieses Horoskop wurde übersprungen, statt stillschweigend als „direct“ behandelt zu werden."_s;
    // An offset such as +00:19:32 does not fit in whole minutes. The chart is kept in plain UTC,
    // so its clock time moves by those 19 minutes and 32 seconds while the moment stays the same.
    case MeldingSoort::AfwijkingGenormaliseerd:
        return u"„"_s + o + u"“ hatte eine sekundengenaue Abweichung („"_s + d + u"“); Quenvaris speichert ganze Minuten und hat sie auf reines UTC normalisiert. Der Zeitpunkt selbst bleibt exakt."_s;
    case MeldingSoort::ZodxTijdOnbekendGenegeerd:
        return u"„"_s + o + u"“: „time.unknown“ konnte für dieses abgeleitete Horoskop nicht übernommen werden."_s;
    case MeldingSoort::ZodxZodiacOnbekend:
        return u"„"_s + o + u"“: unbekannter Wert („"_s + d + u"“); der Standardwert wurde verwendet."_s;
    case MeldingSoort::ZodxHuizenSysteemGenegeerd:
        if (d == u"1"_s)
            return u"1 Horoskop hatte ein Häusersystem, das Quenvaris nicht pro Horoskop speichern kann; es wurde mit Ihrer allgemeinen Häusersystem-Einstellung gezeichnet."_s;
        return d + u" Horoskope hatten ein Häusersystem, das Quenvaris nicht pro Horoskop speichern kann; sie wurden mit Ihrer allgemeinen Häusersystem-Einstellung gezeichnet."_s;
    // The fields change roles in this summary: the subject is the house system that was filled in,
    // and the detail is the number of charts that received it. The plural needs the dative
    // "Horoskopen" after "bei".
    case MeldingSoort::ZodxHuizenSysteemOpgelegd:
        if (d == u"1"_s)
            return u"Häusersystem bei 1 Horoskop ergänzt, Standard „"_s + o + u"“. Quenvaris speichert das nicht pro Horoskop, bei uns ist es eine allgemeine Einstellung."_s;
        return u"Häusersystem bei "_s + d + u" Horoskopen ergänzt, Standard „"_s + o + u"“. Quenvaris speichert das nicht pro Horoskop, bei uns ist es eine allgemeine Einstellung."_s;
    // The counterpart of the summary above for a single chart: the subject is the chart again and
    // the detail the house system it was given.
    case MeldingSoort::ZodxHuizenSysteemAfwijking:
        return u"„"_s + o + u"“ hat das Häusersystem „"_s + d + u"“ erhalten, abweichend vom Standard dieses Exports."_s;
    // The subject is the name of a field in the file, and the detail counts the charts that use
    // it.
    case MeldingSoort::ZodxQuenvarisEigenVeldGebruikt:
        if (d == u"1"_s)
            return u"Das Quenvaris-eigene Feld „"_s + o + u"“ wurde bei 1 Horoskop verwendet; ein anderes Programm erkennt das wahrscheinlich nicht."_s;
        return u"Das Quenvaris-eigene Feld „"_s + o + u"“ wurde bei "_s + d + u" Horoskopen verwendet; ein anderes Programm erkennt das wahrscheinlich nicht."_s;
    case MeldingSoort::ZodxNotitieLeegOvergeslagen:
        return u"„"_s + o + u"“: Eine Notiz hatte weder Titel noch Text; sie wurde übersprungen."_s;
    case MeldingSoort::ExportOuderKoppelingOntbreekt:
        return u"„"_s + o + u"“ hat keine vollständige Verknüpfung zum Ausgangshoroskop mehr — zum Beispiel, weil eine verknüpfte Person in Quenvaris gelöscht wurde — und wird daher ohne diese Verknüpfung exportiert (oder nur mit der Hälfte davon). Das Horoskop selbst bleibt gültig, mit eigenem Geburtszeitpunkt und eigenen Koordinaten."_s;
    case MeldingSoort::ZodxNotitieFormaatOnbekend:
        return u"Die Notiz „"_s + o + u"“ hat ein unbekanntes Textformat („"_s + d + u"“); der Text wurde unverändert übernommen, kein Formatierungscode wurde angetastet."_s;
    // The subject is the locked folder itself. In the next kind it is the item that was skipped
    // because one of its source charts lies in such a folder.
    case MeldingSoort::MapNietOntgrendeldOvergeslagen:
        return u"„"_s + o + u"“ wurde übersprungen: Dieser Ordner ist für diesen Export nicht entsperrt."_s;
    case MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen:
        return u"„"_s + o + u"“ wurde übersprungen: Ein Ausgangshoroskop liegt in einem Ordner, der für diesen Export nicht entsperrt ist."_s;
    case MeldingSoort::ZodxLeeftijdOngeldig:
        return u"„"_s + o + u"“: Der Parameter „age“ ist negativ oder keine Zahl („"_s + d + u"“); das Horoskop wurde übersprungen. Ein Alter ist nie negativ, und die Richtung steht in „direction“, nicht im Vorzeichen."_s;
    // Just the links are lost here. With ZodxOudersAantalOnjuist a wrong number of links costs the
    // whole chart, because there the type needs them; this type has no links, so it can be rebuilt
    // without them.
    case MeldingSoort::ZodxOudersNietVanToepassing:
        return u"„"_s + o + u"“ trägt "_s + d + u" verknüpfte Horoskope, aber dieser Horoskoptyp kennt keine Verknüpfungen; das Horoskop wurde behalten, die Verknüpfungen nicht."_s;
    // An unknown point costs the chart, whereas an unknown zodiac value above falls back on a
    // default. The last sentence explains that difference to the user.
    case MeldingSoort::ZodxPuntOnbekend:
        return u"„"_s + o + u"“: Der Parameter „point“ hat einen unbekannten Wert („"_s + d + u"“); das Horoskop wurde übersprungen. Für einen unbekannten Punkt gibt es keinen Standard, auf den man zurückgreifen könnte."_s;
    // Differs from the next kind in what the file said. Here it left a parameter open or gave a
    // value outside the register; there it asked for something that Quenvaris cannot store or
    // compute for one chart. In both cases the chart is computed in Quenvaris's own way.
    case MeldingSoort::ZodxRekenparameterNietVastgelegd:
        return u"„"_s + o + u"“: nicht festgelegt oder ein Wert außerhalb des Registers: "_s + d + u"; Quenvaris berechnet dies auf seine eigene Weise."_s;
    case MeldingSoort::ZodxEigenRekenwijzeGebruikt:
        return u"„"_s + o + u"“: Quenvaris kann dies nicht pro Horoskop speichern oder berechnen ("_s + d + u"); das Horoskop wurde importiert und mit Ihren eigenen Quenvaris-Einstellungen berechnet."_s;
    case MeldingSoort::ZodxKnoopVariantOnbekend:
        return u"„"_s + o + u"“: „"_s + d + u"“ steht nicht im Register; es wurde so behandelt, als fehlte das Feld, und das Horoskop wurde normal importiert."_s;
    case MeldingSoort::ZodxInformatiefLidGenegeerd:
        return u"„"_s + o + u"“: „"_s + d + u"“ ist leer oder ungültig und wurde ignoriert, als fehlte es; der Datensatz wurde normal importiert."_s;
    case MeldingSoort::ZodxKnoopVariantGenegeerd:
        if (d == u"1"_s)
            return u"1 Horoskop hatte eine Knoten- oder Schwarzer-Mond-Variante, die von Ihrer allgemeinen Einstellung abweicht; Quenvaris speichert sie nicht pro Horoskop, daher wurde das Horoskop mit Ihrer allgemeinen Einstellung gezeichnet."_s;
        return d + u" Horoskope hatten eine Knoten- oder Schwarzer-Mond-Variante, die von Ihrer allgemeinen Einstellung abweicht; Quenvaris speichert sie nicht pro Horoskop, daher wurden sie mit Ihrer allgemeinen Einstellung gezeichnet."_s;
    // This kind, the next two and ExportCompositeHuizenOnleesbaar concern one unreadable setting
    // of the user and not a record, so they use no field. Each names the keys that were left out,
    // spelled as in the file.
    case MeldingSoort::ExportKnoopInstellingOnleesbaar:
        return u"Ihre Einstellung für die Knoten und den Schwarzen Mond konnte nicht gelesen werden; „lunarNode“ und „blackMoon“ wurden nicht geschrieben."_s;
    case MeldingSoort::ExportZonneboogHuizenOnleesbaar:
        return u"Ihre Einstellung für die Häuser eines Sonnenbogen-Horoskops konnte nicht gelesen werden; „houses“ wurde bei Sonnenbogen-Horoskopen nicht geschrieben."_s;
    case MeldingSoort::ExportGedirigeerdMcOnleesbaar:
        return u"Ihre Einstellung für das dirigierte MC konnte nicht gelesen werden; „angles“ wurde bei Primärdirektionen nicht geschrieben."_s;
    case MeldingSoort::ZodxKaartAlsTransit:
        // Two facts about one chart are joined in one notice. The type was replaced by a transit
        // in either case; an addition lists what else could not be kept per chart and brings in
        // the longer sentence about the user's own settings.
        if (!a.isEmpty())
            return u"„"_s + o + u"“: Der Horoskoptyp „"_s + d + u"“ hat kein Gegenstück in Quenvaris; das Horoskop wurde als Transit zum Zeitpunkt und am Ort aus der Datei importiert. Quenvaris kann dies außerdem nicht pro Horoskop speichern oder berechnen ("_s + a + u"); es wurde mit Ihren eigenen Quenvaris-Einstellungen berechnet."_s;
        return u"„"_s + o + u"“: Der Horoskoptyp „"_s + d + u"“ hat kein Gegenstück in Quenvaris; das Horoskop wurde als Transit zum Zeitpunkt und am Ort aus der Datei importiert."_s;
    case MeldingSoort::ExportCompositeHuizenOnleesbaar:
        return u"Ihre Einstellung für die Häuser eines Composite-Horoskops konnte nicht gelesen werden; „houses“ wurde nicht geschrieben."_s;
    // A lone surrogate is one half of a UTF-16 pair, for example D83D without the half that should
    // follow, and stands for no character by itself. The backslash in the literal is doubled
    // because a single one followed by u would start a universal character name and not compile;
    // the user sees one backslash.
    case MeldingSoort::ZodxSurrogaatVervangen:
        return u"Die Datei enthält "_s + d + u" "_s + Meervoud(m.Detail, u"einzelnes Surrogat"_s, u"einzelne Surrogate"_s) + u" in einer \\u-Escape-Sequenz; Quenvaris kann solche Zeichen nicht speichern und hat sie durch U+FFFD ersetzt."_s;
    // An unknown zodiac system leaves the chart in place and is computed as tropical.
    // ZodxAyanamsaOnbekend below works likewise with lahiri as its substitute. Both sentences name
    // the substitute, since the result depends on it.
    case MeldingSoort::ZodxZodiacSysteemOnbekend:
        return u"„"_s + o + u"“: „zodiacSystem“ hat einen unbekannten Wert („"_s + d + u"“); das Horoskop wurde importiert und tropisch berechnet."_s;
    case MeldingSoort::ZodxHuizenSysteemOnbekend:
        return u"„"_s + o + u"“: „houseSystem“ hat einen unbekannten Wert („"_s + d + u"“); es wurde so behandelt, als fehlte das Feld."_s;
    // The version number is part of the fixed wording and is not taken from the notice.
    case MeldingSoort::ZodxWortelSleutelOnbekend:
        return u"Die Datei enthält Schlüssel auf oberster Ebene, die Version 1 nicht definiert („"_s + d + u"“); sie wurden ignoriert und der Rest wurde normal gelesen."_s;
    case MeldingSoort::ZodxSleutelsNietBewaard:
        if (d == u"1"_s)
            return u"1 Horoskop hatte unbekannte Schlüssel in „parameters“ oder „extensions“; Quenvaris kann sie nicht speichern, daher wurden sie nicht übernommen."_s;
        return d + u" Horoskope hatten unbekannte Schlüssel in „parameters“ oder „extensions“; Quenvaris kann sie nicht speichern, daher wurden sie nicht übernommen."_s;
    case MeldingSoort::ZodxRecordOnleesbaar:
        return u"„"_s + o + u"“ konnte nicht gelesen werden ("_s + d + u"); dieser Datensatz wurde übersprungen und der Rest der Datei normal verarbeitet."_s;
    // The first subject keeps the id, as with DubbeleMapId, but references to it are not attached
    // to that first one. The sentence says so, because a missing link elsewhere in the import can
    // stem from this. ZodxSequenceDubbel does the same for two charts that share a number within
    // one subject.
    case MeldingSoort::ZodxSubjectIdDubbel:
        return u"„"_s + o + u"“ hat eine Subject-Id, die früher in der Datei bereits vorkam ("_s + d + u"); dieses Subject wurde übersprungen und das erste mit dieser Id beibehalten. Verweise auf diese Id führen daher ins Leere."_s;
    case MeldingSoort::ZodxSequenceDubbel:
        return u"„"_s + o + u"“ hat zwei Horoskope mit Sequence "_s + d + u"; das spätere wurde übersprungen und das erste beibehalten. Verweise auf diese Nummer führen daher ins Leere."_s;
    case MeldingSoort::ZodxWaardeOngeldig:
        return u"„"_s + o + u"“: „"_s + d + u"“ hat einen Wert, den das Format nicht erlaubt; dieser Datensatz wurde übersprungen."_s;
    case MeldingSoort::ZodxGeslachtGenegeerd:
        if (d == u"1"_s)
            return u"1 Subject hatte ein Geschlecht („sex“); Quenvaris kann es nicht speichern, daher wurde es nicht übernommen."_s;
        return d + u" Subjects hatten ein Geschlecht („sex“); Quenvaris kann es nicht speichern, daher wurde es nicht übernommen."_s;
    case MeldingSoort::ZodxGeslachtOpNietPersoon:
        return u"„"_s + o + u"“ ist keine Person, trägt aber ein Geschlecht („sex“); es wurde ignoriert."_s;
    case MeldingSoort::ZodxBronNietBewaard:
        if (d == u"1"_s)
            return u"1 Horoskop hatte eine Quellenangabe („source“); Quenvaris kann sie nicht speichern, daher wurde sie nicht übernommen."_s;
        return d + u" Horoskope hatten eine Quellenangabe („source“); Quenvaris kann sie nicht speichern, daher wurden sie nicht übernommen."_s;
    // Import has just a lower bound in this sentence, so year 1 is accepted and year 0 is not.
    // ExportJaarBuitenBereik below names an upper bound as well, 9999.
    case MeldingSoort::ZodxJaarBuitenBereik:
        return u"„"_s + o + u"“ liegt im Jahr "_s + d + u"; Quenvaris kann keine Jahre vor 1 aufnehmen, daher wurde das Horoskop übersprungen."_s;
    // 2147483647 is the largest value of a signed 32-bit integer, so 2147483648 is the first
    // number that is refused.
    case MeldingSoort::ZodxVolgnummerBuitenBereik:
        return u"„"_s + o + u"“ hat die Sequence "_s + d + u"; Quenvaris kann keine Sequence über 2147483647 aufnehmen, daher wurde das Horoskop übersprungen."_s;
    // A missing parent and a chain of parents that leads back to the folder are repaired in the
    // same way: the folder moves to the top level and is not lost.
    case MeldingSoort::ZodxMapOuderHersteld:
        return u"Der übergeordnete Ordner von „"_s + o + u"“ ("_s + d + u") existiert nicht oder führt zurück zum Ordner selbst; der Ordner liegt jetzt auf der obersten Ebene."_s;
    case MeldingSoort::ZodxVerwijzingOngeldig:
        return u"„"_s + o + u"“: Einem verknüpften Horoskop fehlt ein Feld, oder es hat eine ungültige Nummer ("_s + d + u"); dieser Verweis wurde übersprungen."_s;
    case MeldingSoort::ZodxAyanamsaOnbekend:
        return u"„"_s + o + u"“: Das Ayanamsa „"_s + d + u"“ ist unbekannt; das Horoskop wurde importiert und mit lahiri berechnet, dem Standard von Quenvaris."_s;
    case MeldingSoort::AafSubrecordOvergeslagen:
        return u"„"_s + o + u"“: Die AAF-Datei enthält ein abgeleitetes Horoskop ("_s + d + u"). Abgeleitete Horoskope aus AAF werden noch nicht importiert; dieser Unterdatensatz wurde übersprungen und die eigenen Daten der Person wurden unverändert gelesen."_s;
    case MeldingSoort::ZodxLosseUurhoekAfgeleideOvergeslagen:
        // The detail counts the derived charts that were dropped. Both forms end by confirming
        // that the horary chart itself was read, since the notice names that chart and could
        // otherwise be taken for its loss.
        if (d == u"1"_s)
            return u"„"_s + o + u"“ ist ein einzelnes Stundenhoroskop (ohne Fragesteller) und trägt 1 abgeleitetes Horoskop; es wurde übersprungen, weil Quenvaris ein abgeleitetes Horoskop nicht an ein Stundenhoroskop ohne Person hängen kann. Das Stundenhoroskop selbst wurde gelesen."_s;
        return u"„"_s + o + u"“ ist ein einzelnes Stundenhoroskop (ohne Fragesteller) und trägt "_s + d + u" abgeleitete Horoskope; sie wurden übersprungen, weil Quenvaris abgeleitete Horoskope nicht an ein Stundenhoroskop ohne Person hängen kann. Das Stundenhoroskop selbst wurde gelesen."_s;
    case MeldingSoort::ZodxTijdStandaardOnbekend:
        return u"„"_s + o + u"“: Der Zeitstandard „"_s + d + u"“ („time.standard“) wird nicht erkannt; er wurde ignoriert. Der Zeitpunkt selbst („utc“) wurde unverändert verwendet."_s;
    // The earth turns 360 degrees in 1440 minutes, which makes four minutes per degree: at 10
    // degrees east the offset is 40 minutes. The equation of time is the difference between this
    // mean time and true local time, for which WarePlaatselijkeTijd is the separate kind.
    case MeldingSoort::GemiddeldePlaatselijkeTijd:
        return o + u" ist auf mittlere Ortszeit (LMT) eingestellt. Die Abweichung wurde aus der Länge berechnet (vier Minuten pro Grad); die Zeitgleichung wird nicht angewendet. Bitte prüfen Sie dieses Horoskop."_s;
    // The label inside the brackets fixes the order of the two values in the detail: first the one
    // from the file, then the one of the place. They must be put into the notice in that order.
    case MeldingSoort::ZodxLmtAfwijkendVanPlaats:
        return u"„"_s + o + u"“: Die mittlere Ortszeit in der Datei weicht von der am Ort des Horoskops ab (Datei ≠ Ort: "_s + d + u"); Quenvaris berechnet sie selbst aus der Länge. Der Zeitpunkt („utc“) ist unverändert, die angezeigte Uhrzeit kann aber abweichen."_s;
    case MeldingSoort::ZodxDstNietBewaard:
        if (d == u"1"_s)
            return u"1 Horoskop hatte einen Sommerzeitanteil („dstOffset“); Quenvaris kann ihn nicht speichern, daher wurde er nicht übernommen."_s;
        return d + u" Horoskope hatten einen Sommerzeitanteil („dstOffset“); Quenvaris kann ihn nicht speichern, daher wurde er nicht übernommen."_s;
    // The quoted "lat" is a time standard, true local time, and not a latitude. The moment is
    // kept; what is lost is the way in which the file expressed it.
    case MeldingSoort::ZodxTijdStandaardNietBewaard:
        if (d == u"1"_s)
            return u"1 Horoskop gab seine Zeit in wahrer Ortszeit an („lat“); Quenvaris speichert nur Zonenzeit und mittlere Ortszeit. Der Zeitpunkt („utc“) ist unverändert."_s;
        return d + u" Horoskope gaben ihre Zeit in wahrer Ortszeit an („lat“); Quenvaris speichert nur Zonenzeit und mittlere Ortszeit. Der Zeitpunkt („utc“) ist unverändert."_s;
    // Three kinds in a row leave out a horary chart, each for another cause: no querent was
    // chosen, the user chose to skip the chart, or the chosen querent cannot be used. Keep them
    // distinct, so that the user can tell a deliberate choice from something to put right.
    case MeldingSoort::UurhoekZonderVragensteller:
        return u"Das Stundenhoroskop „"_s + o + u"“ wurde nicht importiert: Es wurde kein Fragesteller gewählt."_s;
    case MeldingSoort::UurhoekOvergeslagen:
        return u"Das Stundenhoroskop „"_s + o + u"“ wurde übersprungen, wie Sie es gewählt haben."_s;
    case MeldingSoort::VragenstellerNietBeschikbaar:
        return u"Das Stundenhoroskop „"_s + o + u"“ wurde nicht importiert: Der gewählte Fragesteller ist nicht verfügbar (diese Person wurde selbst nicht importiert oder liegt in einem Ordner, der nicht entsperrt ist)."_s;
    // The date, time and place are fixed text and have to agree with the birth data given to such
    // a querent; changing them on one side makes the sentence untrue. "Von" needs the dative: "1"
    // gives "Stundenhoroskop" and "3" gives "Stundenhoroskopen".
    case MeldingSoort::FictieveVragenstellerAangemaakt:
        return u"„"_s + o + u"“ wurde als Fragesteller von "_s + d + u" "_s + Meervoud(m.Detail, u"Stundenhoroskop"_s, u"Stundenhoroskopen"_s) + u" angelegt, mit fiktiven Geburtsdaten (1. Januar 1800, 12:00 Uhr, Amsterdam). Eine Notiz am Horoskop weist darauf hin."_s;
    case MeldingSoort::FictieveVragenstellerNietGeexporteerd:
        return u"„"_s + o + u"“ war nur als Fragesteller mit fiktiven Geburtsdaten erfasst und wurde weggelassen: Dieses Format kennt kein eigenständiges Stundenhoroskop, und die fiktiven Daten verlassen Quenvaris nie."_s;
    case MeldingSoort::UurhoekAlAanwezigOvergeslagen:
        return u"Das Stundenhoroskop „"_s + o + u"“ liegt bereits unter „"_s + d + u"“ und wurde nicht erneut geschrieben."_s;
    case MeldingSoort::ZodxLidOnbekend:
        return u"„"_s + o + u"“ enthält ein Element, das das Format nicht definiert („"_s + d + u"“). Der Datensatz wurde gelesen, das Element nicht übernommen."_s;
    case MeldingSoort::ZodxPrecisieAfgerond:
        return u"„"_s + o + u"“: „"_s + d + u"“ hatte mehr Stellen, als Quenvaris speichern kann, und wurde gerundet."_s;
    // With TijdOnbekend above the source had no time at all. Here it gave one, say 06:30, and the
    // sentence shows it, because after the replacement by 12:00 the user would not find it in the
    // chart.
    case MeldingSoort::TijdOnbekendMomentVervangen:
        return o + u": Die angegebene Zeit („"_s + d + u"“) war nicht 12:00 Uhr und wurde durch 12:00 Uhr ersetzt."_s;
    case MeldingSoort::ExportQuickchartBeperkt:
        return u"Quick*Chart speichert nur Name, Geburtszeitpunkt und Ort. Notizen, Ordner, abgeleitete Horoskope und Berechnungseinstellungen werden nicht übernommen. Ein Stundenhoroskop wird als eigenes Horoskop geschrieben, mit seiner Bezeichnung als Name."_s;
    case MeldingSoort::ExportQuickchartTekensVervangen:
        // "Zeichen" reads the same for every count; the verbs carry the number.
        return d + u" Zeichen in Namen oder Orten "_s + Meervoud(m.Detail, u"passte"_s, u"passten"_s) + u" nicht in Windows-1252, den Zeichensatz dieses Formats, und "_s + Meervoud(m.Detail, u"wurde"_s, u"wurden"_s) + u" durch ein Fragezeichen ersetzt."_s;
    // Noun and both verbs follow one count: "1" gives "1 Feld … war … wurde" and "2" gives "2
    // Felder … waren … wurden". The widths 23 and 25 are fixed text and must match the columns of
    // the file that is written.
    case MeldingSoort::ExportQuickchartAfgekapt:
        return d + u" "_s + Meervoud(m.Detail, u"Feld"_s, u"Felder"_s) + u" (Name oder Ort) "_s + Meervoud(m.Detail, u"war"_s, u"waren"_s) + u" zu lang für die festen Spalten (23 Zeichen für den Namen, 25 für den Ort) und "_s + Meervoud(m.Detail, u"wurde"_s, u"wurden"_s) + u" abgeschnitten."_s;
    // Moving an offset to the nearest whole minute changes it by at most 30 seconds. For +00:19:32
    // that is +00:20, so the clock time has to go 28 seconds forward for the UTC moment to stay
    // the same. The noun is a dative after "bei".
    case MeldingSoort::ExportQuickchartTijdBijgesteld:
        return u"Bei "_s + d + u" "_s + Meervoud(m.Detail, u"Horoskop"_s, u"Horoskopen"_s) + u" passte die Zeitzonen-Abweichung nicht in ganze Minuten oder die Länge nicht in ganze Bogensekunden. Die Uhrzeit wurde um einige Sekunden angepasst (höchstens 30), damit der UTC-Zeitpunkt genau gleich bleibt."_s;
    // The detail is the clock time as written to the file. It is shown because nothing in the file
    // itself will mark that time as a substitute.
    case MeldingSoort::ExportQuickchartTijdOnbekend:
        return u"„"_s + o + u"“ hat eine unbekannte Geburtszeit, aber Quick*Chart kann eine Zeit nicht als unbekannt kennzeichnen. Die Datei enthält "_s + d + u", als wäre diese Zeit bekannt."_s;
    case MeldingSoort::ExportJaarBuitenBereik:
        return u"„"_s + o + u"“ fällt in das Jahr "_s + d + u"; dieses Format kennt nur die Jahre 1 bis 9999. Dieses Horoskop wurde übersprungen."_s;
    case MeldingSoort::ExportKaartZonderPlaats:
        return u"„"_s + o + u"“ von "_s + d + u" hat keinen Ort (Breiten- und Längengrad) und wurde nicht exportiert."_s;
    // The count appears twice because one person is made per folder: "3" means three folders and
    // therefore three persons with the same name.
    case MeldingSoort::VragenstellerInMeerdereMappen:
        return u"„"_s + o + u"“ kommt als Fragesteller in "_s + d + u" Ordnern vor und wurde daher als "_s + d + u" Personen angelegt, eine pro Ordner."_s;
    // The chart is dropped as a whole and not written without the offending value. If it is the
    // natal chart the person goes too, so this one notice can stand for a missing person as well.
    case MeldingSoort::ExportKaartNietSchrijfbaar:
        return u"„"_s + o + u"“ von "_s + d + u" hat einen Zeitpunkt außerhalb der Jahre 1 bis 9999 oder eine Koordinate, Höhe oder andere Zahl, die unendlich oder keine Zahl ist. Dieses Format kann das nicht aufnehmen: Das Horoskop wurde nicht exportiert, und wenn es das Radix ist, auch die Person nicht."_s;
    case MeldingSoort::ExportSurrogaatVervangen:
        return u"„"_s + o + u"“ von "_s + d + u": Die gespeicherten Herrscher-Einstellungen enthalten ein einzelnes Surrogat in einer \\u-Escape-Sequenz, das kein gültiger Text enthalten kann; es wurde als U+FFFD exportiert."_s;
    // AAF records whose Julian day and zone disagree
    case MeldingSoort::AafJuliaanseDagAfwijking:
        return u"„"_s + o + u"“: Der julianische Tag in der Datei passt nicht zur Ortszeit in der Zeitzone der Datei. Ortsdatum und Ortszeit wurden beibehalten, mit der Abweichung, die sie zusammen mit dem julianischen Tag ergeben ("_s + d + u"); der Zeitpunkt ist der des julianischen Tages."_s;
    // The same conflict, but too large for an offset to bridge, for example 36 hours. The local
    // date and time are given up and the moment is kept in UTC. The addition holds the Julian day
    // and the detail the local date and time, so the sentence uses the fields in reverse order.
    case MeldingSoort::AafJuliaanseDagStrijdig:
        return u"„"_s + o + u"“: Der julianische Tag in der Datei ("_s + a + u") und Ortsdatum und Ortszeit ("_s + d + u") liegen weiter auseinander, als eine Zeitzone erklären kann. Der Zeitpunkt des julianischen Tages wurde verwendet, in UTC; bitte prüfen Sie das Geburtsdatum."_s;
    }
    // Every known kind returns above.
    MeldingRegelsGedeeld::WeigerSoort(m.Soort, u"melding"_s);
}

// The check has to come before the table is read, because the index is not tested there: 119 would
// lie just past the last entry. The text passed along is the name of this function's own
// parameter.
QString SoortNaam(MeldingSoort soort)
{
    MeldingRegelsGedeeld::ControleerSoort(soort, u"soort"_s);
    // Without a length, fromUtf16 reads up to the terminating zero of the literal and copies the
    // characters into the returned string.
    return QString::fromUtf16(soortNamen[static_cast<std::size_t>(soort)]);
}

// The kind is checked here first although SoortNaam checks it again, so that an unknown kind is
// reported against this function's parameter, "melding", and not against "soort".
QString Naam(const Melding& melding)
{
    MeldingRegelsGedeeld::ControleerSoort(melding.Soort, u"melding"_s);
    // For such a notice the table would answer "leerer Datensatz übersprungen", which is wrong for
    // a person with a second natal chart. This test and the first branch in Regel must recognise
    // the same notices, or the name in the report would contradict the sentence behind it.
    if (MeldingRegelsGedeeld::IsExtraRadix(melding))
        return u"zusätzliches Radix übersprungen"_s;
    return SoortNaam(melding.Soort);
}

} // namespace Kern::MeldingRegelsDe

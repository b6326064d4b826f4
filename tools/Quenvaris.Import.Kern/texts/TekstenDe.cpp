#include "texts/TekstenDe.h"

#include "texts/Groottetekst.h"
#include "texts/MeldingRegels.h"
#include "texts/TekstOpbouw.h"

using namespace Qt::StringLiterals;

namespace Kern {

namespace {

bool Enkelvoud(qint64 aantal)
{
    return aantal == 1;
}

QString BackupNogBeschikbaar(const std::optional<QString>& backupPad)
{
    if (!backupPad)
        return {};
    return u" Das vor dem Import angelegte Backup steht weiterhin unter "_s + *backupPad + u" bereit."_s;
}

} // namespace

TekstenDe::TekstenDe()
    : TekstenEn(QLocale(QLocale::German, QLocale::Germany))
{
}

QString TekstenDe::Stap(qint32 nummer, qint32 totaal, const QString& titel)
{
    return u"Schritt "_s + TekstOpbouw::Getal(nummer) + u" von "_s + TekstOpbouw::Getal(totaal) + u": "_s + titel;
}

QString TekstenDe::TaalCode() const { return u"de"_s; }

QString TekstenDe::VensterTitel() const { return u"Quenvaris: Daten importieren"_s; }
QString TekstenDe::KopScheiding() const { return u": "_s; }

QString TekstenDe::StapProgramma(qint32 n, qint32 t) const { return Stap(n, t, u"woher kommen Ihre Daten?"_s); }
QString TekstenDe::StapBron(qint32 n, qint32 t) const { return Stap(n, t, u"Datei wählen"_s); }
QString TekstenDe::StapToewijzing(qint32 n, qint32 t) const { return Stap(n, t, u"Spalten zuordnen"_s); }
QString TekstenDe::StapAnalyse(qint32 n, qint32 t) const { return Stap(n, t, u"prüfen, was importiert wird"_s); }
QString TekstenDe::StapPincodes(qint32 n, qint32 t) const { return Stap(n, t, u"Ordner mit PIN"_s); }
QString TekstenDe::StapVragensteller(qint32 n, qint32 t) const { return Stap(n, t, u"wer die Frage stellte"_s); }
QString TekstenDe::StapDoel(qint32 n, qint32 t) const { return Stap(n, t, u"Zieldatenbank wählen"_s); }
QString TekstenDe::StapUitvoeren(qint32 n, qint32 t) const { return Stap(n, t, u"Import läuft"_s); }

QString TekstenDe::FictieveVragenstellerNotitieTitel() const { return u"Fiktive Geburtsdaten"_s; }

QString TekstenDe::FictieveVragenstellerNotitie() const
{
    return u"Fiktive Geburtsdaten: Diese Person wurde nur als Fragesteller eines Stundenhoroskops erfasst."_s;
}

QString TekstenDe::Vorige() const { return u"Zurück"_s; }
QString TekstenDe::Volgende() const { return u"Weiter"_s; }
QString TekstenDe::Importeren() const { return u"Importieren"_s; }
QString TekstenDe::Sluiten() const { return u"Schließen"_s; }
QString TekstenDe::Bladeren() const { return u"Durchsuchen…"_s; }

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

QString TekstenDe::BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const
{
    return u"Diese Datei wurde nicht gelesen: Eine Person oder ein Ordner ist zu groß ("_s + TekstOpbouw::Getal(recordMib)
        + u" MiB; die Grenze liegt bei "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB pro Person oder Ordner). Es wurde nichts importiert."_s;
}

QString TekstenDe::BronRegelTeGroot(qint64 grensMib) const
{
    return u"Diese Datei wurde nicht gelesen: Eine Zeile ist zu lang (die Grenze liegt bei "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB Text pro Zeile). Es wurde nichts importiert."_s;
}

QString TekstenDe::BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    // "Ordner" has one form for both numbers.
    return TekstOpbouw::Getal(personen) + (Enkelvoud(personen) ? u" Person, "_s : u" Personen, "_s) + TekstOpbouw::Getal(mappen)
        + u" Ordner und "_s + TekstOpbouw::Getal(afgeleid)
        + (Enkelvoud(afgeleid) ? u" abgeleitetes Horoskop gefunden"_s : u" abgeleitete Horoskope gefunden"_s);
}

QString TekstenDe::BronWaarvanVerweesd(qint32 verweesd) const
{
    return u" (davon "_s + TekstOpbouw::Getal(verweesd) + u" verwaist)"_s;
}

QString TekstenDe::BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const
{
    return u"Diese Datei wurde automatisch am üblichen Ort von "_s + bronNaam + u" gefunden: "_s + pad
        + u". Nicht die richtige? Wählen Sie selbst eine andere Datei."_s;
}

QString TekstenDe::ToewijzingKolomZonderKop(qint32 nummer) const { return u"Spalte "_s + TekstOpbouw::Getal(nummer); }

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
    TekstOpbouw::OnbekendeWaarde(u"soort"_s, u"TekstVeldSoort"_s, static_cast<qint32>(soort));
}

QString TekstenDe::ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar: return u"Tag-Monat-Jahr (europäisch)"_s;
    case TekstDatumVolgorde::MaandDagJaar: return u"Monat-Tag-Jahr (amerikanisch)"_s;
    case TekstDatumVolgorde::JaarMaandDag: return u"Jahr-Monat-Tag (ISO)"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"volgorde"_s, u"TekstDatumVolgorde"_s, static_cast<qint32>(volgorde));
}

QString TekstenDe::ToewijzingAantalPersonen(qint32 aantal) const
{
    return u"Mit dieser Zuordnung "_s + (Enkelvoud(aantal) ? u"wird "_s : u"werden "_s) + TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" Person gelesen."_s : u" Personen gelesen."_s);
}

QString TekstenDe::PersonenAchtervoegsel(qint32 aantal) const
{
    return Enkelvoud(aantal) ? u"Person"_s : u"Personen"_s;
}

QString TekstenDe::Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                qint32 nieuweMappen) const
{
    return TekstOpbouw::Getal(personen) + (Enkelvoud(personen) ? u" Person · "_s : u" Personen · "_s) + TekstOpbouw::Getal(horoscopen)
        + (Enkelvoud(horoscopen) ? u" Horoskop ("_s : u" Horoskope ("_s) + TekstOpbouw::Getal(radix)
        + (Enkelvoud(radix) ? u" Radix + "_s : u" Radizes + "_s) + TekstOpbouw::Getal(afgeleid) + u" abgeleitete) · "_s
        + TekstOpbouw::Getal(nieuweMappen) + u" neue Ordner"_s;
}

QString TekstenDe::SamenvattingHergebruikt(qint32 hergebruikt) const
{
    return u", "_s + TekstOpbouw::Getal(hergebruikt) + u" weiterverwendet"_s;
}

QString TekstenDe::SamenvattingBerekend(qint32 berekend) const
{
    return u" · "_s + TekstOpbouw::Getal(berekend)
        + (Enkelvoud(berekend) ? u" Zeitpunkt selbst berechnet"_s : u" Zeitpunkte selbst berechnet"_s);
}

QString TekstenDe::SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
        return u"Quenvaris läuft gerade. Schließen Sie das Programm und versuchen Sie es erneut: Ein Import, während "
               u"die Datenbank benutzt wird, ist nicht sicher."_s;
    case SlotUitkomst::QuenvarisProcesGevonden:
        return u"Ein Prozess mit dem Namen „"_s + procesNaam
            + u"“ läuft. Schließen Sie Quenvaris und versuchen Sie es erneut."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenDe::DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const
{
    switch (fout.Soort()) {
    case DoelDatabaseFoutSoort::NietGevonden:
        return u"Unter "_s + fout.Pad().value_or(QString()) + u" wurde keine Datenbank gefunden."_s;
    case DoelDatabaseFoutSoort::OnbekendSchema:
        return u"Die Datenbank hat Schemaversion "_s + TekstOpbouw::Getal(fout.GevondenVersie())
            + u"; dieses Importprogramm ist für Version "_s + TekstOpbouw::Getal(fout.VerwachteVersie())
            + u" gebaut. Aktualisieren Sie Quenvaris oder das Importprogramm: Ein Import gegen ein unbekanntes "
              u"Schema ist nicht sicher."_s;
    case DoelDatabaseFoutSoort::TabelOntbreekt:
        return u"Die Tabelle „"_s + fout.Tabel().value_or(QString())
            + u"“ fehlt. Ist das wirklich eine Quenvaris-Datenbank?"_s;
    case DoelDatabaseFoutSoort::KolommenOntbreken:
        return u"Der Tabelle „"_s + fout.Tabel().value_or(QString()) + u"“ fehlen die Spalte(n) "_s
            + fout.Kolommen().join(u", "_s)
            + u". Das Schema von Quenvaris hat sich geändert; aktualisieren Sie das Importprogramm."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"fout"_s, u"DoelDatabaseFoutSoort"_s, static_cast<qint32>(fout.Soort()));
}

QString TekstenDe::ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                  const std::optional<QString>& backupPad) const
{
    return TekstOpbouw::Getal(personen) + (Enkelvoud(personen) ? u" Person, "_s : u" Personen, "_s) + TekstOpbouw::Getal(horoscopen)
        + (Enkelvoud(horoscopen) ? u" Horoskop und "_s : u" Horoskope und "_s) + TekstOpbouw::Getal(mappen)
        + u" neue Ordner importiert."_s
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

QString TekstenDe::SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Das Schreiben ist fehlgeschlagen und wurde vollständig zurückgenommen; die Datenbank ist "
                    u"unverändert. "_s
        + melding;
    if (backupPad)
        tekst += u" Falls trotzdem etwas nicht stimmt, steht das Backup unter "_s + *backupPad + u" bereit."_s;
    return tekst;
}

QString TekstenDe::ImportGeannuleerd(const std::optional<QString>& backupPad) const
{
    return u"Der Import wurde abgebrochen und vollständig zurückgenommen; die Datenbank ist unverändert."_s
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenDe::SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const
{
    return (rol == SchijfRol::Werkbestand ? u"Für die temporäre Arbeitsdatei ("_s : u"Für die Datenbank ("_s) + pad
        + u") ist zu wenig freier Speicherplatz vorhanden: Benötigt werden "_s
        + Groottetekst::Formatteer(nodig, Cultuur()) + u", frei sind nur "_s
        + Groottetekst::Formatteer(vrij, Cultuur())
        + u". Schaffen Sie etwas Platz und versuchen Sie es erneut; es wurde nichts importiert."_s;
}

QString TekstenDe::DoelVrijeRuimte(qint64 vrij, qint64 nodig) const
{
    return u"Freier Speicherplatz auf dem Datenträger der Datenbank: "_s + Groottetekst::Formatteer(vrij, Cultuur())
        + u". Für diesen Import benötigt: "_s + Groottetekst::Formatteer(nodig, Cultuur()) + u"."_s;
}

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

QString TekstenDe::VoortgangPersonen(qint64 gedaan, qint64 totaal) const
{
    return TekstOpbouw::N0(Cultuur(), gedaan) + u" von "_s + TekstOpbouw::N0(Cultuur(), totaal)
        + (Enkelvoud(totaal) ? u" Person"_s : u" Personen"_s);
}

QString TekstenDe::RapportTitel(const QDateTime& moment) const
{
    return u"Import: "_s + Cultuur().toString(moment, u"dddd, d. MMMM yyyy, HH:mm"_s);
}

QString TekstenDe::RapportBron() const { return u"Quelle"_s; }
QString TekstenDe::RapportDoel() const { return u"Ziel"_s; }
QString TekstenDe::RapportUitkomst() const { return u"Ergebnis"_s; }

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

QString TekstenDe::RapportAangemaakt() const { return u"ANGELEGT"_s; }
QString TekstenDe::RapportNieuweMappen() const { return u"neue Ordner"_s; }
QString TekstenDe::RapportPersonen() const { return u"Personen"_s; }
QString TekstenDe::RapportHoroscopen() const { return u"Horoskope"_s; }
QString TekstenDe::RapportBackup() const { return u"BACKUP"_s; }

QString TekstenDe::RapportWaarschuwingen(qint32 aantal) const
{
    return u"WARNUNGEN ("_s + TekstOpbouw::Getal(aantal) + u")"_s;
}

QString TekstenDe::RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const
{
    const qint64 rest = totaal - getoond;
    return u"  … und "_s + TekstOpbouw::N0(Cultuur(), rest) + (Enkelvoud(rest) ? u" weitere Meldung"_s : u" weitere Meldungen"_s)
        + u". Wählen Sie „Bericht speichern“, um alle "_s + TekstOpbouw::N0(Cultuur(), totaal)
        + u" Meldungen in einer Datei zu erhalten."_s;
}

QString TekstenDe::MeldingRegel(const Melding& melding) const { return MeldingRegelsDe::Regel(melding); }
QString TekstenDe::MeldingSoortNaam(MeldingSoort soort) const { return MeldingRegelsDe::SoortNaam(soort); }

} // namespace Kern

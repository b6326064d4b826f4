/*
 * Supplies the Dutch wording for an import wizard, from step titles and explanations to progress,
 * failure messages and the final report. Callers pass counts, paths or enum values and get back a
 * finished QString, or a fragment that fits behind another text. The only state is the locale set
 * in the constructor, so the methods can be called in any order. Three lookups compare a text key
 * and fall back to a general answer, while enum lookups use a switch and treat an unlisted value
 * as an error. Many sentences promise something about backup or rollback, so they must change
 * together with that behaviour.
 */
#include "texts/TekstenNl.h"

#include "texts/Groottetekst.h"
#include "texts/MeldingRegels.h"
#include "texts/TekstOpbouw.h"

using namespace Qt::StringLiterals;

namespace Kern {

namespace {

// Dutch uses the singular for exactly 1 here. Zero, and any negative value, takes the plural, so a
// count of 0 gives "0 personen". The qint64 parameter also takes the qint32 counts without loss.
bool Enkelvoud(qint64 aantal) { return aantal == 1; }

// Gives an empty string when there is no backup, so a caller can append the result without
// testing. The sentence starts with a space because it is meant to follow a full stop.
// ImportGeannuleerd and SchijfVolTijdensSchrijven use it this way.
QString BackupNogBeschikbaar(const std::optional<QString>& backupPad)
{
    // The optional must be tested before it is dereferenced below; reading an empty optional is
    // undefined behaviour.
    if (!backupPad)
        return {};
    return u" De backup die vóór de import is gemaakt, staat nog klaar op "_s + *backupPad + u"."_s;
}

} // namespace

// The locale is fixed to Dutch as used in the Netherlands instead of being taken from the system.
// The texts are Dutch, so numbers, sizes and month names have to match them on a computer set to
// another language.
TekstenNl::TekstenNl()
    : m_cultuur(QLocale::Dutch, QLocale::Netherlands)
{
}

// Builds the title shared by the step methods, so that numbering and punctuation are the same in
// each of them. With nummer 2, totaal 7 and the title "importeren" the result is "Stap 2 van 7:
// importeren". The numbers are not checked against each other; the caller decides how many steps
// there are.
QString TekstenNl::Stap(qint32 nummer, qint32 totaal, const QString& titel)
{
    return u"Stap "_s + TekstOpbouw::Getal(nummer) + u" van "_s + TekstOpbouw::Getal(totaal) + u": "_s + titel;
}

QString TekstenNl::TaalCode() const { return u"nl"_s; }
// Hands out the same locale that is used inside this class, so that values formatted elsewhere can
// match these sentences. It belongs with TaalCode: both have to name the same language.
QLocale TekstenNl::Cultuur() const { return m_cultuur; }

QString TekstenNl::VensterTitel() const { return u"Quenvaris: gegevens importeren"_s; }

// Speaks about the present and ends with advice to reinstall. RapportTzdbIngebouwd tells the same
// fact in the past tense and without advice, because a report is read after the import. A change
// to the file name or to the 1970 remark has to be made in both.
QString TekstenNl::TzdbOntbreekt() const
{
    return u"De tijdzonedatabase (resources/zoneinfo64.res) ontbreekt naast dit programma of kan niet worden gelezen. "
           u"Het programma gebruikt nu de ingebouwde tijdzonegegevens, die voor oudere tijdzones (vóór 1970) een "
           u"minder volledige geschiedenis hebben; oude geboortetijden kunnen daardoor anders uitkomen. Installeer "
           u"het programma opnieuw met het bestand van de downloadpagina."_s;
}

QString TekstenNl::RapportTzdbIngebouwd() const
{
    return u"Let op: de tijdzonedatabase (resources/zoneinfo64.res) ontbrak of kon niet worden gelezen. Deze import "
           u"gebruikte de ingebouwde tijdzonegegevens, die voor oudere tijdzones (vóór 1970) een minder volledige "
           u"geschiedenis hebben."_s;
}

QString TekstenNl::KopScheiding() const { return u": "_s; }

// The step methods differ only in the title they pass to Stap. Number and total come from the
// caller, so a step that is skipped needs no change here.
QString TekstenNl::StapProgramma(qint32 n, qint32 t) const { return Stap(n, t, u"waar kom je vandaan?"_s); }
QString TekstenNl::StapBron(qint32 n, qint32 t) const { return Stap(n, t, u"kies het bestand"_s); }
QString TekstenNl::StapToewijzing(qint32 n, qint32 t) const { return Stap(n, t, u"wijs de kolommen toe"_s); }
QString TekstenNl::StapAnalyse(qint32 n, qint32 t) const
{
    return Stap(n, t, u"controleer wat er geïmporteerd wordt"_s);
}
QString TekstenNl::StapPincodes(qint32 n, qint32 t) const { return Stap(n, t, u"mappen met een pincode"_s); }
QString TekstenNl::StapVragensteller(qint32 n, qint32 t) const { return Stap(n, t, u"wie stelde de vraag"_s); }
QString TekstenNl::StapDoel(qint32 n, qint32 t) const { return Stap(n, t, u"kies de doeldatabase"_s); }
QString TekstenNl::StapUitvoeren(qint32 n, qint32 t) const { return Stap(n, t, u"importeren"_s); }

// The text makes two promises that the handling of the input has to keep: an empty field leaves
// the folder open, and a code has four digits. PincodeWatermerk and PincodeOnvolledig repeat the
// four digits as plain text, so another length means editing all three.
QString TekstenNl::PincodesUitleg() const
{
    return u"Deze mappen hadden een pincode. Die is niet meegekomen, en dat is bewust: een code van vier cijfers is "
           u"uit elke versleutelde vorm die je meestuurt terug te rekenen, dus meesturen zou neerkomen op de code "
           u"zelf in het bestand zetten. Stel hier een nieuwe code in, of laat het veld leeg als de map open mag "
           u"blijven. Je kunt de code later altijd nog wijzigen in Quenvaris."_s;
}

QString TekstenNl::PincodeMapKop() const { return u"Map"_s; }
QString TekstenNl::PincodeNieuweKop() const { return u"Nieuwe pincode"_s; }
QString TekstenNl::PincodeWatermerk() const { return u"4 cijfers, of leeg laten"_s; }
QString TekstenNl::PincodeOnvolledig() const { return u"Een pincode bestaat uit 4 cijfers."_s; }

// The fictitious birth data is written out in the sentence and not taken from a constant. If other
// values are ever stored for such a person, this text has to be edited by hand, or the user is
// told something that is not true.
QString TekstenNl::VragenstellerUitleg() const
{
    return u"Deze uurhoeken hebben in het bestand geen vragensteller. In Quenvaris hoort een uurhoek bij een "
           u"persoon, omdat die persoon de vragensteller is. Kies per uurhoek wie de vraag stelde: een bestaande "
           u"persoon, een nieuwe persoon, of sla de uurhoek over. Een nieuwe persoon krijgt geen echte "
           u"geboortegegevens maar een fictieve geboortehoroscoop (1 januari 1800, 12:00 uur, Amsterdam), zodat "
           u"Quenvaris de uurhoek kan opslaan. Er wordt nooit stilzwijgend een persoon gekozen."_s;
}

QString TekstenNl::VragenstellerBestaande() const { return u"Bestaande persoon"_s; }
QString TekstenNl::VragenstellerNieuwe() const { return u"Nieuwe persoon"_s; }
QString TekstenNl::VragenstellerOverslaan() const { return u"Overslaan (niet importeren)"_s; }
QString TekstenNl::VragenstellerKiesWatermerk() const { return u"Kies een persoon"_s; }
QString TekstenNl::VragenstellerNaamWatermerk() const { return u"Naam van de vragensteller"_s; }
QString TekstenNl::VragenstellerVoorAlleVolgende() const
{
    return u"Dezelfde vragensteller voor alle volgende uurhoeken"_s;
}
QString TekstenNl::VragenstellerUitDezeImport() const { return u"uit deze import"_s; }
QString TekstenNl::VragenstellerOnvolledig() const { return u"Kies een persoon of vul een naam in."_s; }
QString TekstenNl::VragenstellerZoekLabel() const { return u"Zoek een persoon op naam"_s; }

// The limit is a parameter, so the sentence follows the real length of the list. It tells the user
// that the list is cut off and that typing more of the name is the way to reach the others.
QString TekstenNl::VragenstellerZoekMeer(qint32 maximum) const
{
    return u"Alleen de eerste "_s + TekstOpbouw::N0(m_cultuur, maximum)
        + u" personen staan in de lijst. Typ meer van de naam om de keuze te verkleinen."_s;
}

QString TekstenNl::VragenstellerZoekGeenResultaat() const { return u"Er is geen persoon met deze naam."_s; }

QString TekstenNl::VragenstellerAllesVoorgesteld() const
{
    return u"Neem de suggestie over voor alle uurhoeken zonder keuze"_s;
}

// Shown for a large number of charts, where no suggestion is filled in per chart. The part in
// brackets spells out the suggestion rule: an existing person with the same name, otherwise a new
// person with that name. It has to stay equal to what VragenstellerAllesVoorgesteld offers to
// apply.
QString TekstenNl::VragenstellerVeelUurhoeken(qint64 aantal) const
{
    return u"Dit bestand bevat "_s + TekstOpbouw::N0(m_cultuur, aantal)
        + u" losse uurhoeken. Bij zoveel is er niet per uurhoek een suggestie ingevuld: kies per uurhoek, of neem "
          u"de suggestie (dezelfde naam als een bestaande persoon, anders een nieuwe persoon met die naam) over "
          u"voor alle uurhoeken zonder keuze."_s;
}

QString TekstenNl::VragenstellerNogTeKiezen(qint64 aantal) const
{
    // Noun and verb both change with the count, so the whole tail is chosen at once. A count of 1
    // gives "1 uurhoek heeft nog geen keuze.", a count of 3 gives "3 uurhoeken hebben nog geen
    // keuze."
    return TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" uurhoek heeft nog geen keuze."_s : u" uurhoeken hebben nog geen keuze."_s);
}

QString TekstenNl::FictieveVragenstellerNotitieTitel() const { return u"Fictieve geboortegegevens"_s; }

// This sentence repeats the words of FictieveVragenstellerNotitieTitel at its start, so it still
// explains itself where the title is not shown beside it.
QString TekstenNl::FictieveVragenstellerNotitie() const
{
    return u"Fictieve geboortegegevens: deze persoon is alleen vastgelegd als vragensteller van een uurhoek."_s;
}

QString TekstenNl::Vorige() const { return u"Vorige"_s; }
QString TekstenNl::Volgende() const { return u"Volgende"_s; }
QString TekstenNl::Importeren() const { return u"Importeren"_s; }
QString TekstenNl::Sluiten() const { return u"Sluiten"_s; }
QString TekstenNl::Bladeren() const { return u"Bladeren…"_s; }
QString TekstenNl::ZodxInformatieLink() const { return u"Over het ZODX-formaat"_s; }

// The address is put in the message itself, so the user can still copy or type it when opening the
// link has failed.
QString TekstenNl::ZodxInformatieOpenenMislukt(const QString& adres) const
{
    return u"De link kon niet worden geopend. Open "_s + adres + u" zelf in je browser."_s;
}

QString TekstenNl::ProgrammaUitleg() const
{
    return u"Kies het programma waar je gegevens nu in staan. Dan weet je meteen welk bestand je moet zoeken, en "
           u"proberen we alleen de formaten die daarbij horen."_s;
}

// Turns a program key into the name shown to the user. The comparison is exact and case-sensitive.
// An unknown or empty key is no error but gives the "don't know" choice. ProgrammaToelichting and
// BestandUitleg test the same four keys, so a new key needs a branch in all three; where one is
// forgotten, the general text appears without any warning.
QString TekstenNl::ProgrammaNaam(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida"_s;
    if (sleutel == u"via-quickchart")
        return u"Een programma dat Quick*Chart exporteert"_s;
    if (sleutel == u"via-zodx")
        return u"Een programma dat ZODX (Quenvaris EXchange Format) exporteert"_s;
    if (sleutel == u"via-aaf")
        return u"Een programma dat AAF (Astrologisches Austauschformat) exporteert"_s;
    return u"Ik weet het niet"_s;
}

// Explains per key how the user gets a file out of the old program and what the format can hold.
// The remarks on folders and derived charts prepare the user for what will be absent after the
// import, so they have to agree with what the reader for that format delivers.
QString TekstenNl::ProgrammaToelichting(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida is het astrologieprogramma voor Windows dat zijn gegevens bewaart in een bestand met de "
               u"naam Data.mdb. We zoeken Data.mdb voor je op; het staat bij je persoonlijke gegevens, niet in de "
               u"installatiemap. Mappen, personen en afgeleide horoscopen komen allemaal mee."_s;
    if (sleutel == u"via-quickchart")
        return u"Solar Fire, Astrolog en Planetdance kunnen Quick*Chart schrijven. Zoek in je programma naar "
               u"Exporteren of Quick*Chart; je krijgt een bestand dat eindigt op .qck. Quick*Chart kent geen mappen "
               u"en geen afgeleide horoscopen."_s;
    if (sleutel == u"via-zodx")
        return u"Zo wissel je gegevens uit tussen twee installaties van Quenvaris, en met elk ander programma dat "
               u"het ZODX-formaat exporteert. Vraag om een export en kies hier het bestand dat je krijgt. Naast "
               u"personen kan het formaat ook mappen en afgeleide horoscopen bevatten, maar dat is niet verplicht: wat "
               u"er werkelijk in het bestand staat, hangt af van wat het exporterende programma heeft ingevuld. "
               u"Quenvaris vult ze allemaal in."_s;
    if (sleutel == u"via-aaf")
        return u"AAF wordt onder meer ondersteund door Astrolog, SolaNova en AstroWorx, en een bekende "
               u"astrologiewebsite kan alleen naar dit formaat exporteren. Zoek in je programma naar Exporteren, "
               u"Uitwisselen of AAF. Je krijgt één tekstbestand met personen en geboortegegevens. AAF kent geen "
               u"mappen en geen afgeleide horoscopen."_s;
    // Reached for the "don't know" choice and for any key not tested above. It describes the order
    // in which things are tried: recognition by content first, then assigning columns by hand for
    // plain text, and exporting again as the last way out.
    return u"Kies dan gewoon je bestand; we proberen het formaat aan de inhoud te herkennen. Is het geen van de "
           u"bekende formaten maar wel platte tekst of CSV, dan kun je zelf aangeven wat elke kolom betekent. Lukt "
           u"ook dat niet, kijk dan of je programma kan exporteren naar Quick*Chart, ZODX of AAF."_s;
}

// Goes with the file step, where the program has been chosen already, and so tells where the file
// is and not how to choose a format. Each branch says that the file is only read; that has to stay
// true for every source that is added.
QString TekstenNl::BestandUitleg(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Data.mdb staat onder %APPDATA% in een map die naar je versie van Rizivuzida is genoemd, "
               u"bijvoorbeeld ‘Rizivuzida voor Windows 7’. Niet in de installatiemap. Er wordt alleen uit gelezen. "
               u"Het bestand blijft onaangeroerd."_s;
    if (sleutel == u"via-quickchart")
        return u"Kies het .qck-bestand dat je hebt geëxporteerd. Er wordt alleen uit gelezen. In Planetdance zit "
               u"deze export goed verstopt: Open → rechtsklik op een naam → Application → Import Export → "
               u"QuickChart. Open daar het exportmenu en kies eerst Export Source (je Planetdance-database), dan "
               u"Export Destination (waar het bestand komt, met .qck achter de bestandsnaam), en klik op Execute. "
               u"Die menu-items blijven Engels, ook als Planetdance zelf in een andere taal staat (gecontroleerd in "
               u"2026)."_s;
    if (sleutel == u"via-zodx")
        return u"Kies het .zodx-bestand dat je hebt gekregen. Er wordt alleen uit gelezen."_s;
    if (sleutel == u"via-aaf")
        return u"Kies het AAF-bestand dat je hebt geëxporteerd. Er wordt alleen uit gelezen. Kom je van de "
               u"astrologiewebsite die je horoscopen online bewaart? De AAF-tekst staat op je profielpagina onder "
               u"‘Stored Astro Data’; plak die eerst in een tekstbestand en sla dat op als .aaf."_s;
    // The general answer mentions the column screen because plain text is accepted on this route.
    // The four branches above don't mention it, since they each expect one particular format.
    return u"Kies het bestand waaruit je wilt importeren; we proberen het formaat aan de inhoud te herkennen. Is het "
           u"platte tekst of CSV, dan kun je op het volgende scherm aangeven wat elke kolom betekent. Er wordt "
           u"alleen uit gelezen."_s;
}

QString TekstenNl::BronWatermerk() const { return u"Pad naar het bronbestand"_s; }
QString TekstenNl::BronNogGeenBestand() const { return u"Nog geen bestand gekozen."_s; }

// For a file that fits no known format and does not look like text either, so there is nothing to
// go on with. BronTekstHerkend is the milder neighbour: no known format, but text, which leads to
// the column screen.
QString TekstenNl::BronNietHerkend() const
{
    return u"Dit bestand wordt niet herkend als een van de ondersteunde formaten, en lijkt ook geen leesbare "
           u"tekst."_s;
}

// Both sizes must already be in MiB, because nothing is converted here. With 70 and 64 the part in
// brackets reads "70 MiB; de grens is 64 MiB per persoon of map". The closing sentence says that
// nothing was imported, so this text fits only while nothing has been written.
QString TekstenNl::BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const
{
    return u"Dit bestand is niet gelezen: één persoon of map is te groot ("_s + TekstOpbouw::Getal(recordMib)
        + u" MiB; de grens is "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB per persoon of map). Er is niets geïmporteerd."_s;
}

// Names only the limit and not the length of the line, unlike BronRecordTeGroot, which gets both
// values.
QString TekstenNl::BronRegelTeGroot(qint64 grensMib) const
{
    return u"Dit bestand is niet gelezen: één regel is te lang (de grens is "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB tekst per regel). Er is niets geïmporteerd."_s;
}

// The message comes last and no full stop is added, so the punctuation of the message itself ends
// the sentence. The same holds for RapportOpslaanMislukt, DoelControleMislukt and
// RuimteControleMislukt.
QString TekstenNl::BronBestandNietLeesbaar(const QString& melding) const
{
    return u"Het bestand kon niet worden gelezen: "_s + melding;
}

QString TekstenNl::BronBestandGeheugenTekort() const { return u"Dit bestand past niet in het beschikbare geheugen."_s; }

QString TekstenNl::BronBestandGewijzigd() const
{
    return u"Het bestand veranderde terwijl het werd gelezen. Er is niets ingelezen. Wacht tot het programma dat "
           u"het bijwerkt klaar is, en kies het bestand dan opnieuw."_s;
}

// Here the message stands in brackets in the middle, because advice follows it. A message that
// ends in a full stop would show that stop just before the closing bracket.
QString TekstenNl::BronWerkbestandNietTeMaken(const QString& melding) const
{
    return u"Het tijdelijke werkbestand kon niet worden aangemaakt of beschreven ("_s + melding
        + u"). Controleer of de schijf vrije ruimte heeft en of er in de map voor tijdelijke bestanden geschreven "
          u"mag worden. Er is niets ingelezen."_s;
}

QString TekstenNl::BronBestandOnverwachteFout(const QString& melding) const
{
    return u"Het lezen is onverwacht mislukt ("_s + melding
        + u"). Er is niets geïmporteerd. Probeer het opnieuw of kies een ander bestand."_s;
}

// Differs from BronBestandOnverwachteFout in the way back it offers. Reading has already succeeded
// at this point, so the user is sent back to the step with the source file instead of being asked
// for another file.
QString TekstenNl::PlanOnverwachteFout(const QString& melding) const
{
    return u"Het importplan kon niet worden gemaakt ("_s + melding
        + u"). Er is niets geïmporteerd. Ga terug naar de stap met het bronbestand en probeer het opnieuw."_s;
}

// For a user who named the program and therefore expects a file from it.
// BronAutomatischGevondenOnbekend covers the user who made no such choice: it first explains why a
// path is filled in already, and allows for a forgotten old installation.
QString TekstenNl::BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const
{
    return u"Dit bestand is automatisch gevonden op de gebruikelijke plek voor "_s + bronNaam + u": "_s + pad
        + u". Niet het goede? Kies dan zelf een ander bestand."_s;
}

QString TekstenNl::BronAutomatischGevondenOnbekend(const QString& bronNaam, const QString& pad) const
{
    return u"Er stond een bestand van "_s + bronNaam + u" op de gebruikelijke plek, dus dat is alvast ingevuld: "_s
        + pad
        + u". Niet wat je zoekt, misschien een oude installatie die je vergeten was? Kies dan zelf een ander "
          u"bestand."_s;
}

// Each of the three counts picks its own singular or plural. With 1, 0 and 2 the result is "1
// persoon, 0 mappen en 2 afgeleide horoscopen gevonden". The full stop is left out so that another
// fragment can follow.
QString TekstenNl::BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" persoon, "_s : u" personen, "_s)
        + TekstOpbouw::N0(m_cultuur, mappen) + (Enkelvoud(mappen) ? u" map en "_s : u" mappen en "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid)
        + (Enkelvoud(afgeleid) ? u" afgeleide horoscoop gevonden"_s : u" afgeleide horoscopen gevonden"_s);
}

// A fragment and not a sentence: it opens with a space and a bracket so that it fits directly
// behind BronGevonden, as in "… gevonden (waarvan 1 verweesd)".
QString TekstenNl::BronWaarvanVerweesd(qint32 verweesd) const
{
    return u" (waarvan "_s + TekstOpbouw::N0(m_cultuur, verweesd) + u" verweesd)"_s;
}

QString TekstenNl::BronTekstHerkend() const
{
    return u"Dit bestand is geen van de bekende vaste formaten, maar lijkt platte tekst of CSV. Op het volgende "
           u"scherm kun je aangeven wat elke kolom betekent."_s;
}

QString TekstenNl::ToewijzingUitleg() const
{
    return u"Dit bestand past bij geen enkel vast formaat, maar lijkt platte tekst. Hieronder staan de eerste "
           u"regels; geef aan wat elke kolom bevat, dan lezen wij de rest zelf."_s;
}

QString TekstenNl::ToewijzingVoorbeeldKop() const { return u"Zo ziet je bestand eruit"_s; }
QString TekstenNl::ToewijzingTekensetKop() const { return u"Tekenset"_s; }

// One of three texts about the character set, which differ in how sure the program is. This one
// admits a guess and tells the user what to look at, namely accents in the sample.
// ToewijzingTekensetZeker states a fact, and ToewijzingTekensetHandmatig shows the detected set
// beside the one the user picked.
QString TekstenNl::ToewijzingTekensetAanname(const QString& tekenset) const
{
    return u"We gaan uit van "_s + tekenset
        + u", maar zeker is dat niet. Ziet een accent of umlaut hieronder er verkeerd uit, kies dan de andere "
          u"mogelijkheid."_s;
}

QString TekstenNl::ToewijzingTekensetZeker(const QString& tekenset) const
{
    return u"Herkend als "_s + tekenset + u"."_s;
}

QString TekstenNl::ToewijzingTekensetHandmatig(const QString& herkend, const QString& gekozen) const
{
    return u"We herkenden "_s + herkend + u", maar deze keuze staat nu met de hand op "_s + gekozen + u"."_s;
}

QString TekstenNl::ToewijzingTekensetUtf8() const { return u"UTF-8"_s; }
QString TekstenNl::ToewijzingTekensetWindows1252() const { return u"Windows-1252 (ANSI)"_s; }
QString TekstenNl::ToewijzingScheidingstekenKop() const { return u"Scheidingsteken"_s; }
QString TekstenNl::ToewijzingKomma() const { return u"Komma (,)"_s; }
QString TekstenNl::ToewijzingPuntkomma() const { return u"Puntkomma (;)"_s; }
QString TekstenNl::ToewijzingTab() const { return u"Tab"_s; }
QString TekstenNl::ToewijzingVasteBreedte() const { return u"Vaste breedte"_s; }
// The example shows the notation that ToewijzingVasteBreedteUitleg puts into words: whole widths,
// split by commas. "20,10,8,8" means four columns, of which the second starts after 20 characters.
// Both texts have to follow the notation that is accepted as input.
QString TekstenNl::ToewijzingVasteBreedteWatermerk() const { return u"Kolombreedtes, bijvoorbeeld 20,10,8,8"_s; }

QString TekstenNl::ToewijzingVasteBreedteUitleg() const
{
    return u"Geef de breedte van elke kolom in tekens, gescheiden door een komma, in dezelfde volgorde als in het "
           u"bestand."_s;
}

// A warning and not a refusal. Lines with differing numbers of columns may still be read, so the
// user is asked to judge the sample lines.
QString TekstenNl::ToewijzingScheidingstekenOnzeker() const
{
    return u"Niet elke regel geeft met dit scheidingsteken hetzelfde aantal kolommen; controleer de voorbeeldregels "
           u"hieronder."_s;
}

QString TekstenNl::ToewijzingKopregelLabel() const
{
    return u"De eerste regel is een kopregel (kolomnamen, geen gegevens)"_s;
}

QString TekstenNl::ToewijzingKopregelToelichting() const
{
    return u"Dit is een schatting op basis van de eerste regel; pas het aan als het niet klopt."_s;
}

// The number is shown as it is passed, without adding one. A caller that counts columns from zero
// has to add the one itself, or the first column is called "Kolom 0".
QString TekstenNl::ToewijzingKolomZonderKop(qint32 nummer) const { return u"Kolom "_s + TekstOpbouw::Getal(nummer); }

// Gives the label for each meaning a column can have. The switch has no default label on purpose
// of use: a compiler that checks switches can then point out an enumerator that has no text yet.
// The same form is used by the other enum lookups.
QString TekstenNl::TekstVeldSoortNaam(TekstVeldSoort soort) const
{
    switch (soort) {
    case TekstVeldSoort::Negeren: return u"Negeren"_s;
    case TekstVeldSoort::Naam: return u"Naam (volledig)"_s;
    case TekstVeldSoort::Voornaam: return u"Voornaam"_s;
    case TekstVeldSoort::Tussenvoegsels: return u"Tussenvoegsels"_s;
    case TekstVeldSoort::Achternaam: return u"Achternaam"_s;
    case TekstVeldSoort::Datum: return u"Geboortedatum"_s;
    case TekstVeldSoort::Tijd: return u"Geboortetijd"_s;
    case TekstVeldSoort::Tijdzone: return u"Tijdzone-afwijking"_s;
    case TekstVeldSoort::Plaats: return u"Geboorteplaats"_s;
    case TekstVeldSoort::Land: return u"Land"_s;
    case TekstVeldSoort::Map: return u"Map"_s;
    case TekstVeldSoort::Submap: return u"Submap"_s;
    case TekstVeldSoort::Breedtegraad: return u"Breedtegraad"_s;
    case TekstVeldSoort::Lengtegraad: return u"Lengtegraad"_s;
    case TekstVeldSoort::Notities: return u"Notities"_s;
    }
    // Reached only when the value matches no case, for example after a cast from a wrong number.
    // No return follows, so the function depends on this call not coming back; running off the end
    // of a function that has to return a value is undefined behaviour.
    TekstOpbouw::OnbekendeWaarde(u"soort"_s, u"TekstVeldSoort"_s, static_cast<qint32>(soort));
}

QString TekstenNl::ToewijzingOmkerenTekenLabel() const
{
    return u"Keer het teken om (west-positief in plaats van de oost-positieve afspraak van Quenvaris zelf)"_s;
}

QString TekstenNl::ToewijzingDatumVolgordeKop() const { return u"Datumvolgorde"_s; }

// Even when the sample leaves one order, the user is asked to confirm it, because later lines were
// not part of that sample. ToewijzingDatumNietTeBepalen is for the case where no order can be
// derived and the user has to choose.
QString TekstenNl::ToewijzingDatumEenOvergebleven() const
{
    return u"Op basis van je voorbeeld blijft er maar één volgorde over, maar dat is geen garantie voor de rest van "
           u"het bestand; bevestig de juiste volgorde."_s;
}

QString TekstenNl::ToewijzingDatumNietTeBepalen() const
{
    return u"We kunnen de volgorde niet uit je bestand afleiden; kies hieronder zelf de juiste."_s;
}

// The order decides how the same digits are read: 03-04 is 3 April for DagMaandJaar and 4 March
// for MaandDagJaar. The examples in brackets in the labels help a user who doesn't recognise the
// order by its name.
QString TekstenNl::ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar: return u"Dag-maand-jaar (Europees)"_s;
    case TekstDatumVolgorde::MaandDagJaar: return u"Maand-dag-jaar (Amerikaans)"_s;
    case TekstDatumVolgorde::JaarMaandDag: return u"Jaar-maand-dag (ISO)"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"volgorde"_s, u"TekstDatumVolgorde"_s, static_cast<qint32>(volgorde));
}

QString TekstenNl::ToewijzingDatumOnleesbaar() const { return u"onleesbaar"_s; }

// The verb stands before the number and the noun after it, so the count is tested twice. A count
// of 1 gives "wordt 1 persoon gelezen", a count of 5 gives "worden 5 personen gelezen". For zero
// there is a separate text, ToewijzingGeenPersonen, which also says what to check.
QString TekstenNl::ToewijzingAantalPersonen(qint32 aantal) const
{
    return u"Met deze toewijzing "_s + (Enkelvoud(aantal) ? u"wordt "_s : u"worden "_s)
        + TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" persoon gelezen."_s : u" personen gelezen."_s);
}

QString TekstenNl::ToewijzingGeenPersonen() const
{
    return u"Met deze toewijzing kan nog geen enkele persoon worden gelezen. Controleer de kolomtoewijzing "
           u"hierboven."_s;
}

QString TekstenNl::ToewijzingMeldingenKop() const { return u"Meldingen"_s; }

QString TekstenNl::Mappenstructuur() const { return u"Mappenstructuur"_s; }
QString TekstenNl::DoelMapKop() const { return u"Map voor de geïmporteerde personen"_s; }

QString TekstenNl::GeenMappenUitleg() const
{
    return u"Dit bronformaat kent geen mappen. Iedereen komt in één map terecht; je kunt ze daarna in Quenvaris "
           u"verplaatsen."_s;
}

QString TekstenNl::BoomOvernemen() const { return u"Neem de mappenboom over zoals in Rizivuzida"_s; }
QString TekstenNl::OnderEenNieuweMap() const { return u"Zet alles onder één nieuwe map"_s; }

// Explains why a folder tree can look different after the import: with one level of subfolders,
// deeper trees have to be flattened. The user should know this before choosing between the two
// options above.
QString TekstenNl::DiepteUitleg() const
{
    return u"Quenvaris kent mappen met één niveau submappen. Een omvattende map wordt daarom zelf de bovenste "
           u"map."_s;
}

QString TekstenNl::AfgeleideMeenemen() const
{
    return u"Importeer ook afgeleide horoscopen (solaar, lunaar, ingress, harmonisch, directies)"_s;
}

QString TekstenNl::VoorbeeldKop() const { return u"Zo komt het eruit te zien"_s; }
QString TekstenNl::WaarschuwingenKop() const { return u"Waarschuwingen"_s; }
QString TekstenNl::BestaatAl() const { return u"bestaat al, wordt hergebruikt"_s; }

// Returns the noun alone, without the number, for places that show the count separately. The
// caller has to put a space between the two.
QString TekstenNl::PersonenAchtervoegsel(qint32 aantal) const
{
    return Enkelvoud(aantal) ? u"persoon"_s : u"personen"_s;
}

// With 3, 5, 3, 2 and 1 the result is "3 personen · 5 horoscopen (3 radices + 2 afgeleide) · 1
// nieuwe map". The total is not worked out here, so the caller must see to it that radix plus
// afgeleid equals horoscopen. "Afgeleide" needs no separate singular. There is no full stop, which
// leaves room for the two fragments below.
QString TekstenNl::Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                qint32 nieuweMappen) const
{
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" persoon · "_s : u" personen · "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" horoscoop ("_s : u" horoscopen ("_s)
        + TekstOpbouw::N0(m_cultuur, radix) + (Enkelvoud(radix) ? u" radix + "_s : u" radices + "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid) + u" afgeleide) · "_s + TekstOpbouw::N0(m_cultuur, nieuweMappen)
        + (Enkelvoud(nieuweMappen) ? u" nieuwe map"_s : u" nieuwe mappen"_s);
}

// Fits directly behind Samenvatting, where the new folders come last, so "hergebruikt" is read as
// referring to folders: "1 nieuwe map, 2 hergebruikt". Putting SamenvattingBerekend in between
// would break that link.
QString TekstenNl::SamenvattingHergebruikt(qint32 hergebruikt) const
{
    return u", "_s + TekstOpbouw::N0(m_cultuur, hergebruikt) + u" hergebruikt"_s;
}

// Starts with the same separator dot that Samenvatting uses between its parts, so it reads as one
// more part of that line.
QString TekstenNl::SamenvattingBerekend(qint32 berekend) const
{
    return u" · "_s + TekstOpbouw::N0(m_cultuur, berekend)
        + (Enkelvoud(berekend) ? u" moment zelf berekend"_s : u" momenten zelf berekend"_s);
}

QString TekstenNl::DoelUitleg() const
{
    return u"De gegevens worden toegevoegd aan de database van Quenvaris. Bestaande personen en mappen blijven "
           u"staan."_s;
}

QString TekstenNl::DoelWatermerk() const { return u"Pad naar astrologie.db"_s; }

QString TekstenNl::DoelGeschikt() const
{
    return u"De database is geschikt. Eerst wordt er automatisch een backup gemaakt."_s;
}

// Says beforehand that there will be no backup and why, so its absence in the report doesn't come
// as a surprise. ImportVoltooid tells the same afterwards when it gets no backup path.
QString TekstenNl::DoelWordtAangemaakt(const QString& pad) const
{
    return u"Op dit pad is nog geen database gevonden. Er wordt een nieuwe, lege database aangemaakt op: "_s + pad
        + u". Er wordt geen backup gemaakt. In een lege database valt nog niets te beschermen."_s;
}

QString TekstenNl::QuenvarisDraaitNiet() const { return u"Quenvaris draait niet: je kunt verder."_s; }

QString TekstenNl::TijdensImportGeslotenUitleg() const
{
    return u"Quenvaris kan tijdens het importeren niet worden geopend. Dat is bewust: er wordt in dezelfde database "
           u"geschreven."_s;
}

QString TekstenNl::OpnieuwControleren() const { return u"Opnieuw controleren"_s; }

// Explains why the import can't start yet. The process name is used in one case only and is
// ignored in the others. Verkregen gives an empty string, because there is nothing to explain once
// the lock has been obtained.
QString TekstenNl::SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
        return u"Quenvaris draait op dit moment. Sluit het programma en probeer het opnieuw: importeren terwijl de "
               u"database in gebruik is, is niet veilig."_s;
    case SlotUitkomst::QuenvarisProcesGevonden:
        return u"Er draait een proces met de naam ‘"_s + procesNaam + u"’. Sluit Quenvaris en probeer het opnieuw."_s;
    // No cause is known at this point, so an empty one is passed and the sentence ends with a
    // plain full stop. A caller that does know the cause can call SlotNietNagegaan directly.
    case SlotUitkomst::NietNagegaan: return SlotNietNagegaan(QString());
    case SlotUitkomst::AndereImport:
        return u"Er loopt al een andere import, in een ander venster van dit programma. Maar één import tegelijk kan "
               u"Quenvaris gesloten houden: wacht tot die klaar is en probeer het opnieuw."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

// Each kind of failure uses its own fields of the exception: a path, a table, a list of columns or
// two version numbers. Path and table are optional. With value_or a missing one becomes an empty
// text, so composing the message can't itself fail with another exception.
QString TekstenNl::DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const
{
    switch (fout.Soort()) {
    case DoelDatabaseFoutSoort::NietGevonden:
        return u"Er is geen database gevonden op "_s + fout.Pad().value_or(QString()) + u"."_s;
    case DoelDatabaseFoutSoort::OnbekendSchema:
        // Found and expected version are both shown, so the user can tell which of the two
        // programs is behind. With 12 found and 14 expected it is the database that is older; the
        // other way round it is the import program.
        return u"De database heeft schemaversie "_s + TekstOpbouw::Getal(fout.GevondenVersie())
            + u"; dit importprogramma is gemaakt voor versie "_s + TekstOpbouw::Getal(fout.VerwachteVersie())
            + u". Werk Quenvaris of het importprogramma bij: importeren tegen een onbekend schema is niet veilig."_s;
    case DoelDatabaseFoutSoort::TabelOntbreekt:
        return u"Tabel ‘"_s + fout.Tabel().value_or(QString()) + u"’ ontbreekt. Is dit wel een Quenvaris-database?"_s;
    case DoelDatabaseFoutSoort::KolommenOntbreken:
        // The missing columns are joined with commas into one list, so the user sees them all in a
        // single message. The noun is written as "kolom(men)" and therefore fits one name as well
        // as several.
        return u"Tabel ‘"_s + fout.Tabel().value_or(QString()) + u"’ mist de kolom(men) "_s
            + fout.Kolommen().join(u", "_s)
            + u". Het schema van Quenvaris is gewijzigd; werk het importprogramma bij."_s;
    case DoelDatabaseFoutSoort::AlleenLezen:
        return u"De database op "_s + fout.Pad().value_or(QString())
            + u" is alleen-lezen, dus er kan niets in worden geïmporteerd. Maak het bestand schrijfbaar en probeer "
              u"het opnieuw."_s;
    case DoelDatabaseFoutSoort::MapAlleenLezen:
        // For this kind the path is presented as a folder and not as the database file. The
        // sentence explains the reason: a journal file is written beside the database, so a
        // writable database in a read-only folder is still not enough.
        return u"In de map "_s + fout.Pad().value_or(QString())
            + u" kan niet worden geschreven. Tijdens de import komt er een journaalbestand naast de database, dus "
              u"de map moet schrijfbaar zijn. Maak de map schrijfbaar en probeer het opnieuw."_s;
    case DoelDatabaseFoutSoort::Vergrendeld:
        return u"Een ander programma houdt de database op "_s + fout.Pad().value_or(QString())
            + u" vergrendeld om erin te schrijven. Sluit dat programma en probeer het opnieuw."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"fout"_s, u"DoelDatabaseFoutSoort"_s, static_cast<qint32>(fout.Soort()));
}

// A missing backup path is taken to mean that the database was newly created, and the text says
// so. The caller must therefore not pass an empty optional for another reason, such as a backup
// path that got lost. With 1, 2 and 0 the first sentence is "1 persoon, 2 horoscopen en 0 nieuwe
// mappen geïmporteerd."
QString TekstenNl::ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                  const std::optional<QString>& backupPad) const
{
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" persoon, "_s : u" personen, "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" horoscoop en "_s : u" horoscopen en "_s)
        + TekstOpbouw::N0(m_cultuur, mappen)
        + (Enkelvoud(mappen) ? u" nieuwe map geïmporteerd."_s : u" nieuwe mappen geïmporteerd."_s)
        + (backupPad ? u" Backup: "_s + *backupPad
                     : u" Er is een nieuwe database aangemaakt; er was nog niets om een backup van te maken."_s);
}

QString TekstenNl::AanmakenMislukt(const QString& pad, const QString& melding) const
{
    return u"Op "_s + pad
        + u" is geen bestaande Quenvaris-database gevonden, en er kon ook geen nieuwe worden "
          u"aangemaakt. "_s
        + melding;
}

QString TekstenNl::BackupMislukt(const QString& melding) const
{
    return u"De backup kon niet worden gemaakt, dus er is niets geïmporteerd. "_s + melding;
}

// States that everything was rolled back, so it may be used only after the rollback has succeeded.
// The backup is offered here as something to fall back on in case of doubt, which is why the
// wording differs from BackupNogBeschikbaar.
QString TekstenNl::SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Het schrijven is mislukt en volledig teruggedraaid; de database is ongewijzigd. "_s + melding;
    // Without a backup the text simply stops after the message. The added sentence brings its own
    // leading space, while the message has to bring its own full stop.
    if (backupPad)
        tekst += u" Lijkt er toch iets niet te kloppen, dan staat de backup klaar op "_s + *backupPad + u"."_s;
    return tekst;
}

QString TekstenNl::ImportGeannuleerd(const std::optional<QString>& backupPad) const
{
    return u"De import is geannuleerd en volledig teruggedraaid; de database is ongewijzigd."_s
        + BackupNogBeschikbaar(backupPad);
}

// For a shortage found before anything is written; SchijfVolTijdensSchrijven is for a disk that
// fills up on the way. The sizes come in the order needed, free, while DoelVrijeRuimte takes free
// first. Both are qint64, so swapping them compiles and shows the wrong figures.
QString TekstenNl::SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const
{
    // The brackets around the choice are needed because + binds more tightly than the conditional
    // operator. Without them the path and the sizes would belong to the database branch alone, and
    // the text for the work file would break off after its opening bracket.
    return (rol == SchijfRol::Werkbestand ? u"Er is te weinig vrije schijfruimte voor het tijdelijke werkbestand ("_s
                                          : u"Er is te weinig vrije schijfruimte voor de database ("_s)
        + pad + u"): er is "_s + Groottetekst::Formatteer(nodig, m_cultuur) + u" nodig en er is "_s
        + Groottetekst::Formatteer(vrij, m_cultuur)
        + u" vrij. Maak wat ruimte vrij en probeer het opnieuw; er is niets geïmporteerd."_s;
}

QString TekstenNl::DoelVrijeRuimte(qint64 vrij, qint64 nodig) const
{
    return u"Vrije ruimte op de schijf van de database: "_s + Groottetekst::Formatteer(vrij, m_cultuur)
        + u". Nodig voor deze import: "_s + Groottetekst::Formatteer(nodig, m_cultuur) + u"."_s;
}

QString TekstenNl::SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const
{
    // Any role other than Werkbestand gets the general text about the database. The work file has
    // its own text because it can be on another disk, and freeing space on the wrong one would not
    // help. The brackets make the backup sentence follow both variants.
    return (rol == SchijfRol::Werkbestand
                ? u"De schijf met het tijdelijke werkbestand van de import raakte vol tijdens het schrijven. Het "
                  u"schrijven is volledig teruggedraaid; de database is ongewijzigd. Maak wat ruimte vrij op die "
                  u"schijf en probeer het opnieuw."_s
                : u"De schijf raakte vol tijdens het schrijven. Het schrijven is volledig teruggedraaid; de database "
                  u"is ongewijzigd. Maak wat ruimte vrij en probeer het opnieuw."_s)
        + BackupNogBeschikbaar(backupPad);
}

QString TekstenNl::SlotNietNagegaan(const QString& oorzaak) const
{
    const QString zin = u"Kon niet nagaan of Quenvaris draait"_s;
    // Without a cause the sentence closes with a full stop; with one it continues after a colon
    // and the cause supplies the ending. That is why the shared part above is kept without
    // punctuation.
    return oorzaak.isEmpty() ? zin + u'.' : zin + u": "_s + oorzaak;
}

QString TekstenNl::Annuleren() const { return u"Annuleren"_s; }
QString TekstenNl::BezigLezen() const { return u"Het bestand wordt gelezen…"_s; }
QString TekstenNl::BezigVerkennen() const { return u"Het tekstbestand wordt verkend…"_s; }
QString TekstenNl::BezigVoorvertonen() const { return u"Het voorbeeld wordt voorbereid…"_s; }
QString TekstenNl::BezigPlannen() const { return u"Het importplan wordt voorbereid…"_s; }
QString TekstenNl::BezigToekennen() const { return u"Voorbereiden…"_s; }
QString TekstenNl::BezigSchrijven() const { return u"Schrijven…"_s; }

// The noun follows the total and not the number done, since it belongs to the last number in the
// phrase: "1 van 5 personen", but "1 van 1 persoon".
QString TekstenNl::VoortgangPersonen(qint64 gedaan, qint64 totaal) const
{
    return TekstOpbouw::N0(m_cultuur, gedaan) + u" van "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + (Enkelvoud(totaal) ? u" persoon"_s : u" personen"_s);
}

// Cancelling leaves the user on the same step, so the text has to say how to go on. Here that is
// choosing the file again; PlanGeannuleerd names changing a setting, because that starts the
// analysis anew.
QString TekstenNl::BronLezenGeannuleerd() const
{
    return u"Het lezen is geannuleerd. Kies het bestand opnieuw om verder te gaan."_s;
}

QString TekstenNl::PlanGeannuleerd() const
{
    return u"De analyse is geannuleerd. Wijzig een instelling om opnieuw te analyseren, of ga terug."_s;
}

QString TekstenNl::BezigMetImporteren() const { return u"Bezig met importeren…"_s; }

// Tells the order that the failure messages count on: first the backup, then one write that
// succeeds or is undone as a whole. If the import is ever split over several writes, this sentence
// and the rollback texts no longer hold.
QString TekstenNl::BezigUitleg() const
{
    return u"Eerst wordt er een backup gemaakt, daarna wordt alles in één stap geschreven."_s;
}

// The three closing messages name what the window is waiting for: the import, the saving of the
// report, or other work. They are meant for a user who has asked to close and sees that nothing
// happens yet.
QString TekstenNl::SluitWachtOpImport() const
{
    return u"Het venster sluit zodra de import klaar is of is geannuleerd."_s;
}

QString TekstenNl::SluitWachtOpRapport() const
{
    return u"Het venster sluit zodra het rapport is opgeslagen of het opslaan is geannuleerd."_s;
}

QString TekstenNl::SluitWachtOpWerk() const { return u"Het venster sluit zodra het werk is gestopt."_s; }

QString TekstenNl::RapportOpslaan() const { return u"Rapport opslaan…"_s; }

QString TekstenNl::RapportTitel(const QDateTime& moment) const
{
    // The format goes through the fixed Dutch locale, so weekday and month are written out in
    // Dutch on any system. The day has no leading zero and the hour runs from 00 to 23, so five
    // past nine in the morning becomes "09:05". The moment is shown as it is passed, without
    // conversion to another time zone.
    return u"Import: "_s + m_cultuur.toString(moment, u"dddd d MMMM yyyy, HH:mm"_s);
}

QString TekstenNl::RapportBron() const { return u"Bron"_s; }
QString TekstenNl::RapportDoel() const { return u"Doel"_s; }
QString TekstenNl::RapportUitkomst() const { return u"Uitkomst"_s; }

// Short names for the outcome, as opposed to the full sentences elsewhere in this class.
// UitkomstSlotNaam borrows one of them, so a change to the wording for QuenvarisDraait shows up
// there too.
QString TekstenNl::UitkomstNaam(ImportUitkomst uitkomst) const
{
    switch (uitkomst) {
    case ImportUitkomst::Voltooid: return u"Voltooid"_s;
    case ImportUitkomst::QuenvarisDraait: return u"Quenvaris draait"_s;
    case ImportUitkomst::DoelNietGeschikt: return u"Doeldatabase niet geschikt"_s;
    case ImportUitkomst::AanmakenMislukt: return u"Aanmaken van nieuwe database mislukt"_s;
    case ImportUitkomst::BackupMislukt: return u"Backup mislukt"_s;
    case ImportUitkomst::SchrijvenMislukt: return u"Schrijven mislukt"_s;
    case ImportUitkomst::Geannuleerd: return u"Geannuleerd"_s;
    case ImportUitkomst::OnvoldoendeSchijfruimte: return u"Te weinig schijfruimte"_s;
    case ImportUitkomst::SchijfVol: return u"Schijf vol"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"ImportUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenNl::RapportAangemaakt() const { return u"AANGEMAAKT"_s; }
QString TekstenNl::RapportNieuweMappen() const { return u"nieuwe mappen"_s; }
QString TekstenNl::RapportPersonen() const { return u"personen"_s; }
QString TekstenNl::RapportHoroscopen() const { return u"horoscopen"_s; }
QString TekstenNl::RapportBackup() const { return u"BACKUP"_s; }

QString TekstenNl::RapportBackupUitleg() const
{
    return u"Terugzetten kan in Quenvaris via Bestand → Backup en herstel."_s;
}

QString TekstenNl::RapportWaarschuwingen(qint32 aantal) const
{
    return u"WAARSCHUWINGEN ("_s + TekstOpbouw::N0(m_cultuur, aantal) + u")"_s;
}

// Closes a list that was cut off and tells how to see all of it. The number shown has to be
// smaller than the total, otherwise the line speaks of zero or a negative number of further
// messages. The two leading spaces make it line up as an indented entry.
QString TekstenNl::RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const
{
    // With 200 shown out of 1250 the rest is 1050. The subtraction is done in qint64 because the
    // total has that type, so a very large total is not cut off.
    const qint64 rest = totaal - getoond;
    return u"  … en nog "_s + TekstOpbouw::N0(m_cultuur, rest) + (Enkelvoud(rest) ? u" melding"_s : u" meldingen"_s)
        + u". Kies Rapport opslaan om alle "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + u" meldingen in een bestand te krijgen."_s;
}

QString TekstenNl::OnverwachteFout() const { return u"Er ging iets onverwachts mis en de import is afgebroken."_s; }

// The texts on this line and for the matching file filter speak of source files in general,
// although the method names mention one program. They can therefore be used for every supported
// format.
QString TekstenNl::KiesRizivuzidaBestand() const { return u"Kies het bronbestand"_s; }
QString TekstenNl::KiesDatabase() const { return u"Kies de database van Quenvaris"_s; }
QString TekstenNl::RizivuzidaDatabase() const { return u"Ondersteunde bronbestanden"_s; }
QString TekstenNl::QuenvarisDatabase() const { return u"Quenvaris-database"_s; }
QString TekstenNl::AlleBestanden() const { return u"Alle bestanden"_s; }
QString TekstenNl::Tekstbestand() const { return u"Tekstbestand"_s; }

// The wording of single import messages is kept in MeldingRegelsNl; these three methods only pass
// the call on. The locale of this class is not handed over, so a different locale here would not
// change those lines.
QString TekstenNl::MeldingRegel(const Melding& melding) const { return MeldingRegelsNl::Regel(melding); }
QString TekstenNl::MeldingSoortNaam(MeldingSoort soort) const { return MeldingRegelsNl::SoortNaam(soort); }
QString TekstenNl::MeldingNaam(const Melding& melding) const { return MeldingRegelsNl::Naam(melding); }

QString TekstenNl::BezigRapportOpslaan() const { return u"Het rapport wordt opgeslagen…"_s; }

QString TekstenNl::RapportOpslaanMislukt(const QString& melding) const
{
    return u"Het rapport kon niet worden opgeslagen: "_s + melding;
}

QString TekstenNl::RapportIntegriteit() const { return u"Integriteit"_s; }

// Unlike the other failures, this one comes after the data has been written, so the text must not
// claim a rollback. The advice depends on the backup: restore it if there is one, otherwise leave
// the newly created database alone until it has been examined.
QString TekstenNl::IntegriteitNietInOrde(const QStringList& bevindingen, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Let op: de integriteitscontrole na de import vond fouten in de database:"_s;
    // Each finding gets a line of its own, starting with a dash. The line break comes before the
    // finding, so the heading above needs none, and the advice that follows starts with its own
    // break.
    for (const QString& bevinding : bevindingen)
        tekst += u"\n- "_s + bevinding;
    return tekst + u"\n"_s
        + (backupPad ? u"De import is wel geschreven. Start Quenvaris niet en zet de backup terug die vóór de "
            u"import is gemaakt: "_s + *backupPad + u"."_s
                     : u"Er is geen backup: de database is voor deze import nieuw aangemaakt. Start Quenvaris "
                         u"niet voordat de database is nagekeken."_s);
}

QString TekstenNl::DoelControleMislukt(const QString& melding) const
{
    return u"De database kon niet worden gecontroleerd: "_s + melding;
}

QString TekstenNl::RuimteControleMislukt(const QString& melding) const
{
    return u"De vrije schijfruimte kon niet worden bepaald: "_s + melding;
}

// Failures a user reads.

QString TekstenNl::FoutUitlegTekst(const FoutUitleg& uitleg) const
{
    // The core words these failures in Dutch itself: its sentence is shown as it stands.
    if (!uitleg.Bericht.isEmpty())
        return uitleg.Bericht;
    // SQLite's own message stays as SQLite words it, in brackets after the sentence.
    const auto metDetail = [&uitleg](const QString& zin) {
        // Takes a sentence without a full stop and adds it in the right place, so the sentences
        // passed in below have to end without one. "De database is beschadigd" becomes "De
        // database is beschadigd." without detail, and gets the detail in brackets before the stop
        // otherwise. Capturing by reference is sound because the lambda is used only during this
        // call.
        return uitleg.Detail.isEmpty() ? zin + u'.' : zin + u" (SQLite: "_s + uitleg.Detail + u")."_s;
    };
    // Reached only when no ready-made message was given. What Detail contains depends on the
    // reason: a byte position, a path, a name, a format or a technical message. Each case
    // therefore places it differently, and some leave it out.
    switch (uitleg.Reden) {
    case FoutReden::ZodxGeenJson: {
        const QString zin = u"Kon het .zodx-bestand niet lezen: ongeldige JSON"_s;
        const QString raad = u" Het bestand is misschien afgekapt of beschadigd."_s;
        // The advice about a damaged file follows in both variants; only the position is left out
        // when it is unknown. With detail "120" the middle part reads "(fout op byte 120)."
        return uitleg.Detail.isEmpty() ? zin + u'.' + raad : zin + u" (fout op byte "_s + uitleg.Detail + u")."_s + raad;
    }
    case FoutReden::ZodxGeenUtf8: return u"Kon het .zodx-bestand niet lezen: de tekst is geen geldig UTF-8."_s;
    case FoutReden::GeenGewoonBestand: return u"Dit is geen gewoon bestand."_s;
    case FoutReden::GeenAafRecords: return u"Er staan geen AAF-records in dit bestand."_s;
    case FoutReden::GeenQuickchartRegels: return u"Er staan geen bruikbare Quick*Chart-regels in dit bestand."_s;
    // The path comes last without a full stop, so that no stop can be mistaken for a part of the
    // file name.
    case FoutReden::BestandNietGevonden: return u"Bestand niet gevonden: "_s + uitleg.Detail;
    case FoutReden::GeenDatabase: return metDetail(u"Het bestand is geen database"_s);
    case FoutReden::DatabaseBeschadigd: return metDetail(u"De database is beschadigd"_s);
    case FoutReden::DatabaseBezet: return metDetail(u"De database is bezet: een ander programma gebruikt haar"_s);
    case FoutReden::DatabaseNietTeOpenen: return metDetail(u"De database kon niet worden geopend"_s);
    case FoutReden::DatabaseFout: return metDetail(u"De database meldt een fout"_s);
    // Reading a source file, its exchange header, and failures of no known kind.
    case FoutReden::GeenLeestoegang: return u"Het lezen van het bestand werd geweigerd ("_s + uitleg.Detail + u")."_s;
    case FoutReden::BestandLeesFout: return u"Het systeem kon het bestand niet lezen ("_s + uitleg.Detail + u")."_s;
    case FoutReden::ZodxWortelGeenObject:
        return u"Dit is geen .zodx-bestand: de wortel van het document is geen object."_s;
    case FoutReden::ZodxFormatOntbreekt:
        return u"Dit is geen .zodx-bestand: \u2018format\u2019 ontbreekt of is geen tekst."_s;
    // Shows the format name that was found, so the user can see that the file belongs to something
    // else. A format field that is absent or isn't text has its own case above, because then there
    // is no name to show.
    case FoutReden::ZodxAnderFormaat: return u"Dit is geen .zodx-bestand (format='"_s + uitleg.Detail + u"')."_s;
    case FoutReden::ZodxVersieOngeldig:
        return u"Kon het .zodx-bestand niet lezen: \u2018version\u2019 ontbreekt of is geen geheel getal vanaf 1."_s;
    case FoutReden::ZodxSubjectsOntbreekt:
        return u"Kon het .zodx-bestand niet lezen: \u2018subjects\u2019 ontbreekt of is geen lijst."_s;
    case FoutReden::ZodxFoldersGeenLijst: return u"Kon het .zodx-bestand niet lezen: \u2018folders\u2019 is geen lijst."_s;
    case FoutReden::ZodxDubbeleNaam:
        return u"Kon het .zodx-bestand niet lezen: de naam \u2018"_s + uitleg.Detail
            + u"\u2019 staat twee keer in één object."_s;
    // A technical message of its own stands alone, as it did.
    case FoutReden::Onverwacht:
        // With no detail there would be nothing to show at all, so a general sentence takes its
        // place. This is the one case where the detail makes up the whole text.
        return uitleg.Detail.isEmpty() ? u"Er is een interne fout in dit programma opgetreden."_s : uitleg.Detail;
    }
    TekstOpbouw::OnbekendeWaarde(u"reden"_s, u"FoutReden"_s, static_cast<qint32>(uitleg.Reden));
}

// Names the outcome of the lock check in a few words, next to the full explanation in
// SlotToelichting. Verkregen gives an empty string, as it does there.
QString TekstenNl::UitkomstSlotNaam(SlotUitkomst uitkomst) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
    // Two ways of finding out that the program is running lead to the same name. It is taken from
    // UitkomstNaam, so both places keep the same wording.
    case SlotUitkomst::QuenvarisProcesGevonden: return UitkomstNaam(ImportUitkomst::QuenvarisDraait);
    case SlotUitkomst::AndereImport: return u"Een andere import loopt"_s;
    case SlotUitkomst::NietNagegaan: return u"Niet nagegaan of Quenvaris draait"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenNl::DoelOverzicht(qint32 nieuwePersonen, qint64 horoscopen, qint32 nieuweMappen,
                                 qint32 hergebruikteMappen, qint32 bestaandePersonen) const
{
    // With 3, 5, 1, 2 and 4 this first part becomes "Deze import schrijft 3 nieuwe personen · 5
    // horoscopen · 1 nieuwe map". The numbers go through Getal and not N0, so the locale of this
    // class has no influence on them.
    QString tekst = u"Deze import schrijft "_s + TekstOpbouw::Getal(nieuwePersonen)
        + (Enkelvoud(nieuwePersonen) ? u" nieuwe persoon · "_s : u" nieuwe personen · "_s)
        + TekstOpbouw::Getal(horoscopen) + (Enkelvoud(horoscopen) ? u" horoscoop · "_s : u" horoscopen · "_s)
        + TekstOpbouw::Getal(nieuweMappen) + (Enkelvoud(nieuweMappen) ? u" nieuwe map"_s : u" nieuwe mappen"_s);
    // Left out at zero, so the overview doesn't mention reuse that does not take place. In the
    // example this adds ", 2 hergebruikt", which has to come directly after the new folders to be
    // understood.
    if (hergebruikteMappen > 0)
        tekst += u", "_s + TekstOpbouw::Getal(hergebruikteMappen) + u" hergebruikt"_s;
    // The full stop is added only now, because the optional part about reused folders still
    // belongs to the first sentence.
    tekst += u"."_s;
    // A separate sentence for people who are skipped, also left out at zero. In the example it
    // reads "4 personen staan al in de database en worden overgeslagen."; for 1 both verbs change
    // to "staat" and "wordt".
    if (bestaandePersonen > 0)
        tekst += u" "_s + TekstOpbouw::Getal(bestaandePersonen)
            + (Enkelvoud(bestaandePersonen) ? u" persoon staat al in de database en wordt overgeslagen."_s
                                            : u" personen staan al in de database en worden overgeslagen."_s);
    return tekst;
}

// Says "misschien" because, as the second half explains, the import does not look inside a
// protected folder and so can't be certain. The sentence has to stay a warning and not become a
// statement that these people are present.
QString TekstenNl::DoelMogelijkInBeveiligdeMappen(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" persoon staat misschien al in beveiligde mappen"_s
                             : u" personen staan misschien al in beveiligde mappen"_s)
        + u": de import kijkt niet in een beveiligde map."_s;
}

// Warns beforehand about two folders with the same name side by side. A protected folder may not
// be reused, so a new one is made next to it; without this notice that would look like a mistake
// in the result.
QString TekstenNl::DoelMappenNaastBeveiligde(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" nieuwe map krijgt de naam van een beveiligde map ernaast"_s
                             : u" nieuwe mappen krijgen de naam van een beveiligde map ernaast"_s)
        + u": de import mag een beveiligde map niet gebruiken, dus twee mappen zullen op elkaar lijken."_s;
}

// The mapping step: why no person can be read.

QString TekstenNl::ToewijzingKolommenOntbreken(const QStringList& soorten) const
{
    // The entries are used as they come, so the caller has to pass labels for display, such as
    // those from TekstVeldSoortNaam, and not internal names.
    QStringList namen;
    for (const QString& soort : soorten)
        namen.append(u"‘"_s + soort + u"’"_s);
    // With "Geboortedatum" and "Breedtegraad" the first sentence ends in "‘Geboortedatum’,
    // ‘Breedtegraad’." An empty list would leave nothing after "als", so the text is meant for at
    // least one missing kind. The second sentence names the three columns a person can't do
    // without.
    return u"Geen kolom is toegewezen als "_s + namen.join(u", "_s)
        + u". Een persoon wordt alleen gelezen met een geboortedatum, een breedtegraad en een lengtegraad."_s;
}

// For the case where the three columns have been assigned but no line gives a readable value in
// all of them. The user then has to look at the contents or the date order, and not for a missing
// column as in ToewijzingKolommenOntbreken.
QString TekstenNl::ToewijzingGeenLeesbareRij() const
{
    return u"Geen enkele regel heeft een geboortedatum, breedtegraad en lengtegraad die alle drie te lezen zijn."_s;
}

// Comes before the other two reasons: as long as the widths can't be read there are no columns,
// and so nothing that could be assigned.
QString TekstenNl::ToewijzingKolombreedtesOnleesbaar() const
{
    return u"De kolombreedtes zijn niet te lezen, dus er zijn nog geen kolommen."_s;
}

// The target step while its checks run.
QString TekstenNl::DoelWordtGecontroleerd() const
{
    return u"De database wordt gecontroleerd…"_s;
}

} // namespace Kern

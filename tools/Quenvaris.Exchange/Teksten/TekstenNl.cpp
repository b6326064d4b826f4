/*
 * Supplies the Dutch wording of the exchange program, one text per method. Most methods return a
 * fixed literal; the others put counts, names, paths or messages into a Dutch sentence, with
 * numbers and times written by the Opbouw helpers. Lookups by key, chart kind or separator pass
 * the Dutch words to Opbouw, which picks the answer, so only the words and their order live here.
 * Some sentences build on others: SelectieAantallen wraps DatabaseInhoud, which gets its nouns
 * from Aantal. The methods work from their arguments and constants alone, so they can be called in
 * any order.
 */
#include "Teksten/TekstenNl.h"

#include "Teksten/Opbouw.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Quenvaris::Exchange::Teksten {

namespace {

// Indexed like Kern::ExportFormaatRegister::Sleutels().
constexpr std::array<QStringView, 4> FormaatNamen{
    u"Quenvaris EXchange Format (.zodx)",
    u"AAF (Astrologisches Austauschformat)",
    u"Gescheiden tekst (.tsv of .csv)",
    u"Quick*Chart (.qck)",
};

// Must keep the order of FormaatNamen, since both tables are looked up by the same format key.
// Adjacent literals without a comma form one entry: the eight pieces here make four texts.
// Dropping the comma between two entries still compiles, but it joins them and leaves the last
// view empty.
constexpr std::array<QStringView, 4> FormaatToelichtingen{
    u"Draagt alles: mappen, afgeleide horoscopen, notities met opmaak. De keuze voor een tweede "
    u"Quenvaris-installatie, en voor elk ander programma dat ZODX leest.",
    u"Het enige van de vier met een volledige openbare specificatie, gelezen door onder meer Astrolog, "
    u"SolaNova en AstroWorx. Draagt alleen geboortegegevens.",
    u"Voor een rekenblad, of voor een programma dat een eigen kolomindeling verwacht. Draagt personen en "
    u"de mappenindeling, geen afgeleide horoscopen.",
    u"Voor Solar Fire en Astrolog. Draagt alleen naam, geboortemoment en plaats, één kaart per regel: "
    u"geen notities, mappen of afgeleide horoscopen. Een uurhoek gaat mee als losse kaart.",
};

// The birth chart first, then the kinds by their numbers.
constexpr Opbouw::SoortNamen SoortNamen{
    u"Geboortehoroscoop (radix)",
    u"Solaar",
    u"Lunaar",
    u"Ingres",
    u"Harmonische horoscoop",
    u"Primaire directie",
    u"Secundaire directie",
    u"Zonneboog",
    u"Transit",
    u"Synastrie",
    u"Composiet",
    u"Uurhoek",
    u"Mundaan",
    u"Combine (Davison)",
    u"Tertiaire directie",
    u"Min-één-systeem directie",
    u"Prenatale syzygie",
    u"Prenatale lunatie",
    u"Prenatale eclips",
};

} // namespace

// Joins a count to its noun. Only exactly 1 takes the singular, so 0 persons gets "personen" just
// as 2 does, and 1 gets "persoon".
QString TekstenNl::Aantal(qint32 aantal, QStringView enkelvoud, QStringView meervoud)
{
    // The conditional needs its parentheses, because + binds tighter than ?:. toString() then
    // copies the chosen view into a QString.
    return Opbouw::Getal(aantal) + u' ' + (aantal == 1 ? enkelvoud : meervoud).toString();
}

// The tests ask ExchangeTaal::VoorCode for this table with the same code.
QString TekstenNl::TaalCode() const { return u"nl"_s; }
// This text, Kop and Ok are on the completeness test's list of texts that equal the English ones.
// Rewording one of them only here makes that test fail, while any other fixed text fails it when
// it does equal the English.
QString TekstenNl::VensterTitel() const { return u"Quenvaris Exchange"_s; }
QString TekstenNl::Kop() const { return u"Quenvaris Exchange"_s; }

QString TekstenNl::ProgrammaUitleg() const
{
    // The compiler joins the pieces before the _s suffix applies, so one suffix on the last piece
    // is enough. Each earlier piece ends in a space; without it two words would run together.
    return u"Dit programma importeert gegevens uit andere bronnen naar de Quenvaris-database en "
           u"exporteert gegevens uit de Quenvaris-database naar een exportbestand. Het werkt op elk platform en "
           u"kent bewust geen Rizivuzida: dat formaat leunt op een 32-bits Access-onderdeel dat alleen op "
           u"Windows bestaat, en daarvoor is Quenvaris-Import."_s;
}

QString TekstenNl::ExporterenKop() const { return u"Gegevens exporteren"_s; }

QString TekstenNl::ExporterenUitleg() const
{
    return u"Schrijf je personen en horoscopen weg naar een bestand: naar een tweede Quenvaris, naar een "
           u"ander astrologieprogramma, of naar een bestand met gescheiden kolommen."_s;
}

QString TekstenNl::ExporterenKnop() const { return u"Exporteren…"_s; }
QString TekstenNl::ImporterenKop() const { return u"Gegevens importeren"_s; }

QString TekstenNl::ImporterenUitleg() const
{
    return u"Lees een bestand in dat je van een ander programma of een andere Quenvaris hebt gekregen."_s;
}

QString TekstenNl::ImporterenKnop() const { return u"Importeren…"_s; }
QString TekstenNl::BronKop() const { return u"Waar de gegevens vandaan komen"_s; }
QString TekstenNl::HerlaadBronKnop() const { return u"Opnieuw inlezen"_s; }
QString TekstenNl::FormaatKop() const { return u"In welk formaat"_s; }
QString TekstenNl::DoelgroepKop() const { return u"Voor wie is dit bestand"_s; }

QString TekstenNl::DoelgroepUitleg() const
{
    // The spaces around the dash have to be ordinary ones: the typography test rejects U+00A0 and
    // U+202F in any Dutch text.
    return u"Bij een tweede Quenvaris-installatie laat je het huizensysteem weg: die installatie heeft "
           u"zijn eigen instelling, die op elk moment kan wisselen, en dit bestand mag daar niet tussen komen. "
           u"Een ander astrologieprogramma kent die vrijheid niet — het verwacht één vast systeem per kaart, dus "
           u"vul je dat hieronder in."_s;
}

QString TekstenNl::DoelgroepQuenvarisLabel() const { return u"Een tweede Quenvaris-installatie"_s; }
QString TekstenNl::DoelgroepAnderProgrammaLabel() const { return u"Een ander astrologieprogramma"_s; }
QString TekstenNl::HuizenSysteemKop() const { return u"Welk huizensysteem"_s; }

QString TekstenNl::HuizenSysteemUitleg() const
{
    return u"Dit systeem wordt op elke kaart in het bestand gezet, want het doelprogramma kent geen "
           u"\"volg je eigen voorkeur\"."_s;
}

// Placidus is written out in the sentence and not taken from HuizenSysteemNaam, so a different
// proposed default needs a change here too. The genitive is "Quenvaris'" with a bare apostrophe;
// the typography test rejects a doubled s.
QString TekstenNl::HuizenSysteemStandaardTerugvalMelding() const
{
    return u"Kon Quenvaris' eigen huizensysteem-instelling niet lezen, dus Placidus wordt hier als "
           u"standaard voorgesteld — controleer of dit klopt."_s;
}

QString TekstenNl::HuizenSysteemAllesLabel() const { return u"Eén systeem voor alle kaarten"_s; }
QString TekstenNl::HuizenSysteemPerSoortLabel() const { return u"Per kaartsoort een ander systeem"_s; }
QString TekstenNl::HuizenSysteemPerSoortKop() const { return u"Welk systeem per kaartsoort"_s; }

// The words "hieronder" and "hierboven" tie this text to its place on the screen: below the choice
// of the default system and above the list of chart kinds. Moving either one makes the sentence
// wrong. The same goes for HuizenSysteemPerKaartUitleg.
QString TekstenNl::HuizenSysteemPerSoortUitleg() const
{
    return u"Alleen de kaartsoorten die in deze database voorkomen staan hieronder. Wat je niet aanvinkt, "
           u"krijgt gewoon het systeem dat je hierboven als standaard koos."_s;
}

QString TekstenNl::HuizenSysteemPerKaartLabel() const { return u"Per losse kaart een ander systeem"_s; }
QString TekstenNl::HuizenSysteemPerKaartKop() const { return u"Welk systeem per kaart"_s; }

QString TekstenNl::HuizenSysteemPerKaartUitleg() const
{
    return u"Alleen de kaarten die met de huidige selectie ook daadwerkelijk worden geëxporteerd staan "
           u"hieronder — dus niet wat in een nog vergrendelde map zit. Wat je niet aanvinkt, krijgt gewoon het "
           u"systeem dat je hierboven als standaard koos."_s;
}

QString TekstenNl::ScheidingstekenKop() const { return u"Welk scheidingsteken"_s; }

// Belongs with ScheidingstekenGevolg, which gives the count this text announces. Both say that the
// separator is replaced by a space, so they have to change together.
QString TekstenNl::ScheidingstekenUitleg() const
{
    return u"Wat hieronder staat is geen algemene regel maar een telling in jouw eigen gegevens. Een "
           u"teken dat in een notitie voorkomt wordt bij het schrijven vervangen door een spatie; een regeleinde "
           u"overkomt dat sowieso, ongeacht de keuze."_s;
}

QString TekstenNl::Aanbevolen() const { return u"aanbevolen"_s; }
QString TekstenNl::Vorige() const { return u"Vorige"_s; }
QString TekstenNl::Volgende() const { return u"Volgende"_s; }
QString TekstenNl::Sluiten() const { return u"Sluiten"_s; }
QString TekstenNl::AllesExporterenLabel() const { return u"Alles exporteren"_s; }
QString TekstenNl::EenSelectieLabel() const { return u"Een selectie van mappen en personen"_s; }
QString TekstenNl::NamenVervangenLabel() const { return u"Namen vervangen"_s; }

// The quoted "Persoon 1" and "Map 1" describe names as they appear in the exported file, which the
// text itself calls the same in every screen language. They have to follow the export, not the
// translation.
QString TekstenNl::NamenVervangenUitleg() const
{
    return u"Handig om een probleem op te sturen: elke persoon wordt \"Persoon 1\", \"Persoon 2\", "
           u"enzovoort, elke map wordt \"Map 1\", \"Map 2\", enzovoort (deze aanduidingen blijven, net als de "
           u"bestandsnaam van de export zelf, in elke schermtaal hetzelfde), het label van een uurhoekhoroscoop "
           u"(dat de letterlijke vraag draagt) wordt een neutrale aanduiding, en notities (bij de persoon en bij "
           u"losse kaarten) gaan niet mee. Geboortedatum, -tijd, -plaats en de berekende posities blijven staan "
           u"— die zijn nodig om het probleem na te rekenen."_s;
}

QString TekstenNl::SelectieKop() const { return u"Wat wil je exporteren?"_s; }

// Explains beforehand why a second person can be added to the selection. MeegetrokkenKop and
// MeegetrokkenRegel report afterwards who that was, so the three have to describe the same rule.
QString TekstenNl::SelectieUitleg() const
{
    return u"Kies je een persoon, dan gaan al zijn horoscopen mee. Een composiet, Combine of synastrie "
           u"hoort bij twee mensen — kies je er maar één, dan wordt de ander automatisch meegenomen. Anders zou "
           u"die kaart in het bestand straks naar iemand verwijzen die er niet in staat."_s;
}

QString TekstenNl::ZonderMap() const { return u"Zonder map"_s; }
QString TekstenNl::ZoekPersoonLabel() const { return u"Zoek een persoon op naam"_s; }
QString TekstenNl::ZoekGeenResultaat() const { return u"Er is geen persoon met deze naam."_s; }
QString TekstenNl::MapPersonenTonenLabel() const { return u"Personen in deze map tonen of verbergen"_s; }
QString TekstenNl::ZonderMapPersonenTonenLabel() const { return u"Personen zonder map tonen of verbergen"_s; }
QString TekstenNl::GeenSelectie() const { return u"Er is nog niets gekozen om te exporteren."_s; }
QString TekstenNl::MeegetrokkenKop() const { return u"Automatisch meegekomen"_s; }

// This text, DatabaseLeeg, DatabaseBezet and OnleesbareDatabase keep four situations apart: no
// database, one without persons, one in use and one that cannot be read. A missing or unreadable
// database calls for another file, a busy one for waiting and choosing the same file again.
QString TekstenNl::GeenDatabaseGevonden() const
{
    return u"Op deze plek staat nog geen Quenvaris-database, dus er valt niets te exporteren. Staat jouw "
           u"database ergens anders, kies dan dat bestand."_s;
}

QString TekstenNl::DatabaseLeeg() const { return u"Deze database bevat nog geen personen."_s; }

QString TekstenNl::DatabaseBezet() const
{
    return u"De database wordt op dit moment door een ander programma gebruikt, bijvoorbeeld door "
           u"Quenvaris Import tijdens een import. Wacht tot dat klaar is en kies dit bestand dan opnieuw."_s;
}

QString TekstenNl::SluitWachtOpExport() const
{
    return u"Het venster sluit zodra de export klaar of geannuleerd is."_s;
}

// Covers the case where it is unknown which folders are locked, and so says that exporting is
// switched off altogether. BeveiligdeMappenNietGeteld is for the milder case: the locked folders
// are known and merely left out of the count until they are unlocked.
QString TekstenNl::ToegangscontroleMislukt() const
{
    return u"De pincode-/masterwachtwoordstatus van de mappen kon niet gelezen worden, dus is niet vast "
           u"te stellen welke mappen beveiligd zijn. Om niets per ongeluk te exporteren wat achter een slot "
           u"hoort te zitten, is exporteren voorlopig uitgeschakeld. Probeer het opnieuw, of kies eventueel een "
           u"ander bestand."_s;
}

QString TekstenNl::BeveiligdeMappenNietGeteld() const
{
    return u"Eén of meer beveiligde mappen zijn hier niet in meegeteld. Ontgrendel ze op de volgende stap "
           u"om ze wél te exporteren."_s;
}

QString TekstenNl::ExportTzdbIngebouwd() const
{
    // The file name must stay in this exact form, parentheses included. TzdbBestandTest builds
    // "(resources/", the name constant in Kern and ")" into one string and searches for it here,
    // so renaming the file means changing this literal as well.
    return u"De tijdzonedatabase (resources/zoneinfo64.res) ontbrak of was niet te lezen. Deze export "
           u"gebruikte de ingebouwde tijdzonegegevens, waarin de geschiedenis van oudere tijdzones (vóór 1970) "
           u"minder volledig is."_s;
}

QString TekstenNl::NogNietsIngelezen() const { return u"Er is nog niets ingelezen om weg te schrijven."_s; }
QString TekstenNl::KiesEerstFormaat() const { return u"Kies eerst een formaat."_s; }
QString TekstenNl::ExportOpslaanTitel() const { return u"Export opslaan"_s; }

QString TekstenNl::LocatieNietGeschikt() const
{
    return u"Deze locatie kan niet als gewoon bestand worden weggeschreven."_s;
}

QString TekstenNl::MapVergrendeldLabel() const { return u"(vergrendeld)"_s; }
QString TekstenNl::OntgrendelenKnop() const { return u"Ontgrendelen…"_s; }
QString TekstenNl::PincodeVeldFout() const { return u"Onjuiste pincode."_s; }
QString TekstenNl::PincodeVergetenLink() const { return u"Pincode vergeten?"_s; }
QString TekstenNl::MasterVeldFout() const { return u"Onjuist masterwachtwoord."_s; }
QString TekstenNl::Ok() const { return u"OK"_s; }
QString TekstenNl::Annuleren() const { return u"Annuleren"_s; }

QString TekstenNl::GeenBeveiligingInDoelformaat() const
{
    return u"Dit formaat kent geen mapbeveiliging: wat hierboven wordt weggeschreven staat in het "
           u"doelbestand zonder pincode of ander slot."_s;
}

// Both arguments are strings, so swapping them compiles unnoticed. The person comes first, as in
// "Persoon 1 — Solaar".
QString TekstenNl::HuizenSysteemKaartRegel(const QString& persoon, const QString& horoscoop) const
{
    return persoon + u" — "_s + horoscoop;
}

// Tells what choosing a separator does to the data. A count of 0 returns early and ignores
// voorbeeld; otherwise the example is added only when there is one.
QString TekstenNl::ScheidingstekenGevolg(qint32 aantal, const std::optional<QString>& voorbeeld) const
{
    if (aantal == 0)
        return u"Komt in deze gegevens nergens voor."_s;
    // Both conditionals are in parentheses to keep them out of the surrounding +. With a count of
    // 3 and the example "a;b" the middle reads "waarden, bijvoorbeeld: a;b", and the full stop
    // that follows closes the sentence with or without an example.
    return u"Komt voor in "_s + Opbouw::Getal(aantal) + (aantal == 1 ? u" waarde"_s : u" waarden"_s)
        + (voorbeeld ? u", bijvoorbeeld: "_s + *voorbeeld : QString())
        + u". Het scheidingsteken wordt daar bij het schrijven vervangen door een spatie."_s;
}

// The three step titles share the pattern "Stap 1 van 3: …". The numbers come from the caller and
// are not checked against each other or against the title, so each caller has to pass the position
// its step really has, current step first.
QString TekstenNl::StapBronFormaat(qint32 stap, qint32 totaal) const
{
    return u"Stap "_s + Opbouw::Getal(stap) + u" van "_s + Opbouw::Getal(totaal) + u": waar vandaan, in welk formaat"_s;
}

QString TekstenNl::StapSelectie(qint32 stap, qint32 totaal) const
{
    return u"Stap "_s + Opbouw::Getal(stap) + u" van "_s + Opbouw::Getal(totaal) + u": wat exporteren"_s;
}

QString TekstenNl::StapUitvoeren(qint32 stap, qint32 totaal) const
{
    return u"Stap "_s + Opbouw::Getal(stap) + u" van "_s + Opbouw::Getal(totaal) + u": klaar"_s;
}

// Uses Gegroepeerd where the other counts use Getal, so a limit of 1000 reads "1.000". The noun is
// fixed in the plural, which suits a limit above 1.
QString TekstenNl::ZoekMeerDanGetoond(qint32 aantal) const
{
    // nl-NL groups thousands with a full stop.
    return u"Alleen de eerste "_s + Opbouw::Gegroepeerd(aantal, u'.')
        + u" personen worden getoond. Typ meer van de naam om te verfijnen."_s;
}

// The closing full stop comes from DatabaseInhoud, so none is added here. With 2, 1 and 0 the
// result is "Dit exporteert 2 personen, 1 map en 0 afgeleide horoscopen."
QString TekstenNl::SelectieAantallen(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return u"Dit exporteert "_s + DatabaseInhoud(personen, mappen, afgeleid);
}

// naam is the person who was added, eigenaar the one whose chart refers to that person; swapping
// them reverses the meaning. Without a label the sentence speaks of "een kaart". An empty label
// still counts as a label and would show as an empty pair of quotes.
QString TekstenNl::MeegetrokkenRegel(const QString& naam, const QString& eigenaar,
                                     const std::optional<QString>& label) const
{
    if (!label)
        return naam + u" komt automatisch mee: een kaart bij "_s + eigenaar + u" verwijst naar hem of haar."_s;
    return naam + u" komt automatisch mee: \""_s + *label + u"\" bij "_s + eigenaar
        + u" verwijst naar hem of haar."_s;
}

// "andere" stays the same for every count here, so no singular is chosen as Aantal does.
QString TekstenNl::NogAndere(qint64 aantal) const { return u"… en nog "_s + Opbouw::Getal(aantal) + u" andere"_s; }

// melding lands in the middle of the text with only a space after it, so it has to bring its own
// closing punctuation. OnleesbareDatabase expects the same; OpslaanMislukt puts the message last.
QString TekstenNl::SelectieUitrekenenMislukt(const QString& melding) const
{
    return u"De selectie kon niet worden uitgerekend: "_s + melding
        + u" Is de schijf met de tijdelijke bestanden vol of in gebruik? Maak ruimte vrij en lees de bron daarna "
          u"opnieuw in."_s;
}

QString TekstenNl::OnleesbareDatabase(const QString& melding) const
{
    return u"Dit bestand kan niet als Quenvaris-database gelezen worden: "_s + melding + u" Kies een ander bestand."_s;
}

// Also serves as the tail of SelectieAantallen, so the wording has to read well both on its own
// and after "Dit exporteert". Each of the three counts picks its own singular or plural.
QString TekstenNl::DatabaseInhoud(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return Aantal(personen, u"persoon", u"personen") + u", "_s + Aantal(mappen, u"map", u"mappen") + u" en "_s
        + Aantal(afgeleid, u"afgeleide horoscoop", u"afgeleide horoscopen") + u"."_s;
}

// Passes both the heading for the lines about losses and the sentence for an export without
// losses; which of them applies is not decided here.
QString TekstenNl::ExportVerslag(const QString& pad, const QStringList& regels) const
{
    return Opbouw::Verslag(u"Geschreven naar "_s + pad + u"."_s, u"Wat er onderweg is ingeleverd:",
                           u"Er ging niets verloren.", regels);
}

QString TekstenNl::OpslaanMislukt(const QString& melding) const { return u"Opslaan is mislukt: "_s + melding; }

QString TekstenNl::PincodeInstructie(const QString& map) const
{
    return u"Voer de pincode in voor \""_s + map + u"\"."_s;
}

// Gives the time without the date, down to the second, as in "14:05:09". VergrendeldTekstTest
// compares the whole sentence, so a new wording has to be made there too.
QString TekstenNl::PincodeVergrendeldTekst(const QDateTime& tot) const
{
    return u"Te veel foute pogingen. Probeer het om "_s + Opbouw::Tijd(tot) + u" opnieuw."_s;
}

QString TekstenNl::MasterInstructie(const QString& map) const
{
    return u"Voer het masterwachtwoord in om \""_s + map + u"\" te ontgrendelen."_s;
}

// Forwards on purpose: a test demands that both lock-out texts are identical.
QString TekstenNl::MasterVergrendeldTekst(const QDateTime& tot) const { return PincodeVergrendeldTekst(tot); }

// No key gives no name. The completeness test allows that only here and in HuizenSysteemNaam;
// every other text must have a value.
std::optional<QString> TekstenNl::FormaatNaam(const std::optional<QString>& sleutel) const
{
    return Opbouw::FormaatNaam(sleutel, FormaatNamen);
}

QString TekstenNl::FormaatToelichting(const QString& sleutel) const
{
    return Opbouw::FormaatToelichting(sleutel, FormaatToelichtingen);
}

// No Dutch table goes along, unlike in the lookups around it, so these names cannot be changed
// from this file.
std::optional<QString> TekstenNl::HuizenSysteemNaam(const std::optional<QString>& sleutel) const
{
    return Opbouw::HuizenSysteemNaam(sleutel);
}

// Accepts a missing kind but still returns a text, because the result is not optional.
QString TekstenNl::HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort) const
{
    return Opbouw::HoroscoopSoortNaam(soort, SoortNamen);
}

// The words go in as tab, comma, semicolon. All three have the same type, so a wrong order would
// compile and mislabel the separators.
QString TekstenNl::ScheidingstekenNaam(QChar teken) const
{
    return Opbouw::ScheidingstekenNaam(teken, u"Tab", u"Komma", u"Puntkomma");
}

// ---- the file dialogs ----

QString TekstenNl::BestandOpslaanKnop() const { return u"Opslaan"_s; }
QString TekstenNl::BestandVervangenKnop() const { return u"Vervangen"_s; }

// The question uses the same verb as BestandVervangenKnop, so the button reads as its answer;
// reword them together.
QString TekstenNl::BestandVervangenVraag(const QString& naam) const
{
    return u"\""_s + naam + u"\" bestaat al. Wil je het vervangen?"_s;
}

// The file dialog's own labels.
QString TekstenNl::BestandsnaamLabel() const { return u"Bestandsnaam"_s; }
QString TekstenNl::BestandsfilterLabel() const { return u"Bestandstype"_s; }

// The open dialog.
QString TekstenNl::BestandOpenenKnop() const { return u"Openen"_s; }

} // namespace Quenvaris::Exchange::Teksten

/*
 * Supplies the English wording for the export and import screens, the access prompts, the reports
 * and the file dialogs. Fixed texts come back as literals, while sentences with counts, names or
 * times are joined from fragments, with Opbouw formatting the numbers and times and Aantal
 * choosing between singular and plural. The names of formats and chart kinds sit in constant
 * tables in which the order carries the meaning, and they go to Opbouw together with the key to
 * look up. The methods read and change no object state, so they can be called in any order.
 */
#include "Teksten/TekstenEn.h"

#include "Teksten/Opbouw.h"

#include <array>

using namespace Qt::StringLiterals;

namespace Quenvaris::Exchange::Teksten {

namespace {

// Indexed like Kern::ExportFormaatRegister::Sleutels().
constexpr std::array<QStringView, 4> FormaatNamen{
    u"Quenvaris EXchange Format (.zodx)",
    u"AAF (Astrologisches Austauschformat)",
    u"Delimited text (.tsv or .csv)",
    u"Quick*Chart (.qck)",
};

// A position must mean the same format here as in FormaatNamen, so entries move in both tables
// together. Adjacent literals join into one string and only a comma ends an entry: the eight
// literals below make four explanations. A dropped comma would still compile, merge two
// explanations into one and leave the last view empty.
constexpr std::array<QStringView, 4> FormaatToelichtingen{
    u"Carries everything: folders, derived charts, formatted notes. The choice for a second Quenvaris "
    u"installation, and for any other program that reads ZODX.",
    u"The only one of the four with a full public specification, read by Astrolog, SolaNova and AstroWorx "
    u"among others. Carries birth data only.",
    u"For a spreadsheet, or a program that expects its own column layout. Carries people and the folder "
    u"structure, no derived charts.",
    u"For Solar Fire and Astrolog. Carries only name, birth moment and place, one chart per line: no "
    u"notes, folders or derived charts. A horary chart goes along as a separate chart.",
};

// The birth chart first, then the kinds by their numbers.
constexpr Opbouw::SoortNamen SoortNamen{
    u"Birth chart (radix)",
    u"Solar return",
    u"Lunar return",
    u"Ingress",
    u"Harmonic chart",
    u"Primary direction",
    u"Secondary progression",
    u"Solar arc",
    u"Transit",
    u"Synastry",
    u"Composite",
    u"Horary",
    u"Mundane",
    u"Combine (Davison)",
    u"Tertiary progression",
    u"Minor progression",
    u"Prenatal syzygy",
    u"Prenatal lunation",
    u"Prenatal eclipse",
};

} // namespace

// Joins a count to the noun that fits it. English uses the singular for exactly 1, so 0 gives "0
// people", 1 gives "1 person" and 2 gives "2 people". The caller passes both forms, since the
// plural is not derived from the singular.
QString TekstenEn::Aantal(qint32 aantal, QStringView enkelvoud, QStringView meervoud)
{
    // The conditional needs its parentheses because + binds tighter than ?:. Both nouns are views,
    // and toString() copies the chosen one into a string of its own, so the result doesn't depend
    // on the caller's text staying alive.
    return Opbouw::Getal(aantal) + u' ' + (aantal == 1 ? enkelvoud : meervoud).toString();
}

QString TekstenEn::TaalCode() const { return u"en"_s; }
QString TekstenEn::VensterTitel() const { return u"Quenvaris Exchange"_s; }
QString TekstenEn::Kop() const { return u"Quenvaris Exchange"_s; }

QString TekstenEn::ProgrammaUitleg() const
{
    return u"This program imports data from other sources into the Quenvaris database and exports data "
           u"from the Quenvaris database to an export file. It works on any platform and deliberately does not "
           u"know Rizivuzida: that format relies on a 32-bit Access component that only exists on Windows, and "
           u"that's what Quenvaris-Import is for."_s;
}

QString TekstenEn::ExporterenKop() const { return u"Export data"_s; }

QString TekstenEn::ExporterenUitleg() const
{
    return u"Write your people and charts out to a file: to a second Quenvaris, to another astrology "
           u"program, or to a file with delimited columns."_s;
}

QString TekstenEn::ExporterenKnop() const { return u"Export…"_s; }
QString TekstenEn::ImporterenKop() const { return u"Import data"_s; }

QString TekstenEn::ImporterenUitleg() const
{
    return u"Read in a file you received from another program or another Quenvaris."_s;
}

QString TekstenEn::ImporterenKnop() const { return u"Import…"_s; }
QString TekstenEn::BronKop() const { return u"Where the data comes from"_s; }
QString TekstenEn::HerlaadBronKnop() const { return u"Reload"_s; }
QString TekstenEn::FormaatKop() const { return u"In which format"_s; }
QString TekstenEn::DoelgroepKop() const { return u"Who this file is for"_s; }

// Gives the user the reason behind the two choices labelled below: a second Quenvaris applies its
// own house system setting, while another program expects a fixed system with the chart. The
// closing "below" assumes that the house system choice is placed under this text.
QString TekstenEn::DoelgroepUitleg() const
{
    return u"For a second Quenvaris installation, leave the house system out: that installation has its "
           u"own setting, which can change at any moment, and this file shouldn't get in the way of that. "
           u"Another astrology program doesn't have that freedom — it expects one fixed system per chart, so you "
           u"fill that in below."_s;
}

QString TekstenEn::DoelgroepQuenvarisLabel() const { return u"A second Quenvaris installation"_s; }
QString TekstenEn::DoelgroepAnderProgrammaLabel() const { return u"Another astrology program"_s; }
QString TekstenEn::HuizenSysteemKop() const { return u"Which house system"_s; }

QString TekstenEn::HuizenSysteemUitleg() const
{
    return u"This system is set on every chart in the file, because the target program doesn't know "
           u"\"follow your own preference\"."_s;
}

// Names Placidus literally, so this sentence has to change along with the fallback if another
// system is ever suggested. It asks for a check because the suggestion doesn't come from the
// user's own setting.
QString TekstenEn::HuizenSysteemStandaardTerugvalMelding() const
{
    return u"Couldn't read Quenvaris's own house system setting, so Placidus is suggested here as the "
           u"default — please check that this is correct."_s;
}

QString TekstenEn::HuizenSysteemAllesLabel() const { return u"One system for every chart"_s; }
QString TekstenEn::HuizenSysteemPerSoortLabel() const { return u"A different system per chart type"_s; }
QString TekstenEn::HuizenSysteemPerSoortKop() const { return u"Which system per chart type"_s; }

// Explains two rules of the list: chart types that don't occur in the database are absent from it,
// and an unchecked row falls back to the system chosen above. An unchecked row therefore still
// means a house system, not the lack of one.
QString TekstenEn::HuizenSysteemPerSoortUitleg() const
{
    return u"Only the chart types that occur in this database are listed below. Anything you don't check "
           u"simply gets the system you chose above as the default."_s;
}

QString TekstenEn::HuizenSysteemPerKaartLabel() const { return u"A different system per individual chart"_s; }
QString TekstenEn::HuizenSysteemPerKaartKop() const { return u"Which system per chart"_s; }

// The list described here is narrower than the one per chart type: it follows the current
// selection and omits what is in a locked folder, where the other one follows the whole database.
// The fallback for unchecked rows is the same.
QString TekstenEn::HuizenSysteemPerKaartUitleg() const
{
    return u"Only the charts that are actually being exported with the current selection are listed below "
           u"— not what's sitting in a still-locked folder. Anything you don't check simply gets the system you "
           u"chose above as the default."_s;
}

QString TekstenEn::ScheidingstekenKop() const { return u"Which delimiter"_s; }

// Two replacements are described, and they differ. A character found in a note gives way to a
// space depending on the delimiter chosen, but a line break is replaced with any choice, so no
// choice of delimiter preserves it.
QString TekstenEn::ScheidingstekenUitleg() const
{
    return u"What's shown below is not a general rule but a count in your own data. A character that "
           u"occurs in a note is replaced with a space when writing; a line break is replaced regardless of the "
           u"choice."_s;
}

QString TekstenEn::Aanbevolen() const { return u"recommended"_s; }
QString TekstenEn::Vorige() const { return u"Back"_s; }
QString TekstenEn::Volgende() const { return u"Next"_s; }
QString TekstenEn::Sluiten() const { return u"Close"_s; }
QString TekstenEn::AllesExporterenLabel() const { return u"Export everything"_s; }
QString TekstenEn::EenSelectieLabel() const { return u"A selection of folders and people"_s; }
QString TekstenEn::NamenVervangenLabel() const { return u"Replace names"_s; }

// The placeholders quoted here are the literal ones written to the file and must not be
// translated, as the text itself tells the user. The last sentence matters as much as the rest:
// birth data and calculated positions stay in the file, so replacing names doesn't remove all
// personal data.
QString TekstenEn::NamenVervangenUitleg() const
{
    return u"Handy when sending in a problem report: every person becomes \"Persoon 1\", \"Persoon 2\", "
           u"and so on, every folder becomes \"Map 1\", \"Map 2\", and so on (these placeholders stay the same "
           u"in every screen language, just like the export's own file name), the label of a horary chart (which "
           u"carries the client's literal question) becomes a neutral placeholder, and notes (on the person and "
           u"on individual charts) are left out. Birth date, time, place and the calculated positions stay as "
           u"they are — they're needed to reproduce the problem."_s;
}

QString TekstenEn::SelectieKop() const { return u"What do you want to export?"_s; }

// Prepares the user for people they didn't pick. A chart of two people refers to both, so
// exporting it with one of them would leave a reference to a person absent from the file.
// MeegetrokkenRegel words the line for a person added this way.
QString TekstenEn::SelectieUitleg() const
{
    return u"Choose a person and all their charts come along. A composite, Combine or synastry chart "
           u"belongs to two people — pick just one of them and the other is pulled in automatically. Otherwise "
           u"that chart in the file would end up pointing to someone who isn't in it."_s;
}

QString TekstenEn::ZonderMap() const { return u"Without a folder"_s; }
QString TekstenEn::ZoekPersoonLabel() const { return u"Search for a person by name"_s; }
QString TekstenEn::ZoekGeenResultaat() const { return u"There is no person with this name."_s; }
QString TekstenEn::MapPersonenTonenLabel() const { return u"Show or hide the people in this folder"_s; }
QString TekstenEn::ZonderMapPersonenTonenLabel() const { return u"Show or hide the people without a folder"_s; }
QString TekstenEn::GeenSelectie() const { return u"Nothing has been chosen to export yet."_s; }
QString TekstenEn::MeegetrokkenKop() const { return u"Pulled in automatically"_s; }

QString TekstenEn::GeenDatabaseGevonden() const
{
    return u"No Quenvaris database exists at this location yet, so there is nothing to export. If your "
           u"database is somewhere else, choose that file."_s;
}

QString TekstenEn::DatabaseLeeg() const { return u"This database does not contain any people yet."_s; }

QString TekstenEn::DatabaseBezet() const
{
    return u"The database is currently in use by another program, for example Quenvaris Import during an "
           u"import. Wait until it has finished, then choose this file again."_s;
}

QString TekstenEn::SluitWachtOpExport() const
{
    return u"The window will close as soon as the export has finished or been cancelled."_s;
}

// Tells the user that exporting is blocked, not merely limited: when the lock status is unknown,
// no folder can be taken to be unprotected. The text therefore offers a retry or another file, and
// no way to continue.
QString TekstenEn::ToegangscontroleMislukt() const
{
    return u"The PIN/master password status of the folders could not be read, so it cannot be determined "
           u"which folders are protected. To avoid exporting anything that should stay behind a lock, exporting "
           u"is disabled for now. Try again, or choose a different file."_s;
}

// Goes with a count that is too low on purpose, so that the user doesn't take it for the full
// contents of the database. It also points to the next step as the place to unlock.
QString TekstenEn::BeveiligdeMappenNietGeteld() const
{
    return u"One or more protected folders are not included in this count. Unlock them on the next step "
           u"to export them too."_s;
}

// Warns about the result, not about a failure: the export did take place, with the built-in time
// zone data. The mention of 1970 tells the user which birth times deserve a second look.
QString TekstenEn::ExportTzdbIngebouwd() const
{
    return u"The time zone database (resources/zoneinfo64.res) was missing or could not be read. This "
           u"export used the built-in time zone data, which has a less complete history for older time zones "
           u"(before 1970)."_s;
}

QString TekstenEn::NogNietsIngelezen() const { return u"Nothing has been read in yet to write out."_s; }
QString TekstenEn::KiesEerstFormaat() const { return u"Choose a format first."_s; }
QString TekstenEn::ExportOpslaanTitel() const { return u"Save export"_s; }
QString TekstenEn::LocatieNietGeschikt() const { return u"This location cannot be written to as a plain file."_s; }
QString TekstenEn::MapVergrendeldLabel() const { return u"(locked)"_s; }
QString TekstenEn::OntgrendelenKnop() const { return u"Unlock…"_s; }
QString TekstenEn::PincodeVeldFout() const { return u"Incorrect PIN."_s; }
QString TekstenEn::PincodeVergetenLink() const { return u"Forgot your PIN?"_s; }
QString TekstenEn::MasterVeldFout() const { return u"Incorrect master password."_s; }
QString TekstenEn::Ok() const { return u"OK"_s; }
QString TekstenEn::Annuleren() const { return u"Cancel"_s; }

QString TekstenEn::GeenBeveiligingInDoelformaat() const
{
    return u"This format has no folder security: whatever is written above ends up in the target file "
           u"without a PIN or any other lock."_s;
}

// Puts the person first so that charts with the same name stay distinguishable, as in "Anna —
// Solar return". Both parts are inserted as they are, and an empty one still leaves the dash in
// place.
QString TekstenEn::HuizenSysteemKaartRegel(const QString& persoon, const QString& horoscoop) const
{
    return persoon + u" — "_s + horoscoop;
}

// Describes what choosing a delimiter would do to the data. The count of 0 is handled first with a
// sentence of its own, in which an example, even if one is passed, has no place.
QString TekstenEn::ScheidingstekenGevolg(qint32 aantal, const std::optional<QString>& voorbeeld) const
{
    if (aantal == 0)
        return u"Does not occur anywhere in this data."_s;
    // With a count of 3 and the example "a;b" this reads "Occurs in 3 values, for example: a;b.
    // The delimiter is replaced there with a space when writing." Without an example the middle
    // part is an empty string and the full stop follows the noun directly. The parentheses keep
    // each conditional apart from the surrounding +.
    return u"Occurs in "_s + Opbouw::Getal(aantal) + (aantal == 1 ? u" value"_s : u" values"_s)
        + (voorbeeld ? u", for example: "_s + *voorbeeld : QString())
        + u". The delimiter is replaced there with a space when writing."_s;
}

// Inserts both numbers as given, without adding 1 or checking the range, so the caller counts
// steps from 1: 1 and 3 give "Step 1 of 3". The two methods below follow the same rule.
QString TekstenEn::StapBronFormaat(qint32 stap, qint32 totaal) const
{
    return u"Step "_s + Opbouw::Getal(stap) + u" of "_s + Opbouw::Getal(totaal) + u": where from, in which format"_s;
}

QString TekstenEn::StapSelectie(qint32 stap, qint32 totaal) const
{
    return u"Step "_s + Opbouw::Getal(stap) + u" of "_s + Opbouw::Getal(totaal) + u": what to export"_s;
}

QString TekstenEn::StapUitvoeren(qint32 stap, qint32 totaal) const
{
    return u"Step "_s + Opbouw::Getal(stap) + u" of "_s + Opbouw::Getal(totaal) + u": done"_s;
}

// Used when a search has more matches than the list shows. The number is the count shown, not the
// total found, and it is grouped: 1000 reads "1,000".
QString TekstenEn::ZoekMeerDanGetoond(qint32 aantal) const
{
    // en-GB groups thousands with a comma.
    return u"Only the first "_s + Opbouw::Gegroepeerd(aantal, u',')
        + u" people are shown. Type more of the name to narrow it down."_s;
}

// Adds no full stop, because DatabaseInhoud already ends with one. For 2, 1 and 0 the result is
// "This exports 2 people, 1 folder and 0 derived charts."
QString TekstenEn::SelectieAantallen(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return u"This exports "_s + DatabaseInhoud(personen, mappen, afgeleid);
}

// Explains why someone was added to the selection: naam is the person pulled in and eigenaar the
// owner of the chart that refers to them. Swapping the two would still give a fluent sentence, but
// a false one.
QString TekstenEn::MeegetrokkenRegel(const QString& naam, const QString& eigenaar,
                                     const std::optional<QString>& label) const
{
    // Without a label the sentence speaks of "a chart". The early return also guards the
    // dereference below. Only an absent label takes this path; an empty one would appear as a pair
    // of quotes.
    if (!label)
        return naam + u" is pulled in automatically: a chart belonging to "_s + eigenaar + u" refers to them."_s;
    return naam + u" is pulled in automatically: \""_s + *label + u"\" belonging to "_s + eigenaar
        + u" refers to them."_s;
}

QString TekstenEn::NogAndere(qint64 aantal) const { return u"… and "_s + Opbouw::Getal(aantal) + u" more"_s; }

// Puts no punctuation between melding and the question after it, so melding has to be a finished
// sentence with its own full stop. OnleesbareDatabase expects the same.
QString TekstenEn::SelectieUitrekenenMislukt(const QString& melding) const
{
    return u"The selection could not be calculated: "_s + melding
        + u" Is the disk with the temporary files full or in use? Free up some space, then read the source again."_s;
}

QString TekstenEn::OnleesbareDatabase(const QString& melding) const
{
    return u"This file cannot be read as a Quenvaris database: "_s + melding + u" Choose a different file."_s;
}

// Returns a complete sentence ending, full stop included, that also serves as the tail of
// SelectieAantallen. Changing its punctuation or its opening changes that sentence too.
QString TekstenEn::DatabaseInhoud(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return Aantal(personen, u"person", u"people") + u", "_s + Aantal(mappen, u"folder", u"folders") + u" and "_s
        + Aantal(afgeleid, u"derived chart", u"derived charts") + u"."_s;
}

// Passes the line with the path, the heading for losses, the sentence for no losses and the lines
// themselves to Opbouw::Verslag, which puts the report together. Only the wording is settled here.
QString TekstenEn::ExportVerslag(const QString& pad, const QStringList& regels) const
{
    return Opbouw::Verslag(u"Written to "_s + pad + u"."_s, u"What was given up along the way:", u"Nothing was lost.",
                           regels);
}

QString TekstenEn::OpslaanMislukt(const QString& melding) const { return u"Saving failed: "_s + melding; }

QString TekstenEn::PincodeInstructie(const QString& map) const
{
    return u"Enter the PIN for \""_s + map + u"\"."_s;
}

// Shows the moment at which trying again is possible, not the time left, so the text stays correct
// while it remains on screen.
QString TekstenEn::PincodeVergrendeldTekst(const QDateTime& tot) const
{
    return u"Too many incorrect attempts. Try again at "_s + Opbouw::Tijd(tot) + u"."_s;
}

QString TekstenEn::MasterInstructie(const QString& map) const
{
    return u"Enter the master password to unlock \""_s + map + u"\"."_s;
}

// Shares the PIN text, which mentions neither PIN nor password and so fits both. Adding the word
// PIN there would make this message wrong.
QString TekstenEn::MasterVergrendeldTekst(const QDateTime& tot) const { return PincodeVergrendeldTekst(tot); }

std::optional<QString> TekstenEn::FormaatNaam(const std::optional<QString>& sleutel) const
{
    return Opbouw::FormaatNaam(sleutel, FormaatNamen);
}

QString TekstenEn::FormaatToelichting(const QString& sleutel) const
{
    return Opbouw::FormaatToelichting(sleutel, FormaatToelichtingen);
}

// The shared names in Opbouw serve for English as they are, so no table is passed along.
std::optional<QString> TekstenEn::HuizenSysteemNaam(const std::optional<QString>& sleutel) const
{
    return Opbouw::HuizenSysteemNaam(sleutel);
}

// SoortNamen is read by position, so a new chart kind needs its name in the matching place. A name
// inserted elsewhere would shift the ones after it.
QString TekstenEn::HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort) const
{
    return Opbouw::HoroscoopSoortNaam(soort, SoortNamen);
}

QString TekstenEn::ScheidingstekenNaam(QChar teken) const
{
    return Opbouw::ScheidingstekenNaam(teken, u"Tab", u"Comma", u"Semicolon");
}

// ---- the file dialogs ----

QString TekstenEn::BestandOpslaanKnop() const { return u"Save"_s; }
QString TekstenEn::BestandVervangenKnop() const { return u"Replace"_s; }

// The name is joined with +, not filled into a pattern, so a file name containing "%1" appears
// unchanged.
QString TekstenEn::BestandVervangenVraag(const QString& naam) const
{
    return u"\""_s + naam + u"\" already exists. Do you want to replace it?"_s;
}

// The file dialog's own labels.
QString TekstenEn::BestandsnaamLabel() const { return u"File name"_s; }
QString TekstenEn::BestandsfilterLabel() const { return u"File type"_s; }

// The open dialog.
QString TekstenEn::BestandOpenenKnop() const { return u"Open"_s; }

} // namespace Quenvaris::Exchange::Teksten

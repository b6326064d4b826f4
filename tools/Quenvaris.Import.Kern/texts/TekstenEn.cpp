/*
 * Builds the English texts of the import: step headings, explanations, progress, results, failures
 * and report lines. Most members return a fixed string; the rest join fixed pieces with the
 * caller's values. Counts mostly go through TekstOpbouw::N0 and byte sizes through Groottetekst,
 * both with m_cultuur, which is set at construction. Notice sentences come from MeldingRegelsEn.
 * Members that take an enum use a switch and hand a value outside it to
 * TekstOpbouw::OnbekendeWaarde. Several texts are fragments with their own leading space or comma,
 * so their joins depend on exact punctuation.
 */
#include "texts/TekstenEn.h"

#include "texts/Groottetekst.h"
#include "texts/MeldingRegels.h"
#include "texts/TekstOpbouw.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace Kern {

namespace {

// Exactly 1 is singular. Zero takes the plural, as in "0 folders". The parameter is qint64 so that
// both the 32-bit and the 64-bit counts can be passed without narrowing.
bool Enkelvoud(qint64 aantal) { return aantal == 1; }

// Tail for the messages about a cancelled import and a full disk. It opens with a space, so it can
// be glued straight onto a finished sentence.
QString BackupNogBeschikbaar(const std::optional<QString>& backupPad)
{
    // Without a backup there is nothing to point to, and the empty string leaves the sentence
    // before it unchanged.
    if (!backupPad)
        return {};
    return u" The backup made before the import is still available at "_s + *backupPad + u"."_s;
}

} // namespace

// The default for normal use: British English, which groups 12345 as "12,345" and writes a decimal
// point.
TekstenEn::TekstenEn()
    : TekstenEn(QLocale(QLocale::English, QLocale::UnitedKingdom))
{
}

// Lets the English words go with another culture's number and date formatting. The words do not
// change with it, and neither does the code from TaalCode.
TekstenEn::TekstenEn(QLocale cultuur)
    : m_cultuur(std::move(cultuur))
{
}

// Shared form of the step headings: Stap(2, 5, "choose the file") gives "Step 2 of 5: choose the
// file". The numbers are not checked, so the caller has to keep nummer between 1 and totaal.
QString TekstenEn::Stap(qint32 nummer, qint32 totaal, const QString& titel)
{
    return u"Step "_s + TekstOpbouw::Getal(nummer) + u" of "_s + TekstOpbouw::Getal(totaal) + u": "_s + titel;
}

QString TekstenEn::TaalCode() const { return u"en"_s; }
// A copy of the culture the other members format with, so a caller can format its own values in
// the same way.
QLocale TekstenEn::Cultuur() const { return m_cultuur; }

QString TekstenEn::VensterTitel() const { return u"Quenvaris: import data"_s; }

// Warns in the present tense, while the program is running on the fallback data, and therefore
// ends with what the user can do about it.
QString TekstenEn::TzdbOntbreekt() const
{
    return u"The time zone database (resources/zoneinfo64.res) is missing next to this program or cannot be read. "
           u"The program is now using the built-in time zone data, which has a less complete history for older "
           u"time zones (before 1970), so old birth times may come out differently. Install the program again "
           u"with the file from the download page."_s;
}

// The report's version of the same warning. It is in the past tense and gives no advice, since a
// saved report is read after the import and has to explain why a birth time may differ.
QString TekstenEn::RapportTzdbIngebouwd() const
{
    return u"Note: the time zone database (resources/zoneinfo64.res) was missing or could not be read. This import "
           u"used the built-in time zone data, which has a less complete history for older time zones (before "
           u"1970)."_s;
}

// The space is part of the separator; a caller that adds its own would get two.
QString TekstenEn::KopScheiding() const { return u": "_s; }

// The titles start in lower case because Stap puts them after a colon. The caller decides which
// number each step gets, so the order of these members carries no meaning.
QString TekstenEn::StapProgramma(qint32 n, qint32 t) const { return Stap(n, t, u"where are you coming from?"_s); }
QString TekstenEn::StapBron(qint32 n, qint32 t) const { return Stap(n, t, u"choose the file"_s); }
QString TekstenEn::StapToewijzing(qint32 n, qint32 t) const { return Stap(n, t, u"map the columns"_s); }
QString TekstenEn::StapAnalyse(qint32 n, qint32 t) const { return Stap(n, t, u"review what will be imported"_s); }
QString TekstenEn::StapPincodes(qint32 n, qint32 t) const { return Stap(n, t, u"folders with a PIN"_s); }
QString TekstenEn::StapVragensteller(qint32 n, qint32 t) const { return Stap(n, t, u"who asked the question"_s); }
QString TekstenEn::StapDoel(qint32 n, qint32 t) const { return Stap(n, t, u"choose the target database"_s); }
QString TekstenEn::StapUitvoeren(qint32 n, qint32 t) const { return Stap(n, t, u"importing"_s); }

// Four digits allow 10 × 10 × 10 × 10 = 10,000 codes, few enough to try them one by one against an
// encrypted form. That is the ground for the claim in this text.
QString TekstenEn::PincodesUitleg() const
{
    return u"These folders had a PIN on them. It did not come across, and that is deliberate: a four-digit code "
           u"can be worked back out of any encrypted form you send with it, so carrying it would amount to putting "
           u"the code itself in the file. Set a new code here, or leave the field empty if the folder can stay "
           u"open. You can always change it later in Quenvaris."_s;
}

QString TekstenEn::PincodeMapKop() const { return u"Folder"_s; }
QString TekstenEn::PincodeNieuweKop() const { return u"New PIN"_s; }
QString TekstenEn::PincodeWatermerk() const { return u"4 digits, or leave empty"_s; }
QString TekstenEn::PincodeOnvolledig() const { return u"A PIN is 4 digits."_s; }

// The fictitious moment is spelled out as plain text and not taken from the code that stores it.
// If that moment ever changes, this sentence has to change with it, and so do its translations.
QString TekstenEn::VragenstellerUitleg() const
{
    return u"These horary charts have no querent in the file. In Quenvaris a horary chart belongs to a person, "
           u"because that person is the querent. For each chart, choose who asked the question: an existing "
           u"person, a new person, or skip the chart. A new person gets no real birth data but a fictitious birth "
           u"chart (1 January 1800, 12:00, Amsterdam), so that Quenvaris can store the horary chart. A person is "
           u"never chosen silently."_s;
}

QString TekstenEn::VragenstellerBestaande() const { return u"Existing person"_s; }
QString TekstenEn::VragenstellerNieuwe() const { return u"New person"_s; }
QString TekstenEn::VragenstellerOverslaan() const { return u"Skip (do not import)"_s; }
QString TekstenEn::VragenstellerKiesWatermerk() const { return u"Choose a person"_s; }
QString TekstenEn::VragenstellerNaamWatermerk() const { return u"Name of the querent"_s; }
QString TekstenEn::VragenstellerVoorAlleVolgende() const { return u"Same querent for all following horary charts"_s; }
QString TekstenEn::VragenstellerUitDezeImport() const { return u"from this import"_s; }
QString TekstenEn::VragenstellerOnvolledig() const { return u"Choose a person or enter a name."_s; }
QString TekstenEn::VragenstellerZoekLabel() const { return u"Search for a person by name"_s; }

// With the British culture a maximum of 1000 reads "Only the first 1,000 people are in the list."
QString TekstenEn::VragenstellerZoekMeer(qint32 maximum) const
{
    return u"Only the first "_s + TekstOpbouw::N0(m_cultuur, maximum)
        + u" people are in the list. Type more of the name to narrow it down."_s;
}

QString TekstenEn::VragenstellerZoekGeenResultaat() const { return u"There is no person with this name."_s; }

QString TekstenEn::VragenstellerAllesVoorgesteld() const
{
    return u"Accept the suggestion for all horary charts without a choice"_s;
}

// Explains why the per-chart suggestions are blank for a large file, and names the rule behind the
// suggestion so that the user knows what accepting it for the rest will do.
QString TekstenEn::VragenstellerVeelUurhoeken(qint64 aantal) const
{
    return u"This file has "_s + TekstOpbouw::N0(m_cultuur, aantal)
        + u" loose horary charts. With so many, no suggestion has been filled in per chart: choose per chart, or "
          u"accept the suggestion (the same name as an existing person, otherwise a new person with that name) "
          u"for all charts without a choice."_s;
}

// Both noun and verb change with the count, so the two variants are whole clauses: "1 horary chart
// has no choice yet." against "0 horary charts have no choice yet."
QString TekstenEn::VragenstellerNogTeKiezen(qint64 aantal) const
{
    return TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" horary chart has no choice yet."_s : u" horary charts have no choice yet."_s);
}

QString TekstenEn::FictieveVragenstellerNotitieTitel() const { return u"Fictitious birth data"_s; }

// Takes no values and no culture, so the words are the same on each computer. Keep them fixed: the
// German test describes this note as stored text that is recognised by its exact wording.
QString TekstenEn::FictieveVragenstellerNotitie() const
{
    return u"Fictitious birth data: this person was only recorded as the querent of a horary chart."_s;
}

QString TekstenEn::Vorige() const { return u"Back"_s; }
QString TekstenEn::Volgende() const { return u"Next"_s; }
QString TekstenEn::Importeren() const { return u"Import"_s; }
QString TekstenEn::Sluiten() const { return u"Close"_s; }
QString TekstenEn::Bladeren() const { return u"Browse…"_s; }
QString TekstenEn::ZodxInformatieLink() const { return u"About the ZODX format"_s; }

// Shows the address itself, so the user still has something to copy when the system cannot open
// the link.
QString TekstenEn::ZodxInformatieOpenenMislukt(const QString& adres) const
{
    return u"The link could not be opened. Open "_s + adres + u" in your browser yourself."_s;
}

QString TekstenEn::ProgrammaUitleg() const
{
    return u"Choose the program your data is in now. That way you know straight away which file to look for, and "
           u"we only consider the formats that go with it."_s;
}

QString TekstenEn::ProgrammaNaam(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida"_s;
    if (sleutel == u"via-quickchart")
        return u"A program that exports Quick*Chart"_s;
    if (sleutel == u"via-zodx")
        return u"A program that exports ZODX (Quenvaris EXchange Format)"_s;
    if (sleutel == u"via-aaf")
        return u"A program that exports AAF (Astrologisches Austauschformat)"_s;
    return u"I don't know"_s;
}

// Tests the same keys as ProgrammaNaam and BestandUitleg. A new program needs a branch in all
// three; where one is forgotten, that member quietly gives its general text.
QString TekstenEn::ProgrammaToelichting(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Rizivuzida is the astrology program for Windows that keeps its data in a file named Data.mdb. "
               u"We locate Data.mdb for you; it sits with your personal data, not in the installation folder. "
               u"Folders, people and derived charts all come across."_s;
    if (sleutel == u"via-quickchart")
        return u"Solar Fire, Astrolog and Planetdance can write Quick*Chart. Look in your program for Export or "
               u"Quick*Chart; you get a file ending in .qck. Quick*Chart has no folders and no derived charts."_s;
    if (sleutel == u"via-zodx")
        return u"This is how you exchange data between two Quenvaris installations, and with any other program that "
               u"exports the ZODX format. Ask for an export and choose the file you get here. Besides people, the "
               u"format can also carry folders and derived charts, but that is optional: what actually ends up in "
               u"the file depends on what the exporting program filled in. Quenvaris fills in all of them."_s;
    if (sleutel == u"via-aaf")
        return u"AAF is supported by Astrolog, SolaNova and AstroWorx, among others, and a well-known astrology "
               u"website can only export this format. Look in your program for Export, Exchange or AAF. You get a "
               u"single text file with people and birth data. AAF has no folders and no derived charts."_s;
    return u"Then simply choose your file; we try to recognise the format from its contents. If it is none of the "
           u"known formats but is plain text or CSV, you can specify what each column means yourself. If even that "
           u"fails, check whether your program can export to Quick*Chart, ZODX or AAF."_s;
}

// The counterpart of ProgrammaToelichting for the file step: that one says how to obtain the file,
// this one where it is and what happens to it. Each branch says the file is only read from,
// including the last one.
QString TekstenEn::BestandUitleg(const QString& sleutel) const
{
    if (sleutel == u"rizivuzida")
        return u"Data.mdb sits under %APPDATA% in a folder named after your Rizivuzida version, for example "
               u"‘Rizivuzida voor Windows 7’. Not in the installation folder. It is only read from. The file is "
               u"left untouched."_s;
    if (sleutel == u"via-quickchart")
        return u"Choose the .qck file you exported. It is only read from. In Planetdance this export is well "
               u"hidden: Open → right-click a name → Application → Import Export → QuickChart. Open the export menu "
               u"there and pick Export Source (your Planetdance database) first, then Export Destination (where to "
               u"save it, with .qck after the file name), and click Execute. Those menu items stay in English even "
               u"when Planetdance itself is in another language (checked in 2026)."_s;
    if (sleutel == u"via-zodx")
        return u"Choose the .zodx file you were given. It is only read from."_s;
    if (sleutel == u"via-aaf")
        return u"Choose the AAF file you exported. It is only read from. Coming from the astrology website that "
               u"keeps your charts online? The AAF text sits on your profile page under ‘Stored Astro Data’; paste "
               u"it into a text file first and save it as .aaf."_s;
    // The general text again, for an unknown key. It prepares the user for the mapping screen,
    // which concerns plain text and CSV.
    return u"Choose the file you want to import from; we try to recognise the format from its contents. If it is "
           u"plain text or CSV, the next screen lets you specify what each column means. It is only read from."_s;
}

QString TekstenEn::BronWatermerk() const { return u"Path to the source file"_s; }
QString TekstenEn::BronNogGeenBestand() const { return u"No file chosen yet."_s; }

// For a file that is neither a known format nor readable text. A file that does look like text
// gets BronTekstHerkend, which leads on to the mapping step.
QString TekstenEn::BronNietHerkend() const
{
    return u"This file is not recognised as any of the supported formats, and does not look like readable text "
           u"either."_s;
}

// Both sizes arrive in MiB and are printed as given: (70, 64) reads "(70 MiB; the limit is 64 MiB
// per person or folder)". Passing bytes would print the byte count with "MiB" behind it.
QString TekstenEn::BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const
{
    return u"This file was not read: one person or folder is too large ("_s + TekstOpbouw::Getal(recordMib)
        + u" MiB; the limit is "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB per person or folder). Nothing was imported."_s;
}

// The limit alone is given, in MiB, because here it applies to one line of text and not to a
// person or folder.
QString TekstenEn::BronRegelTeGroot(qint64 grensMib) const
{
    return u"This file was not read: one line is too long (the limit is "_s + TekstOpbouw::Getal(grensMib)
        + u" MiB of text per line). Nothing was imported."_s;
}

// The message closes the sentence as it comes, with no full stop added, so its own punctuation is
// what the user sees.
QString TekstenEn::BronBestandNietLeesbaar(const QString& melding) const
{
    return u"Could not read the file: "_s + melding;
}

QString TekstenEn::BronBestandGeheugenTekort() const { return u"This file does not fit in the available memory."_s; }

QString TekstenEn::BronBestandGewijzigd() const
{
    return u"The file changed while it was being read. Nothing was read in. Wait until the program that updates "
           u"it has finished, then choose the file again."_s;
}

// Here the message stands in brackets in the middle, because advice follows it. A message that
// ends in a full stop keeps it inside the bracket.
QString TekstenEn::BronWerkbestandNietTeMaken(const QString& melding) const
{
    return u"The temporary work file could not be created or written ("_s + melding
        + u"). Check that the disk has free space and that the folder for temporary files is writable. Nothing "
          u"was read in."_s;
}

// For failures during reading; PlanOnverwachteFout covers the planning that comes after. Both say
// that nothing was imported, but they send the user to different places: choose a file again, or
// go back to the source step.
QString TekstenEn::BronBestandOnverwachteFout(const QString& melding) const
{
    return u"Reading failed unexpectedly ("_s + melding
        + u"). Nothing was imported. Try again or choose a different file."_s;
}

QString TekstenEn::PlanOnverwachteFout(const QString& melding) const
{
    return u"The import plan could not be made ("_s + melding
        + u"). Nothing was imported. Go back to the source step and try again."_s;
}

// For a found file that belongs to the program the user named, so "the usual location for" that
// program makes sense. BronAutomatischGevondenOnbekend is the variant that also has to explain why
// a file was filled in at all.
QString TekstenEn::BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const
{
    return u"This file was found automatically at the usual location for "_s + bronNaam + u": "_s + pad
        + u". Not the right one? Choose another file yourself."_s;
}

QString TekstenEn::BronAutomatischGevondenOnbekend(const QString& bronNaam, const QString& pad) const
{
    return u"There was a "_s + bronNaam + u" file at its usual location, so that has been filled in: "_s + pad
        + u". Not what you're looking for, perhaps an old installation you had forgotten about? Choose another "
          u"file yourself."_s;
}

// Each of the three counts chooses its own noun: (1, 0, 1) gives "Found 1 person, 0 folders and 1
// derived chart". There is no full stop, so that BronWaarvanVerweesd can follow directly.
QString TekstenEn::BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const
{
    return u"Found "_s + TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" person, "_s : u" people, "_s)
        + TekstOpbouw::N0(m_cultuur, mappen) + (Enkelvoud(mappen) ? u" folder and "_s : u" folders and "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid) + (Enkelvoud(afgeleid) ? u" derived chart"_s : u" derived charts"_s);
}

// Fragment with a leading space, made to follow the derived charts that end BronGevonden: "3
// derived charts (2 of them orphaned)". After another text, "of them" would point at the wrong
// thing.
QString TekstenEn::BronWaarvanVerweesd(qint32 verweesd) const
{
    return u" ("_s + TekstOpbouw::N0(m_cultuur, verweesd) + u" of them orphaned)"_s;
}

QString TekstenEn::BronTekstHerkend() const
{
    return u"This file is none of the known fixed formats, but it looks like plain text or CSV. The next screen "
           u"lets you specify what each column means."_s;
}

QString TekstenEn::ToewijzingUitleg() const
{
    return u"This file could not be matched to a fixed format, but it looks like plain text. Below are the first "
           u"few lines; tell us what each column holds, and we will read the rest ourselves."_s;
}

QString TekstenEn::ToewijzingVoorbeeldKop() const { return u"This is what your file looks like"_s; }
QString TekstenEn::ToewijzingTekensetKop() const { return u"Character set"_s; }

// The first of three texts about the character set, for a guess. It tells the user what to look
// for, because a wrong set shows up in accented letters while plain ASCII text reads the same in
// both options.
QString TekstenEn::ToewijzingTekensetAanname(const QString& tekenset) const
{
    return u"We're guessing "_s + tekenset
        + u"; there is no certainty. If an accent or umlaut below looks wrong, choose the other option."_s;
}

// For a set that was established, so it asks nothing of the user.
QString TekstenEn::ToewijzingTekensetZeker(const QString& tekenset) const
{
    return u"Recognised as "_s + tekenset + u"."_s;
}

// For a manual choice. It names both sets, first the recognised one and then the chosen one, so
// the user can see what was overruled and go back to it.
QString TekstenEn::ToewijzingTekensetHandmatig(const QString& herkend, const QString& gekozen) const
{
    return u"We recognised "_s + herkend + u", but this choice is now manually set to "_s + gekozen + u"."_s;
}

QString TekstenEn::ToewijzingTekensetUtf8() const { return u"UTF-8"_s; }
QString TekstenEn::ToewijzingTekensetWindows1252() const { return u"Windows-1252 (ANSI)"_s; }
QString TekstenEn::ToewijzingScheidingstekenKop() const { return u"Delimiter"_s; }
QString TekstenEn::ToewijzingKomma() const { return u"Comma (,)"_s; }
QString TekstenEn::ToewijzingPuntkomma() const { return u"Semicolon (;)"_s; }
QString TekstenEn::ToewijzingTab() const { return u"Tab"_s; }
QString TekstenEn::ToewijzingVasteBreedte() const { return u"Fixed width"_s; }
QString TekstenEn::ToewijzingVasteBreedteWatermerk() const { return u"Column widths, for example 20,10,8,8"_s; }

// Goes with the watermark's "20,10,8,8": four columns, where the first takes characters 1 to 20
// and the second 21 to 30. The order matters because widths have no names to match them to
// columns.
QString TekstenEn::ToewijzingVasteBreedteUitleg() const
{
    return u"Give the width of each column in characters, separated by a comma, in the same order as in the "
           u"file."_s;
}

// A warning and not a refusal: a line with a different number of columns suggests the wrong
// delimiter, but the sample lines have to settle it.
QString TekstenEn::ToewijzingScheidingstekenOnzeker() const
{
    return u"Not every line gives the same number of columns with this delimiter; check the sample lines below."_s;
}

QString TekstenEn::ToewijzingKopregelLabel() const
{
    return u"The first line is a header row (column names, not data)"_s;
}

QString TekstenEn::ToewijzingKopregelToelichting() const
{
    return u"This is a guess based on the first line; adjust it if it is wrong."_s;
}

// Prints the number as given and adds nothing to it. A caller that counts columns from 0 has to
// add 1 first, or the list starts at "Column 0".
QString TekstenEn::ToewijzingKolomZonderKop(qint32 nummer) const { return u"Column "_s + TekstOpbouw::Getal(nummer); }

// Labels for the meanings a column can have. The switch has no default, so a compiler can warn
// when a new TekstVeldSoort is not named here.
QString TekstenEn::TekstVeldSoortNaam(TekstVeldSoort soort) const
{
    switch (soort) {
    case TekstVeldSoort::Negeren: return u"Ignore"_s;
    case TekstVeldSoort::Naam: return u"Name (full)"_s;
    case TekstVeldSoort::Voornaam: return u"First name"_s;
    case TekstVeldSoort::Tussenvoegsels: return u"Name prefix"_s;
    case TekstVeldSoort::Achternaam: return u"Last name"_s;
    case TekstVeldSoort::Datum: return u"Birth date"_s;
    case TekstVeldSoort::Tijd: return u"Birth time"_s;
    case TekstVeldSoort::Tijdzone: return u"Time zone offset"_s;
    case TekstVeldSoort::Plaats: return u"Birth place"_s;
    case TekstVeldSoort::Land: return u"Country"_s;
    case TekstVeldSoort::Map: return u"Folder"_s;
    case TekstVeldSoort::Submap: return u"Subfolder"_s;
    case TekstVeldSoort::Breedtegraad: return u"Latitude"_s;
    case TekstVeldSoort::Lengtegraad: return u"Longitude"_s;
    case TekstVeldSoort::Notities: return u"Notes"_s;
    }
    // Reached by a value outside the enumerators above, for instance after a bad cast. No return
    // follows, so OnbekendeWaarde must not come back to its caller; the same holds for the other
    // switches in this file.
    TekstOpbouw::OnbekendeWaarde(u"soort"_s, u"TekstVeldSoort"_s, static_cast<qint32>(soort));
}

// The sign matters because the number alone does not show it: a place at 5° east is 5 in an
// east-positive file and -5 in a west-positive one. Without the reversal it would land on the
// other side of Greenwich.
QString TekstenEn::ToewijzingOmkerenTekenLabel() const
{
    return u"Reverse the sign (west-positive instead of Quenvaris's own east-positive convention)"_s;
}

QString TekstenEn::ToewijzingDatumVolgordeKop() const { return u"Date order"_s; }

// One order fitting the sample is no proof. Rows with days up to 12 can be read both day first and
// month first, and a later row may still contradict the choice, so the user has to confirm it.
QString TekstenEn::ToewijzingDatumEenOvergebleven() const
{
    return u"Only one order remains based on your sample, but that is not a guarantee for the rest of the file; "
           u"please confirm the right one."_s;
}

// The case where the file gives no answer: 03/04/1970 is 3 April or March 4, and nothing in the
// value says which.
QString TekstenEn::ToewijzingDatumNietTeBepalen() const
{
    return u"We cannot work out the order from your file; choose the correct one below yourself."_s;
}

// Names each order by its parts and adds where it is common, so that a user can recognise it
// without a sample date.
QString TekstenEn::ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const
{
    switch (volgorde) {
    case TekstDatumVolgorde::DagMaandJaar: return u"Day-month-year (European)"_s;
    case TekstDatumVolgorde::MaandDagJaar: return u"Month-day-year (American)"_s;
    case TekstDatumVolgorde::JaarMaandDag: return u"Year-month-day (ISO)"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"volgorde"_s, u"TekstDatumVolgorde"_s, static_cast<qint32>(volgorde));
}

QString TekstenEn::ToewijzingDatumOnleesbaar() const { return u"unreadable"_s; }

// Noun and verb change together: "1 person is read." and "2 people are read." The zero case has
// its own text, ToewijzingGeenPersonen, which also says where to look.
QString TekstenEn::ToewijzingAantalPersonen(qint32 aantal) const
{
    return u"With this mapping, "_s + TekstOpbouw::N0(m_cultuur, aantal)
        + (Enkelvoud(aantal) ? u" person is read."_s : u" people are read."_s);
}

QString TekstenEn::ToewijzingGeenPersonen() const
{
    return u"With this mapping, no person can be read yet. Check the column mapping above."_s;
}

QString TekstenEn::ToewijzingMeldingenKop() const { return u"Messages"_s; }

QString TekstenEn::Mappenstructuur() const { return u"Folder structure"_s; }
QString TekstenEn::DoelMapKop() const { return u"Folder for the imported people"_s; }

QString TekstenEn::GeenMappenUitleg() const
{
    return u"This source format has no folders. Everyone ends up in a single folder; you can move them afterwards "
           u"in Quenvaris."_s;
}

QString TekstenEn::BoomOvernemen() const { return u"Keep the folder tree as in Rizivuzida"_s; }
QString TekstenEn::OnderEenNieuweMap() const { return u"Put everything under one new folder"_s; }

// Two levels is the limit this text explains. A third level cannot be kept, so an enclosing folder
// is turned into a top folder of its own.
QString TekstenEn::DiepteUitleg() const
{
    return u"Quenvaris supports folders with one level of subfolders. An enclosing folder therefore becomes the top "
           u"folder itself."_s;
}

QString TekstenEn::AfgeleideMeenemen() const
{
    return u"Also import derived charts (solar, lunar, ingress, harmonic, directions)"_s;
}

QString TekstenEn::VoorbeeldKop() const { return u"This is how it will look"_s; }
QString TekstenEn::WaarschuwingenKop() const { return u"Warnings"_s; }
QString TekstenEn::BestaatAl() const { return u"already exists, will be reused"_s; }

// Gives the noun without the number or a leading space; the caller places both.
QString TekstenEn::PersonenAchtervoegsel(qint32 aantal) const { return Enkelvoud(aantal) ? u"person"_s : u"people"_s; }

// With (2, 5, 2, 3, 1) this reads "2 people · 5 charts (2 birth charts + 3 derived) · 1 new
// folder". The parts inside the brackets are not checked against the chart total, so the caller
// has to pass counts that add up. The line ends without a full stop because further fragments can
// follow.
QString TekstenEn::Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                qint32 nieuweMappen) const
{
    return TekstOpbouw::N0(m_cultuur, personen) + (Enkelvoud(personen) ? u" person · "_s : u" people · "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" chart ("_s : u" charts ("_s)
        + TekstOpbouw::N0(m_cultuur, radix) + (Enkelvoud(radix) ? u" birth chart + "_s : u" birth charts + "_s)
        + TekstOpbouw::N0(m_cultuur, afgeleid) + u" derived) · "_s + TekstOpbouw::N0(m_cultuur, nieuweMappen)
        + (Enkelvoud(nieuweMappen) ? u" new folder"_s : u" new folders"_s);
}

// Continues the folder count that ends Samenvatting, as in "1 new folder, 4 reused". It belongs
// directly after it; behind SamenvattingBerekend it would seem to speak of moments.
QString TekstenEn::SamenvattingHergebruikt(qint32 hergebruikt) const
{
    return u", "_s + TekstOpbouw::N0(m_cultuur, hergebruikt) + u" reused"_s;
}

// Opens with its own " · " and so starts a new part of the summary line: " · 3 moments calculated
// here".
QString TekstenEn::SamenvattingBerekend(qint32 berekend) const
{
    return u" · "_s + TekstOpbouw::N0(m_cultuur, berekend)
        + (Enkelvoud(berekend) ? u" moment calculated here"_s : u" moments calculated here"_s);
}

QString TekstenEn::DoelUitleg() const
{
    return u"The data is added to the Quenvaris database. Existing people and folders are left in place."_s;
}

QString TekstenEn::DoelWatermerk() const { return u"Path to astrologie.db"_s; }

// Promises a backup, which fits an existing database. For a path without one, DoelWordtAangemaakt
// says that no backup is made and why.
QString TekstenEn::DoelGeschikt() const
{
    return u"The database is suitable. A backup will be made automatically first."_s;
}

QString TekstenEn::DoelWordtAangemaakt(const QString& pad) const
{
    return u"No database was found at this path yet. A new, empty database will be created at: "_s + pad
        + u". No backup is made. There is nothing to protect yet in an empty database."_s;
}

QString TekstenEn::QuenvarisDraaitNiet() const { return u"Quenvaris is not running: you are clear to go."_s; }

QString TekstenEn::TijdensImportGeslotenUitleg() const
{
    return u"Quenvaris cannot be opened while importing. That is deliberate: the same database is being written "
           u"to."_s;
}

QString TekstenEn::OpnieuwControleren() const { return u"Check again"_s; }

// The full explanation of why the import can or cannot keep Quenvaris closed. UitkomstSlotNaam
// names the same outcomes in a few words.
QString TekstenEn::SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const
{
    switch (uitkomst) {
    // The lock was obtained, so there is nothing to explain. Callers have to expect an empty
    // string here.
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
        return u"Quenvaris is currently running. Close the program and try again: importing while the database is "
               u"in use is not safe."_s;
    // The one branch that uses procesNaam. It quotes the process name because this outcome rests
    // on a process that was found, and the user may need the name to find the program.
    case SlotUitkomst::QuenvarisProcesGevonden:
        return u"A process named ‘"_s + procesNaam + u"’ is running. Close Quenvaris and try again."_s;
    // Uses the shared sentence with no cause, which gives "Could not check whether Quenvaris is
    // running."
    case SlotUitkomst::NietNagegaan: return SlotNietNagegaan(QString());
    case SlotUitkomst::AndereImport:
        return u"Another import is running, in another window of this program. Only one import at a time can keep "
               u"Quenvaris closed: wait until it has finished and try again."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

// Turns the exception into a sentence for the user. Path and table are optional in the exception;
// value_or puts an empty string in the sentence when one is absent, where reading the empty
// optional directly would be invalid.
QString TekstenEn::DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const
{
    switch (fout.Soort()) {
    case DoelDatabaseFoutSoort::NietGevonden:
        return u"No database was found at "_s + fout.Pad().value_or(QString()) + u"."_s;
    case DoelDatabaseFoutSoort::OnbekendSchema:
        // Gives the version that was found and then the one expected. The text does not say which
        // is newer, so it advises updating either program.
        return u"The database has schema version "_s + TekstOpbouw::Getal(fout.GevondenVersie())
            + u"; this import program is built for version "_s + TekstOpbouw::Getal(fout.VerwachteVersie())
            + u". Update Quenvaris or the import program: importing against an unknown schema is not safe."_s;
    case DoelDatabaseFoutSoort::TabelOntbreekt:
        return u"Table ‘"_s + fout.Tabel().value_or(QString())
            + u"’ is missing. Is this really a Quenvaris database?"_s;
    case DoelDatabaseFoutSoort::KolommenOntbreken:
        // Lists the missing columns by name with commas between them, so a list of one also reads
        // well after "column(s)".
        return u"Table ‘"_s + fout.Tabel().value_or(QString()) + u"’ is missing the column(s) "_s
            + fout.Kolommen().join(u", "_s) + u". Quenvaris's schema has changed; update the import program."_s;
    case DoelDatabaseFoutSoort::AlleenLezen:
        return u"The database at "_s + fout.Pad().value_or(QString())
            + u" is read-only, so nothing can be imported into it. Make the file writable and try again."_s;
    // Separate from AlleenLezen because a writable database file is not enough: SQLite creates its
    // journal next to it. The path in this case stands for the folder and not for the database
    // file.
    case DoelDatabaseFoutSoort::MapAlleenLezen:
        return u"The folder "_s + fout.Pad().value_or(QString())
            + u" cannot be written to. During the import a journal file is placed beside the database, so the "
              u"folder must be writable. Make the folder writable and try again."_s;
    case DoelDatabaseFoutSoort::Vergrendeld:
        // Concerns a lock held by another program, which passes when that program closes. The two
        // cases before it need a change of permissions instead.
        return u"Another program holds the database at "_s + fout.Pad().value_or(QString())
            + u" locked for writing. Close that program and try again."_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"fout"_s, u"DoelDatabaseFoutSoort"_s, static_cast<qint32>(fout.Soort()));
}

// For (1, 2, 0) with a backup at /b this gives "Imported 1 person, 2 charts and 0 new folders.
// Backup: /b". No full stop follows the path, so it can be copied as it stands. A missing path is
// read as a newly created database.
QString TekstenEn::ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                  const std::optional<QString>& backupPad) const
{
    return u"Imported "_s + TekstOpbouw::N0(m_cultuur, personen)
        + (Enkelvoud(personen) ? u" person, "_s : u" people, "_s)
        + TekstOpbouw::N0(m_cultuur, horoscopen) + (Enkelvoud(horoscopen) ? u" chart and "_s : u" charts and "_s)
        + TekstOpbouw::N0(m_cultuur, mappen) + (Enkelvoud(mappen) ? u" new folder."_s : u" new folders."_s)
        + (backupPad ? u" Backup: "_s + *backupPad
                     : u" A new database was created; there was nothing yet to make a backup of."_s);
}

// Two facts in one message: there was no database at the path, and making one failed as well. The
// technical message follows as the cause.
QString TekstenEn::AanmakenMislukt(const QString& pad, const QString& melding) const
{
    return u"No existing Quenvaris database was found at "_s + pad + u", and a new one could not be created either. "_s
        + melding;
}

// The backup comes before the writing, so a failure at this point means that the target has not
// been touched.
QString TekstenEn::BackupMislukt(const QString& melding) const
{
    return u"The backup could not be made, so nothing was imported. "_s + melding;
}

// Puts the reassurance first, the technical message second and the backup last.
QString TekstenEn::SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Writing failed and was fully rolled back; the database is unchanged. "_s + melding;
    // Without a backup the last sentence is left out, so the user is not sent to a file that does
    // not exist.
    if (backupPad)
        tekst += u" If anything still looks wrong, the backup is ready at "_s + *backupPad + u"."_s;
    return tekst;
}

// Cancelling undoes the work in the same way as a failure, but it has no technical message to
// show. The backup sentence is added when there is a backup.
QString TekstenEn::ImportGeannuleerd(const std::optional<QString>& backupPad) const
{
    return u"The import was cancelled and fully rolled back; the database is unchanged."_s
        + BackupNogBeschikbaar(backupPad);
}

// Sizes are in bytes, with the needed amount first. For 2^31 and 2^30 the text reads "2 GiB is
// needed and 1 GiB is free". The role picks the opening, because the temporary work file and the
// database can be on different disks and the user has to clear the right one.
QString TekstenEn::SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const
{
    return (rol == SchijfRol::Werkbestand ? u"There is too little free disk space for the temporary work file ("_s
                                          : u"There is too little free disk space for the database ("_s)
        + pad + u"): "_s + Groottetekst::Formatteer(nodig, m_cultuur) + u" is needed and "_s
        + Groottetekst::Formatteer(vrij, m_cultuur)
        + u" is free. Free up some space and try again; nothing has been imported."_s;
}

// The free amount comes first here, the other way round from SchijfruimteTekort.
// DoelVrijeRuimte(1536, 512) reports "1.5 KiB" free and "512 B" needed with the British culture.
QString TekstenEn::DoelVrijeRuimte(qint64 vrij, qint64 nodig) const
{
    return u"Free space on the database's disk: "_s + Groottetekst::Formatteer(vrij, m_cultuur)
        + u". Needed for this import: "_s + Groottetekst::Formatteer(nodig, m_cultuur) + u"."_s;
}

// For a disk that fills up despite the earlier look at the free space. Unlike SchijfruimteTekort,
// writing had already begun, so the text speaks of a rollback and may point to the backup.
QString TekstenEn::SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const
{
    return (rol == SchijfRol::Werkbestand
                ? u"The disk with the import's temporary working file filled up while writing. Writing was fully "
                  u"rolled back; the database is unchanged. Free up some space on that disk and try again."_s
                : u"The disk filled up while writing. Writing was fully rolled back; the database is unchanged. "
                  u"Free up some space and try again."_s)
        + BackupNogBeschikbaar(backupPad);
}

// Ends with a full stop of its own when no cause is known. With a cause, a colon and the cause
// follow, and the cause brings its own ending.
QString TekstenEn::SlotNietNagegaan(const QString& oorzaak) const
{
    const QString zin = u"Could not check whether Quenvaris is running"_s;
    return oorzaak.isEmpty() ? zin + u'.' : zin + u": "_s + oorzaak;
}

QString TekstenEn::Annuleren() const { return u"Cancel"_s; }
QString TekstenEn::BezigLezen() const { return u"Reading the file…"_s; }
QString TekstenEn::BezigVerkennen() const { return u"Exploring the text file…"_s; }
QString TekstenEn::BezigVoorvertonen() const { return u"Preparing the preview…"_s; }
QString TekstenEn::BezigPlannen() const { return u"Preparing the import plan…"_s; }
QString TekstenEn::BezigToekennen() const { return u"Preparing…"_s; }
QString TekstenEn::BezigSchrijven() const { return u"Writing…"_s; }

// The noun follows the total and not the number done: "1 of 20 people", and "0 of 1 person".
QString TekstenEn::VoortgangPersonen(qint64 gedaan, qint64 totaal) const
{
    return TekstOpbouw::N0(m_cultuur, gedaan) + u" of "_s + TekstOpbouw::N0(m_cultuur, totaal)
        + (Enkelvoud(totaal) ? u" person"_s : u" people"_s);
}

QString TekstenEn::BronLezenGeannuleerd() const
{
    return u"Reading was cancelled. Choose the file again to continue."_s;
}

// Gives a way to restart the analysis, because a cancelled plan leaves the step without a result
// to go on with.
QString TekstenEn::PlanGeannuleerd() const
{
    return u"The analysis was cancelled. Change a setting to analyse again, or go back."_s;
}

QString TekstenEn::BezigMetImporteren() const { return u"Importing…"_s; }

// Writing in a single step is what allows the failure and cancel texts to say that the database is
// unchanged: it is applied as a whole or rolled back as a whole.
QString TekstenEn::BezigUitleg() const
{
    return u"A backup is made first, after which everything is written in a single step."_s;
}

// One of three texts for a window that has been asked to close while work is still going on. They
// differ in what is being waited for: the import, the saving of the report, or other work.
QString TekstenEn::SluitWachtOpImport() const
{
    return u"The window will close as soon as the import has finished or been cancelled."_s;
}

QString TekstenEn::SluitWachtOpRapport() const
{
    return u"The window will close as soon as the report has been saved or saving has been cancelled."_s;
}

QString TekstenEn::SluitWachtOpWerk() const { return u"The window will close as soon as the work has stopped."_s; }

QString TekstenEn::RapportOpslaan() const { return u"Save report…"_s; }

// The pattern fixes the order and m_cultuur supplies the names. 5 March 2026 at 14:07 gives
// "Import: Thursday 5 March 2026, 14:07". HH uses the 24-hour clock, so no am or pm is needed.
QString TekstenEn::RapportTitel(const QDateTime& moment) const
{
    return u"Import: "_s + m_cultuur.toString(moment, u"dddd d MMMM yyyy, HH:mm"_s);
}

QString TekstenEn::RapportBron() const { return u"Source"_s; }
QString TekstenEn::RapportDoel() const { return u"Target"_s; }
QString TekstenEn::RapportUitkomst() const { return u"Result"_s; }

// Short outcome names for the report's result. SchijvenMislukt-style detail belongs in the longer
// messages; UitkomstSlotNaam borrows one of these names so that both say the same.
QString TekstenEn::UitkomstNaam(ImportUitkomst uitkomst) const
{
    switch (uitkomst) {
    case ImportUitkomst::Voltooid: return u"Completed"_s;
    case ImportUitkomst::QuenvarisDraait: return u"Quenvaris is running"_s;
    case ImportUitkomst::DoelNietGeschikt: return u"Target database not suitable"_s;
    case ImportUitkomst::AanmakenMislukt: return u"Creating the new database failed"_s;
    case ImportUitkomst::BackupMislukt: return u"Backup failed"_s;
    case ImportUitkomst::SchrijvenMislukt: return u"Writing failed"_s;
    case ImportUitkomst::Geannuleerd: return u"Cancelled"_s;
    case ImportUitkomst::OnvoldoendeSchijfruimte: return u"Not enough disk space"_s;
    case ImportUitkomst::SchijfVol: return u"Disk full"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"ImportUitkomst"_s, static_cast<qint32>(uitkomst));
}

// The headings in this group are in capitals, and the words for what was created are in lower case
// so that they can stand beside a count.
QString TekstenEn::RapportAangemaakt() const { return u"CREATED"_s; }
QString TekstenEn::RapportNieuweMappen() const { return u"new folders"_s; }
QString TekstenEn::RapportPersonen() const { return u"people"_s; }
QString TekstenEn::RapportHoroscopen() const { return u"charts"_s; }
QString TekstenEn::RapportBackup() const { return u"BACKUP"_s; }
QString TekstenEn::RapportBackupUitleg() const { return u"Restore via File → Backup and restore in Quenvaris."_s; }

QString TekstenEn::RapportWaarschuwingen(qint32 aantal) const
{
    return u"WARNINGS ("_s + TekstOpbouw::N0(m_cultuur, aantal) + u")"_s;
}

// Works out the remainder itself from the two counts. With 200 shown of 1234, rest is 1034 and the
// line reads "… and 1,034 more messages", followed by the full 1,234. Call it when something was
// left out; with equal counts it would announce 0 more.
QString TekstenEn::RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const
{
    const qint64 rest = totaal - getoond;
    return u"  … and "_s + TekstOpbouw::N0(m_cultuur, rest)
        + (Enkelvoud(rest) ? u" more message"_s : u" more messages"_s) + u". Choose Save report to get all "_s
        + TekstOpbouw::N0(m_cultuur, totaal) + u" messages in a file."_s;
}

QString TekstenEn::OnverwachteFout() const { return u"Something unexpected went wrong and the import was aborted."_s; }

// The wording speaks of a source file in general, and RizivuzidaDatabase likewise of supported
// source files, so both also suit the other formats.
QString TekstenEn::KiesRizivuzidaBestand() const { return u"Choose the source file"_s; }
QString TekstenEn::KiesDatabase() const { return u"Choose the Quenvaris database"_s; }
QString TekstenEn::RizivuzidaDatabase() const { return u"Supported source files"_s; }
QString TekstenEn::QuenvarisDatabase() const { return u"Quenvaris database"_s; }
QString TekstenEn::AlleBestanden() const { return u"All files"_s; }
QString TekstenEn::Tekstbestand() const { return u"Text file"_s; }

// The notice texts live in MeldingRegelsEn, and these three members pass the call on. A new kind
// of notice is therefore worded there and needs no change here.
QString TekstenEn::MeldingRegel(const Melding& melding) const { return MeldingRegelsEn::Regel(melding); }
QString TekstenEn::MeldingSoortNaam(MeldingSoort soort) const { return MeldingRegelsEn::SoortNaam(soort); }
QString TekstenEn::MeldingNaam(const Melding& melding) const { return MeldingRegelsEn::Naam(melding); }

QString TekstenEn::BezigRapportOpslaan() const { return u"Saving the report…"_s; }

QString TekstenEn::RapportOpslaanMislukt(const QString& melding) const
{
    return u"The report could not be saved: "_s + melding;
}

QString TekstenEn::RapportIntegriteit() const { return u"Integrity"_s; }

// Says two things: what the check found, and what to do about it. The import has already been
// written when this text is used, so it is a warning and not a report of a rollback.
QString TekstenEn::IntegriteitNietInOrde(const QStringList& bevindingen, const std::optional<QString>& backupPad) const
{
    QString tekst = u"Warning: the integrity check after the import found errors in the database:"_s;
    // Each finding goes on its own line with a dash, as it was reported. An empty list leaves the
    // heading alone, so call this when there are findings.
    for (const QString& bevinding : bevindingen)
        tekst += u"\n- "_s + bevinding;
    // The advice depends on the backup. With a path, the user is told to restore that file;
    // without one, the database was new, so the user is told to have it checked. Both tell the
    // user not to start Quenvaris yet.
    return tekst + u"\n"_s
        + (backupPad ? u"The import was written. Do not start Quenvaris, and restore the backup made before "
            u"the import: "_s + *backupPad + u"."_s
                     : u"There is no backup: the database was created new for this import. Do not start "
                         u"Quenvaris before the database has been checked."_s);
}

// Says that the check itself could not be carried out, which is different from a database that was
// checked and found unsuitable; DoelDatabaseFoutRegel covers that.
QString TekstenEn::DoelControleMislukt(const QString& melding) const
{
    return u"The database could not be checked: "_s + melding;
}

QString TekstenEn::RuimteControleMislukt(const QString& melding) const
{
    return u"The free disk space could not be determined: "_s + melding;
}

// Failures a user reads.

QString TekstenEn::FoutUitlegTekst(const FoutUitleg& uitleg) const
{
    // SQLite's own message stays as SQLite words it, in brackets after the sentence.
    const auto metDetail = [&uitleg](const QString& zin) {
        // Without detail the sentence gets a plain full stop. With it the result is, for example,
        // "The database is damaged (SQLite: database disk image is malformed)." The callers below
        // therefore pass their sentence without an ending. The capture is by reference, which
        // holds because the lambda is not kept after this call.
        return uitleg.Detail.isEmpty() ? zin + u'.' : zin + u" (SQLite: "_s + uitleg.Detail + u")."_s;
    };
    // Each reason uses Detail in its own way: as a path, a byte position, a found value, a name or
    // SQLite's message, or not at all. Whoever fills FoutUitleg has to match that meaning.
    switch (uitleg.Reden) {
    case FoutReden::ZodxGeenJson: {
        const QString zin = u"The .zodx file could not be read: it is not valid JSON"_s;
        const QString raad = u" The file may have been cut off or damaged."_s;
        // Detail is a byte position here. With 120 the text reads "not valid JSON (fault at byte
        // 120). The file may have been cut off or damaged."; without it the bracket is left out.
        return uitleg.Detail.isEmpty() ? zin + u'.' + raad : zin + u" (fault at byte "_s + uitleg.Detail + u")."_s + raad;
    }
    case FoutReden::ZodxGeenUtf8: return u"The .zodx file could not be read: the text is not valid UTF-8."_s;
    case FoutReden::GeenGewoonBestand: return u"This is not an ordinary file (a folder, for example)."_s;
    case FoutReden::GeenAafRecords: return u"There are no AAF records in this file."_s;
    case FoutReden::GeenQuickchartRegels: return u"There are no usable Quick*Chart lines in this file."_s;
    // Detail closes the sentence without a full stop, so nothing is stuck to the end of the name.
    case FoutReden::BestandNietGevonden: return u"File not found: "_s + uitleg.Detail;
    case FoutReden::GeenDatabase: return metDetail(u"The file is not a database"_s);
    case FoutReden::DatabaseBeschadigd: return metDetail(u"The database is damaged"_s);
    // A busy database can come free again, so the sentence names the cause; the reasons around it
    // point to the file itself or to a general error.
    case FoutReden::DatabaseBezet: return metDetail(u"The database is busy: another program is using it"_s);
    case FoutReden::DatabaseNietTeOpenen: return metDetail(u"The database could not be opened"_s);
    case FoutReden::DatabaseFout: return metDetail(u"The database reported an error"_s);
    // Reading a source file, its exchange header, and failures of no known kind.
    case FoutReden::GeenLeestoegang: return u"Permission to read the file was refused ("_s + uitleg.Detail + u")."_s;
    case FoutReden::BestandLeesFout: return u"The system could not read the file ("_s + uitleg.Detail + u")."_s;
    case FoutReden::ZodxWortelGeenObject: return u"This is not a .zodx file: the root of the document is not an object."_s;
    case FoutReden::ZodxFormatOntbreekt: return u"This is not a .zodx file: \u2018format\u2019 is missing or is not text."_s;
    // Detail holds the value that was found, so the user can see that the file says it is
    // something else. A missing or non-text value is the reason before this one.
    case FoutReden::ZodxAnderFormaat: return u"This is not a .zodx file (format='"_s + uitleg.Detail + u"')."_s;
    case FoutReden::ZodxVersieOngeldig:
        return u"The .zodx file could not be read: \u2018version\u2019 is missing or is not a whole number from 1."_s;
    case FoutReden::ZodxSubjectsOntbreekt:
        return u"The .zodx file could not be read: \u2018subjects\u2019 is missing or is not a list."_s;
    case FoutReden::ZodxFoldersGeenLijst: return u"The .zodx file could not be read: \u2018folders\u2019 is not a list."_s;
    // JSON's grammar does not forbid a repeated name within one object, but readers differ in
    // which value they keep. The file is refused with the name, so that no value is dropped in
    // silence.
    case FoutReden::ZodxDubbeleNaam:
        return u"The .zodx file could not be read: the name \u2018"_s + uitleg.Detail + u"\u2019 occurs twice in one object."_s;
    // A technical message of its own stands alone, as it did.
    case FoutReden::Onverwacht:
        // The message is shown as it is, with no sentence around it. The fixed text steps in when
        // it is empty, so the user does not get a blank error.
        return uitleg.Detail.isEmpty() ? u"An internal error occurred in this program."_s : uitleg.Detail;
    }
    TekstOpbouw::OnbekendeWaarde(u"reden"_s, u"FoutReden"_s, static_cast<qint32>(uitleg.Reden));
}

// Short counterpart of SlotToelichting, with no advice and no closing full stop.
QString TekstenEn::UitkomstSlotNaam(SlotUitkomst uitkomst) const
{
    switch (uitkomst) {
    case SlotUitkomst::Verkregen: return {};
    case SlotUitkomst::QuenvarisDraait:
    // A running program and a found process come down to the same thing for the result, so both
    // take the name that UitkomstNaam gives.
    case SlotUitkomst::QuenvarisProcesGevonden: return UitkomstNaam(ImportUitkomst::QuenvarisDraait);
    case SlotUitkomst::AndereImport: return u"Another import is running"_s;
    // The same words as in SlotNietNagegaan, but written out again and without the full stop;
    // change them together.
    case SlotUitkomst::NietNagegaan: return u"Could not check whether Quenvaris is running"_s;
    }
    TekstOpbouw::OnbekendeWaarde(u"uitkomst"_s, u"SlotUitkomst"_s, static_cast<qint32>(uitkomst));
}

QString TekstenEn::DoelOverzicht(qint32 nieuwePersonen, qint64 horoscopen, qint32 nieuweMappen,
                                 qint32 hergebruikteMappen, qint32 bestaandePersonen) const
{
    // Describes the write before it happens. (2, 5, 1, 0, 3) gives "This import will write 2 new
    // people · 5 charts · 1 new folder. 3 people are already in the database and are skipped." The
    // counts use Getal, which takes no culture, so they do not follow m_cultuur as those in
    // Samenvatting do.
    QString tekst = u"This import will write "_s + TekstOpbouw::Getal(nieuwePersonen)
        + (Enkelvoud(nieuwePersonen) ? u" new person · "_s : u" new people · "_s) + TekstOpbouw::Getal(horoscopen)
        + (Enkelvoud(horoscopen) ? u" chart · "_s : u" charts · "_s) + TekstOpbouw::Getal(nieuweMappen)
        + (Enkelvoud(nieuweMappen) ? u" new folder"_s : u" new folders"_s);
    // Left out at zero, to spare the reader ", 0 reused". It has to come before the full stop
    // below, since it continues the folder count.
    if (hergebruikteMappen > 0)
        tekst += u", "_s + TekstOpbouw::Getal(hergebruikteMappen) + u" reused"_s;
    tekst += u"."_s;
    // A sentence of its own, added after the full stop. The people counted here are separate from
    // the new people at the start.
    if (bestaandePersonen > 0)
        tekst += u" "_s + TekstOpbouw::Getal(bestaandePersonen)
            + (Enkelvoud(bestaandePersonen) ? u" person is already in the database and is skipped."_s
                                            : u" people are already in the database and are skipped."_s);
    return tekst;
}

// Says "may" on purpose: the import does not look inside protected folders, so it can suspect a
// double there but not confirm it.
QString TekstenEn::DoelMogelijkInBeveiligdeMappen(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" person may already be in protected folders"_s
                             : u" people may already be in protected folders"_s)
        + u": the import does not look inside a protected folder."_s;
}

// Explains in advance why two folders with one name will stand side by side: the protected one
// cannot be used, so a new one is made next to it.
QString TekstenEn::DoelMappenNaastBeveiligde(qint32 aantal) const
{
    return TekstOpbouw::Getal(aantal)
        + (Enkelvoud(aantal) ? u" new folder gets the name of a protected folder beside it"_s
                             : u" new folders get the name of a protected folder beside them"_s)
        + u": the import may not use a protected folder, so two folders will look alike."_s;
}

// The mapping step: why no person can be read.

QString TekstenEn::ToewijzingKolommenOntbreken(const QStringList& soorten) const
{
    QStringList namen;
    // Quotes each name as it comes in, so the caller passes names meant for display, such as those
    // from TekstVeldSoortNaam, and not enum values.
    for (const QString& soort : soorten)
        namen.append(u"‘"_s + soort + u"’"_s);
    // For "Latitude" and "Longitude" this gives "No column is mapped as ‘Latitude’, ‘Longitude’."
    // and then the rule. The list must hold at least one name, or the sentence has a gap where the
    // names belong.
    return u"No column is mapped as "_s + namen.join(u", "_s)
        + u". A person is read only with a birth date, a latitude and a longitude."_s;
}

// For the case where the columns are mapped but no row yields the three values together. One row
// with a date and another with a position do not add up to a person.
QString TekstenEn::ToewijzingGeenLeesbareRij() const
{
    return u"No row has a birth date, a latitude and a longitude that can all be read."_s;
}

// Comes before questions of mapping: without usable widths a fixed-width line is not split, so
// there is no column to assign a meaning to.
QString TekstenEn::ToewijzingKolombreedtesOnleesbaar() const
{
    return u"The column widths cannot be read, so there are no columns yet."_s;
}

// The target step while its checks run.
QString TekstenEn::DoelWordtGecontroleerd() const
{
    return u"Checking the database…"_s;
}

} // namespace Kern

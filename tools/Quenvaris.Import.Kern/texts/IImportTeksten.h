#pragma once

#include "texts/DoelDatabaseFout.h"
#include "texts/FoutUitleg.h"
#include "texts/Melding.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace Kern {

// Every user-visible text of the import side and of the reports, one
// implementation per language. The core never looks up a language itself:
// whoever needs a text is handed a table. Implementations hold nothing but
// their culture, so one instance may be shared between threads.
//
// The counts of persons, charts, folders and messages are written with the
// culture's group separators (the table's fixed culture, never the system's),
// as the user reads them everywhere else; other numbers (step and column
// numbers, versions, sizes) in plain digits. Absent optional texts drop the
// clause that would hold them. The member order is fixed; keep it when adding
// to a table.
class IImportTeksten {
public:
    virtual ~IImportTeksten() = default;

    // Identity.
    virtual QString TaalCode() const = 0;
    virtual QLocale Cultuur() const = 0;

    // Window and general texts.
    virtual QString VensterTitel() const = 0;
    virtual QString TzdbOntbreekt() const = 0;
    virtual QString RapportTzdbIngebouwd() const = 0;
    virtual QString KopScheiding() const = 0;

    // Step headings: the step's number among the active steps (from 1) and their count.
    virtual QString StapProgramma(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapBron(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapToewijzing(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapAnalyse(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapPincodes(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapVragensteller(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapDoel(qint32 nummer, qint32 totaal) const = 0;
    virtual QString StapUitvoeren(qint32 nummer, qint32 totaal) const = 0;

    // New PINs for folders that were protected in the source.
    virtual QString PincodesUitleg() const = 0;
    virtual QString PincodeMapKop() const = 0;
    virtual QString PincodeNieuweKop() const = 0;
    virtual QString PincodeWatermerk() const = 0;
    virtual QString PincodeOnvolledig() const = 0;

    // The querent of each loose horary chart.
    virtual QString VragenstellerUitleg() const = 0;
    virtual QString VragenstellerBestaande() const = 0;
    virtual QString VragenstellerNieuwe() const = 0;
    virtual QString VragenstellerOverslaan() const = 0;
    virtual QString VragenstellerKiesWatermerk() const = 0;
    virtual QString VragenstellerNaamWatermerk() const = 0;
    virtual QString VragenstellerVoorAlleVolgende() const = 0;
    virtual QString VragenstellerUitDezeImport() const = 0;
    virtual QString VragenstellerOnvolledig() const = 0;
    virtual QString VragenstellerZoekLabel() const = 0;
    virtual QString VragenstellerZoekMeer(qint32 maximum) const = 0;
    virtual QString VragenstellerZoekGeenResultaat() const = 0;
    virtual QString VragenstellerAllesVoorgesteld() const = 0;
    virtual QString VragenstellerVeelUurhoeken(qint64 aantal) const = 0;
    virtual QString VragenstellerNogTeKiezen(qint64 aantal) const = 0;
    // Title and text of the note on a fictitious querent. Stored in users'
    // databases and recognised again by exact comparison: never reword them.
    virtual QString FictieveVragenstellerNotitieTitel() const = 0;
    virtual QString FictieveVragenstellerNotitie() const = 0;

    // Buttons and the exchange format's information link.
    virtual QString Vorige() const = 0;
    virtual QString Volgende() const = 0;
    virtual QString Importeren() const = 0;
    virtual QString Sluiten() const = 0;
    virtual QString Bladeren() const = 0;
    virtual QString ZodxInformatieLink() const = 0;
    virtual QString ZodxInformatieOpenenMislukt(const QString& adres) const = 0;

    // The program step. Keys other than the four known programs read as "onbekend".
    virtual QString ProgrammaUitleg() const = 0;
    virtual QString ProgrammaNaam(const QString& sleutel) const = 0;
    virtual QString ProgrammaToelichting(const QString& sleutel) const = 0;
    virtual QString BestandUitleg(const QString& sleutel) const = 0;

    // The source step and failed source reads.
    virtual QString BronWatermerk() const = 0;
    virtual QString BronNogGeenBestand() const = 0;
    virtual QString BronNietHerkend() const = 0;
    virtual QString BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const = 0;
    virtual QString BronRegelTeGroot(qint64 grensMib) const = 0;
    virtual QString BronBestandNietLeesbaar(const QString& melding) const = 0;
    virtual QString BronBestandGeheugenTekort() const = 0;
    virtual QString BronBestandGewijzigd() const = 0;
    virtual QString BronWerkbestandNietTeMaken(const QString& melding) const = 0;
    virtual QString BronBestandOnverwachteFout(const QString& melding) const = 0;
    virtual QString PlanOnverwachteFout(const QString& melding) const = 0;
    virtual QString BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const = 0;
    virtual QString BronAutomatischGevondenOnbekend(const QString& bronNaam, const QString& pad) const = 0;
    virtual QString BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const = 0;
    virtual QString BronWaarvanVerweesd(qint32 verweesd) const = 0;
    virtual QString BronTekstHerkend() const = 0;

    // Column mapping of a text source.
    virtual QString ToewijzingUitleg() const = 0;
    virtual QString ToewijzingVoorbeeldKop() const = 0;
    virtual QString ToewijzingTekensetKop() const = 0;
    virtual QString ToewijzingTekensetAanname(const QString& tekenset) const = 0;
    virtual QString ToewijzingTekensetZeker(const QString& tekenset) const = 0;
    virtual QString ToewijzingTekensetHandmatig(const QString& herkend, const QString& gekozen) const = 0;
    virtual QString ToewijzingTekensetUtf8() const = 0;
    virtual QString ToewijzingTekensetWindows1252() const = 0;
    virtual QString ToewijzingScheidingstekenKop() const = 0;
    virtual QString ToewijzingKomma() const = 0;
    virtual QString ToewijzingPuntkomma() const = 0;
    virtual QString ToewijzingTab() const = 0;
    virtual QString ToewijzingVasteBreedte() const = 0;
    virtual QString ToewijzingVasteBreedteWatermerk() const = 0;
    virtual QString ToewijzingVasteBreedteUitleg() const = 0;
    virtual QString ToewijzingScheidingstekenOnzeker() const = 0;
    virtual QString ToewijzingKopregelLabel() const = 0;
    virtual QString ToewijzingKopregelToelichting() const = 0;
    virtual QString ToewijzingKolomZonderKop(qint32 nummer) const = 0;
    // Fails with an argument failure carrying the value for a kind outside the enum.
    virtual QString TekstVeldSoortNaam(TekstVeldSoort soort) const = 0;
    virtual QString ToewijzingOmkerenTekenLabel() const = 0;
    virtual QString ToewijzingDatumVolgordeKop() const = 0;
    virtual QString ToewijzingDatumEenOvergebleven() const = 0;
    virtual QString ToewijzingDatumNietTeBepalen() const = 0;
    // Fails with an argument failure carrying the value for an order outside the enum.
    virtual QString ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const = 0;
    virtual QString ToewijzingDatumOnleesbaar() const = 0;
    virtual QString ToewijzingAantalPersonen(qint32 aantal) const = 0;
    virtual QString ToewijzingGeenPersonen() const = 0;
    virtual QString ToewijzingMeldingenKop() const = 0;

    // The analysis step.
    virtual QString Mappenstructuur() const = 0;
    virtual QString DoelMapKop() const = 0;
    virtual QString GeenMappenUitleg() const = 0;
    virtual QString BoomOvernemen() const = 0;
    virtual QString OnderEenNieuweMap() const = 0;
    virtual QString DiepteUitleg() const = 0;
    virtual QString AfgeleideMeenemen() const = 0;
    virtual QString VoorbeeldKop() const = 0;
    virtual QString WaarschuwingenKop() const = 0;
    virtual QString BestaatAl() const = 0;
    virtual QString PersonenAchtervoegsel(qint32 aantal) const = 0;
    virtual QString Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                                 qint32 nieuweMappen) const = 0;
    virtual QString SamenvattingHergebruikt(qint32 hergebruikt) const = 0;
    virtual QString SamenvattingBerekend(qint32 berekend) const = 0;

    // The target step and the outcome explanations.
    virtual QString DoelUitleg() const = 0;
    virtual QString DoelWatermerk() const = 0;
    virtual QString DoelGeschikt() const = 0;
    virtual QString DoelWordtAangemaakt(const QString& pad) const = 0;
    virtual QString QuenvarisDraaitNiet() const = 0;
    virtual QString TijdensImportGeslotenUitleg() const = 0;
    virtual QString OpnieuwControleren() const = 0;
    // Empty for an obtained guard; fails with an argument failure for an unknown outcome.
    virtual QString SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const = 0;
    // Fails with an argument failure for an unknown kind of failure.
    virtual QString DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const = 0;
    virtual QString ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                                   const std::optional<QString>& backupPad) const = 0;
    virtual QString AanmakenMislukt(const QString& pad, const QString& melding) const = 0;
    virtual QString BackupMislukt(const QString& melding) const = 0;
    virtual QString SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const = 0;
    virtual QString ImportGeannuleerd(const std::optional<QString>& backupPad) const = 0;
    // Sizes in bytes. Any role other than Werkbestand reads as the target database.
    virtual QString SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const = 0;
    virtual QString DoelVrijeRuimte(qint64 vrij, qint64 nodig) const = 0;
    virtual QString SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const = 0;
    // Why the guard could not check for the main program; without a cause the
    // sentence ends after the program's name.
    virtual QString SlotNietNagegaan(const QString& oorzaak) const = 0;

    // Busy, progress and cancelling.
    virtual QString Annuleren() const = 0;
    virtual QString BezigLezen() const = 0;
    virtual QString BezigVerkennen() const = 0;
    virtual QString BezigVoorvertonen() const = 0;
    virtual QString BezigPlannen() const = 0;
    virtual QString BezigToekennen() const = 0;
    virtual QString BezigSchrijven() const = 0;
    virtual QString VoortgangPersonen(qint64 gedaan, qint64 totaal) const = 0;
    virtual QString BronLezenGeannuleerd() const = 0;
    virtual QString PlanGeannuleerd() const = 0;
    virtual QString BezigMetImporteren() const = 0;
    virtual QString BezigUitleg() const = 0;
    virtual QString SluitWachtOpImport() const = 0;
    virtual QString SluitWachtOpRapport() const = 0;
    virtual QString SluitWachtOpWerk() const = 0;

    // The import report.
    virtual QString RapportOpslaan() const = 0;
    virtual QString RapportTitel(const QDateTime& moment) const = 0;
    virtual QString RapportBron() const = 0;
    virtual QString RapportDoel() const = 0;
    virtual QString RapportUitkomst() const = 0;
    // Fails with an argument failure carrying the value for an unknown outcome.
    virtual QString UitkomstNaam(ImportUitkomst uitkomst) const = 0;
    virtual QString RapportAangemaakt() const = 0;
    virtual QString RapportNieuweMappen() const = 0;
    virtual QString RapportPersonen() const = 0;
    virtual QString RapportHoroscopen() const = 0;
    virtual QString RapportBackup() const = 0;
    virtual QString RapportBackupUitleg() const = 0;
    virtual QString RapportWaarschuwingen(qint32 aantal) const = 0;
    virtual QString RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const = 0;
    virtual QString OnverwachteFout() const = 0;

    // Captions of the file dialogs the main window opens for the wizard.
    virtual QString KiesRizivuzidaBestand() const = 0;
    virtual QString KiesDatabase() const = 0;
    virtual QString RizivuzidaDatabase() const = 0;
    virtual QString QuenvarisDatabase() const = 0;
    virtual QString AlleBestanden() const = 0;
    virtual QString Tekstbestand() const = 0;

    // Notice lines: the sentence of one notice and the short name of a kind.
    virtual QString MeldingRegel(const Melding& melding) const = 0;
    virtual QString MeldingSoortNaam(MeldingSoort soort) const = 0;

    // Saving the report.
    virtual QString BezigRapportOpslaan() const = 0;
    virtual QString RapportOpslaanMislukt(const QString& melding) const = 0;

    // The short name that report and group lines put before a notice's sentence:
    // the kind's name, unless the notice itself tells what happened more precisely
    // (kind 0 with a subject: a person's surplus natal chart, not an empty record).
    virtual QString MeldingNaam(const Melding& melding) const = 0;

    // An import that was written while the integrity check afterwards did not
    // answer "ok": the label of the report's header line, and the warning that
    // leads the explanation, with the check's first findings (one per line) and
    // the backup to restore (absent for a database created by the import).
    virtual QString RapportIntegriteit() const = 0;
    virtual QString IntegriteitNietInOrde(const QStringList& bevindingen,
                                          const std::optional<QString>& backupPad) const = 0;

    // The target step's checks failed for a reason other than the database's own
    // findings (a file that is no database, a lock, a drive that cannot be read):
    // the target does not count as checked, with the failure's message.
    virtual QString DoelControleMislukt(const QString& melding) const = 0;
    virtual QString RuimteControleMislukt(const QString& melding) const = 0;

    // Failures a user reads.
    // The sentence for a failure of a common kind, with its low-level detail; the
    // Dutch table gives the core's own sentence when the failure carries one. Fails
    // with an argument failure for an unknown kind.
    virtual QString FoutUitlegTekst(const FoutUitleg& uitleg) const = 0;
    // The report's outcome line for an import the guard refused: the main program
    // runs, another import holds the guard, or the check itself failed. Empty for
    // an obtained guard; fails with an argument failure for an unknown outcome.
    virtual QString UitkomstSlotNaam(SlotUitkomst uitkomst) const = 0;
    // The target step's look ahead at the write: what the import will write
    // into the chosen target, persons it finds already there, and the limits
    // that protected folders of the target set.
    virtual QString DoelOverzicht(qint32 nieuwePersonen, qint64 horoscopen, qint32 nieuweMappen,
                                  qint32 hergebruikteMappen, qint32 bestaandePersonen) const = 0;
    virtual QString DoelMogelijkInBeveiligdeMappen(qint32 aantal) const = 0;
    virtual QString DoelMappenNaastBeveiligde(qint32 aantal) const = 0;
    // The mapping step: why no person can be read. The kinds of column that a
    // person needs and no column is mapped as (their names as the kind list
    // gives them); mapped, but no row has all three readable; widths that do
    // not parse, so there are no columns.
    virtual QString ToewijzingKolommenOntbreken(const QStringList& soorten) const = 0;
    virtual QString ToewijzingGeenLeesbareRij() const = 0;
    virtual QString ToewijzingKolombreedtesOnleesbaar() const = 0;
    // The target step while the path's checks wait for typing to pause or run.
    virtual QString DoelWordtGecontroleerd() const = 0;
};

} // namespace Kern

/*
 * Supplies the German wording for the import's window, report and failure messages through the
 * IImportTeksten interface. A caller asks for one text at a time, passes raw values such as
 * counts, byte sizes, paths or enum values, and gets back a ready QString. The one piece of state
 * is a QLocale, and the text members are const, so calls do not depend on each other or on an
 * order. Some members return whole sentences, while others return fragments that are joined to a
 * neighbour's text. TekstenEn gives the English counterpart of the same interface, and the two
 * have to stay in step member by member.
 */
#pragma once

#include "texts/IImportTeksten.h"

namespace Kern {

// The German texts of the import side, formatted with the de-DE culture.
class TekstenDe final : public IImportTeksten {
public:
    // Takes no culture, unlike TekstenEn, which can also be built with one. The tests expect the
    // resulting culture to carry the same name as QLocale(German, Germany).
    TekstenDe();

    QString TaalCode() const override;
    // Returned by value. A QLocale is implicitly shared, so the copy is cheap and a caller cannot
    // alter m_cultuur through it.
    QLocale Cultuur() const override;
    QString VensterTitel() const override;
    QString TzdbOntbreekt() const override;
    QString RapportTzdbIngebouwd() const override;
    // One of the few texts that must equal the English one; the test keeps a list of those and
    // fails when a listed text starts to differ.
    QString KopScheiding() const override;
    // The step members take their position from the caller, not from their place in this list, so
    // a run with fewer steps can number them without gaps. StapBron(2, 5) gives "Schritt 2 von 5:
    // Datei wählen".
    QString StapProgramma(qint32 nummer, qint32 totaal) const override;
    QString StapBron(qint32 nummer, qint32 totaal) const override;
    QString StapToewijzing(qint32 nummer, qint32 totaal) const override;
    QString StapAnalyse(qint32 nummer, qint32 totaal) const override;
    QString StapPincodes(qint32 nummer, qint32 totaal) const override;
    QString StapVragensteller(qint32 nummer, qint32 totaal) const override;
    QString StapDoel(qint32 nummer, qint32 totaal) const override;
    QString StapUitvoeren(qint32 nummer, qint32 totaal) const override;
    QString PincodesUitleg() const override;
    QString PincodeMapKop() const override;
    QString PincodeNieuweKop() const override;
    QString PincodeWatermerk() const override;
    QString PincodeOnvolledig() const override;
    QString VragenstellerUitleg() const override;
    QString VragenstellerBestaande() const override;
    QString VragenstellerNieuwe() const override;
    QString VragenstellerOverslaan() const override;
    QString VragenstellerKiesWatermerk() const override;
    QString VragenstellerNaamWatermerk() const override;
    QString VragenstellerVoorAlleVolgende() const override;
    QString VragenstellerUitDezeImport() const override;
    QString VragenstellerOnvolledig() const override;
    QString VragenstellerZoekLabel() const override;
    // The limit is grouped the German way: 1000 is shown as "1.000".
    QString VragenstellerZoekMeer(qint32 maximum) const override;
    QString VragenstellerZoekGeenResultaat() const override;
    QString VragenstellerAllesVoorgesteld() const override;
    QString VragenstellerVeelUurhoeken(qint64 aantal) const override;
    // Noun and verb both follow the count: 1 gives "1 Stundenhoroskop hat", while 0 and 2500 give
    // "0 Stundenhoroskope haben" and "2.500 Stundenhoroskope haben".
    QString VragenstellerNogTeKiezen(qint64 aantal) const override;
    QString FictieveVragenstellerNotitieTitel() const override;
    // Rewording this, even to correct a comma, would break the match with notes that were stored
    // earlier, so treat the sentence as data and not as display text.
    QString FictieveVragenstellerNotitie() const override;
    QString Vorige() const override;
    QString Volgende() const override;
    QString Importeren() const override;
    QString Sluiten() const override;
    QString Bladeren() const override;
    QString ZodxInformatieLink() const override;
    QString ZodxInformatieOpenenMislukt(const QString& adres) const override;
    QString ProgrammaUitleg() const override;
    // The key is compared exactly, letter case included: "VIA-AAF" is not "via-aaf" and ends in
    // the "Ich weiß es nicht" answer.
    QString ProgrammaNaam(const QString& sleutel) const override;
    QString ProgrammaToelichting(const QString& sleutel) const override;
    // The folder name „Rizivuzida voor Windows 7“ stays Dutch inside the German sentence, because
    // the user has to find it on disk under that name.
    QString BestandUitleg(const QString& sleutel) const override;
    QString BronWatermerk() const override;
    QString BronNogGeenBestand() const override;
    QString BronNietHerkend() const override;
    // Both numbers are already in MiB, not bytes: 70 and 64 appear as "70 MiB" and "64 MiB".
    QString BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const override;
    QString BronRegelTeGroot(qint64 grensMib) const override;
    QString BronBestandNietLeesbaar(const QString& melding) const override;
    QString BronBestandGeheugenTekort() const override;
    QString BronBestandGewijzigd() const override;
    QString BronWerkbestandNietTeMaken(const QString& melding) const override;
    QString BronBestandOnverwachteFout(const QString& melding) const override;
    QString PlanOnverwachteFout(const QString& melding) const override;
    QString BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const override;
    QString BronAutomatischGevondenOnbekend(const QString& bronNaam, const QString& pad) const override;
    // Each count picks its own noun form: (1, 0, 1) gives "1 Person, 0 Ordner und 1 abgeleitetes
    // Horoskop gefunden". "Ordner" reads the same in singular and plural.
    QString BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const override;
    QString BronWaarvanVerweesd(qint32 verweesd) const override;
    QString BronTekstHerkend() const override;
    QString ToewijzingUitleg() const override;
    QString ToewijzingVoorbeeldKop() const override;
    QString ToewijzingTekensetKop() const override;
    QString ToewijzingTekensetAanname(const QString& tekenset) const override;
    QString ToewijzingTekensetZeker(const QString& tekenset) const override;
    // Two strings of the same type: the recognised set comes first and the chosen one second.
    // Swapping them compiles and turns the message round.
    QString ToewijzingTekensetHandmatig(const QString& herkend, const QString& gekozen) const override;
    QString ToewijzingTekensetUtf8() const override;
    QString ToewijzingTekensetWindows1252() const override;
    QString ToewijzingScheidingstekenKop() const override;
    QString ToewijzingKomma() const override;
    QString ToewijzingPuntkomma() const override;
    QString ToewijzingTab() const override;
    QString ToewijzingVasteBreedte() const override;
    QString ToewijzingVasteBreedteWatermerk() const override;
    QString ToewijzingVasteBreedteUitleg() const override;
    QString ToewijzingScheidingstekenOnzeker() const override;
    QString ToewijzingKopregelLabel() const override;
    QString ToewijzingKopregelToelichting() const override;
    QString ToewijzingKolomZonderKop(qint32 nummer) const override;
    QString TekstVeldSoortNaam(TekstVeldSoort soort) const override;
    QString ToewijzingOmkerenTekenLabel() const override;
    QString ToewijzingDatumVolgordeKop() const override;
    QString ToewijzingDatumEenOvergebleven() const override;
    QString ToewijzingDatumNietTeBepalen() const override;
    QString ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const override;
    QString ToewijzingDatumOnleesbaar() const override;
    QString ToewijzingAantalPersonen(qint32 aantal) const override;
    QString ToewijzingGeenPersonen() const override;
    QString ToewijzingMeldingenKop() const override;
    QString Mappenstructuur() const override;
    QString DoelMapKop() const override;
    QString GeenMappenUitleg() const override;
    QString BoomOvernemen() const override;
    QString OnderEenNieuweMap() const override;
    QString DiepteUitleg() const override;
    QString AfgeleideMeenemen() const override;
    QString VoorbeeldKop() const override;
    QString WaarschuwingenKop() const override;
    QString BestaatAl() const override;
    QString PersonenAchtervoegsel(qint32 aantal) const override;
    // Five counts in a row, nearly all interchangeable for the compiler, so check the order at
    // each call: people, charts, birth charts, derived charts, new folders.
    QString Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                         qint32 nieuweMappen) const override;
    QString SamenvattingHergebruikt(qint32 hergebruikt) const override;
    QString SamenvattingBerekend(qint32 berekend) const override;
    QString DoelUitleg() const override;
    QString DoelWatermerk() const override;
    QString DoelGeschikt() const override;
    QString DoelWordtAangemaakt(const QString& pad) const override;
    QString QuenvarisDraaitNiet() const override;
    QString TijdensImportGeslotenUitleg() const override;
    QString OpnieuwControleren() const override;
    QString SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const override;
    QString DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const override;
    // An empty backupPad stands for a database that was newly created, where there was nothing to
    // back up. It does not stand for a failed backup, which has BackupMislukt.
    QString ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                           const std::optional<QString>& backupPad) const override;
    QString AanmakenMislukt(const QString& pad, const QString& melding) const override;
    QString BackupMislukt(const QString& melding) const override;
    QString SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const override;
    QString ImportGeannuleerd(const std::optional<QString>& backupPad) const override;
    // Sizes are bytes, with the needed amount before the free amount. 2^31 and 2^30 appear as "2
    // GiB" and "1 GiB".
    QString SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const override;
    // Here the free amount comes first, the reverse of SchijfruimteTekort, and both have the same
    // type. DoelVrijeRuimte(1536, 512) shows "1,5 KiB" free and "512 B" needed.
    QString DoelVrijeRuimte(qint64 vrij, qint64 nodig) const override;
    QString SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const override;
    QString SlotNietNagegaan(const QString& oorzaak) const override;
    QString Annuleren() const override;
    QString BezigLezen() const override;
    QString BezigVerkennen() const override;
    QString BezigVoorvertonen() const override;
    QString BezigPlannen() const override;
    QString BezigToekennen() const override;
    QString BezigSchrijven() const override;
    QString VoortgangPersonen(qint64 gedaan, qint64 totaal) const override;
    QString BronLezenGeannuleerd() const override;
    QString PlanGeannuleerd() const override;
    QString BezigMetImporteren() const override;
    QString BezigUitleg() const override;
    QString SluitWachtOpImport() const override;
    QString SluitWachtOpRapport() const override;
    QString SluitWachtOpWerk() const override;
    QString RapportOpslaan() const override;
    // Day and month names and their order follow German usage: 5 March 2026 at 14:07 becomes
    // "Import: Donnerstag, 5. März 2026, 14:07".
    QString RapportTitel(const QDateTime& moment) const override;
    QString RapportBron() const override;
    QString RapportDoel() const override;
    QString RapportUitkomst() const override;
    QString UitkomstNaam(ImportUitkomst uitkomst) const override;
    QString RapportAangemaakt() const override;
    QString RapportNieuweMappen() const override;
    QString RapportPersonen() const override;
    QString RapportHoroscopen() const override;
    QString RapportBackup() const override;
    QString RapportBackupUitleg() const override;
    QString RapportWaarschuwingen(qint32 aantal) const override;
    // Takes how many messages were shown and how many there are, not the remainder. The line may
    // open with a two-space indent, which the typography test allows for.
    QString RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const override;
    QString OnverwachteFout() const override;
    QString KiesRizivuzidaBestand() const override;
    QString KiesDatabase() const override;
    QString RizivuzidaDatabase() const override;
    QString QuenvarisDatabase() const override;
    QString AlleBestanden() const override;
    QString Tekstbestand() const override;
    // Has to give the same sentence as MeldingRegelsDe::Regel; the tests compare the two for each
    // kind of notice.
    QString MeldingRegel(const Melding& melding) const override;
    QString MeldingSoortNaam(MeldingSoort soort) const override;
    QString BezigRapportOpslaan() const override;
    QString RapportOpslaanMislukt(const QString& melding) const override;
    QString MeldingNaam(const Melding& melding) const override;
    QString RapportIntegriteit() const override;
    QString IntegriteitNietInOrde(const QStringList& bevindingen,
                                  const std::optional<QString>& backupPad) const override;

    QString DoelControleMislukt(const QString& melding) const override;
    QString RuimteControleMislukt(const QString& melding) const override;
    // The target step's look ahead at the write.
    QString DoelOverzicht(qint32 nieuwePersonen, qint64 horoscopen, qint32 nieuweMappen, qint32 hergebruikteMappen,
                          qint32 bestaandePersonen) const override;
    QString DoelMogelijkInBeveiligdeMappen(qint32 aantal) const override;
    QString DoelMappenNaastBeveiligde(qint32 aantal) const override;

    // Failures a user reads.
    QString FoutUitlegTekst(const FoutUitleg& uitleg) const override;
    // A short name for the outcome, where SlotToelichting gives the full explanation with advice.
    QString UitkomstSlotNaam(SlotUitkomst uitkomst) const override;

    QString ToewijzingKolommenOntbreken(const QStringList& soorten) const override;
    QString ToewijzingGeenLeesbareRij() const override;
    QString ToewijzingKolombreedtesOnleesbaar() const override;
    // The target step while its checks run.
    QString DoelWordtGecontroleerd() const override;

private:
    // Static because a step heading needs nothing from the culture: the two numbers, the title and
    // fixed words are enough.
    static QString Stap(qint32 nummer, qint32 totaal, const QString& titel);

    // Decides the grouping dots, the decimal comma and the day and month names. No member declared
    // here replaces it after construction.
    QLocale m_cultuur;
};

} // namespace Kern

/*
 * Supplies the French wording of the import: step titles, buttons, messages about source and
 * target, report headings and notice sentences. Callers hold an IImportTeksten reference and reach
 * these members through virtual dispatch, so the French table can stand in for another one without
 * a change at the call site. The members take raw counts, sizes, paths and enum values and give
 * back finished text, which leaves plural forms, digit grouping and fixed spaces to this table.
 */
#pragma once

#include "texts/TekstenEn.h"

namespace Kern {

// The French texts of the import side, formatted with the fr-FR culture.
// The French wording is written member by member in this table's own files;
// a member not overridden here still answers in English, so no text is ever
// missing. Once every member is overridden the table can stand on
// IImportTeksten directly.
class TekstenFr final : public TekstenEn {
public:
    TekstenFr();

    QString TaalCode() const override;

    QString VensterTitel() const override;
    QString KopScheiding() const override;

    QString StapProgramma(qint32 nummer, qint32 totaal) const override;
    QString StapBron(qint32 nummer, qint32 totaal) const override;
    QString StapToewijzing(qint32 nummer, qint32 totaal) const override;
    QString StapAnalyse(qint32 nummer, qint32 totaal) const override;
    QString StapPincodes(qint32 nummer, qint32 totaal) const override;
    QString StapVragensteller(qint32 nummer, qint32 totaal) const override;
    QString StapDoel(qint32 nummer, qint32 totaal) const override;
    QString StapUitvoeren(qint32 nummer, qint32 totaal) const override;

    // The stored note is recognised by exact match, so rewording these texts would leave notes
    // saved under the old wording unrecognised.
    QString FictieveVragenstellerNotitieTitel() const override;
    QString FictieveVragenstellerNotitie() const override;

    QString Vorige() const override;
    QString Volgende() const override;
    QString Importeren() const override;
    QString Sluiten() const override;
    QString Bladeren() const override;

    QString ProgrammaNaam(const QString& sleutel) const override;

    QString BronRecordTeGroot(qint64 recordMib, qint64 grensMib) const override;
    QString BronRegelTeGroot(qint64 grensMib) const override;
    // Three counts share one sentence and each picks its own form: 1, 5 and 5 make only the first
    // noun singular. Zero is singular in French as well, so the English rule of singular for 1
    // alone does not carry over.
    QString BronGevonden(qint32 personen, qint32 mappen, qint32 afgeleid) const override;
    QString BronWaarvanVerweesd(qint32 verweesd) const override;
    QString BronAutomatischGevondenGekozen(const QString& bronNaam, const QString& pad) const override;

    QString ToewijzingKolomZonderKop(qint32 nummer) const override;
    QString TekstVeldSoortNaam(TekstVeldSoort soort) const override;
    QString ToewijzingDatumVolgordeNaam(TekstDatumVolgorde volgorde) const override;
    QString ToewijzingAantalPersonen(qint32 aantal) const override;

    // Returns only what follows the number; the caller writes the digits in front of it.
    QString PersonenAchtervoegsel(qint32 aantal) const override;
    QString Samenvatting(qint32 personen, qint32 horoscopen, qint32 radix, qint32 afgeleid,
                         qint32 nieuweMappen) const override;
    QString SamenvattingHergebruikt(qint32 hergebruikt) const override;
    QString SamenvattingBerekend(qint32 berekend) const override;

    QString SlotToelichting(SlotUitkomst uitkomst, const QString& procesNaam) const override;
    QString DoelDatabaseFoutRegel(const DoelDatabaseFoutException& fout) const override;
    QString ImportVoltooid(qint32 personen, qint32 horoscopen, qint32 mappen,
                           const std::optional<QString>& backupPad) const override;
    QString AanmakenMislukt(const QString& pad, const QString& melding) const override;
    QString SchrijvenMislukt(const QString& melding, const std::optional<QString>& backupPad) const override;
    QString ImportGeannuleerd(const std::optional<QString>& backupPad) const override;
    QString SchijfruimteTekort(SchijfRol rol, const QString& pad, qint64 nodig, qint64 vrij) const override;
    // Both sizes are in bytes and appear in binary units with a decimal comma: 1536 / 1024 reads
    // as 1,5 Kio, and 2097152 reads as 2 Mio.
    QString DoelVrijeRuimte(qint64 vrij, qint64 nodig) const override;
    QString SchijfVolTijdensSchrijven(const std::optional<QString>& backupPad, SchijfRol rol) const override;

    QString VoortgangPersonen(qint64 gedaan, qint64 totaal) const override;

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
    QString RapportWaarschuwingen(qint32 aantal) const override;
    // The wording depends on the number left out, totaal minus getoond: 999 shown of 1000 leaves 1
    // and takes the singular.
    QString RapportMeldingenAfgekapt(qint32 getoond, qint64 totaal) const override;

    // Must agree with MeldingRegelsFr::Regel for the same notice, since the tests compare the two.
    QString MeldingRegel(const Melding& melding) const override;
    QString MeldingSoortNaam(MeldingSoort soort) const override;

private:
    // Being static, it cannot reach the culture of the instance; number, total and title all come
    // in as arguments.
    static QString Stap(qint32 nummer, qint32 totaal, const QString& titel);
};

} // namespace Kern

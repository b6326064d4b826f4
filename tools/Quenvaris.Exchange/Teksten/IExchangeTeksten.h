#pragma once

#include "model/BronHoroscoopSoort.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quenvaris::Exchange::Teksten {

// Every text of the executable's own screens, export report and dialogs, one
// implementation per language. It shares nothing with the import side's
// IImportTeksten: the executable asks ExchangeTaal for the table whose code
// is that of the current import texts, so both speak the same language.
//
// Members without arguments return fixed texts; the others build a new text on
// each call. Counts are plain digits unless a member says otherwise. No member
// fails on any input. Implementations hold no state, so one instance may be
// shared between threads. The member order is fixed; keep it when adding.
class IExchangeTeksten {
public:
    virtual ~IExchangeTeksten() = default;

    // Identity: the code ExchangeTaal::VoorCode matches.
    virtual QString TaalCode() const = 0;

    // The window and the start screen.
    virtual QString VensterTitel() const = 0;
    virtual QString Kop() const = 0;
    virtual QString ProgrammaUitleg() const = 0;
    virtual QString ExporterenKop() const = 0;
    virtual QString ExporterenUitleg() const = 0;
    virtual QString ExporterenKnop() const = 0;
    virtual QString ImporterenKop() const = 0;
    virtual QString ImporterenUitleg() const = 0;
    virtual QString ImporterenKnop() const = 0;

    // Export step 1: source, format, receiver, house system and delimiter.
    virtual QString BronKop() const = 0;
    virtual QString HerlaadBronKnop() const = 0;
    virtual QString FormaatKop() const = 0;
    // The label of the format with key `sleutel` ("zodx", "aaf", "tekst",
    // "quickchart"); another key is returned unchanged, none gives none.
    virtual std::optional<QString> FormaatNaam(const std::optional<QString>& sleutel) const = 0;
    // What the format carries; empty for a key that is not one of the four.
    virtual QString FormaatToelichting(const QString& sleutel) const = 0;
    virtual QString DoelgroepKop() const = 0;
    virtual QString DoelgroepUitleg() const = 0;
    virtual QString DoelgroepQuenvarisLabel() const = 0;
    virtual QString DoelgroepAnderProgrammaLabel() const = 0;
    virtual QString HuizenSysteemKop() const = 0;
    virtual QString HuizenSysteemUitleg() const = 0;
    virtual QString HuizenSysteemStandaardTerugvalMelding() const = 0;
    // The name of the house system with exchange key `sleutel`; another key is
    // returned unchanged, none gives none.
    virtual std::optional<QString> HuizenSysteemNaam(const std::optional<QString>& sleutel) const = 0;
    virtual QString HuizenSysteemAllesLabel() const = 0;
    virtual QString HuizenSysteemPerSoortLabel() const = 0;
    virtual QString HuizenSysteemPerSoortKop() const = 0;
    virtual QString HuizenSysteemPerSoortUitleg() const = 0;
    // The name of a chart kind, none being the birth chart itself; a value
    // outside the enum gives its number.
    virtual QString HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort) const = 0;
    virtual QString HuizenSysteemPerKaartLabel() const = 0;
    virtual QString HuizenSysteemPerKaartKop() const = 0;
    virtual QString HuizenSysteemPerKaartUitleg() const = 0;
    // A per-chart row: the person's full name and the chart's label or kind name.
    virtual QString HuizenSysteemKaartRegel(const QString& persoon, const QString& horoscoop) const = 0;
    virtual QString ScheidingstekenKop() const = 0;
    virtual QString ScheidingstekenUitleg() const = 0;
    virtual QString Aanbevolen() const = 0;
    // Tab, comma and semicolon by name; any other character as itself.
    virtual QString ScheidingstekenNaam(QChar teken) const = 0;
    // What choosing a delimiter does to the data: `aantal` values hold it,
    // `voorbeeld` shows one (an empty example is still shown).
    virtual QString ScheidingstekenGevolg(qint32 aantal, const std::optional<QString>& voorbeeld) const = 0;

    // Navigation between the export steps.
    virtual QString Vorige() const = 0;
    virtual QString StapBronFormaat(qint32 stap, qint32 totaal) const = 0;
    virtual QString StapSelectie(qint32 stap, qint32 totaal) const = 0;
    virtual QString StapUitvoeren(qint32 stap, qint32 totaal) const = 0;
    virtual QString Volgende() const = 0;
    virtual QString Sluiten() const = 0;

    // Export step 2: the selection.
    virtual QString AllesExporterenLabel() const = 0;
    virtual QString EenSelectieLabel() const = 0;
    virtual QString NamenVervangenLabel() const = 0;
    virtual QString NamenVervangenUitleg() const = 0;
    virtual QString SelectieKop() const = 0;
    virtual QString SelectieUitleg() const = 0;
    virtual QString ZonderMap() const = 0;
    virtual QString ZoekPersoonLabel() const = 0;
    virtual QString ZoekGeenResultaat() const = 0;
    // The only count written with thousands grouped, always in the table's own
    // language, whatever the system's locale.
    virtual QString ZoekMeerDanGetoond(qint32 aantal) const = 0;
    virtual QString MapPersonenTonenLabel() const = 0;
    virtual QString ZonderMapPersonenTonenLabel() const = 0;
    // Counts with their noun, singular or plural by the language's rule.
    virtual QString SelectieAantallen(qint32 personen, qint32 mappen, qint32 afgeleid) const = 0;
    virtual QString GeenSelectie() const = 0;
    virtual QString MeegetrokkenKop() const = 0;
    // A person pulled into the selection through `eigenaar`'s chart, named by
    // its label when it has one.
    virtual QString MeegetrokkenRegel(const QString& naam, const QString& eigenaar,
                                      const std::optional<QString>& label) const = 0;
    // The last line of a cut list: `aantal` entries not shown.
    virtual QString NogAndere(qint64 aantal) const = 0;
    // The failure's own message is inserted unchanged, whatever its language.
    virtual QString SelectieUitrekenenMislukt(const QString& melding) const = 0;

    // The state of the source database.
    virtual QString GeenDatabaseGevonden() const = 0;
    virtual QString DatabaseLeeg() const = 0;
    virtual QString OnleesbareDatabase(const QString& melding) const = 0;
    virtual QString DatabaseBezet() const = 0;
    virtual QString SluitWachtOpExport() const = 0;
    virtual QString ToegangscontroleMislukt() const = 0;
    virtual QString DatabaseInhoud(qint32 personen, qint32 mappen, qint32 afgeleid) const = 0;
    virtual QString BeveiligdeMappenNietGeteld() const = 0;

    // Export step 3: the report, and refused or failed exports.
    // The report: the written path, then the lines given up (or a line that
    // nothing was), joined by CR LF with no line end after the last.
    virtual QString ExportVerslag(const QString& pad, const QStringList& regels) const = 0;
    virtual QString ExportTzdbIngebouwd() const = 0;
    virtual QString NogNietsIngelezen() const = 0;
    virtual QString KiesEerstFormaat() const = 0;
    virtual QString ExportOpslaanTitel() const = 0;
    virtual QString LocatieNietGeschikt() const = 0;
    virtual QString OpslaanMislukt(const QString& melding) const = 0;

    // Locked folders and the PIN and master-password dialogs.
    virtual QString MapVergrendeldLabel() const = 0;
    virtual QString OntgrendelenKnop() const = 0;
    virtual QString PincodeInstructie(const QString& map) const = 0;
    virtual QString PincodeVeldFout() const = 0;
    // Locked out until the local time `tot`, written as hours, minutes and
    // seconds with the system locale's time separator; the date is left out.
    virtual QString PincodeVergrendeldTekst(const QDateTime& tot) const = 0;
    virtual QString PincodeVergetenLink() const = 0;
    virtual QString MasterInstructie(const QString& map) const = 0;
    virtual QString MasterVeldFout() const = 0;
    // The same text as PincodeVergrendeldTekst.
    virtual QString MasterVergrendeldTekst(const QDateTime& tot) const = 0;
    virtual QString Ok() const = 0;
    virtual QString Annuleren() const = 0;

    // Report line of formats that cannot carry folder protection.
    virtual QString GeenBeveiligingInDoelformaat() const = 0;

    // The file dialogs: the save dialog's accept button, and the question
    // before a chosen file that exists is replaced, with its button.
    virtual QString BestandOpslaanKnop() const = 0;
    virtual QString BestandVervangenVraag(const QString& naam) const = 0;
    virtual QString BestandVervangenKnop() const = 0;

    // The file dialog's own labels: the name box and the list of file types.
    virtual QString BestandsnaamLabel() const = 0;
    virtual QString BestandsfilterLabel() const = 0;

    // The open dialog's accept button.
    virtual QString BestandOpenenKnop() const = 0;
};

} // namespace Quenvaris::Exchange::Teksten

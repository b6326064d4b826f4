/*
 * Declares the German implementation of the text interface through which the program gets its
 * wording. It has no data members and its public methods are const, so an answer depends on the
 * arguments and, for the lock-out times, on the system's locale. Callers work with the interface;
 * the one helper that is not part of it is private and joins a count to its noun. The other Qt and
 * model types used here arrive through the interface's header.
 */
#pragma once

#include "Teksten/IExchangeTeksten.h"

#include <QStringView>

namespace Quenvaris::Exchange::Teksten {

// The German texts of the executable.
class TekstenDe final : public IExchangeTeksten {
public:
    // Each override makes the compiler reject a signature that no longer matches the interface, so
    // a changed text method cannot quietly stop being called.
    QString TaalCode() const override;
    QString VensterTitel() const override;
    QString Kop() const override;
    QString ProgrammaUitleg() const override;
    QString ExporterenKop() const override;
    QString ExporterenUitleg() const override;
    QString ExporterenKnop() const override;
    QString ImporterenKop() const override;
    QString ImporterenUitleg() const override;
    QString ImporterenKnop() const override;
    QString BronKop() const override;
    QString HerlaadBronKnop() const override;
    QString FormaatKop() const override;
    // None in gives none out, and an unknown key comes back unchanged, so a result does not prove
    // that the key is known.
    std::optional<QString> FormaatNaam(const std::optional<QString>& sleutel) const override;
    // Takes a plain key, not an optional one, and answers an unknown key with an empty text.
    QString FormaatToelichting(const QString& sleutel) const override;
    QString DoelgroepKop() const override;
    QString DoelgroepUitleg() const override;
    QString DoelgroepQuenvarisLabel() const override;
    QString DoelgroepAnderProgrammaLabel() const override;
    QString HuizenSysteemKop() const override;
    QString HuizenSysteemUitleg() const override;
    QString HuizenSysteemStandaardTerugvalMelding() const override;
    // Keys compare exactly: "placidus" is known, while "Placidus" comes back as it was given.
    std::optional<QString> HuizenSysteemNaam(const std::optional<QString>& sleutel) const override;
    QString HuizenSysteemAllesLabel() const override;
    QString HuizenSysteemPerSoortLabel() const override;
    QString HuizenSysteemPerSoortKop() const override;
    QString HuizenSysteemPerSoortUitleg() const override;
    // No kind means the birth chart, which is not a member of the enum. A value outside the enum
    // gives its number as text.
    QString HoroscoopSoortNaam(std::optional<Kern::BronHoroscoopSoort> soort) const override;
    QString HuizenSysteemPerKaartLabel() const override;
    QString HuizenSysteemPerKaartKop() const override;
    QString HuizenSysteemPerKaartUitleg() const override;
    // The person comes first, then the chart; both are strings, so the compiler does not notice a
    // swap.
    QString HuizenSysteemKaartRegel(const QString& persoon, const QString& horoscoop) const override;
    QString ScheidingstekenKop() const override;
    QString ScheidingstekenUitleg() const override;
    QString Aanbevolen() const override;
    QString ScheidingstekenNaam(QChar teken) const override;
    // The example is used only when the count is not 0, and may be left out.
    QString ScheidingstekenGevolg(qint32 aantal, const std::optional<QString>& voorbeeld) const override;
    QString Vorige() const override;
    // The step is shown as it is passed, so it counts from 1; the same goes for the next two
    // methods.
    QString StapBronFormaat(qint32 stap, qint32 totaal) const override;
    QString StapSelectie(qint32 stap, qint32 totaal) const override;
    QString StapUitvoeren(qint32 stap, qint32 totaal) const override;
    QString Volgende() const override;
    QString Sluiten() const override;
    QString AllesExporterenLabel() const override;
    QString EenSelectieLabel() const override;
    QString NamenVervangenLabel() const override;
    QString NamenVervangenUitleg() const override;
    QString SelectieKop() const override;
    QString SelectieUitleg() const override;
    QString ZonderMap() const override;
    QString ZoekPersoonLabel() const override;
    QString ZoekGeenResultaat() const override;
    // The count is the number of people shown, not the number found: the sentence says that only
    // the first so many are listed.
    QString ZoekMeerDanGetoond(qint32 aantal) const override;
    QString MapPersonenTonenLabel() const override;
    QString ZonderMapPersonenTonenLabel() const override;
    // The same three counts in the same order as DatabaseInhoud, which writes them: people,
    // folders, derived charts.
    QString SelectieAantallen(qint32 personen, qint32 mappen, qint32 afgeleid) const override;
    QString GeenSelectie() const override;
    QString MeegetrokkenKop() const override;
    // The first argument is the person who comes along, the second the owner of the chart that
    // refers to them. The label names that chart and may be absent.
    QString MeegetrokkenRegel(const QString& naam, const QString& eigenaar,
                              const std::optional<QString>& label) const override;
    // The count is what remains after the entries already listed, not the total.
    QString NogAndere(qint64 aantal) const override;
    // The message lands in the middle of the text and has to end its own sentence.
    QString SelectieUitrekenenMislukt(const QString& melding) const override;
    QString GeenDatabaseGevonden() const override;
    QString DatabaseLeeg() const override;
    QString OnleesbareDatabase(const QString& melding) const override;
    QString DatabaseBezet() const override;
    QString SluitWachtOpExport() const override;
    QString ToegangscontroleMislukt() const override;
    QString DatabaseInhoud(qint32 personen, qint32 mappen, qint32 afgeleid) const override;
    QString BeveiligdeMappenNietGeteld() const override;
    // Takes the lines ready-made: they are laid out as bullets but not translated or reworded
    // here. An empty list gives the statement that nothing was lost.
    QString ExportVerslag(const QString& pad, const QStringList& regels) const override;
    QString ExportTzdbIngebouwd() const override;
    QString NogNietsIngelezen() const override;
    QString KiesEerstFormaat() const override;
    QString ExportOpslaanTitel() const override;
    QString LocatieNietGeschikt() const override;
    QString OpslaanMislukt(const QString& melding) const override;
    QString MapVergrendeldLabel() const override;
    QString OntgrendelenKnop() const override;
    // The argument is the name of the folder to be unlocked, shown between quotation marks; the
    // same holds for MasterInstructie.
    QString PincodeInstructie(const QString& map) const override;
    QString PincodeVeldFout() const override;
    // Expects the end of the lock in local time and shows hours, minutes and seconds without the
    // date.
    QString PincodeVergrendeldTekst(const QDateTime& tot) const override;
    QString PincodeVergetenLink() const override;
    QString MasterInstructie(const QString& map) const override;
    QString MasterVeldFout() const override;
    // Gives the same text as PincodeVergrendeldTekst.
    QString MasterVergrendeldTekst(const QDateTime& tot) const override;
    QString Ok() const override;
    QString Annuleren() const override;
    QString GeenBeveiligingInDoelformaat() const override;
    // The file dialogs.
    QString BestandOpslaanKnop() const override;
    // Asks about replacing an existing file and puts its name into the question; the button label
    // that goes with it is declared next.
    QString BestandVervangenVraag(const QString& naam) const override;
    QString BestandVervangenKnop() const override;

    // The file dialog's own labels.
    QString BestandsnaamLabel() const override;
    QString BestandsfilterLabel() const override;
    // The open dialog's accept button.
    QString BestandOpenenKnop() const override;

private:
    // `aantal` in plain digits, a space and the noun in the form the count takes.
    static QString Aantal(qint32 aantal, QStringView enkelvoud, QStringView meervoud);
};

} // namespace Quenvaris::Exchange::Teksten

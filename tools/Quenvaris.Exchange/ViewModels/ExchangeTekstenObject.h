/*
 * Gives QML bindings one stable object to read while the text table behind it can change. Each
 * getter asks the table that m_teksten points to at that moment; no text is kept here. ZetTeksten
 * moves the pointer and emits gewijzigd, on which QML evaluates again the bindings that read these
 * properties. The table is borrowed and has to outlive its use here. The pointer has no lock, so
 * ZetTeksten belongs on the thread that reads the properties.
 */
#pragma once

#include "Teksten/IExchangeTeksten.h"

#include <QObject>
#include <QString>

namespace Quenvaris::Exchange {

// The executable's current text table as QML sees it: every text without
// arguments as a property, all with one change signal, raised when the table
// is replaced. Texts with arguments are computed properties of the view model.
class ExchangeTekstenObject final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString taalCode READ taalCode NOTIFY gewijzigd)
    Q_PROPERTY(QString vensterTitel READ vensterTitel NOTIFY gewijzigd)
    Q_PROPERTY(QString kop READ kop NOTIFY gewijzigd)
    Q_PROPERTY(QString programmaUitleg READ programmaUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString exporterenKop READ exporterenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString exporterenUitleg READ exporterenUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString exporterenKnop READ exporterenKnop NOTIFY gewijzigd)
    Q_PROPERTY(QString importerenKop READ importerenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString importerenUitleg READ importerenUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString importerenKnop READ importerenKnop NOTIFY gewijzigd)
    Q_PROPERTY(QString bronKop READ bronKop NOTIFY gewijzigd)
    Q_PROPERTY(QString herlaadBronKnop READ herlaadBronKnop NOTIFY gewijzigd)
    Q_PROPERTY(QString formaatKop READ formaatKop NOTIFY gewijzigd)
    Q_PROPERTY(QString doelgroepKop READ doelgroepKop NOTIFY gewijzigd)
    Q_PROPERTY(QString doelgroepUitleg READ doelgroepUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString doelgroepQuenvarisLabel READ doelgroepQuenvarisLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString doelgroepAnderProgrammaLabel READ doelgroepAnderProgrammaLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemKop READ huizenSysteemKop NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemUitleg READ huizenSysteemUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemStandaardTerugvalMelding READ huizenSysteemStandaardTerugvalMelding NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemAllesLabel READ huizenSysteemAllesLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemPerSoortLabel READ huizenSysteemPerSoortLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemPerSoortKop READ huizenSysteemPerSoortKop NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemPerSoortUitleg READ huizenSysteemPerSoortUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemPerKaartLabel READ huizenSysteemPerKaartLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemPerKaartKop READ huizenSysteemPerKaartKop NOTIFY gewijzigd)
    Q_PROPERTY(QString huizenSysteemPerKaartUitleg READ huizenSysteemPerKaartUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString scheidingstekenKop READ scheidingstekenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString scheidingstekenUitleg READ scheidingstekenUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString aanbevolen READ aanbevolen NOTIFY gewijzigd)
    Q_PROPERTY(QString vorige READ vorige NOTIFY gewijzigd)
    Q_PROPERTY(QString volgende READ volgende NOTIFY gewijzigd)
    Q_PROPERTY(QString sluiten READ sluiten NOTIFY gewijzigd)
    Q_PROPERTY(QString allesExporterenLabel READ allesExporterenLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString eenSelectieLabel READ eenSelectieLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString namenVervangenLabel READ namenVervangenLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString namenVervangenUitleg READ namenVervangenUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString selectieKop READ selectieKop NOTIFY gewijzigd)
    Q_PROPERTY(QString selectieUitleg READ selectieUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString zonderMap READ zonderMap NOTIFY gewijzigd)
    Q_PROPERTY(QString zoekPersoonLabel READ zoekPersoonLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString zoekGeenResultaat READ zoekGeenResultaat NOTIFY gewijzigd)
    Q_PROPERTY(QString mapPersonenTonenLabel READ mapPersonenTonenLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString zonderMapPersonenTonenLabel READ zonderMapPersonenTonenLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString geenSelectie READ geenSelectie NOTIFY gewijzigd)
    Q_PROPERTY(QString meegetrokkenKop READ meegetrokkenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString geenDatabaseGevonden READ geenDatabaseGevonden NOTIFY gewijzigd)
    Q_PROPERTY(QString databaseLeeg READ databaseLeeg NOTIFY gewijzigd)
    Q_PROPERTY(QString databaseBezet READ databaseBezet NOTIFY gewijzigd)
    Q_PROPERTY(QString sluitWachtOpExport READ sluitWachtOpExport NOTIFY gewijzigd)
    Q_PROPERTY(QString toegangscontroleMislukt READ toegangscontroleMislukt NOTIFY gewijzigd)
    Q_PROPERTY(QString beveiligdeMappenNietGeteld READ beveiligdeMappenNietGeteld NOTIFY gewijzigd)
    Q_PROPERTY(QString exportTzdbIngebouwd READ exportTzdbIngebouwd NOTIFY gewijzigd)
    Q_PROPERTY(QString nogNietsIngelezen READ nogNietsIngelezen NOTIFY gewijzigd)
    Q_PROPERTY(QString kiesEerstFormaat READ kiesEerstFormaat NOTIFY gewijzigd)
    Q_PROPERTY(QString exportOpslaanTitel READ exportOpslaanTitel NOTIFY gewijzigd)
    Q_PROPERTY(QString locatieNietGeschikt READ locatieNietGeschikt NOTIFY gewijzigd)
    Q_PROPERTY(QString mapVergrendeldLabel READ mapVergrendeldLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString ontgrendelenKnop READ ontgrendelenKnop NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodeVeldFout READ pincodeVeldFout NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodeVergetenLink READ pincodeVergetenLink NOTIFY gewijzigd)
    Q_PROPERTY(QString masterVeldFout READ masterVeldFout NOTIFY gewijzigd)
    Q_PROPERTY(QString ok READ ok NOTIFY gewijzigd)
    Q_PROPERTY(QString annuleren READ annuleren NOTIFY gewijzigd)
    Q_PROPERTY(QString geenBeveiligingInDoelformaat READ geenBeveiligingInDoelformaat NOTIFY gewijzigd)
    // The file dialogs.
    Q_PROPERTY(QString bestandOpslaanKnop READ bestandOpslaanKnop NOTIFY gewijzigd)
    Q_PROPERTY(QString bestandVervangenKnop READ bestandVervangenKnop NOTIFY gewijzigd)
    // The file dialog's own labels.
    Q_PROPERTY(QString bestandsnaamLabel READ bestandsnaamLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString bestandsfilterLabel READ bestandsfilterLabel NOTIFY gewijzigd)
    // The open dialog.
    Q_PROPERTY(QString bestandOpenenKnop READ bestandOpenenKnop NOTIFY gewijzigd)

public:
    // The table comes in as a reference, so there is one from the first getter call on, but its
    // address is kept: passing a temporary would leave m_teksten dangling. The parent, if given,
    // deletes this object and not the table. No signal is raised here, since nothing can be
    // connected yet.
    explicit ExchangeTekstenObject(const Teksten::IExchangeTeksten& teksten, QObject* ouder = nullptr);

    // Lets C++ code reach the table itself, for instance for texts that need arguments. The
    // reference belongs to the table of this moment: after ZetTeksten a caller that kept it still
    // reads the old one, so ask again after gewijzigd. The method shares its name with the
    // namespace, which works because a name before :: is looked up among namespaces and types, not
    // functions.
    const Teksten::IExchangeTeksten& Teksten() const { return *m_teksten; }

    // Replaces the table; the table already shown changes nothing.
    void ZetTeksten(const Teksten::IExchangeTeksten& teksten);

    // Changes under the same signal as the texts, so a binding on the code and a binding on a text
    // are both evaluated again after one swap.
    QString taalCode() const { return m_teksten->TaalCode(); }
    // An example of the path: a binding on vensterTitel calls this getter and gets the title from
    // table A. ZetTeksten(B) points m_teksten at B and emits gewijzigd, the binding calls the
    // getter again, and the title now comes from B. A QString handed out earlier keeps the text of
    // A, because it is returned by value.
    QString vensterTitel() const { return m_teksten->VensterTitel(); }
    QString kop() const { return m_teksten->Kop(); }
    QString programmaUitleg() const { return m_teksten->ProgrammaUitleg(); }
    QString exporterenKop() const { return m_teksten->ExporterenKop(); }
    QString exporterenUitleg() const { return m_teksten->ExporterenUitleg(); }
    QString exporterenKnop() const { return m_teksten->ExporterenKnop(); }
    QString importerenKop() const { return m_teksten->ImporterenKop(); }
    QString importerenUitleg() const { return m_teksten->ImporterenUitleg(); }
    QString importerenKnop() const { return m_teksten->ImporterenKnop(); }
    QString bronKop() const { return m_teksten->BronKop(); }
    QString herlaadBronKnop() const { return m_teksten->HerlaadBronKnop(); }
    // The names and explanations of the formats are looked up by key, with FormaatNaam and
    // FormaatToelichting, so they have no property here. They reach QML through ExportKeuzeRij,
    // whose properties are CONSTANT and which has no setter. The signal gewijzigd therefore does
    // not refresh them: a change of language has to supply new rows.
    QString formaatKop() const { return m_teksten->FormaatKop(); }
    QString doelgroepKop() const { return m_teksten->DoelgroepKop(); }
    QString doelgroepUitleg() const { return m_teksten->DoelgroepUitleg(); }
    QString doelgroepQuenvarisLabel() const { return m_teksten->DoelgroepQuenvarisLabel(); }
    QString doelgroepAnderProgrammaLabel() const { return m_teksten->DoelgroepAnderProgrammaLabel(); }
    QString huizenSysteemKop() const { return m_teksten->HuizenSysteemKop(); }
    QString huizenSysteemUitleg() const { return m_teksten->HuizenSysteemUitleg(); }
    QString huizenSysteemStandaardTerugvalMelding() const { return m_teksten->HuizenSysteemStandaardTerugvalMelding(); }
    QString huizenSysteemAllesLabel() const { return m_teksten->HuizenSysteemAllesLabel(); }
    QString huizenSysteemPerSoortLabel() const { return m_teksten->HuizenSysteemPerSoortLabel(); }
    QString huizenSysteemPerSoortKop() const { return m_teksten->HuizenSysteemPerSoortKop(); }
    QString huizenSysteemPerSoortUitleg() const { return m_teksten->HuizenSysteemPerSoortUitleg(); }
    QString huizenSysteemPerKaartLabel() const { return m_teksten->HuizenSysteemPerKaartLabel(); }
    QString huizenSysteemPerKaartKop() const { return m_teksten->HuizenSysteemPerKaartKop(); }
    QString huizenSysteemPerKaartUitleg() const { return m_teksten->HuizenSysteemPerKaartUitleg(); }
    // The name of a separator depends on its character, and the text on its consequence depends on
    // a count and an example value. Both take arguments and are read from the table elsewhere; the
    // two texts here are the same whatever the data holds.
    QString scheidingstekenKop() const { return m_teksten->ScheidingstekenKop(); }
    QString scheidingstekenUitleg() const { return m_teksten->ScheidingstekenUitleg(); }
    // A separator candidate shows this same table entry through its own aanbevolenLabel, so
    // rewording it in the table changes both places.
    QString aanbevolen() const { return m_teksten->Aanbevolen(); }
    QString vorige() const { return m_teksten->Vorige(); }
    QString volgende() const { return m_teksten->Volgende(); }
    QString sluiten() const { return m_teksten->Sluiten(); }
    // A label and nothing more. Whether everything or a selection is exported is state of
    // HoofdViewModel, set with setAllesExporteren and setEenSelectieGekozen, and ZetTeksten itself
    // does not touch it.
    QString allesExporterenLabel() const { return m_teksten->AllesExporterenLabel(); }
    QString eenSelectieLabel() const { return m_teksten->EenSelectieLabel(); }
    QString namenVervangenLabel() const { return m_teksten->NamenVervangenLabel(); }
    QString namenVervangenUitleg() const { return m_teksten->NamenVervangenUitleg(); }
    QString selectieKop() const { return m_teksten->SelectieKop(); }
    QString selectieUitleg() const { return m_teksten->SelectieUitleg(); }
    QString zonderMap() const { return m_teksten->ZonderMap(); }
    QString zoekPersoonLabel() const { return m_teksten->ZoekPersoonLabel(); }
    QString zoekGeenResultaat() const { return m_teksten->ZoekGeenResultaat(); }
    QString mapPersonenTonenLabel() const { return m_teksten->MapPersonenTonenLabel(); }
    QString zonderMapPersonenTonenLabel() const { return m_teksten->ZonderMapPersonenTonenLabel(); }
    QString geenSelectie() const { return m_teksten->GeenSelectie(); }
    QString meegetrokkenKop() const { return m_teksten->MeegetrokkenKop(); }
    QString geenDatabaseGevonden() const { return m_teksten->GeenDatabaseGevonden(); }
    QString databaseLeeg() const { return m_teksten->DatabaseLeeg(); }
    QString databaseBezet() const { return m_teksten->DatabaseBezet(); }
    QString sluitWachtOpExport() const { return m_teksten->SluitWachtOpExport(); }
    QString toegangscontroleMislukt() const { return m_teksten->ToegangscontroleMislukt(); }
    QString beveiligdeMappenNietGeteld() const { return m_teksten->BeveiligdeMappenNietGeteld(); }
    QString exportTzdbIngebouwd() const { return m_teksten->ExportTzdbIngebouwd(); }
    QString nogNietsIngelezen() const { return m_teksten->NogNietsIngelezen(); }
    QString kiesEerstFormaat() const { return m_teksten->KiesEerstFormaat(); }
    QString exportOpslaanTitel() const { return m_teksten->ExportOpslaanTitel(); }
    QString locatieNietGeschikt() const { return m_teksten->LocatieNietGeschikt(); }
    QString mapVergrendeldLabel() const { return m_teksten->MapVergrendeldLabel(); }
    QString ontgrendelenKnop() const { return m_teksten->OntgrendelenKnop(); }
    QString pincodeVeldFout() const { return m_teksten->PincodeVeldFout(); }
    QString pincodeVergetenLink() const { return m_teksten->PincodeVergetenLink(); }
    QString masterVeldFout() const { return m_teksten->MasterVeldFout(); }
    QString ok() const { return m_teksten->Ok(); }
    QString annuleren() const { return m_teksten->Annuleren(); }
    QString geenBeveiligingInDoelformaat() const { return m_teksten->GeenBeveiligingInDoelformaat(); }
    // The file dialogs.
    QString bestandOpslaanKnop() const { return m_teksten->BestandOpslaanKnop(); }
    QString bestandVervangenKnop() const { return m_teksten->BestandVervangenKnop(); }
    QString bestandsnaamLabel() const { return m_teksten->BestandsnaamLabel(); }
    QString bestandsfilterLabel() const { return m_teksten->BestandsfilterLabel(); }
    // A further text needs a method on the table, a getter here and a Q_PROPERTY line above. With
    // the getter alone QML cannot reach it, since a plain public method is neither a slot nor
    // invokable. Without NOTIFY gewijzigd a binding would go on showing the text of the old table
    // after a swap.
    QString bestandOpenenKnop() const { return m_teksten->BestandOpenenKnop(); }

Q_SIGNALS:
    // Carries no arguments and does not say which text changed, because a swap replaces the whole
    // table at once. Sharing it between the properties keeps the swap to one emit, at the price
    // that bindings on texts that happen to be equal in both tables are evaluated too.
    void gewijzigd();

private:
    // Not owned, and nothing here deletes it. It is a pointer and not a reference so that
    // ZetTeksten can point it elsewhere. It is not null, because both places that set it take the
    // address of a reference, and the getters rely on that by using it without a check.
    const Teksten::IExchangeTeksten* m_teksten;
};

} // namespace Quenvaris::Exchange

/*
 * Gives QML read-only access to one replaceable table of texts. Reading a property calls its
 * getter, which asks the table that is current at that moment and keeps no copy. Replacing the
 * table is therefore no more than storing another pointer and raising the shared signal, after
 * which QML bindings on these properties read again. QML has no way to replace the table; that
 * goes through ZetTeksten in C++. A new text needs both a getter and a property line with the same
 * NOTIFY, or bindings on it would stay in the old language.
 */
#pragma once

#include "texts/IImportTeksten.h"

#include <QObject>
#include <QString>

namespace Wizard {

// The current text table as QML sees it: every text without arguments as a
// property, all with one change signal, raised when the table is replaced.
// Texts with arguments are computed properties of the view models.
class ImportTekstenObject final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString taalCode READ taalCode NOTIFY gewijzigd)
    Q_PROPERTY(QString vensterTitel READ vensterTitel NOTIFY gewijzigd)
    Q_PROPERTY(QString tzdbOntbreekt READ tzdbOntbreekt NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportTzdbIngebouwd READ rapportTzdbIngebouwd NOTIFY gewijzigd)
    Q_PROPERTY(QString kopScheiding READ kopScheiding NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodesUitleg READ pincodesUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodeMapKop READ pincodeMapKop NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodeNieuweKop READ pincodeNieuweKop NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodeWatermerk READ pincodeWatermerk NOTIFY gewijzigd)
    Q_PROPERTY(QString pincodeOnvolledig READ pincodeOnvolledig NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerUitleg READ vragenstellerUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerBestaande READ vragenstellerBestaande NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerNieuwe READ vragenstellerNieuwe NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerOverslaan READ vragenstellerOverslaan NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerKiesWatermerk READ vragenstellerKiesWatermerk NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerNaamWatermerk READ vragenstellerNaamWatermerk NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerVoorAlleVolgende READ vragenstellerVoorAlleVolgende NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerUitDezeImport READ vragenstellerUitDezeImport NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerOnvolledig READ vragenstellerOnvolledig NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerZoekLabel READ vragenstellerZoekLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerZoekGeenResultaat READ vragenstellerZoekGeenResultaat NOTIFY gewijzigd)
    Q_PROPERTY(QString vragenstellerAllesVoorgesteld READ vragenstellerAllesVoorgesteld NOTIFY gewijzigd)
    Q_PROPERTY(QString fictieveVragenstellerNotitieTitel READ fictieveVragenstellerNotitieTitel NOTIFY gewijzigd)
    Q_PROPERTY(QString fictieveVragenstellerNotitie READ fictieveVragenstellerNotitie NOTIFY gewijzigd)
    Q_PROPERTY(QString vorige READ vorige NOTIFY gewijzigd)
    Q_PROPERTY(QString volgende READ volgende NOTIFY gewijzigd)
    Q_PROPERTY(QString importeren READ importeren NOTIFY gewijzigd)
    Q_PROPERTY(QString sluiten READ sluiten NOTIFY gewijzigd)
    Q_PROPERTY(QString bladeren READ bladeren NOTIFY gewijzigd)
    Q_PROPERTY(QString zodxInformatieLink READ zodxInformatieLink NOTIFY gewijzigd)
    Q_PROPERTY(QString programmaUitleg READ programmaUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString bronWatermerk READ bronWatermerk NOTIFY gewijzigd)
    Q_PROPERTY(QString bronNogGeenBestand READ bronNogGeenBestand NOTIFY gewijzigd)
    Q_PROPERTY(QString bronNietHerkend READ bronNietHerkend NOTIFY gewijzigd)
    Q_PROPERTY(QString bronBestandGeheugenTekort READ bronBestandGeheugenTekort NOTIFY gewijzigd)
    Q_PROPERTY(QString bronBestandGewijzigd READ bronBestandGewijzigd NOTIFY gewijzigd)
    Q_PROPERTY(QString bronTekstHerkend READ bronTekstHerkend NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingUitleg READ toewijzingUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingVoorbeeldKop READ toewijzingVoorbeeldKop NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingTekensetKop READ toewijzingTekensetKop NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingTekensetUtf8 READ toewijzingTekensetUtf8 NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingTekensetWindows1252 READ toewijzingTekensetWindows1252 NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingScheidingstekenKop READ toewijzingScheidingstekenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingKomma READ toewijzingKomma NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingPuntkomma READ toewijzingPuntkomma NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingTab READ toewijzingTab NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingVasteBreedte READ toewijzingVasteBreedte NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingVasteBreedteWatermerk READ toewijzingVasteBreedteWatermerk NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingVasteBreedteUitleg READ toewijzingVasteBreedteUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingScheidingstekenOnzeker READ toewijzingScheidingstekenOnzeker NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingKopregelLabel READ toewijzingKopregelLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingKopregelToelichting READ toewijzingKopregelToelichting NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingOmkerenTekenLabel READ toewijzingOmkerenTekenLabel NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingDatumVolgordeKop READ toewijzingDatumVolgordeKop NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingDatumEenOvergebleven READ toewijzingDatumEenOvergebleven NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingDatumNietTeBepalen READ toewijzingDatumNietTeBepalen NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingDatumOnleesbaar READ toewijzingDatumOnleesbaar NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingGeenPersonen READ toewijzingGeenPersonen NOTIFY gewijzigd)
    Q_PROPERTY(QString toewijzingMeldingenKop READ toewijzingMeldingenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString mappenstructuur READ mappenstructuur NOTIFY gewijzigd)
    Q_PROPERTY(QString doelMapKop READ doelMapKop NOTIFY gewijzigd)
    Q_PROPERTY(QString geenMappenUitleg READ geenMappenUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString boomOvernemen READ boomOvernemen NOTIFY gewijzigd)
    Q_PROPERTY(QString onderEenNieuweMap READ onderEenNieuweMap NOTIFY gewijzigd)
    Q_PROPERTY(QString diepteUitleg READ diepteUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString afgeleideMeenemen READ afgeleideMeenemen NOTIFY gewijzigd)
    Q_PROPERTY(QString voorbeeldKop READ voorbeeldKop NOTIFY gewijzigd)
    Q_PROPERTY(QString waarschuwingenKop READ waarschuwingenKop NOTIFY gewijzigd)
    Q_PROPERTY(QString bestaatAl READ bestaatAl NOTIFY gewijzigd)
    Q_PROPERTY(QString doelUitleg READ doelUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString doelWatermerk READ doelWatermerk NOTIFY gewijzigd)
    Q_PROPERTY(QString doelGeschikt READ doelGeschikt NOTIFY gewijzigd)
    Q_PROPERTY(QString quenvarisDraaitNiet READ quenvarisDraaitNiet NOTIFY gewijzigd)
    Q_PROPERTY(QString tijdensImportGeslotenUitleg READ tijdensImportGeslotenUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString opnieuwControleren READ opnieuwControleren NOTIFY gewijzigd)
    Q_PROPERTY(QString annuleren READ annuleren NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigLezen READ bezigLezen NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigVerkennen READ bezigVerkennen NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigVoorvertonen READ bezigVoorvertonen NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigPlannen READ bezigPlannen NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigToekennen READ bezigToekennen NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigSchrijven READ bezigSchrijven NOTIFY gewijzigd)
    Q_PROPERTY(QString bronLezenGeannuleerd READ bronLezenGeannuleerd NOTIFY gewijzigd)
    Q_PROPERTY(QString planGeannuleerd READ planGeannuleerd NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigMetImporteren READ bezigMetImporteren NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigUitleg READ bezigUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString sluitWachtOpImport READ sluitWachtOpImport NOTIFY gewijzigd)
    Q_PROPERTY(QString sluitWachtOpRapport READ sluitWachtOpRapport NOTIFY gewijzigd)
    Q_PROPERTY(QString sluitWachtOpWerk READ sluitWachtOpWerk NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportOpslaan READ rapportOpslaan NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportBron READ rapportBron NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportDoel READ rapportDoel NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportUitkomst READ rapportUitkomst NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportAangemaakt READ rapportAangemaakt NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportNieuweMappen READ rapportNieuweMappen NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportPersonen READ rapportPersonen NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportHoroscopen READ rapportHoroscopen NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportBackup READ rapportBackup NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportBackupUitleg READ rapportBackupUitleg NOTIFY gewijzigd)
    Q_PROPERTY(QString onverwachteFout READ onverwachteFout NOTIFY gewijzigd)
    Q_PROPERTY(QString kiesRizivuzidaBestand READ kiesRizivuzidaBestand NOTIFY gewijzigd)
    Q_PROPERTY(QString kiesDatabase READ kiesDatabase NOTIFY gewijzigd)
    Q_PROPERTY(QString rizivuzidaDatabase READ rizivuzidaDatabase NOTIFY gewijzigd)
    Q_PROPERTY(QString quenvarisDatabase READ quenvarisDatabase NOTIFY gewijzigd)
    Q_PROPERTY(QString alleBestanden READ alleBestanden NOTIFY gewijzigd)
    Q_PROPERTY(QString tekstbestand READ tekstbestand NOTIFY gewijzigd)
    Q_PROPERTY(QString bezigRapportOpslaan READ bezigRapportOpslaan NOTIFY gewijzigd)
    Q_PROPERTY(QString rapportIntegriteit READ rapportIntegriteit NOTIFY gewijzigd)

public:
    // Only the address of the table is kept, so a temporary must not be passed: the getters would
    // then read a destroyed object. The texts can be read straight after construction, and no
    // signal is raised for this first table. With a parent given, Qt deletes this object along
    // with it; without one, the creator has to.
    explicit ImportTekstenObject(const Kern::IImportTeksten& teksten, QObject* ouder = nullptr)
        : QObject(ouder)
        , m_teksten(&teksten)
    {
    }

    // For C++ callers; it is neither a property nor invokable, so QML cannot reach it. The
    // reference stays with the table that was current when it was asked for, so a caller that
    // keeps it must ask again after gewijzigd.
    const Kern::IImportTeksten& Teksten() const { return *m_teksten; }

    // Replaces the table; a table equal to the current one changes nothing.
    void ZetTeksten(const Kern::IImportTeksten& teksten)
    {
        // Equal means the same object here: addresses are compared, not texts, so two separate
        // tables with identical texts count as a change. For an object made with table A, calls
        // with A, B and B again raise the signal once, at the first B.
        if (&teksten == m_teksten)
            return;
        // The pointer has to change before the signal. Directly connected handlers run inside the
        // emit and read the getters there; in the other order they would fetch the old texts, and
        // no second signal would follow to correct them.
        m_teksten = &teksten;
        Q_EMIT gewijzigd();
    }

    // Follows the same route as the texts, so a QML expression that depends on the language itself
    // is refreshed by the same signal.
    QString taalCode() const { return m_teksten->TaalCode(); }
    // The tests for the time-zone notice expect this text as the title of its window, so a change
    // in the table shows there too.
    QString vensterTitel() const { return m_teksten->VensterTitel(); }
    // One text serves both a missing and an unreadable zone file: the notice's tests expect it for
    // either status.
    QString tzdbOntbreekt() const { return m_teksten->TzdbOntbreekt(); }
    QString rapportTzdbIngebouwd() const { return m_teksten->RapportTzdbIngebouwd(); }
    // A property's READ name must match a getter here or the generated code does not compile. The
    // other slips go unnoticed: a getter without a property line is simply undefined in QML, and a
    // getter that calls the wrong table method shows the wrong text.
    QString kopScheiding() const { return m_teksten->KopScheiding(); }
    QString pincodesUitleg() const { return m_teksten->PincodesUitleg(); }
    QString pincodeMapKop() const { return m_teksten->PincodeMapKop(); }
    QString pincodeNieuweKop() const { return m_teksten->PincodeNieuweKop(); }
    QString pincodeWatermerk() const { return m_teksten->PincodeWatermerk(); }
    // The texts share one flat set of names in QML, so the prefix is what keeps this one apart
    // from vragenstellerOnvolledig.
    QString pincodeOnvolledig() const { return m_teksten->PincodeOnvolledig(); }
    QString vragenstellerUitleg() const { return m_teksten->VragenstellerUitleg(); }
    QString vragenstellerBestaande() const { return m_teksten->VragenstellerBestaande(); }
    QString vragenstellerNieuwe() const { return m_teksten->VragenstellerNieuwe(); }
    QString vragenstellerOverslaan() const { return m_teksten->VragenstellerOverslaan(); }
    // Easily swapped with the next one, as both are watermarks with the same prefix; the compiler
    // would accept either table method in either getter.
    QString vragenstellerKiesWatermerk() const { return m_teksten->VragenstellerKiesWatermerk(); }
    QString vragenstellerNaamWatermerk() const { return m_teksten->VragenstellerNaamWatermerk(); }
    QString vragenstellerVoorAlleVolgende() const { return m_teksten->VragenstellerVoorAlleVolgende(); }
    QString vragenstellerUitDezeImport() const { return m_teksten->VragenstellerUitDezeImport(); }
    QString vragenstellerOnvolledig() const { return m_teksten->VragenstellerOnvolledig(); }
    QString vragenstellerZoekLabel() const { return m_teksten->VragenstellerZoekLabel(); }
    QString vragenstellerZoekGeenResultaat() const { return m_teksten->VragenstellerZoekGeenResultaat(); }
    QString vragenstellerAllesVoorgesteld() const { return m_teksten->VragenstellerAllesVoorgesteld(); }
    // Title and body are separate entries that are read separately. Both follow the same signal,
    // so after a change of language they come from the same table again.
    QString fictieveVragenstellerNotitieTitel() const { return m_teksten->FictieveVragenstellerNotitieTitel(); }
    QString fictieveVragenstellerNotitie() const { return m_teksten->FictieveVragenstellerNotitie(); }
    // Returned by value, so a text that was read earlier stays valid when the table is replaced;
    // it is merely still in the old language.
    QString vorige() const { return m_teksten->Vorige(); }
    QString volgende() const { return m_teksten->Volgende(); }
    QString importeren() const { return m_teksten->Importeren(); }
    // Named like an action, as are importeren, bladeren, annuleren and others here, but it only
    // gives a text and closes nothing. The notice's tests expect it on the button.
    QString sluiten() const { return m_teksten->Sluiten(); }
    QString bladeren() const { return m_teksten->Bladeren(); }
    QString zodxInformatieLink() const { return m_teksten->ZodxInformatieLink(); }
    QString programmaUitleg() const { return m_teksten->ProgrammaUitleg(); }
    QString bronWatermerk() const { return m_teksten->BronWatermerk(); }
    QString bronNogGeenBestand() const { return m_teksten->BronNogGeenBestand(); }
    QString bronNietHerkend() const { return m_teksten->BronNietHerkend(); }
    QString bronBestandGeheugenTekort() const { return m_teksten->BronBestandGeheugenTekort(); }
    QString bronBestandGewijzigd() const { return m_teksten->BronBestandGewijzigd(); }
    QString bronTekstHerkend() const { return m_teksten->BronTekstHerkend(); }
    QString toewijzingUitleg() const { return m_teksten->ToewijzingUitleg(); }
    QString toewijzingVoorbeeldKop() const { return m_teksten->ToewijzingVoorbeeldKop(); }
    QString toewijzingTekensetKop() const { return m_teksten->ToewijzingTekensetKop(); }
    // Even the labels of the character sets come from the table, so QML needs no literal text for
    // them.
    QString toewijzingTekensetUtf8() const { return m_teksten->ToewijzingTekensetUtf8(); }
    QString toewijzingTekensetWindows1252() const { return m_teksten->ToewijzingTekensetWindows1252(); }
    QString toewijzingScheidingstekenKop() const { return m_teksten->ToewijzingScheidingstekenKop(); }
    QString toewijzingKomma() const { return m_teksten->ToewijzingKomma(); }
    QString toewijzingPuntkomma() const { return m_teksten->ToewijzingPuntkomma(); }
    QString toewijzingTab() const { return m_teksten->ToewijzingTab(); }
    QString toewijzingVasteBreedte() const { return m_teksten->ToewijzingVasteBreedte(); }
    QString toewijzingVasteBreedteWatermerk() const { return m_teksten->ToewijzingVasteBreedteWatermerk(); }
    QString toewijzingVasteBreedteUitleg() const { return m_teksten->ToewijzingVasteBreedteUitleg(); }
    QString toewijzingScheidingstekenOnzeker() const { return m_teksten->ToewijzingScheidingstekenOnzeker(); }
    QString toewijzingKopregelLabel() const { return m_teksten->ToewijzingKopregelLabel(); }
    QString toewijzingKopregelToelichting() const { return m_teksten->ToewijzingKopregelToelichting(); }
    QString toewijzingOmkerenTekenLabel() const { return m_teksten->ToewijzingOmkerenTekenLabel(); }
    QString toewijzingDatumVolgordeKop() const { return m_teksten->ToewijzingDatumVolgordeKop(); }
    // This object does not know which of the date texts applies; that choice is left to whoever
    // reads them.
    QString toewijzingDatumEenOvergebleven() const { return m_teksten->ToewijzingDatumEenOvergebleven(); }
    QString toewijzingDatumNietTeBepalen() const { return m_teksten->ToewijzingDatumNietTeBepalen(); }
    QString toewijzingDatumOnleesbaar() const { return m_teksten->ToewijzingDatumOnleesbaar(); }
    QString toewijzingGeenPersonen() const { return m_teksten->ToewijzingGeenPersonen(); }
    QString toewijzingMeldingenKop() const { return m_teksten->ToewijzingMeldingenKop(); }
    QString mappenstructuur() const { return m_teksten->Mappenstructuur(); }
    QString doelMapKop() const { return m_teksten->DoelMapKop(); }
    QString geenMappenUitleg() const { return m_teksten->GeenMappenUitleg(); }
    QString boomOvernemen() const { return m_teksten->BoomOvernemen(); }
    QString onderEenNieuweMap() const { return m_teksten->OnderEenNieuweMap(); }
    QString diepteUitleg() const { return m_teksten->DiepteUitleg(); }
    QString afgeleideMeenemen() const { return m_teksten->AfgeleideMeenemen(); }
    QString voorbeeldKop() const { return m_teksten->VoorbeeldKop(); }
    QString waarschuwingenKop() const { return m_teksten->WaarschuwingenKop(); }
    QString bestaatAl() const { return m_teksten->BestaatAl(); }
    QString doelUitleg() const { return m_teksten->DoelUitleg(); }
    QString doelWatermerk() const { return m_teksten->DoelWatermerk(); }
    QString doelGeschikt() const { return m_teksten->DoelGeschikt(); }
    QString quenvarisDraaitNiet() const { return m_teksten->QuenvarisDraaitNiet(); }
    QString tijdensImportGeslotenUitleg() const { return m_teksten->TijdensImportGeslotenUitleg(); }
    QString opnieuwControleren() const { return m_teksten->OpnieuwControleren(); }
    QString annuleren() const { return m_teksten->Annuleren(); }
    // A property read takes no arguments, so each of these busy texts has an entry of its own
    // instead of one text with the phase filled in.
    QString bezigLezen() const { return m_teksten->BezigLezen(); }
    QString bezigVerkennen() const { return m_teksten->BezigVerkennen(); }
    QString bezigVoorvertonen() const { return m_teksten->BezigVoorvertonen(); }
    QString bezigPlannen() const { return m_teksten->BezigPlannen(); }
    QString bezigToekennen() const { return m_teksten->BezigToekennen(); }
    QString bezigSchrijven() const { return m_teksten->BezigSchrijven(); }
    QString bronLezenGeannuleerd() const { return m_teksten->BronLezenGeannuleerd(); }
    QString planGeannuleerd() const { return m_teksten->PlanGeannuleerd(); }
    QString bezigMetImporteren() const { return m_teksten->BezigMetImporteren(); }
    QString bezigUitleg() const { return m_teksten->BezigUitleg(); }
    // The three texts for a close that has to wait differ in what is waited for. Nothing here
    // picks between them, and reading one says nothing about whether such work is running.
    QString sluitWachtOpImport() const { return m_teksten->SluitWachtOpImport(); }
    QString sluitWachtOpRapport() const { return m_teksten->SluitWachtOpRapport(); }
    QString sluitWachtOpWerk() const { return m_teksten->SluitWachtOpWerk(); }
    QString rapportOpslaan() const { return m_teksten->RapportOpslaan(); }
    QString rapportBron() const { return m_teksten->RapportBron(); }
    QString rapportDoel() const { return m_teksten->RapportDoel(); }
    QString rapportUitkomst() const { return m_teksten->RapportUitkomst(); }
    QString rapportAangemaakt() const { return m_teksten->RapportAangemaakt(); }
    QString rapportNieuweMappen() const { return m_teksten->RapportNieuweMappen(); }
    QString rapportPersonen() const { return m_teksten->RapportPersonen(); }
    QString rapportHoroscopen() const { return m_teksten->RapportHoroscopen(); }
    QString rapportBackup() const { return m_teksten->RapportBackup(); }
    QString rapportBackupUitleg() const { return m_teksten->RapportBackupUitleg(); }
    // Needs no message, so it can be used where there is none, as with the empty message that
    // VangAf hands on for a failure of unknown type.
    QString onverwachteFout() const { return m_teksten->OnverwachteFout(); }
    QString kiesRizivuzidaBestand() const { return m_teksten->KiesRizivuzidaBestand(); }
    QString kiesDatabase() const { return m_teksten->KiesDatabase(); }
    QString rizivuzidaDatabase() const { return m_teksten->RizivuzidaDatabase(); }
    QString quenvarisDatabase() const { return m_teksten->QuenvarisDatabase(); }
    QString alleBestanden() const { return m_teksten->AlleBestanden(); }
    QString tekstbestand() const { return m_teksten->Tekstbestand(); }
    QString bezigRapportOpslaan() const { return m_teksten->BezigRapportOpslaan(); }
    // The getters stand in the same order as the property lines above; keeping it that way makes a
    // text that is present in only one of the two lists easy to spot.
    QString rapportIntegriteit() const { return m_teksten->RapportIntegriteit(); }

Q_SIGNALS:
    // Carries no argument, so a handler has to read what it needs again. Bindings are evaluated
    // anew even for a text that is the same in both tables, which matters little for something
    // raised only when the table changes.
    void gewijzigd();

private:
    // A pointer, because a reference could not be moved to another table. It is never null, since
    // both places that set it take the address of a reference, and so the getters use it without a
    // check. The table is not owned or deleted here and must live for as long as it is current. No
    // lock guards the pointer, so replacing the table and reading the texts belong on the same
    // thread.
    const Kern::IImportTeksten* m_teksten;
};

} // namespace Wizard

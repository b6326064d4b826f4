#pragma once

#include "Teksten/IExchangeTeksten.h"
#include "ViewModels/ExportKeuze.h"
#include "ViewModels/HuizenSysteemKaartenModel.h"
#include "ViewModels/HuizenSysteemOptie.h"
#include "ViewModels/HuizenSysteemRijen.h"
#include "ViewModels/ScheidingstekenKeuze.h"
#include "ViewModels/Scherm.h"

#include "Host/IWizardWerk.h"
#include "ViewModels/Kit/Opdracht.h"
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Kit/Taak.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Klok.h"
#include "database/MasterControleResultaat.h"
#include "database/PincodeControleResultaat.h"
#include "database/PincodeToegangService.h"
#include "model/BeveiligingsMapRij.h"
#include "model/BronSelectieOpdracht.h"
#include "model/IBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/PersoonKop.h"
#include "basis/Annulering.h"
#include "texts/DoelDatabaseFout.h"
#include "texts/IImportTeksten.h"
#include "texts/Melding.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringListModel>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Kern {
class GeselecteerdeBronInhoud;
class IExportFormaat;
struct HuizenSysteemKeuze;
class SelectieIndex;
class SelectiePlan;
} // namespace Kern

namespace Wizard {
class ImportTekstenObject;
}

namespace Quenvaris::Exchange {

class ExchangeTekstenObject;
class SelectieMapRij;
class SelectiePersoonRij;

// The one view model of the main window: which screen is shown, the language,
// the hosted import wizard, and the export's source, selection tree and folder
// access. Used on the UI thread only; the unlock checks (with the read of the
// protection after them) run on a worker and hand their outcome back here
// before anyone sees it.
class HoofdViewModel final : public Wizard::IWizardWerk {
    Q_OBJECT
    Q_MOC_INCLUDE("ViewModels/Kit/ImportTekstenObject.h")
    Q_MOC_INCLUDE("ViewModels/ExchangeTekstenObject.h")

    // Screens, language and work.
    Q_PROPERTY(int scherm READ scherm NOTIFY schermChanged)
    Q_PROPERTY(bool isRichting READ isRichting NOTIFY schermChanged)
    Q_PROPERTY(bool isExporteren READ isExporteren NOTIFY schermChanged)
    Q_PROPERTY(bool isImporteren READ isImporteren NOTIFY schermChanged)
    Q_PROPERTY(Wizard::WizardViewModel* wizard READ wizard NOTIFY wizardChanged)
    Q_PROPERTY(Wizard::ImportTekstenObject* teksten READ teksten CONSTANT)
    Q_PROPERTY(Quenvaris::Exchange::ExchangeTekstenObject* exchangeTeksten READ exchangeTeksten CONSTANT)
    Q_PROPERTY(QString databasePad READ databasePad WRITE setDatabasePad NOTIFY databasePadChanged)
    Q_PROPERTY(bool isExportBezig READ isExportBezig NOTIFY isExportBezigChanged)
    Q_PROPERTY(bool sluitenTegengehouden READ sluitenTegengehouden WRITE setSluitenTegengehouden NOTIFY
                   sluitenTegengehoudenChanged)
    Q_PROPERTY(bool isNederlands READ isNederlands WRITE setIsNederlands NOTIFY taalChanged)
    Q_PROPERTY(bool isEngels READ isEngels WRITE setIsEngels NOTIFY taalChanged)
    Q_PROPERTY(bool isDuits READ isDuits WRITE setIsDuits NOTIFY taalChanged)
    Q_PROPERTY(bool isFrans READ isFrans WRITE setIsFrans NOTIFY taalChanged)
    Q_PROPERTY(QString exportSluitWachtTekst READ exportSluitWachtTekst NOTIFY exportSluitWachtTekstChanged)
    Q_PROPERTY(bool kanExportVorige READ kanExportVorige NOTIFY kanExportVorigeChanged)
    Q_PROPERTY(bool kanExporteren READ kanExporteren NOTIFY kanExporterenChanged)
    Q_PROPERTY(bool kanExportVolgende READ kanExportVolgende NOTIFY kanExportVolgendeChanged)

    Q_PROPERTY(Wizard::Opdracht* kiesExporterenCommand READ kiesExporterenCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* kiesImporterenCommand READ kiesImporterenCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* herlaadBronCommand READ herlaadBronCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* exportVolgendeCommand READ exportVolgendeCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* exportVorigeCommand READ exportVorigeCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* exportAnnulerenCommand READ exportAnnulerenCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* openZodxInformatieCommand READ openZodxInformatieCommand CONSTANT)

    // The export source and the selection tree.
    Q_PROPERTY(QString databaseToestand READ databaseToestand NOTIFY databaseToestandChanged)
    Q_PROPERTY(bool bronIsBruikbaar READ bronIsBruikbaar NOTIFY bronIsBruikbaarChanged)
    Q_PROPERTY(bool isDatabaseLezen READ isDatabaseLezen NOTIFY isDatabaseLezenChanged)
    Q_PROPERTY(bool allesExporteren READ allesExporteren WRITE setAllesExporteren NOTIFY allesExporterenChanged)
    Q_PROPERTY(bool eenSelectieGekozen READ eenSelectieGekozen WRITE setEenSelectieGekozen NOTIFY
                   allesExporterenChanged)
    Q_PROPERTY(bool namenVervangen READ namenVervangen WRITE setNamenVervangen NOTIFY namenVervangenChanged)
    Q_PROPERTY(Wizard::RijenModel* selectieMappen READ selectieMappen CONSTANT)
    Q_PROPERTY(int aantalPersonenZonderMap READ aantalPersonenZonderMap NOTIFY aantalPersonenZonderMapChanged)
    Q_PROPERTY(bool heeftPersonenZonderMap READ heeftPersonenZonderMap NOTIFY aantalPersonenZonderMapChanged)
    Q_PROPERTY(QString zonderMapAantalTekst READ zonderMapAantalTekst NOTIFY aantalPersonenZonderMapChanged)
    Q_PROPERTY(bool zonderMapUitgeklapt READ zonderMapUitgeklapt WRITE setZonderMapUitgeklapt NOTIFY
                   zonderMapUitgeklaptChanged)
    Q_PROPERTY(QString zonderMapUitklapTeken READ zonderMapUitklapTeken NOTIFY zonderMapUitgeklaptChanged)
    Q_PROPERTY(Wizard::RijenModel* selectiePersonenZonderMap READ selectiePersonenZonderMap CONSTANT)
    Q_PROPERTY(Wizard::RijenModel* zoekResultaten READ zoekResultaten CONSTANT)
    Q_PROPERTY(QStringListModel* meegetrokkenRegels READ meegetrokkenRegels CONSTANT)
    Q_PROPERTY(QString selectieAantallenTekst READ selectieAantallenTekst NOTIFY selectieGewijzigd)
    Q_PROPERTY(QString selectieFoutTekst READ selectieFoutTekst NOTIFY selectieGewijzigd)
    Q_PROPERTY(bool selectieHeeftMeegetrokkenen READ selectieHeeftMeegetrokkenen NOTIFY selectieGewijzigd)

    // The export's formats, delimiter, steps and report.
    Q_PROPERTY(Wizard::RijenModel* formaten READ formaten CONSTANT)
    Q_PROPERTY(Quenvaris::Exchange::ExportKeuzeRij* gekozenFormaat READ gekozenFormaat WRITE setGekozenFormaat NOTIFY
                   gekozenFormaatChanged)
    Q_PROPERTY(bool isTekstFormaat READ isTekstFormaat NOTIFY gekozenFormaatChanged)
    Q_PROPERTY(bool isZodxFormaat READ isZodxFormaat NOTIFY gekozenFormaatChanged)
    Q_PROPERTY(Wizard::RijenModel* scheidingstekens READ scheidingstekens CONSTANT)
    Q_PROPERTY(Quenvaris::Exchange::ScheidingstekenKeuze* gekozenScheidingsteken READ gekozenScheidingsteken WRITE
                   setGekozenScheidingsteken NOTIFY gekozenScheidingstekenChanged)
    Q_PROPERTY(bool zodxLinkMislukt READ zodxLinkMislukt NOTIFY zodxLinkFoutChanged)
    Q_PROPERTY(QString zodxLinkFout READ zodxLinkFout NOTIFY zodxLinkFoutChanged)
    Q_PROPERTY(int exportStap READ exportStap NOTIFY exportStapChanged)
    Q_PROPERTY(bool isExportBronFormaat READ isExportBronFormaat NOTIFY exportStapChanged)
    Q_PROPERTY(bool isExportSelectie READ isExportSelectie NOTIFY exportStapChanged)
    Q_PROPERTY(bool isExportUitvoeren READ isExportUitvoeren NOTIFY exportStapChanged)
    Q_PROPERTY(QString exportStapTitel READ exportStapTitel NOTIFY exportStapTitelChanged)
    Q_PROPERTY(QString exportVolgendeTekst READ exportVolgendeTekst NOTIFY exportVolgendeTekstChanged)
    Q_PROPERTY(QString exportVerslag READ exportVerslag NOTIFY exportVerslagChanged)

    // The exchange export's receiver and house system.
    Q_PROPERTY(bool isAndereQuenvarisInstallatie READ isAndereQuenvarisInstallatie WRITE
                   setIsAndereQuenvarisInstallatie NOTIFY isAndereQuenvarisInstallatieChanged)
    Q_PROPERTY(bool isAnderProgramma READ isAnderProgramma WRITE setIsAnderProgramma NOTIFY
                   isAndereQuenvarisInstallatieChanged)
    Q_PROPERTY(Wizard::RijenModel* huizenSystemen READ huizenSystemen CONSTANT)
    Q_PROPERTY(Quenvaris::Exchange::HuizenSysteemOptieRij* gekozenHuizenSysteem READ gekozenHuizenSysteem WRITE
                   setGekozenHuizenSysteem NOTIFY gekozenHuizenSysteemChanged)
    Q_PROPERTY(bool huizenSysteemStandaardTerugvalZichtbaar READ huizenSysteemStandaardTerugvalZichtbaar NOTIFY
                   huizenSysteemStandaardTerugvalZichtbaarChanged)
    Q_PROPERTY(int huizenSysteemGranulariteit READ huizenSysteemGranulariteit NOTIFY huizenSysteemGranulariteitChanged)
    Q_PROPERTY(bool isEenSysteemVoorAlles READ isEenSysteemVoorAlles WRITE setIsEenSysteemVoorAlles NOTIFY
                   huizenSysteemGranulariteitChanged)
    Q_PROPERTY(bool isPerKaartsoort READ isPerKaartsoort WRITE setIsPerKaartsoort NOTIFY
                   huizenSysteemGranulariteitChanged)
    Q_PROPERTY(bool isPerKaart READ isPerKaart WRITE setIsPerKaart NOTIFY huizenSysteemGranulariteitChanged)
    Q_PROPERTY(Wizard::RijenModel* huizenSysteemSoorten READ huizenSysteemSoorten CONSTANT)
    Q_PROPERTY(Quenvaris::Exchange::HuizenSysteemKaartenModel* huizenSysteemKaarten READ huizenSysteemKaarten CONSTANT)
    Q_PROPERTY(bool huizenSysteemKaartenLaden READ huizenSysteemKaartenLaden NOTIFY huizenSysteemKaartenLadenChanged)

    // The person search.
    Q_PROPERTY(QString zoekTekst READ zoekTekst WRITE setZoekTekst NOTIFY zoekTekstChanged)
    Q_PROPERTY(bool zoekHeeftMeer READ zoekHeeftMeer NOTIFY zoekResultatenChanged)
    Q_PROPERTY(bool heeftZoekResultaten READ heeftZoekResultaten NOTIFY zoekResultatenChanged)
    Q_PROPERTY(bool zoekGeenResultaat READ zoekGeenResultaat NOTIFY zoekResultatenChanged)
    Q_PROPERTY(QString zoekMeerTekst READ zoekMeerTekst NOTIFY zoekMeerTekstChanged)

    // Folder access.
    Q_PROPERTY(bool heeftMasterwachtwoord READ heeftMasterwachtwoord NOTIFY heeftMasterwachtwoordChanged)

    // A failure of what QML wrote or called, shown on the screen the user looks at.
    Q_PROPERTY(QString foutTekst READ foutTekst NOTIFY foutTekstChanged)

public:
    // The export's runner, set by the main window: true when its report is to be shown.
    using ExportUitvoerderFunctie = std::function<Wizard::Taak<bool>()>;

    // No settings path means "instellingen.json" in the main program's
    // settings folder; no database path means "astrologie.db" in its data
    // folder. The database is read on a worker that starts here; the window
    // shows itself meanwhile.
    explicit HoofdViewModel(std::optional<QString> instellingenPad = std::nullopt,
                            std::optional<QString> databasePad = std::nullopt, QObject* ouder = nullptr);
    ~HoofdViewModel() override;

    // The export formats' keys, and the import sources every wizard gets.
    static const std::vector<QString>& FormaatSleutels();
    static const Wizard::WizardViewModel::Bronnen& ImportBronnen();

    const QString& InstellingenPad() const { return m_instellingenPad; }
    std::shared_ptr<Kern::IExterneLinkOpener> LinkOpener;
    ExportUitvoerderFunctie ExportUitvoerder;
    // What each new wizard gets besides its sources; tests replace it.
    Wizard::WizardOmgeving WizardOmgeving;
    // The clock of the unlock checks; empty means the system clock.
    Kern::Klok Klok;

    // ---- what the export's formats, steps, search and house systems add ----
    // Until they are built these do nothing.
    std::function<void()> VulFormaten = [] {};
    std::function<void()> VulHuizenSystemen = [] {};
    std::function<void()> HerbereekHuizenSysteemSoortNamen = [] {};
    std::function<void()> VerversHuizenSysteemKaarten = [] {};
    std::function<void()> VulHuizenSysteemSoorten = [] {};
    std::function<void()> WisHuizenSysteemRijen = [] {};
    std::function<void()> VergeetHuizenSysteemKeuzes = [] {};
    std::function<void()> MarkeerAdviesVerouderd = [] {};
    std::function<void()> WisScheidingstekens = [] {};
    std::function<void()> BeginExportStappen = [] {};
    std::function<void()> WisExportVerslag = [] {};
    std::function<void()> ExportVorige = [] {};
    std::function<void()> ExportAnnuleren = [] {};
    std::function<Wizard::Taak<Wizard::Niets>()> ExportVolgendeAsync = [] {
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    };
    std::function<Wizard::Taak<Wizard::Niets>()> OpenZodxInformatieAsync = [] {
        return Wizard::Taak<Wizard::Niets>::Klaar({});
    };
    // The chosen format's key, none when none is chosen.
    std::function<std::optional<QString>()> GekozenFormaatSleutel = [] { return std::optional<QString>(); };
    // Reruns the person search with the current access; given the search text.
    std::function<void()> VoerZoektochtUit = [] {};
    std::function<bool()> ZoekTekstIsLeeg = [] { return true; };
    std::function<void()> WisZoektocht = [] {};
    // The running export's cancellation source, none when none runs.
    Kern::AnnuleringsBron* ExportAnnulering = nullptr;

    // ---- the export's formats, delimiter, steps and report ----
    enum class ExportStap : qint32 { BronFormaat = 0, Selectie = 1, Uitvoeren = 2 };

    std::optional<ExportKeuze> GekozenFormaat() const;
    // Chooses the listed format of that key; another key chooses none.
    void KiesFormaat(const QString& sleutel);
    void VerversAdvies();
    // The chosen delimiter after renewing stale advice; tab when none is chosen.
    QChar HuidigScheidingsteken();
    // The writer of the chosen format, none without one. The exchange format's
    // settings are read from the settings file at each use.
    std::unique_ptr<Kern::IExportFormaat> BouwFormaat();
    // The selected content the writer reads, none without a source, index or
    // plan. It owns none of them.
    std::unique_ptr<Kern::GeselecteerdeBronInhoud> MaakExportBron() const;
    ExportStap HuidigeExportStap() const { return m_exportStap; }
    // One error text as the whole report.
    void ToonFout(const QString& tekst);
    // The report of a written file.
    void ToonVerslag(const QString& pad, std::vector<Kern::Melding> meldingen, QStringList extraRegels);

    Wizard::RijenModel* formaten() const { return m_formaten; }
    ExportKeuzeRij* gekozenFormaat() const { return m_gekozenFormaat; }
    void setGekozenFormaat(ExportKeuzeRij* rij);
    bool isTekstFormaat() const;
    bool isZodxFormaat() const;
    Wizard::RijenModel* scheidingstekens() const { return m_scheidingstekens; }
    ScheidingstekenKeuze* gekozenScheidingsteken() const { return m_gekozenScheidingsteken; }
    void setGekozenScheidingsteken(ScheidingstekenKeuze* rij);
    bool zodxLinkMislukt() const { return m_zodxLinkMislukt; }
    QString zodxLinkFout() const;
    int exportStap() const { return static_cast<int>(m_exportStap); }
    bool isExportBronFormaat() const { return m_exportStap == ExportStap::BronFormaat; }
    bool isExportSelectie() const { return m_exportStap == ExportStap::Selectie; }
    bool isExportUitvoeren() const { return m_exportStap == ExportStap::Uitvoeren; }
    QString exportStapTitel() const;
    QString exportVolgendeTekst() const;
    QString exportVerslag() const;

    // ---- screens, language and work ----
    Scherm HuidigScherm() const { return m_scherm; }
    Wizard::WizardViewModel* Wizard() const { return m_wizard; }
    const Kern::IImportTeksten& Teksten() const { return *m_teksten; }
    // The executable's texts in the language of the import texts.
    const Teksten::IExchangeTeksten& ExchangeTeksten() const;

    void KiesExporteren();
    void KiesImporteren();
    void Terug();
    void KiesTaal(const QString& code);
    // Set by the export's steps around the run of the export.
    void ZetIsExportBezig(bool bezig);
    bool IsExportBezig() const { return m_isExportBezig; }

    bool isWerkBezig() const override;
    void setSluitenTegengehouden(bool tegengehouden) override;
    void AnnuleerLichtWerk() override;
    void AnnuleerWerk() override;
    void Dispose() override;

    int scherm() const { return static_cast<int>(m_scherm); }
    bool isRichting() const { return m_scherm == Scherm::Richting; }
    bool isExporteren() const { return m_scherm == Scherm::Exporteren; }
    bool isImporteren() const { return m_scherm == Scherm::Importeren; }
    Wizard::WizardViewModel* wizard() const { return m_wizard; }
    Wizard::ImportTekstenObject* teksten() const { return m_tekstenObject; }
    ExchangeTekstenObject* exchangeTeksten() const { return m_exchangeTekstenObject; }
    QString databasePad() const { return m_databasePad; }
    void setDatabasePad(const QString& pad);
    bool isExportBezig() const { return m_isExportBezig; }
    bool sluitenTegengehouden() const { return m_sluitenTegengehouden; }
    bool isNederlands() const;
    bool isEngels() const;
    bool isDuits() const;
    bool isFrans() const;
    void setIsNederlands(bool waarde);
    void setIsEngels(bool waarde);
    void setIsDuits(bool waarde);
    void setIsFrans(bool waarde);
    QString exportSluitWachtTekst() const;
    bool kanExportVorige() const { return !m_isExportBezig; }
    bool kanExporteren() const;
    bool kanExportVolgende() const;

    Wizard::Opdracht* kiesExporterenCommand() const { return m_kiesExporterenCommand; }
    Wizard::Opdracht* kiesImporterenCommand() const { return m_kiesImporterenCommand; }
    Wizard::Opdracht* herlaadBronCommand() const { return m_herlaadBronCommand; }
    Wizard::Opdracht* exportVolgendeCommand() const { return m_exportVolgendeCommand; }
    Wizard::Opdracht* exportVorigeCommand() const { return m_exportVorigeCommand; }
    Wizard::Opdracht* exportAnnulerenCommand() const { return m_exportAnnulerenCommand; }
    Wizard::Opdracht* openZodxInformatieCommand() const { return m_openZodxInformatieCommand; }

    // ---- the export source and the selection tree ----
    enum class DatabaseSoort : qint32 { GeenDatabase = 0, Onleesbaar = 1, GeenPersonen = 2, Geladen = 3 };
    enum class SelectieFout : qint32 { Geen = 0, DatabaseBezet = 1, Anders = 2 };

    // Reads the database again on a worker; the unlocks whose folder is still
    // protected by the same PIN stay. The task ends once this read's outcome is
    // shown, or once a newer read or the disposal has made it moot.
    Wizard::Taak<Wizard::Niets> HerlaadDatabase();
    // Reads the database again after an import wrote into it, as a reload
    // does; the ticks and opened folders that still exist stay too.
    Wizard::Taak<Wizard::Niets> HerleesNaImport();
    // A read of the database runs on its worker.
    bool isDatabaseLezen() const { return m_leesWerk.has_value(); }
    // Whether that path names the database the export screens show.
    bool IsGetoondeDatabase(const QString& pad) const;
    DatabaseSoort DatabaseToestandSoort() const { return m_databaseSoort; }
    SelectieFout SelectieFoutSoort() const { return m_selectieFout; }
    Kern::SelectiePlan* Selectie() const { return m_selectie.get(); }
    Kern::GeselecteerdeBronInhoud* GeselecteerdeBron() const { return m_geselecteerdeBron.get(); }
    const Kern::IBronInhoud* ExportBron() const { return m_bron.get(); }
    const std::set<qint32>& GekozenMapIds() const { return m_gekozenMapIds; }
    const std::set<qint32>& GekozenPersoonIds() const { return m_gekozenPersoonIds; }
    const QHash<qint32, std::vector<SelectieMapRij*>>& KinderenPerMap() const { return m_kinderenPerMap; }
    const QHash<qint32, std::optional<qint32>>& OuderVanMap() const { return m_ouderVanMap; }
    const std::vector<Kern::Melding>& SelectieMeldingen() const { return m_selectieMeldingen; }
    qint64 SelectieMeldingenTotaal() const { return m_selectieMeldingenTotaal; }
    bool TrekOudersMeeVoorHuidigFormaat() const;
    void HerbereekSelectie();
    void HerbereekMapLabels();
    // Runs an action on the working file; a SQLite or input-output failure
    // becomes the selection error and gives false.
    bool ProbeerWerkbestand(const std::function<void()>& actie);
    QString NaamVan(qint32 id) const;
    std::vector<SelectieMapRij*> AlleMapRijen() const;
    std::vector<SelectiePersoonRij*> AllePersoonRijen() const;
    SelectieMapRij* MapRij(qint32 id) const;

    QString databaseToestand() const;
    bool bronIsBruikbaar() const { return m_bronIsBruikbaar; }
    bool allesExporteren() const { return m_allesExporteren; }
    void setAllesExporteren(bool waarde);
    bool eenSelectieGekozen() const { return !m_allesExporteren; }
    void setEenSelectieGekozen(bool waarde);
    bool namenVervangen() const { return m_namenVervangen; }
    void setNamenVervangen(bool waarde);
    Wizard::RijenModel* selectieMappen() const { return m_selectieMappen; }
    int aantalPersonenZonderMap() const { return m_aantalPersonenZonderMap; }
    bool heeftPersonenZonderMap() const { return m_aantalPersonenZonderMap > 0; }
    QString zonderMapAantalTekst() const;
    bool zonderMapUitgeklapt() const { return m_zonderMapUitgeklapt; }
    void setZonderMapUitgeklapt(bool waarde);
    QString zonderMapUitklapTeken() const;
    Wizard::RijenModel* selectiePersonenZonderMap() const { return m_selectiePersonenZonderMap; }
    Wizard::RijenModel* zoekResultaten() const { return m_zoekResultaten; }
    QStringListModel* meegetrokkenRegels() const { return m_meegetrokkenRegels; }
    QString selectieAantallenTekst() const;
    QString selectieFoutTekst() const;
    bool selectieHeeftMeegetrokkenen() const { return m_meegetrokkenRegels->rowCount() > 0; }

    // ---- the exchange export's receiver and house system ----
    bool IsAndereQuenvarisInstallatie() const { return m_isAndereQuenvarisInstallatie; }
    std::optional<HuizenSysteemOptie> GekozenHuizenSysteem() const;
    // Chooses the listed system of that key; another key chooses none.
    void KiesHuizenSysteem(const QString& sleutel);
    // None for a second installation of the main program, which applies its own setting.
    std::optional<Kern::HuizenSysteemKeuze> BouwHuizenSysteemKeuze();

    bool isAndereQuenvarisInstallatie() const { return m_isAndereQuenvarisInstallatie; }
    void setIsAndereQuenvarisInstallatie(bool waarde);
    bool isAnderProgramma() const { return !m_isAndereQuenvarisInstallatie; }
    void setIsAnderProgramma(bool waarde);
    Wizard::RijenModel* huizenSystemen() const { return m_huizenSystemen; }
    HuizenSysteemOptieRij* gekozenHuizenSysteem() const { return m_gekozenHuizenSysteem; }
    void setGekozenHuizenSysteem(HuizenSysteemOptieRij* rij);
    bool huizenSysteemStandaardTerugvalZichtbaar() const { return m_huizenSysteemTerugvalZichtbaar; }

    enum class HuizenSysteemGranulariteit : qint32 { EenSysteemVoorAlles = 0, PerKaartsoort = 1, PerKaart = 2 };
    // Identifies a per-kind row; the natal chart is the row without a kind.
    struct SoortSleutel {
        bool IsRadix = true;
        Kern::BronHoroscoopSoort Soort {};
        static SoortSleutel Voor(std::optional<Kern::BronHoroscoopSoort> soort)
        {
            return soort ? SoortSleutel {false, *soort} : SoortSleutel {true, Kern::BronHoroscoopSoort {}};
        }
        bool operator==(const SoortSleutel&) const = default;
    };
    struct KaartPersoon {
        qint32 Id = 0;
        QString Naam;
        bool HeeftGeboortegegevens = false;
        std::optional<QString> RadixLabel;
        bool operator==(const KaartPersoon&) const = default;
    };
    using KaartKeuze = HuizenSysteemKaartenModel::Keuze;

    HuizenSysteemGranulariteit Granulariteit() const { return m_granulariteit; }
    void ZetGranulariteit(HuizenSysteemGranulariteit granulariteit);
    // Rebuilds the per-chart rows on a worker; the rows of the latest rebuild
    // replace the list on the UI thread.
    void VulHuizenSysteemKaarten();
    const QHash<Kern::BronKaartVerwijzing, KaartKeuze>& KaartKeuzes() const { return m_kaartKeuzes; }
    bool huizenSysteemKaartenLaden() const { return m_kaartenLaden; }
    int huizenSysteemGranulariteit() const { return static_cast<int>(m_granulariteit); }
    bool isEenSysteemVoorAlles() const { return m_granulariteit == HuizenSysteemGranulariteit::EenSysteemVoorAlles; }
    bool isPerKaartsoort() const { return m_granulariteit == HuizenSysteemGranulariteit::PerKaartsoort; }
    bool isPerKaart() const { return m_granulariteit == HuizenSysteemGranulariteit::PerKaart; }
    void setIsEenSysteemVoorAlles(bool waarde);
    void setIsPerKaartsoort(bool waarde);
    void setIsPerKaart(bool waarde);
    Wizard::RijenModel* huizenSysteemSoorten() const { return m_huizenSysteemSoorten; }
    HuizenSysteemKaartenModel* huizenSysteemKaarten() const { return m_huizenSysteemKaarten; }

    // ---- the person search ----
    static constexpr qint32 ZoekMaximum = 200;
    // The wait after the last change of the text before a search starts.
    std::chrono::milliseconds ZoekVertraging {200};
    // The query of the search, run on a worker; tests hold it to see who waits for it.
    using ZoekFunctie = std::function<std::vector<Kern::PersoonKop>(
        const Kern::IBronInhoud* inhoud, const QString& tekst, qint32 max,
        const std::function<bool(const Kern::PersoonKop&)>& filter, const Kern::AnnuleringsToken& token)>;
    ZoekFunctie ZoekPersonen;
    qint32 ZoekGeneratie() const { return m_zoekGeneratie; }
    QString zoekTekst() const { return m_zoekTekst; }
    void setZoekTekst(const QString& tekst);
    bool zoekHeeftMeer() const { return m_zoekHeeftMeer; }
    bool heeftZoekResultaten() const { return m_zoekResultaten->aantal() > 0; }
    bool zoekGeenResultaat() const { return !m_zoekTekst.trimmed().isEmpty() && m_zoekResultaten->aantal() == 0; }
    QString zoekMeerTekst() const;

    // ---- folder access ----
    void HerbereekToegankelijkheid();
    const std::vector<Kern::BeveiligingsMapRij>& BeveiligingsMappen() const { return m_beveiligingsMappen; }
    const QSet<qint32>& OntgrendeldeMappen() const { return m_ontgrendeldeMappen; }
    const Kern::MapToegankelijkheid& Toegankelijkheid() const { return *m_toegankelijkheid; }
    bool ToegangscontroleMislukt() const { return m_toegangMislukt; }
    bool HeeftToegangService() const { return m_toegang.has_value(); }
    std::optional<Kern::BeveiligingsMapRij> ZoekBeveiligingsMap(qint32 mapId) const;
    // On the UI thread: the check, then its outcome applied, then the answer.
    Kern::PincodeControleResultaat ProbeerMapPincode(qint32 mapId, const std::optional<QString>& pincode);
    Kern::MasterControleResultaat ProbeerMasterwachtwoord(qint32 mapId, const std::optional<QString>& wachtwoord);
    // For the dialogs: the check runs on a worker, its outcome is applied on
    // the UI thread, and only then does the task end with the answer. Call on
    // the UI thread; the dialog awaits the task without blocking it.
    Wizard::Taak<Kern::PincodeControleResultaat> ProbeerMapPincodeAsync(qint32 mapId,
                                                                        std::optional<QString> pincode);
    Wizard::Taak<Kern::MasterControleResultaat> ProbeerMasterwachtwoordAsync(qint32 mapId,
                                                                            std::optional<QString> wachtwoord);
    bool heeftMasterwachtwoord() const { return m_heeftMasterwachtwoord; }

    // ---- failures of what QML wrote or called ----
    QString foutTekst() const { return m_foutTekst; }
    // Where such a failure shows: the error text above the screens.
    Wizard::FoutWeergave ToonFout();

Q_SIGNALS:
    void schermChanged();
    void wizardChanged();
    void databasePadChanged();
    void isExportBezigChanged();
    void sluitenTegengehoudenChanged();
    void taalChanged();
    void exchangeTekstenChanged();
    void exportSluitWachtTekstChanged();
    void kanExportVorigeChanged();
    void kanExporterenChanged();
    void kanExportVolgendeChanged();
    // Raised for the export's report, step title, forward text, information
    // link failure and search texts when the language changes.
    void exportVerslagChanged();
    void exportStapTitelChanged();
    void exportVolgendeTekstChanged();
    void zodxLinkFoutChanged();
    void zoekMeerTekstChanged();
    void zoekTekstChanged();
    void isAndereQuenvarisInstallatieChanged();
    void gekozenHuizenSysteemChanged();
    void huizenSysteemStandaardTerugvalZichtbaarChanged();
    void huizenSysteemGranulariteitChanged();
    void zoekResultatenChanged();
    void gekozenFormaatChanged();
    void gekozenScheidingstekenChanged();
    void exportStapChanged();

    void databaseToestandChanged();
    void bronIsBruikbaarChanged();
    void allesExporterenChanged();
    void namenVervangenChanged();
    void aantalPersonenZonderMapChanged();
    void zonderMapUitgeklaptChanged();
    void selectieGewijzigd();
    void heeftMasterwachtwoordChanged();
    void huizenSysteemKaartenLadenChanged();
    void foutTekstChanged();
    void isDatabaseLezenChanged();

private:
    void ZetScherm(Scherm scherm);
    void ZetWizard(Wizard::WizardViewModel* wizard);
    void ZetTeksten(const Kern::IImportTeksten& teksten);
    void OnTekstenChanged();
    void OnIsExportBezigChanged(bool bezig);
    void VerwijderWizard();
    void MaakOpdrachten();
    void ZetFoutTekst(const QString& tekst);

    // The export source.
    // What the worker read: the working file with its index, or why not.
    struct Lezing;
    // What outlives the re-read after an import: the unlocks, with the PINs
    // they were given for, the ticks and the opened folders. A reload keeps none.
    struct Herstel {
        QSet<qint32> ontgrendeld;
        QHash<qint32, std::optional<QString>> pincodes;
        bool naImport = false;
        std::set<qint32> mapIds;
        std::set<qint32> persoonIds;
        QSet<qint32> uitgeklapt;
        bool zonderMapUitgeklapt = false;
    };
    Herstel HerstelNaImport() const;
    Wizard::Taak<Wizard::Niets> LeesDatabase(Herstel herstel);
    void PasLezingToe(Lezing lezing, const Herstel& herstel);
    // Cancels the running read; its outcome, should it still come, is dropped.
    void StopLezen();
    void LaatBronLos();
    // The folders' protection as read from the database: the rows numbered as
    // the source numbers its folders, whether a master password is set, or
    // why it could not be read.
    struct ToegangStand {
        std::vector<Kern::BeveiligingsMapRij> mappen;
        bool heeftMasterwachtwoord = false;
        bool mislukt = false;
        bool bezet = false;
        QString foutTekst;
    };
    // eigen: the source's own numbers of its folders (none when they fit in
    // 32 bits). Reads the database only, so it may run on a worker.
    static ToegangStand LeesToegang(const Kern::PincodeToegangService& toegang,
                                    const std::shared_ptr<const Kern::BronEigenIds>& eigen);
    void PasToegangToe(const ToegangStand& stand);
    void HerbereekToegankelijkheid(const ToegangStand* gelezen);
    // A plan made on the read's worker, taken instead of a new one while the
    // read is applied when the choice it was made for is still the choice.
    struct VoorbereidPlan {
        std::optional<Kern::BronSelectieOpdracht> opdracht;
        QSet<qint32> ontgrendeld;
        std::unique_ptr<Kern::SelectiePlan> plan;
    };
    // gelezen: the protection the read's worker read; none reads it now.
    // herbereken: the plan is made again at once.
    void BouwSelectieboom(const ToegangStand* gelezen = nullptr, bool herbereken = true);
    static std::optional<VoorbereidPlan> MaakEerstePlan(const Lezing& lezing, const Herstel& herstel, bool alles,
                                                        bool trekOudersMee);
    void LaatVoorbereidPlanLos();
    void ZetBronIsBruikbaar(bool waarde);
    void ZetAantalPersonenZonderMap(qint32 aantal);
    SelectieMapRij* NieuweMapRij(const QString& naam, qint32 id, std::optional<qint32> ouder);
    std::unique_ptr<SelectiePersoonRij> NieuwePersoonRij(qint32 id, const QString& naam, std::optional<qint32> map);
    void OpMapRijGewijzigd(SelectieMapRij* rij, bool uitklapping);
    void OpPersoonRijGewijzigd(SelectiePersoonRij* rij);
    void LaadMapPersonen(SelectieMapRij* rij);
    void LaatMapPersonenLos(SelectieMapRij* rij);
    void LaatPersonenLos(Wizard::RijenModel* lijst);
    void LaadPersonen(Wizard::RijenModel* lijst, std::optional<qint32> mapId);
    void VernieuwStaat();
    void HerbereekSelectieUitrekenen();
    void ZetSelectieFout(const std::exception& fout);
    void PasSelectieFoutToe(SelectieFout soort, const QString& bericht);
    void MeldSelectieGewijzigd();
    void LaatPlanLos(std::unique_ptr<Kern::SelectiePlan> plan);

    // The export's formats and steps.
    void InstalleerExport();
    void VulExportFormaten();
    void BerekenAdvies();
    void ZetExportStap(ExportStap stap);
    void WisVerslag();
    Wizard::Taak<Wizard::Niets> ExportVolgendeUitvoeren();
    void RondExportAf(const Wizard::Taak<bool>& klaar, const std::shared_ptr<Kern::AnnuleringsBron>& bron);

    // The house system.
    void VulHuizenSysteemOpties();
    void ZetHuizenSysteemTerugvalZichtbaar(bool waarde);
    void InstalleerHuizenSystemen();
    void VulSoortRijen();
    // Cancels the rebuild of the per-chart rows and waits for its worker,
    // which reads the plan.
    void StopKaartenWerk();
    void ZetKaartenLaden(bool laden);
    void AlleHuizenSysteemRijenHerleid();

    // The person search.
    void InstalleerZoeken();
    void OnZoekTekstChanged();
    void ZoekAsync(qint32 generatie, QString tekst, std::shared_ptr<Kern::AnnuleringsBron> bron,
                   std::shared_ptr<const Kern::MapToegankelijkheid> toegang);
    void ToonZoekResultaten(const std::vector<Kern::PersoonKop>& koppen);
    // Cancels the running search and waits for its worker, which reads the working file.
    void StopZoektocht();
    // A search runs while it waits for its delay or a worker of it still reads.
    bool ZoekLoopt() const;
    void ZetZoekWachtend(bool wachtend);

    // Folder access.
    void ZetSubmappen(SelectieMapRij* rij);
    void ZetHeeftMasterwachtwoord(bool waarde);
    // gelezen: the protection read right after the check; none reads it now.
    void PasOntgrendelingToe(qint32 mapId, bool juist, const ToegangStand* gelezen = nullptr);
    template <class R, class C> Wizard::Taak<R> Ontgrendel(qint32 mapId, C controle);
    void ControleBeeindigd();

    QString m_instellingenPad;
    QString m_databasePad;
    Scherm m_scherm = Scherm::Richting;
    QPointer<Wizard::WizardViewModel> m_wizard;
    const Kern::IImportTeksten* m_teksten;
    Wizard::ImportTekstenObject* m_tekstenObject;
    ExchangeTekstenObject* m_exchangeTekstenObject;
    bool m_isExportBezig = false;
    bool m_sluitenTegengehouden = false;
    bool m_uitgesteldeDispose = false;
    bool m_uitgesteldeHerberekening = false;
    // A selection error that came while an export ran, applied when it ends.
    std::optional<std::pair<SelectieFout, QString>> m_uitgesteldeSelectieFout;

    Wizard::Opdracht* m_kiesExporterenCommand = nullptr;
    Wizard::Opdracht* m_kiesImporterenCommand = nullptr;
    Wizard::Opdracht* m_herlaadBronCommand = nullptr;
    Wizard::Opdracht* m_exportVolgendeCommand = nullptr;
    Wizard::Opdracht* m_exportVorigeCommand = nullptr;
    Wizard::Opdracht* m_exportAnnulerenCommand = nullptr;
    Wizard::Opdracht* m_openZodxInformatieCommand = nullptr;

    // Owned, and disposed in the order plan, index, source.
    std::unique_ptr<Kern::IBronInhoud> m_bron;
    std::unique_ptr<Kern::SelectieIndex> m_index;
    std::unique_ptr<Kern::SelectiePlan> m_selectie;
    std::optional<VoorbereidPlan> m_voorbereidPlan;
    std::unique_ptr<Kern::GeselecteerdeBronInhoud> m_geselecteerdeBron;
    DatabaseSoort m_databaseSoort = DatabaseSoort::GeenDatabase;
    std::optional<Kern::DoelDatabaseFoutException> m_databaseFout;
    std::optional<QString> m_databaseFoutBericht;
    bool m_databaseBezet = false;
    SelectieFout m_selectieFout = SelectieFout::Geen;
    QString m_selectieFoutBericht;
    bool m_bronIsBruikbaar = false;
    bool m_allesExporteren = true;
    bool m_namenVervangen = false;
    std::set<qint32> m_gekozenMapIds;
    std::set<qint32> m_gekozenPersoonIds;
    Wizard::RijenModel* m_selectieMappen;
    QHash<qint32, std::vector<SelectieMapRij*>> m_kinderenPerMap;
    QHash<qint32, std::optional<qint32>> m_ouderVanMap;
    qint32 m_aantalPersonenZonderMap = 0;
    bool m_zonderMapUitgeklapt = false;
    Wizard::RijenModel* m_selectiePersonenZonderMap;
    Wizard::RijenModel* m_zoekResultaten;
    QStringListModel* m_meegetrokkenRegels;
    std::vector<Kern::Melding> m_selectieMeldingen;
    qint64 m_selectieMeldingenTotaal = 0;
    bool m_bijwerken = false;

    std::optional<Kern::PincodeToegangService> m_toegang;
    std::vector<Kern::BeveiligingsMapRij> m_beveiligingsMappen;
    bool m_heeftMasterwachtwoord = false;
    QSet<qint32> m_ontgrendeldeMappen;
    std::unique_ptr<Kern::MapToegankelijkheid> m_toegankelijkheid;
    bool m_toegangMislukt = false;
    // The protection state could not be read because the database was busy.
    bool m_toegangBezet = false;
    Wizard::RijenModel* m_formaten = nullptr;
    QPointer<ExportKeuzeRij> m_gekozenFormaat;
    Wizard::RijenModel* m_scheidingstekens = nullptr;
    QPointer<ScheidingstekenKeuze> m_gekozenScheidingsteken;
    // The chosen delimiter's character: it outlives the candidates' rows.
    std::optional<QChar> m_gekozenTeken;
    bool m_adviesVerouderd = true;
    bool m_zodxLinkMislukt = false;
    ExportStap m_exportStap = ExportStap::BronFormaat;
    std::optional<QString> m_verslagFout;
    std::optional<QString> m_verslagPad;
    std::optional<std::vector<Kern::Melding>> m_verslagMeldingen;
    std::optional<QStringList> m_verslagRegels;
    std::shared_ptr<Kern::AnnuleringsBron> m_exportAnnulering;

    bool m_isAndereQuenvarisInstallatie = true;
    Wizard::RijenModel* m_huizenSystemen = nullptr;
    QPointer<HuizenSysteemOptieRij> m_gekozenHuizenSysteem;
    bool m_huizenSysteemTerugvalZichtbaar = false;
    bool m_huizenSysteemDoorGebruiker = false;
    bool m_huizenSystemenVullen = false;
    HuizenSysteemGranulariteit m_granulariteit = HuizenSysteemGranulariteit::EenSysteemVoorAlles;
    Wizard::RijenModel* m_huizenSysteemSoorten = nullptr;
    HuizenSysteemKaartenModel* m_huizenSysteemKaarten = nullptr;
    bool m_kaartenVerouderd = true;
    QHash<Kern::BronKaartVerwijzing, KaartKeuze> m_kaartKeuzes;
    qint32 m_kaartenGeneratie = 0;
    bool m_kaartenLaden = false;
    std::shared_ptr<Kern::AnnuleringsBron> m_kaartenAnnulering;
    std::optional<Wizard::Taak<HuizenSysteemKaartenModel::Inhoud>> m_kaartenWerk;

    QString m_zoekTekst;
    bool m_zoekHeeftMeer = false;
    qint32 m_zoekGeneratie = 0;
    std::shared_ptr<Kern::AnnuleringsBron> m_zoekAnnulering;
    // The search workers that may still read the working file; a cancelled
    // one may still be leaving when the next starts.
    std::vector<Wizard::Taak<std::vector<Kern::PersoonKop>>> m_zoekWerkers;

    // Counts the reloads: an unlock whose check began before the last one
    // belongs to a tree that is gone, and so does the outcome of an older read.
    qint64 m_laadGeneratie = 0;
    // The running read of the database: its cancellation, the task that ends
    // once its outcome is shown, and what it restores then. Each read has a
    // number of its own; an outcome of another number is dropped.
    qint64 m_leesGeneratie = 0;
    std::shared_ptr<Kern::AnnuleringsBron> m_leesAnnulering;
    std::optional<Wizard::Taak<Wizard::Niets>> m_leesWerk;
    std::optional<Herstel> m_leesHerstel;

    // Work the window waits for before it closes: the latest search while it
    // waits for its delay, and the unlock checks whose outcome is not applied yet.
    bool m_zoekWachtend = false;
    qint32 m_lopendeControles = 0;

    QString m_foutTekst;
};

} // namespace Quenvaris::Exchange

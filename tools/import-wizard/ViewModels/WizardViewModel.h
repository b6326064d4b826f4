#pragma once

#include "Host/IWizardWerk.h"
#include "ViewModels/ImportUitvoerAanvraag.h"
#include "ViewModels/Kit/Opdracht.h"
#include "ViewModels/Kit/Taak.h"
#include "ViewModels/WizardBezigheid.h"
#include "ViewModels/WizardStap.h"

#include "basis/Annulering.h"
#include "database/BestaandeMap.h"
#include "exchange/IExterneLinkOpener.h"
#include "importing/ImportVerslag.h"
#include "model/IBronInhoud.h"
#include "model/IImportBron.h"
#include "model/ImportVoortgang.h"
#include "planning/ImportOpties.h"
#include "planning/PlanDroogloop.h"
#include "texts/DoelDatabaseFout.h"
#include "texts/IImportTeksten.h"

#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

namespace Kern {
class Stroom;
struct TekstToewijzing;
} // namespace Kern

namespace Wizard {

class AnalyseStap;
class BronStap;
class DoelStap;
class ImportTekstenObject;
class PincodesStap;
class ProgrammaStap;
class StapToestand;
class ToewijzingStap;
class UitvoerenStap;
class VragenstellerStap;

// What the wizard needs of its surroundings beyond its sources; tests replace it.
struct WizardOmgeving {
    // The target database proposed at the start; "astrologie.db" in the main
    // program's data folder when absent.
    std::function<QString()> StandaardDoel;
    // Whether the main program runs; the main program's guard when absent.
    std::function<Kern::SlotUitkomst()> Probe;
};

// The import wizard's view model: its steps and the navigation between them,
// and the background work every long step runs as. What each step does inside
// lives with the step's state (Stappen/); this class holds what they share.
// Used on the UI thread only; workers get their inputs by value.
class WizardViewModel final : public IWizardWerk {
    Q_OBJECT
    // The property types below are declared only here; their meta types need them whole.
    Q_MOC_INCLUDE("ViewModels/Kit/ImportTekstenObject.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/AnalyseStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/BronStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/DoelStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/PincodesStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/ProgrammaStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/ToewijzingStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/UitvoerenStap.h")
    Q_MOC_INCLUDE("ViewModels/Stappen/VragenstellerStap.h")

    // Frame and navigation.
    Q_PROPERTY(int stap READ stap NOTIFY stapChanged)
    Q_PROPERTY(Wizard::ImportTekstenObject* teksten READ teksten CONSTANT)
    Q_PROPERTY(QString stapTitel READ stapTitel NOTIFY stapTitelChanged)
    Q_PROPERTY(QString vooruitTekst READ vooruitTekst NOTIFY vooruitTekstChanged)
    Q_PROPERTY(bool isProgramma READ isProgramma NOTIFY stapChanged)
    Q_PROPERTY(bool isBron READ isBron NOTIFY stapChanged)
    Q_PROPERTY(bool isToewijzing READ isToewijzing NOTIFY stapChanged)
    Q_PROPERTY(bool isAnalyse READ isAnalyse NOTIFY stapChanged)
    Q_PROPERTY(bool isPincodes READ isPincodes NOTIFY stapChanged)
    Q_PROPERTY(bool isVragensteller READ isVragensteller NOTIFY stapChanged)
    Q_PROPERTY(bool isDoel READ isDoel NOTIFY stapChanged)
    Q_PROPERTY(bool isUitvoeren READ isUitvoeren NOTIFY stapChanged)
    Q_PROPERTY(bool stapInhoudIsAan READ stapInhoudIsAan NOTIFY stapInhoudIsAanChanged)
    Q_PROPERTY(bool kanNavigeren READ kanNavigeren NOTIFY kanNavigerenChanged)
    Q_PROPERTY(bool vooruitMagTijdensPlannen READ vooruitMagTijdensPlannen NOTIFY kanVooruitChanged)
    Q_PROPERTY(bool kanVooruit READ kanVooruit NOTIFY kanVooruitChanged)
    Q_PROPERTY(bool kanTerug READ kanTerug NOTIFY kanTerugChanged)
    Q_PROPERTY(bool heeftBeveiligdeMappen READ heeftBeveiligdeMappen NOTIFY heeftBeveiligdeMappenChanged)
    // Whether a finished dry run stands; without one the target page says why.
    Q_PROPERTY(bool heeftPlan READ heeftPlan NOTIFY heeftPlanChanged)

    // Commands.
    Q_PROPERTY(Wizard::Opdracht* vooruitCommand READ vooruitCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* terugCommand READ terugCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* annuleerCommand READ annuleerCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* bladerenCommand READ bladerenCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* openZodxInformatieCommand READ openZodxInformatieCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* bladerenDoelCommand READ bladerenDoelCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* controleerOfQuenvarisDraaitCommand READ controleerOfQuenvarisDraaitCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* rapportOpslaanCommand READ rapportOpslaanCommand CONSTANT)
    Q_PROPERTY(Wizard::Opdracht* vragenstellerAllesVoorgesteldCommand READ vragenstellerAllesVoorgesteldCommand CONSTANT)

    // Background work.
    Q_PROPERTY(int bezigheid READ bezigheid NOTIFY bezigheidChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool kanAnnuleren READ kanAnnuleren NOTIFY kanAnnulerenChanged)
    Q_PROPERTY(QString bezigTekst READ bezigTekst NOTIFY bezigTekstChanged)
    Q_PROPERTY(double voortgangAandeel READ voortgangAandeel NOTIFY voortgangAandeelChanged)
    Q_PROPERTY(bool heeftVoortgangAandeel READ heeftVoortgangAandeel NOTIFY voortgangAandeelChanged)
    Q_PROPERTY(bool voortgangIsOnbepaald READ voortgangIsOnbepaald NOTIFY voortgangIsOnbepaaldChanged)
    Q_PROPERTY(QString sluitWachtTekst READ sluitWachtTekst NOTIFY sluitWachtTekstChanged)
    Q_PROPERTY(bool sluitenTegengehouden READ sluitenTegengehouden WRITE setSluitenTegengehouden NOTIFY
                   sluitenTegengehoudenChanged)

    // The steps' own state.
    Q_PROPERTY(Wizard::ProgrammaStap* programma READ programma CONSTANT)
    Q_PROPERTY(Wizard::BronStap* bron READ bron CONSTANT)
    Q_PROPERTY(Wizard::ToewijzingStap* toewijzing READ toewijzing CONSTANT)
    Q_PROPERTY(Wizard::AnalyseStap* analyse READ analyse CONSTANT)
    Q_PROPERTY(Wizard::PincodesStap* pincodes READ pincodes CONSTANT)
    Q_PROPERTY(Wizard::VragenstellerStap* vragensteller READ vragensteller CONSTANT)
    Q_PROPERTY(Wizard::DoelStap* doel READ doel CONSTANT)
    Q_PROPERTY(Wizard::UitvoerenStap* uitvoeren READ uitvoeren CONSTANT)

public:
    using Bronnen = std::vector<std::shared_ptr<const Kern::IImportBron>>;
    // A chooser gives a local path, or nothing when the user chose none.
    using BestandKiezer = std::function<Taak<std::optional<QString>>()>;
    using RapportKiezer = std::function<Taak<std::optional<QString>>(const QString& voorgesteldeNaam)>;
    using PlannerFunctie = std::function<std::unique_ptr<Kern::PlanDroogloop>(
        const Kern::IBronInhoud* inhoud, const std::vector<Kern::BestaandeMap>& bestaandeMappen,
        const Kern::ImportOpties& opties, const Kern::DatumTijd& datum, Kern::IVoortgang* voortgang,
        const Kern::AnnuleringsToken& token)>;
    using UitvoerderFunctie = std::function<Kern::ImportVerslag(const ImportUitvoerAanvraag& aanvraag)>;
    using TekstLezerFunctie = std::function<std::unique_ptr<Kern::IBronInhoud>(
        Kern::Stroom* stroom, const Kern::TekstToewijzing& toewijzing, qint64 grootsteRegel,
        const Kern::AnnuleringsToken& token, Kern::IVoortgang* voortgang)>;

    explicit WizardViewModel(Bronnen bronnen, WizardOmgeving omgeving = {}, QObject* ouder = nullptr);
    ~WizardViewModel() override;

    // What the host gives after construction; any may stay absent.
    BestandKiezer BronBestandKiezer;
    BestandKiezer DoelDatabaseKiezer;
    RapportKiezer RapportBestandKiezer;
    std::function<void()> TerugNaarStart;
    std::function<void()> NaVoltooiing;
    std::shared_ptr<Kern::IExterneLinkOpener> LinkOpener;

    // The core's planning and import, replaceable for tests. No text reader
    // means the core's own.
    PlannerFunctie Planner;
    UitvoerderFunctie Uitvoerder;
    TekstLezerFunctie TekstLezer;

    const Bronnen& ImportBronnen() const { return m_bronnen; }

    // Steps and navigation.
    WizardStap Stap() const { return m_stap; }
    void ZetStap(WizardStap stap);
    const Kern::IImportTeksten& Teksten() const { return *m_teksten; }
    // The language switch: does nothing for the current table.
    void ZetTeksten(const Kern::IImportTeksten& teksten);

    std::vector<WizardStap> ActieveStappen() const;
    qint32 StapNummer(WizardStap stap) const;

    Taak<Niets> VooruitAsync();
    void Terug();
    void GaVerderNaPincodes();

    int stap() const { return static_cast<int>(m_stap); }
    ImportTekstenObject* teksten() const { return m_tekstenObject; }
    QString stapTitel() const;
    QString vooruitTekst() const;
    bool isProgramma() const { return m_stap == WizardStap::Programma; }
    bool isBron() const { return m_stap == WizardStap::Bron; }
    bool isToewijzing() const { return m_stap == WizardStap::Toewijzing; }
    bool isAnalyse() const { return m_stap == WizardStap::Analyse; }
    bool isPincodes() const { return m_stap == WizardStap::Pincodes; }
    bool isVragensteller() const { return m_stap == WizardStap::Vragensteller; }
    bool isDoel() const { return m_stap == WizardStap::Doel; }
    bool isUitvoeren() const { return m_stap == WizardStap::Uitvoeren; }
    bool stapInhoudIsAan() const;
    bool kanNavigeren() const;
    bool vooruitMagTijdensPlannen() const;
    bool kanVooruit() const;
    bool kanTerug() const;
    bool heeftBeveiligdeMappen() const;
    bool heeftPlan() const { return m_plan != nullptr; }

    Opdracht* vooruitCommand() const { return m_vooruitCommand; }
    Opdracht* terugCommand() const { return m_terugCommand; }
    Opdracht* annuleerCommand() const { return m_annuleerCommand; }
    Opdracht* bladerenCommand() const { return m_bladerenCommand; }
    Opdracht* openZodxInformatieCommand() const { return m_openZodxInformatieCommand; }
    Opdracht* bladerenDoelCommand() const { return m_bladerenDoelCommand; }
    Opdracht* controleerOfQuenvarisDraaitCommand() const { return m_controleerOfQuenvarisDraaitCommand; }
    Opdracht* rapportOpslaanCommand() const { return m_rapportOpslaanCommand; }
    Opdracht* vragenstellerAllesVoorgesteldCommand() const { return m_vragenstellerAllesVoorgesteldCommand; }

    ProgrammaStap* programma() const { return m_programma; }
    BronStap* bron() const { return m_bron; }
    ToewijzingStap* toewijzing() const { return m_toewijzing; }
    AnalyseStap* analyse() const { return m_analyse; }
    PincodesStap* pincodes() const { return m_pincodes; }
    VragenstellerStap* vragensteller() const { return m_vragensteller; }
    DoelStap* doel() const { return m_doel; }
    UitvoerenStap* uitvoeren() const { return m_uitvoeren; }
    StapToestand* StapObject(WizardStap stap) const;

    // Background work.
    class Bewerking;
    class GenerationeleVoortgang;

    WizardBezigheid Bezigheid() const { return m_bezigheid; }
    std::unique_ptr<Bewerking> StartBewerking(WizardBezigheid soort);
    void EindeBewerking(qint32 generatie);
    bool IsHuidig(qint32 generatie) const { return generatie == m_generatie; }
    // A progress sink of the current operation, made on the UI thread.
    std::shared_ptr<GenerationeleVoortgang> MaakVoortgang(qint32 generatie);

    // Runs `functie` on the thread pool and records its task, so that loaded
    // data is disposed only after it has ended. The function must take its
    // inputs by value and never touch the view model.
    template <class F> auto OpAchtergrond(F functie, Kern::AnnuleringsToken token);
    // Runs `opruimen` on the thread pool once every recorded task has ended.
    // Input-output, access and invalid-operation failures of it are dropped.
    Taak<Niets> OpruimenNaLopendeBewerkingen(std::function<void()> opruimen);

    const Kern::IBronInhoud* Inhoud() const { return m_inhoud.get(); }
    // Replaces the loaded content; the previous one (and the dry run over it) is
    // disposed on the thread pool once every recorded task has ended.
    void ZetInhoud(std::shared_ptr<Kern::IBronInhoud> inhoud);
    Kern::PlanDroogloop* Plan() const { return m_plan.get(); }
    // Replaces the dry run; the previous one is disposed like a replaced content.
    void ZetPlan(std::unique_ptr<Kern::PlanDroogloop> plan);

    // The running dry run and the running text preview; completed when none runs.
    Taak<Niets> LopendePlan = Taak<Niets>::Klaar({});
    Taak<Niets> LopendeVoorvertoning = Taak<Niets>::Klaar({});

    const std::optional<Kern::ImportVoortgang>& Voortgang() const { return m_voortgang; }
    void ZetVoortgang(const std::optional<Kern::ImportVoortgang>& voortgang);

    void Annuleer();
    void AnnuleerLichtWerk() override;
    void AnnuleerWerk() override;
    void Dispose() override;

    bool isWerkBezig() const override { return m_bezigheid != WizardBezigheid::Geen; }
    int bezigheid() const { return static_cast<int>(m_bezigheid); }
    bool isBezig() const { return m_bezigheid == WizardBezigheid::Schrijven; }
    bool kanAnnuleren() const { return m_bezigheid != WizardBezigheid::Geen && m_annulering != nullptr; }
    QString bezigTekst() const;
    std::optional<double> VoortgangAandeel() const;
    double voortgangAandeel() const { return VoortgangAandeel().value_or(0.0); }
    bool heeftVoortgangAandeel() const { return VoortgangAandeel().has_value(); }
    bool voortgangIsOnbepaald() const;
    QString sluitWachtTekst() const;
    bool sluitenTegengehouden() const { return m_sluitenTegengehouden; }
    void setSluitenTegengehouden(bool tegengehouden) override;

Q_SIGNALS:
    void stapChanged();
    void stapTitelChanged();
    void vooruitTekstChanged();
    void stapInhoudIsAanChanged();
    void kanNavigerenChanged();
    void kanVooruitChanged();
    void kanTerugChanged();
    void heeftBeveiligdeMappenChanged();
    void heeftPlanChanged();
    void bezigheidChanged();
    void isBezigChanged();
    void kanAnnulerenChanged();
    void bezigTekstChanged();
    void voortgangChanged();
    void voortgangAandeelChanged();
    void voortgangIsOnbepaaldChanged();
    void sluitWachtTekstChanged();
    void sluitenTegengehoudenChanged();

private:
    void OnTekstenChanged(const Kern::IImportTeksten& teksten);
    void ZetBezigheid(WizardBezigheid soort);
    Taak<Niets> StartPlan();
    Taak<Niets> VooruitNaWachten();
    void NaarDoel();
    FoutWeergave ToonBijHuidigeStap();
    FoutWeergave ToonBij(StapToestand* stap);
    void Registreer(std::shared_ptr<TaakKern> taak);

    Bronnen m_bronnen;
    const Kern::IImportTeksten* m_teksten;
    ImportTekstenObject* m_tekstenObject;
    WizardStap m_stap = WizardStap::Programma;

    ProgrammaStap* m_programma;
    BronStap* m_bron;
    ToewijzingStap* m_toewijzing;
    AnalyseStap* m_analyse;
    PincodesStap* m_pincodes;
    VragenstellerStap* m_vragensteller;
    DoelStap* m_doel;
    UitvoerenStap* m_uitvoeren;

    Opdracht* m_vooruitCommand = nullptr;
    Opdracht* m_terugCommand = nullptr;
    Opdracht* m_annuleerCommand = nullptr;
    Opdracht* m_bladerenCommand = nullptr;
    Opdracht* m_openZodxInformatieCommand = nullptr;
    Opdracht* m_bladerenDoelCommand = nullptr;
    Opdracht* m_controleerOfQuenvarisDraaitCommand = nullptr;
    Opdracht* m_rapportOpslaanCommand = nullptr;
    Opdracht* m_vragenstellerAllesVoorgesteldCommand = nullptr;

    WizardBezigheid m_bezigheid = WizardBezigheid::Geen;
    qint32 m_generatie = 0;
    std::unique_ptr<Kern::AnnuleringsBron> m_annulering;
    bool m_bezigMetOpruimen = false;
    std::optional<Kern::ImportVoortgang> m_voortgang;
    bool m_sluitenTegengehouden = false;
    std::shared_ptr<Kern::IBronInhoud> m_inhoud;
    std::unique_ptr<Kern::PlanDroogloop> m_plan;

    // Guards only the list of recorded tasks.
    std::mutex m_takenSlot;
    std::vector<std::shared_ptr<TaakKern>> m_taken;
};

// The token of one started operation. Disposing it (or destroying it) ends
// the operation once, unless a newer one has replaced it meanwhile.
class WizardViewModel::Bewerking {
public:
    Bewerking(WizardViewModel& wizard, qint32 generatie, Kern::AnnuleringsToken token);
    ~Bewerking();
    Bewerking(const Bewerking&) = delete;
    Bewerking& operator=(const Bewerking&) = delete;

    qint32 Generatie() const { return m_generatie; }
    const Kern::AnnuleringsToken& Token() const { return m_token; }
    void Dispose();

private:
    QPointer<WizardViewModel> m_wizard;
    qint32 m_generatie;
    Kern::AnnuleringsToken m_token;
    bool m_beeindigd = false;
};

// The progress sink of one operation. Reports arrive on a worker at any rate;
// only the newest one counts, so at most one is on its way to the UI thread at
// a time and it carries the value that is newest when it arrives. A report of
// a replaced operation is dropped there.
class WizardViewModel::GenerationeleVoortgang final : public Kern::IVoortgang,
                                                      public std::enable_shared_from_this<GenerationeleVoortgang> {
public:
    GenerationeleVoortgang(WizardViewModel& wizard, qint32 generatie);

    void Meld(const Kern::ImportVoortgang& voortgang) override;

    // How many reports were posted to the UI thread, and how many of those posts
    // have arrived there.
    qint64 AantalPosts() const;
    qint64 AantalAangekomen() const;

private:
    void Zet();

    QPointer<WizardViewModel> m_wizard;
    const qint32 m_generatie;
    mutable std::mutex m_slot;
    std::optional<Kern::ImportVoortgang> m_nieuwste;
    bool m_onderweg = false;
    qint64 m_posts = 0;
    qint64 m_aangekomen = 0;
};

template <class F> auto WizardViewModel::OpAchtergrond(F functie, Kern::AnnuleringsToken token)
{
    using R0 = std::invoke_result_t<F&>;
    using R = std::conditional_t<std::is_void_v<R0>, Niets, R0>;
    Taak<R> taak;
    Registreer(taak.Kern());
    // The pool wants a copyable callable; the function may own what it works on.
    auto werk = std::make_shared<F>(std::move(functie));
    QThreadPool::globalInstance()->start([taak, werk, token]() {
        try {
            // A task cancelled before it starts does not run.
            token.WerpAlsAangevraagd();
            auto& functie = *werk;
            if constexpr (std::is_void_v<R0>) {
                functie();
                taak.Zet(Niets {});
            } else {
                taak.Zet(functie());
            }
        } catch (...) {
            taak.ZetFout(std::current_exception());
        }
    });
    return taak;
}

} // namespace Wizard

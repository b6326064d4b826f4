// The wizard's frame: construction, the steps and which of them are active,
// the forward and back rules of every step, the commands and the language switch.

#include "ViewModels/WizardViewModel.h"

#include "ViewModels/Kit/ImportTekstenObject.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/ProgrammaStap.h"
#include "ViewModels/Stappen/ToewijzingStap.h"
#include "ViewModels/Stappen/UitvoerenStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"

#include "importing/DatabaseSchrijver.h"
#include "importing/ImportUitvoerder.h"
#include "model/QuenvarisDoel.h"
#include "planning/ImportPlanner.h"
#include "texts/Taal.h"

#include <QDir>

namespace Wizard {

namespace {

// QDir::filePath only joins the two names, so this gives a path whether or not the database exists
// yet.
QString StandaardDoelDatabase()
{
    return QDir(Kern::QuenvarisDoel::GegevensMap()).filePath(QStringLiteral("astrologie.db"));
}

} // namespace

// Members are initialised in the header's order. A step whose constructor calls back into the
// wizard finds the texts and m_stap ready, but not the steps declared after it, the commands,
// m_bezigheid or the plan. Keep step constructors from asking for those.
WizardViewModel::WizardViewModel(Bronnen bronnen, WizardOmgeving omgeving, QObject* ouder)
    : IWizardWerk(ouder)
    , m_teksten(&Kern::Taal::Huidig())
    , m_tekstenObject(new ImportTekstenObject(Kern::Taal::Huidig(), this))
    , m_programma(new ProgrammaStap(*this))
    , m_bron(new BronStap(*this))
    , m_toewijzing(new ToewijzingStap(*this))
    , m_analyse(new AnalyseStap(*this))
    , m_pincodes(new PincodesStap(*this))
    , m_vragensteller(new VragenstellerStap(*this))
    , m_doel(new DoelStap(*this))
    , m_uitvoeren(new UitvoerenStap(*this))
{
    // Captures nothing, so it can run on a worker thread without reaching the view model; all it
    // needs comes in through its arguments.
    Planner = [](const Kern::IBronInhoud* inhoud, const std::vector<Kern::BestaandeMap>& bestaandeMappen,
                 const Kern::ImportOpties& opties, const Kern::DatumTijd& datum, Kern::IVoortgang* voortgang,
                 const Kern::AnnuleringsToken& token) {
        return Kern::ImportPlanner::Maak()->Droogloop(inhoud, bestaandeMappen, opties, datum, voortgang, token);
    };
    // Like the planner, this works from its argument alone. Writer and importer are made anew for
    // each request, so nothing carries over from one import to the next.
    Uitvoerder = [](const ImportUitvoerAanvraag& aanvraag) {
        Kern::ImportUitvoerder uitvoerder(Kern::DatabaseSchrijver({}, aanvraag.DoelDatabase), aanvraag.BackupMap);
        return uitvoerder.Voer(aanvraag.Plan, aanvraag.TijdstipUtc, aanvraag.Ct, aanvraag.Teksten,
                               aanvraag.Voortgang.get(), aanvraag.BronBytes);
    };
    m_bronnen = std::move(bronnen);
    // Only Probe is moved out of omgeving; StandaardDoel is still read from it further down.
    m_doel->Probe = std::move(omgeving.Probe);

    // Forward, Back and Cancel belong to no single page, so their failures go to the current step.
    // The commands below that serve one step show theirs on that step, even when the user has left
    // it.
    const auto toonHuidig = ToonBijHuidigeStap();
    auto* vooruit = new AsyncOpdracht([this] { return VooruitAsync(); }, [this] { return kanVooruit(); },
                                      toonHuidig, this);
    auto* terug = new SyncOpdracht([this] { Terug(); }, [this] { return kanTerug(); }, toonHuidig, this);
    m_vooruitCommand = vooruit;
    m_terugCommand = terug;
    // The command asks kanVooruit() again on this signal. Whatever changes a value that
    // kanVooruit() reads must therefore lead to kanVooruitChanged, or the button keeps its old
    // state.
    connect(this, &WizardViewModel::kanVooruitChanged, vooruit, &Opdracht::WerkKanUitvoerenBij);
    connect(this, &WizardViewModel::kanTerugChanged, terug, &Opdracht::WerkKanUitvoerenBij);
    m_annuleerCommand = new SyncOpdracht([this] { Annuleer(); }, {}, toonHuidig, this);
    m_bladerenCommand = new AsyncOpdracht([this] { return m_bron->BladerenAsync(); }, {}, ToonBij(m_bron), this);
    m_openZodxInformatieCommand = new AsyncOpdracht([this] { return m_programma->OpenZodxInformatieAsync(); }, {},
                                                    ToonBij(m_programma), this);
    m_bladerenDoelCommand = new AsyncOpdracht([this] { return m_doel->BladerenDoelAsync(); }, {}, ToonBij(m_doel),
                                              this);
    m_controleerOfQuenvarisDraaitCommand
        = new SyncOpdracht([this] { m_doel->ControleerAlles(); }, {}, ToonBij(m_doel), this);
    m_rapportOpslaanCommand = new AsyncOpdracht([this] { return m_uitvoeren->RapportOpslaanAsync(); }, {},
                                                ToonBij(m_uitvoeren), this);
    m_vragenstellerAllesVoorgesteldCommand = new AsyncOpdracht(
        [this] { return m_vragensteller->AllesVoorgesteldAsync(); }, {}, ToonBij(m_vragensteller), this);

    // The disk check and the report's header need the chosen source file.
    m_doel->BronBestand = [this] { return m_bron->bronBestand(); };
    // The fallback applies only when no function was given. A function that returns an empty
    // string has that string passed on as the target.
    m_doel->ZetDoelDatabase(omgeving.StandaardDoel ? omgeving.StandaardDoel() : StandaardDoelDatabase());
    m_analyse->GenereerMapnamen(QStringLiteral("Import"));
    // A check that fails shows itself on the target page; the wizard is made all the same.
    Bewaakt([this] { m_doel->ControleerOfQuenvarisDraait(); }, ToonBij(m_doel));
    m_programma->VulProgrammas();
}

WizardViewModel::~WizardViewModel()
{
    // Runs before any member is destroyed, so the plan, the content and the list of recorded tasks
    // are still there for it.
    Dispose();
}

StapToestand* WizardViewModel::StapObject(WizardStap stap) const
{
    // Without a default, a compiler that warns about unhandled enum values points here when a step
    // is added. A value outside the enum gives the program step, so callers need no null test.
    switch (stap) {
    case WizardStap::Programma:
        return m_programma;
    case WizardStap::Bron:
        return m_bron;
    case WizardStap::Toewijzing:
        return m_toewijzing;
    case WizardStap::Analyse:
        return m_analyse;
    case WizardStap::Pincodes:
        return m_pincodes;
    case WizardStap::Doel:
        return m_doel;
    case WizardStap::Uitvoeren:
        return m_uitvoeren;
    case WizardStap::Vragensteller:
        return m_vragensteller;
    }
    return m_programma;
}

FoutWeergave WizardViewModel::ToonBij(StapToestand* stap)
{
    return stap->ToonHier();
}

// The step is looked up inside the lambda, at each message. Forward on Bron moves to Analyse and
// starts the dry run, so a failure of that run lands on Analyse, not on the page where the button
// was pressed.
FoutWeergave WizardViewModel::ToonBijHuidigeStap()
{
    // Shown on the page the user looks at when the failure arrives.
    return [this](const QString& bericht) { ToonBij(StapObject(m_stap))(bericht); };
}

// Does not ask whether the step is active or may be reached; callers decide that through
// kanVooruit() and kanTerug() first.
void WizardViewModel::ZetStap(WizardStap stap)
{
    if (stap == m_stap)
        return;
    // An error belongs to the step it happened on: once the user moves on it
    // is old news, and a later visit starts without it.
    StapObject(m_stap)->ZetFoutTekst(QString());
    m_stap = stap;
    // The signals follow the assignment because listeners read the properties again at once, and
    // title, button text and both navigation rules depend on m_stap.
    Q_EMIT stapChanged();
    Q_EMIT stapTitelChanged();
    Q_EMIT kanVooruitChanged();
    Q_EMIT kanTerugChanged();
    Q_EMIT vooruitTekstChanged();
}

// Worked out afresh at each call from what the steps know now: five steps at least, eight when the
// three optional ones all apply. The order and conditions must match the routes in
// VooruitNaWachten and Terug, or the numbering departs from the path the user takes.
std::vector<WizardStap> WizardViewModel::ActieveStappen() const
{
    std::vector<WizardStap> stappen {WizardStap::Programma, WizardStap::Bron};
    if (m_bron->TekstPijplijnActief)
        stappen.push_back(WizardStap::Toewijzing);
    stappen.push_back(WizardStap::Analyse);
    if (heeftBeveiligdeMappen())
        stappen.push_back(WizardStap::Pincodes);
    if (m_vragensteller->AantalLosseUurhoeken > 0)
        stappen.push_back(WizardStap::Vragensteller);
    stappen.push_back(WizardStap::Doel);
    stappen.push_back(WizardStap::Uitvoeren);
    return stappen;
}

// Counts from 1. A step that is not active gets the number of the last one: with only the five
// fixed steps, Doel is 4 and Pincodes gives 5.
qint32 WizardViewModel::StapNummer(WizardStap stap) const
{
    const auto stappen = ActieveStappen();
    for (std::size_t i = 0; i < stappen.size(); ++i)
        if (stappen[i] == stap)
            return static_cast<qint32>(i) + 1;
    return static_cast<qint32>(stappen.size());
}

QString WizardViewModel::stapTitel() const
{
    const auto& t = Teksten();
    const qint32 nummer = StapNummer(m_stap);
    // The total can change while the user stays on a page. Analyse without the text route is 3 of
    // 5, and becomes 3 of 6 once protected folders are counted, so such a change needs
    // stapTitelChanged as well.
    const auto totaal = static_cast<qint32>(ActieveStappen().size());
    switch (m_stap) {
    case WizardStap::Programma:
        return t.StapProgramma(nummer, totaal);
    case WizardStap::Bron:
        return t.StapBron(nummer, totaal);
    case WizardStap::Toewijzing:
        return t.StapToewijzing(nummer, totaal);
    case WizardStap::Analyse:
        return t.StapAnalyse(nummer, totaal);
    case WizardStap::Pincodes:
        return t.StapPincodes(nummer, totaal);
    case WizardStap::Vragensteller:
        return t.StapVragensteller(nummer, totaal);
    case WizardStap::Doel:
        return t.StapDoel(nummer, totaal);
    case WizardStap::Uitvoeren:
        return t.StapUitvoeren(nummer, totaal);
    }
    return {};
}

QString WizardViewModel::vooruitTekst() const
{
    // On Doel and Uitvoeren the button does more than turn the page: it starts the import, or
    // calls NaVoltooiing.
    switch (m_stap) {
    case WizardStap::Doel:
        return Teksten().Importeren();
    case WizardStap::Uitvoeren:
        return Teksten().Sluiten();
    default:
        return Teksten().Volgende();
    }
}

bool WizardViewModel::stapInhoudIsAan() const
{
    // Names the kinds of work that block the page, while kanNavigeren names the kinds that allow
    // navigation. Plannen is the difference: the page stays usable but Back is closed. A new kind
    // of work would leave the page on and navigation off until it is added here or there.
    return m_bezigheid != WizardBezigheid::Lezen && m_bezigheid != WizardBezigheid::Schrijven
        && m_bezigheid != WizardBezigheid::Opslaan;
}

bool WizardViewModel::kanNavigeren() const
{
    return m_bezigheid == WizardBezigheid::Geen || m_bezigheid == WizardBezigheid::Verkennen
        || m_bezigheid == WizardBezigheid::Voorvertonen;
}

bool WizardViewModel::vooruitMagTijdensPlannen() const
{
    // The exception to kanNavigeren, for Forward only. From Bron, Forward either opens Toewijzing
    // or starts a new dry run; from the other two, VooruitAsync first waits for the running one.
    return m_bezigheid == WizardBezigheid::Plannen
        && (m_stap == WizardStap::Bron || m_stap == WizardStap::Pincodes || m_stap == WizardStap::Vragensteller);
}

bool WizardViewModel::heeftBeveiligdeMappen() const
{
    return m_pincodes->AantalBeveiligdeMappen > 0;
}

bool WizardViewModel::kanVooruit() const
{
    if (!kanNavigeren() && !vooruitMagTijdensPlannen())
        return false;
    switch (m_stap) {
    case WizardStap::Programma:
        return m_programma->GekozenProgramma.has_value();
    // The direct route needs loaded content. The text route has none yet, because it is read only
    // after Toewijzing is confirmed, so there the active pipeline is enough. Exploring passes the
    // navigation test above and is refused here.
    case WizardStap::Bron:
        return (m_inhoud || m_bron->TekstPijplijnActief) && m_bezigheid != WizardBezigheid::Lezen
            && m_bezigheid != WizardBezigheid::Verkennen;
    case WizardStap::Toewijzing:
        // While the file is explored anew, the count is of the old split.
        return m_toewijzing->TekstAantalGelezenPersonen > 0 && m_bezigheid != WizardBezigheid::Verkennen;
    // A plan with 0 persons still passes when there are loose Uurhoeken, because the Vragensteller
    // step then has something to do.
    case WizardStap::Analyse:
        // The count of the dry run; a plan is kept only once it has ended.
        return m_plan && m_bezigheid != WizardBezigheid::Plannen
            && (m_plan->AantalPersonen() > 0 || m_vragensteller->AantalLosseUurhoeken > 0);
    case WizardStap::Pincodes:
        return m_pincodes->AlleMappenBruikbaar;
    case WizardStap::Vragensteller:
        return !m_vragensteller->NogTeKiezen;
    case WizardStap::Doel:
        // The plan is asked for again, since it may have been replaced after Analyse. While the
        // target is still being checked the answer is no, so the import cannot start on the
        // outcome of an earlier check.
        return m_doel->DoelIsGeschikt && !m_doel->DoelHeeftRuimteTekort && !m_doel->QuenvarisDraait
            && !m_doel->Controleert() && m_plan && m_bezigheid != WizardBezigheid::Plannen && !m_vragensteller->NogTeKiezen;
    case WizardStap::Uitvoeren:
        return m_uitvoeren->IsVoltooid;
    }
    return false;
}

bool WizardViewModel::kanTerug() const
{
    if (!kanNavigeren())
        return false;
    // From the first step, Back leaves the wizard and needs the host's callback. From Uitvoeren
    // there is no way back, as the import starts on arriving there.
    switch (m_stap) {
    case WizardStap::Programma:
        return static_cast<bool>(TerugNaarStart);
    case WizardStap::Uitvoeren:
        return false;
    default:
        return true;
    }
}

Taak<Niets> WizardViewModel::VooruitAsync()
{
    // Bron and Toewijzing are left out because moving on from them does not use the running dry
    // run. Analyse and Doel are listed although kanVooruit() refuses them during planning, so a
    // direct call there waits too.
    const bool wachtOpPlan = m_bezigheid == WizardBezigheid::Plannen
        && (m_stap == WizardStap::Analyse || m_stap == WizardStap::Pincodes || m_stap == WizardStap::Doel
            || m_stap == WizardStap::Vragensteller);
    if (!wachtOpPlan)
        return VooruitNaWachten();
    return LopendePlan.DaarnaTaak(this, [this](const Taak<Niets>& plan) {
        if (auto fout = plan.Fout()) {
            // The steps ahead need the newest plan: a failed dry run stops
            // here, and shows itself as the plan's failure on the page the
            // user is on.
            m_analyse->ToonPlanFout(fout);
            VangAf(fout, [this](const QString& bericht) {
                StapObject(m_stap)->ZetFoutTekst(Teksten().PlanOnverwachteFout(bericht));
            });
            // The failure has been shown, so the task ends as completed and the command does not
            // report it a second time.
            return Taak<Niets>::Klaar({});
        }
        return VooruitNaWachten();
    });
}

Taak<Niets> WizardViewModel::StartPlan()
{
    // Kept so that a later VooruitAsync can wait for this run. Copies of a task share one result,
    // so the caller and the waiting step see the same ending.
    LopendePlan = m_analyse->HerberekenPlanKernAsync();
    return LopendePlan;
}

Taak<Niets> WizardViewModel::VooruitNaWachten()
{
    // Tested here and not only by the button: after the wait the new plan may no longer allow the
    // step, for example because it has no persons. The call then ends quietly on the same page.
    if (!kanVooruit())
        return Taak<Niets>::Klaar({});
    switch (m_stap) {
    case WizardStap::Programma:
        ZetStap(WizardStap::Bron);
        return m_programma->ProbeerAutomatischTeVindenAsync();
    case WizardStap::Bron:
        // No dry run yet on the text route; there is no content to plan until the assignment is
        // confirmed.
        if (m_bron->TekstPijplijnActief) {
            ZetStap(WizardStap::Toewijzing);
            return Taak<Niets>::Klaar({});
        }
        ZetStap(WizardStap::Analyse);
        return StartPlan();
    case WizardStap::Toewijzing:
        return m_toewijzing->BevestigTekstToewijzingEnLeesInhoudAsync().DaarnaTaak(
            this, [this](const Taak<bool>& gelezen) {
                // The read ends later, so the step is tested again. Only a read that gave true,
                // with the page still on Toewijzing, moves on and starts the dry run.
                if (!gelezen.Neem() || m_stap != WizardStap::Toewijzing)
                    return Taak<Niets>::Klaar({});
                ZetStap(WizardStap::Analyse);
                return StartPlan();
            });
    case WizardStap::Analyse:
        if (!heeftBeveiligdeMappen())
            GaVerderNaPincodes();
        else
            ZetStap(WizardStap::Pincodes);
        return Taak<Niets>::Klaar({});
    case WizardStap::Pincodes:
        // Must come before the page is left, as the later steps work from the plan and do not pass
        // here again.
        m_pincodes->NeemPincodesOpInPlan();
        GaVerderNaPincodes();
        return Taak<Niets>::Klaar({});
    case WizardStap::Vragensteller:
        NaarDoel();
        return Taak<Niets>::Klaar({});
    case WizardStap::Doel:
        // The step changes before the import starts, so Back is refused from the outset and
        // failures show on the Uitvoeren page.
        ZetStap(WizardStap::Uitvoeren);
        return m_uitvoeren->VoerUitAsync();
    case WizardStap::Uitvoeren:
        if (NaVoltooiing)
            NaVoltooiing();
        return Taak<Niets>::Klaar({});
    }
    return Taak<Niets>::Klaar({});
}

// Both forward routes to Doel come through here, so the target is checked anew on each arrival,
// also after the user went back and returned.
void WizardViewModel::NaarDoel()
{
    ZetStap(WizardStap::Doel);
    m_doel->ControleerAlles();
}

// Also the way on from Analyse when there are no protected folders and the Pincodes step is
// skipped.
void WizardViewModel::GaVerderNaPincodes()
{
    if (m_vragensteller->AantalLosseUurhoeken > 0) {
        // Loaded before the page turns, because ZetStap makes Forward read NogTeKiezen again.
        m_vragensteller->LaadVragenstellerKandidaten();
        ZetStap(WizardStap::Vragensteller);
        return;
    }
    NaarDoel();
}

void WizardViewModel::Terug()
{
    if (!kanTerug())
        return;
    // No history is kept: the previous step follows from the same conditions as ActieveStappen.
    // From Doel without loose Uurhoeken, Back goes to Pincodes if there are protected folders and
    // otherwise to Analyse. The content and the plan stay as they are.
    switch (m_stap) {
    case WizardStap::Programma:
        if (TerugNaarStart)
            TerugNaarStart();
        return;
    case WizardStap::Bron:
        ZetStap(WizardStap::Programma);
        return;
    case WizardStap::Toewijzing:
        ZetStap(WizardStap::Bron);
        return;
    case WizardStap::Analyse:
        ZetStap(m_bron->TekstPijplijnActief ? WizardStap::Toewijzing : WizardStap::Bron);
        return;
    case WizardStap::Pincodes:
        ZetStap(WizardStap::Analyse);
        return;
    case WizardStap::Vragensteller:
        ZetStap(heeftBeveiligdeMappen() ? WizardStap::Pincodes : WizardStap::Analyse);
        return;
    case WizardStap::Doel:
        if (m_vragensteller->AantalLosseUurhoeken > 0)
            ZetStap(WizardStap::Vragensteller);
        else
            ZetStap(heeftBeveiligdeMappen() ? WizardStap::Pincodes : WizardStap::Analyse);
        return;
    case WizardStap::Uitvoeren:
        return;
    }
}

void WizardViewModel::ZetTeksten(const Kern::IImportTeksten& teksten)
{
    // Compares addresses, not contents. Only the pointer is kept, so a table must outlive the
    // wizard.
    if (&teksten == m_teksten)
        return;
    // Set before the steps are told, since they may ask Teksten() while renewing their own texts.
    m_teksten = &teksten;
    OnTekstenChanged(teksten);
    m_tekstenObject->ZetTeksten(teksten);
    Q_EMIT stapTitelChanged();
    Q_EMIT vooruitTekstChanged();
    Q_EMIT sluitWachtTekstChanged();
}

void WizardViewModel::OnTekstenChanged(const Kern::IImportTeksten& teksten)
{
    // Sets the language for the whole core, not just this wizard; a wizard made later starts with
    // it.
    Kern::Taal::ZetHuidig(teksten);
    m_programma->TekstenGewijzigd();
    m_programma->VulProgrammas();
    m_bron->TekstenGewijzigd();
    m_analyse->SamenvattingGewijzigd();
    Q_EMIT bezigTekstChanged();
    m_vragensteller->VerversVragenstellerTeksten();
    m_doel->TekstenGewijzigd();
    m_uitvoeren->TekstenGewijzigd();
    m_analyse->VerversPlanWeergave();
    m_analyse->VerversMapnamenSuggestieIndienOnaangeroerd();
    // The Toewijzing step takes part only on the text route, so otherwise it is not told of the
    // switch.
    if (m_bron->TekstPijplijnActief)
        m_toewijzing->TekstenGewijzigd();
}

} // namespace Wizard

// The analysis step: every change of a folder option plans the import again
// in a dry run on a worker; only the newest dry run is shown, and a replaced
// one goes on the thread pool.

#include "ViewModels/Stappen/AnalyseStap.h"

#include "ViewModels/Kit/Grens.h"
#include "ViewModels/Kit/RijenModel.h"
#include "ViewModels/Kit/Weergavetekst.h"
#include "ViewModels/Stappen/BoomRegel.h"
#include "ViewModels/Stappen/BronStap.h"
#include "ViewModels/Stappen/DoelStap.h"
#include "ViewModels/Stappen/PincodesStap.h"
#include "ViewModels/Stappen/VragenstellerStap.h"
#include "ViewModels/WizardViewModel.h"

#include "basis/Fouten.h"
#include "importing/DatabaseSchrijver.h"
#include "texts/MeldingSamenvatting.h"
#include "texts/TekstOpbouw.h"

#include <QFileInfo>
#include <QStringListModel>

#include <algorithm>
#include <limits>

namespace Wizard {

namespace {

// Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647, so a huge count never turns
// up as a negative one.
qint32 Als32(qint64 aantal)
{
    return static_cast<qint32>(std::clamp<qint64>(aantal, std::numeric_limits<qint32>::min(),
                                                   std::numeric_limits<qint32>::max()));
}

// The folders already in the target; none when it is missing or cannot be read,
// so that every folder of the plan is new.
std::vector<Kern::BestaandeMap> LeesBestaandeMappen(const QString& doel)
{
    if (doel.isEmpty() || !QFileInfo(doel).isFile())
        return {};
    try {
        const Kern::DatabaseSchrijver schrijver({}, doel);
        schrijver.ControleerGeschiktheid();
        return schrijver.LeesBestaandeMappen();
    } catch (...) {
        return {};
    }
}

// Rethrows the stored exception to get at its type, so the pointer must not be null. An exception
// of an unknown type gives an empty text, yet callers still store it as an error.
QString Bericht(std::exception_ptr fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const Kern::Fout& f) {
        return f.Bericht();
    } catch (const std::exception& f) {
        return QString::fromUtf8(f.what());
    } catch (...) {
        return QString();
    }
}


// Ends an operation on the way out, also when applying its result failed.
struct EindeVan {
    std::shared_ptr<WizardViewModel::Bewerking> bewerking;
    ~EindeVan() { bewerking->Dispose(); }
};

} // namespace

// What the dry run's worker hands back.
struct AnalyseStap::Uitkomst {
    // Stays null when the worker was cancelled or failed; the continuation tells success from
    // failure by this pointer.
    std::unique_ptr<Kern::PlanDroogloop> plan;
    std::vector<Kern::MeldingGroep> groepen;
    // On the target step: what the write of this plan would do in the target.
    std::optional<Kern::SchrijfVooruitblik> vooruitblik;
    // Filled only when the forecast failed for a reason other than cancelling or an unsuitable
    // target.
    std::optional<QString> vooruitblikFout;
};

namespace {

// The write's own first pass over the new plan against the chosen target. A
// target that is unsuitable says so on its own line; any other failure leaves
// the figures out and says why, and the plan stands.
void BepaalVooruitblik(const Kern::PlanDroogloop* plan, const QString& doel, const Kern::AnnuleringsToken& token,
                       std::optional<Kern::SchrijfVooruitblik>& vooruitblik, std::optional<QString>& fout)
{
    if (doel.isEmpty())
        return;
    try {
        vooruitblik = Kern::DatabaseSchrijver({}, doel).Vooruitblik(plan, token);
    } catch (const Kern::GeannuleerdFout&) {
        // Must come before the catch-all. Swallowed there, a cancelled run would be handed back as
        // a finished plan with an error text instead of a figure.
        throw;
    } catch (const Kern::DoelDatabaseFoutException&) {
    } catch (...) {
        fout = Bericht(std::current_exception());
    }
}

} // namespace

AnalyseStap::AnalyseStap(WizardViewModel& wizard)
    : StapToestand(wizard)
    , m_voorbeeld(new RijenModel(this))
    , m_waarschuwingen(new QStringListModel(this))
{
    // These callable members start out bound to this class's own methods. PlanOpnieuw calls
    // HerberekenPlanKernAsync through the member, so assigning another callable changes what every
    // replan runs.
    HerberekenPlanKernAsync = [this] { return HerberekenPlanKern(); };
    GenereerMapnamen = [this](const QString& bronNaam) { GenereerNamen(bronNaam); };
    WisAfgeleideToestand = [this] { WisAfgeleide(); };
    LeegPlanWeergave = [this] { LeegWeergave(); };
    SamenvattingGewijzigd = [this] { Q_EMIT planSamenvattingChanged(); };
    VerversPlanWeergave = [this] { VerversWeergave(); };
    VerversMapnamenSuggestieIndienOnaangeroerd = [this] { VerversNamen(); };
    VerversVragenstellerRijenIndienNodig = [this] { m_wizard.vragensteller()->VerversVragenstellerRijenIndienNodig(); };
}

// The planner's date and the default folder names both come from here, so they are based on the
// same notion of today.
Kern::DatumTijd AnalyseStap::VandaagAlsDatum() const
{
    const QDate vandaag = Vandaag();
    return Kern::DatumTijd(vandaag.year(), vandaag.month(), vandaag.day());
}

// The order of the tests matters. A source without folders is planned flat whatever the switches
// say, and the new folder wins when both switches are on, which happens briefly while the choice
// changes from one to the other.
Kern::ImportOpties AnalyseStap::BouwOpties() const
{
    Kern::ImportOpties opties;
    if (!m_wizard.bron()->bronHeeftMappen())
        opties.Structuur = Kern::MapStructuur::Plat;
    else if (m_onderEenNieuweMap)
        opties.Structuur = Kern::MapStructuur::OnderEenNieuweMap;
    else if (m_boomOvernemen)
        opties.Structuur = Kern::MapStructuur::BoomOvernemen;
    else
        opties.Structuur = Kern::MapStructuur::Plat;
    opties.OmhullendeMapNaam = m_omhullendeMapNaam;
    opties.VangnetMapNaam = m_doelMapNaam;
    opties.NeemAfgeleideHoroscopenMee = m_neemAfgeleideMee;
    // The tables live as long as the process: the options only point at one.
    opties.Teksten = std::shared_ptr<const Kern::IImportTeksten>(std::shared_ptr<void>(), &m_wizard.Teksten());
    return opties;
}

// Runs one dry run in three stages. The inputs from the other steps are gathered here and captured
// by the worker, so it does not read the view models' fields itself. The worker plans, groups the
// notices and, on the target step, makes the forecast. The continuation then applies the outcome,
// provided that no newer operation has taken over. Without content, or when no operation could be
// started, the task returned is already complete.
Taak<Niets> AnalyseStap::HerberekenPlanKern()
{
    // The content stays until every recorded task has ended, the worker's too.
    const Kern::IBronInhoud* inhoud = m_wizard.Inhoud();
    if (!inhoud)
        return Taak<Niets>::Klaar({});
    std::shared_ptr<WizardViewModel::Bewerking> bewerking = m_wizard.StartBewerking(WizardBezigheid::Plannen);
    if (!bewerking)
        return Taak<Niets>::Klaar({});
    const auto token = bewerking->Token();
    m_planFout.reset();
    m_planGeannuleerd = false;
    const QString doel = m_wizard.doel()->DoelDatabase;
    VerversVragenstellerRijenIndienNodig();
    const auto opties = BouwOpties();
    const auto bouwer = m_wizard.vragensteller()->MaakVragenstellerKeuzeBouwer();
    const auto datum = VandaagAlsDatum();
    const auto voortgang = m_wizard.MaakVoortgang(bewerking->Generatie());
    const auto planner = m_wizard.Planner;
    // The last page before Import states what the write will do: the dry run
    // for it looks at the persons the target holds too.
    const bool metVooruitblik = m_wizard.Stap() == WizardStap::Doel;
    Q_EMIT planSamenvattingChanged();

    auto werk = m_wizard.OpAchtergrond(
        [inhoud, doel, opties, bouwer, datum, voortgang, planner, token, metVooruitblik] {
            const auto bestaandeMappen = LeesBestaandeMappen(doel);
            auto metKeuzes = opties;
            // Called on the worker because it goes through the content and takes the token.
            // Without a builder the options keep their default choices.
            if (bouwer)
                metKeuzes.Vragenstellers = bouwer(inhoud, token);
            Uitkomst uitkomst;
            uitkomst.plan = planner(inhoud, bestaandeMappen, metKeuzes, datum, voortgang.get(), token);
            // The lines below dereference the plan, so a planner that returns nothing is turned
            // into an ordinary failure, which ends up as the error on the page.
            if (!uitkomst.plan)
                throw Kern::OngeldigeBewerkingFout(QStringLiteral("De planner gaf geen droogloop."));
            try {
                uitkomst.groepen = Kern::MeldingSamenvatting::Groepeer(uitkomst.plan->Meldingen(), token);
                if (metVooruitblik)
                    BepaalVooruitblik(uitkomst.plan.get(), doel, token, uitkomst.vooruitblik,
                                      uitkomst.vooruitblikFout);
            } catch (...) {
                // The plan already exists when grouping or the forecast fails or is cancelled. The
                // outcome never reaches the continuation in that case, so the plan has to be
                // disposed of here before the error travels on.
                uitkomst.plan->Dispose();
                throw;
            }
            return uitkomst;
        },
        token);
    return werk.Daarna(this, [this, bewerking](const Taak<Uitkomst>& taak) {
        // Declared first so that it is destroyed last: the operation ends after the outcome has
        // been handed over or dropped, on every return and also on an exception.
        EindeVan einde {bewerking};
        Uitkomst uitkomst;
        std::optional<QString> fout;
        bool geannuleerd = false;
        // Neem throws what the worker threw. Cancelling and failing are kept apart because the
        // summary has a different sentence for each; both leave the plan null.
        try {
            uitkomst = taak.Neem();
        } catch (...) {
            if (IsGeannuleerd(std::current_exception()))
                geannuleerd = true;
            else
                fout = Bericht(std::current_exception());
        }
        // When run B starts while run A is still busy, A arrives here with an old generation. Its
        // plan, error or cancellation must not touch what the page shows for B, so only the
        // cleaning up of its plan remains.
        if (!m_wizard.IsHuidig(bewerking->Generatie())) {
            if (uitkomst.plan) {
                // Moved into a shared pointer so that the closure can be copied, which a captured
                // unique_ptr would prevent.
                std::shared_ptr<Kern::PlanDroogloop> oud(std::move(uitkomst.plan));
                m_wizard.OpruimenNaLopendeBewerkingen([oud = std::move(oud)]() mutable {
                    oud->Dispose();
                    oud.reset();
                });
            }
            return;
        }
        if (uitkomst.plan) {
            // The plan and the groups are both set before VerversWeergave, which reads the two of
            // them to fill the lists.
            m_wizard.ZetPlan(std::move(uitkomst.plan));
            m_groepen = std::move(uitkomst.groepen);
            VerversWeergave();
            // The PIN rows follow the folders of the new dry run.
            m_wizard.pincodes()->VerversBeveiligdeMappen();
            m_wizard.pincodes()->NeemPincodesOpInPlan();
            // Its folders count with the PINs just taken over.
            m_wizard.doel()->ZetVooruitblik(std::move(uitkomst.vooruitblik), uitkomst.vooruitblikFout);
            Q_EMIT m_wizard.kanVooruitChanged();
            return;
        }
        // A failed or cancelled run also clears the previous plan and its lists, so that no old
        // preview stands beside the message. The signals go out last, when all fields agree.
        m_wizard.ZetPlan(nullptr);
        m_groepen.clear();
        m_planFout = fout;
        m_planGeannuleerd = geannuleerd;
        m_voorbeeld->Vervang({});
        m_waarschuwingen->setStringList({});
        Q_EMIT planSamenvattingChanged();
        Q_EMIT m_wizard.kanVooruitChanged();
    });
}

void AnalyseStap::PlanOpnieuw()
{
    // A setter may be called by a binding: nothing may leave it.
    try {
        // An exception thrown while starting becomes a failed task, so ToonPlanFoutAsync shows it
        // along the same route as one from a task that failed later.
        m_wizard.LopendePlan = HerberekenPlanKernAsync();
    } catch (...) {
        m_wizard.LopendePlan = Taak<Niets>::Mislukt(std::current_exception());
    }
    ToonPlanFoutAsync(m_wizard.LopendePlan);
}

Taak<Niets> AnalyseStap::ToonPlanFoutAsync(const Taak<Niets>& taak)
{
    return taak.Daarna(this, [this](const Taak<Niets>& klaar) { ToonPlanFout(klaar.Fout()); });
}

// Catches what HerberekenPlanKern did not turn into a message itself, such as an exception while
// starting the run or applying its outcome. Worker errors do not get here that way: the
// continuation stores them in m_planFout and ends normally.
void AnalyseStap::ToonPlanFout(std::exception_ptr fout)
{
    if (!fout || IsGeannuleerd(fout))
        return;
    m_wizard.ZetPlan(nullptr);
    m_groepen.clear();
    m_planFout = Bericht(fout);
    m_planGeannuleerd = false;
    m_voorbeeld->Vervang({});
    m_waarschuwingen->setStringList({});
    Q_EMIT planSamenvattingChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

// An error goes before a cancellation, and both go before the figures. With none of these and no
// plan, the summary is empty.
QString AnalyseStap::planSamenvatting() const
{
    const auto& t = m_wizard.Teksten();
    if (m_planFout)
        return t.PlanOnverwachteFout(*m_planFout);
    if (m_planGeannuleerd)
        return t.PlanGeannuleerd();
    const auto* plan = m_wizard.Plan();
    if (!plan)
        return QString();
    const auto& telling = plan->Telling();
    // The last two horoscope figures split the total into one per person and the rest: 100 persons
    // with 130 horoscopes give 100 and 30.
    QString tekst = t.Samenvatting(Als32(telling.AantalPersonen), Als32(telling.AantalHoroscopen),
                                   Als32(telling.AantalPersonen),
                                   Als32(telling.AantalHoroscopen - telling.AantalPersonen),
                                   telling.AantalNieuweMappen);
    if (telling.AantalHergebruikteMappen > 0)
        tekst += t.SamenvattingHergebruikt(telling.AantalHergebruikteMappen);
    if (telling.AantalZelfBerekendeMomenten > 0)
        tekst += t.SamenvattingBerekend(Als32(telling.AantalZelfBerekendeMomenten));
    return tekst;
}

// Overwrites both names, also those the user has edited, and then marks both as unedited, so that
// VerversNamen may replace them later.
void AnalyseStap::GenereerNamen(const QString& bronNaam)
{
    const QString naam = Kern::ImportOpties::StandaardMapNaam(bronNaam, VandaagAlsDatum());
    // While this flag is up, the setters do not mark a name as edited. It must come down after an
    // exception too; otherwise later edits by the user would go unmarked and VerversNamen would
    // overwrite them.
    m_schrijftNamen = true;
    try {
        setOmhullendeMapNaam(naam);
        setDoelMapNaam(naam);
    } catch (...) {
        m_schrijftNamen = false;
        throw;
    }
    m_schrijftNamen = false;
    m_omhullendeBewerkt = false;
    m_doelBewerkt = false;
}

// Unlike GenereerNamen, this leaves an edited name alone. The two names are judged separately, so
// one can be refreshed while the other keeps the user's text.
void AnalyseStap::VerversNamen()
{
    if (m_omhullendeBewerkt && m_doelBewerkt)
        return;
    QString bronNaam = QStringLiteral("Import");
    // Without both a chosen source and its content the neutral name stays. Keys are compared in
    // lower case, and every key other than the two tested takes the last name.
    if (const auto& bron = m_wizard.bron()->GekozenBron(); bron && m_wizard.Inhoud()) {
        const QString sleutel = bron->Sleutel().toLower();
        if (sleutel == QStringLiteral("quickchart"))
            bronNaam = QStringLiteral("Quick*Chart");
        else if (sleutel == QStringLiteral("aaf"))
            bronNaam = QStringLiteral("AAF");
        else
            bronNaam = QStringLiteral("Quenvaris (.zodx)");
    }
    const QString naam = Kern::ImportOpties::StandaardMapNaam(bronNaam, VandaagAlsDatum());
    m_schrijftNamen = true;
    try {
        if (!m_omhullendeBewerkt)
            setOmhullendeMapNaam(naam);
        if (!m_doelBewerkt)
            setDoelMapNaam(naam);
    } catch (...) {
        m_schrijftNamen = false;
        throw;
    }
    m_schrijftNamen = false;
}

// Resets the protected folders and the messages of the last run. The plan, the groups and the two
// lists are not touched here; LeegWeergave empties the latter three.
void AnalyseStap::WisAfgeleide()
{
    m_wizard.pincodes()->WisBeveiligdeMappen();
    m_planFout.reset();
    m_planGeannuleerd = false;
    VerversVragenstellerRijenIndienNodig();
    Q_EMIT m_wizard.heeftBeveiligdeMappenChanged();
    Q_EMIT planSamenvattingChanged();
    Q_EMIT m_wizard.stapTitelChanged();
    Q_EMIT m_wizard.kanVooruitChanged();
}

void AnalyseStap::LeegWeergave()
{
    // The groups go together with the lists, because VulWaarschuwingen would otherwise bring the
    // old lines back from them.
    m_groepen.clear();
    m_voorbeeld->Vervang({});
    m_waarschuwingen->setStringList({});
    Q_EMIT planSamenvattingChanged();
}

// Without a plan both lists keep their rows and only the summary is announced.
void AnalyseStap::VerversWeergave()
{
    if (const auto* plan = m_wizard.Plan()) {
        VulVoorbeeld(*plan);
        VulWaarschuwingen();
    }
    Q_EMIT planSamenvattingChanged();
}

void AnalyseStap::VulVoorbeeld(const Kern::PlanDroogloop& plan)
{
    // Two levels only: the preview stays small whatever the depth of the tree.
    std::vector<std::unique_ptr<QObject>> regels;
    const auto& mappen = plan.Mappen();
    for (const auto& map : mappen) {
        // A folder with a parent is no root and appears only below one. For root 0, folder 1 under
        // 0 and folder 2 under 1, the rows are 0 and 1; folder 2 is left out.
        if (map.OuderIndex)
            continue;
        regels.push_back(std::make_unique<BoomRegel>(Maplabel(plan, map), 0));
        // Goes through all folders again for each root, so children follow directly after their
        // parent and keep the plan's order, wherever they stand in the list.
        for (const auto& kind : mappen)
            if (kind.OuderIndex == map.Index)
                regels.push_back(std::make_unique<BoomRegel>(Maplabel(plan, kind), 1));
    }
    m_voorbeeld->Vervang(std::move(regels));
}

QString AnalyseStap::Maplabel(const Kern::PlanDroogloop& plan, const Kern::GeplandeMap& map) const
{
    const auto& t = m_wizard.Teksten();
    // A folder without an entry in the counts is shown with 0 persons.
    const auto aantal = Als32(plan.Telling().PersonenPerMap.value(map.Index, 0));
    QString label = map.Naam + t.KopScheiding() + Kern::TekstOpbouw::N0(t.Cultuur(), aantal) + QLatin1Char(' ')
        + t.PersonenAchtervoegsel(aantal);
    if (!map.IsNieuw())
        label += QStringLiteral("  (") + t.BestaatAl() + QLatin1Char(')');
    return label;
}

void AnalyseStap::VulWaarschuwingen()
{
    QStringList regels;
    for (const auto& groep : m_groepen)
        regels.push_back(GroepRegel(m_wizard.Teksten(), groep));
    m_waarschuwingen->setStringList(regels);
}

QString AnalyseStap::GroepRegel(const Kern::IImportTeksten& teksten, const Kern::MeldingGroep& groep)
{
    // A notice may quote a whole cell of the source.
    const QString regel = Weergavetekst(teksten.MeldingRegel(groep.Eerste));
    // A single notice is just its sentence. A larger group shows its first notice as an example
    // behind the count and the kind: 20003 notices in English start with "20,003×". Only the
    // quoted sentence is shortened, not the part before it.
    if (groep.Aantal == 1)
        return regel;
    return Kern::TekstOpbouw::N0(teksten.Cultuur(), groep.Aantal) + QStringLiteral("\u00D7 ")
        + teksten.MeldingSoortNaam(groep.Soort) + teksten.KopScheiding() + regel;
}

void AnalyseStap::kiesBoomOvernemen()
{
    // The new choice is switched on before the old one goes off. The other way round both would be
    // off for a moment, and BouwOpties reads that as a flat import. Each setter that changes
    // something starts its own replan, and the last one counts.
    VanuitQml([&] {
        setBoomOvernemen(true);
        setOnderEenNieuweMap(false);
    }, ToonHier());
}

void AnalyseStap::kiesOnderEenNieuweMap()
{
    VanuitQml([&] {
        setOnderEenNieuweMap(true);
        setBoomOvernemen(false);
    }, ToonHier());
}

void AnalyseStap::setBoomOvernemen(bool waarde)
{
    VanuitQml([&] {
        // An unchanged value must not start a new dry run or send signals.
        if (waarde == m_boomOvernemen)
            return;
        m_boomOvernemen = waarde;
        // The field is set before this call, because the replan reads it through BouwOpties at
        // once and not when the worker starts.
        PlanOpnieuw();
        Q_EMIT boomOvernemenChanged();
        Q_EMIT omhullendeMapIsBewerkbaarChanged();
    }, ToonHier());
}

void AnalyseStap::setOnderEenNieuweMap(bool waarde)
{
    VanuitQml([&] {
        if (waarde == m_onderEenNieuweMap)
            return;
        m_onderEenNieuweMap = waarde;
        PlanOpnieuw();
        Q_EMIT onderEenNieuweMapChanged();
        Q_EMIT omhullendeMapIsBewerkbaarChanged();
    }, ToonHier());
}

void AnalyseStap::setOmhullendeMapNaam(const QString& naam)
{
    VanuitQml([&] {
        if (naam == m_omhullendeMapNaam)
            return;
        m_omhullendeMapNaam = naam;
        // Only a change from outside the name generators counts as an edit. Since an equal name
        // returned earlier, setting the suggested text again does not mark it.
        if (!m_schrijftNamen)
            m_omhullendeBewerkt = true;
        PlanOpnieuw();
        Q_EMIT omhullendeMapNaamChanged();
    }, ToonHier());
}

void AnalyseStap::setDoelMapNaam(const QString& naam)
{
    VanuitQml([&] {
        if (naam == m_doelMapNaam)
            return;
        m_doelMapNaam = naam;
        // Marked apart from the enclosing folder's name, so an edit here does not stop
        // VerversNamen from refreshing the other one.
        if (!m_schrijftNamen)
            m_doelBewerkt = true;
        PlanOpnieuw();
        Q_EMIT doelMapNaamChanged();
    }, ToonHier());
}

void AnalyseStap::setNeemAfgeleideMee(bool waarde)
{
    VanuitQml([&] {
        if (waarde == m_neemAfgeleideMee)
            return;
        // Reaches the planner through the options as well, so switching it needs a complete new
        // dry run and not just a refresh of the lists.
        m_neemAfgeleideMee = waarde;
        PlanOpnieuw();
        Q_EMIT neemAfgeleideMeeChanged();
    }, ToonHier());
}

} // namespace Wizard

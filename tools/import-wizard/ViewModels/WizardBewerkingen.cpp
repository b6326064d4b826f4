// The wizard's background work: one operation at a time by busy kind and rank,
// generations that make late results and progress harmless, recorded tasks
// that keep loaded data alive until they have ended, and the busy texts.

#include "ViewModels/Kit/ImportTekstenObject.h"
#include "ViewModels/Stappen/AnalyseStap.h"
#include "ViewModels/WizardViewModel.h"

#include "ViewModels/Stappen/DoelStap.h"

#include "basis/Fouten.h"

#include <QCoreApplication>

#include <atomic>

namespace Wizard {

// Gives each background operation a Bewerking handle with a generation number and a cancel token;
// letting the handle go ends the busy state, provided its number is still the newest. Progress
// sinks carry the same number and pass worker reports to ZetVoortgang through the application's
// event loop. ZetInhoud, ZetPlan and Dispose move their data out of the wizard and hand it to
// OpruimenNaLopendeBewerkingen, which releases it on the thread pool. Only the task list and the
// sinks take a lock, so the other state has to stay on one thread.
WizardViewModel::Bewerking::Bewerking(WizardViewModel& wizard, qint32 generatie, Kern::AnnuleringsToken token)
    : m_wizard(&wizard)
    , m_generatie(generatie)
    , m_token(std::move(token))
{
}

WizardViewModel::Bewerking::~Bewerking()
{
    Dispose();
}

void WizardViewModel::Bewerking::Dispose()
{
    if (m_beeindigd)
        return;
    // Set before the wizard is called, so a signal handler that disposes the same handle again, or
    // the destructor later, does nothing.
    m_beeindigd = true;
    if (m_wizard)
        m_wizard->EindeBewerking(m_generatie);
}

std::unique_ptr<WizardViewModel::Bewerking> WizardViewModel::StartBewerking(WizardBezigheid soort)
{
    // A running read (rank 3) refuses a plan (rank 2) but lets a second read in. Writing and
    // saving are named separately, because equal rank would let one rank 4 operation replace
    // another. A refusal is a null pointer and leaves the running operation untouched.
    if (m_bezigMetOpruimen || m_bezigheid == WizardBezigheid::Schrijven || m_bezigheid == WizardBezigheid::Opslaan
        || Rang(soort) < Rang(m_bezigheid))
        return nullptr;
    // Raised before the old token is cancelled, so whatever the cancellation sets off already
    // finds the old operation outdated.
    ++m_generatie;
    if (m_annulering)
        m_annulering->Annuleer();
    // The replaced operation keeps its own token; its source goes now, since
    // only the current operation ends the busy state.
    m_annulering = std::make_unique<Kern::AnnuleringsBron>();
    auto bewerking = std::make_unique<Bewerking>(*this, m_generatie, m_annulering->Token());
    // Should a notification fail, the token ends the operation on its way out.
    ZetVoortgang(std::nullopt);
    ZetBezigheid(soort);
    return bewerking;
}

void WizardViewModel::EindeBewerking(qint32 generatie)
{
    // Without this check, the late end of a replaced operation would drop its successor's cancel
    // source and report the wizard as idle.
    if (!IsHuidig(generatie))
        return;
    // Taken out before the signals, so a handler that calls Annuleer finds no source and does
    // nothing.
    auto bron = std::move(m_annulering);
    ZetVoortgang(std::nullopt);
    ZetBezigheid(WizardBezigheid::Geen);
    // bron goes here, also when a notification above failed.
}

std::shared_ptr<WizardViewModel::GenerationeleVoortgang> WizardViewModel::MaakVoortgang(qint32 generatie)
{
    return std::make_shared<GenerationeleVoortgang>(*this, generatie);
}

void WizardViewModel::Registreer(std::shared_ptr<TaakKern> taak)
{
    std::lock_guard slot(m_takenSlot);
    std::erase_if(m_taken, [](const std::shared_ptr<TaakKern>& t) { return t->IsKlaar(); });
    m_taken.push_back(std::move(taak));
}

// Returns at once; the returned task ends after the clean-up has run. Only tasks recorded before
// the call are waited for, so callers first take the data out of the wizard, where a later task
// could still pick it up.
Taak<Niets> WizardViewModel::OpruimenNaLopendeBewerkingen(std::function<void()> opruimen)
{
    std::vector<std::shared_ptr<TaakKern>> lopend;
    {
        std::lock_guard slot(m_takenSlot);
        for (const auto& taak : m_taken)
            if (!taak->IsKlaar())
                lopend.push_back(taak);
    }

    Taak<Niets> klaar;
    // Copies of the clean-up live in every holder below; only the one moved
    // out on the pool may own what it releases, or the last holder to go (on
    // the UI thread, perhaps) would release it there.
    auto werk = std::make_shared<std::function<void()>>(std::move(opruimen));
    auto start = [klaar, werk] {
        QThreadPool::globalInstance()->start([klaar, werk] {
            try {
                // A moved-from std::function may still hold something, hence the explicit null
                // before the call.
                auto opruimen = std::move(*werk);
                *werk = nullptr;
                opruimen();
                klaar.Zet(Niets {});
            } catch (const Kern::InOutFout&) {
                // A working file still locked is removed at the next start.
                klaar.Zet(Niets {});
            } catch (const Kern::ToegangGeweigerdFout&) {
                klaar.Zet(Niets {});
            } catch (const Kern::OngeldigeBewerkingFout&) {
                klaar.Zet(Niets {});
            } catch (...) {
                klaar.ZetFout(std::current_exception());
            }
        });
    };
    // No thread blocks on the pending tasks: the last one to end starts the
    // clean-up, so waiting clean-ups can never fill the pool.
    auto wachtend = std::make_shared<std::atomic<qsizetype>>(static_cast<qsizetype>(lopend.size()) + 1);
    // The extra count stands for this function itself. With two pending tasks the counter starts
    // at 3; if both end while the loop is still registering, 1 is left and the call after the loop
    // starts the clean-up. With none pending, that same call starts it at once.
    auto eenKlaar = [wachtend, start] {
        if (wachtend->fetch_sub(1) == 1)
            start();
    };
    for (const auto& taak : lopend)
        taak->BijEinde(eenKlaar);
    eenKlaar();
    return klaar;
}

void WizardViewModel::ZetInhoud(std::shared_ptr<Kern::IBronInhoud> inhoud)
{
    std::shared_ptr<Kern::IBronInhoud> vorige = std::move(m_inhoud);
    m_inhoud = std::move(inhoud);
    if (!m_inhoud)
        m_analyse->WisAfgeleideToestand();
    // Setting the same content again ends here, so the content and its plan both stay.
    if (!vorige || vorige == m_inhoud)
        return;
    // std::function needs a copyable lambda, which a captured unique_ptr would prevent, so the
    // plan moves into a shared_ptr.
    std::shared_ptr<Kern::PlanDroogloop> plan(std::move(m_plan));
    m_analyse->LeegPlanWeergave();
    OpruimenNaLopendeBewerkingen([plan = std::move(plan), vorige = std::move(vorige)]() mutable {
        // The dry run refers to the content: it goes first.
        if (plan)
            plan->Dispose();
        plan.reset();
        vorige.reset();
    });
}

void WizardViewModel::ZetPlan(std::unique_ptr<Kern::PlanDroogloop> plan)
{
    // The target step's figures belong to the plan they were worked out for.
    m_doel->ZetVooruitblik(std::nullopt, std::nullopt);
    std::shared_ptr<Kern::PlanDroogloop> vorige = std::move(m_plan);
    m_plan = std::move(plan);
    // Replacing one plan by another raises nothing; only gaining or losing a plan does.
    if (static_cast<bool>(vorige) != static_cast<bool>(m_plan))
        Q_EMIT heeftPlanChanged();
    if (!vorige)
        return;
    // A recorded task (the import's write) may still read the plan store.
    OpruimenNaLopendeBewerkingen([vorige = std::move(vorige)]() mutable {
        vorige->Dispose();
        vorige.reset();
    });
}

void WizardViewModel::Dispose()
{
    // While this is set StartBewerking refuses every kind, and the raised generation keeps the end
    // and progress of older operations from reaching the wizard. A second call finds both pointers
    // empty and schedules nothing.
    m_bezigMetOpruimen = true;
    ++m_generatie;
    if (m_annulering)
        m_annulering->Annuleer();
    std::shared_ptr<Kern::PlanDroogloop> plan(std::move(m_plan));
    std::shared_ptr<Kern::IBronInhoud> inhoud = std::move(m_inhoud);
    if (!plan && !inhoud)
        return;
    OpruimenNaLopendeBewerkingen([plan = std::move(plan), inhoud = std::move(inhoud)]() mutable {
        if (plan)
            plan->Dispose();
        plan.reset();
        inhoud.reset();
    });
}

void WizardViewModel::Annuleer()
{
    if (m_annulering)
        m_annulering->Annuleer();
}

void WizardViewModel::AnnuleerLichtWerk()
{
    switch (m_bezigheid) {
    case WizardBezigheid::Lezen:
    case WizardBezigheid::Verkennen:
    case WizardBezigheid::Voorvertonen:
    case WizardBezigheid::Plannen:
        Annuleer();
        break;
    default:
        break;
    }
}

void WizardViewModel::AnnuleerWerk()
{
    Annuleer();
}

void WizardViewModel::ZetBezigheid(WizardBezigheid soort)
{
    if (soort == m_bezigheid)
        return;
    // Set before the signals, so handlers read the new kind. A property that depends on this field
    // needs its signal in the list below, or its bindings keep the old value.
    m_bezigheid = soort;
    Q_EMIT bezigheidChanged();
    Q_EMIT kanAnnulerenChanged();
    Q_EMIT bezigTekstChanged();
    Q_EMIT voortgangIsOnbepaaldChanged();
    Q_EMIT kanVooruitChanged();
    Q_EMIT kanTerugChanged();
    Q_EMIT kanNavigerenChanged();
    Q_EMIT isBezigChanged();
    Q_EMIT isWerkBezigChanged();
    Q_EMIT stapInhoudIsAanChanged();
    Q_EMIT sluitWachtTekstChanged();
}

void WizardViewModel::ZetVoortgang(const std::optional<Kern::ImportVoortgang>& voortgang)
{
    if (voortgang == m_voortgang)
        return;
    m_voortgang = voortgang;
    Q_EMIT voortgangChanged();
    Q_EMIT voortgangAandeelChanged();
    Q_EMIT voortgangIsOnbepaaldChanged();
    Q_EMIT bezigTekstChanged();
}

void WizardViewModel::setSluitenTegengehouden(bool tegengehouden)
{
    if (tegengehouden == m_sluitenTegengehouden)
        return;
    m_sluitenTegengehouden = tegengehouden;
    Q_EMIT sluitenTegengehoudenChanged();
    Q_EMIT sluitWachtTekstChanged();
}

QString WizardViewModel::bezigTekst() const
{
    const auto& t = Teksten();
    QString tekst;
    switch (m_bezigheid) {
    case WizardBezigheid::Geen:
        return {};
    case WizardBezigheid::Lezen:
        tekst = t.BezigLezen();
        break;
    case WizardBezigheid::Verkennen:
        tekst = t.BezigVerkennen();
        break;
    case WizardBezigheid::Voorvertonen:
        tekst = t.BezigVoorvertonen();
        break;
    case WizardBezigheid::Plannen:
        tekst = t.BezigPlannen();
        break;
    case WizardBezigheid::Schrijven:
        tekst = m_voortgang && m_voortgang->Fase == Kern::ImportFase::Toekennen ? t.BezigToekennen()
                                                                                 : t.BezigSchrijven();
        break;
    case WizardBezigheid::Opslaan:
        tekst = t.BezigRapportOpslaan();
        break;
    }
    // People are counted only against a known total: 1500 of 2000 adds the count, while a total of
    // 0 or progress in bytes leaves the text bare.
    if (!tekst.isEmpty() && m_voortgang && m_voortgang->Totaal > 0
        && m_voortgang->Eenheid == Kern::VoortgangEenheid::Personen)
        tekst += QLatin1Char(' ') + t.VoortgangPersonen(m_voortgang->Gedaan, m_voortgang->Totaal);
    return tekst;
}

std::optional<double> WizardViewModel::VoortgangAandeel() const
{
    if (!m_voortgang)
        return std::nullopt;
    return m_voortgang->Aandeel();
}

bool WizardViewModel::voortgangIsOnbepaald() const
{
    return m_bezigheid != WizardBezigheid::Geen && !VoortgangAandeel();
}

QString WizardViewModel::sluitWachtTekst() const
{
    if (!m_sluitenTegengehouden)
        return {};
    switch (m_bezigheid) {
    case WizardBezigheid::Lezen:
    case WizardBezigheid::Verkennen:
    case WizardBezigheid::Voorvertonen:
    case WizardBezigheid::Plannen:
        return Teksten().SluitWachtOpWerk();
    case WizardBezigheid::Opslaan:
        return Teksten().SluitWachtOpRapport();
    case WizardBezigheid::Geen:
    case WizardBezigheid::Schrijven:
        break;
    }
    return Teksten().SluitWachtOpImport();
}

WizardViewModel::GenerationeleVoortgang::GenerationeleVoortgang(WizardViewModel& wizard, qint32 generatie)
    : m_wizard(&wizard)
    , m_generatie(generatie)
{
}

// Keeps just the newest value and at most one post under way: if a hundred reports come in before
// Zet runs, a single post delivers the hundredth.
void WizardViewModel::GenerationeleVoortgang::Meld(const Kern::ImportVoortgang& voortgang)
{
    {
        std::lock_guard slot(m_slot);
        m_nieuwste = voortgang;
        if (m_onderweg)
            return;
        m_onderweg = true;
        ++m_posts;
    }
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    // The captured shared pointer keeps the sink alive until the call arrives, so a sink must be
    // owned by a shared_ptr, as MaakVoortgang makes it.
    QMetaObject::invokeMethod(app, [self = shared_from_this()] { self->Zet(); }, Qt::QueuedConnection);
}

qint64 WizardViewModel::GenerationeleVoortgang::AantalPosts() const
{
    std::lock_guard slot(m_slot);
    return m_posts;
}

// Includes arrivals that Zet then drops as outdated.
qint64 WizardViewModel::GenerationeleVoortgang::AantalAangekomen() const
{
    std::lock_guard slot(m_slot);
    return m_aangekomen;
}

void WizardViewModel::GenerationeleVoortgang::Zet()
{
    std::optional<Kern::ImportVoortgang> waarde;
    {
        std::lock_guard slot(m_slot);
        waarde = m_nieuwste;
        // Cleared under the lock that reads the value: a report coming in after this sends a new
        // post, so the last one is not lost.
        m_onderweg = false;
        ++m_aangekomen;
    }
    if (!m_wizard || !waarde || !m_wizard->IsHuidig(m_generatie))
        return;
    m_wizard->ZetVoortgang(waarde);
}

} // namespace Wizard

#pragma once

#include "ViewModels/WizardViewModel.h"
#include "testhulp/DoelControle.h"

#include "planning/GeheugenPlanOpslag.h"
#include "planning/PlanDroogloop.h"
#include "testsupport/LijstInhoud.h"

#include <QThread>

#include <atomic>
#include <future>
#include <memory>

namespace Wizard::Test {

// A wizard with no sources, a target that is never looked at and a main
// program that does not run, once the checks it starts as it is made are in.
inline std::unique_ptr<WizardViewModel> MaakWizard()
{
    WizardOmgeving omgeving;
    omgeving.StandaardDoel = [] { return QStringLiteral("/nergens/astrologie.db"); };
    omgeving.Probe = [] { return Kern::SlotUitkomst::Verkregen; };
    auto wizard = std::make_unique<WizardViewModel>(WizardViewModel::Bronnen {}, std::move(omgeving));
    WachtOpDoelControle(*wizard->doel());
    return wizard;
}

// What a test learns about the disposal of a content or a dry run.
struct Opruiming {
    std::atomic<int> aantal = 0;
    std::atomic<bool> opUiDraad = false;
    std::atomic<bool> werkLiepNog = false;
};

// A content that tells when, and on which thread, it goes.
class NepInhoud final : public Kern::Test::LijstInhoud {
public:
    NepInhoud(std::shared_ptr<Opruiming> opruiming, std::shared_ptr<std::atomic<bool>> werkLoopt = {})
        : m_opruiming(std::move(opruiming))
        , m_werkLoopt(std::move(werkLoopt))
    {
    }
    ~NepInhoud() override
    {
        ++m_opruiming->aantal;
        // The last clean-up of a test may run while the application goes.
        const auto* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            m_opruiming->opUiDraad = true;
        if (m_werkLoopt && *m_werkLoopt)
            m_opruiming->werkLiepNog = true;
    }

private:
    std::shared_ptr<Opruiming> m_opruiming;
    std::shared_ptr<std::atomic<bool>> m_werkLoopt;
};

// A finished dry run over `inhoud` with the given count of persons.
inline std::unique_ptr<Kern::PlanDroogloop> NepPlan(const Kern::IBronInhoud* inhoud, qint64 personen)
{
    Kern::PlanDroogloop::Gegevens gegevens;
    gegevens.Inhoud = inhoud;
    gegevens.Opslag = std::make_unique<Kern::GeheugenPlanOpslag>();
    auto plan = std::make_unique<Kern::PlanDroogloop>(std::move(gegevens));
    Kern::PlanTelling telling;
    telling.AantalPersonen = personen;
    plan->ZetTelling(telling);
    return plan;
}

// A gate a worker waits at until the test opens it.
class Poort {
public:
    void Open() { m_open.set_value(); }
    void Wacht() { m_wacht.wait(); }

private:
    std::promise<void> m_open;
    std::shared_future<void> m_wacht = m_open.get_future().share();
};

} // namespace Wizard::Test

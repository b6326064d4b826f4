#include "ViewModels/Stappen/BronStap.h"

#include "ViewModels/WizardViewModel.h"

namespace Wizard {

BronStap::BronStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
    BladerenAsync = [this]() -> Taak<Niets> {
        if (!m_wizard.BronBestandKiezer)
            return Taak<Niets>::Klaar({});
        return m_wizard.BronBestandKiezer().Daarna(this, [this](const Taak<std::optional<QString>>& gekozen) {
            if (auto pad = gekozen.Neem())
                BronBestandGekozen(*pad);
        });
    };
}

} // namespace Wizard

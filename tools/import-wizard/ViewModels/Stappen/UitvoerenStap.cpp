#include "ViewModels/Stappen/UitvoerenStap.h"

#include "ViewModels/WizardViewModel.h"

namespace Wizard {

UitvoerenStap::UitvoerenStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
    RapportOpslaanAsync = [this]() -> Taak<Niets> {
        if (!m_wizard.RapportBestandKiezer)
            return Taak<Niets>::Klaar({});
        return m_wizard.RapportBestandKiezer(QString()).Daarna(this, [](const Taak<std::optional<QString>>& gekozen) {
            gekozen.Neem();
        });
    };
}

} // namespace Wizard

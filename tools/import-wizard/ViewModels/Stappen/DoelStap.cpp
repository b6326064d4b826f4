#include "ViewModels/Stappen/DoelStap.h"

#include "ViewModels/WizardViewModel.h"

namespace Wizard {

DoelStap::DoelStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
    ControleerOfQuenvarisDraait = [this] {
        const bool draait = !Probe || Probe() != Kern::SlotUitkomst::Verkregen;
        if (draait == QuenvarisDraait)
            return;
        QuenvarisDraait = draait;
        Q_EMIT m_wizard.kanVooruitChanged();
    };
    BladerenDoelAsync = [this]() -> Taak<Niets> {
        if (!m_wizard.DoelDatabaseKiezer)
            return Taak<Niets>::Klaar({});
        return m_wizard.DoelDatabaseKiezer().Daarna(this, [this](const Taak<std::optional<QString>>& gekozen) {
            if (auto pad = gekozen.Neem())
                ZetDoelDatabase(*pad);
        });
    };
}

void DoelStap::ZetDoelDatabase(const QString& pad)
{
    DoelDatabase = pad;
}

} // namespace Wizard

#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include <functional>

namespace Wizard {

// The state of the execution step: the import and its report.
class UitvoerenStap final : public StapToestand {
    Q_OBJECT

public:
    explicit UitvoerenStap(WizardViewModel& wizard);

    // The import has ended; forward leaves the wizard.
    bool IsVoltooid = false;

    std::function<Taak<Niets>()> VoerUitAsync = [] { return Taak<Niets>::Klaar({}); };
    // Saves the report; by default asks the host's chooser for the path.
    std::function<Taak<Niets>()> RapportOpslaanAsync;
    std::function<void()> TekstenGewijzigd = [] {};
};

} // namespace Wizard

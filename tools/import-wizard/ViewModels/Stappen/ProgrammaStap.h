#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include <QString>

#include <functional>
#include <optional>

namespace Wizard {

// The state of the program step: which program the data comes from.
class ProgrammaStap final : public StapToestand {
    Q_OBJECT

public:
    explicit ProgrammaStap(WizardViewModel& wizard);

    // The key of the chosen program; forward is possible once there is one.
    std::optional<QString> GekozenProgramma;

    // Fills the program list, keeping the chosen program.
    std::function<void()> VulProgrammas = [] {};
    // Looks for the chosen program's file in its usual place (after forward).
    std::function<Taak<Niets>()> ProbeerAutomatischTeVindenAsync = [] { return Taak<Niets>::Klaar({}); };
    // Opens the exchange format's information page.
    std::function<Taak<Niets>()> OpenZodxInformatieAsync = [] { return Taak<Niets>::Klaar({}); };
    // Raises the step's texts that follow the language.
    std::function<void()> TekstenGewijzigd = [] {};
};

} // namespace Wizard

#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include <functional>

namespace Wizard {

// The state of the source step. The loaded content itself is the wizard's
// (ZetInhoud), since every later step reads it.
class BronStap final : public StapToestand {
    Q_OBJECT

public:
    explicit BronStap(WizardViewModel& wizard);

    // A text file is being mapped: the mapping step is shown.
    bool TekstPijplijnActief = false;

    // Browse for the source file; by default the host's chooser, whose path
    // goes to BronBestandGekozen.
    std::function<Taak<Niets>()> BladerenAsync;
    std::function<void(const QString& pad)> BronBestandGekozen = [](const QString&) {};
    std::function<void()> TekstenGewijzigd = [] {};
};

} // namespace Wizard

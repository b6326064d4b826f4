#pragma once

#include "ViewModels/Stappen/StapToestand.h"

#include <functional>

namespace Wizard {

// The state of the PIN step: new PINs for folders that were protected.
class PincodesStap final : public StapToestand {
    Q_OBJECT

public:
    explicit PincodesStap(WizardViewModel& wizard);

    // The number of protected folders of the dry run, and whether every row
    // holds a usable PIN (or none).
    qsizetype AantalBeveiligdeMappen = 0;
    bool AlleMappenBruikbaar = true;

    // Puts the chosen PINs into the dry run.
    std::function<void()> NeemPincodesOpInPlan = [] {};
};

} // namespace Wizard

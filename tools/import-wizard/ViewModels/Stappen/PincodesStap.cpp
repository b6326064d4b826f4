#include "ViewModels/Stappen/PincodesStap.h"

namespace Wizard {

PincodesStap::PincodesStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
}

} // namespace Wizard

#include "ViewModels/Stappen/ToewijzingStap.h"

namespace Wizard {

ToewijzingStap::ToewijzingStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
}

} // namespace Wizard

#include "ViewModels/Stappen/VragenstellerStap.h"

namespace Wizard {

VragenstellerStap::VragenstellerStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
}

} // namespace Wizard

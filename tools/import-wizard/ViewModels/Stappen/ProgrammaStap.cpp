#include "ViewModels/Stappen/ProgrammaStap.h"

namespace Wizard {

ProgrammaStap::ProgrammaStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
}

} // namespace Wizard

#include "ViewModels/Stappen/AnalyseStap.h"

namespace Wizard {

AnalyseStap::AnalyseStap(WizardViewModel& wizard)
    : StapToestand(wizard)
{
}

} // namespace Wizard

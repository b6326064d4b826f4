#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include <functional>

namespace Wizard {

// The state of the mapping step of a text file.
class ToewijzingStap final : public StapToestand {
    Q_OBJECT

public:
    explicit ToewijzingStap(WizardViewModel& wizard);

    // Persons the preview of the current mapping read.
    qint64 TekstAantalGelezenPersonen = 0;

    // Confirms the mapping and reads the whole file; true when the content was loaded.
    std::function<Taak<bool>()> BevestigTekstToewijzingEnLeesInhoudAsync = [] { return Taak<bool>::Klaar(false); };
    // Rebuilds the mapping's language-bound lists and raises its texts.
    std::function<void()> TekstenGewijzigd = [] {};
};

} // namespace Wizard

#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include <functional>

namespace Wizard {

// The state of the querent step of loose horary charts.
class VragenstellerStap final : public StapToestand {
    Q_OBJECT

public:
    explicit VragenstellerStap(WizardViewModel& wizard);

    qint64 AantalLosseUurhoeken = 0;
    // A querent is still to be chosen: forward waits.
    bool NogTeKiezen = false;

    std::function<void()> LaadVragenstellerKandidaten = [] {};
    std::function<void()> VerversVragenstellerTeksten = [] {};
    std::function<Taak<Niets>()> AllesVoorgesteldAsync = [] { return Taak<Niets>::Klaar({}); };
};

} // namespace Wizard

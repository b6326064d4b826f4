#pragma once

#include "ViewModels/Stappen/StapToestand.h"

#include <functional>

namespace Wizard {

class RijenModel;

// The state of the PIN step: new PINs for folders that were protected.
class PincodesStap final : public StapToestand {
    Q_OBJECT
    Q_MOC_INCLUDE("ViewModels/Kit/RijenModel.h")
    // Rows of BeveiligdeMapRij, in plan order.
    Q_PROPERTY(Wizard::RijenModel* beveiligdeMappen READ beveiligdeMappen CONSTANT)

public:
    explicit PincodesStap(WizardViewModel& wizard);

    // The number of protected folders of the dry run, and whether every row
    // holds a usable PIN (or none).
    qsizetype AantalBeveiligdeMappen = 0;
    bool AlleMappenBruikbaar = true;

    RijenModel* beveiligdeMappen() const { return m_mappen; }

    // Rebuilds the rows from the current dry run after a re-plan. A PIN typed
    // earlier stays with the folder of the same name (compared exactly).
    void VerversBeveiligdeMappen();
    // Puts the valid PINs into the dry run; empty and incomplete ones give none.
    std::function<void()> NeemPincodesOpInPlan;
    // Forgets the rows, once the content they came from is gone.
    void WisBeveiligdeMappen();

private:
    void ZetRijen(std::vector<std::unique_ptr<QObject>> rijen);
    void OpPincodeGewijzigd();
    void ZetPincodesInPlan();

    RijenModel* m_mappen;
};

} // namespace Wizard

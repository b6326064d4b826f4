#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "texts/DoelDatabaseFout.h"

#include <QString>

#include <functional>

namespace Wizard {

// The state of the target step: the target database and its checks.
class DoelStap final : public StapToestand {
    Q_OBJECT

public:
    explicit DoelStap(WizardViewModel& wizard);

    QString DoelDatabase;
    bool DoelIsGeschikt = false;
    bool DoelHeeftRuimteTekort = false;
    bool QuenvarisDraait = false;

    // Tells whether the main program runs; the check takes the program's guard
    // for a moment and lets it go.
    std::function<Kern::SlotUitkomst()> Probe;

    void ZetDoelDatabase(const QString& pad);
    // By default the probe's answer: anything but an obtained guard means the
    // main program may run.
    std::function<void()> ControleerOfQuenvarisDraait;
    std::function<void()> ControleerDoel = [] {};
    // Browse for the target; by default the host's chooser, whose path goes to ZetDoelDatabase.
    std::function<Taak<Niets>()> BladerenDoelAsync;
    std::function<void()> TekstenGewijzigd = [] {};
};

} // namespace Wizard

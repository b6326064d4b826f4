#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "model/BronLeesFoutException.h"

#include <functional>

namespace Wizard {

// The state of the source step. The loaded content itself is the wizard's
// (ZetInhoud), since every later step reads it.
class BronStap final : public StapToestand {
    Q_OBJECT

public:
    explicit BronStap(WizardViewModel& wizard);

    // A text file is being mapped: the mapping step is shown.
    bool TekstPijplijnActief = false;

    // Browse for the source file; by default the host's chooser, whose path
    // goes to BronBestandGekozen.
    std::function<Taak<Niets>()> BladerenAsync;
    std::function<void(const QString& pad)> BronBestandGekozen = [](const QString&) {};
    std::function<void()> TekstenGewijzigd = [] {};
    // A text file was refused: keep the error, show it and its status.
    std::function<void(const Kern::BronLeesFoutException& fout)> ToonLeesFout = [](const auto&) {};
    // A text file was read: its persons and folders, and no charts.
    std::function<void(qint64 personen, qint64 mappen)> ZetTekstSamenvatting = [](qint64, qint64) {};
};

} // namespace Wizard

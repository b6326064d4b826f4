#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "texts/Melding.h"

#include <functional>

namespace Wizard {

// The state of the analysis step around the dry run. The dry run itself is
// the wizard's (Plan), since its disposal follows the content's.
class AnalyseStap final : public StapToestand {
    Q_OBJECT

public:
    explicit AnalyseStap(WizardViewModel& wizard);

    // Starts the dry run over the current content; the task ends with it.
    std::function<Taak<Niets>()> HerberekenPlanKernAsync = [] { return Taak<Niets>::Klaar({}); };
    // Shows a failure that escaped a re-plan task; a cancellation is no failure.
    std::function<void(const Taak<Niets>& plan)> ToonPlanFoutAsync = [](const Taak<Niets>&) {};
    // Proposes the folder names for a source of the given name.
    std::function<void(const QString& bronNaam)> GenereerMapnamen = [](const QString&) {};
    // Clears what was derived from the dry run, once the content is gone.
    std::function<void()> WisAfgeleideToestand = [] {};
    // Empties the dry run's notice groups, preview and warnings.
    std::function<void()> LeegPlanWeergave = [] {};
    std::function<void()> SamenvattingGewijzigd = [] {};
    std::function<void()> VerversPlanWeergave = [] {};
    std::function<void()> VerversMapnamenSuggestieIndienOnaangeroerd = [] {};
    // One line for a group of notices of the same kind.
    std::function<QString(const Kern::MeldingGroep& groep)> GroepRegel = [](const Kern::MeldingGroep&) {
        return QString();
    };
};

} // namespace Wizard

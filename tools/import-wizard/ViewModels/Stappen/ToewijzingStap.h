#pragma once

#include "ViewModels/Kit/Taak.h"
#include "ViewModels/Stappen/StapToestand.h"

#include "basis/Annulering.h"

#include <QString>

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

    // What the source step hands to the text path. The first starts it for a
    // file no source recognised (under the load's own operation and token) and
    // sets BronStap::TekstPijplijnActief when the file can be mapped; the last
    // two run once that load has ended.
    std::function<Taak<Niets>(const QString& pad, const Kern::AnnuleringsToken& token)>
        InitialiseerTekstPijplijnAsync = [](const QString&, const Kern::AnnuleringsToken&) {
            return Taak<Niets>::Klaar({});
        };
    std::function<void()> WisTekstPijplijn = [] {};
    std::function<void()> HerbouwTekstKolommen = [] {};
    std::function<Taak<Niets>()> VerversTekstPreviewAsync = [] { return Taak<Niets>::Klaar({}); };
};

} // namespace Wizard

#pragma once

#include "basis/Annulering.h"
#include "texts/Melding.h"

#include <QString>

#include <vector>

namespace Kern {

class IBronInhoud;
class Stroom;

// An export format. Writers receive their input only as a content, so that
// selection, access filtering and name replacement never reach them.
class IExportFormaat {
public:
    virtual ~IExportFormaat() = default;

    // The display name, shown in the save dialog.
    virtual QString Naam() const = 0;
    // The file extension without the dot.
    virtual QString Extensie() const = 0;
    // Writes inhoud to doel and hands back the format's notices. A missing inhoud
    // or doel raises ArgumentNullFout naming "inhoud" or "doel".
    virtual std::vector<Melding> Schrijf(IBronInhoud* inhoud, Stroom* doel, const AnnuleringsToken& token) = 0;
};

} // namespace Kern

#pragma once

#include "texts/Melding.h"

#include <QString>

#include <optional>

namespace Kern {

// The notices that tell the user what an export leaves out because of locked folders.
class ToegangsMelding {
public:
    // A folder, with everything below it, was not unlocked and stays out.
    static Melding MapNietOntgrendeld(const std::optional<QString>& mapNaam);
    // A chart stays out because a person it refers to lies in a folder the export
    // may not read; persoonId is the chart's owner.
    static Melding OuderInOntoegankelijkeMap(const QString& onderwerp, qint32 persoonId);
};

} // namespace Kern

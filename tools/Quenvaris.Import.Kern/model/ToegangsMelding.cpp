/*
 * Builds the notices about locked folders, setting only the fields each kind needs and leaving the
 * rest at the defaults of Melding.
 */
#include "model/ToegangsMelding.h"

namespace Kern {

// An absent name is passed on as absent.
Melding ToegangsMelding::MapNietOntgrendeld(const std::optional<QString>& mapNaam)
{
    Melding melding;
    melding.Soort = MeldingSoort::MapNietOntgrendeldOvergeslagen;
    melding.Onderwerp = mapNaam;
    return melding;
}

Melding ToegangsMelding::OuderInOntoegankelijkeMap(const QString& onderwerp, qint32 persoonId)
{
    Melding melding;
    melding.Soort = MeldingSoort::OuderInOntoegankelijkeMapOvergeslagen;
    melding.Onderwerp = onderwerp;
    melding.BronPersoonId = persoonId;
    return melding;
}

} // namespace Kern

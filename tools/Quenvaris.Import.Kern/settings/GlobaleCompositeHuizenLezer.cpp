/*
 * Turns one nested boolean setting into one of two keys. A missing file, section or setting gives
 * the midpoint default, while an unreadable file or a setting that is not a boolean gives no
 * answer.
 */
#include "settings/GlobaleCompositeHuizenLezer.h"

#include "settings/InstellingenBestand.h"

namespace Kern {

std::optional<QString> GlobaleCompositeHuizenLezer::Lees(const QString& pad)
{
    const QString middelpunten = QStringLiteral("cusp-midpoints");
    const InstellingenBestand::Inhoud inhoud = InstellingenBestand::Lees(pad);
    if (inhoud.staat == InstellingenBestand::Staat::Ontbreekt)
        return middelpunten;
    if (inhoud.staat == InstellingenBestand::Staat::Onleesbaar)
        return std::nullopt;

    const JsonWaarde* composiet = InstellingenBestand::Eigenschap(inhoud.wortel, u"composiet");
    // A section that is not an object counts as absent, whereas a setting of the wrong type below
    // gives none.
    if (composiet == nullptr || composiet->Type() != JsonWaarde::Soort::Object)
        return middelpunten;
    const JsonWaarde* mcMethode = InstellingenBestand::Eigenschap(*composiet, u"gebruikMcMiddelpuntMethode");
    if (mcMethode == nullptr)
        return middelpunten;
    if (mcMethode->Type() != JsonWaarde::Soort::Waarheid)
        return std::nullopt;
    return mcMethode->Waar() ? QStringLiteral("derived-from-mc") : middelpunten;
}

} // namespace Kern

/*
 * Turns two independent boolean settings into one pair of exchange keys. The file is read once and
 * both flags come from the same parsed root; a missing file gives the same pair as two false
 * flags.
 */
#include "settings/GlobaleKnopenLezer.h"

#include "settings/InstellingenBestand.h"

namespace Kern {

namespace {

// Absent counts as false; anything but true or false makes the setting unreadable.
std::optional<bool> Vlag(const JsonWaarde& wortel, QStringView naam)
{
    const JsonWaarde* waarde = InstellingenBestand::Eigenschap(wortel, naam);
    if (waarde == nullptr)
        return false;
    if (waarde->Type() != JsonWaarde::Soort::Waarheid)
        return std::nullopt;
    return waarde->Waar();
}

KnoopInstelling Instelling(bool wareKnoop, bool wareZwarteMaan)
{
    return {wareKnoop ? QStringLiteral("true") : QStringLiteral("mean"),
            wareZwarteMaan ? QStringLiteral("osculating-apogee") : QStringLiteral("mean-apogee")};
}

} // namespace

std::optional<KnoopInstelling> GlobaleKnopenLezer::Lees(const QString& pad)
{
    const InstellingenBestand::Inhoud inhoud = InstellingenBestand::Lees(pad);
    if (inhoud.staat == InstellingenBestand::Staat::Ontbreekt)
        return Instelling(false, false);
    if (inhoud.staat == InstellingenBestand::Staat::Onleesbaar)
        return std::nullopt;
    const std::optional<bool> knoop = Vlag(inhoud.wortel, u"GebruikWareNode");
    const std::optional<bool> zwarteMaan = Vlag(inhoud.wortel, u"GebruikWareZwarteMaan");
    // One bad flag drops the whole result, even when the other is good: GebruikWareNode true
    // beside GebruikWareZwarteMaan "ja" gives none, not a half-filled pair.
    if (!knoop || !zwarteMaan)
        return std::nullopt;
    return Instelling(*knoop, *zwarteMaan);
}

} // namespace Kern

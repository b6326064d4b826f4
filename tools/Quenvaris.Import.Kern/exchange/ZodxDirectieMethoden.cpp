/*
 * Keeps the method keys in one ordered list and derives a key's group from its position there, so
 * the order of the list carries meaning.
 */
#include "exchange/ZodxDirectieMethoden.h"

namespace Kern {

namespace {

// Must equal the number of rotation keys at the front of Waarden; a new rotation key goes before
// "placidian-semi-arc" and raises this count.
constexpr qsizetype AantalRotaties = 3;

qsizetype IndexVan(const std::optional<QString>& sleutel)
{
    return sleutel ? ZodxDirectieMethoden::Waarden().indexOf(*sleutel) : -1;
}

} // namespace

const QStringList& ZodxDirectieMethoden::Waarden()
{
    static const QStringList waarden{
        QStringLiteral("ra-rotation"),
        QStringLiteral("semi-arc-scaled-rotation"),
        QStringLiteral("position-circle-rotation"),
        QStringLiteral("placidian-semi-arc"),
        QStringLiteral("placidian-under-the-pole"),
        QStringLiteral("regiomontanus"),
        QStringLiteral("campanus"),
        QStringLiteral("topocentric"),
    };
    return waarden;
}

bool ZodxDirectieMethoden::IsRotatie(const std::optional<QString>& sleutel)
{
    const auto index = IndexVan(sleutel);
    return index >= 0 && index < AantalRotaties;
}

bool ZodxDirectieMethoden::IsKlassiek(const std::optional<QString>& sleutel)
{
    // An absent or unknown key has index -1 and so belongs to neither group.
    return IndexVan(sleutel) >= AantalRotaties;
}

} // namespace Kern

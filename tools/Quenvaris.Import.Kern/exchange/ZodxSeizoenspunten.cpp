/*
 * Converts season point keys to enum values and back, using a key's index in one shared list as
 * the enum's number; the order of that list must therefore match the enum.
 */
#include "exchange/ZodxSeizoenspunten.h"

namespace Kern {

const QStringList& ZodxSeizoenspunten::Waarden()
{
    static const QStringList waarden{
        QStringLiteral("aries"),
        QStringLiteral("cancer"),
        QStringLiteral("libra"),
        QStringLiteral("capricorn"),
    };
    return waarden;
}

std::optional<Seizoenspunt> ZodxSeizoenspunten::SleutelNaarSeizoenspunt(QStringView sleutel)
{
    const auto index = Waarden().indexOf(sleutel);
    if (index < 0)
        return std::nullopt;
    return static_cast<Seizoenspunt>(index);
}

std::optional<QString> ZodxSeizoenspunten::SleutelVoor(Seizoenspunt punt)
{
    const auto index = static_cast<qsizetype>(punt);
    // Stops a number such as 4 or -1 before it is used as an index.
    if (index < 0 || index >= Waarden().size())
        return std::nullopt;
    return Waarden().at(index);
}

} // namespace Kern

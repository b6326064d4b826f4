/*
 * Divides the done count by the total, so 150 of 100 is clamped to 1.0.
 */
#include "model/ImportVoortgang.h"

#include <algorithm>

namespace Kern {

std::optional<double> ImportVoortgang::Aandeel() const noexcept
{
    if (Totaal <= 0)
        return std::nullopt;
    return std::clamp(static_cast<double>(Gedaan) / static_cast<double>(Totaal), 0.0, 1.0);
}

} // namespace Kern

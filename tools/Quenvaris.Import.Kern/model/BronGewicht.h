#pragma once

#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"
#include "model/KaartDetails.h"

#include <optional>

namespace Kern {

// A cheap estimate, in UTF-16 code units, of how much a record occupies, used to
// cut pages before they pass their budget. Only texts are counted; 256 per
// person or chart stands for numbers, dates, flags and the record's own weight.
class BronGewicht {
public:
    static qint64 Schat(const BronPersoon& persoon) noexcept;
    static qint64 Schat(const BronHoroscoop& horoscoop) noexcept;
    static qint64 Schat(const KaartDetails& details) noexcept;
    // Absent details weigh nothing.
    static qint64 Schat(const std::optional<KaartDetails>& details) noexcept;
};

} // namespace Kern

#pragma once

#include "texts/Melding.h"

namespace Kern {

// Where the writer's notice collector sends the notices beyond the first ones it
// keeps itself.
class ISchrijfMeldingOverloop {
public:
    virtual ~ISchrijfMeldingOverloop() = default;
    // Empties the overflow.
    virtual void WisMeldingen() = 0;
    // Appends one notice.
    virtual void VoegMelding(const Melding& melding) = 0;
};

} // namespace Kern

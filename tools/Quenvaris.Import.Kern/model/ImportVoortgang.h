#pragma once

#include "model/ImportFase.h"
#include "model/VoortgangEenheid.h"

#include <optional>

namespace Kern {

// One progress report of long import work.
struct ImportVoortgang {
    ImportFase Fase = ImportFase::Lezen;
    VoortgangEenheid Eenheid = VoortgangEenheid::Bytes;
    qint64 Gedaan = 0;
    // 0 or less when unknown.
    qint64 Totaal = 0;

    // The part done, from 0 to 1; absent while the total is unknown.
    std::optional<double> Aandeel() const noexcept;

    bool operator==(const ImportVoortgang&) const = default;
};

// Receives progress reports. It must return at once and never raise: the work
// calls it on its own thread and does not wait for the user interface.
class IVoortgang {
public:
    virtual ~IVoortgang() = default;
    virtual void Meld(const ImportVoortgang& voortgang) = 0;
};

} // namespace Kern

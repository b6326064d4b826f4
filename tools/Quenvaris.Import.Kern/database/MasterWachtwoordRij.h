#pragma once

#include "basis/DatumTijd.h"

#include <QString>

#include <optional>

namespace Kern {

// The master password of the main program's folder protection: the first row of
// BeveiligingInstellingen. Hash and salt are Base64 texts.
struct MasterWachtwoordRij {
    QString Hash;
    QString Salt;
    qint64 Iteraties = 0;
    qint32 MasterMislukt = 0;
    // UTC; entry is refused until then.
    std::optional<DatumTijd> MasterVergrendeldTot;

    bool operator==(const MasterWachtwoordRij&) const = default;
};

} // namespace Kern

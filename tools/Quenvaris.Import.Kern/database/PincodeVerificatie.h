#pragma once

#include <QString>

#include <optional>

namespace Kern {

// Checks a PIN against the stored form of its folder: the current PBKDF2 form or
// the older unsalted SHA-256 form (64 hexadecimal digits, read only). A stored
// text that is malformed in any way never matches; nothing here throws for bad
// stored data, and the comparison takes the same time wherever the bytes differ.
class PincodeVerificatie {
public:
    static constexpr int KleinsteIteraties = 1'000;
    static constexpr int GrootsteIteraties = 10'000'000;
    static constexpr int GrootsteZoutLengte = 256;

    static bool Verifieer(qint32 mapId, const std::optional<QString>& pincode,
                          const std::optional<QString>& opgeslagen);

    static bool VerifieerV2(qint32 mapId, const QString& pincode, const QString& opgeslagen);
    static bool VerifieerLegacy(qint32 mapId, const QString& pincode, const QString& opgeslagen);

    // A decimal count with optional white space around it and an optional sign,
    // within KleinsteIteraties..GrootsteIteraties; none otherwise.
    static std::optional<int> LeesIteraties(QStringView tekst) noexcept;
};

} // namespace Kern

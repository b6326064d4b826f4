#pragma once

#include <QString>

#include <optional>

namespace Kern {

// Checks the master password against the stored PBKDF2-HMAC-SHA256 result, salt
// (both Base64) and iteration count. Malformed stored values never match and
// never throw; the comparison takes constant time.
class MasterWachtwoordVerificatie {
public:
    static bool Verifieer(const std::optional<QString>& wachtwoord, const std::optional<QString>& hash,
                          const std::optional<QString>& zout, qint64 iteraties);
};

} // namespace Kern

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Kern {

// The PIN rule and the stored form of a folder PIN:
// "pbkdf2$<iterations>$<salt in Base64>$<hash in Base64>", PBKDF2-HMAC-SHA256
// over the configured prefix, the folder id, ":" and the PIN. Binding the folder
// id makes a hash valid for that one folder only.
class PincodeHasher {
public:
    static constexpr int Iteraties = 600'000;
    static constexpr int ZoutLengte = 16;
    static constexpr int HashLengte = 32;

    // Exactly four ASCII digits.
    static bool IsGeldigePincode(const std::optional<QString>& pincode) noexcept;

    // A new stored form with a fresh random salt. A PIN that breaks the rule is an
    // ArgumentFout for "pincode"; the PIN itself is never part of a message.
    static QString Hasheer(qint32 mapId, const std::optional<QString>& pincode);

    // The UTF-8 bytes that are hashed for this folder and PIN.
    static QByteArray HashInvoer(qint32 mapId, const QString& pincode);
};

} // namespace Kern

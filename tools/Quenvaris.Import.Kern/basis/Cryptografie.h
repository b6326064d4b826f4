#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace Kern {

// The cryptography the program needs, through OpenSSL, in one place.
class Cryptografie {
public:
    // PBKDF2 with HMAC-SHA256. iteraties must be at least 1 and lengte at least 1.
    static QByteArray Pbkdf2Sha256(QByteArrayView wachtwoord, QByteArrayView zout, int iteraties, int lengte);
    static QByteArray Sha256(QByteArrayView gegevens);
    // Bytes from the cryptographic random source.
    static QByteArray WillekeurigeBytes(int aantal);
    // Equal lengths and equal bytes, in a time that does not depend on where the
    // bytes differ.
    static bool GelijkInConstanteTijd(QByteArrayView a, QByteArrayView b) noexcept;
    // Standard Base64 with "=" padding, decoded strictly: any character outside the
    // alphabet, wrong padding or a wrong length gives none.
    static std::optional<QByteArray> LeesBase64Strikt(QStringView tekst);
};

// SHA-256 over bytes that come in pieces, through OpenSSL.
class Sha256Stapsgewijs {
public:
    Sha256Stapsgewijs();
    ~Sha256Stapsgewijs();
    Sha256Stapsgewijs(const Sha256Stapsgewijs&) = delete;
    Sha256Stapsgewijs& operator=(const Sha256Stapsgewijs&) = delete;

    void Voeg(const char* data, qint64 aantal);
    // The 32-byte digest of everything added since the last one; starts again.
    QByteArray Neem();

private:
    struct Toestand;
    std::unique_ptr<Toestand> m_toestand;
};

} // namespace Kern

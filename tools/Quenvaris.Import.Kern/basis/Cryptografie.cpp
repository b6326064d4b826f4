#include "basis/Cryptografie.h"

#include "basis/Fouten.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace Kern {

QByteArray Cryptografie::Pbkdf2Sha256(QByteArrayView wachtwoord, QByteArrayView zout, int iteraties, int lengte)
{
    if (iteraties < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("iteraties"));
    if (lengte < 1)
        throw ArgumentBuitenBereikFout(QStringLiteral("lengte"));
    QByteArray uit(lengte, Qt::Uninitialized);
    const int gelukt = PKCS5_PBKDF2_HMAC(wachtwoord.constData(), static_cast<int>(wachtwoord.size()),
                                         reinterpret_cast<const unsigned char*>(zout.constData()),
                                         static_cast<int>(zout.size()), iteraties, EVP_sha256(), lengte,
                                         reinterpret_cast<unsigned char*>(uit.data()));
    // The derivation runs on worker threads, and OpenSSL keeps state per
    // thread that only the thread's end frees. A worker that ends after
    // OpenSSL's own clean-up at the program's exit loses it, so it is freed
    // here; the next call makes it again, at no cost beside the derivation.
    OPENSSL_thread_stop();
    if (gelukt != 1)
        throw OngeldigeBewerkingFout(QStringLiteral("PBKDF2 mislukt"));
    return uit;
}

QByteArray Cryptografie::Sha256(QByteArrayView gegevens)
{
    QByteArray uit(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char*>(gegevens.constData()), static_cast<size_t>(gegevens.size()),
           reinterpret_cast<unsigned char*>(uit.data()));
    return uit;
}

QByteArray Cryptografie::WillekeurigeBytes(int aantal)
{
    if (aantal < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
    QByteArray uit(aantal, Qt::Uninitialized);
    if (aantal > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(uit.data()), aantal) != 1)
        throw OngeldigeBewerkingFout(QStringLiteral("De bron van willekeurige bytes faalde"));
    return uit;
}

bool Cryptografie::GelijkInConstanteTijd(QByteArrayView a, QByteArrayView b) noexcept
{
    // The lengths are no secret: stored hashes have a fixed length.
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

std::optional<QByteArray> Cryptografie::LeesBase64Strikt(QStringView tekst)
{
    // Padded Base64 comes in groups of four; only ASCII can be Base64, and
    // anything else would be lost by toLatin1.
    if (tekst.size() % 4 != 0)
        return std::nullopt;
    for (const QChar teken : tekst) {
        if (teken.unicode() > 0x7f)
            return std::nullopt;
    }
    auto uitkomst = QByteArray::fromBase64Encoding(tekst.toLatin1(), QByteArray::Base64Encoding
                                                                          | QByteArray::AbortOnBase64DecodingErrors);
    if (!uitkomst)
        return std::nullopt;
    return std::move(uitkomst.decoded);
}

struct Sha256Stapsgewijs::Toestand {
    EVP_MD_CTX* context = nullptr;
};

namespace {

    void BeginSha256(EVP_MD_CTX* context)
    {
        if (EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1)
            throw OngeldigeBewerkingFout(QStringLiteral("SHA-256 kon niet beginnen"));
    }

} // namespace

Sha256Stapsgewijs::Sha256Stapsgewijs()
    : m_toestand(std::make_unique<Toestand>())
{
    m_toestand->context = EVP_MD_CTX_new();
    if (m_toestand->context == nullptr)
        throw OngeldigeBewerkingFout(QStringLiteral("SHA-256 kon niet beginnen"));
    try {
        BeginSha256(m_toestand->context);
    } catch (...) {
        EVP_MD_CTX_free(m_toestand->context);
        throw;
    }
}

Sha256Stapsgewijs::~Sha256Stapsgewijs()
{
    EVP_MD_CTX_free(m_toestand->context);
}

void Sha256Stapsgewijs::Voeg(const char* data, qint64 aantal)
{
    if (aantal > 0 && EVP_DigestUpdate(m_toestand->context, data, static_cast<size_t>(aantal)) != 1)
        throw OngeldigeBewerkingFout(QStringLiteral("SHA-256 faalde"));
}

QByteArray Sha256Stapsgewijs::Neem()
{
    QByteArray uit(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    unsigned int lengte = 0;
    if (EVP_DigestFinal_ex(m_toestand->context, reinterpret_cast<unsigned char*>(uit.data()), &lengte) != 1)
        throw OngeldigeBewerkingFout(QStringLiteral("SHA-256 faalde"));
    BeginSha256(m_toestand->context);
    return uit;
}

} // namespace Kern

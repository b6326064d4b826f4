/*
 * Checks a four-digit PIN and derives the salted, self-describing text that the database keeps for
 * it, with the check first so that no salt or hash is made for a bad PIN.
 */
#include "database/PincodeHasher.h"

#include "basis/Cryptografie.h"
#include "basis/Fouten.h"
#include "database/DoelConfiguratie.h"

namespace Kern {

bool PincodeHasher::IsGeldigePincode(const std::optional<QString>& pincode) noexcept
{
    if (!pincode || pincode->size() != 4)
        return false;
    for (const QChar teken : *pincode) {
        // A plain range test, because QChar::isDigit also accepts digits of other scripts, such as
        // U+0663.
        if (teken < u'0' || teken > u'9')
            return false;
    }
    return true;
}

QString PincodeHasher::Hasheer(qint32 mapId, const std::optional<QString>& pincode)
{
    if (!IsGeldigePincode(pincode))
        throw ArgumentFout(QStringLiteral("pincode"), QStringLiteral("Een pincode bestaat uit 4 cijfers."));
    const QByteArray zout = Cryptografie::WillekeurigeBytes(ZoutLengte);
    const QByteArray hash = Cryptografie::Pbkdf2Sha256(HashInvoer(mapId, *pincode), zout, Iteraties, HashLengte);
    // Base64 has no '$', so splitting on it gives back exactly four parts.
    return QStringLiteral("pbkdf2$") + QString::number(Iteraties) + u'$' + QString::fromLatin1(zout.toBase64())
        + u'$' + QString::fromLatin1(hash.toBase64());
}

QByteArray PincodeHasher::HashInvoer(qint32 mapId, const QString& pincode)
{
    return (DoelConfiguratie::PincodeVoorvoegsel() + QString::number(mapId) + u':' + pincode).toUtf8();
}

} // namespace Kern

/*
 * Derives a hash from the entered password with the stored salt and iteration count and compares
 * it with the stored hash. Absent, empty or malformed input gives false before anything is
 * derived.
 */
#include "database/MasterWachtwoordVerificatie.h"

#include "basis/Cryptografie.h"
#include "database/PincodeHasher.h"
#include "database/PincodeVerificatie.h"

namespace Kern {

bool MasterWachtwoordVerificatie::Verifieer(const std::optional<QString>& wachtwoord,
                                            const std::optional<QString>& hash, const std::optional<QString>& zout,
                                            qint64 iteraties)
{
    if (!wachtwoord || wachtwoord->isEmpty() || !hash || hash->isEmpty() || !zout || zout->isEmpty())
        return false;
    const auto zoutBytes = Cryptografie::LeesBase64Strikt(*zout);
    const auto hashBytes = Cryptografie::LeesBase64Strikt(*hash);
    if (!zoutBytes || !hashBytes)
        return false;
    // These bounds come before the derivation, so a damaged row with an enormous iteration count
    // or salt is refused without the work it would cost, and the comparison gets two hashes of
    // equal length.
    if (hashBytes->size() != PincodeHasher::HashLengte || zoutBytes->isEmpty()
        || zoutBytes->size() > PincodeVerificatie::GrootsteZoutLengte
        || iteraties < PincodeVerificatie::KleinsteIteraties || iteraties > PincodeVerificatie::GrootsteIteraties)
        return false;
    const QByteArray berekend = Cryptografie::Pbkdf2Sha256(wachtwoord->toUtf8(), *zoutBytes,
                                                           static_cast<int>(iteraties), PincodeHasher::HashLengte);
    return Cryptografie::GelijkInConstanteTijd(berekend, *hashBytes);
}

} // namespace Kern

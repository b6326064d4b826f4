/*
 * Builds the message first, then chooses the exception type by error number.
 */
#include "platform/Systeemfout.h"

#include "basis/Fouten.h"

#include <cerrno>
#include <cstring>

namespace Kern {

[[noreturn]] void WerpSysteemfout(int foutnummer, const QString& wat)
{
    // The system's description comes in the locale's encoding, hence the local 8-bit decoding.
    const QString bericht = wat + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(foutnummer))
        + QStringLiteral(").");
    if (foutnummer == EACCES || foutnummer == EPERM)
        throw ToegangGeweigerdFout(bericht);
    throw InOutFout(bericht);
}

} // namespace Kern

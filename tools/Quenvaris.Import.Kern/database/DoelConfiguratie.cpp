/*
 * Converts the prefix fixed at build time to a QString once, on first call.
 */
#include "database/DoelConfiguratie.h"

#include "DoelConfiguratieWaarden.h"

namespace Kern {

const QString& DoelConfiguratie::PincodeVoorvoegsel()
{
    static const QString voorvoegsel = QString::fromUtf8(QV_PINCODE_VOORVOEGSEL);
    return voorvoegsel;
}

} // namespace Kern

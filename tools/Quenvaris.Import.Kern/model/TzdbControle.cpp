/*
 * Passes on the status stored when the time-zone data was loaded.
 */
#include "model/TzdbControle.h"

#include "model/UitgebreideTzdbBron.h"

namespace Kern {

TzdbStatus TzdbControle::Status()
{
    return UitgebreideTzdbBron::Lading().Status;
}

} // namespace Kern

#pragma once

#include <QString>

namespace Kern {

// Raises the failure that fits a failed system call: a refused access
// (EACCES, EPERM) becomes ToegangGeweigerdFout, anything else InOutFout. The
// message is `wat` followed by the system's description of the error.
[[noreturn]] void WerpSysteemfout(int foutnummer, const QString& wat);

} // namespace Kern

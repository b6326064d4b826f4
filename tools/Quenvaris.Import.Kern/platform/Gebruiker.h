#pragma once

#include <QString>

// The user this process runs as.
namespace Kern::Gebruiker {

// The plain account name (login name) of the effective user; the user id in
// decimal digits when the system has no account entry for it (as in some
// containers). Never fails.
QString AccountNaam();

} // namespace Kern::Gebruiker

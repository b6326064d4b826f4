#pragma once

#include "texts/FoutUitleg.h"

#include <exception>
#include <optional>

namespace Kern {

// The common kind of a failure, so that the window can word it in the user's
// language; none for any other failure, whose message is then shown as before.
// A source read failure gives the kind its thrower named, or else the kind of
// the failure inside it (a general one keeping its own sentence), and an
// unexpected one of no known kind gives Onverwacht; a SQLite failure gives its
// kind by SQLite's code, with SQLite's own message as the detail; a failure on
// a file whose path is known gives GeenLeestoegang or BestandLeesFout, with
// the path and the system's own message as the detail.
std::optional<FoutUitleg> HerkenFout(const std::exception& fout);
std::optional<FoutUitleg> HerkenFout(const std::exception_ptr& fout);

} // namespace Kern

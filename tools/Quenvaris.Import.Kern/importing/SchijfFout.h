#pragma once

#include "basis/Sqlite.h"
#include "importing/SchijfVolException.h"

#include <exception>
#include <utility>

namespace Kern {

// Turns SQLite's "database or disk full" (result code 13) into the failure that
// names the disk: the import's temporary files (the plan file, the writer's
// temporary tables) lie on the work drive, the target on its own drive, and the
// user must know which one to clear. Other failures pass unchanged.
namespace SchijfFout {

    inline constexpr int SqliteVol = 13;

    inline bool IsVol(const SqliteFout& fout) noexcept { return fout.Code() == SqliteVol; }

    // Runs werk; SQLite's full disk becomes SchijfVolException with the role.
    template <class Werk>
    decltype(auto) MetRol(SchijfRol rol, Werk&& werk)
    {
        try {
            return std::forward<Werk>(werk)();
        } catch (const SqliteFout& fout) {
            if (IsVol(fout))
                throw SchijfVolException(std::current_exception(), rol);
            throw;
        }
    }

} // namespace SchijfFout

} // namespace Kern

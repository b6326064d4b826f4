#pragma once

#include "basis/Sqlite.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Kern {

// The owner of a SQLite connection on which selection work runs. Voer runs a
// piece of work with the connection under the owner's lock and hands back what
// the work returns. The lock is re-entrant: work running on the host may call
// back into code that enters the same host again on the same thread.
class ISelectieHost {
public:
    virtual ~ISelectieHost() = default;

    template <class F>
    std::invoke_result_t<F&, SqliteVerbinding&> Voer(F&& werk)
    {
        using Uitkomst = std::invoke_result_t<F&, SqliteVerbinding&>;
        if constexpr (std::is_void_v<Uitkomst>) {
            VoerWerk([&](SqliteVerbinding& verbinding) { werk(verbinding); });
        } else {
            std::optional<Uitkomst> uitkomst;
            VoerWerk([&](SqliteVerbinding& verbinding) { uitkomst.emplace(werk(verbinding)); });
            return std::move(*uitkomst);
        }
    }

protected:
    // Runs werk with the open connection while holding the host's lock; the lock
    // is released also when werk fails.
    virtual void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) = 0;
};

} // namespace Kern

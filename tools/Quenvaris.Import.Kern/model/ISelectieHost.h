#pragma once

#include "basis/Sqlite.h"

#include <functional>
#include <memory>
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

    // A host on the same connection, under the same lock, for those who go on
    // using the connection (a selection index and its plans): it stays safe to
    // call after this host is gone, and once this host is disposed or destroyed
    // every call on it fails with ObjectVerwijderdFout.
    virtual std::shared_ptr<ISelectieHost> Gedeeld() = 0;

    // Fails with ObjectVerwijderdFout when the host is disposed.
    void ControleerOpen()
    {
        Voer([](SqliteVerbinding&) {});
    }

protected:
    // Runs werk with the open connection while holding the host's lock; the lock
    // is released also when werk fails.
    virtual void VoerWerk(const std::function<void(SqliteVerbinding&)>& werk) = 0;
};

} // namespace Kern

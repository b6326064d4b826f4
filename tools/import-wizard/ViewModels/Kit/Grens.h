#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>

namespace Wizard {

// Where a failure shows itself to the user: the error text of a page.
using FoutWeergave = std::function<void(const QString& bericht)>;

// The boundary of every command and continuation: nothing reaches the event
// loop, which would end the process. A cancellation is dropped; any other
// failure is traced with its type and message and handed, by its message, to
// `toon` (when given).
void VangAf(std::exception_ptr fout, const FoutWeergave& toon);

// Whether the failure is a cancellation, which is never shown.
bool IsGeannuleerd(std::exception_ptr fout);

// Runs `werk`, and catches whatever leaves it at the boundary.
template <class F> void Bewaakt(F&& werk, const FoutWeergave& toon)
{
    try {
        werk();
    } catch (...) {
        VangAf(std::current_exception(), toon);
    }
}

// The boundary of what QML calls directly: a property write or an invokable.
// QML cannot catch a C++ failure, and one that leaves such a call ends the
// process. Here it ends as at a command's boundary: traced, shown by `toon`
// (the page's error text), and the call gives a default value.
template <class F> auto VanuitQml(F&& werk, const FoutWeergave& toon) -> std::invoke_result_t<F&>
{
    using R = std::invoke_result_t<F&>;
    try {
        return werk();
    } catch (...) {
        VangAf(std::current_exception(), toon);
    }
    if constexpr (!std::is_void_v<R>)
        return R {};
}

} // namespace Wizard

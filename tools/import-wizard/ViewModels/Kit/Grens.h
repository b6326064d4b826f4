#pragma once

#include <QString>

#include <exception>
#include <functional>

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

} // namespace Wizard

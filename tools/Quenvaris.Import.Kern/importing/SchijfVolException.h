#pragma once

#include "basis/Fouten.h"
#include "texts/DoelDatabaseFout.h"

#include <exception>

namespace Kern {

// A disk ran full while an import wrote: SQLite answered "database or disk full"
// and the write was rolled back. Rol says which disk it was, so the user knows
// where to make room. Deliberately not an InOutFout: the executor reports it as
// an outcome of its own rather than as a failed write.
class SchijfVolException : public Fout {
public:
    SchijfVolException(std::exception_ptr binnen, SchijfRol rol);

    SchijfRol Rol() const noexcept { return m_rol; }
    // The failure SQLite raised, if any.
    std::exception_ptr Binnen() const noexcept { return m_binnen; }

private:
    SchijfRol m_rol;
    std::exception_ptr m_binnen;
};

} // namespace Kern

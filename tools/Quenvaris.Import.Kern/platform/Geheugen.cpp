/*
 * Returns freed heap memory through malloc_trim, on glibc builds only.
 */
#include "platform/Geheugen.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Kern {

void Geheugen::GeefVrijTerug() noexcept
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace Kern

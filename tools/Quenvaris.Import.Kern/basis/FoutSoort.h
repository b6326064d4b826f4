#pragma once

#include <exception>

namespace Kern {

// True when the failure is of one of the given classes (or derives from one), for
// handlers that catch a fixed set of failures and let every other one pass on.
template <typename... Soorten>
bool IsEenVan(const std::exception& fout) noexcept
{
    return ((dynamic_cast<const Soorten*>(&fout) != nullptr) || ...);
}

} // namespace Kern

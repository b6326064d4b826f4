#pragma once

#include <QtGlobal>

namespace Kern {

// How the source's folders become folders of the target.
enum class MapStructuur : qint32 {
    // Take over the source tree (at most two levels in the target).
    BoomOvernemen = 0,
    // Every source folder becomes a top-level folder.
    Plat = 1,
    // Every source folder becomes a sub-folder of one new enclosing folder.
    OnderEenNieuweMap = 2,
};

} // namespace Kern

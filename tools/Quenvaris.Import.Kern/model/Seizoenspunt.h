#pragma once

#include <QtGlobal>

namespace Kern {

// The four points of the Sun's yearly path that start the seasons (the Sun at
// 0°, 90°, 180° and 270°). Charts store these values: never renumber them.
enum class Seizoenspunt : qint32 {
    Lentepunt = 0,
    Zomerpunt = 1,
    Herfstpunt = 2,
    Winterpunt = 3,
};

} // namespace Kern

#pragma once

#include <QtGlobal>

namespace Kern {

// Which time-zone data the process uses. Only Uitgebreid means the newer file
// beside the program; the user is warned about the other two alike.
enum class TzdbStatus : qint32 {
    Uitgebreid = 0, // the file was found and loaded
    Ontbreekt = 1, // no file was found; the built-in data is used
    Onleesbaar = 2, // a file was found but could not be read; the built-in data is used
};

} // namespace Kern

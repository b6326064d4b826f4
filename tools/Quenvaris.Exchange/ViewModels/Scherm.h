#pragma once

#include <QtGlobal>

namespace Quenvaris::Exchange {

// The screen the main window shows.
enum class Scherm : qint32 {
    // The start screen: choose a direction.
    Richting = 0,
    Exporteren = 1,
    Importeren = 2,
};

} // namespace Quenvaris::Exchange

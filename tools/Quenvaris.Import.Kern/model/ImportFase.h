#pragma once

#include <QtGlobal>

namespace Kern {

// The phase long import work is in; each counts in its own unit.
enum class ImportFase : qint32 {
    Lezen = 0, // reading a source, in bytes
    Droogloop = 1, // the planner's dry run, in persons
    Toekennen = 2, // the target writer assigning ids before it writes, in persons
    Schrijven = 3, // the target writer writing, in persons
};

} // namespace Kern

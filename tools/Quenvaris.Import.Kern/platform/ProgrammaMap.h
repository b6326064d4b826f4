#pragma once

#include <QString>

namespace Kern::ProgrammaMap {

// The folder that holds this program's file, as the system reports it
// (/proc/self/exe): known before the application object exists and whatever the
// current folder is. Symbolic links to the program are resolved, so this is the
// folder of the file that runs. Empty when the system does not tell.
QString Pad();

} // namespace Kern::ProgrammaMap

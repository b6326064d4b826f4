#pragma once

#include "settings/KnoopInstelling.h"

#include <QString>

#include <optional>

namespace Kern {

// The main program's lunar node and Black Moon from its settings file: mean
// node and mean apogee when the file is missing or says nothing; none when the
// file or either setting cannot be read.
class GlobaleKnopenLezer {
public:
    GlobaleKnopenLezer() = delete;

    // Reads `pad`, or the default settings file when it is null.
    static std::optional<KnoopInstelling> Lees(const QString& pad = {});
};

} // namespace Kern

#pragma once

#include <QString>

#include <optional>

namespace Kern {

// How the main program gives composite charts their houses, from its settings
// file: "derived-from-mc" or "cusp-midpoints" (also when the file is missing);
// none when the file or the setting cannot be read.
class GlobaleCompositeHuizenLezer {
public:
    GlobaleCompositeHuizenLezer() = delete;

    // Reads `pad`, or the default settings file when it is null.
    static std::optional<QString> Lees(const QString& pad = {});
};

} // namespace Kern

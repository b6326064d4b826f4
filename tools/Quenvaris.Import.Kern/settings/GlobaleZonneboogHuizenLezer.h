#pragma once

#include <QString>

#include <optional>

namespace Kern {

// How the main program forms the houses of solar-arc directions, from its
// settings file: "arc-shifted" (also when the file is missing) or
// "from-directed-mc"; none when the file or the setting cannot be read.
class GlobaleZonneboogHuizenLezer {
public:
    GlobaleZonneboogHuizenLezer() = delete;

    // Reads `pad`, or the default settings file when it is null.
    static std::optional<QString> Lees(const QString& pad = {});
};

} // namespace Kern

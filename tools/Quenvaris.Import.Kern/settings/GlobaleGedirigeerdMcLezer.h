#pragma once

#include <QString>

#include <optional>

namespace Kern {

// How the main program finds the directed MC, from its settings file:
// "method-mc" (also when the file is missing) or "ramc-arc"; none when the file
// or the setting cannot be read.
class GlobaleGedirigeerdMcLezer {
public:
    GlobaleGedirigeerdMcLezer() = delete;

    // Reads `pad`, or the default settings file when it is null.
    static std::optional<QString> Lees(const QString& pad = {});
};

} // namespace Kern

#pragma once

#include <QString>

namespace Kern {

// The main program's house system from its settings file, as an exchange key.
// Always gives a key: "placidus", the main program's own default, when the file
// is missing or unreadable or holds no usable house system.
class GlobaalHuisSysteemLezer {
public:
    GlobaalHuisSysteemLezer() = delete;

    struct Resultaat {
        QString Sleutel;
        // The key was read from the settings file.
        bool UitInstellingen = false;

        friend bool operator==(const Resultaat&, const Resultaat&) = default;
    };

    // Reads `pad`, or the default settings file when it is null.
    static Resultaat Lees(const QString& pad = {});
};

} // namespace Kern

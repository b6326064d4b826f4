#pragma once

#include <QString>

#include <optional>

namespace Kern {

// The folder "sorteer" under the work root, where SQLite puts the temporary
// files of every connection of this process (sorting and temporary tables of the
// working files), and the removal of files that earlier processes left there.
class SorteerMap {
public:
    SorteerMap() = delete;

    // Creates the folder and makes it SQLite's temporary directory for the whole
    // process. Call once at start, before any connection is opened. False (with a
    // trace warning) when that failed; SQLite then keeps its own default.
    static bool ZetVoorDitProces(const std::optional<QString>& root = std::nullopt);

    // Deletes SQLite's leftover temporary files ("etilqs_*") from the folder and
    // gives their number; files still in use are skipped. Never fails.
    static int RuimOp(const std::optional<QString>& root = std::nullopt);

private:
    static QString Map(const QString& root);
    static void Voer(const QString& sql);
};

} // namespace Kern

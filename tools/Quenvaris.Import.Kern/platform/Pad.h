#pragma once

#include <QString>

// Path texts, computed without touching the disk.
namespace Kern::Pad {

// Joins two paths: a separator is inserted only where needed, and a rooted second
// part replaces the first. An empty first part gives the second unchanged.
QString Combineer(const QString& eerste, const QString& tweede);

// The absolute form of a path, relative to the current directory, with "." and
// ".." resolved and without a trailing separator (except for the root itself).
// Symbolic links are not resolved.
QString Volledig(const QString& pad);

} // namespace Kern::Pad

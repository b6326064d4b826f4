#pragma once

#include "basis/JsonSchrijver.h"

#include <QString>

namespace Kern {

// What every ZODX file shares, for reader and writer alike: the root's format
// constant, the version this system writes and the layout of what this system
// writes. How a reader takes a version is the header check's
// (UitwisselLezer::ProbeerVersie).
class ZodxFormaat {
public:
    ZodxFormaat() = delete;

    // The value of the root member "format" (exact, lower case).
    static QString Formaat() { return QStringLiteral("zodx"); }
    static QString Extensie() { return QStringLiteral(".zodx"); }
    // The version this system writes.
    static constexpr qint64 Versie = 1;

    // Two spaces per level, CR LF on every platform (so an export is the same
    // byte for byte wherever it was made), ": " after a name, "[]" for an empty
    // array, no line end after the closing brace.
    static constexpr JsonOpmaak Opmaak = JsonOpmaak::Ingesprongen;
};

} // namespace Kern

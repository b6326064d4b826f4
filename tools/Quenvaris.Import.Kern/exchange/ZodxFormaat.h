#pragma once

#include "basis/JsonSchrijver.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Kern {

// What every ZODX file shares, for reader and writer alike: the root's format
// constant, the version this system writes and the rule by which a reader takes
// a version, and the layout of what this system writes.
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

    // The version a JSON number stands for: an integer of at least 1, also when
    // written with a fraction or an exponent ("1.0", "1e0", "0.1E1"). None for a
    // number that is not integral, is below 1 or does not fit 64 bits, and for
    // text that is not a JSON number.
    static std::optional<qint64> LeesVersie(QByteArrayView getalTekst);
};

} // namespace Kern

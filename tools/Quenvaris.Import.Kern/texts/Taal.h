#pragma once

#include "texts/IImportTeksten.h"

#include <QString>

#include <vector>

namespace Kern {

// The language registry: the four tables, the one the operating system asks
// for, and the process-wide current one. Only the user interface reads and
// replaces the current table; the core is always handed a table.
class Taal {
public:
    // Dutch, English, German and French, one instance each, built once.
    static const std::vector<const IImportTeksten*>& Alle();

    // The current table; starts as KiesVoorOs(). Written on the UI thread only,
    // with a table from Alle(), which lives as long as the process.
    static const IImportTeksten& Huidig();
    static void ZetHuidig(const IImportTeksten& teksten);

    // The first table in Alle() whose code is "en".
    static const IImportTeksten& Engels();

    // The table for the user's language, or English when it is none of the four.
    static const IImportTeksten& KiesVoorOs();

    // The operating system's language code, as the platform layer reads it.
    static QString OsTaalCode();

    // The first table whose code equals `taalCode` exactly, or English.
    static const IImportTeksten& KiesVoor(const QString& taalCode);
};

} // namespace Kern

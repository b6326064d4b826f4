#pragma once

#include "basis/Reeks.h"
#include "textformats/TekstIndeling.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Kern {

// Splits a row of a text source into its fields, and joins physical lines into
// the logical rows of a delimited source, where a quoted field may span lines.
class TekstRegelOntleder {
public:
    // One field per delimiter outside quotes plus one, or one per column width.
    // A layout of neither kind is refused (ArgumentBuitenBereikFout, "indeling").
    static QStringList Ontleed(QStringView rij, const TekstIndeling& indeling);

    // The number of fields Ontleed gives, without making them.
    static qsizetype TelVelden(QStringView rij, const TekstIndeling::Gescheiden& indeling);

    // For a fixed-width layout the lines as they are. For a delimited layout a lazy
    // sequence that joins a line with an odd number of undoubled quotes to the
    // following lines (with LF between them) until the quote closes; a joined row
    // longer than grootsteRegel fails as a line that is too long. Every pass walks
    // the physical lines once.
    static Reeks<QString> SamenvoegLogischeRegelsLui(Reeks<QString> fysiekeRegels, const TekstIndeling& indeling,
                                                     qint64 grootsteRegel);

    // Counts the quote characters that are not part of a doubled pair, anywhere in
    // the line, also inside unquoted fields.
    static bool HeeftOnevenAantalOngedubbeldeAanhalingstekens(QStringView regel, QChar aanhalingsteken) noexcept;
};

} // namespace Kern

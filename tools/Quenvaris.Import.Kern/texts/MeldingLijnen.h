#pragma once

#include "texts/IImportTeksten.h"
#include "texts/Melding.h"

#include <QString>

namespace Kern {

// The three ways a notice is shown as one line of text.
class MeldingLijnen {
public:
    // A line of the import report: two spaces, the notice's short name in square
    // brackets, a space and the sentence.
    static QString RapportRegel(const IImportTeksten& teksten, const Melding& melding);

    // A line of the analysis page for the notices of one kind: the sentence of
    // the first notice alone for a group of one, otherwise the count, "× ", the
    // first notice's short name, the table's heading separator and that sentence.
    static QString GroepRegel(const IImportTeksten& teksten, const MeldingGroep& groep);

    // A line of the export report: the sentence; the main window sets it as a bullet.
    static QString ExportRegel(const IImportTeksten& teksten, const Melding& melding);
};

} // namespace Kern

#pragma once

#include "model/BronMap.h"
#include "texts/Melding.h"

#include <QSet>

#include <vector>

namespace Kern {

// Turns the folders an export may not read into notices for its report.
class ExportToegangsFilter {
public:
    // Appends one notice per removed sub-tree, for its top folder: a folder in
    // ontoegankelijk whose parent is absent or not in ontoegankelijk. The folders
    // below it stay silent.
    static void MeldRootsVanVerwijderdeDeelbomen(const std::vector<BronMap>& mappen,
                                                 const QSet<qint32>& ontoegankelijk, std::vector<Melding>& meldingen);
};

} // namespace Kern

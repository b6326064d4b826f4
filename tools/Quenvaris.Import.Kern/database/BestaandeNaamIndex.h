#pragma once

#include <QHash>

#include <vector>

namespace Kern {

// The accessible persons of the main program's database by the ignore-case hash
// of their full name (TekstRegels::Hash32NegeerHoofdletters), ids ascending per
// hash. The hash is seeded per process: the index is valid only in the process
// that built it, and may be stale, so a hit must be read back.
struct BestaandeNaamIndex {
    QHash<qint32, std::vector<qint32>> PerHash;

    bool operator==(const BestaandeNaamIndex&) const = default;
};

} // namespace Kern

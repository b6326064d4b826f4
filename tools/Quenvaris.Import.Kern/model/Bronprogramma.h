#pragma once

#include "model/IImportBron.h"

#include <QString>

#include <memory>
#include <vector>

namespace Kern {

// A program a source file may come from, and the source formats it covers.
struct Bronprogramma {
    QString Sleutel;
    // Keys of the sources this program's files are read with; empty means every
    // source. Shared read-only; compared by identity.
    std::shared_ptr<const std::vector<QString>> BronSleutels;

    // The programs in the order they are offered, made once.
    static const std::vector<Bronprogramma>& Alle();

    // True when the program covers every source, or lists the source's key
    // (ignoring letter case).
    bool Omvat(const IImportBron& bron) const;

    bool operator==(const Bronprogramma&) const = default;
    QString NaarTekst() const;
};

} // namespace Kern

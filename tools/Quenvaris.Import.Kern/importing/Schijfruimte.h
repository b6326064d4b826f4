#pragma once

#include "platform/VrijeRuimte.h"
#include "texts/DoelDatabaseFout.h"

#include <QString>

#include <optional>

namespace Kern {

// A disk with less free space than an import needs.
struct SchijfruimteTekort {
    SchijfRol Rol = SchijfRol::Werkbestand;
    // The path that was checked, as the caller gave it.
    QString Pad;
    qint64 NodigBytes = 0;
    qint64 VrijBytes = 0;

    bool operator==(const SchijfruimteTekort&) const = default;
    QString NaarTekst() const;
};

// Whether the disks an import writes to have room for it: the one with the work
// folder (the plan file and SQLite's temporary files) and the one with the target
// database. Each needs twice the source file's size.
class Schijfruimte {
public:
    Schijfruimte() = delete;

    // The first disk that is short, the work folder's before the target's, or none.
    // A source size of 0 or less is unknown and checks nothing; a disk whose free
    // space the system cannot tell is skipped, so that it never blocks an import.
    // A target in a folder that does not exist yet counts for the disk of its
    // nearest existing folder. Two paths on one disk are checked separately: that
    // disk needs twice the source size, not four times.
    // ArgumentNullFout("ruimte") without a free-space source; OverloopFout when
    // twice the source size does not fit in 64 bits.
    static std::optional<SchijfruimteTekort> Controleer(qint64 bronBytes, const QString& werkMap,
                                                        const QString& doelPad, const IVrijeRuimte* ruimte);
};

} // namespace Kern

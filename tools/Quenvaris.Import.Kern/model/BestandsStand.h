#pragma once

#include "basis/DatumTijd.h"
#include "model/BronLeesFoutException.h"

#include <QString>

#include <exception>

namespace Kern {

// A snapshot of a source file, taken before it is read and compared after the
// last record, so that a file another program changes meanwhile is refused
// rather than half imported.
struct BestandsStand {
    qint64 Lengte = 0;
    // Compared by ticks.
    DatumTijd LaatstGewijzigdUtc;

    // The file's length and last write time. A file that cannot be read raises
    // BronLeesFoutException of kind 3; an unusable path raises ArgumentFout.
    static BestandsStand Van(const QString& pad);

    // Raises the kind-5 failure unless a new snapshot of the path equals this one.
    void ControleerOngewijzigd(const QString& pad, const QString& formaatWoord) const;

    // The kind-5 failure; the format word is the format's display word, such as "AAF".
    static BronLeesFoutException Gewijzigd(const QString& formaatWoord, const QString& detail,
                                           std::exception_ptr binnen = nullptr);

    bool operator==(const BestandsStand&) const = default;
};

} // namespace Kern

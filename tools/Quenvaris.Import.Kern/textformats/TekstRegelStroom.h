#pragma once

#include "basis/Annulering.h"
#include "basis/Reeks.h"
#include "basis/Stroom.h"
#include "basis/Tekenset.h"
#include "model/BronLeesFoutException.h"

#include <QString>

#include <functional>

namespace Kern {

// The lines of a text stream, decoded block by block. CR, LF and CR LF each end
// a line (also when CR and LF fall in two blocks); a byte-order mark at the start
// is dropped; a final line end gives no extra empty line. Only the line being
// assembled is held, and a line longer than the limit fails before it grows
// further, so a file without line ends cannot fill memory.
class TekstRegelStroom {
public:
    // The arguments are checked at once; reading starts at the stream's position
    // at the first step. All passes share one reader: a second pass goes on where
    // the first stopped. The stream is never closed here and must outlive the passes.
    // The token is consulted before every block read. naBlok, when given, is called
    // after every block read (also the last, empty one), so that a caller can report
    // how far the stream has come while one long line is still being assembled.
    static Reeks<QString> LeesRegels(Stroom* stroom, Tekenset tekenset, int blokGrootte, qint64 grootsteRegel,
                                     const AnnuleringsToken& token, std::function<void()> naBlok = {});

    // Lines longer than this many characters are exceptional: a read that met one
    // gives the freed memory back to the system when it is done (Geheugen).
    static constexpr qint64 UitzonderlijkeRegel = 1'048'576;

    // The failure of a line (or joined row) longer than grootsteRegel characters.
    static BronLeesFoutException RegelTeGroot(qint64 grootsteRegel);
};

} // namespace Kern

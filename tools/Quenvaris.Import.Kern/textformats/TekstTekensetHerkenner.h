#pragma once

#include "basis/Annulering.h"
#include "basis/Stroom.h"
#include "basis/Tekenset.h"

namespace Kern {

struct TekstTekensetVerkenning {
    // UTF-8 or Windows-1252.
    Kern::Tekenset Tekenset = Kern::Tekenset::Utf8;
    // Windows-1252 was chosen because the content is not valid UTF-8: an
    // assumption for the user to confirm.
    bool IsAanname = false;
    // The stream began with EF BB BF.
    bool HadBom = false;
    bool operator==(const TekstTekensetVerkenning&) const = default;
};

// Decides the character set of a text source: UTF-8 when it begins with the
// byte-order mark or is well-formed UTF-8 throughout, else Windows-1252.
class TekstTekensetHerkenner {
public:
    // Reads from the stream's position in blocks, checking the token before each
    // read; stops at the byte-order mark, and at the first malformed input once the
    // first three bytes are known. Does not move the position back.
    static TekstTekensetVerkenning HerkenStroom(Stroom* stroom, int blokGrootte, const AnnuleringsToken& token);
};

} // namespace Kern

#pragma once

#include "basis/Annulering.h"
#include "textformats/TekstScheidingstekenAdvies.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Kern {

class IBronInhoud;

// Advises the delimiter of a text export. The writer does not quote: it turns
// every delimiter inside a value into a space. So the best delimiter is the one
// that the fewest of the user's own values contain. Unlike the import side's
// detection, which guesses the delimiter a file already has, this weighs which
// one to write.
class TekstScheidingstekenAdviseur {
public:
    TekstScheidingstekenAdviseur() = delete;

    static constexpr qint32 PaginaGrootte = 1000;
    static constexpr qsizetype VoorbeeldLengte = 60;
    // Tab, semicolon, comma: also the order that breaks a tie.
    static constexpr std::array<char16_t, 3> Kandidaten{u'\t', u';', u','};

    // One advice per candidate, in candidate order, over the names of all folders
    // and then, per person in pages of 1000, the given name, prefix, family name,
    // town, country and notes. Dates, times, offsets and coordinates are left out:
    // their written forms never hold a candidate. Persons the writer skips count
    // too. The token is checked before each person. A missing content raises
    // ArgumentNullFout naming "inhoud".
    static std::vector<TekstScheidingstekenAdvies> Onderzoek(const IBronInhoud* inhoud,
                                                             const AnnuleringsToken& token = {});

    // The first clean candidate in list order, else the one with the fewest
    // collisions (the earlier on a tie); tab for an empty list.
    static QChar Aanbevolen(const std::vector<TekstScheidingstekenAdvies>& adviezen);

    // The text as it is up to 60 characters, else its first 60 followed by "…".
    // A character outside the Basic Multilingual Plane is never cut in half: the
    // cut then falls before it.
    static std::optional<QString> Kort(const std::optional<QString>& tekst);
};

} // namespace Kern

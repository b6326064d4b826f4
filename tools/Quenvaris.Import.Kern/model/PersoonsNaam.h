#pragma once

#include <QString>

#include <optional>

namespace Kern {

// The one full-name rule of the program, for source persons and for persons of
// the main program's database alike: the parts that hold more than white space,
// as they are, joined by single spaces; never absent. Full names are matched
// ordinally ignoring case (TekstRegels).
class PersoonsNaam {
public:
    static QString Volledig(const std::optional<QString>& voornaam, const std::optional<QString>& tussenvoegsels,
                            const std::optional<QString>& achternaam);
};

} // namespace Kern

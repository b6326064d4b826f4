#pragma once

#include <QString>

#include <optional>

namespace Kern {

// Which calculation-parameter values the main program reproduces, and the names it
// gives the direction methods it has. A chart whose relevant parameters it cannot
// reproduce is computed with the user's own settings. Values compare exactly.
class QuenvarisRekenwijze {
public:
    QuenvarisRekenwijze() = delete;

    // The main program's name of a direction method; none for the methods it lacks.
    static std::optional<QString> QuenvarisMethodeVoor(const std::optional<QString>& methode);

    // The method key of one of the main program's method names; none otherwise.
    static std::optional<QString> RegisterWaardeVoor(const std::optional<QString>& naam);

    // Whether the main program computes the value of the parameter as asked. The
    // settings are the main program's global choices for composite houses, solar-arc
    // houses and the directed MC (keys of the parameter vocabularies); an absent
    // setting matches no value. The chart type decides which setting "angles" and
    // "houses" are held against.
    static bool Ondersteunt(const std::optional<QString>& sleutel, const std::optional<QString>& waarde,
                            const std::optional<QString>& compositeHuizen,
                            const std::optional<QString>& type = std::nullopt,
                            const std::optional<QString>& zonneboogHuizen = std::nullopt,
                            const std::optional<QString>& gedirigeerdMc = std::nullopt);
};

} // namespace Kern

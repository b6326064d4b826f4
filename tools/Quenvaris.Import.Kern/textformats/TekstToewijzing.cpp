/*
 * Answers questions about the mapped columns by scanning them in mapping order, without caching,
 * so a change to the public vector shows in the next call. The exception is a sequence already
 * handed out by VanSoort, which walks its own copy.
 */
#include "textformats/TekstToewijzing.h"

#include <algorithm>
#include <memory>

namespace Kern {

bool TekstToewijzing::HeeftMapKolommen() const noexcept
{
    return std::any_of(Kolommen.begin(), Kolommen.end(), [](const TekstKolomToewijzing& k) {
        return k.Soort == TekstVeldSoort::Map || k.Soort == TekstVeldSoort::Submap;
    });
}

Reeks<TekstKolomToewijzing> TekstToewijzing::VanSoort(TekstVeldSoort soort) const
{
    // Both lambdas share ownership of this copy, so the sequence stays usable after the mapping is
    // changed or destroyed.
    auto kolommen = std::make_shared<const std::vector<TekstKolomToewijzing>>(Kolommen);
    return Reeks<TekstKolomToewijzing>::VanGenerator([kolommen, soort]() {
        // Each generator made here has its own plek, starting at 0, so separate walks do not
        // disturb each other.
        return Reeks<TekstKolomToewijzing>::Generator(
            [kolommen, soort, plek = std::size_t(0)]() mutable -> std::optional<TekstKolomToewijzing> {
                while (plek < kolommen->size()) {
                    // plek moves on before the kind is tested, so the next call resumes after the
                    // returned column instead of giving it again.
                    const TekstKolomToewijzing& kolom = (*kolommen)[plek++];
                    if (kolom.Soort == soort)
                        return kolom;
                }
                return std::nullopt;
            });
    });
}

std::optional<TekstKolomToewijzing> TekstToewijzing::EersteVanSoort(TekstVeldSoort soort) const
{
    const auto it = std::find_if(Kolommen.begin(), Kolommen.end(),
                                 [soort](const TekstKolomToewijzing& k) { return k.Soort == soort; });
    if (it == Kolommen.end())
        return std::nullopt;
    return *it;
}

} // namespace Kern

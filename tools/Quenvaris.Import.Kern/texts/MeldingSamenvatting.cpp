/*
 * Condenses a sequence of notices, either into one counted group per kind or into a leading slice
 * plus a total. Both operations refuse an absent sequence, then pull notices one at a time from a
 * single enumerator, asking the token before each pull. Neither keeps state between calls.
 */
#include "texts/MeldingSamenvatting.h"

#include "basis/Fouten.h"

#include <algorithm>
#include <array>

namespace Kern {

std::vector<MeldingGroep> MeldingSamenvatting::Groepeer(const Reeks<Melding>& meldingen,
                                                        const AnnuleringsToken& token)
{
    if (meldingen.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("meldingen"));

    // Indexed by kind: position in the first-appearance order, or -1.
    std::array<int, AantalMeldingSoorten> plaats;
    // Zero is a valid position in groepen, so -1 has to mark a kind not seen yet.
    plaats.fill(-1);
    std::vector<MeldingGroep> groepen;

    auto teller = meldingen.MaakTeller();
    while (true) {
        // Checked before the pull, so a cancellation raised while one notice is read throws before
        // the next is requested.
        token.WerpAlsAangevraagd();
        if (!teller->Volgende())
            break;
        const Melding& melding = teller->Huidig();
        const auto waarde = static_cast<qint32>(melding.Soort);
        if (waarde >= 0 && waarde < AantalMeldingSoorten) {
            int& p = plaats[static_cast<std::size_t>(waarde)];
            if (p >= 0) {
                ++groepen[static_cast<std::size_t>(p)].Aantal;
            } else {
                p = static_cast<int>(groepen.size());
                groepen.push_back(MeldingGroep{melding.Soort, melding, 1});
            }
        } else {
            // A kind outside 0..AantalMeldingSoorten-1 cannot index plaats, so its group is found
            // by linear search.
            auto gevonden = std::find_if(groepen.begin(), groepen.end(),
                                         [&](const MeldingGroep& g) { return g.Soort == melding.Soort; });
            if (gevonden != groepen.end())
                ++gevonden->Aantal;
            else
                groepen.push_back(MeldingGroep{melding.Soort, melding, 1});
        }
    }
    teller.reset();

    // Sorting makes the positions in plaats stale, so it must follow the counting; stability keeps
    // ties in first-appearance order.
    std::stable_sort(groepen.begin(), groepen.end(),
                     [](const MeldingGroep& a, const MeldingGroep& b) { return a.Aantal > b.Aantal; });
    return groepen;
}

std::pair<std::vector<Melding>, qint64> MeldingSamenvatting::EersteEnTotaal(const Reeks<Melding>& meldingen,
                                                                           qint32 max,
                                                                           const AnnuleringsToken& token)
{
    if (meldingen.IsAfwezig())
        throw ArgumentNullFout(QStringLiteral("meldingen"));
    if (max < 0)
        throw ArgumentBuitenBereikFout(QStringLiteral("max"));

    std::vector<Melding> eerste;
    // Capped because max may be as large as 2147483647; beyond 1024 the vector grows as needed.
    eerste.reserve(static_cast<std::size_t>(std::min(max, 1024)));
    qint64 totaal = 0;

    auto teller = meldingen.MaakTeller();
    while (true) {
        token.WerpAlsAangevraagd();
        if (!teller->Volgende())
            break;
        ++totaal;
        if (eerste.size() < static_cast<std::size_t>(max))
            eerste.push_back(teller->Huidig());
    }
    return {std::move(eerste), totaal};
}

} // namespace Kern

/*
 * Keeps a running tally of field counts per candidate and derives a delimiter from it. Voeg is
 * called once per record; Resultaat only reads the tally, so it judges whatever has been added so
 * far.
 */
#include "textformats/TekstScheidingstekenHerkenner.h"

#include "basis/TekstRegels.h"
#include "textformats/TekstRegelOntleder.h"

namespace Kern {

void TekstScheidingstekenHerkenner::Teller::Voeg(QStringView regel)
{
    if (TekstRegels::IsLeegOfWit(regel))
        return;
    ++m_regels;
    for (std::size_t i = 0; i < Kandidaten.size(); ++i) {
        const qsizetype aantal =
            TekstRegelOntleder::TelVelden(regel, TekstIndeling::Gescheiden{QChar(Kandidaten[i]), u'"'});
        Kandidaat& kandidaat = m_kandidaten[i];
        // The map sorts by field count and loses the order of arrival, which Resultaat needs for
        // ties; hence this separate list of first sightings.
        if (kandidaat.perAantal[aantal]++ == 0)
            kandidaat.eersteKeer.push_back(aantal);
    }
}

TekstScheidingstekenVerkenning TekstScheidingstekenHerkenner::Teller::Resultaat() const
{
    if (m_regels == 0)
        return {};
    std::optional<std::size_t> beste;
    qsizetype besteModus = 0;
    qint64 besteRegels = 0;
    for (std::size_t i = 0; i < Kandidaten.size(); ++i) {
        const Kandidaat& kandidaat = m_kandidaten[i];
        qsizetype modus = 0;
        qint64 regels = 0;
        for (qsizetype aantal : kandidaat.eersteKeer) {
            const qint64 n = kandidaat.perAantal.at(aantal);
            if (n > regels) {
                modus = aantal;
                regels = n;
            }
        }
        // A usual count of one field means the candidate mostly splits nothing, however many lines
        // agree on it.
        if (modus <= 1)
            continue;
        if (!beste || regels > besteRegels || (regels == besteRegels && modus > besteModus)) {
            beste = i;
            besteModus = modus;
            besteRegels = regels;
        }
    }
    if (!beste)
        return {};
    return {QChar(Kandidaten[*beste]), besteRegels == m_regels};
}

} // namespace Kern

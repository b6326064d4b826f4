/*
 * Replaces names in a text by walking it from left to right and asking at each position for the
 * longest name that starts there. The constructor prepares two parallel lists and a sorted index
 * over them, and the search narrows a range of that index one UTF-16 unit at a time. Nothing
 * changes after construction.
 */
#include "model/NaamVervanger.h"

#include <algorithm>

namespace Kern {

NaamVervanger::NaamVervanger(const std::vector<std::pair<std::optional<QString>, QString>>& paren)
{
    for (const auto& [volledig, neutraal] : paren) {
        // An empty name would match everywhere with length 0, and Vervang would never advance past
        // it.
        if (!volledig || volledig->isEmpty())
            continue;
        m_volledig.push_back(*volledig);
        m_neutraal.push_back(neutraal);
    }
    m_gesorteerd.resize(m_volledig.size());
    for (std::size_t i = 0; i < m_gesorteerd.size(); ++i)
        m_gesorteerd[i] = i;
    // Stable: of equal names the first in export order comes first.
    std::stable_sort(m_gesorteerd.begin(), m_gesorteerd.end(), [this](std::size_t a, std::size_t b) {
        const QString& x = m_volledig[a];
        const QString& y = m_volledig[b];
        return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(), y.utf16() + y.size());
    });
}

std::optional<std::size_t> NaamVervanger::LangsteVanaf(QStringView tekst, qsizetype begin) const
{
    // [laag, hoog) holds the names whose first `diepte` units equal the text's
    // units from begin on; a name of exactly that length sorts first among them.
    auto laag = m_gesorteerd.begin();
    auto hoog = m_gesorteerd.end();
    std::optional<std::size_t> langste;
    // With Ann and Anna Smith on the text "Anna Smid", depth 3 records Ann; at depth 8 the d meets
    // a t, the range empties and Ann is returned.
    for (qsizetype diepte = 0;; ++diepte) {
        if (laag != hoog && m_volledig[*laag].size() == diepte) {
            langste = *laag;
            // Its equals too: they can match no further.
            while (laag != hoog && m_volledig[*laag].size() == diepte)
                ++laag;
        }
        if (laag == hoog || begin + diepte >= tekst.size())
            return langste;
        const char16_t teken = tekst[begin + diepte].unicode();
        // Indexing at diepte stays in range because names of exactly that length were skipped
        // above.
        const auto tekenVan = [&](std::size_t naam) { return m_volledig[naam][diepte].unicode(); };
        laag = std::partition_point(laag, hoog, [&](std::size_t naam) { return tekenVan(naam) < teken; });
        hoog = std::partition_point(laag, hoog, [&](std::size_t naam) { return tekenVan(naam) == teken; });
    }
}

QString NaamVervanger::Vervang(const QString& tekst) const
{
    if (m_volledig.empty())
        return tekst;
    QString uit;
    qsizetype gekopieerd = 0;
    qsizetype positie = 0;
    while (positie < tekst.size()) {
        const std::optional<std::size_t> naam = LangsteVanaf(tekst, positie);
        if (!naam) {
            ++positie;
            continue;
        }
        // Copies the unmatched stretch since the last replacement in one go.
        uit += QStringView(tekst).sliced(gekopieerd, positie - gekopieerd);
        uit += m_neutraal[*naam];
        positie += m_volledig[*naam].size();
        gekopieerd = positie;
    }
    // Names are never empty, so 0 here means that nothing was replaced.
    if (gekopieerd == 0)
        return tekst;
    uit += QStringView(tekst).sliced(gekopieerd);
    return uit;
}

} // namespace Kern

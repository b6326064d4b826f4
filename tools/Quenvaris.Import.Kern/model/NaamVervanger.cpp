#include "model/NaamVervanger.h"

#include <algorithm>
#include <numeric>

namespace Kern {

NaamVervanger::TekenMasker NaamVervanger::TekenMasker::Van(QStringView tekst) noexcept
{
    TekenMasker masker;
    for (QChar teken : tekst) {
        const char16_t c = teken.unicode();
        if (c < 256)
            masker.Woorden[c / 64] |= quint64(1) << (c % 64);
        else
            masker.Hoog = true;
    }
    return masker;
}

bool NaamVervanger::TekenMasker::PastIn(const TekenMasker& naam, const TekenMasker& tekst) noexcept
{
    for (std::size_t i = 0; i < naam.Woorden.size(); ++i) {
        if ((naam.Woorden[i] & tekst.Woorden[i]) != naam.Woorden[i])
            return false;
    }
    return !naam.Hoog || tekst.Hoog;
}

NaamVervanger::TekenMasker& NaamVervanger::TekenMasker::operator|=(const TekenMasker& ander) noexcept
{
    for (std::size_t i = 0; i < Woorden.size(); ++i)
        Woorden[i] |= ander.Woorden[i];
    Hoog = Hoog || ander.Hoog;
    return *this;
}

NaamVervanger::NaamVervanger(const std::vector<std::pair<std::optional<QString>, QString>>& paren)
    : m_neutraalMasker(TekenMasker::Van(u"Persoon 0123456789"))
{
    std::vector<std::size_t> volgorde;
    for (std::size_t i = 0; i < paren.size(); ++i) {
        if (paren[i].first && !paren[i].first->isEmpty())
            volgorde.push_back(i);
    }
    // Stable: names of equal length keep export order.
    std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::size_t a, std::size_t b) {
        return paren[a].first->size() > paren[b].first->size();
    });
    for (std::size_t i : volgorde) {
        m_volledig.push_back(*paren[i].first);
        m_neutraal.push_back(paren[i].second);
        m_maskers.push_back(TekenMasker::Van(*paren[i].first));
    }
}

QString NaamVervanger::Vervang(const QString& tekst) const
{
    // Taken once: the neutral names' units keep the test valid for text that
    // earlier replacements brought in.
    TekenMasker masker = TekenMasker::Van(tekst);
    masker |= m_neutraalMasker;
    QString uit = tekst;
    for (std::size_t i = 0; i < m_volledig.size(); ++i) {
        if (TekenMasker::PastIn(m_maskers[i], masker))
            uit.replace(m_volledig[i], m_neutraal[i], Qt::CaseSensitive);
    }
    return uit;
}

} // namespace Kern

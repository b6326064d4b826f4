#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

namespace Kern {

// A list that keeps its first Maximum items and counts all that were added, for
// long series shown to the user.
template <class T>
class BegrensdeReeks {
public:
    explicit BegrensdeReeks(qint64 maximum)
        : m_maximum(maximum)
    {
    }

    void Voeg(T item)
    {
        ++m_totaal;
        if (!IsVol())
            m_items.push_back(std::move(item));
    }
    // Counts an item that the list could not keep, without making it.
    void TelAlleen() { ++m_totaal; }

    bool IsVol() const noexcept { return static_cast<qint64>(m_items.size()) >= m_maximum; }
    const std::vector<T>& Items() const noexcept { return m_items; }
    std::vector<T> NeemItems() { return std::move(m_items); }
    qint64 Totaal() const noexcept { return m_totaal; }
    qint64 Maximum() const noexcept { return m_maximum; }

private:
    std::vector<T> m_items;
    qint64 m_totaal = 0;
    qint64 m_maximum;
};

} // namespace Kern

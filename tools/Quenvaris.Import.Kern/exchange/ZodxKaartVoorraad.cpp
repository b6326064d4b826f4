#include "exchange/ZodxKaartVoorraad.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Kern {

struct ZodxKaartVoorraad::Staat {
    mutable std::mutex slot;
    std::vector<std::unique_ptr<QList<ZodxChart>>> vrij;
    // False once the stock is gone: lists that come back then are freed.
    bool open = true;
};

// Held by every list handed out, so that the state outlives the stock until
// the last list has come back.
struct ZodxKaartVoorraad::Terug {
    std::shared_ptr<Staat> staat;

    void operator()(QList<ZodxChart>* lijst) const noexcept
    {
        std::unique_ptr<QList<ZodxChart>> eigen(lijst);
        if (eigen->capacity() > MaxBewaardeCapaciteit)
            return;
        // The charts stay until the list is taken again: a page of records is
        // too big for the cache, so clearing them now would fetch every chart
        // from memory twice, once to clear it and once to fill it.
        const std::lock_guard<std::mutex> slot(staat->slot);
        if (!staat->open)
            return;
        try {
            staat->vrij.push_back(std::move(eigen));
        } catch (...) {
            // No room to keep it: it is freed like any other list.
        }
    }
};

ZodxKaartVoorraad::ZodxKaartVoorraad()
    : m_staat(std::make_shared<Staat>())
{
}

ZodxKaartVoorraad::~ZodxKaartVoorraad()
{
    std::vector<std::unique_ptr<QList<ZodxChart>>> vrij;
    {
        const std::lock_guard<std::mutex> slot(m_staat->slot);
        m_staat->open = false;
        vrij.swap(m_staat->vrij);
    }
}

std::shared_ptr<QList<ZodxChart>> ZodxKaartVoorraad::Neem(qsizetype aantal)
{
    std::unique_ptr<QList<ZodxChart>> lijst;
    {
        const std::lock_guard<std::mutex> slot(m_staat->slot);
        if (!m_staat->vrij.empty()) {
            lijst = std::move(m_staat->vrij.back());
            m_staat->vrij.pop_back();
        }
    }
    if (lijst)
        lijst->clear();
    else
        lijst = std::make_unique<QList<ZodxChart>>();
    lijst->reserve(aantal);
    return std::shared_ptr<QList<ZodxChart>>(lijst.release(), Terug{m_staat});
}

qsizetype ZodxKaartVoorraad::AantalVrij() const
{
    const std::lock_guard<std::mutex> slot(m_staat->slot);
    return static_cast<qsizetype>(m_staat->vrij.size());
}

} // namespace Kern

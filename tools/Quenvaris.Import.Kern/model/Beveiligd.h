#pragma once

#include "basis/Reeks.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Kern {

// A value that only one thread at a time may use, guarded by one re-entrant
// lock: work that holds the lock may call other guarded operations of the same
// value on the same thread. Made through std::make_shared, because the lazy
// sequences it hands out keep it alive between their steps.
template <class T>
class Beveiligd : public std::enable_shared_from_this<Beveiligd<T>> {
public:
    explicit Beveiligd(std::unique_ptr<T> waarde)
        : m_waarde(std::move(waarde))
    {
    }
    Beveiligd(const Beveiligd&) = delete;
    Beveiligd& operator=(const Beveiligd&) = delete;

    // The token of a held lock; the lock is released when the token goes.
    class Toegang {
    public:
        Toegang(std::unique_lock<std::recursive_mutex> slot, T& waarde)
            : m_slot(std::move(slot))
            , m_waarde(&waarde)
        {
        }
        T& Waarde() const noexcept { return *m_waarde; }
        T* operator->() const noexcept { return m_waarde; }

    private:
        std::unique_lock<std::recursive_mutex> m_slot;
        T* m_waarde;
    };

    // Waits for the lock.
    Toegang Betreed() { return Toegang(std::unique_lock(m_slot), *m_waarde); }

    // A lazy sequence of what `query` gives for the value. Every step takes the
    // lock, runs `controle` (when given) and advances the query's own pass, then
    // releases the lock before the item is handed out; so other threads may use
    // the value between two steps, and the caller works on an item without the
    // lock. The query's pass is opened at the first step and closed, under the
    // lock, at the end or when the caller stops early.
    template <class U>
    Reeks<U> Doorloop(std::function<Reeks<U>(T&)> query, std::function<void(T&)> controle = {})
    {
        auto zelf = this->shared_from_this();
        return Reeks<U>([zelf, query = std::move(query), controle = std::move(controle)]() {
            return std::unique_ptr<Teller<U>>(std::make_unique<StapTeller<U>>(zelf, query, controle));
        });
    }

private:
    template <class U>
    class StapTeller final : public Teller<U> {
    public:
        StapTeller(std::shared_ptr<Beveiligd> bron, std::function<Reeks<U>(T&)> query,
                   std::function<void(T&)> controle)
            : m_bron(std::move(bron))
            , m_query(std::move(query))
            , m_controle(std::move(controle))
        {
        }

        ~StapTeller() override
        {
            if (!m_binnen)
                return;
            // No check here: a pass must be able to close after the value was disposed.
            auto toegang = m_bron->Betreed();
            m_binnen.reset();
        }

        bool Volgende() override
        {
            if (m_klaar)
                return false;
            auto toegang = m_bron->Betreed();
            if (m_controle)
                m_controle(toegang.Waarde());
            if (!m_binnen)
                m_binnen = m_query(toegang.Waarde()).MaakTeller();
            if (m_binnen->Volgende()) {
                m_huidig = m_binnen->Huidig();
                return true;
            }
            m_binnen.reset();
            m_huidig.reset();
            m_klaar = true;
            return false;
        }

        const U& Huidig() const override { return *m_huidig; }

    private:
        std::shared_ptr<Beveiligd> m_bron;
        std::function<Reeks<U>(T&)> m_query;
        std::function<void(T&)> m_controle;
        std::unique_ptr<Teller<U>> m_binnen;
        std::optional<U> m_huidig;
        bool m_klaar = false;
    };

    std::recursive_mutex m_slot;
    std::unique_ptr<T> m_waarde;
};

} // namespace Kern

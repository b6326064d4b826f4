#pragma once

#include "basis/Fouten.h"

#include <QString>

#include <atomic>
#include <memory>

namespace Kern {

// Whether an object still serves calls, readable by those who keep a pointer to
// it also after the object itself is gone. The object ends its token when it is
// disposed or destroyed; copies share the one state, so a holder checks its copy
// before every use of the pointer. Reading and ending are safe from any thread;
// a holder that may race the owner's destruction checks under the owner's lock.
class Levensteken {
public:
    Levensteken()
        : m_levend(std::make_shared<std::atomic<bool>>(true))
    {
    }
    // Copies only: a moved-from token must still answer.
    Levensteken(const Levensteken&) = default;
    Levensteken& operator=(const Levensteken&) = default;

    bool Leeft() const noexcept { return m_levend->load(std::memory_order_acquire); }
    void Beeindig() noexcept { m_levend->store(false, std::memory_order_release); }

    // Fails with ObjectVerwijderdFout naming the object once the token has ended.
    void Controleer(const QString& objectNaam) const
    {
        if (!Leeft())
            throw ObjectVerwijderdFout(objectNaam);
    }

private:
    std::shared_ptr<std::atomic<bool>> m_levend;
};

} // namespace Kern

#pragma once

#include <atomic>

namespace Kern {

// Base of a platform service that tests can swap out. The service interface I
// derives from Vervangbaar<I> and provides `static I& Standaard()`, the real
// implementation. Actief() gives the replacement while one is installed, else the
// default. Replacements are meant for tests: install them before the code under
// test runs and keep them alive until it has finished.
template <typename I>
class Vervangbaar {
public:
    static I& Actief()
    {
        I* vervangen = huidige().load(std::memory_order_acquire);
        return vervangen != nullptr ? *vervangen : I::Standaard();
    }

    // Installs a replacement for its own lifetime and restores the previous one after.
    class Vervanging {
    public:
        explicit Vervanging(I& nieuw) : m_vorige(huidige().exchange(&nieuw, std::memory_order_acq_rel)) {}
        ~Vervanging() { huidige().store(m_vorige, std::memory_order_release); }
        Vervanging(const Vervanging&) = delete;
        Vervanging& operator=(const Vervanging&) = delete;

    private:
        I* m_vorige;
    };

protected:
    Vervangbaar() = default;
    ~Vervangbaar() = default;

private:
    static std::atomic<I*>& huidige()
    {
        static std::atomic<I*> vervangen{nullptr};
        return vervangen;
    }
};

} // namespace Kern

#pragma once

#include "basis/Annulering.h"

#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Kern {

// One pass over a sequence. Destroying a Teller releases what it holds (an open
// statement, a lock, a file), also when the pass stops half-way.
template <class T>
class Teller {
public:
    virtual ~Teller() = default;
    // Moves to the next element; false at the end.
    virtual bool Volgende() = 0;
    // The current element; valid after Volgende() returned true, until the next call.
    virtual const T& Huidig() const = 0;
};

// A lazy sequence: a recipe for passes. Nothing is read until a pass starts, and
// every pass (MaakTeller, or a range-for) starts from the beginning. A default
// Reeks is absent, which operations that require a sequence report as a missing
// argument.
template <class T>
class Reeks {
public:
    using Fabriek = std::function<std::unique_ptr<Teller<T>>()>;
    // A generator gives the next element, or nothing at the end.
    using Generator = std::function<std::optional<T>()>;

    Reeks() = default;
    explicit Reeks(Fabriek fabriek)
        : m_fabriek(std::move(fabriek))
    {
    }

    bool IsAfwezig() const noexcept { return !m_fabriek; }

    std::unique_ptr<Teller<T>> MaakTeller() const { return m_fabriek(); }

    // Each pass calls maakGenerator once for a fresh generator; what the generator
    // captures lives as long as the pass.
    static Reeks VanGenerator(std::function<Generator()> maakGenerator)
    {
        return Reeks([maak = std::move(maakGenerator)]() -> std::unique_ptr<Teller<T>> {
            return std::make_unique<GeneratorTeller>(maak());
        });
    }

    // A sequence over a fixed list; the list is shared, not copied per pass.
    static Reeks VanLijst(std::vector<T> lijst)
    {
        auto gedeeld = std::make_shared<const std::vector<T>>(std::move(lijst));
        return Reeks([gedeeld]() -> std::unique_ptr<Teller<T>> {
            return std::make_unique<LijstTeller>(gedeeld);
        });
    }

    static Reeks Leeg() { return VanLijst({}); }

    // Lazily maps every element.
    template <class F, class U = std::invoke_result_t<F, const T&>>
    Reeks<U> Selecteer(F functie) const
    {
        auto bron = *this;
        return Reeks<U>::VanGenerator([bron, functie]() -> typename Reeks<U>::Generator {
            std::shared_ptr<Teller<T>> teller = bron.MaakTeller();
            return [teller, functie]() -> std::optional<U> {
                if (!teller->Volgende())
                    return std::nullopt;
                return functie(teller->Huidig());
            };
        });
    }

    // Reads the whole sequence, checking the token before each element.
    std::vector<T> NaarLijst(const AnnuleringsToken& token = {}) const
    {
        std::vector<T> lijst;
        auto teller = MaakTeller();
        while (true) {
            token.WerpAlsAangevraagd();
            if (!teller->Volgende())
                break;
            lijst.push_back(teller->Huidig());
        }
        return lijst;
    }

    // Range-for support: one pass per loop.
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(std::shared_ptr<Teller<T>> teller)
            : m_teller(std::move(teller))
        {
            verder();
        }
        reference operator*() const { return m_teller->Huidig(); }
        pointer operator->() const { return &m_teller->Huidig(); }
        iterator& operator++()
        {
            verder();
            return *this;
        }
        bool operator==(const iterator& ander) const { return m_teller == ander.m_teller; }

    private:
        void verder()
        {
            if (m_teller && !m_teller->Volgende())
                m_teller.reset();
        }
        std::shared_ptr<Teller<T>> m_teller;
    };

    iterator begin() const { return iterator(std::shared_ptr<Teller<T>>(MaakTeller())); }
    iterator end() const { return iterator(); }

private:
    class GeneratorTeller final : public Teller<T> {
    public:
        explicit GeneratorTeller(Generator generator)
            : m_generator(std::move(generator))
        {
        }
        bool Volgende() override
        {
            if (!m_generator)
                return false;
            m_huidig = m_generator();
            if (!m_huidig) {
                m_generator = nullptr; // release what the generator holds at once
                return false;
            }
            return true;
        }
        const T& Huidig() const override { return *m_huidig; }

    private:
        Generator m_generator;
        std::optional<T> m_huidig;
    };

    class LijstTeller final : public Teller<T> {
    public:
        explicit LijstTeller(std::shared_ptr<const std::vector<T>> lijst)
            : m_lijst(std::move(lijst))
        {
        }
        bool Volgende() override
        {
            if (m_volgende >= m_lijst->size())
                return false;
            m_huidig = m_volgende++;
            return true;
        }
        const T& Huidig() const override { return (*m_lijst)[m_huidig]; }

    private:
        std::shared_ptr<const std::vector<T>> m_lijst;
        std::size_t m_volgende = 0;
        std::size_t m_huidig = 0;
    };

    Fabriek m_fabriek;
};

} // namespace Kern

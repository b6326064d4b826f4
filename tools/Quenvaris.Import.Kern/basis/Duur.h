#pragma once

#include <QHashFunctions>
#include <QtGlobal>

#include <compare>
#include <cstddef>
#include <limits>

namespace Kern {

// A length of time in 100-nanosecond ticks, possibly negative. Stored offsets,
// ages and differences between date-times are all durations. Arithmetic that
// leaves the 64-bit tick range raises OverloopFout rather than wrapping.
class Duur {
public:
    static constexpr qint64 TicksPerMilliseconde = 10'000;
    static constexpr qint64 TicksPerSeconde = 10'000'000;
    static constexpr qint64 TicksPerMinuut = 600'000'000;
    static constexpr qint64 TicksPerUur = 36'000'000'000;
    static constexpr qint64 TicksPerDag = 864'000'000'000;

    constexpr Duur() noexcept = default;
    constexpr explicit Duur(qint64 ticks) noexcept
        : m_ticks(ticks)
    {
    }
    // Hours, minutes and seconds added up; the parts may have any sign.
    Duur(qint64 uren, qint64 minuten, qint64 seconden);

    static Duur VanDagen(qint64 dagen);
    static Duur VanUren(qint64 uren);
    static Duur VanMinuten(qint64 minuten);
    static Duur VanSeconden(qint64 seconden);
    static Duur VanMilliseconden(qint64 milliseconden);
    // Whole seconds, rounded with halves away from zero (2.5 gives 3, -0.5 gives -1).
    // NaN raises ArgumentFout; a result beyond the range raises OverloopFout.
    static Duur VanSecondenAfgerond(double seconden);

    constexpr qint64 Ticks() const noexcept { return m_ticks; }

    // The components of the duration; each carries the duration's sign.
    qint64 Dagen() const noexcept { return m_ticks / TicksPerDag; }
    int Uren() const noexcept { return static_cast<int>(m_ticks / TicksPerUur % 24); }
    int Minuten() const noexcept { return static_cast<int>(m_ticks / TicksPerMinuut % 60); }
    int Seconden() const noexcept { return static_cast<int>(m_ticks / TicksPerSeconde % 60); }
    int Milliseconden() const noexcept { return static_cast<int>(m_ticks / TicksPerMilliseconde % 1000); }
    // The ticks below one second, with the duration's sign.
    int FractieTicks() const noexcept { return static_cast<int>(m_ticks % TicksPerSeconde); }

    double TotaalDagen() const noexcept { return static_cast<double>(m_ticks) / TicksPerDag; }
    double TotaalUren() const noexcept { return static_cast<double>(m_ticks) / TicksPerUur; }
    double TotaalMinuten() const noexcept { return static_cast<double>(m_ticks) / TicksPerMinuut; }
    double TotaalSeconden() const noexcept { return static_cast<double>(m_ticks) / TicksPerSeconde; }

    // The absolute value; the most negative duration has none and overflows.
    Duur Absoluut() const;

    Duur operator-() const;
    Duur operator+(Duur ander) const;
    Duur operator-(Duur ander) const;
    Duur& operator+=(Duur ander) { return *this = *this + ander; }
    Duur& operator-=(Duur ander) { return *this = *this - ander; }

    constexpr auto operator<=>(const Duur&) const noexcept = default;
    constexpr bool operator==(const Duur&) const noexcept = default;

    static constexpr Duur Nul() noexcept { return Duur(0); }
    static constexpr Duur Kleinste() noexcept { return Duur(std::numeric_limits<qint64>::min()); }
    static constexpr Duur Grootste() noexcept { return Duur(std::numeric_limits<qint64>::max()); }

private:
    qint64 m_ticks = 0;
};

inline size_t qHash(Duur duur, size_t seed = 0) noexcept
{
    return ::qHash(duur.Ticks(), seed);
}

} // namespace Kern

#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"

#include <QHashFunctions>

#include <compare>
#include <cstddef>

namespace Kern {

// A clock reading together with its UTC offset (local time minus UTC): one
// instant. Two moments are equal and ordered by the instant they denote; the
// offset is carried along but ignored by comparisons. The offset is a whole
// number of minutes of at most 14 hours either way, and the instant lies in the
// date-time range; anything else raises an argument failure.
class Moment {
public:
    static constexpr qint64 GrootsteAfwijkingTicks = 14 * Duur::TicksPerUur;

    // 0001-01-01 00:00:00 at offset zero.
    Moment() noexcept = default;
    // The clock reading's kind is dropped; the offset alone says what it means.
    Moment(const DatumTijd& klokTijd, Duur afwijking);

    // An instant in UTC, at offset zero.
    static Moment VanUtc(const DatumTijd& utcTijd);
    static Moment UtcNu();
    // True when a moment can carry this offset.
    static bool IsGeldigeAfwijking(Duur afwijking) noexcept;

    // The local clock reading, unspecified kind.
    const DatumTijd& KlokTijd() const noexcept { return m_klokTijd; }
    Duur Afwijking() const noexcept { return m_afwijking; }
    // The instant as a UTC date-time.
    DatumTijd UtcTijd() const noexcept;
    qint64 UtcTicks() const noexcept { return m_klokTijd.Ticks() - m_afwijking.Ticks(); }

    // The same instant under another offset.
    Moment NaarAfwijking(Duur afwijking) const;
    Moment NaarUtc() const { return NaarAfwijking(Duur()); }

    Moment operator+(Duur duur) const;
    Moment operator-(Duur duur) const;
    Duur operator-(const Moment& ander) const noexcept { return Duur(UtcTicks() - ander.UtcTicks()); }

    bool operator==(const Moment& ander) const noexcept { return UtcTicks() == ander.UtcTicks(); }
    std::strong_ordering operator<=>(const Moment& ander) const noexcept { return UtcTicks() <=> ander.UtcTicks(); }
    // Equal instant and equal offset.
    bool IsExactGelijk(const Moment& ander) const noexcept
    {
        return m_klokTijd.Ticks() == ander.m_klokTijd.Ticks() && m_afwijking == ander.m_afwijking;
    }

private:
    DatumTijd m_klokTijd;
    Duur m_afwijking;
};

inline size_t qHash(const Moment& moment, size_t seed = 0) noexcept
{
    return ::qHash(moment.UtcTicks(), seed);
}

} // namespace Kern

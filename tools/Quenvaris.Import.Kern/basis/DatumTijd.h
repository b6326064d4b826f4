#pragma once

#include "basis/Duur.h"

#include <QHashFunctions>
#include <QtGlobal>

#include <chrono>
#include <compare>
#include <cstddef>

namespace Kern {

// What a date-time's clock reading means. Records hold unspecified local civil
// times; file times and stamps are UTC. The kind travels with the value (the
// working file writes it) but never takes part in comparisons.
enum class DatumTijdSoort : qint32 {
    Ongespecificeerd = 0,
    Utc = 1,
};

enum class DagVanDeWeek : qint32 {
    Zondag = 0,
    Maandag = 1,
    Dinsdag = 2,
    Woensdag = 3,
    Donderdag = 4,
    Vrijdag = 5,
    Zaterdag = 6,
};

// A calendar date and clock time in the proleptic Gregorian calendar, counted in
// 100-nanosecond ticks from 0001-01-01 00:00:00, up to 9999-12-31 23:59:59.9999999.
// Anything that would leave that range raises ArgumentBuitenBereikFout.
class DatumTijd {
public:
    using TickDuur = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;
    using SysTijd = std::chrono::sys_time<TickDuur>;

    static constexpr qint64 KleinsteTicks = 0;
    static constexpr qint64 GrootsteTicks = 3'155'378'975'999'999'999;
    // Ticks from 0001-01-01 to the start of 1970, the system clock's epoch.
    static constexpr qint64 TicksTot1970 = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00, unspecified.
    constexpr DatumTijd() noexcept = default;
    DatumTijd(int jaar, int maand, int dag, int uur = 0, int minuut = 0, int seconde = 0,
              DatumTijdSoort soort = DatumTijdSoort::Ongespecificeerd);

    static DatumTijd VanTicks(qint64 ticks, DatumTijdSoort soort = DatumTijdSoort::Ongespecificeerd);
    // A time point of the system clock's calendar, taken as UTC.
    static DatumTijd VanSysTijd(SysTijd tijd);
    // The current time of the system clock, in UTC.
    static DatumTijd UtcNu();

    static bool IsSchrikkeljaar(int jaar) noexcept;
    // 0 for a month or year outside the calendar.
    static int DagenInMaand(int jaar, int maand) noexcept;

    constexpr qint64 Ticks() const noexcept { return m_ticks; }
    constexpr DatumTijdSoort Soort() const noexcept { return m_soort; }
    DatumTijd MetSoort(DatumTijdSoort soort) const noexcept { return DatumTijd(m_ticks, soort); }

    int Jaar() const noexcept;
    int Maand() const noexcept;
    int Dag() const noexcept;
    int Uur() const noexcept { return static_cast<int>(m_ticks / Duur::TicksPerUur % 24); }
    int Minuut() const noexcept { return static_cast<int>(m_ticks / Duur::TicksPerMinuut % 60); }
    int Seconde() const noexcept { return static_cast<int>(m_ticks / Duur::TicksPerSeconde % 60); }
    int Milliseconde() const noexcept { return static_cast<int>(m_ticks / Duur::TicksPerMilliseconde % 1000); }
    // The ticks below one whole second (0 to 9,999,999).
    int FractieTicks() const noexcept { return static_cast<int>(m_ticks % Duur::TicksPerSeconde); }
    DagVanDeWeek DagVanWeek() const noexcept;
    // 1 for the first of January.
    int DagVanJaar() const noexcept;
    // The same day at midnight, same kind.
    DatumTijd Datum() const noexcept;
    Duur TijdVanDeDag() const noexcept { return Duur(m_ticks % Duur::TicksPerDag); }

    SysTijd NaarSysTijd() const noexcept;

    DatumTijd operator+(Duur duur) const;
    DatumTijd operator-(Duur duur) const;
    Duur operator-(const DatumTijd& ander) const noexcept { return Duur(m_ticks - ander.m_ticks); }

    // Equality and order look at the ticks only, whatever the kinds.
    bool operator==(const DatumTijd& ander) const noexcept { return m_ticks == ander.m_ticks; }
    std::strong_ordering operator<=>(const DatumTijd& ander) const noexcept { return m_ticks <=> ander.m_ticks; }

    static constexpr DatumTijd Kleinste() noexcept { return DatumTijd(KleinsteTicks, DatumTijdSoort::Ongespecificeerd); }
    static constexpr DatumTijd Grootste() noexcept { return DatumTijd(GrootsteTicks, DatumTijdSoort::Ongespecificeerd); }

private:
    constexpr DatumTijd(qint64 ticks, DatumTijdSoort soort) noexcept
        : m_ticks(ticks)
        , m_soort(soort)
    {
    }

    std::chrono::year_month_day Kalenderdatum() const noexcept;

    qint64 m_ticks = 0;
    DatumTijdSoort m_soort = DatumTijdSoort::Ongespecificeerd;
};

inline size_t qHash(const DatumTijd& tijd, size_t seed = 0) noexcept
{
    return ::qHash(tijd.Ticks(), seed);
}

} // namespace Kern

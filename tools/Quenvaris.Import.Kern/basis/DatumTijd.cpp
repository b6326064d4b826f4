/*
 * Converts between calendar fields, system clock time points and the tick count that a DatumTijd
 * stores beside its kind. The calendar work is left to std::chrono, whose days count from 1970, so
 * day numbers are shifted by DagenTot1970 on the way in and out. The private constructor checks
 * nothing; the public constructor, the factories and the arithmetic therefore test the range
 * before they store a value, and the readers rely on it.
 */
#include "basis/DatumTijd.h"

#include "basis/Fouten.h"

namespace Kern {

namespace {

    using namespace std::chrono;

    // Days from 0001-01-01 to 1970-01-01, the epoch of sys_days.
    constexpr qint64 DagenTot1970 = DatumTijd::TicksTot1970 / Duur::TicksPerDag;

    constexpr bool InBereik(qint64 ticks) noexcept
    {
        return ticks >= DatumTijd::KleinsteTicks && ticks <= DatumTijd::GrootsteTicks;
    }

    [[noreturn]] void WerpBuitenBereik(const QString& param)
    {
        throw ArgumentBuitenBereikFout(
            param, QStringLiteral("De datum en tijd vallen buiten het bereik van 0001-01-01 tot en met 9999-12-31."));
    }

} // namespace

DatumTijd::DatumTijd(int jaar, int maand, int dag, int uur, int minuut, int seconde, DatumTijdSoort soort)
    : m_soort(soort)
{
    // DagenInMaand supplies the leap-year rule: it gives 28 for February 2023, so 2023-02-29 is
    // refused. A wrong year or month is reported under the name dag as well.
    if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12 || dag < 1 || dag > DagenInMaand(jaar, maand))
        throw ArgumentBuitenBereikFout(QStringLiteral("dag"), QStringLiteral("De datum bestaat niet."));
    if (uur < 0 || uur > 23 || minuut < 0 || minuut > 59 || seconde < 0 || seconde > 59)
        throw ArgumentBuitenBereikFout(QStringLiteral("uur"), QStringLiteral("De kloktijd bestaat niet."));
    const year_month_day datum{year{jaar}, month{static_cast<unsigned>(maand)}, day{static_cast<unsigned>(dag)}};
    // The chrono count is negative before 1970. For 0001-01-01 it is -719,162, and adding
    // DagenTot1970 (719,162) gives day 0.
    const qint64 dagen = sys_days(datum).time_since_epoch().count() + DagenTot1970;
    m_ticks = dagen * Duur::TicksPerDag + uur * Duur::TicksPerUur + minuut * Duur::TicksPerMinuut
        + seconde * Duur::TicksPerSeconde;
}

DatumTijd DatumTijd::VanTicks(qint64 ticks, DatumTijdSoort soort)
{
    if (!InBereik(ticks))
        WerpBuitenBereik(QStringLiteral("ticks"));
    return DatumTijd(ticks, soort);
}

DatumTijd DatumTijd::VanSysTijd(SysTijd tijd)
{
    const qint64 sinds1970 = tijd.time_since_epoch().count();
    // The limits are moved to the 1970 epoch instead of the input to year 1, because adding
    // TicksTot1970 to an extreme time point could overflow before the check.
    if (sinds1970 < KleinsteTicks - TicksTot1970 || sinds1970 > GrootsteTicks - TicksTot1970)
        WerpBuitenBereik(QStringLiteral("tijd"));
    return DatumTijd(sinds1970 + TicksTot1970, DatumTijdSoort::Utc);
}

DatumTijd DatumTijd::UtcNu()
{
    // The cast drops whatever the clock measures below 100 nanoseconds.
    return VanSysTijd(time_point_cast<TickDuur>(system_clock::now()));
}

bool DatumTijd::IsSchrikkeljaar(int jaar) noexcept
{
    return year{jaar}.is_leap();
}

int DatumTijd::DagenInMaand(int jaar, int maand) noexcept
{
    if (jaar < 1 || jaar > 9999 || maand < 1 || maand > 12)
        return 0;
    const year_month_day_last laatste{year{jaar} / month{static_cast<unsigned>(maand)} / last};
    return static_cast<int>(static_cast<unsigned>(laatste.day()));
}

year_month_day DatumTijd::Kalenderdatum() const noexcept
{
    // Ticks are never negative, so the division rounds down to the day that contains the moment.
    return year_month_day{sys_days{days{m_ticks / Duur::TicksPerDag - DagenTot1970}}};
}

int DatumTijd::Jaar() const noexcept
{
    return static_cast<int>(Kalenderdatum().year());
}

int DatumTijd::Maand() const noexcept
{
    return static_cast<int>(static_cast<unsigned>(Kalenderdatum().month()));
}

int DatumTijd::Dag() const noexcept
{
    return static_cast<int>(static_cast<unsigned>(Kalenderdatum().day()));
}

// Day 0 must give Maandag, which is 1, hence the added one; Sundays wrap to 0. For 1970-01-01 this
// is 719,163 % 7 = 4, Donderdag.
DagVanDeWeek DatumTijd::DagVanWeek() const noexcept
{
    // 0001-01-01 was a Monday.
    return static_cast<DagVanDeWeek>((m_ticks / Duur::TicksPerDag + 1) % 7);
}

int DatumTijd::DagVanJaar() const noexcept
{
    const year_month_day datum = Kalenderdatum();
    const sys_days nieuwjaar{datum.year() / January / 1};
    // The difference is 0 on the first of January, so one is added: 2024-12-31 lies 365 days later
    // and gives 366.
    return static_cast<int>((sys_days{datum} - nieuwjaar).count()) + 1;
}

DatumTijd DatumTijd::Datum() const noexcept
{
    return DatumTijd(m_ticks - m_ticks % Duur::TicksPerDag, m_soort);
}

DatumTijd::SysTijd DatumTijd::NaarSysTijd() const noexcept
{
    return SysTijd{TickDuur{m_ticks - TicksTot1970}};
}

DatumTijd DatumTijd::operator+(Duur duur) const
{
    // Compare with the room left, so that no sum is formed outside the range.
    if (duur.Ticks() > GrootsteTicks - m_ticks || duur.Ticks() < KleinsteTicks - m_ticks)
        WerpBuitenBereik(QStringLiteral("duur"));
    return DatumTijd(m_ticks + duur.Ticks(), m_soort);
}

DatumTijd DatumTijd::operator-(Duur duur) const
{
    // The duration is compared as it is, without negating it, since Duur::Kleinste() has no
    // negative. Both differences stay within 64 bits because m_ticks is in range.
    if (duur.Ticks() < m_ticks - GrootsteTicks || duur.Ticks() > m_ticks - KleinsteTicks)
        WerpBuitenBereik(QStringLiteral("duur"));
    return DatumTijd(m_ticks - duur.Ticks(), m_soort);
}

} // namespace Kern

/*
 * Makes and combines durations with every product, sum and difference checked, so a result outside
 * 64 bits ends in WerpTeLang instead of a wrapped count. The factories go through Vermenigvuldig,
 * and additions through Tel.
 */
#include "basis/Duur.h"

#include "basis/Fouten.h"

#include <cmath>

namespace Kern {

namespace {

    [[noreturn]] void WerpTeLang()
    {
        throw OverloopFout(QStringLiteral("De duur is te lang voor het bereik van een tijdsduur."));
    }

    qint64 Vermenigvuldig(qint64 aantal, qint64 ticksPerEenheid)
    {
        qint64 uitkomst = 0;
        // The builtin returns true when the exact product does not fit; a plain signed
        // multiplication would be undefined there.
        if (__builtin_mul_overflow(aantal, ticksPerEenheid, &uitkomst))
            WerpTeLang();
        return uitkomst;
    }

    qint64 Tel(qint64 a, qint64 b)
    {
        qint64 uitkomst = 0;
        if (__builtin_add_overflow(a, b, &uitkomst))
            WerpTeLang();
        return uitkomst;
    }

} // namespace

// Intermediate sums are checked too: hours and minutes that overflow together raise the error even
// if negative seconds would bring the total back into range.
Duur::Duur(qint64 uren, qint64 minuten, qint64 seconden)
    : m_ticks(Tel(Tel(Vermenigvuldig(uren, TicksPerUur), Vermenigvuldig(minuten, TicksPerMinuut)),
                  Vermenigvuldig(seconden, TicksPerSeconde)))
{
}

Duur Duur::VanDagen(qint64 dagen) { return Duur(Vermenigvuldig(dagen, TicksPerDag)); }
Duur Duur::VanUren(qint64 uren) { return Duur(Vermenigvuldig(uren, TicksPerUur)); }
Duur Duur::VanMinuten(qint64 minuten) { return Duur(Vermenigvuldig(minuten, TicksPerMinuut)); }
Duur Duur::VanSeconden(qint64 seconden) { return Duur(Vermenigvuldig(seconden, TicksPerSeconde)); }
Duur Duur::VanMilliseconden(qint64 milliseconden)
{
    return Duur(Vermenigvuldig(milliseconden, TicksPerMilliseconde));
}

Duur Duur::VanSecondenAfgerond(double seconden)
{
    if (std::isnan(seconden))
        throw ArgumentFout(QStringLiteral("seconden"), QStringLiteral("Het aantal seconden is geen getal."));
    // std::round rounds halves away from zero. The bound is the largest whole
    // number of seconds a duration holds; comparing before converting keeps the
    // conversion defined.
    const double heel = std::round(seconden);
    // The integer division gives 922,337,203,685, which is below 2^53 and so exact as a double.
    constexpr double grens = static_cast<double>(std::numeric_limits<qint64>::max() / TicksPerSeconde);
    if (heel > grens || heel < -grens)
        WerpTeLang();
    return VanSeconden(static_cast<qint64>(heel));
}

Duur Duur::Absoluut() const
{
    // The lowest duration raises OverloopFout through the unary minus.
    return m_ticks < 0 ? -*this : *this;
}

Duur Duur::operator-() const
{
    if (m_ticks == std::numeric_limits<qint64>::min())
        WerpTeLang();
    return Duur(-m_ticks);
}

Duur Duur::operator+(Duur ander) const
{
    return Duur(Tel(m_ticks, ander.m_ticks));
}

Duur Duur::operator-(Duur ander) const
{
    qint64 uitkomst = 0;
    // Subtracts directly instead of adding the negated value: -1 tick minus Kleinste() is exactly
    // Grootste(), although Kleinste() itself cannot be negated.
    if (__builtin_sub_overflow(m_ticks, ander.m_ticks, &uitkomst))
        WerpTeLang();
    return Duur(uitkomst);
}

} // namespace Kern

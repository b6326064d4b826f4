/*
 * Keeps a clock reading and its offset together and derives the UTC instant as reading minus
 * offset. The public constructor checks both the offset and the resulting instant, and the
 * conversions and sums build their results through it, so they pass the same checks.
 */
#include "basis/Moment.h"

#include "basis/Fouten.h"

namespace Kern {

namespace {

    void ControleerAfwijking(Duur afwijking)
    {
        // Tested first, so that an offset of 19 minutes and 37 seconds raises the plain argument
        // failure; after this the next test can fail only on the range.
        if (afwijking.Ticks() % Duur::TicksPerMinuut != 0)
            throw ArgumentFout(QStringLiteral("afwijking"),
                               QStringLiteral("De afwijking moet een geheel aantal minuten zijn."));
        if (!Moment::IsGeldigeAfwijking(afwijking))
            throw ArgumentBuitenBereikFout(QStringLiteral("afwijking"),
                                           QStringLiteral("De afwijking mag hooguit 14 uur zijn."));
    }

} // namespace

bool Moment::IsGeldigeAfwijking(Duur afwijking) noexcept
{
    return afwijking.Ticks() % Duur::TicksPerMinuut == 0 && afwijking.Ticks() >= -GrootsteAfwijkingTicks
        && afwijking.Ticks() <= GrootsteAfwijkingTicks;
}

Moment::Moment(const DatumTijd& klokTijd, Duur afwijking)
    : m_klokTijd(klokTijd.MetSoort(DatumTijdSoort::Ongespecificeerd))
    , m_afwijking(afwijking)
{
    // Comes before the subtraction in UtcTicks, which then works with at most 14 hours.
    ControleerAfwijking(afwijking);
    const qint64 utc = UtcTicks();
    if (utc < DatumTijd::KleinsteTicks || utc > DatumTijd::GrootsteTicks)
        throw ArgumentBuitenBereikFout(QStringLiteral("afwijking"),
                                       QStringLiteral("Het moment in UTC valt buiten het bereik van datum en tijd."));
}

Moment Moment::VanUtc(const DatumTijd& utcTijd)
{
    return Moment(utcTijd, Duur());
}

Moment Moment::UtcNu()
{
    return VanUtc(DatumTijd::UtcNu());
}

DatumTijd Moment::UtcTijd() const noexcept
{
    return (m_klokTijd - m_afwijking).MetSoort(DatumTijdSoort::Utc);
}

Moment Moment::NaarAfwijking(Duur afwijking) const
{
    ControleerAfwijking(afwijking);
    // 10:00 at +2 hours is 08:00 UTC and becomes 09:00 at +1.
    return Moment(UtcTijd() + afwijking, afwijking);
}

Moment Moment::operator+(Duur duur) const
{
    return Moment(m_klokTijd + duur, m_afwijking);
}

Moment Moment::operator-(Duur duur) const
{
    return Moment(m_klokTijd - duur, m_afwijking);
}

} // namespace Kern

#include "model/Tijdzone.h"

#include "basis/Fouten.h"

#include <unicode/basictz.h>
#include <unicode/ucal.h>

namespace Kern {

namespace {

    constexpr qint64 TicksPerMs = Duur::TicksPerMilliseconde;

    // Milliseconds from 1970 on the proleptic Gregorian time line, the scale the
    // zone rules work on; the sub-millisecond rest is kept as a fraction.
    UDate NaarUDate(const DatumTijd& tijd)
    {
        return static_cast<UDate>(tijd.Ticks() - DatumTijd::TicksTot1970) / static_cast<double>(TicksPerMs);
    }

    [[noreturn]] void WerpZoneFout(const QString& id, UErrorCode status)
    {
        throw OngeldigeBewerkingFout(QStringLiteral("De regels van tijdzone %1 konden niet gelezen worden: %2")
                                         .arg(id, QString::fromLatin1(u_errorName(status))));
    }

} // namespace

Tijdzone::Tijdzone(QString id, std::shared_ptr<const icu::BasicTimeZone> zone)
    : m_id(std::move(id))
    , m_zone(std::move(zone))
{
}

Duur Tijdzone::AfwijkingOp(const DatumTijd& utc) const
{
    return AfwijkingOpMilliseconde(NaarUDate(utc));
}

DatumTijd Tijdzone::NaarUtcLenient(const DatumTijd& lokaal) const
{
    return (lokaal - AfwijkingVoorPlaatsing(lokaal)).MetSoort(DatumTijdSoort::Utc);
}

Duur Tijdzone::AfwijkingLenient(const DatumTijd& lokaal) const
{
    const Duur plaatsing = AfwijkingVoorPlaatsing(lokaal);
    return AfwijkingOpMilliseconde(NaarUDate(lokaal) - static_cast<double>(plaatsing.Ticks() / TicksPerMs));
}

Duur Tijdzone::AfwijkingVoorPlaatsing(const DatumTijd& lokaal) const
{
    // "Former" in both cases: a repeated reading takes the offset before the
    // change (the earlier instant), and a skipped one is read with the offset
    // before the change too, which lands it one gap later on the clock.
    int32_t standaard = 0;
    int32_t zomertijd = 0;
    UErrorCode status = U_ZERO_ERROR;
    m_zone->getOffsetFromLocal(NaarUDate(lokaal), UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, standaard, zomertijd,
                               status);
    if (U_FAILURE(status))
        WerpZoneFout(m_id, status);
    return Duur::VanMilliseconden(static_cast<qint64>(standaard) + zomertijd);
}

Duur Tijdzone::AfwijkingOpMilliseconde(double utc) const
{
    int32_t standaard = 0;
    int32_t zomertijd = 0;
    UErrorCode status = U_ZERO_ERROR;
    m_zone->getOffset(utc, false, standaard, zomertijd, status);
    if (U_FAILURE(status))
        WerpZoneFout(m_id, status);
    return Duur::VanMilliseconden(static_cast<qint64>(standaard) + zomertijd);
}

} // namespace Kern

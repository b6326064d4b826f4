#include "model/Tijdzone.h"

#include "basis/Fouten.h"

#include <unicode/basictz.h>
#include <unicode/locid.h>
#include <unicode/tznames.h>
#include <unicode/ucal.h>

#include <memory>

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

    // The IANA abbreviations by metazone, made once; reading them is safe from
    // several threads. None when the library's data lacks them.
    const icu::TimeZoneNames* TzdbNamen()
    {
        static const std::unique_ptr<icu::TimeZoneNames> namen = [] {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::TimeZoneNames> gemaakt(
                icu::TimeZoneNames::createTZDBInstance(icu::Locale::getRoot(), status));
            if (U_FAILURE(status))
                gemaakt.reset();
            return gemaakt;
        }();
        return namen.get();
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

bool Tijdzone::IsZomertijdOp(const DatumTijd& utc) const
{
    return AfwijkingenOpMilliseconde(NaarUDate(utc)).zomertijd > 0;
}

QString Tijdzone::AfkortingOp(const DatumTijd& utc) const
{
    const icu::TimeZoneNames* namen = TzdbNamen();
    if (!namen)
        return {};
    const UDate moment = NaarUDate(utc);
    const bool zomertijd = AfwijkingenOpMilliseconde(moment).zomertijd > 0;
    icu::UnicodeString zoneId;
    m_zone->getID(zoneId);
    icu::UnicodeString naam;
    namen->getDisplayName(zoneId, zomertijd ? UTZNM_SHORT_DAYLIGHT : UTZNM_SHORT_STANDARD, moment, naam);
    if (naam.isBogus())
        return {};
    return QString(reinterpret_cast<const QChar*>(naam.getBuffer()), naam.length());
}

Duur Tijdzone::AfwijkingOpMilliseconde(double utc) const
{
    const Afwijkingen afwijkingen = AfwijkingenOpMilliseconde(utc);
    return Duur::VanMilliseconden(static_cast<qint64>(afwijkingen.standaard) + afwijkingen.zomertijd);
}

Tijdzone::Afwijkingen Tijdzone::AfwijkingenOpMilliseconde(double utc) const
{
    Afwijkingen afwijkingen;
    UErrorCode status = U_ZERO_ERROR;
    m_zone->getOffset(utc, false, afwijkingen.standaard, afwijkingen.zomertijd, status);
    if (U_FAILURE(status))
        WerpZoneFout(m_id, status);
    return afwijkingen;
}

} // namespace Kern

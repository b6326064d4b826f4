#pragma once

#include "basis/DatumTijd.h"
#include "basis/Duur.h"

#include <QString>

#include <unicode/uversion.h>

#include <cstdint>
#include <memory>

U_NAMESPACE_BEGIN
class BasicTimeZone;
U_NAMESPACE_END

namespace Kern {

// One zone of the time-zone database: its rules through the ages, shared between
// copies and safe to read from several threads at once.
class Tijdzone {
public:
    Tijdzone(QString id, std::shared_ptr<const icu::BasicTimeZone> zone);

    const QString& Id() const noexcept { return m_id; }

    // The offset (local time minus UTC) in force at a UTC instant; the kind of
    // the date-time is ignored.
    Duur AfwijkingOp(const DatumTijd& utc) const;

    // The UTC instant of a local clock reading, placed leniently: a reading that
    // occurs twice (clocks put back) takes the earlier instant, one that never
    // occurs (clocks put forward) moves forward by the length of the gap. A UTC
    // kind; ArgumentBuitenBereikFout when the instant leaves the date-time range.
    DatumTijd NaarUtcLenient(const DatumTijd& lokaal) const;
    // The offset in force at that instant; it never leaves the range, so a local
    // time at either end of the calendar still has one.
    Duur AfwijkingLenient(const DatumTijd& lokaal) const;

    // Whether daylight saving is in force at a UTC instant: a saving above zero.
    bool IsZomertijdOp(const DatumTijd& utc) const;
    // The zone's abbreviation at a UTC instant, or the empty text when it has
    // none. Display names of the time-zone library depend on the display locale
    // ("GMT+2" for Amsterdam in American English), so they are never used: the
    // abbreviation is the one the IANA database writes for the zone's metazone
    // at that instant (the library's TZDB-compatible names, the same in every
    // locale), the daylight one while daylight saving is in force: CET and CEST,
    // EST and EDT, JST. Zones outside every metazone at that instant (fixed
    // offsets, UTC, local mean time before standard time came) have none, and
    // so has a metazone without a name for that half of the year (British
    // summer time).
    QString AfkortingOp(const DatumTijd& utc) const;

private:
    struct Afwijkingen {
        int32_t standaard = 0;
        int32_t zomertijd = 0;
    };
    Afwijkingen AfwijkingenOpMilliseconde(double utc) const;

    // The offset before a change, which places a local time leniently.
    Duur AfwijkingVoorPlaatsing(const DatumTijd& lokaal) const;
    // At a UTC instant in milliseconds from 1970.
    Duur AfwijkingOpMilliseconde(double utc) const;

    QString m_id;
    std::shared_ptr<const icu::BasicTimeZone> m_zone;
};

} // namespace Kern

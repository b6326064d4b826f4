#pragma once

#include "basis/Moment.h"
#include "exchange/ZodxDiagnose.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// The moment of a chart. The local time minus the offset must equal the UTC moment
// within one second; the reader refuses a chart whose time members disagree.
// The members without a default must be given whenever the record is built.
struct ZodxTime {
    Moment Utc;
    // IANA time-zone id of the place.
    std::optional<QString> TimeZone;
    // yyyy-MM-ddTHH:mm:ss, up to seven decimals of the second.
    std::optional<QString> LocalTime;
    // +HH:MM, with :SS added when the seconds are not zero.
    std::optional<QString> UtcOffset;
    // The time of day is not known.
    bool Unknown = false;
    // A key of ZodxTijdStandaarden.
    std::optional<QString> Standard{};
    // A calendar of ZodxTijdStandaarden.
    std::optional<QString> SourceCalendar{};
    // The daylight-saving part of the offset, in seconds.
    std::optional<qint32> DstOffset{};

    bool operator==(const ZodxTime&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxTime")
            .Lid("Utc", Utc)
            .Lid("TimeZone", TimeZone)
            .Lid("LocalTime", LocalTime)
            .Lid("UtcOffset", UtcOffset)
            .Lid("Unknown", Unknown)
            .Lid("Standard", Standard)
            .Lid("SourceCalendar", SourceCalendar)
            .Lid("DstOffset", DstOffset)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Utc = "utc";
        static constexpr std::string_view TimeZone = "timeZone";
        static constexpr std::string_view LocalTime = "localTime";
        static constexpr std::string_view UtcOffset = "utcOffset";
        static constexpr std::string_view Unknown = "unknown";
        static constexpr std::string_view Standard = "standard";
        static constexpr std::string_view SourceCalendar = "sourceCalendar";
        static constexpr std::string_view DstOffset = "dstOffset";
        static constexpr std::array<std::string_view, 8> Alle{
            Utc, TimeZone, LocalTime, UtcOffset, Unknown, Standard, SourceCalendar, DstOffset
        };
    };
};

} // namespace Kern

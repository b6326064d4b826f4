#pragma once

#include "exchange/ZodxDiagnose.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// The place of a chart.
struct ZodxLocation {
    // Degrees, north positive.
    double Latitude = 0;
    // Degrees, east positive.
    double Longitude = 0;
    std::optional<double> Altitude{};
    std::optional<QString> PlaceName{};
    std::optional<QString> Country{};
    // Two capital letters.
    std::optional<QString> CountryCode{};
    std::optional<QString> Region{};

    bool operator==(const ZodxLocation&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxLocation")
            .Lid("Latitude", Latitude)
            .Lid("Longitude", Longitude)
            .Lid("Altitude", Altitude)
            .Lid("PlaceName", PlaceName)
            .Lid("Country", Country)
            .Lid("CountryCode", CountryCode)
            .Lid("Region", Region)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Latitude = "latitude";
        static constexpr std::string_view Longitude = "longitude";
        static constexpr std::string_view Altitude = "altitude";
        static constexpr std::string_view PlaceName = "placeName";
        static constexpr std::string_view Country = "country";
        static constexpr std::string_view CountryCode = "countryCode";
        static constexpr std::string_view Region = "region";
        static constexpr std::array<std::string_view, 7> Alle{
            Latitude, Longitude, Altitude, PlaceName, Country, CountryCode, Region
        };
    };
};

} // namespace Kern

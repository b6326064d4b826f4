#pragma once

#include "exchange/ZodxDiagnose.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// An ayanamsa given by its parameters instead of a key.
struct ZodxCustomAyanamsa {
    std::optional<QString> Model{};
    // Julian day in Terrestrial Time.
    std::optional<double> EpochJdTt{};
    // Degrees at the epoch.
    std::optional<double> ValueDeg{};
    std::optional<double> RateArcsecPerYear{};

    bool operator==(const ZodxCustomAyanamsa&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxCustomAyanamsa")
            .Lid("Model", Model)
            .Lid("EpochJdTt", EpochJdTt)
            .Lid("ValueDeg", ValueDeg)
            .Lid("RateArcsecPerYear", RateArcsecPerYear)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Model = "model";
        static constexpr std::string_view EpochJdTt = "epochJdTt";
        static constexpr std::string_view ValueDeg = "valueDeg";
        static constexpr std::string_view RateArcsecPerYear = "rateArcsecPerYear";
        static constexpr std::array<std::string_view, 4> Alle{Model, EpochJdTt, ValueDeg, RateArcsecPerYear};
    };
};

} // namespace Kern

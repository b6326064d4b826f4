#pragma once

#include "exchange/ZodxDiagnose.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// Where a chart's data come from and how reliable they are.
struct ZodxSource {
    // A key of ZodxBronBeoordelingen.
    std::optional<QString> Rating{};
    std::optional<QString> Text{};
    std::optional<QString> Kind{};

    bool operator==(const ZodxSource&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxSource")
            .Lid("Rating", Rating)
            .Lid("Text", Text)
            .Lid("Kind", Kind)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Rating = "rating";
        static constexpr std::string_view Text = "text";
        static constexpr std::string_view Kind = "kind";
        static constexpr std::array<std::string_view, 3> Alle{Rating, Text, Kind};
    };
};

} // namespace Kern

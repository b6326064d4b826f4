#pragma once

#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxRuweJson.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// The value of the chart extension "x.quenvaris.rulerOverrides": the main program's
// ruler-override settings of a chart, passed through unchanged.
// The members without a default must be given whenever the record is built.
struct ZodxQuenvarisRulerOverridesWaarde {
    // The version of the settings' own layout.
    qint32 SchemaVersion = 0;
    // The settings as the main program stores them.
    ZodxRuweJson Data;

    bool operator==(const ZodxQuenvarisRulerOverridesWaarde&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxQuenvarisRulerOverridesWaarde")
            .Lid("SchemaVersion", SchemaVersion)
            .Lid("Data", Data)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view SchemaVersion = "schemaVersion";
        static constexpr std::string_view Data = "data";
        static constexpr std::array<std::string_view, 2> Alle{SchemaVersion, Data};
    };
};

} // namespace Kern

#pragma once

#include "exchange/ZodxDiagnose.h"
#include "texts/Melding.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Kern {

// Why the reader refuses a chart: the notice to report. Never part of a file.
struct ZodxKaartAfwijzing {
    MeldingSoort Soort{};
    std::optional<QString> Detail{};

    bool operator==(const ZodxKaartAfwijzing&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxKaartAfwijzing")
            .Lid("Soort", Soort)
            .Lid("Detail", Detail)
            .Tekst();
    }
};

} // namespace Kern

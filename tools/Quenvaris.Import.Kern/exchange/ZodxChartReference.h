#pragma once

#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxGedeeld.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// A link from a chart to a chart it is built from.
// The members without a default must be given whenever the record is built.
struct ZodxChartReference {
    // The id of the subject that owns the referenced chart.
    qint32 Subject = 0;
    // The referenced chart's sequence within that subject.
    qint32 Sequence = 0;
    // What the referenced chart is to this one; the writer writes "parent".
    std::optional<QString> Role;

    // Filled in by the reader after the record was read; never written, and a
    // JSON member of the same name has no effect on them.

    // Members of the record that the format does not define.
    ZodxLijst<QString> OnbekendeLeden{};

    // Every member, reader-only ones included; lists and maps by identity.
    bool operator==(const ZodxChartReference&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxChartReference")
            .Lid("Subject", Subject)
            .Lid("Sequence", Sequence)
            .Lid("Role", Role)
            .Lid("OnbekendeLeden", OnbekendeLeden)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Subject = "subject";
        static constexpr std::string_view Sequence = "sequence";
        static constexpr std::string_view Role = "role";
        static constexpr std::array<std::string_view, 3> Alle{Subject, Sequence, Role};
    };
};

} // namespace Kern

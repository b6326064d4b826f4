#pragma once

#include "basis/Moment.h"
#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxGedeeld.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// A timestamped note on a chart. One with neither title nor text is skipped by the
// reader.
struct ZodxNote {
    std::optional<QString> Title{};
    std::optional<QString> Text{};
    std::optional<Moment> CreatedAt{};
    std::optional<Moment> UpdatedAt{};
    // The markup of Text, a key of ZodxNoteFormaten.
    std::optional<QString> Format{};

    // Filled in by the reader after the record was read; never written, and a
    // JSON member of the same name has no effect on them.

    // Members of the record that the format does not define.
    ZodxLijst<QString> OnbekendeLeden{};
    // Informative members that sanitising removed.
    ZodxLijst<QString> GenegeerdeLeden{};

    // Every member, reader-only ones included; lists and maps by identity.
    bool operator==(const ZodxNote&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxNote")
            .Lid("Title", Title)
            .Lid("Text", Text)
            .Lid("CreatedAt", CreatedAt)
            .Lid("UpdatedAt", UpdatedAt)
            .Lid("Format", Format)
            .Lid("OnbekendeLeden", OnbekendeLeden)
            .Lid("GenegeerdeLeden", GenegeerdeLeden)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Title = "title";
        static constexpr std::string_view Text = "text";
        static constexpr std::string_view CreatedAt = "createdAt";
        static constexpr std::string_view UpdatedAt = "updatedAt";
        static constexpr std::string_view Format = "format";
        static constexpr std::array<std::string_view, 5> Alle{Title, Text, CreatedAt, UpdatedAt, Format};
    };
};

} // namespace Kern

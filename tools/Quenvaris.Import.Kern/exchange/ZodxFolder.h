#pragma once

#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxGedeeld.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// One folder of a file.
// The members without a default must be given whenever the record is built.
struct ZodxFolder {
    // Unique within the file.
    qint32 Id = 0;
    std::optional<QString> Name;
    // Absent for a top-level folder.
    std::optional<qint32> ParentId{};
    // The folder was protected by a PIN in the source.
    std::optional<bool> Protected{};

    // Filled in by the reader after the record was read; never written, and a
    // JSON member of the same name has no effect on them.

    // Members of the record that the format does not define.
    ZodxLijst<QString> OnbekendeLeden{};
    // Informative members that sanitising removed.
    ZodxLijst<QString> GenegeerdeLeden{};

    // Every member, reader-only ones included; lists and maps by identity.
    bool operator==(const ZodxFolder&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxFolder")
            .Lid("Id", Id)
            .Lid("Name", Name)
            .Lid("ParentId", ParentId)
            .Lid("Protected", Protected)
            .Lid("OnbekendeLeden", OnbekendeLeden)
            .Lid("GenegeerdeLeden", GenegeerdeLeden)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Id = "id";
        static constexpr std::string_view Name = "name";
        static constexpr std::string_view ParentId = "parentId";
        static constexpr std::string_view Protected = "protected";
        static constexpr std::array<std::string_view, 4> Alle{Id, Name, ParentId, Protected};
    };
};

} // namespace Kern

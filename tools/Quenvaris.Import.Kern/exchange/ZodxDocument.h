#pragma once

#include "basis/Moment.h"
#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxFolder.h"
#include "exchange/ZodxGedeeld.h"
#include "exchange/ZodxSubject.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace Kern {

// The root object of a file.
// The members without a default must be given whenever the record is built.
struct ZodxDocument {
    // "zodx" in a file of this format.
    std::optional<QString> Format;
    qint64 Version = 0;
    std::optional<Moment> GeneratedAt{};
    std::optional<QString> Generator{};
    // Every parent before its children.
    ZodxLijst<ZodxFolder> Folders{};
    ZodxLijst<ZodxSubject> Subjects{};

    // Every member, reader-only ones included; lists and maps by identity.
    bool operator==(const ZodxDocument&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxDocument")
            .Lid("Format", Format)
            .Lid("Version", Version)
            .Lid("GeneratedAt", GeneratedAt)
            .Lid("Generator", Generator)
            .Lid("Folders", Folders)
            .Lid("Subjects", Subjects)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Format = "format";
        static constexpr std::string_view Version = "version";
        static constexpr std::string_view GeneratedAt = "generatedAt";
        static constexpr std::string_view Generator = "generator";
        static constexpr std::string_view Folders = "folders";
        static constexpr std::string_view Subjects = "subjects";
        static constexpr std::array<std::string_view, 6> Alle{
            Format, Version, GeneratedAt, Generator, Folders, Subjects
        };
    };
};

} // namespace Kern

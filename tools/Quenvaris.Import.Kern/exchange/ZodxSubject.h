#pragma once

#include "exchange/ZodxChart.h"
#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxGedeeld.h"
#include "exchange/ZodxGeordendeMap.h"
#include "exchange/ZodxRuweJson.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Kern {

// A subject (a person, or a horary chart without a querent) with its charts.
// The members without a default must be given whenever the record is built.
struct ZodxSubject {
    // Unique within the file; chart references point to it.
    qint32 Id = 0;
    std::optional<QString> DisplayName;
    ZodxLijst<ZodxChart> Charts;
    // "person", "horary", or another kind that is imported as a person.
    std::optional<QString> Kind{};
    std::optional<QString> GivenName{};
    std::optional<QString> NamePrefix{};
    std::optional<QString> FamilyName{};
    std::optional<qint32> FolderId{};
    // One plain text, unlike a chart's list of notes.
    std::optional<QString> Notes{};
    // A key of ZodxGeslachten.
    std::optional<QString> Sex{};
    std::shared_ptr<const ZodxJsonMap> Extensions{};

    // Filled in by the reader after the record was read; never written, and a
    // JSON member of the same name has no effect on them.

    // Members of the record that the format does not define.
    ZodxLijst<QString> OnbekendeLeden{};
    // Informative members that sanitising removed.
    ZodxLijst<QString> GenegeerdeLeden{};

    // Every member, reader-only ones included; lists and maps by identity.
    bool operator==(const ZodxSubject&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxSubject")
            .Lid("Id", Id)
            .Lid("DisplayName", DisplayName)
            .Lid("Charts", Charts)
            .Lid("Kind", Kind)
            .Lid("GivenName", GivenName)
            .Lid("NamePrefix", NamePrefix)
            .Lid("FamilyName", FamilyName)
            .Lid("FolderId", FolderId)
            .Lid("Notes", Notes)
            .Lid("Sex", Sex)
            .Lid("Extensions", Extensions)
            .Lid("OnbekendeLeden", OnbekendeLeden)
            .Lid("GenegeerdeLeden", GenegeerdeLeden)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Id = "id";
        static constexpr std::string_view DisplayName = "displayName";
        static constexpr std::string_view Charts = "charts";
        static constexpr std::string_view Kind = "kind";
        static constexpr std::string_view GivenName = "givenName";
        static constexpr std::string_view NamePrefix = "namePrefix";
        static constexpr std::string_view FamilyName = "familyName";
        static constexpr std::string_view FolderId = "folderId";
        static constexpr std::string_view Notes = "notes";
        static constexpr std::string_view Sex = "sex";
        static constexpr std::string_view Extensions = "extensions";
        static constexpr std::array<std::string_view, 11> Alle{
            Id, DisplayName, Charts, Kind, GivenName, NamePrefix, FamilyName, FolderId, Notes, Sex, Extensions
        };
    };
};

} // namespace Kern

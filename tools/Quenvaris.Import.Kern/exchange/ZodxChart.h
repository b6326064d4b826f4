#pragma once

#include "exchange/ZodxChartReference.h"
#include "exchange/ZodxCustomAyanamsa.h"
#include "exchange/ZodxDiagnose.h"
#include "exchange/ZodxGedeeld.h"
#include "exchange/ZodxGeordendeMap.h"
#include "exchange/ZodxKaartAfwijzing.h"
#include "exchange/ZodxLocation.h"
#include "exchange/ZodxNote.h"
#include "exchange/ZodxRuweJson.h"
#include "exchange/ZodxSource.h"
#include "exchange/ZodxTime.h"
#include "texts/Melding.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Kern {

// One chart of a subject. The natal chart has sequence 0 and no type; every other
// chart is derived and names its type.
// The members without a default must be given whenever the record is built.
struct ZodxChart {
    qint32 Sequence = 0;
    std::optional<ZodxTime> Time;
    std::optional<ZodxLocation> Location;
    // A key of ZodxChartType; absent on the natal chart.
    std::optional<QString> Type{};
    std::optional<QString> Label{};
    // Calculation and type parameters, in the order read.
    std::shared_ptr<const ZodxTekstMap> Parameters{};
    ZodxLijst<ZodxNote> Notes{};
    ZodxLijst<ZodxChartReference> Parents{};
    // Data a receiver may ignore.
    std::shared_ptr<const ZodxJsonMap> Extensions{};
    // Data that changes the chart's meaning: a receiver that does not
    // know a key must not import the chart.
    std::shared_ptr<const ZodxJsonMap> ModifierExtensions{};
    // Absent means tropical.
    std::optional<QString> ZodiacSystem{};
    std::optional<QString> Ayanamsa{};
    std::optional<QString> HouseSystem{};
    std::optional<ZodxSource> Source{};
    std::optional<QString> Frame{};
    std::optional<ZodxCustomAyanamsa> CustomAyanamsa{};
    std::optional<QString> LunarNode{};
    std::optional<QString> BlackMoon{};

    // Filled in by the reader after the record was read; never written, and a
    // JSON member of the same name has no effect on them.

    // Why the chart must be refused, found before it could be read.
    std::optional<ZodxKaartAfwijzing> Afwijzing{};
    // The chart had no usable sequence; Sequence is a placeholder.
    bool VolgnummerOntbreekt = false;
    // A refusal found in the chart's time data.
    std::optional<ZodxKaartAfwijzing> TijdAfwijzing{};
    // Set when the chart's time lies before year 1.
    std::optional<QString> JaarBuitenBereik{};
    // Members of the record that the format does not define.
    ZodxLijst<QString> OnbekendeLeden{};
    // Informative members that sanitising removed.
    ZodxLijst<QString> GenegeerdeLeden{};
    // Notices about the chart's references, reported only if the chart
    // itself is imported.
    ZodxLijst<Melding> ReferentieMeldingen{};

    // Every member, reader-only ones included; lists and maps by identity.
    bool operator==(const ZodxChart&) const = default;

    // Diagnostic form for traces and test output; nothing parses it.
    QString DiagnostischeTekst() const
    {
        return ZodxDiagnose("ZodxChart")
            .Lid("Sequence", Sequence)
            .Lid("Time", Time)
            .Lid("Location", Location)
            .Lid("Type", Type)
            .Lid("Label", Label)
            .Lid("Parameters", Parameters)
            .Lid("Notes", Notes)
            .Lid("Parents", Parents)
            .Lid("Extensions", Extensions)
            .Lid("ModifierExtensions", ModifierExtensions)
            .Lid("ZodiacSystem", ZodiacSystem)
            .Lid("Ayanamsa", Ayanamsa)
            .Lid("HouseSystem", HouseSystem)
            .Lid("Source", Source)
            .Lid("Frame", Frame)
            .Lid("CustomAyanamsa", CustomAyanamsa)
            .Lid("LunarNode", LunarNode)
            .Lid("BlackMoon", BlackMoon)
            .Lid("Afwijzing", Afwijzing)
            .Lid("VolgnummerOntbreekt", VolgnummerOntbreekt)
            .Lid("TijdAfwijzing", TijdAfwijzing)
            .Lid("JaarBuitenBereik", JaarBuitenBereik)
            .Lid("OnbekendeLeden", OnbekendeLeden)
            .Lid("GenegeerdeLeden", GenegeerdeLeden)
            .Lid("ReferentieMeldingen", ReferentieMeldingen)
            .Tekst();
    }

    // The JSON names of the members, and all of them in the order the writer emits
    // them.
    struct Json {
        static constexpr std::string_view Sequence = "sequence";
        static constexpr std::string_view Time = "time";
        static constexpr std::string_view Location = "location";
        static constexpr std::string_view Type = "type";
        static constexpr std::string_view Label = "label";
        static constexpr std::string_view Parameters = "parameters";
        static constexpr std::string_view Notes = "notes";
        static constexpr std::string_view Parents = "parents";
        static constexpr std::string_view Extensions = "extensions";
        static constexpr std::string_view ModifierExtensions = "modifierExtensions";
        static constexpr std::string_view ZodiacSystem = "zodiacSystem";
        static constexpr std::string_view Ayanamsa = "ayanamsa";
        static constexpr std::string_view HouseSystem = "houseSystem";
        static constexpr std::string_view Source = "source";
        static constexpr std::string_view Frame = "frame";
        static constexpr std::string_view CustomAyanamsa = "customAyanamsa";
        static constexpr std::string_view LunarNode = "lunarNode";
        static constexpr std::string_view BlackMoon = "blackMoon";
        static constexpr std::array<std::string_view, 18> Alle{
            Sequence, Time, Location, Type, Label, Parameters, Notes, Parents, Extensions, ModifierExtensions,
            ZodiacSystem, Ayanamsa, HouseSystem, Source, Frame, CustomAyanamsa, LunarNode, BlackMoon
        };
    };
};

} // namespace Kern

#pragma once

#include "basis/Reeks.h"
#include "basis/Tekenset.h"
#include "textformats/TekstIndeling.h"
#include "texts/DoelDatabaseFout.h"

#include <optional>
#include <vector>

namespace Kern {

// One mapped column of a text source.
struct TekstKolomToewijzing {
    // The field's position in a parsed row, from 0.
    qint32 KolomIndex = 0;
    TekstVeldSoort Soort = TekstVeldSoort::Negeren;
    // Invert the sign of the parsed value (offsets, and plain decimal coordinates).
    bool OmkerenTeken = false;
    bool operator==(const TekstKolomToewijzing&) const = default;
};

// How a text source is laid out and what its columns hold, as the user confirmed.
struct TekstToewijzing {
    TekstIndeling Indeling;
    Kern::Tekenset Tekenset = Kern::Tekenset::Utf8;
    // The first logical row is a header and is skipped.
    bool HeeftKopregel = false;
    std::vector<TekstKolomToewijzing> Kolommen;
    // The order of numeric dates; absent: only month-name and ISO dates read.
    std::optional<TekstDatumVolgorde> DatumVolgorde;

    // Some column is a folder or sub-folder.
    bool HeeftMapKolommen() const noexcept;
    // The columns of one kind, lazily, in mapping order.
    Reeks<TekstKolomToewijzing> VanSoort(TekstVeldSoort soort) const;
    // The first column of one kind: the reader uses only that one, except for notes.
    std::optional<TekstKolomToewijzing> EersteVanSoort(TekstVeldSoort soort) const;

    bool operator==(const TekstToewijzing&) const = default;
};

} // namespace Kern

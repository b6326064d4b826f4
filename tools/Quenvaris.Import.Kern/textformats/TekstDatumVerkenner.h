#pragma once

#include "basis/DatumTijd.h"
#include "basis/Reeks.h"
#include "texts/DoelDatabaseFout.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace Kern {

// How sure the proposed order of a date column is.
enum class TekstDatumZekerheid : qint32 {
    // Every sample is a month-name or ISO date: no order is needed.
    Ondubbelzinnig = 0,
    // The samples rule out all orders but one.
    EenVolgordeOvergebleven = 1,
    // None or more than one order remains.
    NietTeBepalen = 2,
};

// One sample as one order reads it.
struct TekstDatumVoorbeeld {
    // As passed in, not trimmed.
    QString RuweWaarde;
    // A date at midnight; absent when the order cannot read the sample.
    std::optional<DatumTijd> Geinterpreteerd;
    bool operator==(const TekstDatumVoorbeeld&) const = default;
};

struct TekstDatumVolgordeVoorstel {
    TekstDatumVolgorde Volgorde{};
    // One per non-blank sample, in the samples' order.
    std::vector<TekstDatumVoorbeeld> Voorbeelden;
    bool operator==(const TekstDatumVolgordeVoorstel&) const = default;
};

struct TekstDatumKolomVerkenning {
    bool MoetBevestigen = false;
    TekstDatumZekerheid Zekerheid{};
    TekstDatumVolgorde VoorgesteldeVolgorde{};
    // One per order (day-month-year, month-day-year, year-month-day); empty when no
    // confirmation is needed.
    std::vector<TekstDatumVolgordeVoorstel> Voorstellen;
    bool operator==(const TekstDatumKolomVerkenning&) const = default;
};

// Proposes the order of the numeric dates of a column from the values of the
// preview's data rows, and shows how each order would read them.
// Each sample is judged by its start (TekstBronVerkenner::Steekproef), so
// that a cell of megabytes is no slower than a date; the examples keep the
// whole sample as their raw value.
class TekstDatumVerkenner {
public:
    // An absent sequence is refused (ArgumentNullFout, "steekproefWaarden").
    static TekstDatumKolomVerkenning Verken(const Reeks<QString>& steekproefWaarden);

    // Only three numbers rule orders out: a below 1000 with c of 1000 or more
    // rules out year-month-day, b outside 1 to 12 day-month-year, a outside 1 to 12
    // month-day-year. The remaining orders keep their order.
    static std::pair<TekstDatumZekerheid, std::vector<TekstDatumVolgorde>>
    BepaalZekerheid(const QStringList& samples);
    static std::vector<TekstDatumVoorbeeld> Vertaal(const QStringList& samples, TekstDatumVolgorde volgorde);
};

} // namespace Kern

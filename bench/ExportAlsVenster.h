#pragma once

// An export as the main window runs it, for the writers' benchmarks: the
// format's notices handed on as they arise into the report's list, which keeps
// the first 1000 and counts the rest, so that what a side holds is the writer's
// own memory.

#include "exporting/ExportBestandsSchrijver.h"
#include "model/BegrensdeReeks.h"
#include "model/IExportFormaat.h"

#include <QString>

namespace Kern::Bench {

// Writes `inhoud` in `formaat` to `pad` through the atomic file writer; gives
// how many notices the format raised.
inline qint64 ExporteerAlsVenster(IExportFormaat& formaat, IBronInhoud& inhoud, const QString& pad)
{
    BegrensdeReeks<Melding> meldingen(1000);
    ExportBestandsSchrijver::Schrijf(
        &formaat, &inhoud, pad, [&meldingen](Melding melding) { meldingen.Voeg(std::move(melding)); }, {});
    return meldingen.Totaal();
}

} // namespace Kern::Bench

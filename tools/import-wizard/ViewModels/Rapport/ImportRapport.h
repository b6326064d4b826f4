#pragma once

#include "importing/ImportVerslag.h"
#include "planning/PlanDroogloop.h"
#include "texts/IImportTeksten.h"
#include "texts/Melding.h"

#include "basis/Reeks.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Wizard {

// The import report as text: its header block, its notice lines, and every
// notice of an import in report order. Plain functions of their inputs, so
// that the page and the saved file render the same lines and a worker can
// write the file without the view model.
namespace ImportRapport {

// How many notices the page shows; the saved file holds all of them.
inline constexpr qint32 MaxMeldingen = 1000;

// What the header names besides the import's report record.
struct Kop {
    QDateTime StartTijd;
    QString BronBestand;
    QString DoelDatabase;
    // The import used the built-in time-zone data.
    bool TzdbIngebouwd = false;
};

QStringList BouwRapportKop(const Kern::IImportTeksten& teksten, const Kern::ImportVerslag& verslag, const Kop& kop);

// Two spaces, the kind's name in brackets, then the notice's sentence.
QString RapportMeldingRegel(const Kern::IImportTeksten& teksten, const Kern::Melding& melding);

// The page's report: the header, then, when there are notices, an empty line,
// the warnings heading with the total, the notices shown and, when fewer than
// the total are shown, the cut-off line. Lines are joined with CR LF.
QString BouwRapport(const Kern::IImportTeksten& teksten, const QStringList& kopRegels,
                    const std::vector<Kern::Melding>& meldingen, qint64 totaal);

// Every notice of an import, in order: the dry run's, the writer's first ones,
// then those the writer moved to the plan store. Read afresh on every pass;
// the plan must outlive every pass.
Kern::Reeks<Kern::Melding> AlleRapportMeldingen(const Kern::PlanDroogloop* plan,
                                                const std::optional<Kern::SchrijfResultaat>& geschreven);

// Lines joined with CR LF, no line end after the last.
QString Regels(const QStringList& regels);

} // namespace ImportRapport

} // namespace Wizard

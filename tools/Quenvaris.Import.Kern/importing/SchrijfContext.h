#pragma once

#include "basis/Annulering.h"
#include "basis/Sqlite.h"
#include "database/IdReeks.h"
#include "importing/Invoegers.h"
#include "importing/SchrijfMeldingen.h"
#include "importing/SchrijfWerk.h"
#include "model/ImportVoortgang.h"
#include "planning/IPlanPaginas.h"

#include <QHash>
#include <QSet>

namespace Kern {

// Where a planned folder went in the target.
struct MapDoel {
    qint32 Id = 0;
    // Created by this write (not a reused folder).
    bool Nieuw = false;
};

// What the two passes over the plan's persons share inside the one write
// transaction: the connection, the notice collector, the id sequences, the
// inserts, the folder map, the temporary tables and the counters.
struct SchrijfContext {
    SqliteVerbinding& Verbinding;
    SchrijfMeldingen& Meldingen;
    Invoegers& Invoeg;
    SchrijfWerk& Werk;
    IdReeks& PersoonReeks;
    IdReeks& KaartReeks;
    const QHash<qint32, MapDoel>& MappenMap;
    IVoortgang* Voortgang;
    const AnnuleringsToken& Token;

    qint32 Personen = 0;
    qint32 Horoscopen = 0;
    qint32 Notities = 0;

    // Prepared on first use.
    SqliteOpdracht UurhoekenVanPersoon;
    SqliteOpdracht AfgeleidenVanPersoon;

    // What the first pass decided before anything is inserted: the persons
    // and charts the second pass will insert, the persons the target already
    // holds, and the plan's folders that receive a new person.
    qint32 ToegekendePersonen = 0;
    qint32 BestaandePersonen = 0;
    qint64 ToegekendeHoroscopen = 0;
    QSet<qint32> MappenMetPersonen;
};

// The plan's persons: the target's matchable persons, then the first pass
// (matches with existing persons, ids reserved, chart references mapped) and
// the second pass (the inserts), both over the plan's pages in the same order.
// Adds to the context's counters.
void SchrijfPersonen(const IPlanPaginas& plan, SchrijfContext& context);

// The target's matchable persons and the first pass alone: it reads the target
// and fills only the temporary tables and the context's first-pass counters.
// Returns the number of persons decided, for the second pass.
qint64 KenPersonenToe(const IPlanPaginas& plan, SchrijfContext& context);

// The horary charts the plan gives to existing target persons. Without
// `schrijven` nothing is inserted: the charts that would be are counted in
// ToegekendeHoroscopen, and remembered so that a second one at the same
// instant is skipped as the write would skip it.
void SchrijfUurhoekenBijBestaande(IPlanOpslag& opslag, SchrijfContext& context, bool schrijven);

// A chart with its notes. With ouderZoeken the plan's parent references are
// mapped to target chart ids (notice 34 for one that has none); a missing first
// parent means standaardOuder1 unless the chart states its parents explicitly.
void VoegKaartIn(SchrijfContext& context, qint32 persoonId, const GeplandeHoroscoop& kaart, qint32 id,
                 std::optional<qint32> standaardOuder1, bool ouderZoeken);

// The person already has a horary chart at that instant (offsets may differ);
// charts written earlier in this transaction count.
bool BestaatUurhoekAl(SchrijfContext& context, qint32 persoonId, const Moment& moment);

// The type name of horary charts.
inline QString UurhoekType()
{
    return QStringLiteral("Horary");
}

} // namespace Kern

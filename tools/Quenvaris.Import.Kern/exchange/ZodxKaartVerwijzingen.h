#pragma once

#include "exchange/ZodxChartReference.h"
#include "exchange/ZodxGroteIds.h"
#include "model/BronHoroscoop.h"
#include "model/BronKaartVerwijzing.h"
#include "model/ILeesOpslag.h"
#include "model/Programma5b.h"
#include "model/VerwijzingRegel.h"
#include "texts/Melding.h"

#include <QList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Kern {

// The references between the charts of an exchange file. A chart may name the
// charts it is built from (role "parent": the partners of a synastry, composite
// or davison chart) or, on a relocation, the chart it moves (role "source").
// References may point forward, so they are checked in two stages: on the page,
// right after a subject is converted, roles, the number of parents and unknown
// members are checked and every chart that keeps references leaves a deferred
// row in the store; after the last page every row is resolved against all the
// charts the read stored, and the parents are set.
//
// A chart's notices carry its label as subject and its person id; the global
// stage those of the deferred row. Nothing here fails on content.
class ZodxKaartVerwijzingen {
public:
    ZodxKaartVerwijzingen() = delete;

    // Synastry, composite and davison (Combine): the kinds that have parents.
    static bool IsOuderSoort(BronHoroscoopSoort soort) noexcept;

    // ---- on the page ----

    // The chart steps of one chart entry of a subject, in the order the notices
    // must come: the entry's notices about its relocation references, then for
    // a converted chart either the one notice that drops it (the result is true:
    // the chart is not stored and its other notices are not reported), or its
    // reference notices from the pre-processing and those of empty roles. The
    // radix entry passes its reference notices on; a refused chart none.
    static bool ToetsOpPagina(const BronHoroscoop* kaart, bool isRadix, std::span<const Melding> ouderMeldingen,
                              std::span<const Melding> referentieMeldingen,
                              const QList<ZodxChartReference>& ouders, const QList<ZodxChartReference>& bronnen,
                              std::vector<Melding>& meldingen);

    // A chart of a parent kind with a "source" reference, or with three or more
    // "parent" references, is dropped: one notice, true.
    static bool SneuveltOpAantalOuders(const BronHoroscoop& kaart, const QList<ZodxChartReference>& ouders,
                                       std::vector<Melding>& meldingen);
    // ZodxVeldLeeg for every parent of a parent kind whose role is blank.
    static void MeldLegeRollen(const BronHoroscoop& kaart, const QList<ZodxChartReference>& ouders,
                               std::vector<Melding>& meldingen);
    // ZodxVeldLeeg for every source reference whose role is blank.
    static void MeldLegeBronnen(const BronHoroscoop& kaart, const QList<ZodxChartReference>& bronnen,
                                std::vector<Melding>& meldingen);

    // Unknown members of source references with a role, into the entry's
    // reference notices.
    static void ToetsBronnenLokaal(const BronHoroscoop& kaart, const QList<ZodxChartReference>& bronnen,
                                   std::vector<Melding>& verwijzingMeldingen);
    // True when the parents are to be resolved after the last page: a chart of
    // a parent kind with parents (unknown members of those with a role into the
    // reference notices). Parents of any other kind are ignored with one
    // ZodxOudersNietVanToepassing in the chart's own notices.
    static bool KoppelOudersLokaal(const BronHoroscoop& kaart, const QList<ZodxChartReference>& ouders,
                                   std::vector<Melding>& verwijzingMeldingen, std::vector<Melding>& meldingen);
    static std::vector<VerwijzingRegel> NaarVerwijzingRegels(const QList<ZodxChartReference>& verwijzingen);

    // The reference steps of a converted chart that is kept, after it was
    // stored at `rijIndex` (-1 when it was not): ToetsBronnenLokaal and
    // KoppelOudersLokaal, and the deferred row to store when the chart has
    // source references or parents to resolve.
    static std::optional<Programma5b> BouwProgramma(const BronHoroscoop& kaart, qint64 rijIndex,
                                                    const QList<ZodxChartReference>& ouders,
                                                    const QList<ZodxChartReference>& bronnen,
                                                    std::vector<Melding>& verwijzingMeldingen,
                                                    std::vector<Melding>& meldingen);

    // ---- after the last page ----

    // Source references are only checked: an unknown role gives ZodxRolOnbekend,
    // a chart the store does not know OuderKaartOnvindbaar with the numbers as
    // the file wrote them.
    static void ToetsBronnenGlobaal(const Programma5b& rij, ILeesOpslag& opslag, std::vector<Melding>& meldingen,
                                    const ZodxGroteIds* ids);
    // The first and second parent of the row's chart: the first two references
    // with the role "parent", each none (with a notice) when the store does not
    // know its chart. Other roles give ZodxRolOnbekend and do not count; blank
    // roles are passed over.
    static std::pair<std::optional<BronKaartVerwijzing>, std::optional<BronKaartVerwijzing>>
    KoppelOudersGlobaal(const Programma5b& rij, ILeesOpslag& opslag, std::vector<Melding>& meldingen,
                        const ZodxGroteIds* ids);

    // Every deferred row of the store, in its order: both global checks, and the
    // parents set on every stored chart whose row has parents.
    static void LosOp(ILeesOpslag& opslag, std::vector<Melding>& meldingen, const ZodxGroteIds* ids);
};

} // namespace Kern

#pragma once

#include "basis/Reeks.h"
#include "model/GeplandeHoroscoop.h"
#include "planning/GeplandePersoon.h"
#include "planning/GeplandeUurhoekBijBestaande.h"
#include "planning/OuderKaart.h"
#include "planning/PlanStroom.h"
#include "texts/Melding.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace Kern {

// What a dry run decided and the writer needs later: the planned chart numbers
// of every person, the charts that refer to parent charts and which of them
// turned out invalid, the assigned horary charts, and the notices of the dry run
// and of the write. Every store gives the same results in the same order for the
// same calls.
//
// Terms: a notice's ordering number (volg) sorts a stream; its added number, given
// by the store over all streams from 0 and never reset, breaks ties between equal
// ordering numbers. Every VoegGeplandePersoonToe gets the next planning order,
// from 0.
class IPlanOpslag {
public:
    virtual ~IPlanOpslag() = default;

    // Stores the notice in the stream. A negative ordering number is replaced by
    // the stream's automatic counter, which then goes up by one; an explicit one
    // leaves the counter alone.
    virtual void VoegMelding(PlanStroom stroom, const Melding& melding, qint64 volg) = 0;
    // The stream's notices by ordering number, then added number. Lazy: the pass
    // reads what was added before it started.
    virtual Reeks<Melding> Meldingen(PlanStroom stroom) = 0;
    // Empties the stream and sets its automatic counter back to 0.
    virtual void WisMeldingen(PlanStroom stroom) = 0;

    // Plans a person: the numbers of its planned charts, the largest of those
    // without a parent reference, and the charts with one (distinct Index values).
    // A person planned again keeps the planning order and largest number of its
    // first planning; its chart numbers come from the latest one; the parent
    // charts of every planning stay. Gives the new planning order.
    virtual qint64 VoegGeplandePersoonToe(qint32 bronId, const QString& naam, std::span<const qint32> volgnummers,
                                          std::optional<qint32> grootsteZonderOuders,
                                          std::span<const OuderKaartInvoer> ouderKaarten) = 0;
    // The number is among the chart numbers of the person's latest planning.
    virtual bool IsGepland(qint32 persoonId, qint32 volgnummer) = 0;
    // Every stored parent chart, invalid ones included, by planning order and then
    // Index. Lazy; the caller may use the store between two steps.
    virtual Reeks<OuderKaart> OuderKaarten() = 0;
    // Marks a stored chart invalid; a pair that was never stored stays unknown.
    virtual void MarkeerOngeldig(qint64 volgorde, qint32 index) = 0;
    virtual bool IsOngeldig(qint64 volgorde, qint32 index) = 0;
    // The planning order of the person's first planning; none when never planned.
    virtual std::optional<qint64> EerstGeplandeVolgorde(qint32 persoonId) = 0;
    // The largest chart number of the person's first planning, counting the
    // stored largest number without parents and the valid parent charts of that
    // planning; 0 when there is neither; none when never planned.
    virtual std::optional<qint32> GrootsteVolgnummerVanEerste(qint32 persoonId) = 0;

    // Keeps one page of the dry run's planned persons, so that the writer's
    // passes read the plan back instead of reading and planning the source
    // again. The pages are numbered from 0 in the order kept.
    virtual void BewaarPagina(const std::vector<GeplandePersoon>& pagina) = 0;
    // The kept page with this number; none past the last one or below 0.
    virtual std::optional<std::vector<GeplandePersoon>> Pagina(qint64 nummer) = 0;

    // Loose horary charts assigned to a source person, in the order added.
    virtual void VoegToewijzingToe(qint32 doelPersoonId, const GeplandeHoroscoop& kaart) = 0;
    virtual std::vector<GeplandeHoroscoop> Toewijzingen(qint32 doelPersoonId) = 0;
    // Horary charts for persons that already exist in the target, in the order added.
    virtual void VoegBijBestaandeToe(const GeplandeUurhoekBijBestaande& uurhoek) = 0;
    virtual Reeks<GeplandeUurhoekBijBestaande> BijBestaande() = 0;
    // Horary charts of querents the import creates, by the querent's key.
    virtual void VoegNieuweKaartToe(qint32 sleutel, const GeplandeHoroscoop& kaart) = 0;
    virtual std::vector<GeplandeHoroscoop> NieuweKaarten(qint32 sleutel) = 0;

    // Releases what the store holds; any number of calls.
    virtual void Dispose() = 0;

    // Parent charts of one planning must carry distinct Index values: checked
    // before anything is stored, so a bad call leaves every store unchanged.
    static void ControleerIndexen(std::span<const OuderKaartInvoer> ouderKaarten);
};

} // namespace Kern

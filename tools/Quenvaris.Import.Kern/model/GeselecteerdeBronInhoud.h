#pragma once

#include "model/IBronInhoud.h"
#include "model/NaamVervanger.h"

#include <optional>
#include <vector>

namespace Kern {

class SelectiePlan;
class SelectieIndex;

// The part of a loaded source that a selection plan exports, as a content of
// its own: what every export writer reads. On request persons, folders and
// horary charts get neutral names, notes and horary questions stay out, and the
// exported persons' names inside chart labels are replaced. The inner content,
// the index and the plan belong to the caller and must outlive this content.
// One thread reads it at a time.
class GeselecteerdeBronInhoud final : public IBronInhoud {
public:
    GeselecteerdeBronInhoud(IBronInhoud* inner, SelectieIndex* index, SelectiePlan* plan, bool anonimiseer);

    // The plan's folders; renamed "Map 1", "Map 2"… when anonymising.
    std::vector<BronMap> Mappen() const override;
    qint64 AantalPersonen() const override;
    qint64 AantalHoroscopen() const override;
    bool OudersExpliciet() const override { return m_inner->OudersExpliciet(); }
    bool StaatOpSchijf() const override { return true; }
    // The exported persons in export order. A page may hold fewer than asked:
    // callers page on with begin + what they received.
    std::vector<BronPersoon> Personen(qint64 begin, qint32 aantal) const override;
    // The charts that go with the export, in the inner content's order. Paging
    // forward reads on where the previous page ended; going back starts again.
    std::vector<BronHoroscoop> Horoscopen(qint64 begin, qint32 aantal) const override;
    std::vector<BronHoroscoop> HoroscopenVan(qint32 persoonId) const override;
    Reeks<BronHoroscoop> HoroscopenZonderPersoon() const override;
    bool IsEchtePersoon(qint32 id) const override;
    // Not supported: name groups serve only the import planner.
    Reeks<MogelijkeDubbele> MogelijkeDubbelen() const override;
    Reeks<BronPersoon> LosseUurhoeken() const override;
    // None: the plan's notices reach the report through the plan.
    Reeks<Melding> Meldingen() const override { return Reeks<Melding>::Leeg(); }

private:
    bool GaatMee(const BronHoroscoop& horoscoop) const;
    bool HeeftVerdwenenOuder(const BronHoroscoop& horoscoop) const;
    bool IsVerdwenen(const std::optional<BronKaartVerwijzing>& verwijzing) const;
    BronHoroscoop Pas(const BronHoroscoop& horoscoop) const;
    const NaamVervanger& Vervanger() const;
    void LeesPersonen(const std::vector<qint32>& plaatsen, std::vector<BronPersoon>& lijst) const;

    IBronInhoud* m_inner;
    SelectiePlan* m_plan;
    mutable std::optional<NaamVervanger> m_vervanger;
    mutable std::optional<std::vector<BronMap>> m_mappen;
    // Where the examination of the inner content's charts stands, and how many
    // of the examined charts went with the export.
    mutable qint64 m_onderzocht = 0;
    mutable qint64 m_meegegaan = 0;
    bool m_anonimiseer;
};

} // namespace Kern

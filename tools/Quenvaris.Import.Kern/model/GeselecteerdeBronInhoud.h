#pragma once

#include "basis/Levensteken.h"
#include "model/IBronInhoud.h"
#include "model/NaamVervanger.h"
#include "model/PersoonStaat.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Kern {

class ISelectieHost;
class SelectiePlan;
class SelectieIndex;

// The part of a loaded source that a selection plan exports, as a content of
// its own: what every export writer reads. On request persons, folders and
// horary charts get neutral names, notes and horary questions stay out, and the
// exported persons' names inside chart labels are replaced. The inner content,
// the index and the plan belong to the caller, who may dispose or destroy them
// in any order: from then on every call, and every step of a sequence handed
// out earlier, fails with ObjectVerwijderdFout. That holds for an inner content
// that hosts selections (the working file's); any other inner content must
// outlive this one. One thread reads it at a time.
class GeselecteerdeBronInhoud final : public IBronInhoud {
public:
    GeselecteerdeBronInhoud(IBronInhoud* inner, SelectieIndex* index, SelectiePlan* plan, bool anonimiseer);
    ~GeselecteerdeBronInhoud() override;
    GeselecteerdeBronInhoud(const GeselecteerdeBronInhoud&) = delete;
    GeselecteerdeBronInhoud& operator=(const GeselecteerdeBronInhoud&) = delete;

    // The plan's folders; renamed "Map 1", "Map 2"… when anonymising.
    std::vector<BronMap> Mappen() const override;
    qint64 AantalPersonen() const override;
    qint64 AantalHoroscopen() const override;
    bool OudersExpliciet() const override;
    bool StaatOpSchijf() const override;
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
    Reeks<Melding> Meldingen() const override;
    // The inner content's: a selection keeps every id as it is.
    std::shared_ptr<const BronEigenIds> EigenIds() const override;

private:
    // Fails with ObjectVerwijderdFout when this content, the plan, its index or
    // a hosting inner content is gone.
    void Controleer() const;
    // The same check for the sequences handed out, which may outlive this content.
    std::function<void()> ControleVoorReeks() const;
    bool GaatMee(const BronHoroscoop& horoscoop) const;
    // The plan's state of a person, from the states read for the inner page when
    // they hold the id.
    std::optional<PersoonStaat> StaatVan(qint32 persoonId) const;
    void LeesPaginaStaten() const;
    bool HeeftVerdwenenOuder(const BronHoroscoop& horoscoop) const;
    bool IsVerdwenen(const std::optional<BronKaartVerwijzing>& verwijzing) const;
    BronHoroscoop Pas(const BronHoroscoop& horoscoop) const;
    const NaamVervanger& Vervanger() const;
    void LeesPersonen(const std::vector<qint32>& plaatsen, std::vector<BronPersoon>& lijst) const;

    IBronInhoud* m_inner;
    SelectiePlan* m_plan;
    Levensteken m_planTeken;
    // The inner content's shared host when the inner content is a host: it tells
    // whether the inner content is still there.
    std::shared_ptr<ISelectieHost> m_innerHost;
    // Ends when this content is destroyed; the sequences it handed out check it.
    Levensteken m_levend;
    mutable std::optional<NaamVervanger> m_vervanger;
    mutable std::optional<std::vector<BronMap>> m_mappen;
    // Where the examination of the inner content's charts stands, and how many
    // of the examined charts went with the export.
    mutable qint64 m_onderzocht = 0;
    mutable qint64 m_meegegaan = 0;
    // The inner page the examination stands in: a page of ours that ends inside
    // it leaves the rest for the next, which then need not read it again.
    mutable std::vector<BronHoroscoop> m_innerPagina;
    mutable qint64 m_innerPaginaBegin = 0;
    // The states of the owners and parents of the inner page's charts, read in
    // one go: a lookup per chart cost as much as reading the chart.
    mutable std::vector<qint32> m_paginaIds;
    mutable std::vector<std::optional<PersoonStaat>> m_paginaStaten;
    bool m_anonimiseer;
};

} // namespace Kern

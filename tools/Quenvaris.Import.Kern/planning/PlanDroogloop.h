#pragma once

#include "basis/Moment.h"
#include "basis/Reeks.h"
#include "model/IBronInhoud.h"
#include "planning/GeplandeMap.h"
#include "planning/IPlanOpslag.h"
#include "planning/IPlanPaginas.h"
#include "planning/ISchrijfMeldingOverloop.h"
#include "planning/ImportOpties.h"
#include "planning/NieuwePersoonPlan.h"
#include "planning/PlanTelling.h"
#include "texts/Melding.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Kern {

class ImportPlanner;

// The result of a dry run: the planned folders, the counts, all notices of the
// dry run and the plan store the writer reads later. It owns the store and
// disposes it with itself. It takes no lock: it is built on one task and then
// used by one piece of work at a time while its owner keeps it alive.
class PlanDroogloop final : public IPlanPaginas {
public:
    // What the planner hands over; nothing but the folders (through
    // ZetNieuwePincodes) changes afterwards.
    struct Gegevens {
        // The planner that made the dry run; it pages the kept plan for the writer.
        std::shared_ptr<ImportPlanner> Planner;
        // The loaded source; not owned, it must outlive the dry run.
        const IBronInhoud* Inhoud = nullptr;
        ImportOpties Opties;
        // In index order; the catch-all folder is left out when no person uses it.
        std::vector<GeplandeMap> Mappen;
        // Where each source folder went.
        QHash<qint32, qint32> BronMapIndex;
        qint32 VangnetIndex = 0;
        // The folder notices in the order raised.
        std::vector<Melding> MapMeldingen;
        std::unique_ptr<IPlanOpslag> Opslag;
        // Source persons that were assigned loose horary charts.
        QSet<qint32> VragenstellersUitImport;
        // The querents to create, in creation order.
        std::vector<NieuwePersoonPlan> NieuwePersonen;
        // The clock reading fixed at the start; the writer's pass uses it too.
        Moment Tijdstip;
        // The dry run marked a chart invalid for its parents.
        bool KaartenOngeldig = false;
    };

    explicit PlanDroogloop(Gegevens gegevens);
    ~PlanDroogloop() override;
    PlanDroogloop(const PlanDroogloop&) = delete;
    PlanDroogloop& operator=(const PlanDroogloop&) = delete;

    const std::shared_ptr<ImportPlanner>& Planner() const noexcept { return m_gegevens.Planner; }
    const IBronInhoud* Inhoud() const noexcept { return m_gegevens.Inhoud; }
    const ImportOpties& Opties() const noexcept { return m_gegevens.Opties; }
    const std::vector<GeplandeMap>& Mappen() const noexcept override { return m_gegevens.Mappen; }
    const QHash<qint32, qint32>& BronMapIndex() const noexcept { return m_gegevens.BronMapIndex; }
    qint32 VangnetIndex() const noexcept { return m_gegevens.VangnetIndex; }
    const std::vector<Melding>& MapMeldingen() const noexcept { return m_gegevens.MapMeldingen; }
    IPlanOpslag& Opslag() const noexcept override { return *m_gegevens.Opslag; }
    const QSet<qint32>& VragenstellersUitImport() const noexcept { return m_gegevens.VragenstellersUitImport; }
    const std::vector<NieuwePersoonPlan>& NieuwePersonen() const noexcept { return m_gegevens.NieuwePersonen; }
    const Moment& Tijdstip() const noexcept { return m_gegevens.Tijdstip; }
    bool KaartenOngeldig() const noexcept { return m_gegevens.KaartenOngeldig; }

    // The writer's pages: the planner's writer's pass over this dry run, which
    // reads back the persons the dry run kept in its plan store.
    Reeks<std::vector<GeplandePersoon>> Paginas(const AnnuleringsToken& token) const override;
    // The planned source persons and querents of the counts; 0 before they are set.
    qint64 AantalPersonen() const override { return m_telling ? m_telling->AantalPersonen : 0; }

    // The counts; OngeldigeBewerkingFout until the planner has set them.
    const PlanTelling& Telling() const;
    // For the planner, once the counts are known (they count the notices below).
    void ZetTelling(PlanTelling telling);

    // Every notice of the dry run, lazily, in this order: the working file's
    // notices (none when the source is no working file), the folder notices, one
    // VerweesdeHoroscoop per chart without a real person, then the plan store's
    // streams Dubbel, Persoon, Valideer and Uurhoek.
    Reeks<Melding> Meldingen() const;

    // Gives the folders named in the map the chosen PIN; the others stay as they
    // are, and an index that names no folder is ignored.
    void ZetNieuwePincodes(const QHash<qint32, QString>& perMapIndex);

    // Disposes the plan store (the plan file goes with its folder). Any number of calls.
    void Dispose();

    // The writer's notice overflow over the plan store's stream Schrijf.
    class PlanOverloop final : public ISchrijfMeldingOverloop {
    public:
        explicit PlanOverloop(IPlanOpslag& opslag)
            : m_opslag(opslag)
        {
        }
        void WisMeldingen() override { m_opslag.WisMeldingen(PlanStroom::Schrijf); }
        void VoegMelding(const Melding& melding) override { m_opslag.VoegMelding(PlanStroom::Schrijf, melding, -1); }

    private:
        IPlanOpslag& m_opslag;
    };

private:
    Gegevens m_gegevens;
    std::optional<PlanTelling> m_telling;
};

} // namespace Kern

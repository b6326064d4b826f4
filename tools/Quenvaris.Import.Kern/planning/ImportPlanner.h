#pragma once

#include "basis/Annulering.h"
#include "basis/DatumTijd.h"
#include "basis/Klok.h"
#include "basis/Moment.h"
#include "basis/Reeks.h"
#include "database/BestaandeMap.h"
#include "model/BronHoroscoop.h"
#include "model/BronPersoon.h"
#include "model/IBronInhoud.h"
#include "model/ImportVoortgang.h"
#include "model/MomentBepaler.h"
#include "model/TijdzoneBepaler.h"
#include "planning/GeplandePersoon.h"
#include "planning/ImportOpties.h"
#include "planning/PlanDroogloop.h"
#include "texts/Melding.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Kern {

// Turns a loaded source into a plan for the main program's database without
// writing anything. The dry run decides folders, persons, charts, moments,
// places and zones, loose horary charts and querents, raises a notice for every
// decision and keeps in its plan store what the writer's pass needs, the planned
// persons among it; the writer's pass reads those back rather than reading and
// planning the source again, so that what the dry run showed is exactly what is
// written.
//
// Held in a std::shared_ptr (the dry run refers back to it). One dry run or one
// writer's pass at a time; no locks.
class ImportPlanner : public std::enable_shared_from_this<ImportPlanner> {
public:
    // Absent parts get the defaults: a new zone finder, a moment finder over its
    // own ephemeris (made on first use), the system clock.
    static std::shared_ptr<ImportPlanner> Maak(std::shared_ptr<const TijdzoneBepaler> zones = {},
                                               std::shared_ptr<MomentBepaler> momenten = {}, Klok klok = {});

    // Persons per page in the dry run and in the writer's pass, and new querents
    // per page in the writer's pass.
    qint32 Paginagrootte = 1000;
    // Above this number of persons plus charts a content on disk is planned into
    // the plan file.
    qint64 PlanbestandDrempel = 20000;
    // Where the plan file's work folder goes; the main program's work root when absent.
    std::optional<QString> PlanbestandRoot;

    // The dry run. An absent content is an ArgumentNullFout naming "inhoud"; a
    // page size below 1 an ArgumentBuitenBereikFout naming "Paginagrootte". A
    // plan file that cannot be made raises BronLeesFoutException; cancellation
    // GeannuleerdFout. On any failure the plan store is gone before it is passed on.
    std::unique_ptr<PlanDroogloop> Droogloop(const IBronInhoud* inhoud, const std::vector<BestaandeMap>& bestaandeMappen,
                                             const ImportOpties& opties, const DatumTijd& datum,
                                             IVoortgang* voortgang, const AnnuleringsToken& ct);

    // The writer's pass over a dry run of this planner: the planned persons page
    // by page, then the querents to create. Every pass yields the same pages.
    Reeks<std::vector<GeplandePersoon>> SchrijfPas(const PlanDroogloop* droogloop, const AnnuleringsToken& ct);

    // The clock reading of the latest dry run or writer's pass.
    const Moment& VasteKlokstand() const noexcept { return m_tijdstip; }

private:
    ImportPlanner(std::shared_ptr<const TijdzoneBepaler> zones, std::shared_ptr<MomentBepaler> momenten, Klok klok);

    // What planning one person needs, the same in the dry run and the writer's pass.
    struct Context {
        const IBronInhoud* Inhoud = nullptr;
        const ImportOpties* Opties = nullptr;
        const QHash<qint32, qint32>* BronMapIndex = nullptr;
        qint32 VangnetIndex = 0;
        Moment Tijdstip;
        bool OudersExpliciet = false;
    };

    struct MappenPlan;
    struct Loop;

    MappenPlan PlanMappen(const IBronInhoud& inhoud, const std::vector<BestaandeMap>& bestaandeMappen,
                          const ImportOpties& opties, const DatumTijd& datum) const;

    std::optional<GeplandePersoon> PlanPersoon(const Context& ctx, const BronPersoon& persoon,
                                               std::vector<BronHoroscoop> kaarten,
                                               std::vector<Melding>& meldingen);
    std::optional<GeplandeHoroscoop> PlanRadix(const Context& ctx, const BronPersoon& persoon,
                                               std::vector<Melding>& meldingen) const;
    std::optional<GeplandeHoroscoop> PlanAfgeleide(const Context& ctx, const BronPersoon& persoon,
                                                   const GeplandeHoroscoop& radix, const BronHoroscoop& kaart,
                                                   std::vector<Melding>& meldingen);
    qint32 MapVan(const Context& ctx, const BronPersoon& persoon, std::vector<Melding>& meldingen) const;
    bool IsImporteerbaar(const IBronInhoud& inhoud, const BronHoroscoop& kaart) const;
    std::optional<Moment> MaakMoment(const DatumTijd& lokaal, Duur afwijking, const BronPersoon& persoon,
                                     std::vector<Melding>& meldingen) const;
    QString ZoekZone(double breedte, double lengte, const DatumTijd& lokaal, Duur afwijking, const QString& onderwerp,
                     const BronPersoon& persoon, std::vector<Melding>& meldingen) const;
    std::optional<Moment> MomentVolgensZone(const DatumTijd& lokaal, const BronPersoon& persoon,
                                            std::vector<Melding>& meldingen, QString& zone) const;

    void PlanPersonen(const Context& ctx, Loop& loop, IVoortgang* voortgang, const AnnuleringsToken& ct);
    void ValideerOuders(Loop& loop, const AnnuleringsToken& ct);
    void PlanLosseUurhoeken(const Context& ctx, Loop& loop, const AnnuleringsToken& ct);

    MomentBepaler& Momenten();

    std::shared_ptr<const TijdzoneBepaler> m_zones;
    std::shared_ptr<MomentBepaler> m_momenten;
    Klok m_klok;
    Moment m_tijdstip;
};

} // namespace Kern

#pragma once

#include "model/Beveiligd.h"
#include "planning/IPlanOpslag.h"
#include "planning/PlanSqlite.h"

#include <memory>
#include <optional>

namespace Kern {

// The plan store of large sources: the plan file behind one lock. Every
// operation takes the lock, checks that the store is not disposed (else
// ObjectVerwijderdFout naming "SqlitePlanOpslag") and runs on the plan file. The
// three sequences take the lock for one step at a time, so other operations,
// also of the caller that walks them, may run between two steps; a sequence
// used after disposal fails at its next step with ObjectVerwijderdFout naming
// "PlanSqlite".
class SqlitePlanOpslag final : public IPlanOpslag {
public:
    explicit SqlitePlanOpslag(std::unique_ptr<PlanSqlite> plan);
    ~SqlitePlanOpslag() override;
    SqlitePlanOpslag(const SqlitePlanOpslag&) = delete;
    SqlitePlanOpslag& operator=(const SqlitePlanOpslag&) = delete;

    // A new plan file under the root (absent: the default work root).
    static std::unique_ptr<SqlitePlanOpslag> Maak(const std::optional<QString>& root = std::nullopt);

    // The plan file's work folder.
    QString MapPad() const;

    void VoegMelding(PlanStroom stroom, const Melding& melding, qint64 volg) override;
    Reeks<Melding> Meldingen(PlanStroom stroom) override;
    void WisMeldingen(PlanStroom stroom) override;

    qint64 VoegGeplandePersoonToe(qint32 bronId, const QString& naam, std::span<const qint32> volgnummers,
                                  std::optional<qint32> grootsteZonderOuders,
                                  std::span<const OuderKaartInvoer> ouderKaarten) override;
    bool IsGepland(qint32 persoonId, qint32 volgnummer) override;
    Reeks<OuderKaart> OuderKaarten() override;
    void MarkeerOngeldig(qint64 volgorde, qint32 index) override;
    bool IsOngeldig(qint64 volgorde, qint32 index) override;
    std::optional<qint64> EerstGeplandeVolgorde(qint32 persoonId) override;
    std::optional<qint32> GrootsteVolgnummerVanEerste(qint32 persoonId) override;

    void BewaarPagina(const std::vector<GeplandePersoon>& pagina) override;
    std::optional<std::vector<GeplandePersoon>> Pagina(qint64 nummer) override;

    void VoegToewijzingToe(qint32 doelPersoonId, const GeplandeHoroscoop& kaart) override;
    std::vector<GeplandeHoroscoop> Toewijzingen(qint32 doelPersoonId) override;
    void VoegBijBestaandeToe(const GeplandeUurhoekBijBestaande& uurhoek) override;
    Reeks<GeplandeUurhoekBijBestaande> BijBestaande() override;
    void VoegNieuweKaartToe(qint32 sleutel, const GeplandeHoroscoop& kaart) override;
    std::vector<GeplandeHoroscoop> NieuweKaarten(qint32 sleutel) override;

    // Deletes the plan file and its work folder; later calls do nothing.
    void Dispose() override;

private:
    using Slot = Beveiligd<PlanSqlite>;

    Slot::Toegang Betreed() const;

    std::shared_ptr<Slot> m_plan;
};

} // namespace Kern

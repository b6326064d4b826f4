#pragma once

#include "planning/IPlanOpslag.h"

#include <QHash>
#include <QVarLengthArray>

#include <array>

namespace Kern {

// The plan store of small sources: everything in memory, every lookup a hash
// lookup. It takes no lock: the dry run, the write and the report use it one
// after another, never at once. Disposal has no effect; the store stays usable.
// Its sequences read the store itself, which must outlive every pass over them.
class GeheugenPlanOpslag final : public IPlanOpslag {
public:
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

    void Dispose() override {}

private:
    struct StroomMelding {
        Melding melding;
        qint64 volg = 0;
        qint64 toegevoegd = 0;
    };
    struct EerstePlanning {
        qint64 volgorde = 0;
        std::optional<qint32> grootsteZonderOuders;
    };
    struct OpgeslagenOuderKaart {
        OuderKaart kaart;
        bool ongeldig = false;
    };
    // Where the parent charts of one planning lie in the list: one call adds
    // them together, so they are contiguous.
    struct Reeksdeel {
        qsizetype begin = 0;
        qsizetype aantal = 0;
    };
    // Most persons have a few charts; those stay inside the entry.
    using Volgnummers = QVarLengthArray<qint32, 4>;

    OpgeslagenOuderKaart* Zoek(qint64 volgorde, qint32 index);

    std::array<std::vector<StroomMelding>, AantalPlanStromen> m_meldingen;
    std::array<qint64, AantalPlanStromen> m_automatisch{};
    qint64 m_toegevoegd = 0;
    qint64 m_planning = 0;
    QHash<qint32, EerstePlanning> m_eerste;
    // Sorted, without duplicates.
    QHash<qint32, Volgnummers> m_sleutels;
    std::vector<OpgeslagenOuderKaart> m_ouderKaarten;
    QHash<qint64, Reeksdeel> m_ouderKaartenPerVolgorde;
    std::vector<std::vector<GeplandePersoon>> m_paginas;
    QHash<qint32, std::vector<GeplandeHoroscoop>> m_toewijzingen;
    std::vector<GeplandeUurhoekBijBestaande> m_bijBestaande;
    QHash<qint32, std::vector<GeplandeHoroscoop>> m_nieuweKaarten;
};

} // namespace Kern

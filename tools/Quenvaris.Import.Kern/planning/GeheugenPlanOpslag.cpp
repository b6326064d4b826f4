/*
 * Keeps an import plan in vectors and hashes: messages per stream, planned persons with their
 * parent charts, pages, and charts grouped by person or key. Adding a person hands out a rising
 * planning order, and that number links the person's first planning to its range in the one shared
 * list of parent charts. Marking a chart invalid changes the entry in that list, which the later
 * question for the highest chart number takes into account. Sequences are produced by generators
 * that refer back to the store.
 */
#include "planning/GeheugenPlanOpslag.h"

#include "basis/Fouten.h"

#include <algorithm>
#include <memory>

namespace Kern {

namespace {

// Turns a stream into an index for the per-stream arrays and throws for a value outside them, so
// the callers can index without a check of their own.
std::size_t StroomIndex(PlanStroom stroom)
{
    const auto waarde = static_cast<qint32>(stroom);
    if (waarde < 0 || waarde >= AantalPlanStromen)
        throw ArgumentBuitenBereikFout(QStringLiteral("stroom"), QStringLiteral("Onbekende planstroom."));
    return static_cast<std::size_t>(waarde);
}

} // namespace

void GeheugenPlanOpslag::VoegMelding(PlanStroom stroom, const Melding& melding, qint64 volg)
{
    const std::size_t i = StroomIndex(stroom);
    // A negative number asks for the stream's next automatic one, counted from 0. A number given
    // by the caller leaves that counter alone, so the two kinds can coincide.
    if (volg < 0)
        volg = m_automatisch[i]++;
    // This counter runs across all streams and is not reset by a wipe; only its relative order
    // matters, as the tie-breaker when sorting.
    m_meldingen[i].push_back(StroomMelding{melding, volg, m_toegevoegd++});
}

Reeks<Melding> GeheugenPlanOpslag::Meldingen(PlanStroom stroom)
{
    // Checked outside the generator, so an unknown stream fails at this call and not in the middle
    // of a pass.
    const std::size_t i = StroomIndex(stroom);
    return Reeks<Melding>::VanGenerator([this, i]() -> Reeks<Melding>::Generator {
        // Sorted when the pass starts, so it holds everything added before.
        auto lijst = std::make_shared<std::vector<StroomMelding>>(m_meldingen[i]);
        // std::sort does not keep equal elements in order, so the order of adding decides between
        // equal numbers. Numbers 2, 1, 1 added in that order come out as the second, the third and
        // then the first message.
        std::sort(lijst->begin(), lijst->end(), [](const StroomMelding& a, const StroomMelding& b) {
            return a.volg != b.volg ? a.volg < b.volg : a.toegevoegd < b.toegevoegd;
        });
        // The pass shares ownership of its sorted copy, so messages added or wiped meanwhile do
        // not change what it returns.
        return [lijst, positie = std::size_t{0}]() mutable -> std::optional<Melding> {
            if (positie >= lijst->size())
                return std::nullopt;
            return (*lijst)[positie++].melding;
        };
    });
}

void GeheugenPlanOpslag::WisMeldingen(PlanStroom stroom)
{
    const std::size_t i = StroomIndex(stroom);
    m_meldingen[i].clear();
    // clear() keeps the capacity; this asks for the memory back as well.
    m_meldingen[i].shrink_to_fit();
    m_automatisch[i] = 0;
}

qint64 GeheugenPlanOpslag::VoegGeplandePersoonToe(qint32 bronId, const QString& naam,
                                                  std::span<const qint32> volgnummers,
                                                  std::optional<qint32> grootsteZonderOuders,
                                                  std::span<const OuderKaartInvoer> ouderKaarten)
{
    // Runs before anything is stored, so a refusal by exception uses up no planning order and
    // leaves the store as it was.
    ControleerIndexen(ouderKaarten);
    const qint64 volgorde = m_planning++;
    // Only the first planning of a person is recorded here; planning the same person again leaves
    // this entry untouched.
    if (!m_eerste.contains(bronId))
        m_eerste.insert(bronId, EerstePlanning{volgorde, grootsteZonderOuders});

    // IsGepland searches this list by bisection and so needs it sorted: 3, 1, 3 becomes 1, 3.
    // Unlike the first planning above, the list is replaced when the person is planned again.
    Volgnummers sleutels(volgnummers.begin(), volgnummers.end());
    std::sort(sleutels.begin(), sleutels.end());
    sleutels.erase(std::unique(sleutels.begin(), sleutels.end()), sleutels.end());
    m_sleutels.insert(bronId, sleutels);

    // A planning without parent charts gets no range. Lookups by value() then yield a count of 0,
    // so their loops simply do nothing.
    if (!ouderKaarten.empty()) {
        const auto begin = static_cast<qsizetype>(m_ouderKaarten.size());
        for (const auto& invoer : ouderKaarten)
            m_ouderKaarten.push_back(OpgeslagenOuderKaart{OuderKaart{volgorde, bronId, naam, invoer}, false});
        m_ouderKaartenPerVolgorde.insert(volgorde, Reeksdeel{begin, static_cast<qsizetype>(ouderKaarten.size())});
    }
    return volgorde;
}

bool GeheugenPlanOpslag::IsGepland(qint32 persoonId, qint32 volgnummer)
{
    const auto it = m_sleutels.constFind(persoonId);
    return it != m_sleutels.cend() && std::binary_search(it->cbegin(), it->cend(), volgnummer);
}

Reeks<OuderKaart> GeheugenPlanOpslag::OuderKaarten()
{
    // Planning orders only grow and one call adds all charts of its planning, so
    // the list is ordered by planning order; each planning's charts are sorted by
    // Index when the pass reaches them. The pass reads the live list, so charts
    // planned during the pass follow at its end, as they do in the plan file.
    return Reeks<OuderKaart>::VanGenerator([this]() -> Reeks<OuderKaart>::Generator {
        struct Stand {
            qsizetype positie = 0;
            std::vector<OuderKaart> deel;
            std::size_t inDeel = 0;
        };
        auto stand = std::make_shared<Stand>();
        return [this, stand]() -> std::optional<OuderKaart> {
            // The current planning is used up, or the pass has just begun, so the next one is
            // loaded.
            if (stand->inDeel >= stand->deel.size()) {
                if (stand->positie >= static_cast<qsizetype>(m_ouderKaarten.size()))
                    return std::nullopt;
                // One planning at a time, sorted by Index.
                const qint64 volgorde = m_ouderKaarten[static_cast<std::size_t>(stand->positie)].kaart.Volgorde;
                const Reeksdeel deel = m_ouderKaartenPerVolgorde.value(volgorde);
                stand->deel.clear();
                // Copies are taken, so the pass holds no references into a list that may move in
                // memory when it grows.
                for (qsizetype i = 0; i < deel.aantal; ++i)
                    stand->deel.push_back(m_ouderKaarten[static_cast<std::size_t>(deel.begin + i)].kaart);
                std::sort(stand->deel.begin(), stand->deel.end(),
                          [](const OuderKaart& a, const OuderKaart& b) { return a.Kaart.Index < b.Kaart.Index; });
                // Jumps past the whole planning. With two charts in the first planning and three
                // in the second, the position goes 0, 2, 5, and 5 is the end unless more were
                // added meanwhile.
                stand->positie = deel.begin + deel.aantal;
                stand->inDeel = 0;
            }
            return stand->deel[stand->inDeel++];
        };
    });
}

// Searches only the range of one planning and returns null for an unknown order or Index. The
// pointer leads into the vector, so it must not be kept across a call that adds parent charts.
GeheugenPlanOpslag::OpgeslagenOuderKaart* GeheugenPlanOpslag::Zoek(qint64 volgorde, qint32 index)
{
    const auto it = m_ouderKaartenPerVolgorde.constFind(volgorde);
    if (it == m_ouderKaartenPerVolgorde.cend())
        return nullptr;
    for (qsizetype i = 0; i < it->aantal; ++i) {
        auto& opgeslagen = m_ouderKaarten[static_cast<std::size_t>(it->begin + i)];
        if (opgeslagen.kaart.Kaart.Index == index)
            return &opgeslagen;
    }
    return nullptr;
}

// An unknown chart is ignored. A marked chart stays in the list and OuderKaarten still returns it;
// callers learn of the mark through IsOngeldig.
void GeheugenPlanOpslag::MarkeerOngeldig(qint64 volgorde, qint32 index)
{
    if (OpgeslagenOuderKaart* kaart = Zoek(volgorde, index))
        kaart->ongeldig = true;
}

bool GeheugenPlanOpslag::IsOngeldig(qint64 volgorde, qint32 index)
{
    const OpgeslagenOuderKaart* kaart = Zoek(volgorde, index);
    return kaart && kaart->ongeldig;
}

std::optional<qint64> GeheugenPlanOpslag::EerstGeplandeVolgorde(qint32 persoonId)
{
    const auto it = m_eerste.constFind(persoonId);
    if (it == m_eerste.cend())
        return std::nullopt;
    return it->volgorde;
}

// Gives no value for a person never planned, and otherwise the highest chart number of the first
// planning. It starts from the highest number without parents and raises it with each parent chart
// still valid: 4 with charts 5 and 6, where 6 is marked invalid, gives 5. It is worked out on
// every call, so new marks count at once.
std::optional<qint32> GeheugenPlanOpslag::GrootsteVolgnummerVanEerste(qint32 persoonId)
{
    const auto it = m_eerste.constFind(persoonId);
    if (it == m_eerste.cend())
        return std::nullopt;
    std::optional<qint32> grootste = it->grootsteZonderOuders;
    const Reeksdeel deel = m_ouderKaartenPerVolgorde.value(it->volgorde);
    for (qsizetype i = 0; i < deel.aantal; ++i) {
        const auto& opgeslagen = m_ouderKaarten[static_cast<std::size_t>(deel.begin + i)];
        if (opgeslagen.ongeldig)
            continue;
        const qint32 volgnummer = opgeslagen.kaart.Kaart.Volgnummer;
        if (!grootste || volgnummer > *grootste)
            grootste = volgnummer;
    }
    // Planned, but without a single valid number: 0, which differs from the absent value of an
    // unplanned person.
    return grootste.value_or(0);
}

// A page gets no number of its own; its place in the order of storing, from 0, is the number
// Pagina expects.
void GeheugenPlanOpslag::BewaarPagina(const std::vector<GeplandePersoon>& pagina)
{
    m_paginas.push_back(pagina);
}

std::optional<std::vector<GeplandePersoon>> GeheugenPlanOpslag::Pagina(qint64 nummer)
{
    if (nummer < 0 || nummer >= static_cast<qint64>(m_paginas.size()))
        return std::nullopt;
    return m_paginas[static_cast<std::size_t>(nummer)];
}

void GeheugenPlanOpslag::VoegToewijzingToe(qint32 doelPersoonId, const GeplandeHoroscoop& kaart)
{
    m_toewijzingen[doelPersoonId].push_back(kaart);
}

// value() gives an empty list for an unknown person and, unlike operator[], adds no entry.
std::vector<GeplandeHoroscoop> GeheugenPlanOpslag::Toewijzingen(qint32 doelPersoonId)
{
    return m_toewijzingen.value(doelPersoonId);
}

void GeheugenPlanOpslag::VoegBijBestaandeToe(const GeplandeUurhoekBijBestaande& uurhoek)
{
    m_bijBestaande.push_back(uurhoek);
}

Reeks<GeplandeUurhoekBijBestaande> GeheugenPlanOpslag::BijBestaande()
{
    // The live list: what is added during the pass follows at its end.
    return Reeks<GeplandeUurhoekBijBestaande>::VanGenerator(
        [this]() -> Reeks<GeplandeUurhoekBijBestaande>::Generator {
            return [this, positie = std::size_t{0}]() mutable -> std::optional<GeplandeUurhoekBijBestaande> {
                // The size is read anew at each step and the place is kept as an index, since an
                // addition may reallocate the vector and would invalidate an iterator.
                if (positie >= m_bijBestaande.size())
                    return std::nullopt;
                return m_bijBestaande[positie++];
            };
        });
}

void GeheugenPlanOpslag::VoegNieuweKaartToe(qint32 sleutel, const GeplandeHoroscoop& kaart)
{
    m_nieuweKaarten[sleutel].push_back(kaart);
}

std::vector<GeplandeHoroscoop> GeheugenPlanOpslag::NieuweKaarten(qint32 sleutel)
{
    return m_nieuweKaarten.value(sleutel);
}

} // namespace Kern

/*
 * Answers the reads of an export from two sources: the plan says who goes along, at which
 * positions and under which rank, and the inner content supplies the records. Persons are fetched
 * by the plan's positions; charts are walked in the inner content's order, filtered by GaatMee and
 * handed out through Pas, which neutralises them when anonymising. Controleer runs before a public
 * read touches the plan or the inner content. The chart paging position, the folder list and the
 * name replacer sit in mutable members, so const calls do change state.
 */
#include "model/GeselecteerdeBronInhoud.h"

#include "basis/Fouten.h"
#include "model/BronGewicht.h"
#include "model/ExportAnonimiseerder.h"
#include "model/ISelectieHost.h"
#include "model/SelectiePlan.h"

#include <algorithm>
#include <memory>

namespace Kern {

namespace {

    // Pages of persons and of charts end at this many estimated characters,
    // whatever count was asked.
    constexpr qint64 PaginaBudget = 8 * 1024 * 1024;
    // Records asked per request when this class itself walks the inner charts or collects the
    // exported names.
    constexpr qint32 Paginagrootte = 1000;

    // Called before Controleer, so a wrong argument is reported as such even when the plan is
    // already gone. A begin past the end is no error; it gives an empty page.
    void ControleerPagina(qint64 begin, qint32 aantal)
    {
        if (begin < 0)
            throw ArgumentBuitenBereikFout(QStringLiteral("begin"));
        if (aantal < 1)
            throw ArgumentBuitenBereikFout(QStringLiteral("aantal"));
    }

    // Lazily the elements of bron that kies turns into a value, one pass of bron
    // per pass. controle runs before the pass starts and before every step.
    template <class T, class C, class F>
    Reeks<T> Gefilterd(Reeks<T> bron, C controle, F kies)
    {
        return Reeks<T>::VanGenerator([bron, controle, kies]() -> typename Reeks<T>::Generator {
            controle();
            // Copies of the step function share this one cursor, while a new pass makes its own.
            std::shared_ptr<Teller<T>> teller = bron.MaakTeller();
            return [teller, controle, kies]() -> std::optional<T> {
                controle();
                while (teller->Volgende()) {
                    if (std::optional<T> uit = kies(teller->Huidig()))
                        return uit;
                    // A long run of rejected elements would otherwise advance bron many times on a
                    // single check.
                    controle();
                }
                return std::nullopt;
            };
        });
    }

} // namespace

// The initialisers only copy pointers, so the null checks in the body come before the first use.
// Their order decides which argument is named when several are null. The index is not stored; its
// presence is checked through the plan.
GeselecteerdeBronInhoud::GeselecteerdeBronInhoud(IBronInhoud* inner, SelectieIndex* index, SelectiePlan* plan,
                                                 bool anonimiseer)
    : m_inner(inner)
    , m_plan(plan)
    , m_anonimiseer(anonimiseer)
{
    if (!inner)
        throw ArgumentNullFout(QStringLiteral("inner"));
    if (!index)
        throw ArgumentNullFout(QStringLiteral("index"));
    if (!plan)
        throw ArgumentNullFout(QStringLiteral("plan"));
    m_planTeken = plan->Teken();
    // Without a host there is nothing to ask whether inner still exists, and Controleer then skips
    // that check.
    if (auto* host = dynamic_cast<ISelectieHost*>(inner))
        m_innerHost = host->Gedeeld();
}

// Sequences hold a copy of this token, so ending it makes their next step fail before they reach
// the destroyed object.
GeselecteerdeBronInhoud::~GeselecteerdeBronInhoud() { m_levend.Beeindig(); }

// The order matters: the plan's token is held here and can be asked after the plan is destroyed,
// whereas m_plan may only be followed once that token has passed.
void GeselecteerdeBronInhoud::Controleer() const
{
    m_levend.Controleer(QStringLiteral("GeselecteerdeBronInhoud"));
    m_planTeken.Controleer(QStringLiteral("SelectiePlan"));
    m_plan->ControleerBruikbaar();
    if (m_innerHost)
        m_innerHost->ControleerOpen();
}

bool GeselecteerdeBronInhoud::OudersExpliciet() const
{
    Controleer();
    return m_inner->OudersExpliciet();
}

std::shared_ptr<const BronEigenIds> GeselecteerdeBronInhoud::EigenIds() const
{
    Controleer();
    return m_inner->EigenIds();
}

bool GeselecteerdeBronInhoud::StaatOpSchijf() const
{
    Controleer();
    return true;
}

Reeks<Melding> GeselecteerdeBronInhoud::Meldingen() const
{
    Controleer();
    return Reeks<Melding>::Leeg();
}

std::vector<BronMap> GeselecteerdeBronInhoud::Mappen() const
{
    Controleer();
    // Built once and kept. Neutral names number the folders from 1 in plan order, so a folder
    // keeps its number for the life of this content.
    if (!m_mappen) {
        std::vector<BronMap> mappen = m_plan->Mappen();
        if (m_anonimiseer) {
            for (std::size_t i = 0; i < mappen.size(); ++i)
                mappen[i].Naam = ExportAnonimiseerder::NeutraleMapNaam(static_cast<qint64>(i) + 1);
        }
        m_mappen = std::move(mappen);
    }
    return *m_mappen;
}

qint64 GeselecteerdeBronInhoud::AantalPersonen() const
{
    Controleer();
    return m_plan->AantalPersonen();
}

qint64 GeselecteerdeBronInhoud::AantalHoroscopen() const
{
    Controleer();
    return m_plan->AantalHoroscopen();
}

std::vector<BronPersoon> GeselecteerdeBronInhoud::Personen(qint64 begin, qint32 aantal) const
{
    ControleerPagina(begin, aantal);
    Controleer();
    std::vector<BronPersoon> personen;
    if (begin >= m_plan->AantalPersonen())
        return personen;
    LeesPersonen(m_plan->Plaatsen(begin, aantal), personen);
    if (m_anonimiseer) {
        // The rank is the position in the whole export plus one, not the place on the page: with
        // begin 4 the first person gets 5. This holds because LeesPersonen returns an unbroken
        // first part of the places asked.
        for (std::size_t i = 0; i < personen.size(); ++i)
            personen[i] = ExportAnonimiseerder::AnonimiseerPersoon(personen[i], begin + static_cast<qint64>(i) + 1);
    }
    return personen;
}

// Appends to lijst the persons at these inner positions, in the order given, and may stop early.
// The budget is looked at between runs, so a run is taken whole and the first one is always read.
void GeselecteerdeBronInhoud::LeesPersonen(const std::vector<qint32>& plaatsen, std::vector<BronPersoon>& lijst) const
{
    qint64 grootte = 0;
    std::size_t i = 0;
    while (i < plaatsen.size() && grootte < PaginaBudget) {
        // Consecutive positions are read with one request.
        std::size_t eind = i + 1;
        // Places 0 to 5, 7, 8 and 9 become two requests: six persons from 0 and three from 7.
        while (eind < plaatsen.size() && plaatsen[eind] == plaatsen[eind - 1] + 1)
            ++eind;
        const auto gevraagd = static_cast<qint32>(eind - i);
        const std::vector<BronPersoon> run = m_inner->Personen(plaatsen[i], gevraagd);
        for (const BronPersoon& persoon : run) {
            grootte += BronGewicht::Schat(persoon);
            lijst.push_back(persoon);
        }
        // The inner content cut the run short. Going on with the next run would leave a gap, and
        // callers that page on with begin + received would skip persons and shift the ranks.
        if (static_cast<qint32>(run.size()) < gevraagd)
            break;
        i = eind;
    }
}

std::vector<BronHoroscoop> GeselecteerdeBronInhoud::Horoscopen(qint64 begin, qint32 aantal) const
{
    ControleerPagina(begin, aantal);
    Controleer();
    // m_meegegaan charts have already gone by, so an earlier begin can only be reached by counting
    // again from the first inner chart. A later begin needs no reset: the charts in between are
    // counted but not copied.
    if (begin < m_meegegaan) {
        m_onderzocht = 0;
        m_meegegaan = 0;
    }
    std::vector<BronHoroscoop> uit;
    qint64 grootte = 0;
    // The size is added after a chart is stored, so even a chart larger than the budget fills a
    // page of one instead of giving an empty page, which callers read as the end.
    const auto vol = [&] { return static_cast<qint64>(uit.size()) >= aantal || grootte >= PaginaBudget; };
    const qint64 totaal = m_inner->AantalHoroscopen();
    while (!vol() && m_onderzocht < totaal) {
        const auto inPagina = [this] {
            return m_onderzocht >= m_innerPaginaBegin
                && m_onderzocht - m_innerPaginaBegin < static_cast<qint64>(m_innerPagina.size());
        };
        if (!inPagina()) {
            // Emptied before the read, so that states of the old page never stand beside charts of
            // a new one if a call fails; StaatVan then asks the plan.
            m_paginaIds.clear();
            m_paginaStaten.clear();
            m_innerPagina = m_inner->Horoscopen(m_onderzocht, Paginagrootte);
            m_innerPaginaBegin = m_onderzocht;
            LeesPaginaStaten();
            // Fewer charts than the inner count promised: without this stop the loop would ask for
            // the same position forever.
            if (m_innerPagina.empty())
                break;
        }
        qint64 onderzocht = 0;
        for (auto it = m_innerPagina.cbegin() + (m_onderzocht - m_innerPaginaBegin); it != m_innerPagina.cend(); ++it) {
            const BronHoroscoop& horoscoop = *it;
            // Counted before the filter, because rejected charts are examined too. When the page
            // fills up, the next call resumes right after the last chart stored.
            ++onderzocht;
            if (!GaatMee(horoscoop))
                continue;
            if (m_meegegaan >= begin) {
                uit.push_back(Pas(horoscoop));
                grootte += BronGewicht::Schat(uit.back());
            }
            ++m_meegegaan;
            if (vol())
                break;
        }
        m_onderzocht += onderzocht;
    }
    return uit;
}

std::vector<BronHoroscoop> GeselecteerdeBronInhoud::HoroscopenVan(qint32 persoonId) const
{
    Controleer();
    std::vector<BronHoroscoop> uit;
    for (const BronHoroscoop& horoscoop : m_inner->HoroscopenVan(persoonId)) {
        if (GaatMee(horoscoop))
            uit.push_back(Pas(horoscoop));
    }
    return uit;
}

Reeks<BronHoroscoop> GeselecteerdeBronInhoud::HoroscopenZonderPersoon() const
{
    Controleer();
    // The lambda uses this, which is sound only because the check runs before each step that leads
    // to it.
    return Gefilterd(m_inner->HoroscopenZonderPersoon(), ControleVoorReeks(), [this](const BronHoroscoop& horoscoop) {
        return GaatMee(horoscoop) ? std::optional<BronHoroscoop>(Pas(horoscoop)) : std::nullopt;
    });
}

bool GeselecteerdeBronInhoud::IsEchtePersoon(qint32 id) const
{
    Controleer();
    const std::optional<PersoonStaat> staat = m_plan->ProbeerStaat(id);
    // Any state but 0 counts, so a person pulled in as a chart's parent is real here too, although
    // that person's own charts stay out.
    return staat && staat->Staat != 0 && m_inner->IsEchtePersoon(id);
}

Reeks<MogelijkeDubbele> GeselecteerdeBronInhoud::MogelijkeDubbelen() const
{
    Controleer();
    throw NietOndersteundFout(QStringLiteral(
        "Een selectie voor een export kent geen naamgroepen; die zijn er alleen voor de planner van een import."));
}

Reeks<BronPersoon> GeselecteerdeBronInhoud::LosseUurhoeken() const
{
    Controleer();
    return Gefilterd(m_inner->LosseUurhoeken(), ControleVoorReeks(),
                     [this](const BronPersoon& persoon) -> std::optional<BronPersoon> {
        const std::optional<PersoonStaat> staat = m_plan->ProbeerStaat(persoon.Id);
        if (!staat || staat->Staat == 0)
            return std::nullopt;
        if (!m_anonimiseer)
            return persoon;
        // The rank comes from the plan, since a loose carrier's place in this sequence says
        // nothing about its place among all exported persons. It has to equal the number Personen
        // gives.
        return ExportAnonimiseerder::AnonimiseerPersoon(persoon, m_plan->RangVan(persoon.Id));
    });
}

std::function<void()> GeselecteerdeBronInhoud::ControleVoorReeks() const
{
    // The token is checked before this: a sequence may outlive the content.
    return [levend = m_levend, this] {
        levend.Controleer(QStringLiteral("GeselecteerdeBronInhoud"));
        Controleer();
    };
}

void GeselecteerdeBronInhoud::LeesPaginaStaten() const
{
    std::vector<qint32> ids;
    // Parents are looked up only when some folder is blocked, so otherwise the owners suffice.
    const bool metOuders = !m_plan->Geblokkeerd().isEmpty();
    ids.reserve(m_innerPagina.size() * (metOuders ? 3 : 1));
    for (const BronHoroscoop& horoscoop : m_innerPagina) {
        ids.push_back(horoscoop.PersoonId);
        if (metOuders) {
            for (const auto& ouder : {horoscoop.Ouder1, horoscoop.Ouder2}) {
                if (ouder)
                    ids.push_back(ouder->PersoonId);
            }
        }
    }
    std::sort(ids.begin(), ids.end());
    // Owner 1 with parents 1 and 2, then owner 2 with parents 2 and 3, gives 1, 1, 2, 2, 2, 3 and
    // leaves 1, 2, 3. StaatVan needs this sorted order for its binary search.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    m_paginaStaten = m_plan->ProbeerStaten(ids);
    // Stored last: if ProbeerStaten fails, the id list stays empty and no id points at a state
    // that is not there.
    m_paginaIds = std::move(ids);
}

std::optional<PersoonStaat> GeselecteerdeBronInhoud::StaatVan(qint32 persoonId) const
{
    const auto plek = std::lower_bound(m_paginaIds.cbegin(), m_paginaIds.cend(), persoonId);
    if (plek != m_paginaIds.cend() && *plek == persoonId)
        return m_paginaStaten[static_cast<std::size_t>(plek - m_paginaIds.cbegin())];
    return m_plan->ProbeerStaat(persoonId);
}

// An owner the plan does not know lets the chart through only when the plan covers everything. A
// chart whose owner goes along still stays out if a parent sits in a blocked folder.
bool GeselecteerdeBronInhoud::GaatMee(const BronHoroscoop& horoscoop) const
{
    if (const std::optional<PersoonStaat> eigenaar = StaatVan(horoscoop.PersoonId)) {
        // Pulled-in persons go along without their charts.
        if (eigenaar->Staat != 1)
            return false;
    } else if (!m_plan->Alles()) {
        return false;
    }
    return !HeeftVerdwenenOuder(horoscoop);
}

bool GeselecteerdeBronInhoud::HeeftVerdwenenOuder(const BronHoroscoop& horoscoop) const
{
    if (m_plan->Geblokkeerd().isEmpty())
        return false;
    return IsVerdwenen(horoscoop.Ouder1) || IsVerdwenen(horoscoop.Ouder2);
}

// Only a parent known to be in a blocked folder counts. A parent that is absent, unknown or
// without a folder does not hold the chart back.
bool GeselecteerdeBronInhoud::IsVerdwenen(const std::optional<BronKaartVerwijzing>& verwijzing) const
{
    if (!verwijzing)
        return false;
    const std::optional<PersoonStaat> staat = StaatVan(verwijzing->PersoonId);
    return staat && staat->MapId && m_plan->Geblokkeerd().contains(*staat->MapId);
}

BronHoroscoop GeselecteerdeBronInhoud::Pas(const BronHoroscoop& horoscoop) const
{
    if (!m_anonimiseer)
        return horoscoop;
    return ExportAnonimiseerder::AnonimiseerHoroscoop(horoscoop, m_plan->RangVan(horoscoop.PersoonId), Vervanger());
}

// Built at the first anonymised chart, at the cost of one pass over all exported persons, and then
// kept. It reads through LeesPersonen because Personen would already return the neutral names.
const NaamVervanger& GeselecteerdeBronInhoud::Vervanger() const
{
    if (!m_vervanger) {
        std::vector<std::pair<std::optional<QString>, QString>> paren;
        const qint64 totaal = m_plan->AantalPersonen();
        qint64 gedaan = 0;
        while (gedaan < totaal) {
            std::vector<BronPersoon> personen;
            LeesPersonen(m_plan->Plaatsen(gedaan, Paginagrootte), personen);
            if (personen.empty())
                break;
            // gedaan is both the rank and the next begin: raised before use, it gives the first
            // person 1, the same number as in Personen, also across pages cut short.
            for (const BronPersoon& persoon : personen)
                paren.emplace_back(persoon.VolledigeNaam(), ExportAnonimiseerder::NeutraleNaam(++gedaan));
        }
        m_vervanger.emplace(paren);
    }
    return *m_vervanger;
}

} // namespace Kern

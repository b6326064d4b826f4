/*
 * Keeps what the planner produced and hands it on: pages go back through the planner, and notices
 * are chained lazily from the source, the folder list and the plan store. The chained list borrows
 * the source and the store by raw pointer, so walk it only while this object lives and before
 * Dispose. ZetTelling must come before Telling, which raises until then.
 */
#include "planning/PlanDroogloop.h"

#include "basis/Fouten.h"
#include "model/WerkbestandInhoud.h"
#include "planning/ImportPlanner.h"

#include <functional>

namespace Kern {

namespace {

// The parts one after another; each part's pass starts when the previous one ends.
Reeks<Melding> AchterElkaar(std::vector<std::function<Reeks<Melding>()>> delen)
{
    // Each start of a pass calls the outer lambda and gets its own position, so two passes do not
    // disturb each other.
    return Reeks<Melding>::VanGenerator([delen = std::move(delen)]() -> Reeks<Melding>::Generator {
        struct Stand {
            std::size_t deel = 0;
            std::unique_ptr<Teller<Melding>> teller;
        };
        // Held by shared_ptr because the unique_ptr inside would make the returned callable
        // impossible to copy; copies of it share this one position.
        auto stand = std::make_shared<Stand>();
        return [delen, stand]() -> std::optional<Melding> {
            // A loop rather than a single test, so empty parts are skipped: with parts of 0 and 2
            // notices the first call already returns one from the second part.
            while (stand->deel < delen.size()) {
                if (!stand->teller)
                    stand->teller = delen[stand->deel]().MaakTeller();
                if (stand->teller->Volgende())
                    return stand->teller->Huidig();
                // An empty teller means that the current part has not been opened yet, so it must
                // be cleared before moving on.
                stand->teller.reset();
                ++stand->deel;
            }
            return std::nullopt;
        };
    });
}

} // namespace

PlanDroogloop::PlanDroogloop(Gegevens gegevens)
    : m_gegevens(std::move(gegevens))
{
    // Only the store is required here, because Opslag() and Dispose() dereference it unchecked; a
    // missing planner is reported by Paginas.
    if (!m_gegevens.Opslag)
        throw ArgumentNullFout(QStringLiteral("Opslag"));
}

PlanDroogloop::~PlanDroogloop()
{
    // An exception that leaves a destructor ends the program.
    try {
        Dispose();
    } catch (...) {
        // The plan file removes its folder in every case.
    }
}

const PlanTelling& PlanDroogloop::Telling() const
{
    if (!m_telling)
        throw OngeldigeBewerkingFout(QStringLiteral("De droogloop is nog niet klaar."));
    return *m_telling;
}

Reeks<std::vector<GeplandePersoon>> PlanDroogloop::Paginas(const AnnuleringsToken& token) const
{
    if (!m_gegevens.Planner)
        throw OngeldigeBewerkingFout(QStringLiteral("De droogloop heeft geen planner."));
    return m_gegevens.Planner->SchrijfPas(this, token);
}

void PlanDroogloop::ZetTelling(PlanTelling telling)
{
    m_telling = std::move(telling);
}

Reeks<Melding> PlanDroogloop::Meldingen() const
{
    const IBronInhoud* inhoud = m_gegevens.Inhoud;
    IPlanOpslag* opslag = m_gegevens.Opslag.get();
    std::vector<std::function<Reeks<Melding>()>> delen;
    // Only a working file keeps the notices of its read.
    if (const auto* werkbestand = dynamic_cast<const WerkbestandInhoud*>(inhoud))
        delen.emplace_back([werkbestand]() { return werkbestand->Meldingen(); });
    delen.emplace_back([lijst = m_gegevens.MapMeldingen]() { return Reeks<Melding>::VanLijst(lijst); });
    if (inhoud) {
        delen.emplace_back([inhoud]() {
            return inhoud->HoroscopenZonderPersoon().Selecteer([](const BronHoroscoop& kaart) {
                return Melding{MeldingSoort::VerweesdeHoroscoop, kaart.Label, std::nullopt, kaart.PersoonId,
                               std::nullopt};
            });
        });
    }
    for (const PlanStroom stroom : {PlanStroom::Dubbel, PlanStroom::Persoon, PlanStroom::Valideer, PlanStroom::Uurhoek})
        delen.emplace_back([opslag, stroom]() { return opslag->Meldingen(stroom); });
    return AchterElkaar(std::move(delen));
}

void PlanDroogloop::ZetNieuwePincodes(const QHash<qint32, QString>& perMapIndex)
{
    if (perMapIndex.isEmpty())
        return;
    // The list is changed as a copy and moved in at the end, so a failure halfway leaves the old
    // folders intact. References to single folders taken earlier from Mappen() do not survive
    // this.
    std::vector<GeplandeMap> mappen = m_gegevens.Mappen;
    for (GeplandeMap& map : mappen) {
        const auto it = perMapIndex.constFind(map.Index);
        if (it != perMapIndex.cend())
            map.NieuwePincode = *it;
    }
    m_gegevens.Mappen = std::move(mappen);
}

void PlanDroogloop::Dispose()
{
    // Runs again from the destructor after an explicit call, so the store has to accept repeated
    // disposal.
    m_gegevens.Opslag->Dispose();
}

} // namespace Kern

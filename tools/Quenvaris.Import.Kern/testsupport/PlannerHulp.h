#pragma once

#include "planning/ImportPlanner.h"
#include "testsupport/BronVoorbeelden.h"
#include "testsupport/LijstInhoud.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Kern::Test {

// The clock of every planner test: one fixed reading, so notes compare.
inline Moment PlannerTijdstip()
{
    return Moment::VanUtc(DatumTijd(2026, 12, 15, 10, 30, 0));
}

// A planner with the fixed clock; the moment finder is made when first needed.
inline std::shared_ptr<ImportPlanner> VastePlanner()
{
    return ImportPlanner::Maak({}, {}, [] { return PlannerTijdstip(); });
}

// A person of the sample records with its true offset in the Netherlands in
// January, so that the zone found agrees with it.
inline BronPersoon NlPersoon(qint32 id, const QString& naam, std::optional<qint32> mapId = std::nullopt)
{
    BronPersoon p = Persoon(id, naam, true, false, mapId);
    p.Afwijking = Duur::VanUren(1);
    return p;
}

// A content that says it lives on disk, so that a low threshold sends the
// plan into the plan file.
class SchijfLijstInhoud : public LijstInhoud {
public:
    bool StaatOpSchijf() const override { return true; }
};

inline std::vector<Melding> MeldingenVan(const PlanDroogloop& droogloop, MeldingSoort soort)
{
    std::vector<Melding> gevonden;
    for (const Melding& m : droogloop.Meldingen())
        if (m.Soort == soort)
            gevonden.push_back(m);
    return gevonden;
}

inline std::vector<GeplandePersoon> AllePersonen(const PlanDroogloop& droogloop)
{
    std::vector<GeplandePersoon> alle;
    for (const auto& pagina : droogloop.Paginas({}))
        alle.insert(alle.end(), pagina.begin(), pagina.end());
    return alle;
}

inline const GeplandePersoon* PersoonMetId(const std::vector<GeplandePersoon>& personen, qint32 id)
{
    const auto it = std::find_if(personen.begin(), personen.end(), [&](const GeplandePersoon& p) { return p.BronId == id; });
    return it == personen.end() ? nullptr : &*it;
}

} // namespace Kern::Test

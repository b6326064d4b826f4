/*
 * Turns an optional order into a filled selection plan over the folders of a source. Plan splits
 * the folders into blocked and accessible ones, widens the chosen ids to their descendants, and
 * fills the plan inside a call on the host of the index. MetAfstammelingen walks down the folder
 * tree and MetVoorouders walks up; both stop at ids already seen, so a cycle in the parent links
 * cannot keep them running.
 */
#include "model/BronSelecteerder.h"

#include "basis/Fouten.h"
#include "model/ExportToegangsFilter.h"
#include "model/IBronInhoud.h"
#include "model/MapToegankelijkheid.h"
#include "model/SelectieIndex.h"

namespace Kern {

std::unique_ptr<SelectiePlan> BronSelecteerder::Plan(IBronInhoud* inhoud, SelectieIndex* index,
                                                     const MapToegankelijkheid* filter,
                                                     const std::optional<BronSelectieOpdracht>& opdracht)
{
    if (!inhoud)
        throw ArgumentNullFout(QStringLiteral("inhoud"));
    if (!index)
        throw ArgumentNullFout(QStringLiteral("index"));

    const std::vector<BronMap> alleMappen = inhoud->Mappen();
    QSet<qint32> geblokkeerd;
    if (filter) {
        for (const BronMap& map : alleMappen) {
            if (filter->OntoegankelijkeMapIds().contains(map.Id))
                geblokkeerd.insert(map.Id);
        }
    }
    std::vector<Melding> meldingen;
    ExportToegangsFilter::MeldRootsVanVerwijderdeDeelbomen(alleMappen, geblokkeerd, meldingen);

    std::vector<BronMap> toegankelijk;
    for (const BronMap& map : alleMappen) {
        if (!geblokkeerd.contains(map.Id))
            toegankelijk.push_back(map);
    }
    QSet<qint32> gekozen;
    // Without an order gekozen stays empty; the plan learns from its !opdracht argument that this
    // is not an empty choice.
    if (opdracht)
        gekozen = MetAfstammelingen(opdracht->MapIds, BouwKinderenPerOuder(toegankelijk));

    QHash<qint32, BronMap> opId;
    for (const BronMap& map : toegankelijk)
        opId.insert(map.Id, map);
    // Adds the ancestors so that the folders keep their path to the root, and returns them in
    // source order. It refers to locals of Plan, so it may not be used after Plan returns.
    const auto bepaalMappen = [&](const QSet<qint32>& ids) {
        const QSet<qint32> metVoorouders = MetVoorouders(ids, opId);
        std::vector<BronMap> uit;
        for (const BronMap& map : toegankelijk) {
            if (metVoorouders.contains(map.Id))
                uit.push_back(map);
        }
        return uit;
    };

    // Both sets are moved into the plan, so the code below must not read them again.
    std::unique_ptr<SelectiePlan> plan(new SelectiePlan(*index, !opdracht, std::move(geblokkeerd), std::move(gekozen)));
    try {
        index->Host().Voer([&](SqliteVerbinding& verbinding) {
            plan->Vul(verbinding, *inhoud, opdracht, std::move(meldingen), toegankelijk, bepaalMappen);
        });
    } catch (...) {
        // The first failure is the one to report, not one of the clean-up.
        try {
            plan->Dispose();
        } catch (const Fout&) {
        }
        // The inner handler has ended by now, so this rethrows the failure of the filling, not the
        // one from Dispose.
        throw;
    }
    return plan;
}

QHash<qint32, std::vector<qint32>> BronSelecteerder::BouwKinderenPerOuder(const std::vector<BronMap>& mappen)
{
    QHash<qint32, std::vector<qint32>> kinderen;
    for (const BronMap& map : mappen) {
        if (map.OuderId)
            kinderen[*map.OuderId].push_back(map.Id);
    }
    return kinderen;
}

QSet<qint32> BronSelecteerder::MetAfstammelingen(const std::vector<qint32>& start,
                                                 const QHash<qint32, std::vector<qint32>>& kinderen)
{
    QSet<qint32> uit;
    std::vector<qint32> stapel(start.begin(), start.end());
    while (!stapel.empty()) {
        const qint32 id = stapel.back();
        stapel.pop_back();
        // A folder can be reached twice: with start ids 1 and 2, and 2 below 1, the second 2 is
        // skipped here.
        if (uit.contains(id))
            continue;
        uit.insert(id);
        const auto gevonden = kinderen.constFind(id);
        if (gevonden != kinderen.cend())
            stapel.insert(stapel.end(), gevonden->begin(), gevonden->end());
    }
    return uit;
}

QSet<qint32> BronSelecteerder::MetVoorouders(const QSet<qint32>& ids, const QHash<qint32, BronMap>& mappen)
{
    QSet<qint32> uit;
    for (qint32 id : ids) {
        uit.insert(id);
        qint32 huidig = id;
        while (true) {
            const auto map = mappen.constFind(huidig);
            // Stopping at a parent already present loses nothing, because its own ancestors were
            // walked when it was added or will be in its own turn. A parent missing from mappen is
            // still added, and the walk ends one step later; the caller in Plan drops such ids by
            // filtering on the accessible folders.
            if (map == mappen.cend() || !map->OuderId || uit.contains(*map->OuderId))
                break;
            huidig = *map->OuderId;
            uit.insert(huidig);
        }
    }
    return uit;
}

} // namespace Kern

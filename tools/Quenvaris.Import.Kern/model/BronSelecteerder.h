#pragma once

#include "model/BronMap.h"
#include "model/BronSelectieOpdracht.h"
#include "model/SelectiePlan.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>
#include <vector>

namespace Kern {

class IBronInhoud;
class MapToegankelijkheid;
class SelectieIndex;

// Makes selection plans.
class BronSelecteerder {
public:
    // The plan of opdracht (none: everything accessible) over inhoud and the index
    // built from it. Without a filter every folder is accessible.
    static std::unique_ptr<SelectiePlan> Plan(IBronInhoud* inhoud, SelectieIndex* index,
                                              const MapToegankelijkheid* filter,
                                              const std::optional<BronSelectieOpdracht>& opdracht);

    // Each parent id with the ids of the folders that name it, in folder order.
    static QHash<qint32, std::vector<qint32>> BouwKinderenPerOuder(const std::vector<BronMap>& mappen);
    // The start ids with all folders below them.
    static QSet<qint32> MetAfstammelingen(const std::vector<qint32>& start,
                                          const QHash<qint32, std::vector<qint32>>& kinderen);
    // The ids with all their ancestors among mappen.
    static QSet<qint32> MetVoorouders(const QSet<qint32>& ids, const QHash<qint32, BronMap>& mappen);
};

} // namespace Kern

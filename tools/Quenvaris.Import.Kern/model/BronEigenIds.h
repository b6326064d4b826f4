#pragma once

#include "model/BeveiligingsMapRij.h"

#include <QtGlobal>

#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace Kern {

// The source's own ids of the persons and folders whose records carry a
// substitute number instead, because the id does not fit the records' 32 bits:
// substitute to own id, per kind. A number without an entry is its own id.
struct BronEigenIds {
    std::map<qint32, qint64> Personen;
    std::map<qint32, qint64> Mappen;

    qint64 Persoon(qint32 nummer) const { return Zoek(Personen, nummer); }
    qint64 Map(qint32 nummer) const { return Zoek(Mappen, nummer); }

    // The number the records carry for a folder's own id: the id itself when it
    // fits 32 bits, else its substitute; none for a large id the source never saw.
    std::optional<qint32> MapNummer(qint64 eigenId) const
    {
        if (eigenId >= std::numeric_limits<qint32>::min() && eigenId <= std::numeric_limits<qint32>::max())
            return static_cast<qint32>(eigenId);
        for (const auto& [nummer, id] : Mappen)
            if (id == eigenId)
                return nummer;
        return std::nullopt;
    }

    // Gives folder rows read from the database the numbers the records carry
    // in place of ids beyond 32 bits, which would otherwise be cut to another
    // folder's number. False when such an id is one the source never saw: then
    // no folder can be proven open.
    bool NummerMappen(std::vector<BeveiligingsMapRij>& rijen) const
    {
        const auto nummer = [this](qint64 eigenId, qint32& doel) {
            if (eigenId >= std::numeric_limits<qint32>::min() && eigenId <= std::numeric_limits<qint32>::max())
                return true;
            const auto gevonden = MapNummer(eigenId);
            if (gevonden)
                doel = *gevonden;
            return gevonden.has_value();
        };
        bool alles = true;
        for (auto& rij : rijen) {
            alles = nummer(rij.EigenId, rij.Id) && alles;
            if (rij.EigenParentMapId && rij.ParentMapId)
                alles = nummer(*rij.EigenParentMapId, *rij.ParentMapId) && alles;
        }
        return alles;
    }

private:
    static qint64 Zoek(const std::map<qint32, qint64>& ids, qint32 nummer)
    {
        const auto plek = ids.find(nummer);
        return plek == ids.end() ? nummer : plek->second;
    }
};

} // namespace Kern

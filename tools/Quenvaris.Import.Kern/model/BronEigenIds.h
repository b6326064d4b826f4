#pragma once

#include <QtGlobal>

#include <map>

namespace Kern {

// The source's own ids of the persons and folders whose records carry a
// substitute number instead, because the id does not fit the records' 32 bits:
// substitute to own id, per kind. A number without an entry is its own id.
struct BronEigenIds {
    std::map<qint32, qint64> Personen;
    std::map<qint32, qint64> Mappen;

    qint64 Persoon(qint32 nummer) const { return Zoek(Personen, nummer); }
    qint64 Map(qint32 nummer) const { return Zoek(Mappen, nummer); }

private:
    static qint64 Zoek(const std::map<qint32, qint64>& ids, qint32 nummer)
    {
        const auto plek = ids.find(nummer);
        return plek == ids.end() ? nummer : plek->second;
    }
};

} // namespace Kern

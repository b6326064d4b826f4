#pragma once

#include "basis/Annulering.h"
#include "model/BronPersoon.h"
#include "model/PersoonKop.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace Kern {

// Indexed person lookups of a content that keeps indexes (the working file's
// view). The operations mean exactly what the scans of PersoonOpzoekerExtensies
// do; callers go through those, which check the arguments before they get here.
class IPersoonOpzoeker {
public:
    // Accepts or rejects a found row; an empty function accepts every row.
    using KopFilter = std::function<bool(const PersoonKop&)>;

    virtual ~IPersoonOpzoeker() = default;

    virtual std::vector<PersoonKop> PersonenInMap(std::optional<qint32> mapId, qint64 begin, qint32 aantal) const = 0;
    virtual std::vector<PersoonKop> ZoekPersonen(const QString& tekst, qint32 max, const KopFilter& filter,
                                                 const AnnuleringsToken& token) const
        = 0;
    virtual qint64 TelLosseUurhoeken() const = 0;
    virtual std::vector<BronPersoon> LosseUurhoeken(qint64 begin, qint32 aantal) const = 0;
    virtual std::vector<PersoonKop> ZoekKandidaten(const QString& tekst, qint32 max,
                                                   const AnnuleringsToken& token) const
        = 0;
    virtual std::optional<PersoonKop> EerstePersoonMetNaam(const QString& naam) const = 0;
    // PersonenInMap by key: the folder's persons after reading position na (-1
    // before the first), at most aantal. An index that does not know reading
    // positions gives none, and the caller scans.
    virtual std::optional<MapPersonenPagina> PersonenInMapNa(std::optional<qint32> /*mapId*/, qint64 /*na*/,
                                                             qint32 /*aantal*/) const
    {
        return std::nullopt;
    }
};

} // namespace Kern

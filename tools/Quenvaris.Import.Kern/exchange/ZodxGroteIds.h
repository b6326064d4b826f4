#pragma once

#include <QtGlobal>

#include <map>
#include <memory>
#include <utility>

namespace Kern {

// The maps from the substitute numbers a read gave back to the numbers as they
// stand in the file, so that notices can still show the file's own numbers.
// Equal when the maps are the same ones.
struct ZodxGroteIds {
    // (subject id, sequence number), subject id first.
    using Paar = std::pair<qint32, qint32>;
    using IdMap = std::map<qint32, qint64>;
    using VolgnummerMap = std::map<Paar, qint64>;

    // Substitute subject id to the file's id.
    std::shared_ptr<const IdMap> Subjects;
    // Substitute folder id to the file's id.
    std::shared_ptr<const IdMap> Mappen;
    // Charts whose own positive sequence was replaced: (subject id, substitute)
    // to the file's sequence. None without a plan; shared with the plan, so
    // entries it makes later are seen here.
    std::shared_ptr<const VolgnummerMap> Volgnummers;
    // Every substitute sequence to the file's sequence; none without a plan.
    std::shared_ptr<const VolgnummerMap> VolgnummerOorspronkelijk;

    // Two empty id maps and no sequence maps, for reads without big numbers.
    static const ZodxGroteIds& Leeg();

    bool operator==(const ZodxGroteIds&) const = default;
};

} // namespace Kern

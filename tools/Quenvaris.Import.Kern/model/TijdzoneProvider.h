#pragma once

#include "model/Tijdzone.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace Kern {

// Zones of the IANA time-zone database by id, over the zone data the process
// uses (the built-in data, or a newer file found beside the program). Zones are
// made when first asked for and then kept; lookups may come from any thread.
class TijdzoneProvider {
public:
    // The zone with this IANA id (exact spelling), or for "UTC" followed by an
    // offset text such as "UTC+05:30" or "UTC-03:00:15" a zone with that constant
    // offset. None for an id the database does not know.
    std::optional<Tijdzone> Zone(const QString& id) const;

private:
    std::optional<Tijdzone> MaakZone(const QString& id) const;

    mutable std::mutex m_slot;
    mutable QHash<QString, Tijdzone> m_zones;
};

} // namespace Kern

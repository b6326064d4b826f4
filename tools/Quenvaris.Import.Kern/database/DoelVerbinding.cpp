#include "database/DoelVerbinding.h"

namespace Kern {

std::unique_ptr<SqliteVerbinding> DoelVerbinding::Open(const QString& pad)
{
    auto verbinding = std::make_unique<SqliteVerbinding>(pad, SqliteVerbinding::Modus::LezenSchrijven);
    verbinding->ZetWachttijd(WachttijdMs);
    verbinding->VoerUit(QStringLiteral("PRAGMA busy_timeout=5000; PRAGMA foreign_keys=ON;"));
    return verbinding;
}

} // namespace Kern

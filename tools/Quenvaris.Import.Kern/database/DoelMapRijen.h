#pragma once

#include "basis/DatumTijd.h"
#include "basis/Sqlite.h"
#include "model/BeveiligingsMapRij.h"

#include <QString>

#include <optional>
#include <vector>

namespace Kern {

// The folder rows of the main program's database as folder protection reads them,
// and the stored lock-out times.
class DoelMapRijen {
public:
    // Every row of Mappen in the order SQLite gives them. A row whose lock-out
    // time is not a time counts as locked (VergrendelingOnleesbaar), with a
    // trace line naming the folder; the other rows read as usual.
    static std::vector<BeveiligingsMapRij> LeesAlle(SqliteVerbinding& verbinding);

    // A stored lock-out time as a UTC date-time; absent for NULL. A text that is
    // not a time is a FormaatFout naming the column.
    static std::optional<DatumTijd> LeesUtcTijd(const std::optional<QString>& tekst, const QString& kolom);
};

} // namespace Kern

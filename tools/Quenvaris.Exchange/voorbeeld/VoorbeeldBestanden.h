#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace Quenvaris::Exchange {

// Writes one sample file of each export format from the main program's
// database at `database` into `map`, by the program's own writers, protected
// folders included (opened with the master password "geheim"). Gives each
// format's key with the path of its file.
std::vector<std::pair<QString, QString>> SchrijfVoorbeeldbestanden(const QString& database, const QString& map);

} // namespace Quenvaris::Exchange

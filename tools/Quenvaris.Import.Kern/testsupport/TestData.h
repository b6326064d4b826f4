#pragma once

#include <QString>

namespace Kern::Test {

// A file of data that we did not make (such as ICU time-zone files), kept in the
// shared data folder beside the project.
QString GedeeldeData(const QString& relatiefPad);

} // namespace Kern::Test
